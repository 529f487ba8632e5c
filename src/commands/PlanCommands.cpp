/*
 * Moves outlet markers and swaps a floor's plan image as undoable steps. A placement step writes
 * one of two stored placements, the same way in both directions. A plan step keeps the image
 * before and after and, when it removes the plan, also the placements it cleared, so that undo can
 * return them to their ports.
 */
#include "PlanCommands.h"

void TPlacement::ApplyTo(TPort& port) const {
  port.SetPlanFloor(Floor);
  port.PlanX = X;
  port.PlanY = Y;
}

TPlaceOutletCommand::TPlaceOutletCommand(TDocNode& root, const TPatchPanel& device, int port, const TPlacement& before,
                                         const TPlacement& after, const QString& text)
    : TDocCommand(root, RefOf(device), text), FDevice(RefOf(device)), FPort(port), FBefore(before), FAfter(after) {
  SetShownAfterDo({FDevice, port, true});
  SetShownAfterUndo({FDevice, port, true});
}

void TPlaceOutletCommand::Write(const TPlacement& placement) {
  if (TPort* port = ResolvePort(Root(), FDevice, FPort)) placement.ApplyTo(*port);
}

void TPlaceOutletCommand::redo() { Write(FAfter); }
void TPlaceOutletCommand::undo() { Write(FBefore); }

TSetPlanCommand::TSetPlanCommand(TDocNode& root, const TFloor& floor, const QByteArray& data, const QString& ext,
                                 const QString& text)
    : TDocCommand(root, RefOf(floor), text),
      FFloor(RefOf(floor)),
      FBefore{floor.PlanData(), floor.PlanExt()},
      FAfter{data, ext} {}

void TSetPlanCommand::Show(TFloor& floor, const TImage& image) {
  if (image.Data.isEmpty())
    floor.ClearPlan();
  else
    floor.SetPlan(image.Data, image.Ext);
}

void TSetPlanCommand::redo() {
  auto* floor = ResolveAs<TFloor>(Root(), FFloor);
  if (!floor) return;
  // Loading another image leaves the placements alone; only removal clears them.
  if (FAfter.Data.isEmpty()) {
    // The list is built anew on every redo, so repeated runs do not pile up entries. Each
    // placement is copied before ClearPlacement wipes it.
    FRemoved.clear();
    for (const TPortRef& ref : PortsOnFloor(floor)) {
      FRemoved.push_back({RefOf(*ref.Panel), ref.Port->Number, TPlacement::Of(*ref.Port)});
      ref.Port->ClearPlacement();
    }
  }
  Show(*floor, FAfter);
}

void TSetPlanCommand::undo() {
  auto* floor = ResolveAs<TFloor>(Root(), FFloor);
  if (!floor) return;
  Show(*floor, FBefore);
  // Empty for a step that loaded a plan, so undo then changes only the image. A port that can no
  // longer be found is skipped.
  for (const TRemovedPlacement& removed : FRemoved)
    if (TPort* port = ResolvePort(Root(), removed.Device, removed.Port)) removed.Placement.ApplyTo(*port);
}
