// Rack view and panel view: clicks in the elevation open devices or add a panel on a free unit;
// the panel front highlights the selected port and draws 10-inch devices narrower.
#include "FrontProbe.h"
#include "PaintBox.h"
#include "UiFixture.h"
#include "uDraw.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace {
// The rectangle both paint handlers and the click handler work in: the box inset on every side.
TRectF InsetRect(const QWidget* box, float inset) {
  return TRectF{0, 0, float(box->width()), float(box->height())}.Inflated(-inset);
}

QPoint Rounded(double x, double y) { return {int(std::floor(x)), int(std::floor(y))}; }
}  // namespace

// ---- Clicks in the rack view ------------------------------------------------------------------

enum class TSpot { DeviceCentre, TopUnitOfDevice, Unit, Rail, AboveOpening, BelowOpening };

struct ClickCase {
  const char* Name;
  TSpot Spot;
  QString Device;  // DeviceCentre, TopUnitOfDevice
  int Unit;        // Unit
  Qt::MouseButton Button;
  bool Double;
  QString Opened;  // device shown afterwards; empty: the rack stays shown
  int AddedAt;     // > 0: a new panel with its lowest unit there is shown
  QString Status;  // status line afterwards; empty: unchanged
};

class RackClickTest : public UiTest, public ::testing::WithParamInterface<ClickCase> {
 protected:
  TPatchPanel* AddDevice(TRack* rack, const QString& name, int pos, int height) {
    auto* p = static_cast<TPatchPanel*>(rack->AddChild(std::make_unique<TPatchPanel>()));
    p->Name = name;
    p->PosHE = pos;
    p->HeightHE = height;
    return p;
  }
};

TEST_P(RackClickTest, OpensAddsOrHints) {
  const ClickCase& c = GetParam();
  Open();
  auto* rack = static_cast<TRack*>(Node("Rack A1"));
  // Units 42..40 hold the sample's devices. A two-unit device at 37..38, and two overlapping ones
  // where the one listed first is not the one with the highest position.
  AddDevice(rack, "Groß", 37, 2);
  AddDevice(rack, "Erster", 29, 3);
  AddDevice(rack, "Zweiter", 30, 1);
  SaveAllClean();
  Window->RefreshTree(rack);
  ASSERT_EQ(Window->Current(), rack);
  ASSERT_TRUE(Control<TPaintBox>("RackBox")->isVisible());
  const size_t devicesBefore = rack->Children().size();
  const QString statusBefore = Control<QLabel>("Status")->text();

  const TRectF r = InsetRect(Control<TPaintBox>("RackBox"), 10);
  const TRackLayout l = RackLayout(r, *rack, false);
  ASSERT_GT(l.U, 4) << "the rack view is too small to hit single units";
  const TRectF& f = l.Frame;
  QPoint at;
  switch (c.Spot) {
    case TSpot::DeviceCentre: {
      const TRectF b = RackDeviceBlock(l, *rack, *static_cast<TPatchPanel*>(Node(c.Device)));
      at = Rounded(b.CenterX(), (b.Top + b.Bottom) / 2);
      break;
    }
    case TSpot::TopUnitOfDevice: {
      const TRectF b = RackDeviceBlock(l, *rack, *static_cast<TPatchPanel*>(Node(c.Device)));
      at = Rounded(b.CenterX(), b.Top + l.U / 2);
      break;
    }
    case TSpot::Unit: at = Rounded(f.CenterX(), f.Bottom - (c.Unit - 0.5) * l.U); break;
    case TSpot::Rail: at = Rounded(f.Left - l.Rail / 2, f.Bottom - 9.5 * l.U); break;
    case TSpot::AboveOpening:
      ASSERT_GE(f.Top - r.Top, 2);
      at = Rounded(f.CenterX(), f.Top - 1);
      break;
    case TSpot::BelowOpening:
      ASSERT_GE(r.Bottom - f.Bottom, 2);
      // The first pixel row wholly below the frame, whatever fraction its bottom edge has.
      at = Rounded(f.CenterX(), std::ceil(f.Bottom) + 0.5);
      break;
  }
  if (c.Double)
    QTest::mouseDClick(Control<TPaintBox>("RackBox"), c.Button, Qt::NoModifier, at);
  else
    QTest::mouseClick(Control<TPaintBox>("RackBox"), c.Button, Qt::NoModifier, at);
  QApplication::processEvents();

  if (!c.Opened.isEmpty()) {
    TDocNode* device = Node(c.Opened);
    EXPECT_EQ(Window->Current(), device);
    EXPECT_EQ(CurrentTreeText(), TreeTextOf(device));
    EXPECT_TRUE(Control<QWidget>("PanelArea")->isVisible());
    EXPECT_FALSE(Control<TPaintBox>("RackBox")->isVisible());
  } else if (c.AddedAt > 0) {
    ASSERT_EQ(rack->Children().size(), devicesBefore + 1);
    auto* added = static_cast<TPatchPanel*>(rack->Children().back().get());
    EXPECT_EQ(added->PosHE, c.AddedAt);
    EXPECT_EQ(Window->Current(), added);
    EXPECT_TRUE(Control<QWidget>("PanelArea")->isVisible());
    EXPECT_TRUE(CurrentTreeText().startsWith(QStringLiteral("HE %1: ").arg(c.AddedAt)))
        << CurrentTreeText().toStdString();
    EXPECT_TRUE(Site()->Modified);
    EXPECT_EQ(Control<QLabel>("Status")->text(), statusBefore + "   |   1 mit ungespeicherten Änderungen");
  } else {
    EXPECT_EQ(Window->Current(), rack);
    EXPECT_TRUE(Control<TPaintBox>("RackBox")->isVisible());
  }
  if (c.AddedAt == 0) {
    EXPECT_EQ(rack->Children().size(), devicesBefore);
    EXPECT_FALSE(Site()->Modified);
    EXPECT_EQ(Control<QLabel>("Status")->text(), c.Status.isEmpty() ? statusBefore : c.Status);
  }
  EXPECT_TRUE(Dialogs.Calls().empty());
}

