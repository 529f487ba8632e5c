// Memory of decoded images: each is decoded at most as large as a plan or a front is shown, and
// the caches together stay within their budget, dropping the least recently used.
#include "DrawTestUtil.h"

#include <QImage>

namespace {

// 25 bytes: a GIF whose canvas is w × h pixels but whose only image is one pixel. Decoders fill
// the whole canvas.
QByteArray TinyGifWithCanvas(int w, int h) {
  QByteArray gif("GIF89a");
  const auto le16 = [&](int v) { gif.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
  le16(w);
  le16(h);
  gif.append(char(0x80)).append(char(0)).append(char(0));  // 2-entry global colour table
  gif.append("\xFF\x00\x00\x00\x00\xFF", 6);
  gif.append(char(0x2C));
  le16(0);
  le16(0);
  le16(1);
  le16(1);
  gif.append(char(0)).append(char(2));                   // LZW minimum code size 2
  gif.append("\x02\x44\x01\x00", 4).append(char(0x3B));  // clear, index 0, end
  return gif;
}

struct TDecodeBoundCase {
  const char* Name;
  QByteArray Bytes;
  QSize Plan;   // as decoded for a floor
  QSize Front;  // as decoded for a device type
};

class DecodeBoundTest : public ::testing::TestWithParam<TDecodeBoundCase> {};

}  // namespace

TEST_P(DecodeBoundTest, PlansAndFrontsAreDecodedAtMostAsLargeAsShown) {
  TFloor floor;
  floor.SetPlan(GetParam().Bytes, ".gif");
  ASSERT_NE(PlanImage(floor), nullptr);
  EXPECT_EQ(PlanImage(floor)->size(), GetParam().Plan);
  TDeviceType type;
  type.SetImage(GetParam().Bytes, ".gif");
  ASSERT_NE(TypeImage(&type), nullptr);
  EXPECT_EQ(TypeImage(&type)->size(), GetParam().Front);
}

INSTANTIATE_TEST_SUITE_P(
    Images, DecodeBoundTest,
    ::testing::Values(
        TDecodeBoundCase{"TinyGifWithHugeCanvas", TinyGifWithCanvas(8000, 8000), {6000, 6000}, {3000, 3000}},
        TDecodeBoundCase{"WideCanvas", TinyGifWithCanvas(8000, 10), {6000, 8}, {3000, 4}},
        TDecodeBoundCase{"LargeJpeg", EncodedImage(7000, 3500, 0xFF336699, "JPG"), {6000, 3000}, {3000, 1500}},
        TDecodeBoundCase{"SmallPngUnchanged", EncodedImage(300, 200, 0xFF336699), {300, 200}, {300, 200}}),
    CaseName());

TEST(ImageBudget, DecodedPlansStayWithinTheBudgetAndDroppedOnesAreDecodedAgain) {
  // 64 MB each once decoded: ten of them pass the budget.
  std::vector<std::unique_ptr<TFloor>> floors;
  for (int i = 0; i < 10; ++i) {
    floors.push_back(std::make_unique<TFloor>());
    floors.back()->SetPlan(TinyGifWithCanvas(4000, 4000), ".gif");
    ASSERT_NE(PlanImage(*floors.back()), nullptr);
    EXPECT_LE(CachedImageBytes(), MaxCachedImageBytes);
  }
  EXPECT_GT(CachedImageBytes(), MaxCachedImageBytes / 2);
  const QImage* first = floors.front()->PlanCache().get();
  EXPECT_TRUE(first->isNull()) << "the least recently used plan was dropped";
  ASSERT_EQ(PlanImage(*floors.front()), first) << "decoded again into the same image";
  EXPECT_EQ(first->size(), QSize(4000, 4000));
  EXPECT_LE(CachedImageBytes(), MaxCachedImageBytes);
  floors.clear();
  EXPECT_EQ(CachedImageBytes(), 0) << "images of deleted floors no longer count";
}
