/*
 * Applies a list of port edits site by site as one step. The first redo carries out the edits and
 * journals each change, then empties the list; an empty list is what tells later redos to replay
 * the journals. FJournals runs parallel to Sites(), so both must keep the same order and length.
 */
#include "PortEditCommands.h"

#include "ConnectionCommands.h"

namespace {
TElementRef FirstDevice(const std::vector<TPortEdit>& edits) {
  return edits.empty() ? TElementRef() : TElementRef{edits.front().Site, edits.front().Device};
}
}  // namespace

// The base class is initialised before FEdits, so edits is still filled when FirstDevice reads it.
TEditPortsCommand::TEditPortsCommand(TDocNode& root, std::vector<TPortEdit> edits, const QString& text)
    : TDocCommand(root, FirstDevice(edits), text), FEdits(std::move(edits)) {
  for (const TPortEdit& edit : FEdits) AddSite(edit.Site);
  // Sized only after all sites are added. Edits for sites A, B, A give two sites and two journals,
  // as AddSite takes each once.
  FJournals.resize(static_cast<std::size_t>(Sites().size()));
  if (!FEdits.empty()) {
    SetShownAfterDo({FirstDevice(FEdits), FEdits.front().Port});
    SetShownAfterUndo({FirstDevice(FEdits), FEdits.front().Port});
  }
}

void TEditPortsCommand::redo() {
  const QStringList sites = Sites();
  for (qsizetype s = 0; s < sites.size(); ++s) {
    auto* site = ResolveAs<TSite>(Root(), {sites[s], sites[s]});
    if (!site) continue;
    TPortJournal& journal = FJournals[static_cast<std::size_t>(s)];
    if (FEdits.empty()) {
      RestoreAfter(*site, journal);
      continue;
    }
    for (const TPortEdit& edit : FEdits) {
      if (edit.Site != sites[s]) continue;
      const TPortRef port = PortOfSite(*site, edit.Device, edit.Port);
      if (!port.Port) continue;
      // Connections first: connecting writes the end's name into the text the edit may set.
      for (const auto& [side, link] : {std::pair{lsPatch, edit.Patch}, std::pair{lsTrunk, edit.Trunk}}) {
        if (!link) continue;
        // An empty link disconnects the port, while a far end that is not found leaves the present
        // connection as it is. The far end is looked up in the edit's own site, so no link crosses
        // sites.
        if (link->IsEmpty()) {
          Disconnect(*site, side, port, &journal);
        } else if (const TPortRef far = PortOfSite(*site, link->Device, link->Port); far.Port) {
          Connect(*site, side, port, far, &journal);
        }
      }
      if (!edit.Texts.empty())
        ChangePort(&journal, *port.Panel, *port.Port, [&](TPort& changed) {
          for (const auto& [field, text] : edit.Texts) changed.SetText(field, text);
        });
    }
  }
  FEdits.clear();
  FEdits.shrink_to_fit();
}

void TEditPortsCommand::undo() {
  const QStringList sites = Sites();
  // Goes through the sites in reverse. A site that is gone is skipped without shifting the journal
  // index of the others.
  for (qsizetype s = sites.size() - 1; s >= 0; --s)
    if (auto* site = ResolveAs<TSite>(Root(), {sites[s], sites[s]}))
      RestoreBefore(*site, FJournals[static_cast<std::size_t>(s)]);
}
