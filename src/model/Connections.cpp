// Connections between ports: connecting and disconnecting both ends, what removing ports does to
// them, copies, and the repair of what a file brings.
#include "Connections.h"

#include <QStringBuilder>

namespace {
// Every device of the tree below n (n included), in the order of the file.
template <typename Node, typename Visit>
void ForEachDevice(Node& n, Visit&& visit) {
  ForEachNode<Node>(n, [&](Node& e) {
    if (auto* device = dynamic_cast<TConstLike<Node, TPatchPanel>*>(&e)) visit(*device);
  });
}

bool IsAtOrBelow(const TDocNode* e, const TDocNode& n) {
  for (; e; e = e->Parent())
    if (e == &n) return true;
  return false;
}

TPortLink LinkTo(const TConstPortRef& end) { return {end.Panel->Id, end.Port->Number}; }

// The text field that names the other end of a connection on the side.
int EndTextField(TLinkSide side) { return side == lsPatch ? 3 : 2; }

// Changes the port, recording it in the journal when there is one.
template <typename Change>
void Changing(TPortJournal* journal, const TPatchPanel& device, TPort& port, Change&& change) {
  if (!journal) {
    change(port);
    return;
  }
  TPort before = port;
  change(port);
  journal->push_back({device.Id, port.Number, std::move(before), port});
}

void ClearEnd(TPortJournal* journal, const TPortRef& end, TLinkSide side) {
  Changing(journal, *end.Panel, *end.Port, [side](TPort& p) {
    p.SetLink(side, {});
    p.SetText(EndTextField(side), QString());
  });
}

TPort* PortOf(TSite& site, const QString& deviceId, int number) {
  auto* device = dynamic_cast<TPatchPanel*>(site.FindElement(deviceId));
  if (!device || number < 1 || number > device->PortCount()) return nullptr;
  return device->Ports()[static_cast<std::size_t>(number - 1)].get();
}

template <typename Site>
auto LinkedIn(Site& site, const TPort& port, TLinkSide side) {
  using Device = TConstLike<Site, TPatchPanel>;
  using Ref = std::conditional_t<std::is_const_v<Site>, TConstPortRef, TPortRef>;
  const TPortLink& link = port.Link(side);
  if (link.IsEmpty()) return Ref{};
  auto* device = dynamic_cast<Device*>(site.FindElement(link.Device));
  if (!device || link.Port < 1 || link.Port > device->PortCount()) return Ref{};
  return Ref{device, device->Ports()[static_cast<std::size_t>(link.Port - 1)].get()};
}
}  // namespace

bool CanLink(const TPatchPanel& device, TLinkSide side) {
  return device.HasPorts() && (side == lsPatch || device.IsOutletPanel());
}

TPortRef LinkedPort(TSite& site, const TPort& port, TLinkSide side) { return LinkedIn(site, port, side); }
TConstPortRef LinkedPort(const TSite& site, const TPort& port, TLinkSide side) { return LinkedIn(site, port, side); }

QString PortEndText(const TConstPortRef& end) {
  if (!IsBlank(end.Port->Caption())) return end.Port->Caption();
  return PortName(*end.Panel, end.Port->Number);
}

QString PortShownText(const TPatchPanel& device, const TPort& port, int field) {
  for (const TLinkSide side : {lsPatch, lsTrunk}) {
    if (field != EndTextField(side) || port.Link(side).IsEmpty()) continue;
    const auto* site = static_cast<const TSite*>(device.Ancestor(ntSite));
    const TConstPortRef end = site ? LinkedPort(*site, port, side) : TConstPortRef();
    if (end.Port) return PortEndText(end);
  }
  return port.Text(field);
}

void Disconnect(TSite& site, TLinkSide side, const TPortRef& port, TPortJournal* journal) {
  if (port.Port->Link(side).IsEmpty()) return;
  const TPortRef far = LinkedPort(site, *port.Port, side);
  if (far.Port && far.Port != port.Port && far.Port->Link(side) == LinkTo(port)) ClearEnd(journal, far, side);
  ClearEnd(journal, port, side);
}

void Connect(TSite& site, TLinkSide side, const TPortRef& a, const TPortRef& b, TPortJournal* journal) {
  if (a.Port == b.Port) return;
  Disconnect(site, side, a, journal);
  Disconnect(site, side, b, journal);
  const auto link = [&](const TPortRef& end, const TPortRef& other) {
    Changing(journal, *end.Panel, *end.Port, [&](TPort& p) {
      p.SetLink(side, LinkTo(other));
      p.SetText(EndTextField(side), PortEndText(other));
      if (side == lsTrunk) p.ClearPlacement();
    });
  };
  link(a, b);
  link(b, a);
}

int LinksLeaving(const TSite& site, const TDocNode& n) {
  int count = 0;
  ForEachDevice<const TDocNode>(n, [&](const TPatchPanel& device) {
    for (const auto& port : device.Ports())
      for (const TLinkSide side : {lsPatch, lsTrunk}) {
        const TConstPortRef far = LinkedPort(site, *port, side);
        if (far.Port && !IsAtOrBelow(far.Panel, n)) ++count;
      }
  });
  return count;
}

