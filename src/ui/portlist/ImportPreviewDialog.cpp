/*
 * Builds the whole preview in the constructor from a finished TImportPlan: a summary label, a tree
 * of groups and the buttons that fit the plan. The plan is only read and not kept, so the dialog
 * changes no port itself; the caller learns the choice solely from accept or reject. Every widget
 * and tree row gets a parent when it is created and is freed with the dialog.
 */
#include "ImportPreviewDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The quotes show where a value begins and ends, so an empty one or one with blanks at its edge
// can still be told apart.
QString Quoted(const QString& text) { return QStringLiteral("„%1“").arg(ElideMiddle(text, 80)); }

// The count goes into the caption at once, as in "Änderungen (3)", because the rows are added only
// afterwards; it must match what the caller then adds.
QTreeWidgetItem* Group(QTreeWidget* tree, const QString& caption, std::size_t count) {
  auto* group = new QTreeWidgetItem(tree, {QStringLiteral("%1 (%2)").arg(caption).arg(count)});
  QFont bold = group->font(0);
  bold.setBold(true);
  group->setFont(0, bold);
  return group;
}

void AddNotes(QTreeWidget* tree, const QString& caption, const std::vector<TImportNote>& notes) {
  if (notes.empty()) return;
  QTreeWidgetItem* group = Group(tree, caption, notes.size());
  for (const TImportNote& note : notes)
    new QTreeWidgetItem(group, {TImportPreviewDialog::tr("Zeile %1: %2").arg(note.Row).arg(note.Text)});
  group->setExpanded(true);
}
}  // namespace

TImportPreviewDialog::TImportPreviewDialog(QWidget* parent, const QString& fileName, const TImportPlan& plan)
    : QDialog(parent) {
  setObjectName("ImportPreview");
  setWindowTitle(tr("Portliste importieren – Vorschau"));
  resize(820, 560);
  auto* layout = new QVBoxLayout(this);

  QStringList summary{tr("Datei: %1").arg(fileName)};
  if (plan.Changes.empty())
    summary << tr("Keine Änderungen.");
  else
    summary << tr("%1 Port(s) ändern sich.").arg(plan.Changes.size());
  summary << tr("%1 Zeile(n) unverändert, %2 ohne Zuordnung, %3 doppelt.")
                 .arg(plan.Unchanged)
                 .arg(plan.Unmatched.size())
                 .arg(plan.Duplicates.size());
  if (!plan.UnknownColumns.isEmpty())
    summary << tr("Unbekannte Spalten (nicht übernommen): %1").arg(plan.UnknownColumns.join(QStringLiteral(", ")));
  auto* label = new QLabel(summary.join('\n'), this);
  label->setObjectName("ImportSummary");
  label->setWordWrap(true);
  layout->addWidget(label);

  auto* tree = new QTreeWidget(this);
  tree->setObjectName("ImportChanges");
  tree->setHeaderHidden(true);
  tree->setUniformRowHeights(true);
  if (!plan.Changes.empty()) {
    QTreeWidgetItem* group = Group(tree, tr("Änderungen"), plan.Changes.size());
    for (const TImportChange& change : plan.Changes) {
      auto* port = new QTreeWidgetItem(group, {tr("%1 · Port %2 (Zeile %3)")
                                                   .arg(NodePath(change.Device, QStringLiteral(" › ")))
                                                   .arg(change.Port)
                                                   .arg(change.Row)});
      for (const TImportChange::TText& text : change.Texts) {
        // Cable types and colours as the port table shows them.
        const QString before = ShownFieldText(text.Field, text.Old);
        const QString after = ShownFieldText(text.Field, text.New);
        // One arg call with three texts fills the places in a single pass, so a "%2" inside a
        // port's text stays as it is instead of being taken for a place.
        new QTreeWidgetItem(
            port, {QStringLiteral("%1: %2 → %3").arg(PortFieldHeading(text.Field), Quoted(before), Quoted(after))});
      }
      // A patch and a trunk change share this one row, since the old and new links are given as
      // one text each.
      if (change.Patch || change.Trunk)
        new QTreeWidgetItem(port, {tr("Verbunden mit: %1 → %2").arg(Quoted(change.OldLinks), Quoted(change.NewLinks))});
      // With 200 changes each port shows its details at once; with 201 only the port rows are open
      // to view.
      port->setExpanded(plan.Changes.size() <= 200);  // a long list opens port by port
    }
    group->setExpanded(true);
  }
  AddNotes(tree, tr("Ohne Zuordnung"), plan.Unmatched);
  AddNotes(tree, tr("Doppelt (nicht übernommen)"), plan.Duplicates);
  layout->addWidget(tree, 1);

  auto* buttons = new QDialogButtonBox(this);
  // A plan without changes gets no button with AcceptRole, so the buttons can then only reject the
  // dialog, even if there are notes to read.
  if (plan.Changes.empty()) {
    buttons->addButton(tr("&Schließen"), QDialogButtonBox::RejectRole);
  } else {
    buttons->addButton(tr("&Übernehmen"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Abbrechen"), QDialogButtonBox::RejectRole);
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}
