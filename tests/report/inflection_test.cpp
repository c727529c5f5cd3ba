/*
 * Checks the inflection point of a cubic, first as computed and then as printed. The analysis
 * solves f'' = 0 and gives a count with one point, compared bit by bit so that the sign of a zero
 * counts. The printing is tested on results made by hand, and there that sign must be gone.
 */
#include "report/inflection.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/bits.hpp"
#include "support/memory_files.hpp"

namespace kurve {
namespace {

using kurve::test_support::bits;

struct InflectionCase {
  const char* catches;
  Coefficients f;
  RootCount count;
  // For 1.5 - 2.25x + 0.75x^2 + 0.125x^3, x is -1.5 / 0.75 = -2 and the value is 1.5 + 4.5 + 3 - 1
  // = 8. Without a cubic term there is no single point, and w must stay (0, 0).
  Point w;
};

const InflectionCase kCases[] = {
    {"numerator not negated before dividing: x must be -0",
     {0.0, -3.0, 0.0, 1.0},
     RootCount::One,
     {-0.0, 0.0}},
    {"-0 / -6 must be +0", {0.0, 3.0, 0.0, -1.0}, RootCount::One, {0.0, 0.0}},
    {"wrong coefficients of f''", {1.5, -2.25, 0.75, 0.125}, RootCount::One, {-2.0, 8.0}},
    {"inflection point not where the saddle is", {0.0, 3.0, -3.0, 1.0}, RootCount::One, {1.0, 1.0}},
    {"constant term lost", {2.0, -12.0, 0.0, 1.0}, RootCount::One, {-0.0, 2.0}},
    {"parabola given an inflection point", {4.0, 0.0, -1.0, 0.0}, RootCount::None, {}},
    {"line not told apart from a parabola", {5.0, 2.0, 0.0, 0.0}, RootCount::Everywhere, {}},
};

TEST(AnalyseInflection, SolvesTheSecondDerivative) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catches);
    const InflectionResult r = analyse_inflection(c.f);
    EXPECT_EQ(r.count, c.count);
    // Compared for every count, so a point left behind where there is none also fails.
    EXPECT_EQ(bits(r.w.x), bits(c.w.x)) << std::hexfloat << r.w.x;
    EXPECT_EQ(bits(r.w.y), bits(c.w.y)) << std::hexfloat << r.w.y;
  }
}

// The first case links both tests: the analysis must keep x = -0, but printing it directly with
// six decimals would give -0.000000, so the printer has to drop the sign.
TEST(PrintInflection, WritesHeaderThenThePointOrItsAbsence) {
  const struct {
    const char* catches;
    InflectionResult result;
    const char* line;
  } cases[] = {
      {"minus sign on x = -0",
       {RootCount::One, {-0.0, 0.0}},
       "Wendepunkt W(0.000000 | 0.000000)\n"},
      {"x and y swapped", {RootCount::One, {-2.0, 8.0}}, "Wendepunkt W(-2.000000 | 8.000000)\n"},
      {"no root printed as a point", {RootCount::None, {}}, "Es gibt keine Wendepunkte\n"},
      {"zero everywhere printed as a point",
       {RootCount::Everywhere, {}},
       "Es gibt keine Wendepunkte\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    kurve::test_support::OutputCapture out;
    print_inflection(out.get(), c.result);
    EXPECT_EQ(out.text(), std::string("Fuer die Wendepunkte gilt::\n") + c.line);
  }
}

}  // namespace
}  // namespace kurve
