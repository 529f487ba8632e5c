// The port table of the panel view and the port tools above it.
#include "Connections.h"
#include "PaintBox.h"
#include "PortCommands.h"
#include "uDialogs.h"
#include "uMain.h"

#include <QAbstractItemDelegate>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTableWidget>

namespace {
// Fills the port table with one row per port and turns edits into commands on the panel. Row index
// is port index; columns 1 to 7 are editable, while 0 and 8 are derived and read-only.
// FillPortGrid sets FFillingGrid so that the edit and selection handlers ignore changes the code
// makes itself. Typed text goes through PortGridEditingDone. The label, cable and clear tools each
// apply one command to the panel, then refill the table and call EditorChanged.
QTableWidgetItem* Cell(const QString& text, bool editable) {
  auto* item = new QTableWidgetItem(text);
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}
}  // namespace

// The same conversion serves the fill, the test for an unchanged cell and the correction after an
// edit, so these compare like with like.
QString TMainForm::CellText(const TPatchPanel& p, const TPort& port, int col) {
  return ShownFieldText(col, PortShownText(p, port, col));
}

QString TMainForm::StoredCellText(int col, const QString& text) { return StoredFieldText(col, text); }

// Empty means not placed; "?" means placed, but the floor was not found. The search starts at the
// site, so the floor may lie outside the node's own branch.
QString TMainForm::PlacementText(const TPort& port, const TDocNode* node) const {
  if (!port.IsPlaced()) return QString();
  const TDocNode* site = node ? node->Ancestor(ntSite) : nullptr;
  const TDocNode* floor = FindNode(site, port.PlanFloor());
  return floor ? floor->Name : QStringLiteral("?");
}

void TMainForm::FillPortGrid(TPatchPanel* p) {
  const QScopedValueRollback filling(FFillingGrid, true);
  FGrid->setUpdatesEnabled(false);
  FGrid->setRowCount(p->PortCount());
  for (int i = 0; i < p->PortCount(); ++i) {
    TPort& port = *p->Ports()[i];
    // setItem takes ownership and deletes the item it replaces, so a cell pointer taken before a
    // fill must not be used after it.
    FGrid->setItem(i, 0, Cell(QString::number(port.Number), false));
    for (int col = 1; col <= 7; ++col) FGrid->setItem(i, col, Cell(CellText(*p, port, col), true));
    FGrid->setItem(i, 8, Cell(PlacementText(port, p), false));
  }
  FGrid->setUpdatesEnabled(true);
}

