// Port lists and spreadsheets: "Portliste exportieren…" writes the selection's ports (or all
// sites') as CSV or XLSX; "Portliste importieren…" reads such a file, shows what it would change,
// and applies it as one step.
#include "FileErrorText.h"
#include "ImportPreviewDialog.h"
#include "PortEditCommands.h"
#include "PortList.h"
#include "TableFile.h"
#include "uDialogs.h"
#include "uMain.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QStandardPaths>

void TMainForm::ExportPortList() {
  CommitOpenEditors();
  // Without a current element the root is exported, which covers all sites.
  const TDocNode* element = FCurrent ? static_cast<const TDocNode*>(FCurrent) : FWs->Root();
  const QString name = FCurrent ? SafeFileName(FCurrent->Name) : tr("Alle Standorte");
  const QString proposed =
      QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(tr("%1 Ports.csv").arg(name));
  QString path = FDialogs.SaveFileName(tr("Portliste exportieren"),
                                       tr("CSV für Tabellenprogramme (*.csv);;Excel-Arbeitsmappe (*.xlsx)"), proposed);
  if (path.isEmpty()) return;
  // Only a name without any extension gets .csv; one the user typed stays as it is.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
  qint64 rows = 0;
  // An ERackoraError ends the export with its message, so the status line reports only a finished
  // one.
  try {
    rows = WritePortList(*element, path);
  } catch (const ERackoraError& e) {
    FDialogs.ShowMessage(tr("Export fehlgeschlagen: ") + e.Message());
    return;
  }
  FStatus->setText(tr("%1 Port(s) exportiert nach %2").arg(ShownCount(rows), QDir::toNativeSeparators(path)));
}

void TMainForm::ImportPortList() {
  CommitOpenEditors();
  const QString file = FDialogs.OpenFileName(tr("Portliste importieren"),
                                             tr("Portlisten (*.csv *.xlsx);;Alle Dateien (*)"), QDir::homePath());
  if (file.isEmpty()) return;
  const bool workbook = LowerExtension(file) == QStringLiteral(".xlsx");
  TImportPlan plan;
  try {
    // Stays 0, the first sheet, for text files and for workbooks with a single sheet.
    int sheet = 0;
    if (const QStringList sheets = workbook ? XlsxSheetNames(file) : QStringList(); sheets.size() > 1) {
      // A workbook of several sheets: the first unless the user names another.
      QStringList numbered;
      for (qsizetype i = 0; i < sheets.size(); ++i) numbered << QStringLiteral("%1 = %2").arg(i + 1).arg(sheets[i]);
      QStringList values{QStringLiteral("1")};
      if (!FDialogs.InputQuery(tr("Portliste importieren"),
                               {tr("Tabellenblatt (%1)").arg(numbered.join(QStringLiteral(", ")))}, values))
        return;
      bool ok = false;
      // The user counts from 1, the reader from 0: "2" becomes 1. Input that is not a number is
      // looked up as a sheet name, so a sheet named "3" cannot be picked by name: the number wins.
      sheet = values.value(0).trimmed().toInt(&ok) - 1;
      if (!ok) sheet = static_cast<int>(sheets.indexOf(values.value(0).trimmed()));
    }
    const TTable table = ReadTableFile(file, TTableLimits(), sheet);
    plan = PlanPortImport(*FWs->Root(), table, FileNameOf(file), !workbook);
  } catch (const ERackoraError& e) {
    FDialogs.ShowMessage(tr("Import fehlgeschlagen: ") + e.Message());
    return;
  }
  TImportPreviewDialog preview(this, FileNameOf(file), plan);
  // A plan without changes is still previewed, but ends here even when accepted, so no empty step
  // reaches the history.
  if (FDialogs.ShowModal(preview) != QDialog::Accepted || plan.Changes.empty()) return;

  // The edits name site and device by Id instead of keeping the plan's pointers, and carry only
  // the new text of each field.
  std::vector<TPortEdit> edits;
  edits.reserve(plan.Changes.size());
  for (const TImportChange& change : plan.Changes) {
    TPortEdit edit{change.Site->Id, change.Device->Id, change.Port, {}, change.Patch, change.Trunk};
    for (const TImportChange::TText& text : change.Texts) edit.Texts.emplace_back(text.Field, text.New);
    edits.push_back(std::move(edit));
  }
  // The count comes from the plan, because the edits are moved into the command below.
  const QString description = tr("Portliste %1 importieren (%2 Ports)").arg(FileNameOf(file)).arg(plan.Changes.size());
  // This has to come before Apply, while the ports on show are still unchanged.
  ShowNode(nullptr);  // the views may show ports the step changes
  // ShowChanged runs only if Apply hands back a step, and that step says what to show.
  if (const TDocCommand* step = Apply(new TEditPortsCommand(*FWs->Root(), std::move(edits), description)))
    ShowChanged(step->ShownAfterDo());
}
