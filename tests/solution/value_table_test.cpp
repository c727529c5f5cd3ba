// The step Wertetabelle as its record: the step over the drawing's interval, whole or half
// where they give a table of 7 to 13 columns, and f(x) as a table writes it.
#include "solution/value_table_of.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "solution/examined.hpp"

namespace kurve {
namespace {

using test_support::examined;
using test_support::said;

// Gives value_table_of an examined polynomial and a drawing's interval, then flattens the record
// into one string, so that interval, step and all columns are compared at once. The rows sit
// around the limits of 7 and 13 columns: on [−2; 3.5] whole steps would give only the six from −2
// to 3, so 0.5 is expected, with twelve.
TEST(ValueTableSolution, StepsOverTheDrawingsIntervalAsATextbookDoes) {
  const struct {
    const char* catches;
    Coefficients f;
    // First and last line in squares, then the square's size as digit and power of ten: {-4, 7, 5,
    // -1} has squares of 0.5 and runs from −2 to 3.5.
    DrawingInterval drawn;  // the paper's x lines and a square
    // Both numbers of a column bring their own sign, so "= −3 = −18" is x = −3 with f(x) = −18.
    // The x are multiples of the step inside the interval, not counted from its end: from −10.5 in
    // steps of 2 the first is −10.
    const char* table;      // "[from; to] step: x f(x), …"
  } cases[] = {
      {"half steps where whole ones give seven columns: x³ − 3x on [−3; 3]",
       {0, -3, 0, 1},
       {-6, 6, 5, -1},
       "[= −3; = 3] = 1: = −3 = −18, = −2 = −2, = −1 = 2, = 0 = 0, = 1 = −2, = 2 = 2, = 3 = 18"},
      {"whole steps that give only six columns: x³ − 2x² − x + 1 on [−2; 3.5]",
       {1, -1, -2, 1},
       {-4, 7, 5, -1},
       "[= −2; = 3.5] = 0.5: = −2 = −13, = −1.5 = −5.375, = −1 = −1, = −0.5 = 0.875, = 0 = 1, "
       "= 0.5 = 0.125, = 1 = −1, = 1.5 = −1.625, = 2 = −1, = 2.5 = 1.625, = 3 = 7, = 3.5 = 15.875"},
      {"a step of 2 where whole steps fit thirteen columns: 0.25x³ − 3x on [−6; 6]",
       {0, -3, 0, 0.25},
       {-6, 6, 1, 0},
       "[= −6; = 6] = 1: = −6 = −36, = −5 = −16.25, = −4 = −4, = −3 = 2.25, = −2 = 4, = −1 = "
       "2.75, = 0 = 0, = 1 = −2.75, = 2 = −4, = 3 = −2.25, = 4 = 4, = 5 = 16.25, = 6 = 36"},
      {"whole steps of more than thirteen columns: [−10.5; 3.5] in steps of 2, at their multiples",
       {1.5, -2.25, 0.75, 0.125},
       {-21, 7, 5, -1},
       "[= −10.5; = 3.5] = 2: = −10 = −26, = −8 = 3.5, = −6 = 15, = −4 = 14.5, = −2 = 8, = 0 = "
       "1.5, = 2 = 1"},
      {"more than thirteen columns where no step gives seven to thirteen: [−1.7; 1.4]",
       {-1, 1, 1, 2},
       {-17, 14, 1, -1},
       "[= −1.7; = 1.4] = 0.5: = −1.5 = −7, = −1 = −3, = −0.5 = −1.5, = 0 = −1, = 0.5 = 0, = 1 "
       "= 3"},
      {"a step not of 1, 2 or 5 · 10ᵏ far from 1, or its powers of ten rounded",
       {-1, 1e10, 1, 0},
       {-24, 4, 5, 8},
       "[= −1.2·10¹⁰; = 2·10⁹] = 2·10⁹: = −1.2·10¹⁰ ≈ 2.40000·10¹⁹, = −10¹⁰ = −1, = −8·10⁹ ≈ "
       "−1.60000·10¹⁹, = −6·10⁹ ≈ −2.40000·10¹⁹, = −4·10⁹ ≈ −2.40000·10¹⁹, = −2·10⁹ ≈ "
       "−1.60000·10¹⁹, = 0 = −1, = 2·10⁹ ≈ 2.40000·10¹⁹"},
      {"a value of more than six decimals written in full, or one of six after ≈",
       {0, 1, -1, 0.333333},
       {-3, 13, 2, -1},
       "[= −0.6; = 2.6] = 0.5: = −0.5 ≈ −0.791667, = 0 = 0, = 0.5 ≈ 0.291667, = 1 = 0.333333, = "
       "1.5 ≈ 0.374999, = 2 = 0.666664, = 2.5 ≈ 1.458328"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // New for each row, since value_table_of fills a record passed to it and columns of an earlier
    // row must not remain.
    ValueTableSolution s;
    value_table_of(examined(c.f).examination, c.drawn, s);
    ASSERT_TRUE(s.drawn);
    std::string table = "[" + said(s.from) + "; " + said(s.to) + "] " + said(s.step) + ":";
    // Must stop the test on a mismatch: the loop counts by x but also indexes y.
    ASSERT_EQ(s.x.size(), s.y.size());
    for (std::size_t i = 0; i < s.x.size(); ++i) {
      table += (i == 0 ? " " : ", ") + said(s.x[i]) + " " + said(s.y[i]);
      EXPECT_FALSE(s.y[i].shows_form);
    }
    EXPECT_EQ(table, c.table);
  }
}

// Uses the cubic of the first row above, which does get a table there, so only the absent interval
// can account for the empty result.
TEST(ValueTableSolution, HasNoTableWithoutADrawing) {
  ValueTableSolution s;
  value_table_of(examined({0, -3, 0, 1}).examination, std::nullopt, s);
  EXPECT_FALSE(s.drawn);
  EXPECT_TRUE(s.x.empty());
}

}  // namespace
}  // namespace kurve
