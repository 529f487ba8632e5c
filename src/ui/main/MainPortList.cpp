// Port lists from spreadsheets: "Portliste importieren…" reads a CSV or XLSX file, shows what it
// would change, and applies it as one step.
#include "FileErrorText.h"
#include "ImportPreviewDialog.h"
#include "PortEditCommands.h"
#include "TableFile.h"
#include "uDialogs.h"
#include "uMain.h"

#include <QDir>

void TMainForm::ImportPortList() {
  CommitOpenEditors();
  const QString file =
      FDialogs.OpenFileName(QStringLiteral("Portliste importieren"),
                            QStringLiteral("Portlisten (*.csv *.xlsx);;Alle Dateien (*)"), QDir::homePath());
  if (file.isEmpty()) return;
  TImportPlan plan;
  try {
    const TTable table = ReadTableFile(file);
    plan = PlanPortImport(*FWs->Root(), table, FileNameOf(file), LowerExtension(file) != QStringLiteral(".xlsx"));
  } catch (const ERackoraError& e) {
    FDialogs.ShowMessage(QStringLiteral("Import fehlgeschlagen: ") + e.Message());
    return;
  }
  TImportPreviewDialog preview(this, FileNameOf(file), plan);
  if (FDialogs.ShowModal(preview) != QDialog::Accepted || plan.Changes.empty()) return;

  std::vector<TPortEdit> edits;
  edits.reserve(plan.Changes.size());
  for (const TImportChange& change : plan.Changes) {
    TPortEdit edit{change.Site->Id, change.Device->Id, change.Port, {}, change.Patch, change.Trunk};
    for (const TImportChange::TText& text : change.Texts) edit.Texts.emplace_back(text.Field, text.New);
    edits.push_back(std::move(edit));
  }
  const QString description = tr("Portliste %1 importieren (%2 Ports)").arg(FileNameOf(file)).arg(plan.Changes.size());
  ShowNode(nullptr);  // the views may show ports the step changes
  if (const TDocCommand* step = Apply(new TEditPortsCommand(*FWs->Root(), std::move(edits), description)))
    ShowChanged(step->ShownAfterDo());
}
