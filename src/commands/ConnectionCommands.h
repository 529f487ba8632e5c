#pragma once
// Steps that connect and disconnect ports: the connection routines run once, on the step's site,
// and record every port they change; undo and redo put those ports back.

#include "Connections.h"
#include "DocCommand.h"

#include <functional>

class TLinkCommand : public TDocCommand {
 public:
  // shown, port: what the window shows after the step (the device the user acted on, and its port).
  TLinkCommand(TDocNode& root, const TPatchPanel& shown, int port, const QString& text,
               std::function<void(TSite&, TPortJournal&)> change);
  void redo() override;
  void undo() override;

 private:
  std::function<void(TSite&, TPortJournal&)> FChange;
  TPortJournal FJournal;
};

// Connects count consecutive ports one to one on the side, port firstA of a with port firstB of
// b and so on; ports beyond either device's last port are left out.
void ConnectRange(TSite& site, TLinkSide side, TPatchPanel& a, int firstA, TPatchPanel& b, int firstB, int count,
                  TPortJournal& journal);
