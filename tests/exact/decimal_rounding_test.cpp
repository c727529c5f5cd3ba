// Exact rounding to decimals: at the ties and on both sides of them, around 10^9 where six
// decimals give way to six significant digits, against int64 arithmetic for random
// fractions, and against the report's own writer for doubles.
#include "exact/decimal_rounding.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "console/fixed_format.hpp"
#include "exact/exact_values.hpp"

namespace kurve {
namespace {

// units * 10^exponent.
Rational decimal(std::int64_t units, int exponent) {
  if (exponent >= 0) return {BigInteger(units) * BigInteger::power_of_ten(exponent), BigInteger(1)};
  return {BigInteger(units), BigInteger::power_of_ten(-exponent)};
}

Rational fraction(std::int64_t p, std::int64_t q) {
  return {BigInteger(p), BigInteger(q)};
}

// A hair: far below any digit that is rounded to, so it moves a tie and nothing else.
const Rational kHair = decimal(1, -40);

::testing::AssertionResult rounds_to(const RoundedDecimal& r, const RoundedDecimal& expected) {
  if (r.negative == expected.negative && r.digits == expected.digits &&
      r.exponent == expected.exponent && r.exact == expected.exact) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << (r.negative ? "-" : "") << r.digits << "e" << r.exponent
         << (r.exact ? " exact" : " rounded") << ", not " << (expected.negative ? "-" : "")
         << expected.digits << "e" << expected.exponent << (expected.exact ? " exact" : " rounded");
}

TEST(DecimalRounding, RoundsToSixDecimalsUpTo10To9AndToSixDigitsFromThere) {
  const Rational tie = fraction(1, 2000000);  // half a millionth
  const Rational billion = decimal(1, 9);
  const QuadraticSurd one_plus_root_three{BigInteger(1), BigInteger(1), BigInteger(3),
                                          BigInteger(1)};
  const QuadraticSurd one_minus_root_three{BigInteger(1), BigInteger(-1), BigInteger(3),
                                           BigInteger(1)};
  const struct {
    const char* catches;
    ExactReal x;
    RoundedDecimal expected;
  } cases[] = {
      {"0 given a sign, or not exact", Rational{}, {false, 0, -6, true}},
      {"a tie rounded toward zero", tie, {false, 1, -6, false}},
      {"a negative tie rounded toward zero", -tie, {true, 1, -6, false}},
      {"just below a tie rounded up", tie - kHair, {false, 0, -6, false}},
      {"just above a negative tie rounded down", -tie + kHair, {true, 0, -6, false}},
      {"a tiny negative without its minus sign", fraction(-1, 1000000000), {true, 0, -6, false}},
      {"exact millionths called rounded", decimal(123456, -6), {false, 123456, -6, true}},
      {"a whole number's millionths wrong", fraction(-7, 1), {true, 7000000, -6, true}},
      {"the last millionth below 10^9 given significant digits",
       billion - decimal(1, -6),
       {false, 999999999999999, -6, true}},
      {"the tie below 10^9 not carried into 10^9 millionths",
       billion - tie,
       {false, 1000000000000000, -6, false}},
      {"10^9 itself written with decimals", billion, {false, 100000, 4, true}},
      {"-10^9 written with decimals", -billion, {true, 100000, 4, true}},
      {"a third above 10^9 called exact", billion + fraction(1, 3), {false, 100000, 4, false}},
      {"a tie of the sixth digit rounded down", decimal(1000005, 3), {false, 100001, 4, false}},
      {"just below that tie rounded up", decimal(1000005, 3) - kHair, {false, 100000, 4, false}},
      {"the carry of six nines into the next power lost",
       decimal(9999995, 3),
       {false, 100000, 5, false}},
      {"a surd's digits wrong", one_plus_root_three, {false, 2732051, -6, false}},
      {"a negative surd's sign lost", one_minus_root_three, {true, 732051, -6, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_TRUE(rounds_to(round_fixed(c.x), c.expected));
  }
}

// p / q below 10^9, q up to 4000: rounded half away from zero in int64 as
// (2 |p| 10^6 + q) / (2 q), exact where q divides |p| 10^6. Then the ties themselves,
// (2m + 1) / (2 10^6), which random fractions seldom hit.
TEST(DecimalRounding, RoundsRandomFractionsAsInt64Does) {
  std::mt19937_64 random(20261218);
  for (int i = 0; i < 3000; ++i) {
    const auto q = static_cast<std::int64_t>(random() % 4000) + 1;
    const std::int64_t below = 1000000000 * q;  // |p| / q below 10^9
    // Mostly small, where the digits are few; some anywhere below 10^9.
    const std::int64_t range = i % 3 == 0 ? below : std::min<std::int64_t>(below, 1000 * q);
    const std::int64_t magnitude =
        static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(range));
    const std::int64_t p = random() % 2 == 0 ? magnitude : -magnitude;
    SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(q));
    const std::int64_t scaled = magnitude * 1000000;
    const auto digits = static_cast<std::uint64_t>((2 * scaled + q) / (2 * q));
    ASSERT_TRUE(rounds_to(round_fixed(fraction(p, q)), {p < 0, digits, -6, scaled % q == 0}));
  }
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t m = random() % 999999999999999;
    const bool negative = random() % 2 == 0;
    const Rational tie = fraction(static_cast<std::int64_t>(2 * m + 1), 2000000);
    SCOPED_TRACE(std::to_string(m) + ".5 millionths");
    ASSERT_TRUE(rounds_to(round_fixed(negative ? -tie : tie), {negative, m + 1, -6, false}));
  }
}

// m with `significant` digits: (m + 1/2) 10^e rounds to m + 1 (away from zero), a hair
// below it to m, m 10^e itself exactly to m; from 1 to 18 digits, e from -300 to 300.
TEST(DecimalRounding, RoundsToSignificantDigitsAtEveryTie) {
  std::mt19937_64 random(20261219);
  for (int i = 0; i < 1500; ++i) {
    const int significant = i % 18 + 1;
    std::int64_t smallest = 1;
    for (int k = 1; k < significant; ++k) smallest *= 10;
    // Mostly random; every ninth all nines, whose tie carries into the next power.
    const std::int64_t m =
        i % 9 == 0 ? 10 * smallest - 1
                   : smallest + static_cast<std::int64_t>(random() %
                                                          static_cast<std::uint64_t>(9 * smallest));
    const int e = static_cast<int>(random() % 601) - 300;
    const bool negative = random() % 2 == 0;
    SCOPED_TRACE(std::to_string(m) + "e" + std::to_string(e) + ", " + std::to_string(significant) +
                 " digits");
    const auto sign = [&](const Rational& r) { return negative ? -r : r; };
    const Rational tie = decimal(2 * m + 1, e - 1) * fraction(5, 1);  // (m + 1/2) 10^e
    const bool carries = m + 1 == 10 * smallest;
    const RoundedDecimal up{negative, static_cast<std::uint64_t>(carries ? smallest : m + 1),
                            carries ? e + 1 : e, false};
    const auto digits = static_cast<std::uint64_t>(m);
    ASSERT_TRUE(rounds_to(round_significant(sign(tie), significant), up));
    ASSERT_TRUE(rounds_to(round_significant(sign(tie - decimal(1, e - 40)), significant),
                          {negative, digits, e, false}));
    ASSERT_TRUE(rounds_to(round_significant(sign(decimal(m, e)), significant),
                          {negative, digits, e, true}));
  }
}

// The report's writer, printed_value and round_fixed are three ways to the same six
// decimals of a double: they must agree, ties, tiny negatives and all.
TEST(DecimalRounding, AgreesWithTheReportsWriterOnDoubles) {
  std::mt19937_64 random(20261220);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t bits = random();
    // An odd multiple of 1/128 (a tie) or a random mantissa, from 2^-40 to 2^29.
    double value = i % 4 == 0 ? static_cast<double>(bits % 100000000 | 1) / 128.0
                              : std::ldexp(static_cast<double>(bits >> 11),
                                           -53 + static_cast<int>(bits % 70) - 40);
    if (i % 2 == 1) value = -value;
    SCOPED_TRACE(::testing::Message() << std::hexfloat << value);
    const RoundedDecimal r = round_fixed(Rational::of(value));
    ASSERT_EQ(r.exponent, -6);
    const std::string decimals = std::to_string(r.digits % 1000000);
    const std::string text = (r.negative ? "-" : "") + std::to_string(r.digits / 1000000) + "." +
                             std::string(6 - decimals.size(), '0') + decimals;
    ASSERT_EQ(text, format_fixed(value).view());
    const Rational millionths{BigInteger(r.negative ? -static_cast<std::int64_t>(r.digits)
                                                    : static_cast<std::int64_t>(r.digits)),
                              BigInteger(1000000)};
    ASSERT_TRUE(printed_value(value) == millionths);
    ASSERT_EQ(r.exact, printed_value(value) == Rational::of(value));
  }
}

