// Start-up, settings and the data folder of the main window.
#include "AppTheme.h"
#include "FolderLoadProgress.h"
#include "uDialogs.h"
#include "uMain.h"

#include "PlanPreparer.h"
#include "uSample.h"
#include "uSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

TMainForm::TMainForm(TDialogs& dialogs)
    : FDialogs(dialogs), FWs(std::make_unique<TWorkspace>()), FHistory(std::make_unique<THistory>(*FWs->Root())) {
  QString folder = ReadSetting("Allgemein", "Datenordner", DefaultDataFolder());
  // An empty or relative folder would be taken relative to the working folder, which the program
  // never shows again: use the default instead, and leave the setting as the user wrote it.
  const bool folderValid = !folder.isEmpty() && !QDir::isRelativePath(folder);
  if (!folderValid) folder = DefaultDataFolder();
  const QString skin = ReadSetting("Darstellung", "Skin", ThemeName(1));
  ApplyTheme(ThemeFromName(skin));
  BuildUI();
  ApplyThemeColours();
  qApp->installEventFilter(this);
  if (!folderValid)
    FDialogs.ShowMessage(tr("Der eingestellte Datenordner ist kein gültiger Pfad; es wird der Standard-Datenordner "
                            "verwendet:") +
                         "\r\n" + QDir::toNativeSeparators(folder));
  LoadDataFolder(folder, folderValid);
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  // The tree and editor rows refer to elements: let go of them before the elements are freed.
  FCurrent = nullptr;
  ClearEditor();
  ClearTree();
  FHistory.reset();
  FWs.reset();
  TypeLibrary().Clear();
}

void TMainForm::PrepareQuickExit() { FLock.Release(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  if (ConfirmSaveChanges()) {
    SaveWindowPlacement();
    event->accept();
  } else {
    event->ignore();
  }
}

void TMainForm::LoadDataFolder(const QString& folder, bool storeSetting) {
  // The load frees the elements, and the progress window lets the tree paint meanwhile: let go of
  // the rows first.
  ShowNode(nullptr);
  ClearTree();
  FHistory->Clear();  // its steps are of the sites about to go
  UpdateUndoActions();
  QStringList errors;
  try {
    TFolderLoadProgress progress(this);
    FWs->LoadFolder(folder, &errors, std::ref(progress));
  } catch (const ERackoraError& e) {
    errors << e.Message();
  }
  if (!errors.isEmpty())
    FDialogs.ShowMessage(tr("Folgende Dateien konnten nicht geladen werden:") + "\r\n" + errors.join("\r\n"));
  if (!FWs->Repairs().isEmpty())
    FDialogs.ShowMessage(tr("Fehlerhafte Verbindungen zwischen Ports wurden beim Laden repariert (bitte prüfen und "
                            "speichern):") +
                         "\r\n" + FWs->Repairs().join("\r\n"));

  if (FWs->Root()->Children().empty()) {
    const QString v1File = QDir(DocumentsFolder()).filePath("Kabelbuch/Kabelbuch.json");
    if (QFileInfo::exists(v1File) && SameText(folder, DefaultDataFolder())) {
      try {
        auto* site = static_cast<TSite*>(FWs->Root()->AddChild(TWorkspace::ImportV1File(v1File)));
        FWs->SaveSite(*site);
        FDialogs.ShowMessage(tr("Die bisherige Dokumentation wurde als Standort \"%1\" übernommen.").arg(site->Name) +
                             "\r\n" + tr("Datei: %1").arg(site->FileName));
      } catch (const ERackoraError& e) {
        FDialogs.ShowMessage(tr("Übernahme der alten Daten fehlgeschlagen: ") + e.Message());
      }
    } else {
      FWs->Root()->AddChild(BuildSampleSite());
    }
  }
  WarnIfFolderInUse();
  if (storeSetting) WriteSetting("Allgemein", "Datenordner", FWs->Folder());
  RefreshTree(nullptr);
  UpdateTitle();
}

void TMainForm::WarnIfFolderInUse() {
  if (FLock.Acquire(FWs->Folder()) || FLock.Holder().isEmpty()) return;  // no lock file possible: nothing to say
  FDialogs.ShowMessage(tr("Der Datenordner \"%1\" ist bereits geöffnet durch %2.\r\n\r\n"
                          "Wenn beide Programme Änderungen speichern, können sie sich gegenseitig "
                          "überschreiben.")
                           .arg(ElideMiddle(QDir::toNativeSeparators(FWs->Folder())), ElideMiddle(FLock.Holder())));
}

void TMainForm::ChooseDataFolder() {
  if (!ConfirmSaveChanges()) return;
  const QString folder = FDialogs.PickFolder(tr("Datenordner für Standort-Dateien wählen"), FWs->Folder());
  if (folder.isEmpty()) return;
  ForgetPlanState();
  LoadDataFolder(folder);
}

void TMainForm::OpenDataFolder() {
  QDir().mkpath(FWs->Folder());
  FDialogs.OpenWithDesktop(FWs->Folder());
}

void TMainForm::OpenSettingsFile() {
  SaveThemeSetting();
  FDialogs.OpenWithDesktop(SettingsFileName());
}

void TMainForm::SaveThemeSetting() { WriteSetting("Darstellung", "Skin", ThemeName(CurrentTheme())); }

void TMainForm::ChooseLanguage(TLanguage language) {
  const bool change = SpeaksEnglish(language) != SpeaksEnglish(ChosenLanguage());
  StoreLanguage(language);
  if (change) FDialogs.ShowMessage(tr("Die Sprache wird beim nächsten Start von Rackora übernommen."));
}
