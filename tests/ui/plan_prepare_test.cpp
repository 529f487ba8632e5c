// The plan is decoded and prepared for its view on a worker thread: until then the box shows a
// placeholder, then the plan, painted from what was prepared. A result for a floor that is no
// longer shown, or is gone, is dropped; a new zoom is prepared again.
#include "PlanFixture.h"
#include "PlanPrepare.h"

#include <QPushButton>
#include <QTest>

namespace {

class PlanPrepareTest : public PlanTest {
 public:
  using PlanTest::Ground;
  using PlanTest::ShowFloor;
  using PlanTest::Upper;
  using UiTest::Dialogs;

  // The colour the box shows now at the centre of the port's marker, painted afresh.
  QColor AtMarker(const TPort* port) { return Box()->grab().toImage().pixelColor(MarkerOf(port).toPoint()); }
  static QColor MarkerColour(const TPort* port) { return QColor::fromRgba(OutletColor(*port)); }
  void ClickBar(const QString& caption) { QTest::mouseClick(BarButton(caption), Qt::LeftButton); }
};

TEST_F(PlanPrepareTest, PlaceholderUntilThePlanIsPreparedThenPaintedFromWhatWasPrepared) {
  ShowGround();  // painted once: that asked for the preparation
  EXPECT_EQ(DecodedPlanImage(*Ground()), nullptr) << "decoded on the window's thread";
  EXPECT_NE(AtMarker(Port(1)), MarkerColour(Port(1))) << "markers on the placeholder";
  Window->FinishPlanPreparation();
  ASSERT_NE(DecodedPlanImage(*Ground()), nullptr);
  const qint64 fills = PaintCacheFills();
  EXPECT_EQ(AtMarker(Port(1)), MarkerColour(Port(1)));
  EXPECT_EQ(PaintCacheFills(), fills) << "the first paint made sprites or a scaled copy itself";
}

TEST_F(PlanPrepareTest, ANewZoomIsPreparedAgainWhileTheLastOneStandsIn) {
  ShowGround();
  Window->FinishPlanPreparation();
  Box()->grab();
  Wheel(AtFraction(0.5f, 0.5f), 120);
  const QImage standIn = Box()->grab().toImage();
  EXPECT_EQ(standIn.pixelColor(MarkerOf(Port(1)).toPoint()), MarkerColour(Port(1))) << "the plan went";
  Window->FinishPlanPreparation();
  const qint64 fills = PaintCacheFills();
  const QImage prepared = Box()->grab().toImage();
  EXPECT_EQ(PaintCacheFills(), fills) << "the new zoom was not prepared";
  ClearPaintCaches();
  const QImage madeHere = Box()->grab().toImage();  // every sprite and the scaled copy made in the paint
  EXPECT_EQ(prepared, madeHere);
  EXPECT_NE(standIn, madeHere) << "the stand-in showed the labels: they were made in the paint";
}

// What may happen to the floor while its plan is being prepared, and how it is shown again.
struct TInterruptCase {
  const char* Name;
  std::function<void(PlanPrepareTest&)> Interrupt, ShowAgain;
};

class InterruptedPrepareTest : public PlanPrepareTest, public ::testing::WithParamInterface<TInterruptCase> {};

TEST_P(InterruptedPrepareTest, DropsTheResultAndPreparesTheFloorWhenShownAgain) {
  const TFloor* ground = ShowGround();
  GetParam().Interrupt(*this);
  Window->FinishPlanPreparation();  // the result arrives for a floor that is not shown
  EXPECT_NE(Window->Current(), ground);
  GetParam().ShowAgain(*this);
  ASSERT_EQ(Window->Current(), Ground());
  EXPECT_NE(AtMarker(Port(1)), MarkerColour(Port(1)));
  Window->FinishPlanPreparation();
  EXPECT_EQ(AtMarker(Port(1)), MarkerColour(Port(1)));
}

INSTANTIATE_TEST_SUITE_P(Floors, InterruptedPrepareTest,
                         ::testing::Values(TInterruptCase{"AnotherFloorShown",
                                                          [](PlanPrepareTest& t) { t.ShowFloor(t.Upper()); },
                                                          [](PlanPrepareTest& t) { t.ShowFloor(t.Ground()); }},
                                           TInterruptCase{"FloorDeleted",
                                                          [](PlanPrepareTest& t) {
                                                            t.Dialogs.ExpectConfirm(
                                                                true, "\"Erdgeschoss\" wirklich löschen?");
                                                            t.ClickBar("Löschen");
                                                          },
                                                          [](PlanPrepareTest& t) {
                                                            t.ClickBar("↶");
                                                            t.ShowFloor(t.Ground());
                                                          }}),
                         CaseName());

}  // namespace
