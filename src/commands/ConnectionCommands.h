#pragma once
// Steps that connect and disconnect ports: the connection routines run once, on the step's site,
// and record every port they change; undo and redo put those ports back.

#include "Connections.h"
#include "DocCommand.h"

#include <QStringList>

#include <functional>

class TLinkCommand : public TDocCommand {
 public:
  // shown, port: what the window shows after the step (the device the user acted on, and its port).
  TLinkCommand(TDocNode& root, const TPatchPanel& shown, int port, const QString& text,
               std::function<void(TSite&, TPortJournal&)> change);
  void redo() override;
  void undo() override;
  const TPortJournal* PortChanges() const override { return &FJournal; }

 private:
  std::function<void(TSite&, TPortJournal&)> FChange;
  TPortJournal FJournal;
};

// The port of the site's device with that id and number (from 1); empty refs when there is none.
TPortRef PortOfSite(TSite& site, const QString& deviceId, int number);

// Connects count consecutive ports one to one on the side, port firstA of a with port firstB of
// b and so on; ports beyond either device's last port are left out.
void ConnectRange(TSite& site, TLinkSide side, TPatchPanel& a, int firstA, TPatchPanel& b, int firstB, int count,
                  TPortJournal& journal);

// What ConnectRange would do: how many pairs it connects, the connections it replaces (each named
// by its port and the end it had) and how many of the ports lose a plan placement (trunks only).
struct TRangePlan {
  int Pairs = 0;
  QStringList Replaced;
  int Placed = 0;
};
TRangePlan PlanRange(const TSite& site, TLinkSide side, const TPatchPanel& a, int firstA, const TPatchPanel& b,
                     int firstB, int count);
