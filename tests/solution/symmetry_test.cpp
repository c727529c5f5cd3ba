// The step Symmetrie as a record: the kind, f(−x), and what it says of W or the vertex.
#include "solution/symmetry_of.hpp"

#include <gtest/gtest.h>

#include "solution/examined.hpp"

namespace kurve {
namespace {

using test_support::examined;
using test_support::said;
using test_support::written;
using Kind = SymmetrySolution::Kind;
using Also = SymmetrySolution::Also;

// Runs polynomials of degree three or less through examined and symmetry_of, then compares the
// kind, the text of f(−x) and what is added to them. The rows are independent: each one's
// coefficients go into a new examination, and the checks read only the record made from it. Two
// rows withhold the exact work; they still expect a kind and f(−x), but nothing added.
TEST(SymmetrySolution, DecidesTheKindAndWhatTheCubicOrParabolaAdds) {
  const struct {
    // Names the wrong result that the row guards against, not the expected one; SCOPED_TRACE
    // prints it with a failure.
    const char* catches;
    // Constant term first: {1, 2, 3, 4} is 4x³ + 3x² + 2x + 1, so f(−x) turns the signs of the
    // second and fourth entries only.
    Coefficients f;
    bool exact_work;
    Kind kind;
    const char* mirrored;
    Also also;
    const char* x;  // the axis' x, as the text says it
  } cases[] = {
      {"f = 0 taken for one symmetry alone",
       {0, 0, 0, 0},
       true,
       Kind::Both,
       "= 0",
       Also::Nothing,
       ""},
      {"a constant's symmetry taken for none",
       {5, 0, 0, 0},
       true,
       Kind::YAxis,
       "= 5",
       Also::Nothing,
       ""},
      {"a line through the origin given a W",
       {0, 2, 0, 0},
       true,
       Kind::Origin,
       "= \u22122x",
       Also::Nothing,
       ""},
      {"an odd cubic's W said apart from the origin",
       {0, -3, 0, 1},
       true,
       Kind::Origin,
       "= \u2212x\u00b3 + 3x",
       Also::OriginIsW,
       ""},
      {"the odd powers' signs left as they are",
       {1, 2, 3, 4},
       true,
       Kind::None,
       "= \u22124x\u00b3 + 3x\u00b2 \u2212 2x + 1",
       Also::W,
       ""},
      {"an even parabola's axis x = 0 left out",
       {4, 0, -1, 0},
       true,
       Kind::YAxis,
       "= \u2212x\u00b2 + 4",
       Also::Axis,
       "= 0"},
      {"a parabola's axis at 0, not at its vertex",
       {0, -2, 1, 0},
       true,
       Kind::None,
       "= x\u00b2 + 2x",
       Also::Axis,
       "= 1"},
      {"a parabola's axis rounded where its fraction is short",
       {0, 1, 3, 0},
       true,
       Kind::None,
       "= 3x\u00b2 \u2212 x",
       Also::Axis,
       "-1/6"},
      {"W said where the exact work was spent",
       {1, -3, 3, -1},
       false,
       Kind::None,
       "= x\u00b3 + 3x\u00b2 + 3x + 1",
       Also::Nothing,
       ""},
      {"a vertex said where the exact work was spent",
       {4, 0, -1, 0},
       false,
       Kind::YAxis,
       "= \u2212x\u00b2 + 4",
       Also::Nothing,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Examination e = examined(c.f, c.exact_work).examination;
    const SymmetrySolution s = symmetry_of(e);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(written(s.mirrored), c.mirrored);
    EXPECT_EQ(s.also, c.also);
    // The axis is read only where also announces one, so the other rows leave x empty. For {0, 1,
    // 3, 0} it is −1/(2 · 3) = −1/6.
    EXPECT_EQ(s.also == Also::Axis ? said(s.axis) : "", c.x);
  }
}

}  // namespace
}  // namespace kurve
