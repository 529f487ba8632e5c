#pragma once
// Resets process-wide state after every test, so no test sees what an earlier one left behind:
// the one device-type library of the process.

#include "uModel.h"

#include <gtest/gtest.h>

class TResetStateListener : public ::testing::EmptyTestEventListener {
 public:
  // Installs one listener for the whole run (gtest owns it).
  static void Install() { ::testing::UnitTest::GetInstance()->listeners().Append(new TResetStateListener); }

  void OnTestEnd(const ::testing::TestInfo&) override { TypeLibrary().Clear(); }
};
