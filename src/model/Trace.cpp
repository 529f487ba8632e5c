// Following a connection from port to port in both directions.
#include "Trace.h"

#include "ModelText.h"

#include <QStringBuilder>

#include <algorithm>
#include <set>

namespace {
using TVisited = std::set<const TPort*>;

TTraceHop PortHop(THopKind kind, const TConstPortRef& end) {
  const QString port = TModelText::tr("%1 Port %2").arg(end.Panel->Name, QString::number(end.Port->Number));
  return {kind, end.Panel, end.Port->Number, lsPatch,
          kind == hkLoop ? TModelText::tr("zurück zu %1: Schleife, der Verlauf endet hier").arg(port) : port};
}

// The wall outlet at the rear of a panel port without trunk: a port placed on a plan or with a
// "Ziel / Dose".
bool HasOutlet(const TConstPortRef& end) {
  return end.Panel->IsOutletPanel() && end.Port->Link(lsTrunk).IsEmpty() &&
         (end.Port->IsPlaced() || !IsBlank(end.Port->Target()));
}

TTraceHop OutletHop(const TSite& site, const TConstPortRef& end) {
  QStringList where;
  if (!IsBlank(end.Port->Target())) where << TrimBlanks(end.Port->Target());
  if (end.Port->IsPlaced())
    if (const TDocNode* floor = site.FindElement(end.Port->PlanFloor())) where << floor->Name;
  QString text = TModelText::tr("Dose %1").arg(OutletCaption(end));
  if (!where.isEmpty()) text += u" (" % where.join(QStringLiteral(", ")) % u')';
  return {hkOutlet, end.Panel, end.Port->Number, lsTrunk, text};
}

// The hops beyond `from`, leaving it on the side, until the path ends.
TTrace Walk(const TSite& site, TConstPortRef from, TLinkSide side, TVisited& visited) {
  TTrace hops;
  for (;;) {
    const TConstPortRef far = LinkedPort(site, *from.Port, side);
    if (!far.Port) {
      if (side == lsTrunk && HasOutlet(from)) hops.push_back(OutletHop(site, from));
      return hops;
    }
    hops.push_back(
        {hkCable, nullptr, 0, side, side == lsPatch ? TModelText::tr("Patchkabel") : TModelText::tr("Trunkkabel")});
    if (!visited.insert(far.Port).second) {
      hops.push_back(PortHop(hkLoop, far));
      return hops;
    }
    hops.push_back(PortHop(hkPort, far));
    if (!CanLink(*far.Panel, lsTrunk)) return hops;  // a switch port: the path ends in the switch
    from = far;
    side = side == lsPatch ? lsTrunk : lsPatch;  // through the panel to its other side
  }
}
}  // namespace

TTrace TracePath(const TSite& site, const TPatchPanel& device, int port) {
  if (port < 1 || port > device.PortCount()) return {};
  const TConstPortRef start{&device, device.Ports()[static_cast<std::size_t>(port - 1)].get()};
  TVisited visited{start.Port};
  const bool panel = CanLink(device, lsTrunk);
  TTrace trace = panel ? Walk(site, start, lsTrunk, visited) : TTrace();
  if (!trace.empty() && trace.back().Kind == hkLoop && trace.back().Device == &device && trace.back().Port == port) {
    // A ring from the rear back to the start's front: the whole path, told from the start once.
    trace.insert(trace.begin(), PortHop(hkPort, start));
    return trace;
  }
  std::reverse(trace.begin(), trace.end());
  trace.push_back(PortHop(hkPort, start));
  const TTrace front = Walk(site, start, lsPatch, visited);
  if (panel) {
    trace.insert(trace.end(), front.begin(), front.end());
  } else {  // a switch port is the end: what leads to it comes first
    trace.insert(trace.begin(), front.rbegin(), front.rend());
  }
  // From the outlet to the switch, however the panels were cabled.
  const auto isSwitch = [](const TTraceHop& hop) { return hop.Kind == hkPort && !CanLink(*hop.Device, lsTrunk); };
  if (trace.back().Kind == hkOutlet || (isSwitch(trace.front()) && !isSwitch(trace.back())))
    std::reverse(trace.begin(), trace.end());
  return trace;
}

QString TraceText(const TTrace& trace) {
  QStringList texts;
  for (const TTraceHop& hop : trace) texts << hop.Text;
  return texts.join(QStringLiteral(" → "));
}
