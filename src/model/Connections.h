#pragma once
// Connections between ports of one site: patch cords between the fronts of panels and switch
// ports, trunks between the rears of panels. Both ends always name each other; these routines are
// the only ones that connect or disconnect, and they record every port they change so that a step
// can put the ports back.

#include "uModel.h"

#include <functional>
#include <map>
#include <vector>

// A port as it was before and after a routine changed it; the device by id, within its site.
struct TPortChange {
  QString Device;
  int Port = 0;
  TPort Before;
  TPort After;
};
using TPortJournal = std::vector<TPortChange>;

// Whether the device's ports take a connection on that side: every device with ports has a front,
// only copper and fibre panels have a rear.
bool CanLink(const TPatchPanel& device, TLinkSide side);

// The other end of the port's connection on that side, or empty refs when there is none (or it
// names nothing of the site).
TPortRef LinkedPort(TSite& site, const TPort& port, TLinkSide side);
TConstPortRef LinkedPort(const TSite& site, const TPort& port, TLinkSide side);

// How a port is named as the other end of a connection: its "Bezeichnung" when it has one, else
// "SW-Core-01 · Port 5".
QString PortEndText(const TConstPortRef& end);
// A port text field (as TPort::Text numbers them) as the table, the print pages and the site file
// show it: "Gegenstelle" of a patched port and "Ziel / Dose" of a trunked one name the other end.
QString PortShownText(const TPatchPanel& device, const TPort& port, int field);

// Connects a and b on the side, first disconnecting whatever either was connected to there. A
// trunk ends an outlet: both ports lose their plan placement. Both ports must be of one site.
void Connect(TSite& site, TLinkSide side, const TPortRef& a, const TPortRef& b, TPortJournal* journal);
// Disconnects the port on the side, both ends; the shown text of the other end becomes empty.
void Disconnect(TSite& site, TLinkSide side, const TPortRef& port, TPortJournal* journal);

// The connections between ports at or below n and ports elsewhere in the site.
int LinksLeaving(const TSite& site, const TDocNode& n);
// Disconnects them at the far end; the ports below n keep theirs, so n can go back as it was.
void CutLinksLeaving(TSite& site, const TDocNode& n, TPortJournal* journal);
// How many connections the device loses when it keeps only its first keepPorts ports and becomes
// of that kind (a kind without ports keeps none).
int LinksLost(const TPatchPanel& device, int keepPorts, TPanelKind kind);
// After a change of the device's ports (fewer of them, another kind, a port cleared), `before`
// being its ports until then: every connection they had that the device no longer has, or can no
// longer take, is released at both ends.
void ReleaseLostLinks(TSite& site, TPatchPanel& device, const std::vector<TPort>& before, TPortJournal* journal);
// Runs a change of one port, recording it in the journal when there is one.
void ChangePort(TPortJournal* journal, const TPatchPanel& device, TPort& port,
                const std::function<void(TPort&)>& change);

// For a copy of a subtree whose ids were renewed (old id -> new id): connections between ports of
// the copy follow the new ids, connections to anything outside it are dropped.
void RemapLinks(TDocNode& copy, const std::map<QString, QString>& renewed);

// Mends the connections of a site read from a file, by one rule: a connection is kept when it
// names another port of the site that exists and can take it, and that port names it back or
// names nothing (then it is completed); every other one is dropped. Ports are taken in the order
// of the file, so of two ports claiming one partner the first keeps it. A port with a trunk loses
// a plan placement it still has. Returns how many connections were dropped or completed, and
// placements dropped.
int RepairLinks(TSite& site);

// Puts the ports of a journal back as they were (undo) or as the routines left them (redo).
void RestoreBefore(TSite& site, const TPortJournal& journal);
void RestoreAfter(TSite& site, const TPortJournal& journal);
