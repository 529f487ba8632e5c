/*
 * Builds artificial sites for the benchmarks in two steps. The first grows the tree from buildings
 * down to racks of patch panels and fills the port texts from the loop counters, so equal sizes
 * give equal texts. The second takes such a finished tree, gives each device a role by its
 * position in the rack, and connects the ports. It relies on what the first step leaves: at least
 * ten devices per rack, all with the same number of ports.
 */
#include "SyntheticData.h"

#include "Connections.h"

#include <stdexcept>

std::unique_ptr<TSite> BuildLargeSite(const TSiteSize& size) {
  auto site = std::make_unique<TSite>();
  site->Name = "Großer Standort";
  for (int b = 0; b < size.Buildings; ++b) {
    TDocNode* building = site->AddChild(std::make_unique<TBuilding>());
    building->Name = QStringLiteral("Gebäude %1").arg(b + 1);
    for (int f = 0; f < size.FloorsPerBuilding; ++f) {
      TDocNode* floor = building->AddChild(std::make_unique<TFloor>());
      floor->Name = QStringLiteral("Etage %1").arg(f);
      TDocNode* room = floor->AddChild(std::make_unique<TRoom>());
      room->Name = "Technik";
      for (int r = 0; r < size.RacksPerFloor; ++r) {
        TDocNode* rack = room->AddChild(std::make_unique<TRack>());
        rack->Name = QStringLiteral("Rack %1").arg(r + 1);
        for (int p = 0; p < size.PanelsPerRack; ++p) {
          auto* panel = static_cast<TPatchPanel*>(rack->AddChild(std::make_unique<TPatchPanel>()));
          panel->Name = QStringLiteral("PP-%1-%2").arg(r + 1).arg(p + 1);
          // Each device sits two units below the last: p = 0 gives 42 and p = 20 gives 2, so 21
          // devices fit before the position reaches 0.
          panel->PosHE = 42 - p * 2;
          panel->HeightHE = 2;
          panel->SetPortCount(size.PortsPerPanel);
          for (const auto& port : panel->Ports()) {
            port->SetCaption(size.DistinctTexts
                                 ? QStringLiteral("D%1.%2.%3/%4").arg(f).arg(r + 1).arg(p + 1).arg(port->Number)
                                 : QStringLiteral("D%1.%2").arg(f).arg(port->Number));
            // A documented installation numbers its rooms on: one per device.
            port->SetTarget(QStringLiteral("Büro %1.%2 Dose %3")
                                .arg(f)
                                .arg(size.Documented ? r * size.PanelsPerRack + p : r)
                                .arg(port->Number));
            port->SetCableType("Cat6A");
            port->SetColor("Blau");
            if (!size.Documented || p % 4 == 0) {
              port->SetPlanFloor(floor->Id);
              port->PlanX = 0.5f;
              port->PlanY = 0.25f;
            }
            // Everything below belongs to documented sites, so DistinctTexts without Documented
            // changes nothing but the captions.
            if (!size.Documented) continue;
            port->SetRemote(QStringLiteral("SW-%1-%2 Gi%3/0/%4").arg(f).arg(r + 1).arg(p + 1).arg(port->Number));
            // Stays within 100 to 139: p = 5 with port number 6 gives 35 + 6 = 41, hence 101.
            port->SetVLAN(QString::number(100 + (p * 7 + port->Number) % 40));
            // The distinct note spells out floor, rack, device and port because the sum alone can
            // repeat: rack 0 with device 10 and rack 1 with device 0 both add 1000.
            if (size.DistinctTexts)
              port->SetNotes(QStringLiteral("Dose %1.%2.%3/%4 geprüft, Protokoll %5")
                                 .arg(f)
                                 .arg(r + 1)
                                 .arg(p + 1)
                                 .arg(port->Number)
                                 .arg(b * 1000000 + f * 100000 + r * 1000 + p * 100 + port->Number));
            else if (port->Number % 6 == 0)
              port->SetNotes(QStringLiteral("geprüft %1/2024, Protokoll %2")
                                 .arg(p % 12 + 1)
                                 .arg(b * 10000 + f * 1000 + r * 100 + port->Number));
          }
        }
      }
    }
  }
  return site;
}

