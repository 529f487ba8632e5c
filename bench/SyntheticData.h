#pragma once
// Generates large sites for benchmarks: many racks full of 48-port panels with filled ports.

#include "uModel.h"

struct TSiteSize {
  int Buildings = 4;
  int FloorsPerBuilding = 5;
  int RacksPerFloor = 5;
  int PanelsPerRack = 20;
  int PortsPerPanel = 48;
  // Every text of a port filled as in a documented installation (remote end, VLAN, a note on
  // some) and every fourth device's ports placed on the plan; else caption, target, cable and
  // colour, every port placed.
  bool Documented = false;
};

std::unique_ptr<TSite> BuildLargeSite(const TSiteSize& size);
