// Rendering one page of the list into a bitmap.
#include "CaseName.h"
#include "PageSource.h"
#include "TestModel.h"

#include <gtest/gtest.h>

namespace {

struct TSizeCase {
  const char* Name;
  int Width, Height;
};

class RenderSizeTest : public ::testing::TestWithParam<TSizeCase> {};

// The height is the width times 210/297, rounded to the nearest pixel: 100 gives 70.7 and so 71,
// 1000 gives 707.07 and so 707. The corner pixel shows that the bitmap is filled with opaque
// white.
TEST_P(RenderSizeTest, A4LandscapeBitmap) {
  EXPECT_EQ(PageHeightPx(GetParam().Width), GetParam().Height);
  TFloor floor;
  floor.Name = "EG";
  const QImage image = RenderPage({pgFloor, &floor, 0}, 1, 1, GetParam().Width);
  EXPECT_EQ(image.size(), QSize(GetParam().Width, GetParam().Height));
  EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Widths, RenderSizeTest,
                         ::testing::Values(TSizeCase{"Preview", PreviewWidthPx, 1240},
                                           TSizeCase{"Export", ExportWidthPx, 2480}, TSizeCase{"Width297", 297, 210},
                                           TSizeCase{"Width100", 100, 71}, TSizeCase{"Width1000", 1000, 707}),
                         CaseName());

class RenderKindTest : public ::testing::TestWithParam<TPageKind> {};

// Every kind reaches its page routine: the title bar is there.
TEST_P(RenderKindTest, DrawsThePageOfItsKind) {
  TTestTree tree;
  // Indexed by the page kind below, so the order must follow TPageKind.
  const TDocNode* nodes[] = {tree.Rack, tree.AddPanel(pkCopper, 1, 1, 24), tree.Floor};  // by TPageKind
  const QImage image = RenderPage({GetParam(), nodes[GetParam()], 0}, 1, 1, PreviewWidthPx);
  // 1240 is the height belonging to PreviewWidthPx, as in the size cases above; change them
  // together.
  const TPageMap map = FitPage({0, 0, float(PreviewWidthPx), 1240});
  // The point is given in millimetres on the page and converted to pixels through the map.
  const QPointF inBar = MMPoint(map, 11.5f, 15.5f);
  EXPECT_EQ(image.pixel(int(inBar.x()), int(inBar.y())), 0xFF1F3B5C);
}

std::string PageKindName(const ::testing::TestParamInfo<TPageKind>& info) {
  switch (info.param) {
    case pgRack: return "Rack";
    case pgPanel: return "Panel";
    case pgFloor: return "Floor";
  }
  // Reached just for a value outside the enum; gtest needs a non-empty, unique name for each case.
  return {};
}

INSTANTIATE_TEST_SUITE_P(Kinds, RenderKindTest, ::testing::Values(pgRack, pgPanel, pgFloor), PageKindName);

TEST(RenderPage, ANodeOfTheWrongKindGivesABlankPage) {
  TRoom room;
  const QImage image = RenderPage({pgRack, &room, 0}, 1, 1, 297);
  // Every seventh pixel is enough: 43 columns by 30 rows on a 297 by 210 bitmap.
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.pixel(x, y), 0xFFFFFFFF);
}

// Zero and negative widths throw instead of returning an empty image.
TEST(RenderPage, NoUsableWidthRaises) {
  TFloor floor;
  for (int width : {0, -5}) EXPECT_THROW(RenderPage({pgFloor, &floor, 0}, 1, 1, width), ERackoraError) << width;
}

}  // namespace
