// "Importieren…" in the device-type editor: definition files in YAML, chosen one by one or as a
// folder searched with its subfolders, shown in a preview, the ticked ones taken into the library
// as one change, saved with the editor's other changes when it closes.
#include "TypeImportDialog.h"
#include "TypeYaml.h"
#include "uDialogs.h"
#include "uTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace {
// The folder whose "elevation-images" holds the files' pictures: the first above them that has
// one (the library keeps definitions two folders below it).
QString PictureRoot(const QString& file) {
  QDir dir = QFileInfo(file).absoluteDir();
  for (int up = 0; up < 4; ++up) {
    if (dir.exists(QStringLiteral("elevation-images"))) return dir.absolutePath();
    if (!dir.cdUp()) break;
  }
  return QString();
}

const TDeviceType* SameMakerAndName(const TDeviceType& t) {
  for (const auto& known : TypeLibrary().Items())
    if (SameText(known->Manufacturer, t.Manufacturer) && SameText(known->Name, t.Name)) return known.get();
  return nullptr;
}
}  // namespace

void TTypesForm::ImportTypesClick(bool folder) {
  QStringList files;
  QString root;
  if (folder) {
    root = FDialogs.PickFolder(tr("Ordner mit Gerätetyp-Definitionen (YAML) wählen"), QDir::homePath());
    if (root.isEmpty()) return;
    files = YamlFilesIn(root);
    if (files.isEmpty()) {
      FDialogs.ShowMessage(tr("Im Ordner \"%1\" und darunter gibt es keine YAML-Dateien (*.yaml, *.yml).")
                               .arg(QDir::toNativeSeparators(root)));
      return;
    }
  } else {
    files = FDialogs.OpenFileNames(tr("Gerätetyp-Definitionen (YAML) importieren"),
                                   tr("YAML-Dateien (*.yaml *.yml);;Alle Dateien (*)"), QDir::homePath());
    if (files.isEmpty()) return;
  }

  std::vector<TYamlType> definitions;
  std::vector<const TDeviceType*> existing;
  for (const QString& file : files) {
    definitions.push_back(ReadYamlType(file, folder ? root : PictureRoot(file)));
    existing.push_back(definitions.back().Type ? SameMakerAndName(*definitions.back().Type) : nullptr);
  }
  TTypeImportDialog preview(this, definitions, existing);
  if (FDialogs.ShowModal(preview) != QDialog::Accepted) return;

  TDeviceType* first = nullptr;
  for (const std::size_t i : preview.Chosen()) {
    std::unique_ptr<TDeviceType>& imported = definitions[i].Type;
    if (!imported) continue;
    if (auto* known = const_cast<TDeviceType*>(existing[i])) {
      const QString id = known->Id;  // the devices of this type keep it
      known->Assign(*imported);
      known->Id = id;
      FCur = known;
    } else {
      FCur = TypeLibrary().Add(std::move(imported));
    }
    MarkTypeChanged();
    if (!first) first = FCur;
  }
  if (!first) return;
  TypeLibrary().Sort();
  FillTypeList(first);
}