int CableLargeSite(TSite& site) {
  std::vector<TRack*> racks;
  // Racks are numbered across the whole site in visiting order, so the device names set below do
  // not restart on each floor.
  ForEachNode<TDocNode>(site, [&](TDocNode& n) {
    if (auto* rack = dynamic_cast<TRack*>(&n)) racks.push_back(rack);
  });
  int made = 0;
  for (std::size_t r = 0; r < racks.size(); ++r) {
    std::vector<TPatchPanel*> devices;
    for (const TNodePtr& c : racks[r]->Children())
      if (auto* device = dynamic_cast<TPatchPanel*>(c.get())) devices.push_back(device);
    const int n = static_cast<int>(devices.size());
    // Thrown when the short rack is reached; racks before it are already cabled.
    if (n < 10) throw std::invalid_argument("CableLargeSite needs at least 10 devices per rack");
    // With n = 20 this gives 2 trunk pairs, 8 outlet panels and 8 switches. An odd remainder goes
    // to the switches (n = 21: 8 and 9), so they never have fewer ports than the outlets need.
    const int trunks = n / 10, outlets = (n - 2 * trunks) / 2, switches = n - 2 * trunks - outlets;
    const auto device = [&](int i) { return devices[static_cast<std::size_t>(i)]; };
    for (int i = outlets; i < n; ++i) {
      TPatchPanel* d = device(i);
      const bool isSwitch = i < outlets + switches;
      if (isSwitch) {
        d->Kind = pkSwitch;
        d->Name = QStringLiteral("SW-%1-%2").arg(r + 1).arg(i - outlets + 1);
      } else {
        d->Name = QStringLiteral("TR-%1-%2").arg(r + 1).arg(i - outlets - switches + 1);
      }
      for (const auto& port : d->Ports()) {  // no outlets behind switches and trunked panels
        port->SetTarget(QString());
        port->ClearPlacement();
      }
    }
    // The switch ports in order, each taken once.
    int nextSwitch = 0, nextPort = 0;
    // Advances with every call, so call it once per cable. It has no end check: past the last
    // switch it would run on into the trunked panels.
    const auto switchPort = [&]() {
      TPatchPanel* sw = device(outlets + nextSwitch);
      const TPortRef end{sw, sw->Ports()[static_cast<std::size_t>(nextPort)].get()};
      if (++nextPort == sw->PortCount()) {
        nextPort = 0;
        ++nextSwitch;
      }
      return end;
    };
    const auto end = [](TPatchPanel* d, int index) {
      return TPortRef{d, d->Ports()[static_cast<std::size_t>(index)].get()};
    };
    for (int i = 0; i < outlets; ++i) {
      TPatchPanel* panel = device(i);
      // With n = 20, panels 0 to 5 come out negative and are patched directly; 6 and 7 give pairs
      // 0 and 1, devices 16 with 18 and 17 with 19.
      const int trunked = i - (outlets - trunks);  // which trunk pair carries this panel's outlets
      for (int k = 0; k < panel->PortCount(); ++k) {
        if (trunked < 0) {
          Connect(site, lsPatch, end(panel, k), switchPort(), nullptr);
          ++made;
          continue;
        }
        TPatchPanel* near = device(outlets + switches + trunked);
        TPatchPanel* far = device(outlets + switches + trunks + trunked);
        // The same index k is used on all three panels, and each trunked port holds one patch and
        // one trunk connection.
        Connect(site, lsPatch, end(panel, k), end(near, k), nullptr);
        Connect(site, lsTrunk, end(near, k), end(far, k), nullptr);
        Connect(site, lsPatch, end(far, k), switchPort(), nullptr);
        made += 3;
      }
    }
  }
  return made;
}