void CutLinksLeaving(TSite& site, const TDocNode& n, TPortJournal* journal) {
  ForEachDevice<const TDocNode>(n, [&](const TPatchPanel& device) {
    for (const auto& port : device.Ports())
      for (const TLinkSide side : {lsPatch, lsTrunk}) {
        const TPortRef far = LinkedPort(site, *port, side);
        if (far.Port && !IsAtOrBelow(far.Panel, n) && far.Port->Link(side) == LinkTo({&device, port.get()}))
          ClearEnd(journal, far, side);
      }
  });
}

int LinksLost(const TPatchPanel& device, int keepPorts, TPanelKind kind) {
  if (!KindHasPorts(kind)) keepPorts = 0;
  int count = 0;
  for (const auto& port : device.Ports())
    for (const TLinkSide side : {lsPatch, lsTrunk}) {
      const TPortLink& link = port->Link(side);
      if (link.IsEmpty()) continue;
      const bool sideKept = side == lsPatch || KindIsOutletPanel(kind);
      if (port->Number <= keepPorts && sideKept) continue;
      // A cord between two ports of the device itself is one connection: when both ends go, it is
      // counted at the first.
      if (link.Device == device.Id && link.Port < port->Number && !(link.Port <= keepPorts && sideKept)) continue;
      ++count;
    }
  return count;
}

void ReleaseLostLinks(TSite& site, TPatchPanel& device, const std::vector<TPort>& before, TPortJournal* journal) {
  for (const TPort& old : before)
    for (const TLinkSide side : {lsPatch, lsTrunk}) {
      const TPortLink& link = old.Link(side);
      if (link.IsEmpty()) continue;
      TPort* now =
          old.Number <= device.PortCount() ? device.Ports()[static_cast<std::size_t>(old.Number - 1)].get() : nullptr;
      const bool holds = now && now->Link(side) == link;
      if (holds && CanLink(device, side)) continue;
      if (holds) ClearEnd(journal, {&device, now}, side);
      if (TPort* far = PortOf(site, link.Device, link.Port); far && far->Link(side) == TPortLink{device.Id, old.Number})
        ClearEnd(journal, {static_cast<TPatchPanel*>(site.FindElement(link.Device)), far}, side);
    }
}

void ChangePort(TPortJournal* journal, const TPatchPanel& device, TPort& port,
                const std::function<void(TPort&)>& change) {
  Changing(journal, device, port, change);
}

void RemapLinks(TDocNode& copy, const std::map<QString, QString>& renewed) {
  ForEachDevice<TDocNode>(copy, [&](TPatchPanel& device) {
    for (const auto& port : device.Ports())
      for (const TLinkSide side : {lsPatch, lsTrunk}) {
        TPortLink link = port->Link(side);
        if (link.IsEmpty()) continue;
        const auto it = renewed.find(link.Device);
        if (it != renewed.end()) {
          link.Device = it->second;
          port->SetLink(side, link);
        } else {
          port->SetLink(side, {});
          port->SetText(EndTextField(side), QString());  // it named a port the copy is not connected to
        }
      }
  });
}

int RepairLinks(TSite& site) {
  int repaired = 0;
  // First what cannot be a connection at all, whatever the other end says.
  ForEachDevice<TDocNode>(site, [&](TPatchPanel& device) {
    // A device whose id the site finds on another element (a file may repeat ids) cannot be named
    // by a connection, so it keeps none.
    const bool named = site.FindElement(device.Id) == &device;
    for (const auto& port : device.Ports())
      for (const TLinkSide side : {lsPatch, lsTrunk}) {
        if (port->Link(side).IsEmpty()) continue;
        const TPortRef far = LinkedPort(site, *port, side);
        if (far.Port && far.Port != port.get() && named && CanLink(device, side) && CanLink(*far.Panel, side)) continue;
        port->SetLink(side, {});
        // Two ends that name each other are one connection, dropped at both at once.
        if (far.Port && LinkedPort(site, *far.Port, side).Port == port.get()) far.Port->SetLink(side, {});
        ++repaired;
      }
  });
  // Then the pairs: kept when the other end names this port, completed when it names nothing.
  ForEachDevice<TDocNode>(site, [&](TPatchPanel& device) {
    for (const auto& port : device.Ports())
      for (const TLinkSide side : {lsPatch, lsTrunk}) {
        if (port->Link(side).IsEmpty()) continue;
        TPort& far = *LinkedPort(site, *port, side).Port;
        const TPortLink back = far.Link(side);
        const TPortLink self{device.Id, port->Number};
        if (back == self) continue;
        if (back.IsEmpty())
          far.SetLink(side, self);
        else
          port->SetLink(side, {});
        ++repaired;
      }
  });
  // Last, a port with a trunk is no wall outlet: a placement it still has goes, as Connect does.
  ForEachDevice<TDocNode>(site, [&](TPatchPanel& device) {
    for (const auto& port : device.Ports())
      if (!port->Link(lsTrunk).IsEmpty() && port->IsPlaced()) {
        port->ClearPlacement();
        ++repaired;
      }
  });
  return repaired;
}

void RestoreBefore(TSite& site, const TPortJournal& journal) {
  for (auto it = journal.rbegin(); it != journal.rend(); ++it)
    if (TPort* port = PortOf(site, it->Device, it->Port)) *port = it->Before;
}

void RestoreAfter(TSite& site, const TPortJournal& journal) {
  for (const TPortChange& change : journal)
    if (TPort* port = PortOf(site, change.Device, change.Port)) *port = change.After;
}
