/*
 * Checks that a default-constructed panel already has 24 ports.
 */
#include "uModel.h"
#include <gtest/gtest.h>
TEST(Smoke, PanelHas24Ports) { TPatchPanel p; EXPECT_EQ(p.PortCount(), 24); }
