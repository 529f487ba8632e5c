// The plan box under the mouse: placing and moving on, the marker hit test, dragging with the edge
// clamp, the question for an outlet of another floor, panning, wheel zoom and the double click.
#include "FrontProbe.h"
#include "PlanFixture.h"
#include "TestFiles.h"

#include <QPaintEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using ::operator<<;  // case names in gtest's messages

// ---- Placing and moving on ----------------------------------------------------------------------

struct MoveOnCase {
  const char* Name;
  std::vector<int> Unplaced;  // ports of PP-A1-01 left unplaced (PP-OG1-01 as in the sample, or placed)
  bool UpperPlaced;           // all ports of PP-OG1-01 placed on the ground floor
  int Placed;                 // port placed by the click
  int Next;                   // port selected afterwards; 0: none
  // Looked at when Next is not 0; the cases without a next outlet leave it empty.
  const char* NextPanel;
};

class PlanMoveOnTest : public PlanTest, public ::testing::WithParamInterface<MoveOnCase> {};

// After a click has placed the selected outlet, the selection moves to the next unplaced one
// further down the list, across panels. The setup places all of PP-A1-01 and then clears the ports
// named by the case, so the gaps are known exactly. It is saved before the click, which makes
// Modified() speak for the click.
TEST_P(PlanMoveOnTest, SelectsTheNextUnplacedOutletOfTheBuilding) {
  const MoveOnCase& c = GetParam();
  Open();
  for (const auto& port : Panel()->Ports()) port->SetPlanFloor(Ground()->Id);
  for (int n : c.Unplaced) Port(n)->ClearPlacement();
  if (c.UpperPlaced)
    for (const auto& port : Panel("PP-OG1-01")->Ports()) port->SetPlanFloor(Ground()->Id);
  SaveAllClean();
  ShowFloor(Ground());
  ChooseInList(Port(c.Placed));
  ASSERT_EQ(Window->PlanSelection(), Port(c.Placed));
  EXPECT_EQ(Hint(), "Klicken Sie in den Grundriss, um die ausgewählte Dose zu platzieren.");

  Click(AtFraction(0.25f, 0.75f));
  EXPECT_EQ(Port(c.Placed)->PlanFloor(), Ground()->Id);
  EXPECT_NEAR(Port(c.Placed)->PlanX, 0.25, 1e-4);
  EXPECT_NEAR(Port(c.Placed)->PlanY, 0.75, 1e-4);
  EXPECT_TRUE(Modified());
  // Null stands for no next outlet and is compared with the selection directly, so one line covers
  // both outcomes.
  const TPort* next = c.Next ? Port(c.Next, c.NextPanel) : nullptr;
  EXPECT_EQ(Window->PlanSelection(), next);
  if (next) {
    ASSERT_GE(List()->currentRow(), 0);
    EXPECT_EQ(ListPort(List()->currentRow()), next);
  } else {
    // With no outlet left further down, the list must lose its current row too, otherwise it would
    // mark one that a click no longer places.
    EXPECT_EQ(List()->currentRow(), -1);
    EXPECT_TRUE(Hint().startsWith("Dose rechts auswählen und in den Grundriss klicken."));
  }
}

// In the first case 3, 6 and 7 are free: placing 3 passes over 4 and 5 and lands on 6. In the last
// case port 1 is still free when 24 is placed, but the search runs forward and finds nothing, so
// the selection ends empty.
INSTANTIATE_TEST_SUITE_P(Orders, PlanMoveOnTest,
                         ::testing::Values(MoveOnCase{"SkipsPlacedPorts", {3, 6, 7}, false, 3, 6, "PP-A1-01"},
                                           MoveOnCase{"GoesOnToTheNextPanel", {24}, false, 24, 1, "PP-OG1-01"},
                                           MoveOnCase{"LastOutletLeavesNoSelection", {20}, true, 20, 0, ""},
                                           MoveOnCase{"NoWrapToTheStart", {1, 24}, true, 24, 0, ""}),
                         CaseName());

