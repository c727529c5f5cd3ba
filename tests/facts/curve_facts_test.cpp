// The curve discussion's facts beyond the zeros, each decided exactly: symmetry, end
// behaviour, monotonicity, curvature with the tangent, range, and the exact value of what
// the report prints.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "facts/examination.hpp"

namespace kurve {
namespace {

// "-3/2" for a fraction, reduced by trying small common factors: for reading rows.
std::string text_of(const Rational& r) {
  // The digits are read as a count of millionths and d.exponent is not looked at, so a caller may
  // pass only values that round_fixed gives with exponent -6. -3/2 arrives as 1500000 with the
  // negative flag and leaves as "-1.5".
  const RoundedDecimal d = round_fixed(ExactReal(r));
  std::string digits = std::to_string(d.digits);
  // Seven digits are needed so that one still stands before the point. 1/12 gives 83333, padded to
  // "0083333" and then written "0.083333".
  if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
  digits.insert(digits.size() - 6, ".");
  while (digits.back() == '0') digits.pop_back();
  // A whole number has lost its six zeros by now, "3.000000" being down to "3.", so the point goes
  // too. The point also stops the loop above from eating the zeros of a number such as 10.
  if (digits.back() == '.') digits.pop_back();
  // The "~" marks a value that six decimals do not hold exactly. An expected text without it
  // therefore also asserts that the value is exact.
  return (d.negative ? "-" : "") + digits + (d.exact ? "" : "~");
}

// Coefficients run from the constant upwards, so {0, -3, 0, 1} is x^3 - 3x. Zero a0 and a2 leave
// odd powers and symmetry about the origin; zero a1 and a3 leave even powers and symmetry about
// the y-axis. The comparison has no tolerance: 1e-300 breaks the symmetry, while -0.0 equals 0 and
// does not.
TEST(CurveFacts, SymmetryIsDecidedByExactlyZeroCoefficients) {
  const struct {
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
    // The trace puts the row's mistake into a failure message, which otherwise would not tell
    // which row of the loop failed.
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(symmetry_of(c.f), c.expected);
  }
}

// An odd degree sends the two ends to opposite infinities, an even one of at least 2 to the same.
// In 5x^2 - 1e-300 x^3 the cubic term overtakes the square only beyond x = 5e300, yet it alone
// decides both ends.
TEST(CurveFacts, EndBehaviourFollowsTheDegreeAndTheLeadingSign) {
  const struct {
    const char* catches;
    Coefficients f;
    // f = 0 has degree -1, which keeps it apart from a constant other than 0, whose degree is 0.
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
  // There must be one direction more than there are turns, because turn i - 1 is written between
  // directions i - 1 and i.
  const Monotonicity m = monotonicity_of(f);
  std::string text;
  for (std::size_t i = 0; i < m.directions.size(); ++i) {
    // A turn passes through a double on its way to text_of. The turns expected below are -1 and 1,
    // which a double holds exactly, so they print without "~".
    if (i > 0) text += " " + text_of(Rational::of(approximate(m.turns[i - 1]))) + " ";
    text += m.directions[i] == Direction::Rising
                ? "rising"
                : (m.directions[i] == Direction::Falling ? "falling" : "constant");
  }
  return text;
}

// A zero of f' splits the directions only if f' has different signs on its two sides. For x^3, f'
// = 3x^2 is 0 at 0 and positive on both sides, so one "rising" is expected and not two with a turn
// at 0.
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

// The inflection point lies at x = -a2/(3 a3), and the tangent there is y = slope x + intercept.
// In the worked example x = -0.75/0.375 = -2, y = 1.5 + 4.5 + 3 - 1 = 8, the slope is -2.25 - 3 +
// 1.5 = -3.75 and the intercept is 8 - 7.5 = 0.5.
TEST(CurveFacts, CurvatureAndTheTangentAtTheInflectionPointAreExact) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* x;
    const char* y;
    const char* slope;
    const char* intercept;
    // The bend left of the inflection point, given by the sign of f'' = 2 a2 + 6 a3 x there:
    // negative for a positive a3, which is a bend to the right, and the reverse for a negative a3.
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
    // An assertion that ends the test, since the point and its tangent mean something only where
    // the curvature turns.
    ASSERT_TRUE(curvature.turns);
    EXPECT_EQ(text_of(curvature.x), c.x);
    EXPECT_EQ(text_of(curvature.y), c.y);
    EXPECT_EQ(text_of(curvature.slope), c.slope);
    EXPECT_EQ(text_of(curvature.intercept), c.intercept);
    EXPECT_EQ(curvature.before, c.before);
  }
  // Below degree three f'' is constant, so nothing turns and before describes the whole curve: f''
  // = -2 for 4 - x^2 gives Right, and f'' = 0 for a line gives Straight.
  EXPECT_FALSE(curvature_of(Coefficients{4, 0, -1, 0}).turns);
  EXPECT_EQ(curvature_of(Coefficients{4, 0, -1, 0}).before, Bend::Right);
  EXPECT_EQ(curvature_of(Coefficients{4, 1, 0, 0}).before, Bend::Straight);
}

TEST(CurveFacts, TheRangeOfAParabolaEndsAtItsVertex) {
  // 1 - 2x + x^2 is (x - 1)^2, so its least value is exactly 0 and the bound prints without "~".
  const ValueRange up = value_range_of(Coefficients{1, -2, 1, 0});
  EXPECT_EQ(up.kind, RangeKind::UpFrom);
  EXPECT_EQ(text_of(up.bound), "0");
  const ValueRange down = value_range_of(Coefficients{0, 1, -3, 0});  // vertex at 1/6, value 1/12
  EXPECT_EQ(down.kind, RangeKind::DownFrom);
  EXPECT_EQ(text_of(down.bound), "0.083333~");
  // An odd degree reaches every real number, so a cubic and a line have no bound; a constant has a
  // single value.
  EXPECT_EQ(value_range_of(Coefficients{0, -3, 0, 1}).kind, RangeKind::AllReals);
  EXPECT_EQ(value_range_of(Coefficients{5, 2, 0, 0}).kind, RangeKind::AllReals);
  EXPECT_EQ(value_range_of(Coefficients{5, 0, 0, 0}).kind, RangeKind::Single);
}

// 0.0078125 is 2^-7, so the double is an exact tie between 0.007812 and 0.007813. Rounding to even
// would pick the first; the rows expect the one farther from zero, with either sign.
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
    const Rational printed = printed_value(c.value);
    const RoundedDecimal d = round_fixed(ExactReal(printed));
    // A printed value has at most six decimals, so rounding it to six again must lose nothing.
    EXPECT_TRUE(d.exact);
    std::string text = (d.negative ? "-" : "") + std::to_string(d.digits);
    // text_of counts in millionths, and 1e22 would be 10^28 of them, more than a 64-bit integer
    // holds. A value with another exponent is compared as a fraction instead.
    if (d.exponent == -6) {
      EXPECT_EQ(text_of(printed), c.printed);
    } else {
      // 10^22 is itself a double, because 5^22 is below 2^53, so all its printed digits are true
      // ones and the fraction must be exactly 10^22.
      EXPECT_EQ(printed, (Rational{BigInteger::power_of_ten(22), BigInteger(1)})) << text;
    }
  }
  // The printed 0.1 stands for 1/10, while Rational::of keeps the double's own binary value, so
  // the two must differ.
  EXPECT_FALSE(printed_value(0.1) == Rational::of(0.1)) << "0.1 is not a double";
}