const QString Free7 = QStringLiteral("HE 7 ist frei – Doppelklick legt hier ein Patchpanel an.");

INSTANTIATE_TEST_SUITE_P(
    Spots, RackClickTest,
    ::testing::Values(
        ClickCase{"LeftOnDevice", TSpot::DeviceCentre, "PP-A1-01", 0, Qt::LeftButton, false, "PP-A1-01", 0, {}},
        ClickCase{"RightOnDevice", TSpot::DeviceCentre, "SW-Core-01", 0, Qt::RightButton, false, "SW-Core-01", 0, {}},
        ClickCase{"DoubleOnDevice", TSpot::DeviceCentre, "KM-01", 0, Qt::LeftButton, true, "KM-01", 0, {}},
        ClickCase{"UpperUnitOfTwo", TSpot::TopUnitOfDevice, "Groß", 0, Qt::LeftButton, false, "Groß", 0, {}},
        ClickCase{"OverlapFirstChild", TSpot::Unit, {}, 30, Qt::LeftButton, false, "Erster", 0, {}},
        ClickCase{"FreeUnit", TSpot::Unit, {}, 7, Qt::LeftButton, false, {}, 0, Free7},
        ClickCase{"FreeUnitRight",
                  TSpot::Unit,
                  {},
                  1,
                  Qt::RightButton,
                  false,
                  {},
                  0,
                  "HE 1 ist frei – Doppelklick legt hier ein Patchpanel an."},
        ClickCase{"DoubleOnFreeUnit", TSpot::Unit, {}, 7, Qt::LeftButton, true, {}, 7, {}},
        ClickCase{"Rail", TSpot::Rail, {}, 0, Qt::LeftButton, false, {}, 0, {}},
        ClickCase{"AboveOpening", TSpot::AboveOpening, {}, 0, Qt::LeftButton, true, {}, 0, {}},
        ClickCase{"BelowOpening", TSpot::BelowOpening, {}, 0, Qt::LeftButton, true, {}, 0, {}}),
    CaseName());

// ---- The selected port on the panel front -------------------------------------------------------

