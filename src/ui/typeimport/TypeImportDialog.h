#pragma once
// The preview of a device-type import: one row per definition file with a check box, what it maps
// to and its status: "neu", "vorhanden" (the library has a type of that maker and name; the box
// then means "aktualisieren") or "abgelehnt" with the reason. "Importieren" takes the ticked ones.

#include "TypeYaml.h"

#include <QCoreApplication>
#include <QDialog>

#include <vector>

class QTreeWidget;

class TTypeImportDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TTypeImportDialog)

 public:
  // existing: for each definition, the library's type of the same maker and name, or nullptr.
  TTypeImportDialog(QWidget* parent, const std::vector<TYamlType>& definitions,
                    const std::vector<const TDeviceType*>& existing);

  // The indexes of the ticked definitions.
  std::vector<std::size_t> Chosen() const;

 private:
  QTreeWidget* FRows = nullptr;
};
