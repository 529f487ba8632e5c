#pragma once
// A step that changes ports of many devices, in one site or several at once (an imported port
// list): texts set as plain text, connections set or removed. Each port's state before and after
// is kept per site, so undo and redo put every port back exactly.

#include "Connections.h"
#include "DocCommand.h"

#include <optional>
#include <vector>

struct TPortEdit {
  QString Site;
  QString Device;
  int Port = 0;
  std::vector<std::pair<int, QString>> Texts;  // field (as TPort::Text numbers them) and new text
  std::optional<TPortLink> Patch;              // set: the new patch end (empty: none)
  std::optional<TPortLink> Trunk;
};

class TEditPortsCommand : public TDocCommand {
 public:
  // edits must not be empty; the window shows the first edit's device after the step.
  TEditPortsCommand(TDocNode& root, std::vector<TPortEdit> edits, const QString& text);
  void redo() override;
  void undo() override;

 private:
  std::vector<TPortEdit> FEdits;        // until the step is first done
  std::vector<TPortJournal> FJournals;  // per site, in the order of Sites()
};
