// Fractions against int64 arithmetic for every small pair and against a second arithmetic in
// base 10^9 (tests/support) for long operands, each result in lowest terms; doubles' exact
// fractions against their digits worked out in base 10^9, from the bits alone.
#include "exact/rational.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>

#include "support/bits.hpp"
#include "support/decimal_integer.hpp"
#include "support/long_numbers.hpp"
#include "support/random_runs.hpp"

namespace kurve {
namespace {

using test_support::bits;
using test_support::DecimalInteger;
using test_support::reference_of;

std::string text(const BigInteger& x) {
  return (x.sign() < 0 ? "-" : "") + x.magnitude_digits();
}

std::int64_t to_int64(const BigInteger& x) {
  return std::stoll(text(x));
}

int sign_of(std::strong_ordering order) {
  return std::is_lt(order) ? -1 : (std::is_gt(order) ? 1 : 0);
}

// p / q in int64, small enough that no product overflows: reduced by std::gcd, the sign in p.
struct Small {
  std::int64_t p;
  std::int64_t q;
};

Small lowest(Small x) {
  const std::int64_t g = std::gcd(x.p, x.q);
  const std::int64_t sign = x.q < 0 ? -1 : 1;
  return {sign * x.p / g, sign * x.q / g};
}

// Whether r is n / d in lowest terms, its denominator above 0: the one form of the value.
::testing::AssertionResult is(const Rational& r, Small expected) {
  const Small e = lowest(expected);
  const std::int64_t n = to_int64(r.numerator());
  const std::int64_t d = to_int64(r.denominator());
  if (n == e.p && d == e.q) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << n << "/" << d << ", not " << e.p << "/" << e.q;
}

// Every numerator from -12 to 12 over every denominator from 1 to 8, given in any terms:
// each result in lowest terms (catches a sum or product that keeps a common factor, or
// cancels one that is not common).
TEST(Rational, AgreesWithInt64ArithmeticForEverySmallPair) {
  for (std::int64_t p1 = -12; p1 <= 12; ++p1) {
    for (std::int64_t q1 = 1; q1 <= 8; ++q1) {
      const Rational a{BigInteger(p1), BigInteger(q1)};
      ASSERT_TRUE(is(a, {p1, q1}));
      ASSERT_EQ(a.sign(), (p1 > 0) - (p1 < 0));
      ASSERT_TRUE(is(-a, {-p1, q1}));
      ASSERT_EQ(a.is_whole(), p1 % q1 == 0);
      ASSERT_EQ(bits(a.approximate()), bits(static_cast<double>(p1) / static_cast<double>(q1)));
      for (std::int64_t p2 = -12; p2 <= 12; ++p2) {
        for (std::int64_t q2 = 1; q2 <= 8; ++q2) {
          SCOPED_TRACE(std::to_string(p1) + "/" + std::to_string(q1) + " and " +
                       std::to_string(p2) + "/" + std::to_string(q2));
          const Rational b{BigInteger(p2), BigInteger(q2)};
          ASSERT_TRUE(is(a + b, {p1 * q2 + p2 * q1, q1 * q2}));
          ASSERT_TRUE(is(a - b, {p1 * q2 - p2 * q1, q1 * q2}));
          ASSERT_TRUE(is(a * b, {p1 * p2, q1 * q2}));
          if (p2 != 0) {
            ASSERT_TRUE(is(a / b, {p1 * q2, q1 * p2}));
          }
          const int order = (p1 * q2 > p2 * q1) - (p1 * q2 < p2 * q1);
          ASSERT_EQ(sign_of(a <=> b), order);
          ASSERT_EQ(a == b, order == 0);
        }
      }
    }
  }
}

BigInteger random_long(std::mt19937& random, int most_words) {
  const int words = 1 + static_cast<int>(random() % static_cast<unsigned>(most_words));
  BigInteger n;
  for (int i = 0; i < words; ++i) {
    n = n + BigInteger::shifted(static_cast<std::uint32_t>(random()), 32 * i);
  }
  return n.is_zero() ? BigInteger(1) : n;
}

// Whether r is n / d, n and d in base 10^9 in any terms, and in lowest terms itself.
::testing::AssertionResult is(const Rational& r, const DecimalInteger& n, const DecimalInteger& d) {
  if (r.denominator().sign() <= 0) return ::testing::AssertionFailure() << "a denominator <= 0";
  if (!(gcd(r.numerator(), r.denominator()) == BigInteger(1))) {
    return ::testing::AssertionFailure() << "not in lowest terms";
  }
  const DecimalInteger cross =
      reference_of(r.numerator()) * d + (n * reference_of(r.denominator())).negated();
  if (cross.sign() != 0) return ::testing::AssertionFailure() << "another value";
  return ::testing::AssertionSuccess();
}

// Long operands against the products in base 10^9, with denominators that share a long
// factor, one of them or none, so that each of the sum's and the product's ways to lowest
// terms is taken (catches a sum over the product of denominators that shares a factor with
// the numerator, a cross cancellation left out or taken from the wrong pair).
TEST(Rational, StaysInLowestTermsForLongOperandsAsASecondArithmeticSays) {
  std::mt19937 random(20270201);
  for (int run = 0; run < test_support::random_runs(400); ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const int words = random() % 3 == 0 ? 40 : 4;
    const BigInteger common = run % 4 == 3 ? BigInteger(1) : random_long(random, words);
    BigInteger n1 = random_long(random, words);
    BigInteger n2 = random_long(random, words);
    if (random() % 2 == 0) n1 = -n1;
    if (run % 4 == 1) n2 = n2 * common;  // a numerator with a factor of the other denominator
    const BigInteger d1 = common * random_long(random, words);
    const BigInteger d2 = run % 4 == 2 ? BigInteger(1) : common * random_long(random, words);
    const Rational a(n1, d1);
    const Rational b(n2, d2);
    ASSERT_TRUE(is(a, reference_of(n1), reference_of(d1)));
    ASSERT_TRUE(is(b, reference_of(n2), reference_of(d2)));
    const DecimalInteger an = reference_of(a.numerator());
    const DecimalInteger ad = reference_of(a.denominator());
    const DecimalInteger bn = reference_of(b.numerator());
    const DecimalInteger bd = reference_of(b.denominator());
    ASSERT_TRUE(is(a + b, an * bd + bn * ad, ad * bd));
    ASSERT_TRUE(is(a - b, an * bd + (bn * ad).negated(), ad * bd));
    ASSERT_TRUE(is(a * b, an * bn, ad * bd));
    ASSERT_TRUE(is(a / b, an * bd, ad * bn));
    ASSERT_TRUE(is(b - b, DecimalInteger(0), DecimalInteger(1)));
    ASSERT_TRUE(is(a * (Rational(BigInteger(1)) / a), DecimalInteger(1), DecimalInteger(1)));
  }
}

// A double's exact fraction in lowest terms, worked out from frexp in base 10^9:
// m * 2^e with m odd, over 2^-e when e < 0.
struct Expected {
  std::string numerator;
  std::string denominator;
};

DecimalInteger power_of_two(int e) {
  DecimalInteger result(1);
  for (; e >= 62; e -= 62) result = result * DecimalInteger(std::int64_t{1} << 62);
  return result * DecimalInteger(std::int64_t{1} << e);
}

Expected expected_fraction(double value) {
  if (value == 0) return {"0", "1"};
  int e = 0;
  auto m = static_cast<std::int64_t>(std::ldexp(std::frexp(value, &e), 53));
  e -= 53;
  while (m % 2 == 0) {
    m /= 2;
    ++e;
  }
  if (e >= 0) return {(DecimalInteger(m) * power_of_two(e)).text(), "1"};
  return {DecimalInteger(m).text(), power_of_two(-e).text()};
}

// A guess as approximate() makes it: from the top 64 bits of numerator and denominator, of
// which the top limb may hold one, so some 33 bits of the value.
bool close(double guess, double value) {
  return std::fabs(guess - value) <= std::fabs(value) * 0x1p-32;
}

TEST(Rational, TakesEveryKindOfDoubleExactly) {
  const struct {
    const char* catches;
    double value;
  } cases[] = {
      {"0 not 0/1", 0.0},
      {"-0 with a sign, or not 0/1", -0.0},
      {"a whole number not over 1", 1.0},
      {"the sign of a fraction lost", -0.75},
      {"0.1 read as a decimal", 0.1},
      {"the least subnormal's denominator short of 2^1074", 4.9e-324},
      {"a subnormal's mantissa given the hidden bit", -0x0.0000000000003p-1022},
      {"the largest subnormal", 0x0.fffffffffffffp-1022},
      {"the least normal double", DBL_MIN},
      {"a normal double without its hidden bit", 0x1.0000000000001p-1000},
      {"the largest finite double's digits", DBL_MAX},
      {"the most negative double", -DBL_MAX},
      {"a whole number of 2^53 and beyond", 0x1p53 + 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Rational r = Rational::of(c.value);
    const Expected expected = expected_fraction(c.value);
    EXPECT_EQ(text(r.numerator()), expected.numerator);
    EXPECT_EQ(text(r.denominator()), expected.denominator);
    EXPECT_TRUE(close(r.approximate(), c.value)) << r.approximate();
  }
}

TEST(Rational, TakesRandomDoublesOfEveryExponentExactly) {
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 2000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) continue;
    SCOPED_TRACE(::testing::Message() << std::hexfloat << value);
    const Rational r = Rational::of(value);
    const Expected expected = expected_fraction(value);
    ASSERT_EQ(text(r.numerator()), expected.numerator);
    ASSERT_EQ(text(r.denominator()), expected.denominator);
    ASSERT_TRUE(close(r.approximate(), value)) << r.approximate();
  }
}

// Huge over huge is not inf/inf: both are scaled into the doubles' range first.
TEST(Rational, ApproximatesHugeOverHuge) {
  const Rational almost_one{BigInteger::shifted(3, 3000) + BigInteger(1),
                            BigInteger::shifted(1, 3001)};
  EXPECT_EQ(almost_one.approximate(), 1.5);
  const Rational tiny{BigInteger(1), BigInteger::shifted(1, 1100)};
  EXPECT_EQ(tiny.approximate(), 0.0);
}

// Built from any numerator and denominator, the one form: the sign in the numerator, no
// common factor, 0 as 0/1.
TEST(Rational, IsBuiltInLowestTermsWithThePositiveDenominator) {
  const BigInteger ten_400 = BigInteger::power_of_ten(400);
  const struct {
    const char* catches;
    Rational r;
    const char* numerator;
    const char* denominator;
  } cases[] = {
      {"the common factor left in", {6, 4}, "3", "2"},
      {"the denominator's minus left below", {6, -4}, "-3", "2"},
      {"two minuses not cancelled", {-6, -4}, "3", "2"},
      {"zero not 0/1", {0, -7}, "0", "1"},
      {"a whole number not over 1", {-12, 3}, "-4", "1"},
      {"a whole number over -1 keeping its sign", {12, -1}, "-12", "1"},
      {"a fraction in lowest terms changed", {-7, 27}, "-7", "27"},
      {"the typed 0.12 not 3/25", {12, 100}, "3", "25"},
      {"a power of ten over a power of ten left long",
       {ten_400 * BigInteger(3), ten_400 * BigInteger(-9)},
       "-1",
       "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(text(c.r.numerator()), c.numerator);
    EXPECT_EQ(text(c.r.denominator()), c.denominator);
  }
  // Every small fraction: the value kept, and no common factor left.
  for (std::int64_t p = -30; p <= 30; ++p) {
    for (std::int64_t q = -30; q <= 30; ++q) {
      if (q == 0) continue;
      const Rational r{p, q};
      const std::int64_t n = to_int64(r.numerator());
      const std::int64_t d = to_int64(r.denominator());
      ASSERT_GT(d, 0) << p << "/" << q;
      ASSERT_EQ(n * q, p * d) << p << "/" << q;
      ASSERT_EQ(std::gcd(n, d), 1) << p << "/" << q;
    }
  }
}

TEST(Rational, PowersOfTenAndAbsoluteValues) {
  const struct {
    const char* catches;
    Rational value;
    const char* numerator;
    const char* denominator;
  } cases[] = {
      {"10^0 not 1", Rational::power_of_ten(0), "1", "1"},
      {"a positive exponent taken as negative", Rational::power_of_ten(3), "1000", "1"},
      {"a negative exponent's power not below the line", Rational::power_of_ten(-2), "1", "100"},
      {"a power beyond 64 bits cut short", Rational::power_of_ten(-20), "1",
       "100000000000000000000"},
      {"the magnitude of a negative fraction left negative", absolute(Rational{-3, 2}), "3", "2"},
      {"the magnitude of a positive fraction changed", absolute(Rational{3, 2}), "3", "2"},
      {"the magnitude of 0 not 0/1", absolute(Rational{}), "0", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(text(c.value.numerator()), c.numerator);
    EXPECT_EQ(text(c.value.denominator()), c.denominator);
  }
}

// Nothing that is not a number becomes one: each stops the program with its word, in every
// build (exact_stop). The death tests run in the tests' build and the sanitizers' (make test,
// check-asan); the other machines' builds run under emulators, where qemu-i386 hangs in
// fork() and WASI has none.
TEST(Rational, RefusesWhatIsNoFraction) {
#ifdef NDEBUG
  GTEST_SKIP() << "death tests run in make test and sanitizer builds; emulators cannot fork";
#else
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EXPECT_DEATH(Rational::of(kInfinity),
               "exact arithmetic: a fraction of a double that is not finite");
  EXPECT_DEATH(Rational::of(-kInfinity), "a fraction of a double that is not finite");
  EXPECT_DEATH(Rational::of(std::numeric_limits<double>::quiet_NaN()),
               "a fraction of a double that is not finite");
  EXPECT_DEATH(dyadic_parts(kInfinity), "a fraction of a double that is not finite");
  EXPECT_DEATH(Rational::of(1.0) / Rational::of(0.0), "exact arithmetic: a division by 0");
  EXPECT_DEATH(Rational(BigInteger(1), BigInteger(0)), "a fraction with the denominator 0");
#endif
}

}  // namespace
}  // namespace kurve
