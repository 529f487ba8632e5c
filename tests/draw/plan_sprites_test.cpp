// Markers and labels copied from pre-rendered images look as drawn directly, a paint limited to an
// exposed area leaves out no marker that reaches into it, and a PDF keeps its labels as text.
#include "DrawTestUtil.h"
#include "PdfTools.h"
#include "PlanPrepare.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Outlets at uneven positions (every sub-pixel offset a sprite may be made for), with captions,
// colours, one long caption and one outlet outside the plan's rectangle.
struct TSpriteScene : TTestTree {
  TPatchPanel* Panel = AddPanel(pkCopper, 40, 1, 24, "PP-B2");
  TSpriteScene() {
    const QStringList colors = {"", "Rot", "Grün", "Gelb", "Weiß", "Schwarz"};
    for (int i = 0; i < Panel->PortCount(); ++i) {
      TPort& port = PortOf(*Panel, i);
      port.SetPlanFloor(Floor->Id);
      port.PlanX = 0.05f + 0.137f * float(i % 6) + 0.0131f * float(i);
      port.PlanY = 0.07f + 0.191f * float(i / 6) + 0.0173f * float(i % 5);
      port.SetColor(colors[i % colors.size()]);
      if (i % 3 != 0) port.SetCaption(QStringLiteral("E.%1-Ä%2").arg(i).arg(i * 7 % 13));
    }
    PortOf(*Panel, 5).SetCaption(QString(300, u'W'));  // wider than any pre-rendered image
    PortOf(*Panel, 23).PlanX = 1.07f;
  }
  const TPort* Selected() const { return &PortOf(*Panel, 8); }
};

struct TSpriteCase {
  const char* Name;
  double Ratio;   // device pixels per image unit
  double Scale;   // the canvas's world transform
  QPointF Shift;  // canvas units
};

// The canvas of a case, as PaintScene paints on it.
struct TSceneCanvas {
  QImage Image;
  QPainter Painter;
  explicit TSceneCanvas(const TSpriteCase& c)
      : Image(int(700 * c.Ratio), int(520 * c.Ratio), QImage::Format_ARGB32_Premultiplied) {
    Image.setDevicePixelRatio(c.Ratio);
    Image.fill(0xFFFFFFFF);
    Painter.begin(&Image);
    PrepareCanvas(Painter);
    Painter.translate(c.Shift);
    Painter.scale(c.Scale, c.Scale);
  }
};

const TRectF SceneRect{10.3f, 7.6f, 610.3f, 467.6f};

QImage PaintScene(const TSpriteScene& scene, const TSpriteCase& c, const TPlanPaintOptions& options,
                  const QRectF& clip = QRectF(), const TRectF& r = SceneRect) {
  TSceneCanvas canvas(c);
  if (!clip.isEmpty()) canvas.Painter.setClipRect(clip);
  DrawPlan(canvas.Painter, r, *scene.Floor, scene.Selected(), 9, 12, true, options);
  canvas.Painter.end();
  return canvas.Image;
}

// The largest difference of any channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
      for (int shift = 0; shift < 32; shift += 8)
        largest = std::max(largest, std::abs(int((pa >> shift) & 0xFF) - int((pb >> shift) & 0xFF)));
    }
  return largest;
}

int DarkPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
  return n;
}

class PlanSpriteTest : public ::testing::TestWithParam<TSpriteCase> {};

TEST_P(PlanSpriteTest, LooksAsDrawnDirectly) {
  const TSpriteScene scene;
  const QImage direct = PaintScene(scene, GetParam(), {QRectF(), false});
  const QImage copied = PaintScene(scene, GetParam(), {});
  ASSERT_GT(DarkPixels(direct), 2000);  // markers and label text were drawn at all
  // Discs are kept for eighths of a pixel: their edges may differ by a sixteenth of a pixel.
  EXPECT_LE(LargestDifference(direct, copied), 32);
  EXPECT_EQ(direct.size(), copied.size());
}

