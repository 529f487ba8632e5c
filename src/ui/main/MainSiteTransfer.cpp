// Handing a site on as one file: export of the selected site, import into the data folder.
#include "SafeWrite.h"
#include "TypesSave.h"
#include "uDialogs.h"
#include "uMain.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <set>

namespace {
// Reading a site file adds the device types it brings to the library at once. Unless the import
// goes through, this takes them out again, so a refused or failed import leaves the library as
// it was and no later save writes types of a site that never arrived.
class TAddedTypesUndo {
 public:
  TAddedTypesUndo() : FWasModified(TypeLibrary().Modified) {
    for (const auto& t : TypeLibrary().Items()) FBefore.insert(t.get());
  }
  ~TAddedTypesUndo() {
    if (FKept) return;
    TTypeLibrary& library = TypeLibrary();
    std::vector<TDeviceType*> added;
    for (const auto& t : library.Items())
      if (!FBefore.count(t.get())) added.push_back(t.get());
    for (TDeviceType* t : added) library.Remove(t);
    library.Modified = FWasModified;
  }
  TAddedTypesUndo(const TAddedTypesUndo&) = delete;
  TAddedTypesUndo& operator=(const TAddedTypesUndo&) = delete;

  void Keep() { FKept = true; }

 private:
  std::set<const TDeviceType*> FBefore;  // nothing is freed while this lives, so addresses stay unique
  bool FWasModified;
  bool FKept = false;
};

bool SamePath(const QString& a, const QString& b) {
  return SameFile(a, b) || SameText(QFileInfo(a).absoluteFilePath(), QFileInfo(b).absoluteFilePath());
}
}  // namespace

void TMainForm::ImportSite() {
  CommitOpenEditors();
  const QString file =
      FDialogs.OpenFileName(tr("Standort importieren"), tr("Rackora-Standort (*.kbsite);;Alle Dateien (*)"), QString());
  if (file.isEmpty()) return;
  ImportSiteFile(file);
}

void TMainForm::ImportSiteFile(const QString& file) {
  CommitOpenEditors();
  TAddedTypesUndo libraryUndo;
  std::unique_ptr<TSite> site;
  try {
    // The reader would call a missing file damaged; a path typed or passed at start may simply be wrong.
    if (!QFileInfo::exists(file))
      throw ERackoraError(tr("Die Datei \"%1\" wurde nicht gefunden.").arg(QFileInfo(file).fileName()));
    site = TWorkspace::LoadSiteFile(file);
  } catch (const ERackoraError& e) {
    FDialogs.ShowMessage(tr("Import fehlgeschlagen: ") + e.Message());
    return;
  }

  if (TSite* existing = FWs->FindSite(site->Id)) {
    QString question = tr("Der Standort \"%1\" ist bereits vorhanden.").arg(existing->Name) + "\r\n\r\n" +
                       tr("Ja = vorhandenen Standort durch die importierte Datei ersetzen") + "\r\n" +
                       tr("Nein = als zusätzliche Kopie importieren");
    if (existing->Modified)
      question +=
          "\r\n\r\n" +
          tr("Der Standort \"%1\" hat ungespeicherte Änderungen; sie gehen dabei verloren.").arg(existing->Name);
    switch (FDialogs.AskYesNoCancel(question, TAnswer::Cancel)) {
      case TAnswer::Yes:
        ShowNode(nullptr);
        ForgetPlanState();
        // The save below replaces the existing file only by the complete new one (or, under a new
        // name, removes it after the new file is written), so a failed save loses nothing.
        site->FileName = existing->FileName;
        site->LoadedName = existing->LoadedName;
        ClearTree();  // a message about the save below lets the tree paint before it is rebuilt
        // The imported site has the replaced one's id: no step may act on it.
        FHistory->DropSite(existing->Id);
        UpdateUndoActions();
        FWs->Root()->DeleteChild(existing);
        break;
      case TAnswer::No: {
        std::unique_ptr<TSite> copy(static_cast<TSite*>(site->Clone().release()));
        copy->Name = site->Name + QStringLiteral(" (Import)");
        site = std::move(copy);
        break;
      }
      case TAnswer::Cancel: return;
    }
  } else {
    site->FileName.clear();  // a file of its own in the data folder, never the path it came from
  }

  libraryUndo.Keep();
  auto* added = static_cast<TSite*>(FWs->Root()->AddChild(std::move(site)));
  try {
    if (TypeLibrary().Modified) SaveTypesAsking(*FWs, FDialogs);
    FWs->SaveSite(*added);
  } catch (const ERackoraError& e) {
    MarkModified(added);
    FDialogs.ShowMessage(tr("Der Standort wurde übernommen, konnte aber nicht gespeichert werden: ") + e.Message());
  }
  RefreshTree(added);
  UpdateTitle();
}

void TMainForm::ExportSite() {
  CommitOpenEditors();
  TSite* site = CurrentSite();
  if (!site) {
    FDialogs.ShowMessage(tr("Bitte zuerst einen Standort (oder ein Element darin) auswählen."));
    return;
  }
  // Proposed outside the data folder: a second file of the same site there would load as a copy.
  const QString proposed =
      SiteFileName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), site->Name);
  QString path = FDialogs.SaveFileName(tr("Standort \"%1\" exportieren").arg(site->Name),
                                       tr("Rackora-Standort (*.kbsite)"), proposed);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".kbsite");

  // Another site's file would then hold two sites' data in turn, and that site's next load the wrong one.
  for (const TSite* other : FWs->Sites())
    if (other != site && !other->FileName.isEmpty() && SamePath(path, other->FileName)) {
      FDialogs.ShowMessage(tr("Export fehlgeschlagen: ") +
                           tr("Die Datei \"%1\" gehört zum Standort \"%2\" im Datenordner.")
                               .arg(QFileInfo(path).fileName(), other->Name));
      return;
    }

  try {
    TWorkspace::WriteSiteFile(*site, path);
  } catch (const ERackoraError& e) {
    FDialogs.ShowMessage(tr("Export fehlgeschlagen: ") + e.Message());
    return;
  }
  FDialogs.ShowMessage(tr("Standort exportiert nach:") + "\r\n" + QDir::toNativeSeparators(path) + "\r\n\r\n" +
                       tr("Die Datei enthält alle Gebäude, Schränke, Patchpanels und Grundrisse des Standorts."));
}
