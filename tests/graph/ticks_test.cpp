#include "graph/ticks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/bits.hpp"

namespace kurve {
namespace {

struct StepCase {
  const char* catches;
  double width;
  int most;
  int digit;
  int exponent;
};

const StepCase kSteps[] = {
    {"more steps than allowed", 4.0, 8, 5, -1},
    {"a step just too small taken", 4.8, 8, 1, 0},
    {"2 skipped", 7.0, 4, 2, 0},
    {"a step of exactly width/most refused", 8.0, 8, 1, 0},
    {"small widths: powers of ten below 1", 0.003, 8, 5, -4},
    {"large widths", 2.5e7, 6, 5, 6},
    {"10 instead of the next power's 1", 9.0, 1, 1, 1},
    {"the far end of the doubles", 1e-300, 4, 5, -301},
};

TEST(TickStep, IsTheSmallestOneTwoOrFiveTimesAPowerOfTen) {
  for (const auto& c : kSteps) {
    SCOPED_TRACE(c.catches);
    const TickStep step = tick_step(c.width, c.most);
    EXPECT_EQ(step.digit, c.digit);
    EXPECT_EQ(step.exponent, c.exponent);
    EXPECT_GE(step.value * c.most, c.width);
  }
}

struct LabelCase {
  const char* catches;
  TickStep step;
  std::int64_t index;
  const char* text;
  const char* raised;
};

const LabelCase kLabels[] = {
    {"zero with a sign or decimals", {5, -1, 0.5}, 0, "0", ""},
    {"a half written in floating point", {5, -1, 0.5}, -3, "\u22121.5", ""},
    {"trailing zeros after the point", {5, -1, 0.5}, 4, "2", ""},
    {"leading zeros lost", {5, -4, 0.0005}, 1, "0.0005", ""},
    {"the point in the wrong place", {2, -2, 0.02}, 61, "1.22", ""},
    {"zeros of a large step lost", {2, 2, 200.0}, 3, "600", ""},
    {"the last plain power", {1, 6, 1e6}, 1, "1000000", ""},
    {"a long row of zeros", {5, 6, 5e6}, 2, "1\u00b710", "7"},
    {"a tiny step in plain digits", {5, -7, 5e-7}, -1, "\u22125\u00b710", "\u22127"},
    {"a huge step", {1, 301, 1e301}, -1, "\u22121\u00b710", "301"},
};

TEST(TickLabel, WritesTheTicksNumberExactly) {
  for (const auto& c : kLabels) {
    SCOPED_TRACE(c.catches);
    const TickLabel label = tick_label(c.step, c.index);
    EXPECT_EQ(label.text(), c.text);
    EXPECT_EQ(label.exponent(), c.raised);
  }
}

}  // namespace
}  // namespace kurve
