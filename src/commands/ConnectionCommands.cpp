/*
 * Runs a connection routine as one undoable step, and links or previews a run of one-to-one port
 * pairs between two devices. The first redo calls the change function, which records the ports it
 * alters in the step's journal; undo and later redos only replay that journal. PlanRange walks the
 * same pairs as ConnectRange without changing the site, so the two loops must keep the same end
 * conditions.
 */
#include "ConnectionCommands.h"

#include "CommandText.h"

TLinkCommand::TLinkCommand(TDocNode& root, const TPatchPanel& shown, int port, const QString& text,
                           std::function<void(TSite&, TPortJournal&)> change)
    : TDocCommand(root, RefOf(shown), text), FChange(std::move(change)) {
  SetShownAfterDo({RefOf(shown), port});
  SetShownAfterUndo({RefOf(shown), port});
}

void TLinkCommand::redo() {
  TSite* site = Site();
  if (!site) return;
  if (FChange) {
    FChange(*site, FJournal);
    // Dropping the function marks the change as made, so the next redo replays the journal instead
    // of connecting again.
    FChange = nullptr;
  } else {
    RestoreAfter(*site, FJournal);
  }
}

void TLinkCommand::undo() {
  if (TSite* site = Site()) RestoreBefore(*site, FJournal);
}

TPortRef PortOfSite(TSite& site, const QString& deviceId, int number) {
  auto* device = dynamic_cast<TPatchPanel*>(site.FindElement(deviceId));
  if (!device || number < 1 || number > device->PortCount()) return {};
  return {device, device->Ports()[static_cast<std::size_t>(number - 1)].get()};
}

void ConnectRange(TSite& site, TLinkSide side, TPatchPanel& a, int firstA, TPatchPanel& b, int firstB, int count,
                  TPortJournal& journal) {
  for (int i = 0; i < count; ++i) {
    const int pa = firstA + i, pb = firstB + i;
    // Numbers count from 1 and the vector from 0. With firstA 23, firstB 1 and count 4 on a
    // 24-port device a, the pairs 23-1 and 24-2 are linked, then 25 ends the loop.
    if (pa < 1 || pb < 1 || pa > a.PortCount() || pb > b.PortCount() || (&a == &b && pa == pb)) break;
    Connect(site, side, {&a, a.Ports()[static_cast<std::size_t>(pa - 1)].get()},
            {&b, b.Ports()[static_cast<std::size_t>(pb - 1)].get()}, &journal);
  }
}

TRangePlan PlanRange(const TSite& site, TLinkSide side, const TPatchPanel& a, int firstA, const TPatchPanel& b,
                     int firstB, int count) {
  TRangePlan plan;
  const auto note = [&](const TConstPortRef& end, const TConstPortRef& other) {
    const TConstPortRef old = LinkedPort(site, *end.Port, side);
    // Counted per end, so one trunk pair can add two.
    if (side == lsTrunk && end.Port->IsPlaced()) ++plan.Placed;
    // A free port, or one already linked to the wanted partner, loses nothing and is not listed.
    if (!old.Port || old.Port == other.Port) return;
    plan.Replaced
        << TCommandText::tr("%1 – bisher mit %2").arg(PortName(*end.Panel, end.Port->Number), PortEndText(old));
  };
  for (int i = 0; i < count; ++i) {
    const int pa = firstA + i, pb = firstB + i;
    if (pa < 1 || pb < 1 || pa > a.PortCount() || pb > b.PortCount()) break;
    const TConstPortRef endA{&a, a.Ports()[static_cast<std::size_t>(pa - 1)].get()};
    const TConstPortRef endB{&b, b.Ports()[static_cast<std::size_t>(pb - 1)].get()};
    if (endA.Port == endB.Port) break;  // a port is not connected to itself
    note(endA, endB);
    note(endB, endA);
    ++plan.Pairs;
  }
  return plan;
}
