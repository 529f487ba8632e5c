// Thirty mixed steps over the whole tree, undone to the start and redone to the end.
#include "CommandsFixture.h"
#include "FieldCommands.h"
#include "PlanCommands.h"
#include "PortCommands.h"
#include "TreeCommands.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// One step of a kind chosen by the number, on elements found in the tree as it is now.
TDocCommand* MixedStep(TCommandsFixture& f, int n, std::mt19937& random) {
  std::vector<TPatchPanel*> devices = NodesOf<TPatchPanel>(*f.Site);
  TPatchPanel* device = devices[random() % devices.size()];
  const int port = device->PortCount() > 0 ? static_cast<int>(random() % device->PortCount()) + 1 : 0;
  switch (n % 8) {
    case 0: return new TSetTextCommand(f.Root, *device, tfName, "Name", QStringLiteral("Gerät %1").arg(n));
    case 1:
      if (port > 0) return new TSetPortTextCommand(f.Root, *device, port, 1 + n % 7, "Feld", QString::number(n));
      [[fallthrough]];
    case 2:
      return new TChangeDeviceCommand(f.Root, *device, "Ports ändern", [n](TPatchPanel& p) {
        p.SetPortCount(std::max(1, p.PortCount() - n % 5));
        for (const auto& each : p.Ports()) each->SetColor(QStringLiteral("Farbe %1").arg(n));
      });
    case 3: {
      auto added = std::make_unique<TPatchPanel>();
      added->Name = QStringLiteral("Neu %1").arg(n);
      added->SetPortCount(8);
      return new TInsertNodeCommand(f.Root, *f.Tree.Rack, std::move(added), 0, "hinzufügen");
    }
    case 4:
      if (devices.size() > 2) return new TDeleteNodeCommand(f.Root, *device, "löschen");
      return new TSetTextCommand(f.Root, *f.Tree.Room, tfRoomNo, "Raumnummer", QString::number(n));
    case 5: return new TMoveNodeCommand(f.Root, *f.Upper, n % 2, "verschieben");
    case 6:
      if (port > 0)
        return new TPlaceOutletCommand(f.Root, *device, port, TPlacement::Of(*device->Ports()[port - 1]),
                                       {f.Upper->Id, 0.01f * static_cast<float>(n), 0.5f}, "platzieren");
      [[fallthrough]];
    default:
      return new TSetPlanCommand(f.Root, *f.Upper, n % 3 == 0 ? QByteArray() : QByteArray::number(n), ".png",
                                 "Grundriss");
  }
}

TEST(HistorySequence, ThirtyMixedStepsUndoneAndRedone) {
  TCommandsFixture f;
  // The fixed seed gives the same picks on every run, so a failing sequence can be repeated.
  std::mt19937 random(24);
  const std::string start = f.SiteJson();
  for (int n = 0; n < 30; ++n) {
    // Each step has to be built after the previous one was pushed, because it refers to nodes of
    // the tree as that push left it.
    f.History.Push(MixedStep(f, n, random));
    f.History.SealTyping();
  }
  const std::string end = f.SiteJson();
  const QByteArray endPlan = f.Upper->PlanData();
  while (f.History.CanUndo()) f.History.Undo();
  EXPECT_EQ(f.SiteJson(), start);
  EXPECT_EQ(f.Upper->PlanData(), "PLAN");
  EXPECT_FALSE(f.Site->Modified);
  while (f.History.CanRedo()) f.History.Redo();
  EXPECT_EQ(f.SiteJson(), end);
  EXPECT_EQ(f.Upper->PlanData(), endPlan);
  EXPECT_TRUE(f.Site->Modified);
}

}  // namespace
