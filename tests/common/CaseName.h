#pragma once
// Names the cases of a TEST_P table after their `Name` field:
// INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, ::testing::Values(...), CaseName());

#include <gtest/gtest.h>

#include <string>

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.Name);
  }
};
