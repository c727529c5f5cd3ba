// The step Wertebereich as a record: the kind, the reason, the bound exact or named.
#include "solution/value_range_of.hpp"

#include <gtest/gtest.h>

#include "solution/examined.hpp"

namespace kurve {
namespace {

using test_support::examined;
using test_support::said;
using Kind = RangeSolution::Kind;

// Takes cubics, parabolas, lines and constants through examined and value_range_of and checks the
// record in two stages. The kind and the line flag, with a line's slope, are compared for every
// row; the bound, its digits and its name follow only where the range is not all real numbers. The
// parabolas open both ways, so that a lowest and a highest value cannot be exchanged unnoticed.
TEST(RangeSolution, DecidesTheKindAndHowTheBoundStands) {
  const struct {
    const char* catches;
    Coefficients f;
    Kind kind;
    // Tells a line's AllReals from a cubic's; a constant, being Single, has it false.
    bool line;
    const char* slope;
    const char* bound;  // as the text says it, where a parabola's or a constant's
    // Six decimals with an ASCII minus, where bound has U+2212. For 3x² + x + 1 the lowest value
    // is 1 − 1/12 = 11/12, hence 0.916667.
    const char* data;   // the bound's digits for data-low or data-high
    const char* name;   // where the bound is named
  } cases[] = {
      {"a cubic's range taken for a line's", {0, -3, 0, 1}, Kind::AllReals, false, "", "", "", ""},
      {"a cubic without extrema given a bound",
       {1, 1, 0, 1},
       Kind::AllReals,
       false,
       "",
       "",
       "",
       ""},
      {"a line's slope left out of its reason",
       {1, 2.5, 0, 0},
       Kind::AllReals,
       true,
       "= 2.5",
       "",
       "",
       ""},
      {"a falling line's slope without its sign",
       {0, -0.1, 0, 0},
       Kind::AllReals,
       true,
       "= \u22120.1",
       "",
       "",
       ""},
      {"a parabola opening upwards bounded above",
       {0, -2, 1, 0},
       Kind::UpFrom,
       false,
       "",
       "= \u22121",
       "-1.000000",
       ""},
      {"a parabola opening downwards bounded below",
       {4, 0, -1, 0},
       Kind::DownFrom,
       false,
       "",
       "= 4",
       "4.000000",
       ""},
      {"a vertex's short fraction named",
       {1, 1, 3, 0},
       Kind::UpFrom,
       false,
       "",
       "11/12",
       "0.916667",
       ""},
      {"a long vertex's value after \"=\" in the interval",
       {0.123, 0.456, 0.789, 0},
       Kind::UpFrom,
       false,
       "",
       "\u2248 0.057114",
       "0.057114",
       "y_T"},
      {"a highest value named as a lowest one",
       {-0.123, 0.456, -0.789, 0},
       Kind::DownFrom,
       false,
       "",
       "\u2248 \u22120.057114",
       "-0.057114",
       "y_H"},
      {"a constant's one value taken for an interval",
       {-7, 0, 0, 0},
       Kind::Single,
       false,
       "",
       "= \u22127",
       "-7.000000",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const RangeSolution s = value_range_of(examined(c.f).examination);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.line, c.line);
    if (s.line) {
      EXPECT_EQ(said(s.slope), c.slope);
    }
    // No bound exists here, so the empty bound, data and name of these rows are never compared.
    if (s.kind == Kind::AllReals) continue;
    EXPECT_EQ(said(s.bound), c.bound);
    EXPECT_EQ(s.bound.data, c.data);
    // An empty name in the row demands named == false, and the next check then wants the record's
    // name empty too.
    EXPECT_EQ(s.named, *c.name != '\0');
    EXPECT_EQ(s.name, c.name);
  }
}

}  // namespace
}  // namespace kurve
