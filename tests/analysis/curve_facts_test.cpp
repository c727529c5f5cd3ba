// The curve discussion's facts beyond the zeros, each decided exactly: symmetry, end
// behaviour, monotonicity, curvature with the tangent, range, and the exact value of what
// the report prints.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "analysis/examination.hpp"

namespace kurve {
namespace {

// "-3/2" for a fraction, reduced by trying small common factors: for reading rows.
std::string text_of(const Rational& r) {
  // round_fixed gives whole digits that this helper reads as millionths, so 1/12 arrives as 83333
  // and leaves as "0.083333~". The expected strings below are written in this form.
  const RoundedDecimal d = round_fixed(ExactReal(r));
  std::string digits = std::to_string(d.digits);
  // Seven digits guarantee one before the point: 83333 becomes 0083333. Without the padding, the
  // insertion position below would wrap around for values under 0.1.
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  digits.insert(digits.size() - 6, ".");
  while (digits.back() == '0') digits.pop_back();
  // The loop above stops at the point, so a whole number such as 8.000000 is left as "8." and
  // loses its point here.
  if (digits.back() == '.') digits.pop_back();
  // The mark "~" says that six places did not hold the whole value. A row without it therefore
  // also asserts that the fraction is exactly the decimal shown.
  return (d.negative ? "-" : "") + digits + (d.exact ? "" : "~");
}

// Coefficients stand in ascending order, so {0, -3, 0, 1} is x^3 - 3x. Comparing with exactly zero
// makes 1e-300 break the symmetry, while -0.0 compares equal to 0 and does not.
TEST(CurveFacts, SymmetryIsDecidedByExactlyZeroCoefficients) {
  const struct {
    // Names the mistake the row would expose, not the behaviour expected of it.
    const char* catches;
    Coefficients f;
    Symmetry expected;
  } cases[] = {
      {"odd powers only", {0, -3, 0, 1}, Symmetry::Origin},
      {"even powers only", {4, 0, -1, 0}, Symmetry::YAxis},
      {"f = 0 is both", {0, 0, 0, 0}, Symmetry::Both},
      {"a constant is even", {3, 0, 0, 0}, Symmetry::YAxis},
      {"-0 taken for a coefficient", {-0.0, 1, -0.0, 0}, Symmetry::Origin},
      {"a tiny constant term ignored", {1e-300, -3, 0, 1}, Symmetry::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(symmetry_of(c.f), c.expected);
  }
}

// An odd degree sends the two ends apart, an even one sends them the same way, and the sign of the
// leading coefficient picks which. The falling cubic leads with -1e-300, so a tolerance around
// zero would turn it into a parabola with degree 2.
TEST(CurveFacts, EndBehaviourFollowsTheDegreeAndTheLeadingSign) {
  const struct {
    const char* catches;
    Coefficients f;
    // The zero function has degree -1, which keeps it apart from a nonzero constant with degree 0.
    int degree;
    Limit plus;
    Limit minus;
  } cases[] = {
      {"a cubic", {0, -3, 0, 1}, 3, Limit::PlusInfinity, Limit::MinusInfinity},
      {"a falling cubic", {0, 0, 5, -1e-300}, 3, Limit::MinusInfinity, Limit::PlusInfinity},
      {"a parabola opening downwards",
       {4, 0, -1, 0},
       2,
       Limit::MinusInfinity,
       Limit::MinusInfinity},
      {"a line", {5, 2, 0, 0}, 1, Limit::PlusInfinity, Limit::MinusInfinity},
      {"a constant", {5, 0, 0, 0}, 0, Limit::Constant, Limit::Constant},
      {"f = 0", {0, 0, 0, 0}, -1, Limit::Constant, Limit::Constant},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const EndBehaviour ends = end_behaviour(c.f);
    EXPECT_EQ(ends.degree, c.degree);
    EXPECT_EQ(ends.plus, c.plus);
    EXPECT_EQ(ends.minus, c.minus);
  }
}

// The directions and the turns between them, "rising -1 falling 1 rising".
std::string monotonicity_text(Coefficients f) {
  // Turns lie between neighbouring directions, so n directions need n - 1 turns: x^3 - 3x has
  // three directions and turns at -1 and 1.
  const Monotonicity m = monotonicity_of(f);
  std::string text;
  for (std::size_t i = 0; i < m.directions.size(); ++i) {
    // The turn before direction i has index i - 1. It passes through a double, and text_of would
    // add "~" if that double missed -1 or 1 even slightly.
    if (i > 0) text += " " + text_of(Rational::of(approximate(m.turns[i - 1]))) + " ";
    text += m.directions[i] == Direction::Rising
                ? "rising"
                : (m.directions[i] == Direction::Falling ? "falling" : "constant");
  }
  return text;
}

// A zero of f' alone is not a turn: x^3 has f' = 3x^2, which is 0 at 0 but positive on both sides,
// so one direction is expected rather than two rising pieces.
TEST(CurveFacts, MonotonicityChangesOnlyWhereTheSlopeChangesSign) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* expected;
  } cases[] = {
      {"x^3 - 3x", {0, -3, 0, 1}, "rising -1 falling 1 rising"},
      {"-x^3 + 3x: the directions of a falling cubic",
       {0, 3, 0, -1},
       "falling -1 rising 1 falling"},
      {"x^3: a zero of f' without a change of sign", {0, 0, 0, 1}, "rising"},
      {"x^3 + x: no zero of f'", {0, 1, 0, 1}, "rising"},
      {"a parabola's vertex", {1, -2, 1, 0}, "falling 1 rising"},
      {"a line", {5, -2, 0, 0}, "falling"},
      {"a constant", {5, 0, 0, 0}, "constant"},
      // f' = 3x^2 + 1.8x + 0.27 with the doubles 0.9 and 0.27: its discriminant is below 0
      // exactly, although it rounds to 0 in the report.
      {"the report's rounded saddle", {0, 0.27, 0.9, 1}, "rising"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(monotonicity_text(c.f), c.expected);
  }
}

// For the worked example f'' = 1.5 + 0.75x is 0 at x = -2. There y = 1.5 + 4.5 + 3 - 1 = 8, the
// slope is -2.25 - 3 + 1.5 = -3.75, and the tangent meets the y-axis at 8 - (-3.75)(-2) = 0.5.
TEST(CurveFacts, CurvatureAndTheTangentAtTheInflectionPointAreExact) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* x;
    const char* y;
    const char* slope;
    const char* intercept;
    // The bend to the left of the inflection point. With a positive leading coefficient f'' is
    // negative there, hence Right; a negative one gives Left.
    Bend before;
  } cases[] = {
      {"x^3 - 3x", {0, -3, 0, 1}, "0", "0", "-3", "0", Bend::Right},
      {"the worked example's tangent",
       {1.5, -2.25, 0.75, 0.125},
       "-2",
       "8",
       "-3.75",
       "0.5",
       Bend::Right},
      {"a saddle's flat tangent", {-1, 3, -3, 1}, "1", "0", "0", "0", Bend::Right},
      {"a falling cubic bends left first", {0, 0, 0, -2}, "0", "0", "0", "0", Bend::Left},
      {"a third, not rounded first",
       {0, 0, 1, 1},
       "-0.333333~",
       "0.074074~",
       "-0.333333~",
       "-0.037037~",
       Bend::Right},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Curvature curvature = curvature_of(c.f);
    // The point and tangent mean something only if the curvature turns, so a failure ends the test
    // here instead of comparing fields without meaning.
    ASSERT_TRUE(curvature.turns);
    EXPECT_EQ(text_of(curvature.x), c.x);
    EXPECT_EQ(text_of(curvature.y), c.y);
    EXPECT_EQ(text_of(curvature.slope), c.slope);
    EXPECT_EQ(text_of(curvature.intercept), c.intercept);
    EXPECT_EQ(curvature.before, c.before);
  }
  // Without an inflection point, before holds the bend of the entire curve: f'' = -2 gives Right,
  // and a line with f'' = 0 gives Straight.
  EXPECT_FALSE(curvature_of({4, 0, -1, 0}).turns);
  EXPECT_EQ(curvature_of({4, 0, -1, 0}).before, Bend::Right);
  EXPECT_EQ(curvature_of({4, 1, 0, 0}).before, Bend::Straight);
}