// The list holds the outlets of both panels, whichever floor is shown; what changes is the note
// behind a placed one. Port 1 reads "[hier]" on its own floor and "[Erdgeschoss]" seen from the
// upper floor. Item 16 is port 17, the first unplaced one.
TEST_F(PlanTest, ShowingAFloorListsTheBuildingsOutlets) {
  ShowGround();
  ASSERT_EQ(List()->count(), 24 + 12);
  EXPECT_TRUE(List()->item(0)->text().startsWith("✓ "));
  EXPECT_TRUE(List()->item(0)->text().endsWith("   [hier]"));
  EXPECT_TRUE(List()->item(16)->text().startsWith("○ "));
  EXPECT_EQ(List()->currentRow(), -1);
  EXPECT_TRUE(Hint().startsWith("Dose rechts auswählen"));

  ShowFloor(Upper());
  EXPECT_EQ(List()->count(), 36);
  EXPECT_TRUE(List()->item(0)->text().endsWith("   [Erdgeschoss]"));
  EXPECT_EQ(Hint(), "Noch kein Grundriss – laden Sie ein Bild (PNG, JPG, BMP).");
}

// ---- Hit test -----------------------------------------------------------------------------------

struct HitCase {
  const char* Name;
  double Distance;  // below the marker centre of port 5
  bool Hits;
};

class PlanHitTest : public PlanTest, public ::testing::WithParamInterface<HitCase> {};

// Port 17 is unplaced and selected, so the click has two possible meanings. Near the marker of
// port 5 it selects that port and leaves 17 alone; farther away it places 17 at the clicked point
// and moves on to 18. Port 5 must keep its position in both cases.
TEST_P(PlanHitTest, WithinThirteenUnitsSelectsOtherwisePlaces) {
  const HitCase& c = GetParam();
  ShowGround();
  ChooseInList(Port(17));
  const QPointF at = MarkerOf(Port(5)) + QPointF(0, c.Distance);
  const float x5 = Port(5)->PlanX, y5 = Port(5)->PlanY;
  Click(at);
  if (c.Hits) {
    EXPECT_EQ(Window->PlanSelection(), Port(5));
    EXPECT_FALSE(Port(17)->IsPlaced());
    EXPECT_FALSE(Modified()) << "a press and release without movement changes nothing";
    EXPECT_EQ(Hint(), "Ausgewählte Dose ist hier platziert – zum Verschieben ziehen.");
  } else {
    EXPECT_TRUE(Port(17)->IsPlaced());
    // Turns the stored fractions back into a box position, which must be the clicked one. This
    // covers the conversion in both directions.
    const QPointF placed = MarkerOf(Port(17));
    EXPECT_NEAR(placed.x(), at.x(), 0.01);
    EXPECT_NEAR(placed.y(), at.y(), 0.01);
    EXPECT_EQ(Window->PlanSelection(), Port(18));
  }
  EXPECT_EQ(Port(5)->PlanX, x5);
  EXPECT_EQ(Port(5)->PlanY, y5);
}

// 13 and 13.5 enclose the limit from both sides; a distance of exactly 13 still counts as a hit.
INSTANTIATE_TEST_SUITE_P(Distances, PlanHitTest,
                         ::testing::Values(HitCase{"AtThirteen", 13, true}, HitCase{"AtThirteenAndAHalf", 13.5, false},
                                           HitCase{"OnTheCentre", 0, true}),
                         CaseName());

// ---- Dragging -----------------------------------------------------------------------------------

TEST_F(PlanTest, DraggingBeyondTheRightEdgeStopsAtTheEdge) {
  // The drag ends 200 units right of the picture. The x fraction must be exactly 1, the limit
  // itself, while y passes through the conversion to box positions and back and so gets a small
  // tolerance. The port stays placed instead of being lost outside the plan.
  ShowGround();
  const TRectF r = ImageRect();
  const float y = Port(5)->PlanY;
  Drag(MarkerOf(Port(5)), QPointF(r.Right + 200, MarkerOf(Port(5)).y()));
  EXPECT_EQ(Port(5)->PlanX, 1.0f);
  EXPECT_NEAR(Port(5)->PlanY, y, 1e-4);
  EXPECT_EQ(Port(5)->PlanFloor(), Ground()->Id);
  EXPECT_TRUE(Modified());
}

