/*
 * Lists the read type definitions, one row each, and lets the user tick those to import.
 * Definitions, existing types and tree rows run in parallel: row i stands for definition i, and
 * Chosen gives back these indexes. The rows must therefore stay unsorted and complete, refused
 * ones included. The dialog imports nothing itself; the caller reads Chosen.
 */
#include "TypeImportDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TTypeImportDialog::TTypeImportDialog(QWidget* parent, const std::vector<TYamlType>& definitions,
                                     const std::vector<const TDeviceType*>& existing)
    : QDialog(parent) {
  setObjectName("TypeImport");
  setWindowTitle(tr("Gerätetypen importieren – Vorschau"));
  resize(920, 520);
  auto* layout = new QVBoxLayout(this);
  int fresh = 0, known = 0, refused = 0;
  // Picks one of three counters and raises it, so they add up to the number of definitions. Of 5
  // definitions, one without a type and two with an existing one give 2 new, 2 known and 1
  // refused. The list of existing types needs an entry for each definition, null where there is
  // none.
  for (std::size_t i = 0; i < definitions.size(); ++i)
    (definitions[i].Type ? (existing[i] ? known : fresh) : refused)++;
  auto* summary = new QLabel(tr("%1 Definition(en): %2 neu, %3 vorhanden, %4 abgelehnt. Vorhandene "
                                "Typen werden nur aktualisiert, wenn ihr Haken gesetzt ist.")
                                 .arg(definitions.size())
                                 .arg(fresh)
                                 .arg(known)
                                 .arg(refused),
                             this);
  summary->setObjectName("TypeImportSummary");
  summary->setWordWrap(true);
  layout->addWidget(summary);

  FRows = new QTreeWidget(this);
  FRows->setObjectName("TypeImportRows");
  FRows->setRootIsDecorated(false);
  FRows->setUniformRowHeights(true);
  FRows->setHeaderLabels({tr("Datei"), tr("Hersteller"), tr("Name"), tr("Art"), tr("HE"), tr("Ports"), tr("Status")});
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const TYamlType& definition = definitions[i];
    const TDeviceType* t = definition.Type.get();
    auto* row = new QTreeWidgetItem(FRows);
    row->setText(0, QFileInfo(definition.File).fileName());
    row->setToolTip(0, definition.File);
    if (t) {
      row->setText(1, t->Manufacturer);
      row->setText(2, t->Name);
      row->setText(3, ShownText(PanelKindCaptions[t->Kind]));
      row->setText(4, QString::number(t->HeightHE));
      row->setText(5, QString::number(t->PortCount));
      row->setText(6, existing[i] ? tr("vorhanden – Haken: aktualisieren") : tr("neu"));
      // New types are ticked from the start; replacing an existing one takes a tick by the user.
      row->setCheckState(0, existing[i] ? Qt::Unchecked : Qt::Checked);
    } else {
      // The file has a column of its own; the reason follows "abgelehnt".
      row->setText(6, tr("abgelehnt: %1").arg(definition.Reason));
      row->setToolTip(6, definition.Refusal);
      // No check state is set here, and a missing one reads as unchecked, so Chosen passes over
      // refused rows.
      row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);  // readable, only without a box
    }
  }
  // Done after filling, since the widths come from the contents. The status column is left out and
  // takes the remaining width.
  for (int c = 0; c < 6; ++c) FRows->resizeColumnToContents(c);
  layout->addWidget(FRows, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* take = buttons->addButton(tr("&Importieren"), QDialogButtonBox::AcceptRole);
  buttons->addButton(tr("&Abbrechen"), QDialogButtonBox::RejectRole);
  const auto update = [this, take] { take->setEnabled(!Chosen().empty()); };
  // Connected only after the rows are filled, so setting them up does not trigger it; the direct
  // call that follows sets the button's first state. It is disabled while nothing is ticked.
  connect(FRows, &QTreeWidget::itemChanged, this, update);
  update();
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Reads the ticks afresh on each call; the indexes come out in ascending order.
std::vector<std::size_t> TTypeImportDialog::Chosen() const {
  std::vector<std::size_t> chosen;
  for (int i = 0; i < FRows->topLevelItemCount(); ++i)
    if (FRows->topLevelItem(i)->checkState(0) == Qt::Checked) chosen.push_back(static_cast<std::size_t>(i));
  return chosen;
}