// A double as a fraction in lowest terms: the exact analyses' numbers stay as short as the
// coefficients a school uses.
TEST(CurveFacts, ADoubleIsAFractionInLowestTerms) {
  // The sign belongs to the numerator and the denominator stays positive: -0.75 is -3 over 4. Both
  // zeros become 0/1, and 4.9e-324 is read as the least subnormal, 2^-1074.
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
    // The two parts are compared separately, since 6/8 and 3/4 are the same number and a
    // comparison by value could not show a fraction left unreduced.
    EXPECT_TRUE(r.numerator() == c.numerator);
    EXPECT_TRUE(r.denominator() == c.denominator);
  }
}

// The report's floating-point points against those of f as typed: each difference the
// discussion must name once, and none where the report is right.
TEST(CurveFacts, FindsWhereTheReportDiffersFromTheTypedFunction) {
  // The flags are independent, so a row shows which check must notice a difference and which must
  // stay quiet. For 1e308 x^3 the factor 3 in f' already passes the largest double, about 1.8e308,
  // and the count is what must fail.
  const struct {
    const char* catches;
    Coefficients f;
    bool count_right;
    bool kinds_right;   // every line paired with f's point has f's kind
    // x^3 - 1e18 x has its extrema near x = ±5.77e8, where y is near ∓3.85e26. That is more digits
    // than a double carries, so the digits differ although count and kinds are right.
    bool digits_right;  // and prints its digits
    bool inflection_right;
  } cases[] = {
      {"x^3 - 3x: all right", {0, -3, 0, 1}, true, true, true, true},
      {"1 +- sqrt(10) rounded alike", {1.5, -2.25, 0.75, 0.125}, true, true, true, true},
      {"nicht moeglich is right at a saddle", {0, 0.12, 0.6, 1}, true, true, true, true},
      {"a saddle the report rounds to a minimum", {0, 0.27, 0.9, 1}, true, false, true, true},
      {"the doubles' 4.4e-16 at a double zero, 0 as typed",
       {0, -1.96, 2.8, -1},
       true,
       true,
       true,
       true},
      {"a half of a millionth the typed W hits", {976, 3.67, -21, 0.64}, true, true, true, true},
      {"a y from 10^9 on with the double's digits", {0, -1e18, 0, 1}, true, true, false, true},
      {"a minimum lost to cancellation", {1e15, 1e15, 1e15, 1e-15}, true, true, false, false},
      {"a saddle at 0 that overflow hides", {0, 0, 0, 1e308}, false, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Examination e = examine(analyse(c.f));
    const ReportCheck& check = e.report;
    EXPECT_EQ(check.count_right, c.count_right);
    bool kinds = true;
    bool digits = true;
    for (const ReportLine& line : check.lines) {
      // A line without a true point has no kind or digits to compare with.
      if (!line.truth) continue;
      kinds = kinds && line.kind_right;
      digits = digits && line.digits_right;
    }
    EXPECT_EQ(kinds, c.kinds_right);
    EXPECT_EQ(digits, c.digits_right);
    EXPECT_EQ(check.inflection_right, c.inflection_right);
    // right() must be the conjunction of the four, so one false flag in a row makes the whole
    // report wrong.
    EXPECT_EQ(check.right(),
              c.count_right && c.kinds_right && c.digits_right && c.inflection_right);
  }
  EXPECT_FALSE(examine(analyse({std::numeric_limits<double>::infinity(), 0, 0, 1})).finite);
}

// What "%f" prints against an exact value, at the half units and at the sign of a tiny one.
TEST(CurveFacts, TellsWhetherTheReportsDigitsAreTheTrueValueRounded) {
  // Exactly half of the last decimal place "%f" prints, the point where rounding changes from
  // 0.000000 to 0.000001.
  const Rational half_millionth{BigInteger(1), BigInteger(2000000)};
  // 10^-30 is far below the spacing of doubles near half a millionth, about 10^-22. half_millionth
  // - tiny therefore lies below the half only in exact arithmetic.
  const Rational tiny{BigInteger(1), BigInteger::power_of_ten(30)};
  // The minus of a printed zero counts: "-0.000000" is right for a tiny negative truth and wrong
  // for 0. A printed -0.0 is the exception, being shown without its minus.
  const struct {
    const char* catches;
    double printed;
    Rational truth;
    bool right;
  } cases[] = {
      {"0.000000 for 0", 0.0, Rational{}, true},
      {"-0.0 printed without its minus", -0.0, Rational{}, true},
      {"0.000000 for a tiny negative", 1e-20, -tiny, false},
      {"-0.000000 for a tiny negative", -1e-20, -tiny, true},
      {"-0.000000 for 0", -1e-20, Rational{}, false},
      {"a half rounds away from zero", 0.000001, half_millionth, true},
      {"a half not down", 0.0, half_millionth, false},
      {"a negative half away from zero", -0.000001, -half_millionth, true},
      {"just below a half", 0.0, half_millionth - tiny, true},
      {"the last digit of a large one", 1e22, Rational{BigInteger::power_of_ten(22), BigInteger(1)},
       true},
      {"an infinity for a number", HUGE_VAL, Rational{}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(prints_as(c.printed, c.truth), c.right);
  }
}

}  // namespace
}  // namespace kurve
