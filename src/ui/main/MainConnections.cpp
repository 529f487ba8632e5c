// Connections between ports in the window: the "Gegenstelle" cell that connects, "Verbinden…" for
// a range of rows, "Verbindung lösen", the trace window and the tooltips of the panel front.
#include "ConnectDialog.h"
#include "ConnectionCommands.h"
#include "PaintBox.h"
#include "PortCommands.h"
#include "TraceWindow.h"
#include "uDialogs.h"
#include "uDraw.h"
#include "uMain.h"

#include <QLabel>
#include <QTableWidget>
#include <QToolTip>

namespace {
// Turns edits and commands on the port table into links between ports of one site, and reads those
// links back for the trace and the tooltip. Changes go to Apply as commands; the functions inside
// the link commands hold element ids and port numbers and look the ports up again in the site they
// receive. After a change the table is refilled and EditorChanged is called. Table rows count from
// 0 and port numbers from 1, so row 4 is port 5. The trace keeps a device reference and a port
// number, from which RefreshTrace follows the path anew.
constexpr int RemoteColumn = 3;  // "Gegenstelle"

// Null in gives null out, so callers can pass CurrentPanel() unchecked and test just the site: a
// site that is set implies a panel that is set.
TSite* SiteOf(TDocNode* e) { return e ? static_cast<TSite*>(e->Ancestor(ntSite)) : nullptr; }

// The port of the site that a "Gegenstelle" text names: "<device> · Port <n>" as the cell offers
// it, or the "Bezeichnung" of exactly one port that takes a patch cord.
TPortRef PortNamedBy(TSite& site, const QString& text) {
  const QString typed = TrimBlanks(text);
  if (typed.isEmpty()) return {};
  QString name;
  int number = 0;
  // A text that does not split into name and number can still match a caption, so a failed split
  // is no reason to stop here.
  const bool numbered = SplitPortName(typed, name, number);
  TPortRef byName, byCaption;
  int captions = 0;
  ForEachNode<TDocNode>(site, [&](TDocNode& n) {
    auto* device = dynamic_cast<TPatchPanel*>(&n);
    if (!device || !CanLink(*device, lsPatch)) return;
    // The range test comes before the index: with 24 ports, "Port 24" reads element 23, while
    // "Port 25" or "Port 0" names nothing. The first device that fits is kept.
    if (numbered && !byName.Port && SameText(device->Name, name) && number >= 1 && number <= device->PortCount())
      byName = {device, device->Ports()[static_cast<std::size_t>(number - 1)].get()};
    // The counter goes up for each matching caption, but the first match alone is stored. Two
    // ports captioned "Drucker" leave captions at 2, and the ambiguous text then names no port.
    for (const auto& port : device->Ports())
      if (!IsBlank(port->Caption()) && SameText(TrimBlanks(port->Caption()), typed) && captions++ == 0)
        byCaption = {device, port.get()};
  });
  // A device name with a port number wins over a caption that happens to read the same.
  if (byName.Port) return byName;
  return captions == 1 ? byCaption : TPortRef();
}

}  // namespace

QString TMainForm::ConnectionsLostText(int count) {
  return "\r\n" + tr("%1 Verbindung(en) zu anderen Ports werden gelöst.").arg(count);
}

QStringList TMainForm::PatchOffers(int row) const {
  TPatchPanel* p = CurrentPanel();
  TSite* site = SiteOf(p);
  // An empty list is the answer for a missing panel, a panel outside a site or a row beyond the
  // ports, so p is not dereferenced before the site is known.
  if (!site || row < 0 || row >= p->PortCount()) return {};
  const TPort* self = p->Ports()[static_cast<std::size_t>(row)].get();
  QStringList free, taken;
  ForEachNode<TDocNode>(*site, [&](TDocNode& n) {
    auto* device = dynamic_cast<TPatchPanel*>(&n);
    if (!device || !CanLink(*device, lsPatch)) return;
    for (const auto& port : device->Ports()) {
      // A port is not offered as its own partner.
      if (port.get() == self) continue;
      QString offer = PortName(*device, port->Number);
      // The two blanks before the bracket are the mark at which PortEndTyped cuts the caption off
      // again. Changing the format here means changing it there too.
      if (!IsBlank(port->Caption())) offer += QStringLiteral("  (%1)").arg(TrimBlanks(port->Caption()));
      (port->Link(lsPatch).IsEmpty() ? free : taken) << offer;
    }
  });
  // Ports without a patch link come first, in document order, followed by the connected ones,
  // which can still be chosen but lead to a question.
  return free + taken;
}

