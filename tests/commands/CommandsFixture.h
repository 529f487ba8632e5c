#pragma once
// A project with two sites for the steps to act on: the usual chain down to a rack with a patch
// panel and an outlet panel, a second floor with a plan and placed outlets, and a small second site.

#include "History.h"
#include "TestModel.h"

#include <string>

struct TCommandsFixture {
  TProject Root;
  TTestTree Tree;
  TSite* Site;
  TPatchPanel* Panel;
  TPatchPanel* Outlets;
  TFloor* Upper;
  TSite* Other;
  THistory History{Root};

  TCommandsFixture() {
    Panel = Tree.AddPanel(pkCopper, 40, 1, 24, QStringLiteral("PP-A1-01"));
    Outlets = Tree.AddPanel(pkCopper, 30, 2, 12, QStringLiteral("Dosen EG"));
    for (int i = 0; i < 4; ++i) {
      TPort& port = *Panel->Ports()[static_cast<std::size_t>(i)];
      port.SetCaption(QStringLiteral("A%1").arg(i + 1));
      port.SetRemote(QStringLiteral("SW-Core-01/%1").arg(i + 1));
    }
    Upper = AddNew<TFloor>(*Tree.Building, QStringLiteral("1. OG"));
    Upper->SetPlan(QByteArray("PLAN"), QStringLiteral(".png"));
    for (int i = 0; i < 3; ++i) {
      TPort& port = *Outlets->Ports()[static_cast<std::size_t>(i)];
      port.SetCaption(QStringLiteral("1.0.%1").arg(i + 1));
      port.SetPlanFloor(Upper->Id);
      port.PlanX = 0.25f * static_cast<float>(i + 1);
      port.PlanY = 0.5f;
    }
    Site = static_cast<TSite*>(Root.AddChild(std::move(Tree.Site)));
    Other = AddNew<TSite>(Root, QStringLiteral("Außenstelle"));
    AddNew<TBuilding>(*Other, QStringLiteral("Halle"));
  }

  static std::string Json(const TDocNode& n) { return n.ToJSON().dump(2); }
  std::string SiteJson() const { return Json(*Site); }
};
