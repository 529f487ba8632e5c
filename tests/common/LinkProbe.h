#pragma once
// Probes of the connections between ports: a port by device and number, and every connection end
// of a tree as text, "PP-A1-01/1 Patch → SW-Core-01/1", so that a test compares them in one go.

#include "Connections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline TPortRef PortOf(TPatchPanel& device, int number) {
  return {&device, device.Ports()[static_cast<std::size_t>(number - 1)].get()};
}

inline TPort& PortAt(TPatchPanel& device, int number) { return *PortOf(device, number).Port; }

// Every end of a connection at or below n, in the order of the file: the port, the side and the
// end it names (by the device's name when the site has it, else by the id it names).
inline std::vector<std::string> LinkEnds(const TSite& site, const TDocNode& n) {
  std::vector<std::string> ends;
  ForEachNode<const TDocNode>(n, [&](const TDocNode& e) {
    const auto* device = dynamic_cast<const TPatchPanel*>(&e);
    if (!device) return;
    for (const auto& port : device->Ports())
      for (const TLinkSide side : {lsPatch, lsTrunk}) {
        const TPortLink& link = port->Link(side);
        if (link.IsEmpty()) continue;
        const TDocNode* far = site.FindElement(link.Device);
        ends.push_back(Utf8(device->Name) + "/" + std::to_string(port->Number) +
                       (side == lsPatch ? " Patch → " : " Trunk → ") + Utf8(far ? far->Name : link.Device) + "/" +
                       std::to_string(link.Port));
      }
  });
  return ends;
}

inline std::vector<std::string> LinkEnds(const TSite& site) { return LinkEnds(site, site); }

// Every connection end of the site names a port of the site whose connection leads back to it.
inline void ExpectBothEndsName(const TSite& site) {
  ForEachNode<const TDocNode>(site, [&](const TDocNode& e) {
    const auto* device = dynamic_cast<const TPatchPanel*>(&e);
    if (!device) return;
    for (const auto& port : device->Ports())
      for (const TLinkSide side : {lsPatch, lsTrunk}) {
        if (port->Link(side).IsEmpty()) continue;
        const TConstPortRef far = LinkedPort(site, *port, side);
        ASSERT_NE(far.Port, nullptr) << Utf8(device->Name) << "/" << port->Number << " names no port";
        EXPECT_EQ(LinkedPort(site, *far.Port, side).Port, port.get())
            << Utf8(device->Name) << "/" << port->Number << " is not named back by " << Utf8(far.Panel->Name) << "/"
            << far.Port->Number;
      }
  });
}