// Handles three cases: the text names another port (connect), the cell's side was linked and the
// text names no other port (disconnect and store the text), or there was no link (store the text).
// Row must be a valid port index, as it is used without a test.
void TMainForm::PortEndTyped(TPatchPanel* p, int row, int col, const QString& text) {
  TSite* site = SiteOf(p);
  TPort& port = *p->Ports()[static_cast<std::size_t>(row)];
  const TLinkSide side = col == RemoteColumn ? lsPatch : lsTrunk;
  const QTableWidgetItem* heading = FGrid->horizontalHeaderItem(col);
  const QString caption = heading ? heading->text() : QString();
  // An offer carries the other port's "Bezeichnung" in brackets after its name.
  const QString typed = text.contains(QStringLiteral("  (")) ? text.left(text.indexOf(QStringLiteral("  ("))) : text;
  // Only the patch side is resolved to a port. Text in any other column leaves end empty and falls
  // through to the text branches below.
  const TPortRef end = site && side == lsPatch && CanLink(*p, lsPatch) ? PortNamedBy(*site, typed) : TPortRef();
  const QString deviceId = p->Id;
  const int number = port.Number;

  // A port that is given its own name is not connected to itself; the entry is treated as plain
  // text.
  if (end.Port && end.Port != &port) {
    // Naming the present partner again changes nothing, so no command is applied.
    if (LinkedPort(*site, port, lsPatch).Port == end.Port) {
      FillPortGrid(p);  // the cell shows the end again as the connection names it
      return;
    }
    // Either end may already have a partner, so up to two lines are collected. If port 3 is linked
    // to A and the chosen port to B, the question names both connections before they are replaced.
    QStringList replaced;
    if (const TPortRef old = LinkedPort(*site, port, lsPatch); old.Port)
      replaced << tr("Port %1 ist mit %2 verbunden.").arg(port.Number).arg(PortEndText(old));
    if (const TPortRef old = LinkedPort(*site, *end.Port, lsPatch); old.Port)
      replaced << tr("%1 ist mit %2 verbunden.").arg(PortName(*end.Panel, end.Port->Number), PortEndText(old));
    if (!replaced.isEmpty() && !Confirm(replaced.join(QStringLiteral("\r\n")) + "\r\n" + tr("Verbindung ersetzen?"))) {
      // After a refusal the table is filled again, which replaces the typed text with what the
      // model holds.
      FillPortGrid(p);
      return;
    }
    const QString farId = end.Panel->Id;
    const int farNumber = end.Port->Number;
    Apply(new TLinkCommand(
        *FWs->Root(), *p, number,
        tr("Port %1 von %2 mit %3 verbinden").arg(number).arg(p->Name, PortName(*end.Panel, farNumber)),
        [=](TSite& s, TPortJournal& journal) {
          // Both ends are looked up by id and number. If one no longer exists, the step does
          // nothing rather than connect half a pair.
          const TPortRef a = PortOfSite(s, deviceId, number), b = PortOfSite(s, farId, farNumber);
          if (a.Port && b.Port) Connect(s, lsPatch, a, b, &journal);
        }));
  } else if (!port.Link(side).IsEmpty() && site) {
    // Other text in place of the connected end: the connection goes, the text stays as typed.
    Apply(new TLinkCommand(
        *FWs->Root(), *p, number, tr("%1 von Port %2 (%3) ändern").arg(caption).arg(number).arg(p->Name),
        [=](TSite& s, TPortJournal& journal) {
          const TPortRef a = PortOfSite(s, deviceId, number);
          if (!a.Port) return;
          // The link goes first and the text is written second, both through the same journal, so
          // they belong to one step. The full text is stored, not the part cut at the bracket.
          Disconnect(s, side, a, &journal);
          ChangePort(&journal, *a.Panel, *a.Port, [&](TPort& changed) { changed.SetText(col, text); });
        }));
  } else {
    Apply(new TSetPortTextCommand(*FWs->Root(), *p, number, col, caption, text));
  }
  FillPortGrid(p);
  EditorChanged(p);
}

// Returns the first row and the number of rows from the topmost to the lowest selected one, the
// current row included. With current row 4 and selected rows 2 to 3 and 6 to 7 the result is {2,
// 6}, gaps included. Without a current row or a selection, first is -1, which callers must test.
std::pair<int, int> TMainForm::SelectedPortRows() const {
  int first = FGrid->currentRow(), last = first;
  for (const QTableWidgetSelectionRange& range : FGrid->selectedRanges()) {
    // A current row of -1 must not take part in the minimum, or it would hide the real top row of
    // the selection.
    first = first < 0 ? range.topRow() : std::min(first, range.topRow());
    last = std::max(last, range.bottomRow());
  }
  return {first, last < first ? 0 : last - first + 1};
}

