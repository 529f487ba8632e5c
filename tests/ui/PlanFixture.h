#pragma once
// The floor-plan editor on the sample site: "Erdgeschoss" has a plan and ports 1–16 of "PP-A1-01"
// placed on it; "1. Obergeschoss" has no plan. Mouse input goes to the plan box as real events at
// points computed with the plan geometry.
#include "PaintBox.h"
#include "UiFixture.h"
#include "uDraw.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QWheelEvent>

class PlanTest : public UiTest {
 protected:
  TFloor* Ground() const { return static_cast<TFloor*>(Node("Erdgeschoss")); }
  TFloor* Upper() const { return static_cast<TFloor*>(Node("1. Obergeschoss")); }
  TPatchPanel* Panel(const QString& name = "PP-A1-01") const { return static_cast<TPatchPanel*>(Node(name)); }
  TPort* Port(int number, const QString& panel = "PP-A1-01") const { return Panel(panel)->Ports()[number - 1].get(); }
  TPaintBox* Box() const { return Control<TPaintBox>("PlanBox"); }
  QListWidget* List() const { return Control<QListWidget>("OutletList"); }
  QString Hint() const { return Control<QLabel>("PlanHint")->text(); }

  // Opens the window with the floor shown and painted once (the paint fits the plan).
  TFloor* ShowFloor(TFloor* floor) {
    if (!Window) Open();
    Window->SelectNode(floor);
    EXPECT_EQ(Window->Current(), floor);
    Box()->grab();
    return floor;
  }
  TFloor* ShowGround() {
    Open();
    SaveAllClean();
    return ShowFloor(Ground());
  }

  TRectF ImageRect() const { return Window->PlanImageRect(); }
  QPointF MarkerOf(const TPort* port) const { return OutletCentre(ImageRect(), *port); }
  QPointF AtFraction(float fx, float fy) const { return PlanBoxPoint(ImageRect(), fx, fy); }

  void Mouse(QEvent::Type type, const QPointF& at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, Box()->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(Box(), &event);
  }
  void Press(const QPointF& at, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonPress, at, button);
  }
  void Release(const QPointF& at, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonRelease, at, button);
  }
  void Click(const QPointF& at, Qt::MouseButton button = Qt::LeftButton) {
    Press(at, button);
    Release(at, button);
  }
  void Drag(const QPointF& from, const QPointF& to, Qt::MouseButton button = Qt::LeftButton) {
    Press(from, button);
    Mouse(QEvent::MouseMove, (from + to) / 2, button);
    Mouse(QEvent::MouseMove, to, button);
    Release(to, button);
  }
  void DoubleClick(const QPointF& at) {
    Click(at);
    Mouse(QEvent::MouseButtonDblClick, at);
    Release(at);
  }
  void Wheel(const QPointF& at, int delta) {
    QWheelEvent event(at, Box()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Box(), &event);
  }
  // Selects the outlet in the list as a user would.
  void ChooseInList(const TPort* port) {
    for (int row = 0; row < List()->count(); ++row)
      if (ListPort(row) == port) {
        List()->setCurrentRow(row);
        return;
      }
    ADD_FAILURE() << "the outlet is not listed";
  }
  // The port the list row stands for, by the texts the list shows.
  const TPort* ListPort(int row) const {
    for (const TPortRef& ref : OutletPorts(Ground()->Ancestor(ntBuilding)))
      if (const QString text = List()->item(row)->text();
          text == "○ " + OutletText(ref) || text.startsWith("✓ " + OutletText(ref) + "   ["))
        return ref.Port;
    return nullptr;
  }
  bool Modified() const { return Site()->Modified; }
};
