/*
 * Changes one text of a port, or a whole device, as undoable steps. The text step writes the old
 * or new value to a port it looks up each time. The device step runs its change function once
 * between two snapshots and journals the connections that were lost; after that, undo and redo
 * work from the snapshots and the journal alone.
 */
#include "PortCommands.h"

TSetPortTextCommand::TSetPortTextCommand(TDocNode& root, const TPatchPanel& device, int port, int field,
                                         const QString& caption, const QString& value)
    : TDocCommand(root, RefOf(device),
                  tr("%1 von Port %2 (%3) ändern").arg(caption, QString::number(port), device.Name)),
      FDevice(RefOf(device)),
      FPort(port),
      FField(field),
      FNew(value) {
  // For a number out of range FOld stays empty, and Write skips a port it cannot find.
  if (port >= 1 && port <= device.PortCount()) FOld = device.Ports()[static_cast<std::size_t>(port - 1)]->Text(field);
  SetShownAfterDo({FDevice, port});
  SetShownAfterUndo({FDevice, port});
}

void TSetPortTextCommand::Write(const QString& value) {
  if (TPort* port = ResolvePort(Root(), FDevice, FPort)) port->SetText(FField, value);
}

void TSetPortTextCommand::redo() { Write(FNew); }
void TSetPortTextCommand::undo() { Write(FOld); }

// ---- Whole devices ------------------------------------------------------------------------------

TDeviceState TDeviceState::Of(const TPatchPanel& device) {
  TDeviceState state{device.PosHE, device.HeightHE, device.Width, device.Kind, device.TypeId, {}};
  state.Ports.reserve(device.Ports().size());
  // Ports are copied by value, so the snapshot outlives ports the change removes.
  for (const auto& port : device.Ports()) state.Ports.push_back(*port);
  return state;
}

void TDeviceState::ApplyTo(TPatchPanel& device) const {
  device.PosHE = PosHE;
  device.HeightHE = HeightHE;
  device.Width = Width;
  device.Kind = Kind;
  device.TypeId = TypeId;
  // The count comes first so that every saved port has one to be written to: 24 saved ports
  // applied to a device with 12 need indexes 0 to 23 in the loop below.
  device.SetPortCount(static_cast<int>(Ports.size()));
  for (std::size_t i = 0; i < Ports.size(); ++i) *device.Ports()[i] = Ports[i];
}

TChangeDeviceCommand::TChangeDeviceCommand(TDocNode& root, const TPatchPanel& device, const QString& text,
                                           std::function<void(TPatchPanel&)> change)
    : TDocCommand(root, RefOf(device), text), FDevice(RefOf(device)), FChange(std::move(change)) {}

void TChangeDeviceCommand::redo() {
  auto* device = ResolveAs<TPatchPanel>(Root(), FDevice);
  TSite* site = Site();
  if (!device || !site) return;
  if (FChange) {
    FBefore = TDeviceState::Of(*device);
    FChange(*device);
    FChange = nullptr;
    // The release compares against the ports as they were before the change. FAfter is taken only
    // afterwards, so whatever the release does to this device's own ports is part of what redo
    // restores.
    ReleaseLostLinks(*site, *device, FBefore.Ports, &FReleased);
    FAfter = TDeviceState::Of(*device);
  } else {
    RestoreAfter(*site, FReleased);
    FAfter.ApplyTo(*device);
  }
}

void TChangeDeviceCommand::undo() {
  auto* device = ResolveAs<TPatchPanel>(Root(), FDevice);
  TSite* site = Site();
  if (!device || !site) return;
  // As in redo, the journal goes first and the snapshot last, so the snapshot decides the final
  // state of the device's own ports.
  RestoreBefore(*site, FReleased);
  FBefore.ApplyTo(*device);
}
