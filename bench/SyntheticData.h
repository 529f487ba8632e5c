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
  // With Documented: no two ports share a caption, target, remote end or note, and every port has
  // a note, as where each outlet is named by its room and every patch is logged.
  bool DistinctTexts = false;
};

std::unique_ptr<TSite> BuildLargeSite(const TSiteSize& size);

// Cables a site BuildLargeSite made, rack by rack, so that every port of every device is
// connected. Of a rack's n devices (n at least 10) the first two fifths keep their outlets, the next
// two fifths become switches and the last fifth are panels without outlets, half of them trunked
// rear to rear to the other half. Each outlet is patched to a switch port, except those of the
// last n/10 outlet panels: they are patched to a trunked panel, whose partner is patched on to the
// switch. Returns how many connections were made.
int CableLargeSite(TSite& site);
