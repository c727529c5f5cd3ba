// The solution's head and which records stand: every record from f as typed, those that
// need no exact work where it was spent, none where a coefficient is not finite.
#include "solution/solve.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "solution/examined.hpp"

namespace kurve {
namespace {

using test_support::examined;
using test_support::written;
using Symmetry = SymmetrySolution::Kind;
using Also = SymmetrySolution::Also;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Solve, BuildsTheRecordsThatTheWorkDoneAllows) {
  const struct {
    const char* catches;
    Coefficients f;
    bool exact_work;
    bool finite;
    bool cut;
    const char* function;  // the discussion's first line, "" where there is none
    const char* leading;   // the ends' term, "" where there is none
    Symmetry symmetry;
    Also also;  // what the symmetry adds: W, the axis, or nothing
    bool report_note;
    const char* bound;  // the range's bound, as data: "" where there is none
  } cases[] = {
      {"a function line of a coefficient that is not finite",
       {kInfinity, 0, 0, 1},
       true,
       false,
       false,
       "",
       "",
       Symmetry::None,
       Also::Nothing,
       false,
       ""},
      {"f's coefficients other than typed; a cubic's W left out of the symmetry",
       {1.5, 0, -2.25, 0.125},
       true,
       true,
       false,
       "= 0.125x\u00b3 \u2212 2.25x\u00b2 + 1.5",
       "= 0.125x\u00b3",
       Symmetry::None,
       Also::W,
       false,
       ""},
      {"the note on the report left out",
       {0, 0.27, 0.9, 1},
       true,
       true,
       false,
       "= x\u00b3 + 0.9x\u00b2 + 0.27x",
       "= x\u00b3",
       Symmetry::None,
       Also::W,
       true,
       ""},
      {"a parabola's range left out",
       {0, -2, 1, 0},
       true,
       true,
       false,
       "= x\u00b2 \u2212 2x",
       "= x\u00b2",
       Symmetry::None,
       Also::Axis,
       false,
       "-1.000000"},
      {"f, the symmetry and the ends lost where the exact work was spent",
       {0, -3, 0, 1},
       false,
       true,
       true,
       "= x\u00b3 \u2212 3x",
       "= x\u00b3",
       Symmetry::Origin,
       Also::Nothing,
       false,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const test_support::Examined e = examined(c.f, c.exact_work);
    const Solution s = solve(e.analysis, e.examination);
    EXPECT_EQ(s.finite, c.finite);
    EXPECT_EQ(s.cut, c.cut);
    EXPECT_EQ(s.function.empty() ? "" : written(s.function), c.function);
    EXPECT_EQ(s.limits.leading.coefficient.digits.empty() ? "" : written({s.limits.leading}),
              c.leading);
    EXPECT_EQ(s.symmetry.kind, c.symmetry);
    EXPECT_EQ(s.symmetry.also, c.also);
    EXPECT_EQ(s.report_note.shown, c.report_note);
    EXPECT_EQ(s.range.bound.data, c.bound);
  }
}

}  // namespace
}  // namespace kurve