// The discussion's farthest numbers, cubes of quotients of doubles, reach some 10^+-1600:
// W's value of 1e200 x^2 + 1e-200 x^3 is about 7.4 * 10^998.
TEST(DecimalRounding, ReachesEveryNumberOfTheDiscussion) {
  const struct {
    const char* catches;
    Rational value;
    std::uint64_t digits;
    int exponent;
  } cases[] = {
      {"clamped at 10^700", decimal(740741, 993), 740741, 993},
      {"the largest of them clamped", decimal(-176296, 1565), 176296, 1565},
      {"clamped at 10^-700", fraction(1, 3) * decimal(1, -1500), 333333, -1506},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const RoundedDecimal r = round_significant(ExactReal(c.value), 6);
    EXPECT_EQ(r.digits, c.digits);
    EXPECT_EQ(r.exponent, c.exponent);
  }
}

TEST(DecimalRounding, RefusesZeroAndMoreDigitsThanItHolds) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build; make test and sanitizer builds check it";
#else
  EXPECT_DEATH(round_significant(Rational{}, 6), "0 has no significant digits");
  EXPECT_DEATH(round_significant(fraction(1, 3), 19), "more significant digits");
  EXPECT_DEATH(round_significant(fraction(1, 3), 0), "more significant digits");
#endif
}

}  // namespace
}  // namespace kurve
