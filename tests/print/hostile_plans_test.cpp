// Site files whose floor plan is a hostile picture (an MNG that corrupts the decoder's heap, a
// progressive JPEG claiming 20000 × 20000 pixels): they load, the plan page is drawn without the
// picture, and the stored bytes stay as they were.
#include "CaseName.h"
#include "PageSource.h"
#include "uWorkspace.h"

#include <gtest/gtest.h>

namespace {

struct THostilePlanCase {
  const char* Name;
  const char* File;  // in the fixtures' hostile folder
};

class HostilePlanSiteTest : public ::testing::TestWithParam<THostilePlanCase> {};

TEST_P(HostilePlanSiteTest, ThePlanPageIsDrawnWithoutThePicture) {
  const std::unique_ptr<TSite> site =
      TWorkspace::LoadSiteFile(QStringLiteral(RACKORA_FIXTURES "/hostile/") + GetParam().File);
  const TPageList pages = BuildPages(site.get(), true);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].Kind, pgFloor);
  const auto* floor = static_cast<const TFloor*>(pages[0].Node);
  ASSERT_TRUE(floor->HasPlan());
  const QByteArray stored = floor->PlanData();

  EXPECT_EQ(PlanImage(*floor), nullptr);
  const QImage page = RenderPage(pages[0], 1, 1, PreviewWidthPx);
  EXPECT_EQ(page.size(), QSize(PreviewWidthPx, PageHeightPx(PreviewWidthPx)));
  EXPECT_EQ(floor->PlanData(), stored);
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePlanSiteTest,
                         ::testing::Values(THostilePlanCase{"MngAbortingTheDecoder",
                                                            "export-site-mng-plan-abort.kbsite"},
                                           THostilePlanCase{"ProgressiveJpegOf20000Square",
                                                            "memory-site-progressive-jpeg-plan-20000.kbsite"}),
                         CaseName());

}  // namespace