// The port already carries the new position while the mouse moves, so Escape has to restore the
// old one. It must come back exactly and without marking the site as modified.
TEST_F(PlanTest, EscapeDuringADragPutsTheMarkerBack) {
  ShowGround();
  const float x = Port(5)->PlanX, y = Port(5)->PlanY;
  Press(MarkerOf(Port(5)));
  Mouse(QEvent::MouseMove, AtFraction(0.5f, 0.5f));
  EXPECT_NEAR(Port(5)->PlanX, 0.5, 1e-4);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // Sent straight to the box, so the test does not depend on which widget has the focus.
  QApplication::sendEvent(Box(), &escape);
  // The button is still down after Escape. Letting it go must not drop the marker at the mouse
  // after all.
  Release(AtFraction(0.5f, 0.5f));
  EXPECT_EQ(Port(5)->PlanX, x);
  EXPECT_EQ(Port(5)->PlanY, y);
  EXPECT_FALSE(Modified());
}

// The regions the box is asked to paint while it is watched.
class PaintRegions : public QObject {
 public:
  // Qt removes the filter when this object is destroyed, so watching ends with its scope.
  explicit PaintRegions(QWidget* box) { box->installEventFilter(this); }
  // The union of the regions of all paint events seen; several small paints add up here.
  QRegion All;
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      All += static_cast<QPaintEvent*>(e)->region();
      ++Paints;
    }
    // False passes the event on. Returning true would keep the box from painting at all.
    return false;
  }
};

// Moving a marker repaints its old and new place (halo and label included), not the whole box;
// Escape likewise repaints where it was and where it returns to.
TEST_F(PlanTest, DraggingRepaintsOnlyTheMarkersOldAndNewPlace) {
  ShowGround();
  const QPointF from = MarkerOf(Port(5));
  Press(from);  // selecting the outlet repaints the box once
  // Lets that repaint happen before the watching starts; otherwise its region would be counted
  // with the move.
  QApplication::processEvents();
  const QPointF to = from + QPointF(60, 45);
  // The first round moves the marker from one place to the other, the second brings it back with
  // Escape. Both have to repaint the same two places, so the checks below serve for either.
  for (const bool escape : {false, true}) {
    PaintRegions painted(Box());
    if (escape) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(Box(), &key);
    } else {
      Mouse(QEvent::MouseMove, to);
    }
    // A repaint requested with update() waits for the event loop, so without this no paint might
    // have been seen yet.
    QApplication::processEvents();
    ASSERT_GT(painted.Paints, 0) << escape;
    // Probes points 17.1 units to the left of, above and below each centre and 40 units to the
    // right. A region that is too tight would leave traces of the halo or label at the old place.
    for (const QPointF& at : {from, to})
      for (const QPointF& edge : {QPointF(-9 * 1.9, 0), QPointF(0, -9 * 1.9), QPointF(0, 9 * 1.9), QPointF(40, 0)})
        EXPECT_TRUE(painted.All.contains((at + edge).toPoint())) << escape << " " << at.x() << "," << at.y();
    const QRect whole = Box()->rect();
    // The bounding rectangle spans both places and the gap between them, so it is a generous
    // measure. It must still stay below a quarter of the box; a repaint of the whole box would
    // give the full area.
    EXPECT_LT(double(painted.All.boundingRect().width()) * painted.All.boundingRect().height(),
              0.25 * whole.width() * whole.height())
        << escape;
  }
  Release(from);
  EXPECT_FALSE(Modified());
}

// ---- Another floor's outlet ---------------------------------------------------------------------

struct OtherFloorCase {
  const char* Name;
  bool Yes;
};

class PlanOtherFloorTest : public PlanTest, public ::testing::WithParamInterface<OtherFloorCase> {};