struct HighlightCase {
  const char* Name;
  QString Panel;
  int Row;
};

class HighlightTest : public UiTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(HighlightTest, SelectedRowShowsOnTheFrontUntilAnotherElementIsShown) {
  const HighlightCase& c = GetParam();
  Open();
  auto* p = static_cast<TPatchPanel*>(Node(c.Panel));
  Window->SelectNode(p);
  QTableWidget* grid = Control<QTableWidget>("PortGrid");
  ASSERT_TRUE(grid->isVisible());
  ASSERT_GT(p->PortCount(), c.Row + 1);
  const QModelIndex cell = grid->model()->index(c.Row, 1);
  grid->scrollTo(cell);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
  EXPECT_EQ(grid->currentRow(), c.Row);
  EXPECT_EQ(Window->SelectedPort(), c.Row);

  QImage front = RenderFront(*Window);
  for (int i = 0; i < p->PortCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PortHighlighted(front, Control<TPaintBox>("FrontBox"), *p, i), i == c.Row);
  }

  Window->SelectNode(Node("Rack A1"));
  Window->SelectNode(p);
  EXPECT_EQ(Window->SelectedPort(), -1);
  front = RenderFront(*Window);
  for (int i = 0; i < p->PortCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(PortHighlighted(front, Control<TPaintBox>("FrontBox"), *p, i));
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, HighlightTest,
                         ::testing::Values(HighlightCase{"Patch19", "PP-A1-01", 5},
                                           HighlightCase{"Patch10", "PP-OG1-01", 5},
                                           HighlightCase{"Switch54", "SW-Core-01", 40}),
                         CaseName());

// A row selected in a longer table must not turn into a highlight on the next, shorter panel.
TEST_F(UiTest, ShorterPanelStartsWithoutSelectedPort) {
  Open();
  Window->SelectNode(Node("SW-Core-01"));
  QTableWidget* grid = Control<QTableWidget>("PortGrid");
  const QModelIndex cell = grid->model()->index(50, 2);
  grid->scrollTo(cell);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
  ASSERT_EQ(Window->SelectedPort(), 50);
  auto* shorter = static_cast<TPatchPanel*>(Node("PP-A1-01"));
  Window->SelectNode(shorter);
  EXPECT_EQ(Window->SelectedPort(), -1);
  const QImage front = RenderFront(*Window);
  for (int i = 0; i < shorter->PortCount(); ++i)
    EXPECT_FALSE(PortHighlighted(front, Control<TPaintBox>("FrontBox"), *shorter, i)) << i;
}

// ---- The width of a 10-inch front ---------------------------------------------------------------

struct TenInchCase {
  const char* Name;
  int InsetWidth;  // width of the front box inset by 8
  int Drawn;
};

class TenInchTest : public UiTest, public ::testing::WithParamInterface<TenInchCase> {};

TEST_P(TenInchTest, DrawnWidth) {
  const TenInchCase& c = GetParam();
  Open();
  auto* p = static_cast<TPatchPanel*>(Node("PP-OG1-01"));
  ASSERT_EQ(p->Width, rw10);
  Window->SelectNode(p);
  TPaintBox* box = Control<TPaintBox>("FrontBox");
  box->resize(c.InsetWidth + 16, box->height());  // the layout leaves it so until it is next laid out
  ASSERT_EQ(box->width(), c.InsetWidth + 16);
  // Painted onto a colour the front never uses, so that its right edge can be found.
  QImage image(box->size(), QImage::Format_ARGB32);
  const QRgb backdrop = qRgb(255, 0, 255);
  image.fill(backdrop);
  box->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  const int y = box->height() / 2;
  int right = -1;
  for (int x = 0; x < image.width(); ++x)
    if (image.pixel(x, y) != backdrop) right = x;
  EXPECT_NEAR(right + 1, 8 + c.Drawn, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Widths, TenInchTest,
                         ::testing::Values(TenInchCase{"Wide", 1000, 600}, TenInchCase{"AtLeast520", 700, 520},
                                           TenInchCase{"NeverWiderThanTheBox", 500, 500}),
                         CaseName());