TEST_P(PlanSpriteTest, ExposedAreaGetsEveryMarkerThatReachesIt) {
  const TSpriteScene scene;
  const QImage full = PaintScene(scene, GetParam(), {});
  // Strips that cut through discs, labels and the halo of the selected outlet.
  for (const QRectF strip :
       {QRectF(0, 0, 150, 520), QRectF(140, 0, 50, 520), QRectF(0, 100, 700, 40), QRectF(300, 250, 45, 45)}) {
    const double s = GetParam().Scale;
    const QRectF exposed = QTransform::fromScale(1 / s, 1 / s).mapRect(strip.translated(-GetParam().Shift));
    const QImage part = PaintScene(scene, GetParam(), {exposed, true}, exposed);
    const QImage clippedFull = PaintScene(scene, GetParam(), {QRectF(), true}, exposed);
    EXPECT_EQ(LargestDifference(part, clippedFull), 0) << strip.x() << "," << strip.y();
    EXPECT_NE(LargestDifference(part, full), 0);  // the strip did leave something out
  }
}

// After PreparePlan of the view, the first paint of the device's area (as a window paints its
// box) makes no sprite, width or scaled copy of its own, and looks as a first paint that makes them.
TEST_P(PlanSpriteTest, PreparedFirstPaintMakesNothingAndLooksTheSame) {
  TSpriteScene scene;
  scene.Floor->SetPlan(EncodedImage(1200, 920, 0xFFE8ECF0), ".png");
  const QImage plan = *PlanImage(*scene.Floor);
  const TPlanView view{0.5f, 10.3f, 7.6f};
  const TRectF r = PlanImageRect(view, plan.width(), plan.height());
  TPlanJob job;
  job.Decoded = plan;
  job.View = view;
  job.Canvas = PlanCanvasOf(TSceneCanvas(GetParam()).Painter);
  job.Markers = PlanMarkers(PortsOnFloor(static_cast<const TFloor*>(scene.Floor)), scene.Selected(), true);
  job.Radius = 9;
  job.FontSize = 12;
  const TPlanPaintOptions options{job.Canvas.Visible};
  ClearPaintCaches();
  const QImage unprepared = PaintScene(scene, GetParam(), options, QRectF(), r);

  ClearPaintCaches();
  PreparePlan(job);
  const qint64 fills = PaintCacheFills();
  const QImage first = PaintScene(scene, GetParam(), options, QRectF(), r);
  EXPECT_EQ(PaintCacheFills(), fills);
  EXPECT_EQ(LargestDifference(first, unprepared), 0);
}

INSTANTIATE_TEST_SUITE_P(Canvases, PlanSpriteTest,
                         ::testing::Values(TSpriteCase{"Bitmap", 1, 1, {0, 0}},
                                           TSpriteCase{"ShiftedBySubPixels", 1, 1, {0.37, 0.81}},
                                           TSpriteCase{"ScaledPage", 1, 1.13, {3.3, 1.7}},
                                           TSpriteCase{"PixelRatioTwo", 2, 1, {0.25, 0.5}}),
                         CaseName());

// The floor page written as PDF carries every label as text, as drawn for paper.
TEST(PlanSprites, FloorPagePdfKeepsLabelsAsText) {
  TSpriteScene scene;
  scene.Floor->SetPlan(EncodedImage(300, 200, 0xFFE8ECF0), ".png");
  QTemporaryDir dir;
  const QString path = dir.filePath("Etage.pdf");
  {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(300);
    QPainter p(&pdf);
    PrepareCanvas(p);
    DrawFloorPage(p, {0, 0, float(pdf.width()), float(pdf.height())}, *scene.Floor, "Seite 1 / 1");
  }
  const QString text = PdfText(path);
  for (const QString& label : {QStringLiteral("PP-B2/1"), QStringLiteral("E.1-Ä7"), QStringLiteral("E.22-Ä11")})
    EXPECT_TRUE(text.contains(label)) << label.toStdString();
}

}  // namespace
