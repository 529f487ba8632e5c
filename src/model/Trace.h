#pragma once
// The whole path of a connection: from a port along patch cords and trunks, through every panel
// it passes (front to rear and on), to the wall outlet at one end and the switch port at the other.

#include "Connections.h"

#include <vector>

enum THopKind : std::uint8_t {
  hkOutlet,  // the wall outlet behind a panel port (Device and Port are that panel port)
  hkPort,    // a port of a device
  hkCable,   // the cable between two ports: a patch cord or a trunk (Side)
  hkLoop     // the path came back to a port it already passed (Device and Port); it stops there
};

struct TTraceHop {
  THopKind Kind = hkPort;
  const TPatchPanel* Device = nullptr;
  int Port = 0;
  TLinkSide Side = lsPatch;
  QString Text;  // as the trace shows it, e.g. "PP-A1-01 Port 1", "Patchkabel"
};
using TTrace = std::vector<TTraceHop>;

// The path through the device's port (from 1), running from the outlet end to the switch end when
// the path has them. A port without connection gives just itself (and its outlet).
TTrace TracePath(const TSite& site, const TPatchPanel& device, int port);
// The hops' texts joined by " → ".
QString TraceText(const TTrace& trace);