void TMainForm::CommitOpenEditors() {
  // A spin box keeps a half-typed number to itself until it is committed.
  for (QSpinBox* spin : FEditor->findChildren<QSpinBox*>()) spin->interpretText();
  // An open cell editor is the viewport's focus child, even when a menu has the focus now; a
  // closed one is hidden until it is deleted.
  QWidget* editor = FGrid->viewport()->focusWidget();
  QAbstractItemDelegate* delegate = FGrid->itemDelegateForIndex(FGrid->currentIndex());
  if (!editor || editor == FGrid->viewport() || !editor->isVisible() || !delegate) return;
  // The text has to be committed first, since closing ends the editor. NoHint keeps the view from
  // opening a neighbouring cell.
  emit delegate->commitData(editor);
  emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The column comes before the row here, as in PortGridSelectCell.
void TMainForm::PortGridEditingDone(int col, int row) {
  TPatchPanel* p = CurrentPanel();
  if (!p || FFillingGrid || row < 0 || row >= p->PortCount()) return;
  if (col < 1 || col > 7) return;
  const QTableWidgetItem* item = FGrid->item(row, col);
  const QString text = item ? item->text() : QString();  // stored as typed, blanks included
  FSelPort = row;
  const TPort& port = *p->Ports()[row];
  // An editor closed without a change leaves no command behind.
  if (text == CellText(*p, port, col)) return;
  // Column 3 always takes this way, column 2 only while the port has a trunk link; otherwise
  // column 2 is stored as plain text below.
  if (col == 3 || (col == 2 && !port.Link(lsTrunk).IsEmpty())) {
    PortEndTyped(p, row, col, text);  // may connect, or replace a connection by the text
    return;
  }
  const QTableWidgetItem* heading = FGrid->horizontalHeaderItem(col);
  // The command counts ports from 1, the table from 0: row 4 is passed as 5.
  Apply(new TSetPortTextCommand(*FWs->Root(), *p, row + 1, col, heading ? heading->text() : QString(),
                                StoredCellText(col, text)));
  // A list value typed by its other name or in another case shows as the list names it.
  if (const QString shown = CellText(*p, *p->Ports()[row], col); shown != text) {
    // setText reports a changed cell again; with the flag set, PortGridEditingDone drops that
    // report.
    const QScopedValueRollback filling(FFillingGrid, true);
    FGrid->item(row, col)->setText(shown);
  }
  EditorChanged(p);
}

// Moving sideways within a row changes nothing, as only the row selects a port.
void TMainForm::PortGridSelectCell(int, int row) {
  // A shorter table moves the grid's current cell while it is filled; that is no selection.
  if (FFillingGrid || row == FSelPort) return;
  FSelPort = row;
  FFrontBox->update();
}

void TMainForm::AutoLabelPorts() {
  TPatchPanel* p = CurrentPanel();
  if (!p || p->PortCount() == 0) return;
  QStringList values{p->Name + "-", "1", "2", tr("nein")};
  if (!FDialogs.InputQuery(
          tr("Ports automatisch beschriften"),
          {tr("Präfix"), tr("Startnummer"), tr("Stellen (führende Nullen)"), tr("Vorhandene überschreiben? (ja/nein)")},
          values))
    return;
  bool ok = false;
  int start = values.value(1).trimmed().toInt(&ok);
  if (!ok) start = 1;
  int digits = values.value(2).trimmed().toInt(&ok);
  // An unreadable entry gives 2 digits, and a number out of range moves to the nearest limit: 0
  // becomes 1, 9 becomes 6.
  digits = std::clamp(ok ? digits : 2, 1, 6);
  const bool overwrite = SameText(values.value(3).trimmed(), tr("ja"));
  const QString prefix = values.value(0);
  // The function captures its values by copy and changes the device handed to it, so it does not
  // depend on this method's locals.
  Apply(new TChangeDeviceCommand(
      *FWs->Root(), *p, tr("%1 Ports von %2 automatisch beschriften").arg(p->PortCount()).arg(p->Name),
      [=](TPatchPanel& device) {
        for (int i = 0; i < device.PortCount(); ++i) {
          TPort& port = *device.Ports()[i];
          if (!port.Caption().isEmpty() && !overwrite) continue;
          // The sum is 64 bits wide, so a start near the int limit cannot overflow. Skipped ports
          // still use up their number: with start 1, 2 digits and port 2 kept, ports 1 and 3 get
          // 01 and 03. Longer numbers are not cut, so 100 stays 100.
          port.SetCaption(prefix + QString::number(static_cast<qint64>(start) + i).rightJustified(digits, u'0'));
        }
      }));
  FillPortGrid(p);
  EditorChanged(p);
}

void TMainForm::ApplyCableToAllPorts() {
  TPatchPanel* p = CurrentPanel();
  const int row = FGrid->currentRow();
  if (!p || row < 0 || row >= p->PortCount()) {
    FDialogs.ShowMessage(tr("Bitte zuerst eine Zeile mit Kabeltyp/Farbe auswählen."));
    return;
  }
  // A copy, because the loop below also writes to the row the values come from.
  const TPort source = *p->Ports()[row];
  if (!Confirm(
          tr("Kabel \"%1\" und Farbe \"%2\" auf alle %3 Ports übernehmen?")
              .arg(ListValueText(source.CableType()), ListValueText(source.Color()), QString::number(p->PortCount()))))
    return;
  Apply(new TChangeDeviceCommand(*FWs->Root(), *p, tr("Kabel und Farbe auf alle Ports von %1 übernehmen").arg(p->Name),
                                 [source](TPatchPanel& device) {
                                   for (const auto& port : device.Ports()) {
                                     port->SetCableType(source.CableType());
                                     port->SetColor(source.Color());
                                   }
                                 }));
  FillPortGrid(p);
  EditorChanged(p);
}

void TMainForm::ClearPort() {
  TPatchPanel* p = CurrentPanel();
  const int row = FGrid->currentRow();
  if (!p || row < 0 || row >= p->PortCount()) return;
  TPort& port = *p->Ports()[row];
  // Gives 0 to 2; the question mentions lost connections only above 0.
  const int links = (port.Link(lsPatch).IsEmpty() ? 0 : 1) + (port.Link(lsTrunk).IsEmpty() ? 0 : 1);
  if (!Confirm(tr("Alle Angaben zu Port %1 löschen (inkl. Position im Grundriss)?").arg(port.Number) +
               (links > 0 ? ConnectionsLostText(links) : QString())))
    return;
  const int number = port.Number;
  Apply(new TChangeDeviceCommand(*FWs->Root(), *p, tr("Port %1 von %2 leeren").arg(number).arg(p->Name),
                                 [number](TPatchPanel& device) {
                                   // Numbers start at 1 and the list at 0, so port 5 is
                                   // Ports()[4].
                                   TPort& cleared = *device.Ports()[number - 1];
                                   for (int col = 1; col <= 7; ++col) cleared.SetText(col, QString());
                                   cleared.ClearPlacement();
                                   for (const TLinkSide side : {lsPatch, lsTrunk}) cleared.SetLink(side, {});
                                 }));
  FillPortGrid(p);
  EditorChanged(p);
}