TEST(CurveFacts, TheRangeOfAParabolaEndsAtItsVertex) {
  // 1 - 2x + x^2 is (x - 1)^2, so its least value is 0, reached at x = 1.
  const ValueRange up = value_range_of({1, -2, 1, 0});
  EXPECT_EQ(up.kind, RangeKind::UpFrom);
  EXPECT_EQ(text_of(up.bound), "0");
  const ValueRange down = value_range_of({0, 1, -3, 0});  // vertex at 1/6, value 1/12
  EXPECT_EQ(down.kind, RangeKind::DownFrom);
  EXPECT_EQ(text_of(down.bound), "0.083333~");
  EXPECT_EQ(value_range_of({0, -3, 0, 1}).kind, RangeKind::AllReals);
  EXPECT_EQ(value_range_of({5, 2, 0, 0}).kind, RangeKind::AllReals);
  EXPECT_EQ(value_range_of({5, 0, 0, 0}).kind, RangeKind::Single);
}

TEST(CurveFacts, PrintedValueIsWhatTheReportsWriterPrints) {
  const struct {
    const char* catches;
    double value;
    const char* printed;
  } cases[] = {
      {"a tie rounded to even", 0.0078125, "0.007813"},
      {"a negative tie", -0.0078125, "-0.007813"},
      {"0.1 taken as exact", 0.1, "0.1"},
      {"a carry into the whole part", 0.9999995, "1"},
      {"a whole number", 1e22, "10000000000000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // 0.0078125 is exactly 7812.5 millionths; the expected 0.007813 shows that ties go away from
    // zero, where rounding to even would give 0.007812.
    const Rational printed = printed_value(c.value);
    const RoundedDecimal d = round_fixed(ExactReal(printed));
    // A printed value already fits the printed places, so rounding it a second time must lose
    // nothing.
    EXPECT_TRUE(d.exact);
    std::string text = (d.negative ? "-" : "") + std::to_string(d.digits);
    // text_of assumes millionths. 1e22 comes with another exponent, so it is compared as the
    // fraction 10^22 / 1 instead.
    if (d.exponent == -6) {
      EXPECT_EQ(text_of(printed), c.printed);
    } else {
      EXPECT_EQ(printed, (Rational{BigInteger::power_of_ten(22), BigInteger(1)})) << text;
    }
  }
  // The printed value is 1/10, whereas the double is 3602879701896397 / 2^55.
  EXPECT_FALSE(printed_value(0.1) == Rational::of(0.1)) << "0.1 is not a double";
}

// A double as a fraction in lowest terms: the exact analyses' numbers stay as short as the
// coefficients a school uses.
TEST(CurveFacts, ADoubleIsAFractionInLowestTerms) {
  const struct {
    const char* catches;
    double value;
    BigInteger numerator;
    BigInteger denominator;
  } cases[] = {
      {"a whole number over 2^52", 1.0, BigInteger(1), BigInteger(1)},
      {"three quarters", -0.75, BigInteger(-3), BigInteger(4)},
      {"0.1 as the double it is", 0.1, BigInteger(3602879701896397), BigInteger::shifted(1, 55)},
      {"0 as 0/1, not over 2^1010", 0.0, BigInteger(0), BigInteger(1)},
      {"-0", -0.0, BigInteger(0), BigInteger(1)},
      {"the least subnormal", 4.9e-324, BigInteger(1), BigInteger::shifted(1, 1074)},
      {"a large whole number", 0x1p70, BigInteger::shifted(1, 70), BigInteger(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Rational r = Rational::of(c.value);
    // Both parts are compared separately, since comparing values alone could let 2/2 pass for 1/1.
    // The sign belongs to the numerator: -0.75 is -3 over 4.
    EXPECT_TRUE(r.numerator == c.numerator);
    EXPECT_TRUE(r.denominator == c.denominator);
  }
}

// The report's printed points against the true points they stand for.
TEST(CurveFacts, TheReportsPointsAreExactOnlyWhereTheyAreTheTruePoints) {
  // For x^2 + x^3 the extrema are at 0 and -2/3 and the inflection at -1/3; the first point is the
  // one at 0, hence exact. A parabola has no inflection point, and its flag is expected to be
  // false.
  const struct {
    const char* catches;
    Coefficients f;
    bool first_x;
    bool first_y;
    bool inflection_x;
    bool agrees;
  } cases[] = {
      {"x^3 - 3x: all exact", {0, -3, 0, 1}, true, true, true, true},
      {"1 + sqrt(...) is no decimal", {1.5, -2.25, 0.75, 0.125}, false, false, true, true},
      {"a parabola's vertex", {1, -2, 1, 0}, true, true, false, true},
      {"a third is rounded, 0 is not", {0, 0, 1, 1}, true, true, false, true},
      {"a saddle the report rounds to a minimum", {0, 0.27, 0.9, 1}, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // analyse produces the report's rounded numbers, and examine holds them against the exact
    // results. report_agrees is false for the last row because the report shows a minimum where
    // the exact curve only rises.
    const Examination e = examine(analyse(c.f));
    EXPECT_EQ(e.first.x_exact, c.first_x);
    EXPECT_EQ(e.first.y_exact, c.first_y);
    EXPECT_EQ(e.inflection.x_exact, c.inflection_x);
    EXPECT_EQ(e.report_agrees, c.agrees);
  }
  // An infinite coefficient has no fraction, so the examination must report it as not finite.
  EXPECT_FALSE(examine(analyse({std::numeric_limits<double>::infinity(), 0, 0, 1})).finite);
}

}  // namespace
}  // namespace kurve
