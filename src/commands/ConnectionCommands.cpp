#include "ConnectionCommands.h"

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
    FChange = nullptr;
  } else {
    RestoreAfter(*site, FJournal);
  }
}

void TLinkCommand::undo() {
  if (TSite* site = Site()) RestoreBefore(*site, FJournal);
}

void ConnectRange(TSite& site, TLinkSide side, TPatchPanel& a, int firstA, TPatchPanel& b, int firstB, int count,
                  TPortJournal& journal) {
  for (int i = 0; i < count; ++i) {
    const int pa = firstA + i, pb = firstB + i;
    if (pa < 1 || pb < 1 || pa > a.PortCount() || pb > b.PortCount()) break;
    Connect(site, side, {&a, a.Ports()[static_cast<std::size_t>(pa - 1)].get()},
            {&b, b.Ports()[static_cast<std::size_t>(pb - 1)].get()}, &journal);
  }
}