void TMainForm::ConnectPorts() {
  CommitOpenEditors();
  TPatchPanel* p = CurrentPanel();
  TSite* site = SiteOf(p);
  const auto [first, count] = SelectedPortRows();
  if (!site || !CanLink(*p, lsPatch) || first < 0 || first >= p->PortCount()) {
    FDialogs.ShowMessage(tr("Bitte zuerst einen Port in der Tabelle auswählen."));
    return;
  }
  // The selection just proposes a start and a length. What counts afterwards is what the dialog
  // returns, which may differ from the selected rows.
  TConnectDialog dialog(this, *site, *p, first + 1, count);
  if (FDialogs.ShowModal(dialog) != QDialog::Accepted || !dialog.Target()) return;
  TPatchPanel* target = dialog.Target();
  const TLinkSide side = dialog.Side();
  const int from = dialog.FromFirst(), to = dialog.TargetFirst();
  // The plan is worked out before anything changes, since its number of pairs limits the command
  // and its number of placed ports decides whether to ask.
  const TRangePlan plan = PlanRange(*site, side, *p, from, *target, to, dialog.Count());
  if (plan.Pairs == 0) return;
  if (plan.Placed > 0 &&
      !Confirm(tr("%1 der Ports sind als Dose im Grundriss platziert. Mit einem Trunk ist ein Port keine "
                  "Dose mehr: die Platzierung wird entfernt. Fortfahren?")
                   .arg(plan.Placed)))
    return;
  const QString description = plan.Pairs == 1
                                  ? tr("Port %1 von %2 mit %3 verbinden").arg(from).arg(p->Name, PortName(*target, to))
                                  : tr("%1 Ports von %2 mit %3 verbinden").arg(plan.Pairs).arg(p->Name, target->Name);
  const QString aId = p->Id, bId = target->Id;
  const int pairs = plan.Pairs;
  // Ids, sides and numbers are captured by value, so the function does not depend on the dialog,
  // which ends with this method.
  Apply(new TLinkCommand(*FWs->Root(), *p, from, description, [=](TSite& s, TPortJournal& journal) {
    auto* a = dynamic_cast<TPatchPanel*>(s.FindElement(aId));
    auto* b = dynamic_cast<TPatchPanel*>(s.FindElement(bId));
    if (a && b) ConnectRange(s, side, *a, from, *b, to, pairs, journal);
  }));
  if (plan.Placed > 0) ForgetPlanState();
  FillPortGrid(p);
  EditorChanged(p);
  // Refilling comes first; then the cursor goes to the row of the first connected port, so port 5
  // selects row 4.
  FGrid->setCurrentCell(from - 1, RemoteColumn);
}

void TMainForm::DisconnectPorts() {
  CommitOpenEditors();
  TPatchPanel* p = CurrentPanel();
  TSite* site = SiteOf(p);
  const auto [selectedFirst, count] = SelectedPortRows();
  const int first = selectedFirst;  // a plain variable: the step's function below captures it
  if (!site || first < 0 || first >= p->PortCount()) {
    FDialogs.ShowMessage(tr("Bitte zuerst einen Port in der Tabelle auswählen."));
    return;
  }
  // The end is exclusive and cut to the ports that exist: first 2, count 3 and 4 ports give last
  // 4, so rows 2 and 3 are handled.
  const int last = std::min(first + count, p->PortCount());
  // Counting first keeps a step without effect out of the history and supplies the number for its
  // description.
  int linked = 0;
  for (int row = first; row < last; ++row)
    if (p->Ports()[static_cast<std::size_t>(row)]->HasLinks()) ++linked;
  if (linked == 0) {
    FStatus->setText(count > 1 ? tr("Die gewählten Ports sind mit keinem anderen Port verbunden.")
                               : tr("Port %1 ist mit keinem anderen Port verbunden.").arg(first + 1));
    return;
  }
  const QString description = count == 1 ? tr("Verbindung von Port %1 (%2) lösen").arg(first + 1).arg(p->Name)
                                         : tr("Verbindungen von %1 Ports (%2) lösen").arg(linked).arg(p->Name);
  const QString deviceId = p->Id;
  Apply(new TLinkCommand(*FWs->Root(), *p, first + 1, description, [=](TSite& s, TPortJournal& journal) {
    auto* device = dynamic_cast<TPatchPanel*>(s.FindElement(deviceId));
    if (!device) return;
    // The device is found again by id and may have fewer ports by then, so the end is limited once
    // more.
    for (int row = first; row < std::min(last, device->PortCount()); ++row)
      for (const TLinkSide side : {lsPatch, lsTrunk})
        Disconnect(s, side, {device, device->Ports()[static_cast<std::size_t>(row)].get()}, &journal);
  }));
  FillPortGrid(p);
  EditorChanged(p);
}

