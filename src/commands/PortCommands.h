#pragma once
// Steps that change ports: one cell of the port table, and whatever a model routine does to a
// device's own fields and ports at once (a device type, the port count, automatic labels, a row's
// values to all ports, clearing a port), kept as the device before and after.

#include "Connections.h"
#include "DocCommand.h"

#include <QCoreApplication>

#include <functional>
#include <optional>
#include <vector>

class TSetPortTextCommand : public TDocCommand {
  Q_DECLARE_TR_FUNCTIONS(TSetPortTextCommand)

 public:
  // field: as TPort::Text numbers it; caption: the column's heading.
  TSetPortTextCommand(TDocNode& root, const TPatchPanel& device, int port, int field, const QString& caption,
                      const QString& value);
  void redo() override;
  void undo() override;

 private:
  void Write(const QString& value);
  TElementRef FDevice;
  int FPort;
  int FField;
  QString FOld;
  QString FNew;
};

// A device's own fields and its ports.
struct TDeviceState {
  int PosHE = 1;
  int HeightHE = 1;
  TRackWidth Width = rw19;
  TPanelKind Kind = pkCopper;
  QString TypeId;
  std::vector<TPort> Ports;

  static TDeviceState Of(const TPatchPanel& device);
  void ApplyTo(TPatchPanel& device) const;
};

class TChangeDeviceCommand : public TDocCommand {
 public:
  // change runs once, when the step is first done; what it leaves is what redo restores. The
  // connections of ports it removed, cleared or made unable to take them are released at both
  // ends as part of the step.
  TChangeDeviceCommand(TDocNode& root, const TPatchPanel& device, const QString& text,
                       std::function<void(TPatchPanel&)> change);
  void redo() override;
  void undo() override;
  const TPortJournal* PortChanges() const override { return &FReleased; }

 private:
  TElementRef FDevice;
  std::function<void(TPatchPanel&)> FChange;
  TDeviceState FBefore;
  TDeviceState FAfter;
  TPortJournal FReleased;  // the far ends of the connections the change took away
};
