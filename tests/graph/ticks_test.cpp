/*
 * Checks how an axis gets its ticks, in three stages: the step chosen for a width, the text of one
 * tick, and the labels of a whole axis, where a step from the first stage is handed on to the
 * labelling. The cases stand in tables whose first field names the mistake a row would catch, and
 * that name is traced so a failure tells which row broke. Expected texts are compared exactly, so
 * a change in how numbers are written shows up here.
 */
#include "graph/ticks.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace kurve {
namespace {

// The expected step is digit · 10^exponent, the smallest allowed one that is at least width /
// most.
struct StepCase {
  const char* catches;
  double width;
  int most;
  int digit;
  int exponent;
};

// 4.8 / 8 is 0.6, so 0.5 is too small and 1 follows; 4.0 / 8 is exactly 0.5, which is taken. The
// width 1.2000000000000002 over 6 lies a hair above 0.2 and must still give 0.2, so the comparison
// needs a little tolerance.
const StepCase kSteps[] = {
    {"more steps than allowed", 4.0, 8, 5, -1},
    {"a step just too small taken", 4.8, 8, 1, 0},
    {"2 skipped", 7.0, 4, 2, 0},
    {"a width off by its last bit taken exactly", 1.2000000000000002, 6, 2, -1},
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
  }
}

// No window asks for these, but a step search that cannot end would freeze the page: each
// once searched forever.
TEST(TickStep, EndsForAnyWidth) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* catches;
    double width;
    // A double here, unlike in the table above, since only a divisor below 1 makes the largest
    // double overflow.
    double most;
  } cases[] = {
      {"an infinite width: 10 times the largest power is still not above it", kInf, 8},
      {"a width so large that width / most overflows", std::numeric_limits<double>::max(), 0.5},
      {"a negative width: every power above it, down to 0 and on", -1.0, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const TickStep step = tick_step(c.width, c.most);
    // These widths have no right step, so only an exponent about the range of the doubles is asked
    // for, and that the call returns.
    EXPECT_GE(step.exponent, -324);
    EXPECT_LE(step.exponent, 309);
  }
}

// The tick's value is n · 10^exponent, held in integers so that no rounding enters: 125 and 7 give
// 1.25·10^9, the point moving two places and the power rising by two.
struct LabelCase {
  const char* catches;
  std::int64_t n;
  int exponent;
  bool powers;
  const char* text;
  const char* raised;
};

const LabelCase kLabels[] = {
    {"zero with a sign or decimals", 0, -1, false, "0", ""},
    {"a half written in floating point", -15, -1, false, "\u22121.5", ""},
    {"trailing zeros after the point", 20, -1, false, "2", ""},
    {"leading zeros lost", 5, -4, false, "0.0005", ""},
    {"the point in the wrong place", 122, -2, false, "1.22", ""},
    {"zeros of a large step lost", 6, 2, false, "600", ""},
    {"a power with its digits", 125, 7, true, "1.25\u00b710", "9"},
    {"a power's trailing zeros kept", 50, 15, true, "5\u00b710", "16"},
    {"a tiny power's minus", -5, -7, true, "\u22125\u00b710", "\u22127"},
    {"a power of 10^0 written as one", 3, 0, true, "3", ""},
};

TEST(TickLabel, WritesTheTicksNumberExactly) {
  for (const auto& c : kLabels) {
    SCOPED_TRACE(c.catches);
    const TickLabel label = label_of(c.n, c.exponent, c.powers);
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.raised, c.raised);
  }
  // Length counts characters, not bytes, and includes the raised part: seven in the text and one
  // above.
  EXPECT_EQ(label_of(125, 7, true).length(), 8) << "1.25\u00b710\u2079 has eight characters";
  EXPECT_EQ(label_of(-125, 7, true).length(), 9) << "and with a minus nine";
}

// The labels of an axis joined by blanks, its offset and unit after "|".
std::string axis_text(double low, double high, double width_steps) {
  const AxisLabels axis = axis_labels(low, high, tick_step(high - low, width_steps));
  std::string text;
  for (const TickLabel& label : axis.labels) {
    text +=
        (text.empty() ? "" : " ") + label.text + (label.raised.empty() ? "" : "^" + label.raised);
  }
  if (axis.from_offset)
    text += " | from " + axis.offset_label.text + "^" + axis.offset_label.raised;
  if (axis.in_unit) text += " | unit 10^" + std::to_string(axis.unit);
  return text;
}

TEST(AxisLabels, AreAllWrittenAlikeAndShort) {
  const struct {
    const char* catches;
    double low;
    double high;
    const char* text;
  } cases[] = {
      {"a plain axis", -2.5, 2.5, "\u22122 \u22121 0 1 2"},
      {"powers mixed with plain numbers", 0, 4.2e9,
       "0 1\u00b710^9 2\u00b710^9 3\u00b710^9 4\u00b710^9"},
      {"ten digits for a narrow range far from 0", 4e9 - 2.5, 4e9 + 2.5,
       "\u22122 \u22121 0 1 2 | from 4\u00b710^9"},
      {"labels of 301 digits", -0.8e300, 1.7e300, "\u22125 0 5 10 15 | unit 10^299"},
      // A tie of lengths goes to the written-out labels: they read without a power.
      {"powers where they are only as long", -60000, 40000,
       "\u221260000 \u221240000 \u221220000 0 20000 40000"},
  };
  // With at most 5 steps, the width 2.5·10^300 gives a step of 5·10^299, hence labels 5 apart in
  // units of 10^299.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(axis_text(c.low, c.high, 5), c.text);
  }
}

}  // namespace
}  // namespace kurve
