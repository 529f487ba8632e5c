#pragma once
// "Felder setzen…": values for several ports at once. Only the fields whose check box is ticked
// change; typing into a field ticks its box.

#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;

class TSetFieldsDialog : public QDialog {
 public:
  // ports: how many ports the values go to (named in the title line).
  TSetFieldsDialog(QWidget* parent, int ports);

  // The ticked fields as port table columns (2 "Ziel / Dose", 4 to 7) with their values.
  std::vector<std::pair<int, QString>> Chosen() const;

 private:
  struct TField {
    int Column;
    QCheckBox* Use;
    std::function<QString()> Value;
  };
  std::vector<TField> FFields;
};