void TMainForm::ShowTrace() {
  CommitOpenEditors();
  TPatchPanel* p = CurrentPanel();
  const int row = FGrid->currentRow();
  if (!p || row < 0 || row >= p->PortCount()) {
    FDialogs.ShowMessage(tr("Bitte zuerst einen Port in der Tabelle auswählen."));
    return;
  }
  OpenTrace(*p, row + 1);
}

void TMainForm::ShowTraceOfOutlet() {
  TPatchPanel* device = DeviceOf(FPlanSel);
  if (!device) {
    FDialogs.ShowMessage(tr("Bitte zuerst eine Dose im Grundriss oder in der Liste auswählen."));
    return;
  }
  OpenTrace(*device, FPlanSel->Number);
}

// The window is created on first use and reused for later traces; a new trace just replaces the
// remembered device and port.
void TMainForm::OpenTrace(const TPatchPanel& device, int port) {
  if (!FTraceWindow) {
    FTraceWindow = new TTraceWindow(this);
    FTraceWindow->OnHop = [this](const THopTarget& hop) {
      // A hop carries a device id without a site, so the site of the traced device completes the
      // reference. It is read at the time of the click, not when the window was made.
      auto* at = ResolveAs<TPatchPanel>(*FWs->Root(), {FTraceDevice.SiteId, hop.Device});
      if (at) ShowPort(at, hop.Port, hop.Outlet);
    };
  }
  FTraceDevice = RefOf(device);
  FTracePort = port;
  // Showing must come before RefreshTrace, which returns at once while the window is hidden.
  FTraceWindow->show();
  RefreshTrace();
  FTraceWindow->raise();
  FTraceWindow->activateWindow();
}

void TMainForm::RefreshTrace() {
  if (!FTraceWindow || !FTraceWindow->isVisible() || FTraceDevice.IsEmpty()) return;
  // Followed again after every change, by id: the port may have been renamed, moved or removed.
  auto* device = ResolveAs<TPatchPanel>(*FWs->Root(), FTraceDevice);
  TSite* site = SiteOf(device);
  // A missing device gives a null site, so this one test covers a removed device as well as a port
  // number beyond a reduced port count.
  if (!site || FTracePort > device->PortCount()) {
    FTraceWindow->SetTrace(tr("Der verfolgte Port ist nicht mehr vorhanden."), {});
    return;
  }
  FTraceWindow->SetTrace(tr("Verlauf von %1").arg(PortName(*device, FTracePort)),
                         TracePath(*site, *device, FTracePort));
}

void TMainForm::ShowPort(TPatchPanel* device, int port, bool onPlan) {
  if (!device || port < 1 || port > device->PortCount()) return;
  // The device is selected before the row is set, because ShowNode clears the current cell when it
  // shows an element.
  if (FCurrent != device) SelectNode(device);
  if (onPlan) {
    FGrid->setCurrentCell(port - 1, 1);
    ShowPortInPlan();
    return;
  }
  // The current column is kept, but at least column 1 is used. After ShowNode the column is -1,
  // which becomes 1 here.
  FGrid->setCurrentCell(port - 1, std::max(FGrid->currentColumn(), 1));
  FGrid->scrollToItem(FGrid->item(port - 1, 1));
  FSelPort = port - 1;
  FFrontBox->update();
}

void TMainForm::FrontBoxHover(const QPointF& pt) {
  TPatchPanel* p = CurrentPanel();
  TSite* site = SiteOf(p);
  // The index stays -1 without a panel, without ports or when the panel has an image, because the
  // position test relies on the drawn front.
  const int index = p && p->HasPorts() && !PanelImage(*p)
                        ? PortIndexAt(PanelViewFrontRect(*p, FFrontBox->width(), FFrontBox->height()), *p, true, pt)
                        : -1;
  if (!site || index < 0) {
    FFrontBox->setToolTip(QString());
    QToolTip::hideText();
    return;
  }
  const TPort& port = *p->Ports()[static_cast<std::size_t>(index)];
  QStringList lines{tr("Port %1").arg(port.Number)};
  if (!IsBlank(port.Caption())) lines.front() += QStringLiteral(" – %1").arg(port.Caption());
  if (const TConstPortRef end = LinkedPort(*site, port, lsPatch); end.Port)
    lines << tr("Patchkabel zu %1").arg(PortName(*end.Panel, end.Port->Number));
  if (const TConstPortRef end = LinkedPort(*site, port, lsTrunk); end.Port)
    lines << tr("Trunk zu %1").arg(PortName(*end.Panel, end.Port->Number));
  // One line means that neither side added a partner.
  if (lines.size() == 1) lines << tr("nicht verbunden");
  FFrontBox->setToolTip(lines.join('\n'));
}
