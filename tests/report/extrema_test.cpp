/*
 * Checks the search for a cubic's extreme points and the printing of its result as two separate
 * steps. The analysis cases go from coefficients to a result that holds a count, up to two kinds
 * and four point slots, and are compared bit by bit. The printing cases start from results filled
 * in by hand, so they do not depend on the analysis and can hold combinations it is not asked for
 * here. The slots tie both together: the letter gives the kind, the number says which root of f'
 * it was.
 */
#include "report/extrema.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/bits.hpp"
#include "support/memory_files.hpp"

namespace kurve {
namespace {

using kurve::test_support::bits;

// Compares bits because == takes -0 and +0 as equal, and the sign of a zero matters here. On
// failure the value is shown in hexadecimal, where a difference in the last bit can be seen.
void expect_same_point(const Point& actual, const Point& expected, const char* slot) {
  EXPECT_EQ(bits(actual.x), bits(expected.x)) << slot << ".x = " << std::hexfloat << actual.x;
  EXPECT_EQ(bits(actual.y), bits(expected.y)) << slot << ".y = " << std::hexfloat << actual.y;
}

struct ExtremaCase {
  const char* catches;
  Coefficients f;
  // Only the members that matter are named. For x^3 - 3x the quadratic formula for f' = 3x^2 - 3
  // gives +6/6 = 1 first, a minimum, so it goes to t1, and -6/6 = -1 second, a maximum, so it goes
  // to h2. For -x^3 + 3x the divisor is -6, so the first root is the left one, at -1.
  ExtremaResult expected;
};

constexpr auto kNone = RootCount::None;
constexpr auto kOne = RootCount::One;
constexpr auto kTwo = RootCount::Two;
constexpr auto kUndecided = PointKind::Undecided;
constexpr auto kMinimum = PointKind::Minimum;
constexpr auto kMaximum = PointKind::Maximum;

// Expected bits worked out one rounding at a time outside the program. Slots not listed
// must stay (0, 0).
const ExtremaCase kCases[] = {
    // a3 = 0: f' is linear or constant.
    {"x = (-0)/(-2) must be +0",
     {4.0, 0.0, -1.0, 0.0},
     {.count = kOne, .kind1 = kMaximum, .h1 = {0.0, 4.0}}},
    {"parabola's vertex misclassified",
     {1.0, 2.0, 1.0, 0.0},
     {.count = kOne, .kind1 = kMinimum, .t1 = {-1.0, 0.0}}},
    {"straight line given an extreme point", {5.0, 2.0, 0.0, 0.0}, {.count = kNone}},
    {"constant not told apart", {0.0, 0.0, 0.0, 0.0}, {.count = RootCount::Everywhere}},
    {"constant term taken for f'", {7.0, 0.0, 0.0, 0.0}, {.count = RootCount::Everywhere}},
    // Discriminant below zero.
    {"no root of f' found anyway", {0.0, 1.0, 0.0, 1.0}, {.count = kNone}},
    // Discriminant zero: one stationary point, often a saddle.
    {"saddle at -0 decided", {0.0, 0.0, 0.0, 1.0}, {.count = kOne, .kind1 = kUndecided}},
    {"saddle at 1 decided", {0.0, 3.0, -3.0, 1.0}, {.count = kOne, .kind1 = kUndecided}},
    {"tiny positive curvature rounded away",
     {0.0, 0.27, 0.9, 1.0},
     {.count = kOne, .kind1 = kMinimum, .t1 = {-0x1.3333333333333p-2, -0x1.ba5e353f7ced9p-6}}},
    {"tiny negative curvature rounded away",
     {0.0, 0.27, -0.9, 1.0},
     {.count = kOne, .kind1 = kMaximum, .h1 = {0x1.3333333333333p-2, 0x1.ba5e353f7ced9p-6}}},
    {"saddle with exactly zero curvature decided",
     {0.0, 0.12, 0.6, 1.0},
     {.count = kOne, .kind1 = kUndecided}},
    // Discriminant above zero: the first point has +sqrt(D).
    {"x^3 - 3x: points swapped or misfiled",
     {0.0, -3.0, 0.0, 1.0},
     {.count = kTwo, .kind1 = kMinimum, .kind2 = kMaximum, .t1 = {1.0, -2.0}, .h2 = {-1.0, 2.0}}},
    {"points ordered by x instead of by +sqrt(D)",
     {0.0, 3.0, 0.0, -1.0},
     {.count = kTwo, .kind1 = kMinimum, .kind2 = kMaximum, .t1 = {-1.0, -2.0}, .h2 = {1.0, 2.0}}},
    {"irrational points misrounded",
     {1.5, -2.25, 0.75, 0.125},
     {.count = kTwo,
      .kind1 = kMinimum,
      .kind2 = kMaximum,
      .t1 = {0x1.298b075b4b6a5p+0, 0x1.8246d9bc37630p-4},
      .h2 = {-0x1.4a62c1d6d2da9p+2, 0x1.fcfb724c87914p+3}}},
    {"constant term lost",
     {2.0, -12.0, 0.0, 1.0},
     {.count = kTwo, .kind1 = kMinimum, .kind2 = kMaximum, .t1 = {2.0, -14.0}, .h2 = {-2.0, 18.0}}},
};

TEST(AnalyseExtrema, FindsAndClassifiesStationaryPoints) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catches);
    const ExtremaResult r = analyse_extrema(c.f);
    EXPECT_EQ(r.count, c.expected.count);
    // A kind means something only if its point exists, so with no root, or with f' zero
    // everywhere, neither is compared.
    if (r.count == RootCount::One || r.count == RootCount::Two) {
      EXPECT_EQ(r.kind1, c.expected.kind1);
    }
    if (r.count == RootCount::Two) {
      EXPECT_EQ(r.kind2, c.expected.kind2);
    }
    // All four slots are compared in each case, also the unused ones: a point filed in the wrong
    // slot, or in two, shows up as a slot that is not (0, 0).
    expect_same_point(r.h1, c.expected.h1, "H1");
    expect_same_point(r.t1, c.expected.t1, "T1");
    expect_same_point(r.h2, c.expected.h2, "H2");
    expect_same_point(r.t2, c.expected.t2, "T2");
  }
}

