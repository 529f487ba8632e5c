#pragma once
// Steps on floor plans: placing, dragging or removing an outlet's placement, and loading or
// removing a floor's plan image (removing it also removes the placements on it).

#include "DocCommand.h"

#include <vector>

struct TPlacement {
  QString Floor;  // empty when not placed
  float X = 0;
  float Y = 0;

  static TPlacement Of(const TPort& port) { return {port.PlanFloor(), port.PlanX, port.PlanY}; }
  void ApplyTo(TPort& port) const;
};

class TPlaceOutletCommand : public TDocCommand {
 public:
  // before: where the outlet was when the user began (a drag moves the marker live).
  TPlaceOutletCommand(TDocNode& root, const TPatchPanel& device, int port, const TPlacement& before,
                      const TPlacement& after, const QString& text);
  void redo() override;
  void undo() override;

 private:
  void Write(const TPlacement& placement);
  TElementRef FDevice;
  int FPort;
  TPlacement FBefore;
  TPlacement FAfter;
};

class TSetPlanCommand : public TDocCommand {
 public:
  // Empty data removes the plan and every placement on the floor.
  TSetPlanCommand(TDocNode& root, const TFloor& floor, const QByteArray& data, const QString& ext, const QString& text);
  void redo() override;
  void undo() override;

 private:
  struct TImage {
    QByteArray Data;
    QString Ext;
  };
  struct TRemovedPlacement {
    TElementRef Device;
    int Port;
    TPlacement Placement;
  };
  static void Show(TFloor& floor, const TImage& image);
  TElementRef FFloor;
  TImage FBefore;
  TImage FAfter;
  std::vector<TRemovedPlacement> FRemoved;
};