// The upper floor gets a plan first, since without a picture there is no place to click on. The
// hint announces the move before the click, and the click asks. "No" must leave floor, view and
// saved state as they were.
TEST_P(PlanOtherFloorTest, AsksBeforeMovingItHere) {
  const OtherFloorCase& c = GetParam();
  Open();
  Upper()->SetPlan(EncodedImage(400, 300, 0xFF80C0FF), ".png");
  SaveAllClean();
  ShowFloor(Upper());
  ChooseInList(Port(5));
  EXPECT_EQ(Hint(), "Dose ist auf Etage \"Erdgeschoss\" platziert. Klick in den Plan verschiebt sie hierher.");
  const TPlanView before = Window->PlanView();
  Dialogs.ExpectConfirm(c.Yes, "Die Dose ist bereits auf Etage \"Erdgeschoss\" platziert. Hierher verschieben?");
  Click(AtFraction(0.5f, 0.5f));
  if (c.Yes) {
    EXPECT_EQ(Port(5)->PlanFloor(), Upper()->Id);
    EXPECT_TRUE(Modified());
  } else {
    EXPECT_EQ(Port(5)->PlanFloor(), Ground()->Id);
    EXPECT_FALSE(Modified());
    Mouse(QEvent::MouseMove, AtFraction(0.6f, 0.6f));  // no pan was started
    EXPECT_EQ(Window->PlanView().PanX, before.PanX);
    EXPECT_EQ(Window->PlanView().PanY, before.PanY);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, PlanOtherFloorTest,
                         ::testing::Values(OtherFloorCase{"Yes", true}, OtherFloorCase{"No", false}), CaseName());

// ---- Panning and zooming ------------------------------------------------------------------------

struct PanCase {
  const char* Name;
  Qt::MouseButton Button;
  bool SelectPlacedHere;  // the selection already sits on this floor
  // Starts on the marker of port 5 instead of the middle of the picture.
  bool OnMarker;
};

class PlanPanTest : public PlanTest, public ::testing::WithParamInterface<PanCase> {};

// A left drag pans when there is nothing to place: no selection, or one already placed on this
// floor. With the right button even a press on a marker pans, where the left one would drag the
// outlet.
TEST_P(PlanPanTest, MovesThePlanNotTheOutlets) {
  const PanCase& c = GetParam();
  ShowGround();
  if (c.SelectPlacedHere) ChooseInList(Port(2));
  const TPlanView before = Window->PlanView();
  const QPointF from = c.OnMarker ? MarkerOf(Port(5)) : AtFraction(0.5f, 0.5f);
  const float x2 = Port(2)->PlanX, x5 = Port(5)->PlanX;
  Drag(from, from + QPointF(30, -20), c.Button);
  // The pan follows the mouse one to one, 30 to the right and 20 up, independent of the zoom in
  // use.
  EXPECT_FLOAT_EQ(Window->PlanView().PanX, before.PanX + 30);
  EXPECT_FLOAT_EQ(Window->PlanView().PanY, before.PanY - 20);
  // Port 2 is the selected outlet in one case and port 5 lies under the mouse in another, so these
  // two would move if the press were taken for placing or dragging.
  EXPECT_EQ(Port(2)->PlanX, x2);
  EXPECT_EQ(Port(5)->PlanX, x5);
  EXPECT_FALSE(Modified());
}

INSTANTIATE_TEST_SUITE_P(Presses, PlanPanTest,
                         ::testing::Values(PanCase{"FreeSpaceWithoutSelection", Qt::LeftButton, false, false},
                                           PanCase{"FreeSpaceWithOutletPlacedHere", Qt::LeftButton, true, false},
                                           PanCase{"RightButtonOnAMarker", Qt::RightButton, false, true},
                                           PanCase{"MiddleButton", Qt::MiddleButton, false, false}),
                         CaseName());

// A wheel value of 120 is one notch, and a notch changes the zoom by the factor 1.15. The same
// fraction of the picture is looked up again with the new view: it has to lie under the mouse as
// before, so the pan must be corrected together with the zoom.
TEST_F(PlanTest, WheelZoomsAboutTheMousePoint) {
  ShowGround();
  const TPlanView fitted = Window->PlanView();
  const QPointF mouse = AtFraction(0.3f, 0.6f);
  Mouse(QEvent::MouseMove, mouse);
  Wheel(mouse, -120);
  EXPECT_NEAR(Window->PlanView().Zoom, fitted.Zoom / 1.15, 1e-5);
  const QPointF still = AtFraction(0.3f, 0.6f);
  EXPECT_NEAR(still.x(), mouse.x(), 0.01);
  EXPECT_NEAR(still.y(), mouse.y(), 0.01);

  // Sixty notches would shrink the plan about 4,400 times if nothing held the zoom, so it must
  // come to rest at the lower limit. Twice as many in the other direction then lead to the upper
  // one.
  for (int i = 0; i < 60; ++i) Wheel(mouse, -120);
  EXPECT_FLOAT_EQ(Window->PlanView().Zoom, PlanZoomMin);
  for (int i = 0; i < 120; ++i) Wheel(mouse, 120);
  EXPECT_FLOAT_EQ(Window->PlanView().Zoom, PlanZoomMax);

  // "Einpassen" fits again at the next paint.
  BarButton("Einpassen")->click();
  Box()->grab();
  EXPECT_FLOAT_EQ(Window->PlanView().Zoom, fitted.Zoom);
}

// Leaving for the panel and coming back keeps zoom, pan and selection, because it is the same
// floor. Showing a different floor clears the selection.
TEST_F(PlanTest, ViewStaysWhenTheSameFloorIsShownAgain) {
  ShowGround();
  ChooseInList(Port(2));
  Wheel(AtFraction(0.5f, 0.5f), 240);
  const TPlanView zoomed = Window->PlanView();
  Window->SelectNode(Panel());
  ShowFloor(Ground());
  EXPECT_EQ(Window->PlanView().Zoom, zoomed.Zoom);
  EXPECT_EQ(Window->PlanView().PanX, zoomed.PanX);
  EXPECT_EQ(Window->PlanSelection(), Port(2));
  ShowFloor(Upper());
  EXPECT_EQ(Window->PlanSelection(), nullptr);
}

// Reducing the panel to 12 ports removes ports 13 to 24, and the selected port 20 with them. The
// plan must not hold on to a port that no longer exists, although the floor was not shown when it
// went.
TEST_F(PlanTest, SelectedOutletRemovedElsewhereIsDropped) {
  ShowGround();
  ChooseInList(Port(20));
  Window->SelectNode(Panel());
  Dialogs.ExpectConfirm(true, "Ports 13 bis 24 werden entfernt. Fortfahren?");
  EditorControl<QSpinBox>("Anzahl Ports")->setValue(12);
  QApplication::processEvents();
  // An assertion that ends the test: if the ports were still there, the checks on selection and
  // list below would mean nothing.
  ASSERT_EQ(Panel()->PortCount(), 12);
  ShowFloor(Ground());
  EXPECT_EQ(Window->PlanSelection(), nullptr);
  EXPECT_EQ(List()->count(), 12 + 12);
  EXPECT_TRUE(Hint().startsWith("Dose rechts auswählen"));
}

// ---- Double click -------------------------------------------------------------------------------

TEST_F(PlanTest, DoubleClickOnAMarkerOpensItsPanelWithTheRowSelected) {
  // Port 5 is row 4 of the table and index 4 for SelectedPort(), as both count from 0. The double
  // click starts with an ordinary press on the marker, which must not count as a change.
  ShowGround();
  DoubleClick(MarkerOf(Port(5)));
  EXPECT_EQ(Window->Current(), Panel());
  EXPECT_EQ(Control<QTableWidget>("PortGrid")->currentRow(), 4);
  EXPECT_EQ(QApplication::focusWidget(), Control<QTableWidget>("PortGrid"));  // the keys go to the port's cell
  EXPECT_EQ(Window->SelectedPort(), 4);
  QApplication::processEvents();
  const QImage front = RenderFront(*Window);
  // Goes through all ports, so it fails when the right one is not highlighted and also when
  // another one is.
  for (int i = 0; i < Panel()->PortCount(); ++i)
    EXPECT_EQ(PortHighlighted(front, Control<QWidget>("FrontBox"), *Panel(), i), i == 4) << "port " << i + 1;
  EXPECT_FALSE(Modified());
}

// ---- Plan bytes that do not decode --------------------------------------------------------------

TEST_F(PlanTest, UndecodablePlanBehavesAsNoPlan) {
  // The bytes begin with the PNG signature but hold no picture after it, so the floor has a plan
  // that cannot be decoded.
  Open();
  Upper()->SetPlan(QByteArray("\x89PNG\r\n\x1a\nkaputt", 15), ".png");
  SaveAllClean();
  ShowFloor(Upper());
  EXPECT_TRUE(Hint().startsWith("Dose rechts auswählen")) << "the hint looks only at the presence of bytes";
  // Port 20 is unplaced, so on a readable plan the click below would place it. Here wheel, click
  // and right drag must all have no effect, as there is no picture to refer them to.
  ChooseInList(Port(20));
  const TPlanView before = Window->PlanView();
  Wheel(QPointF(100, 100), 120);
  Click(QPointF(100, 100));
  Drag(QPointF(100, 100), QPointF(150, 120), Qt::RightButton);
  EXPECT_EQ(Window->PlanView().Zoom, before.Zoom);
  EXPECT_EQ(Window->PlanView().PanX, before.PanX);
  EXPECT_FALSE(Port(20)->IsPlaced());
  EXPECT_FALSE(Modified());
  // Painting has to get through without a picture as well; grab() forces it here.
  EXPECT_FALSE(Box()->grab().isNull());
}

}  // namespace
