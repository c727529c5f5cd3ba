// The step Monotonie as a record: the sign chart's cells (each bound exact or named, each
// interval's sign and its test value where it writes exactly, the turns' letters), the
// reason why f turns, the intervals with their bounds and their data. Expected numbers by
// hand, or to 50 digits outside the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facts/examination.hpp"
#include "markup/exact_form_text.hpp"
#include "solution/monotonicity_of.hpp"

namespace kurve {
namespace {

std::string read(const ShownValue& v) {
  if (v.shows_form) return exact_form_text(*v.form);
  return (v.number.exact ? "" : "\u2248 ") + v.number.text();
}

// A bound as the text has it: its value, or its name.
std::string read(const std::optional<IntervalBound>& b) {
  if (!b) return "\u221e";
  return b->exact ? read(b->x) : b->name;
}

// One column of the chart in short: "−∞ < x < −1, +, f′(−2) = 9".
std::string read(const ChartInterval& c) {
  std::string text = read(c.low) + " | " + read(c.high) + (c.rising ? " +" : " -");
  if (c.test) text += " f\u2032(" + read(c.test->x) + ") " + read(c.test->slope);
  return text;
}

// "[−1; 1] fallend, data −1.000000 to 1.000000".
std::string read(const MonotonicInterval& m) {
  return read(m.low) + " | " + read(m.high) + (m.rising ? " steigend " : " fallend ") + m.from +
         " " + m.to;
}

struct MonotonicityCase {
  const char* catches;
  Coefficients f;
  std::vector<std::string> columns;  // the chart's intervals
  std::vector<std::string> turns;    // the letters under f′'s zeros
  std::vector<std::string> named;    // "Dabei ist …": the names and digits
  TurnReason reason;
  std::vector<std::string> intervals;  // where f rises or falls
};

const MonotonicityCase kCases[] = {
    {"test values the nearest whole numbers, the turns H then T: x³ − 3x",
     {0, -3, 0, 1},
     {"\u221e | \u22121 + f\u2032(\u22122) 9", "\u22121 | 1 - f\u2032(0) \u22123",
      "1 | \u221e + f\u2032(2) 9"},
     {"H", "T"},
     {},
     TurnReason::BothTurns,
     {"\u221e | \u22121 steigend -inf -1.000000", "\u22121 | 1 fallend -1.000000 1.000000",
      "1 | \u221e steigend 1.000000 +inf"}},
    {"a saddle point taken for a turn, rising on both sides: x³",
     {0, 0, 0, 1},
     {"\u221e | 0 + f\u2032(\u22121) 3", "0 | \u221e + f\u2032(1) 3"},
     {"S"},
     {},
     TurnReason::NoChange,
     {"\u221e | \u221e steigend -inf +inf"}},
    {"a parabola's one turn, falling first: x² − 2x",
     {0, -2, 1, 0},
     {"\u221e | 1 - f\u2032(0) \u22122", "1 | \u221e + f\u2032(2) 2"},
     {"T"},
     {},
     TurnReason::OneTurn,
     {"\u221e | 1 fallend -inf 1.000000", "1 | \u221e steigend 1.000000 +inf"}},
    {"f′ without a zero: one column, its test value 0: x³ + x",
     {0, 1, 0, 1},
     {"\u221e | \u221e + f\u2032(0) 1"},
     {},
     {},
     TurnReason::NoZero,
     {"\u221e | \u221e steigend -inf +inf"}},
    {"surd bounds written exactly where they are short: x³ − 2x² − 3x",
     {0, -3, -2, 1},
     {"\u221e | (2 \u2212 \u221a13)/3 + f\u2032(\u22121) 4",
      "(2 \u2212 \u221a13)/3 | (2 + \u221a13)/3 - f\u2032(1) \u22124",
      "(2 + \u221a13)/3 | \u221e + f\u2032(2) 1"},
     {"H", "T"},
     {},
     TurnReason::BothTurns,
     {"\u221e | (2 \u2212 \u221a13)/3 steigend -inf -0.535184",
      "(2 \u2212 \u221a13)/3 | (2 + \u221a13)/3 fallend -0.535184 1.868517",
      "(2 + \u221a13)/3 | \u221e steigend 1.868517 +inf"}},
    {"rounded bounds after \"=\" in the chart, or their digits not given beside it: "
     "x³ + 0.12345671x² − x",
     {0, -1, 0.12345671, 1},
     {"\u221e | x\u2081 + f\u2032(\u22121) 1.75308658", "x\u2081 | x\u2082 - f\u2032(0) \u22121",
      "x\u2082 | \u221e + f\u2032(1) 2.24691342"},
     {"H", "T"},
     {"x\u2081 \u2248 \u22120.619967", "x\u2082 \u2248 0.537663"},
     TurnReason::BothTurns,
     {"\u221e | x\u2081 steigend -inf -0.619967", "x\u2081 | x\u2082 fallend -0.619967 0.537663",
      "x\u2082 | \u221e steigend 0.537663 +inf"}},
    {"a test value that is a long fraction written in the chart (no whole number between "
     "0.036 and 0.046): x³ − 0.1234567x² + 0.005x",
     {0, 0.005, -0.1234567, 1},
     {"\u221e | x\u2081 + f\u2032(0) 0.005", "x\u2081 | x\u2082 -",
      "x\u2082 | \u221e + f\u2032(1) 2.7580866"},
     {"H", "T"},
     {"x\u2081 \u2248 0.035972", "x\u2082 \u2248 0.046333"},
     TurnReason::BothTurns,
     {"\u221e | x\u2081 steigend -inf 0.035972", "x\u2081 | x\u2082 fallend 0.035972 0.046333",
      "x\u2082 | \u221e steigend 0.046333 +inf"}},
    {"a falling cubic's chart falling outside: −x³ + 3x²",
     {0, 0, 3, -1},
     {"\u221e | 0 - f\u2032(\u22121) \u22129", "0 | 2 + f\u2032(1) 3",
      "2 | \u221e - f\u2032(3) \u22129"},
     {"T", "H"},
     {},
     TurnReason::BothTurns,
     {"\u221e | 0 fallend -inf 0.000000", "0 | 2 steigend 0.000000 2.000000",
      "2 | \u221e fallend 2.000000 +inf"}},
};

TEST(MonotonicitySolution, DecidesTheChartTheReasonAndTheIntervals) {
  for (const MonotonicityCase& c : kCases) {
    SCOPED_TRACE(c.catches);
    const MonotonicitySolution s = monotonicity_solution_of(examine(analyse(c.f)));
    EXPECT_FALSE(s.constant);
    std::vector<std::string> columns;
    for (const ChartInterval& column : s.chart.intervals) columns.push_back(read(column));
    EXPECT_EQ(columns, c.columns);
    std::vector<std::string> turns;
    for (const ChartZero& zero : s.chart.zeros) turns.push_back(zero.letter);
    EXPECT_EQ(turns, c.turns);
    std::vector<std::string> named;
    for (const IntervalBound& b : s.chart.named) named.push_back(b.name + " " + read(b.x));
    EXPECT_EQ(named, c.named);
    EXPECT_EQ(s.reason, c.reason);
    std::vector<std::string> intervals;
    for (const MonotonicInterval& m : s.intervals) intervals.push_back(read(m));
    EXPECT_EQ(intervals, c.intervals);
  }
}

// The sign of each column and the test value's sign agree, and "f′(x_S) = 0" names the
// saddle point by its value where it is short.
TEST(MonotonicitySolution, SaysWhereFTurnsNot) {
  const MonotonicitySolution saddle = monotonicity_solution_of(examine(analyse({-1, 3, -3, 1})));
  EXPECT_EQ(saddle.reason, TurnReason::NoChange);
  EXPECT_TRUE(saddle.saddle.by_value);
  EXPECT_EQ(read(saddle.saddle.value), "1");
  for (const ChartInterval& column : saddle.chart.intervals) {
    ASSERT_TRUE(column.test);
    EXPECT_EQ(column.test->positive, column.rising);
  }
  const MonotonicitySolution constant = monotonicity_solution_of(examine(analyse({4, 0, 0, 0})));
  EXPECT_TRUE(constant.constant);
  EXPECT_TRUE(constant.intervals.empty());
}

}  // namespace
}  // namespace kurve