// Only huge or tiny inputs get here; the plain IEEE comparisons must carry them through.
TEST(AnalyseExtrema, CarriesInfinitiesAndNanWithoutFailing) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // With a1 = 0 and a3 infinite, their product is NaN. Every ordering or equality test with NaN is
  // false, so such a discriminant must end as no root, not as two.
  EXPECT_EQ(analyse_extrema({0.0, 0.0, 0.0, kInf}).count, RootCount::None);     // D = NaN
  EXPECT_EQ(analyse_extrema({0.0, 1e300, 0.0, 1e300}).count, RootCount::None);  // D = -inf
  // The coefficients have opposite signs, so their product overflows to the side that makes D
  // positive. Only the count is checked, not the points.
  const ExtremaResult wide = analyse_extrema({0.0, -1e300, 0.0, 1e300});        // D = +inf
  EXPECT_EQ(wide.count, RootCount::Two);
}

struct PrintCase {
  const char* catches;
  // Unused slots hold 9.0 in two cases, so that reading the wrong one would be seen in the text.
  // The pair with the maximum first has to be made by hand: at the root with +sqrt(D), f'' equals
  // +sqrt(D), so in exact arithmetic the first point is a minimum.
  ExtremaResult result;
  const char* text;
};

const PrintCase kPrintCases[] = {
    {"no root printed as a point", {.count = kNone}, "Es gibt keine Extrempunkte\n"},
    {"f' zero everywhere reported",
     {.count = RootCount::Everywhere},
     "Es gibt keine Extrempunkte\n"},
    {"undecided point printed as an extremum",
     {.count = kOne, .kind1 = kUndecided},
     "Aussage Hochpunkt bzw. Tiefpunkt nicht moeglich\n"},
    {"one minimum from the wrong slot",
     {.count = kOne, .kind1 = kMinimum, .h1 = {9.0, 9.0}, .t1 = {-1.0, 0.0}},
     "Tiefpunkt T(-1.000000 | 0.000000)\n"},
    {"one maximum from the wrong slot",
     {.count = kOne, .kind1 = kMaximum, .h1 = {0.0, 4.0}, .t1 = {9.0, 9.0}},
     "Hochpunkt H(0.000000 | 4.000000)\n"},
    {"labels of the usual pair mixed up (\"1. Tiefpunkt\", \"2.Hochpunkt\")",
     {.count = kTwo, .kind1 = kMinimum, .kind2 = kMaximum, .t1 = {1.0, -2.0}, .h2 = {-1.0, 2.0}},
     "1. Tiefpunkt T1(1.000000 | -2.000000)\n2.Hochpunkt H2(-1.000000 | 2.000000)\n"},
    {"maximum-first pair printed from the minimum-first slots",
     {.count = kTwo, .kind1 = kMaximum, .kind2 = kMinimum, .h1 = {0.5, 0.25}, .t2 = {-0.5, -0.25}},
     "1.Hochpunkt H1(0.500000 | 0.250000)\n2. Tiefpunkt T2(-0.500000 | -0.250000)\n"},
    {"undecided pair printed as the maximum fallback",
     {.count = kTwo, .kind1 = kUndecided, .kind2 = kUndecided},
     "Aussage ueber 1. Extrempunkt (Hochpunkt bzw. Tiefpunkt) nicht moeglich\n"
     "Aussage ueber 2. Extrempunkt (Hochpunkt bzw. Tiefpunkt) nicht moeglich\n"},
};

TEST(PrintExtrema, WritesHeaderThenOneLinePerPoint) {
  for (const auto& c : kPrintCases) {
    SCOPED_TRACE(c.catches);
    kurve::test_support::OutputCapture out;
    print_extrema(out.get(), c.result);
    // The header comes first whatever the result. The text is compared character by character,
    // including the uneven spacing of "1. Tiefpunkt" and "2.Hochpunkt", so tidying the labels
    // breaks this test.
    EXPECT_EQ(out.text(), std::string("hat die folgenden Extrempunkte:\n") + c.text);
  }
}

}  // namespace
}  // namespace kurve
