// The sample site: its tree, its ports and outlets, and its generated plan.
#include "uSample.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(SampleSite, PlanDecodesTo1600x1000) {
  const QImage plan = QImage::fromData(SamplePlanImage(), "PNG");
  EXPECT_EQ(plan.size(), QSize(1600, 1000));
}
