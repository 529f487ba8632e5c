#pragma once
// Generates large sites for benchmarks: many racks full of 48-port panels with filled ports.

#include "uModel.h"

struct TSiteSize {
  int Buildings = 4;
  int FloorsPerBuilding = 5;
  int RacksPerFloor = 5;
  int PanelsPerRack = 20;
  int PortsPerPanel = 48;
};

std::unique_ptr<TSite> BuildLargeSite(const TSiteSize& size);
