#pragma once
// "Felder setzen…": values for several ports at once. Only the fields whose check box is ticked
// change; typing into a field ticks its box.

#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;

class TSetFieldsDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TSetFieldsDialog)

 public:
  // ports: how many ports the values go to (named in the title line).
  TSetFieldsDialog(QWidget* parent, int ports);

  // The ticked fields as port table columns (2 "Ziel / Dose", 4 to 7) with their values as shown:
  // cable types and colours in the window's language, as the port table takes typed ones.
  std::vector<std::pair<int, QString>> Chosen() const;

 private:
  struct TField {
    int Column;
    QCheckBox* Use;
    std::function<QString()> Value;
  };
  std::vector<TField> FFields;
};
