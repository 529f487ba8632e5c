/*
 * Builds a site tree top down in nested loops, from buildings through floors, one room per floor
 * and racks to panels, and fills the ports of each panel as it is added. Names and port texts come
 * from the loop counters alone, so equal sizes give equal texts. A count of zero just leaves that
 * level empty.
 */
#include "SyntheticData.h"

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
          // Panels stack downwards two units apart: the first sits at 42, the twentieth at 4.
          // Beyond 21 panels the position reaches zero and below.
          panel->PosHE = 42 - p * 2;
          panel->HeightHE = 2;
          // Must precede the loop, which fills only the ports the panel already has.
          panel->SetPortCount(size.PortsPerPanel);
          for (const auto& port : panel->Ports()) {
            port->Caption = QStringLiteral("D%1.%2").arg(f).arg(port->Number);
            // A documented installation numbers its rooms on: one per device.
            port->Target = QStringLiteral("Büro %1.%2 Dose %3")
                               .arg(f)
                               .arg(size.Documented ? r * size.PanelsPerRack + p : r)
                               .arg(port->Number);
            port->CableType = "Cat6A";
            port->Color = "Blau";
            if (!size.Documented || p % 4 == 0) {
              port->PlanFloor = floor->Id;
              port->PlanX = 0.5f;
              port->PlanY = 0.25f;
            }
            if (!size.Documented) continue;
            port->Remote = QStringLiteral("SW-%1-%2 Gi%3/0/%4").arg(f).arg(r + 1).arg(p + 1).arg(port->Number);
            // Stays within 100 to 139: p = 3 and port 24 give 45 % 40 = 5, so 105.
            port->VLAN = QString::number(100 + (p * 7 + port->Number) % 40);
            // A 48-port panel gets eight notes.
            if (port->Number % 6 == 0)
              port->Notes = QStringLiteral("geprüft %1/2024, Protokoll %2")
                                .arg(p % 12 + 1)
                                .arg(b * 10000 + f * 1000 + r * 100 + port->Number);
          }
        }
      }
    }
  }
  return site;
}
