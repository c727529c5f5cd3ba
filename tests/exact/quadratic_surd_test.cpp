// Numbers of Q(√v): their sums, products and signs for every small pair against doubles (far
// from any tie where the result is irrational) and int64 fractions (where it is not), and
// hand-worked rows for what a school's surds do.
#include "exact/quadratic_surd.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "exact/exact_real.hpp"

namespace kurve {
namespace {

Rational fraction(std::int64_t p, std::int64_t q) {
  return {BigInteger(p), BigInteger(q)};
}

QuadraticSurd surd(std::int64_t a, std::int64_t b, std::int64_t v, std::int64_t w) {
  return {BigInteger(a), BigInteger(b), BigInteger(v), BigInteger(w)};
}

std::string text(const BigInteger& x) {
  return (x.sign() < 0 ? "-" : "") + x.magnitude_digits();
}

// Whether s is the number value: exactly where that is a fraction (given as p / q), else
// between value -+ 10^-9, which doubles of these small numbers hold by far.
::testing::AssertionResult is(const QuadraticSurd& s, double value, std::optional<Rational> exact) {
  if (exact) {
    const std::optional<Rational> f = s.as_fraction();
    if (!f) return ::testing::AssertionFailure() << "no fraction, where the number is one";
    if (!(*f == *exact)) return ::testing::AssertionFailure() << "another fraction";
    return ::testing::AssertionSuccess();
  }
  if (s.as_fraction()) return ::testing::AssertionFailure() << "a fraction, where it is none";
  if (compare(s, Rational::of(value - 1e-9)) <= 0 || compare(s, Rational::of(value + 1e-9)) >= 0) {
    return ::testing::AssertionFailure() << "not near " << value;
  }
  return ::testing::AssertionSuccess();
}

double value_of(std::int64_t a, std::int64_t b, std::int64_t v, std::int64_t w) {
  return (static_cast<double>(a) + static_cast<double>(b) * std::sqrt(static_cast<double>(v))) /
         static_cast<double>(w);
}

// Every (a + b√v) / w and (c + d√v) / x with a, b, c, d from -2 to 2, v of 0, 2, 3 and 4, w
// and x from -2 to 2 without 0: the sum, the difference, the product, the negation and each
// with the fraction c / x, against doubles, or exactly in int64 where v is a square or the
// √v terms cancel.
TEST(QuadraticSurd, AddsAndMultipliesEverySmallPairAsTheNumbersDo) {
  for (const std::int64_t v : {0, 2, 3, 4}) {
    const std::int64_t root = v == 4 ? 2 : (v == 0 ? 0 : -1);  // -1: irrational
    for (std::int64_t a = -2; a <= 2; ++a) {
      for (std::int64_t b = -2; b <= 2; ++b) {
        for (std::int64_t w = -2; w <= 2; ++w) {
          if (w == 0) continue;
          const QuadraticSurd s = surd(a, b, v, w);
          ASSERT_GT(s.w().sign(), 0);
          for (std::int64_t c = -2; c <= 2; ++c) {
            for (std::int64_t d = -2; d <= 2; ++d) {
              for (std::int64_t x = -2; x <= 2; ++x) {
                if (x == 0) continue;
                SCOPED_TRACE("(" + std::to_string(a) + " + " + std::to_string(b) + " sqrt " +
                             std::to_string(v) + ") / " + std::to_string(w) + " and (" +
                             std::to_string(c) + " + " + std::to_string(d) + " sqrt " +
                             std::to_string(v) + ") / " + std::to_string(x));
                const QuadraticSurd t = surd(c, d, v, x);
                // p + q√v for each result, exact where q or the root vanishes.
                const auto check = [&](const QuadraticSurd& result, std::int64_t p_n,
                                       std::int64_t q_n, std::int64_t den) {
                  const double value =
                      (static_cast<double>(p_n) +
                       static_cast<double>(q_n) * std::sqrt(static_cast<double>(v))) /
                      static_cast<double>(den);
                  std::optional<Rational> exact;
                  if (q_n == 0 || root >= 0)
                    exact = fraction(p_n + q_n * (root < 0 ? 0 : root), den);
                  return is(result, value, exact);
                };
                // s = (a + b√v)/w, t = (c + d√v)/x.
                ASSERT_TRUE(check(s + t, a * x + c * w, b * x + d * w, w * x));
                ASSERT_TRUE(check(s - t, a * x - c * w, b * x - d * w, w * x));
                ASSERT_TRUE(check(s * t, a * c + b * d * v, a * d + b * c, w * x));
                ASSERT_TRUE(check(-s, -a, -b, w));
                ASSERT_TRUE(check(s + fraction(c, x), a * x + c * w, b * x, w * x));
                ASSERT_TRUE(check(s - fraction(c, x), a * x - c * w, b * x, w * x));
                ASSERT_TRUE(check(s * fraction(c, x), a * c, b * c, w * x));
              }
            }
          }
        }
      }
    }
  }
}

// The sign against doubles far from 0, and exactly where the number is a fraction; v from 0
// to 12, so that squares and non-squares meet every sign of a and b.
TEST(QuadraticSurd, SignsEverySmallSurd) {
  for (std::int64_t v = 0; v <= 12; ++v) {
    const auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    const bool square = root * root == v;
    for (std::int64_t a = -4; a <= 4; ++a) {
      for (std::int64_t b = -4; b <= 4; ++b) {
        for (const std::int64_t w : {-3, -1, 1, 2}) {
          SCOPED_TRACE("(" + std::to_string(a) + " + " + std::to_string(b) + " sqrt " +
                       std::to_string(v) + ") / " + std::to_string(w));
          const QuadraticSurd s = surd(a, b, v, w);
          const double value = value_of(a, b, v, w);
          const std::int64_t whole = (a + b * root) * (w < 0 ? -1 : 1);
          const int expected =
              square || b == 0 ? (whole > 0) - (whole < 0) : (value > 0) - (value < 0);
          ASSERT_EQ(s.sign(), expected);
          ASSERT_EQ(s.as_fraction().has_value(), square || b == 0);
          ASSERT_EQ(s.approximate(), value);
        }
      }
    }
  }
}

// What the page's working builds: centre + √radicand of two fractions, and the long parts of
// extreme coefficients, whose sign the bounds decide.
TEST(QuadraticSurd, BuildsAndSignsWhatTheWorkingNeeds) {
  const BigInteger ten_300 = BigInteger::power_of_ten(300);
  const struct {
    const char* catches;
    QuadraticSurd s;
    const char* a;
    const char* b;
    const char* v;
    const char* w;
    int sign;
  } cases[] = {
      {"a negative divisor's sign left below the line", surd(1, 1, 3, -2), "-1", "-1", "3", "2",
       -1},
      {"fractions over the wrong denominators",
       {fraction(1, 2), fraction(1, 3), BigInteger(5)},
       "3",
       "2",
       "5",
       "6",
       1},
      {"√(5/4) not √(5·4)/4", QuadraticSurd::plus_root(fraction(1, 2), fraction(5, 4)), "4", "2",
       "20", "8", 1},
      {"√3 alone not (0 + 1·√3)/1", QuadraticSurd::plus_root(Rational{}, fraction(3, 1)), "0", "1",
       "3", "1", 1},
      {"a root that cancels the whole part not 0", surd(2, -1, 4, 1), "2", "-1", "4", "1", 0},
      {"(1 − √3)/2 taken as positive", surd(1, -1, 3, 2), "1", "-1", "3", "2", -1},
      {"10^300 − √(10^600 + 1) decided by rounded bounds",
       {ten_300, BigInteger(-1), ten_300 * ten_300 + BigInteger(1), BigInteger(1)},
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       -1},
      {"10^300 − √(10^600 − 1) decided by rounded bounds",
       {ten_300, BigInteger(-1), ten_300 * ten_300 - BigInteger(1), BigInteger(1)},
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       1},
      {"a long sum of one sign not decided by its bounds",
       {ten_300, BigInteger(1), ten_300 * ten_300, BigInteger(3)},
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       1},
      {"a long difference that the bounds decide taken the wrong way",
       {-ten_300, BigInteger(3), BigInteger::power_of_ten(599), BigInteger(1)},
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       -1},
      {"10^300 − √(10^600) not exactly 0",
       {ten_300, BigInteger(-1), ten_300 * ten_300, BigInteger(7)},
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    if (c.a != nullptr) {
      EXPECT_EQ(text(c.s.a()), c.a);
      EXPECT_EQ(text(c.s.b()), c.b);
      EXPECT_EQ(text(c.s.v()), c.v);
      EXPECT_EQ(text(c.s.w()), c.w);
    }
    EXPECT_EQ(c.s.sign(), c.sign);
    EXPECT_EQ(compare(c.s, Rational{}), c.sign);
  }
}

// A surd that cannot be stops in every build with its word (exact_stop). The death tests run
// in make test and the sanitizers' builds; the other machines' builds run under emulators,
// where qemu-i386 hangs in fork() and WASI has none.
TEST(QuadraticSurd, RefusesANegativeRadicandAndTheDivisor0) {
#ifdef NDEBUG
  GTEST_SKIP() << "death tests run in make test and sanitizer builds; emulators cannot fork";
#else
  EXPECT_DEATH(surd(1, 1, -2, 1), "exact arithmetic: a surd with a negative radicand");
  EXPECT_DEATH(surd(1, 1, 2, 0), "exact arithmetic: a surd with the divisor 0");
  EXPECT_DEATH(QuadraticSurd(fraction(1, 2), fraction(1, 2), BigInteger(-1)),
               "a surd with a negative radicand");
  EXPECT_DEATH(QuadraticSurd::plus_root(Rational{}, fraction(-1, 2)),
               "a surd with a negative radicand");
  EXPECT_DEATH(surd(1, 1, 2, 1) * surd(1, 1, 3, 1), "a sum or product of surds of two radicands");
#endif
}

}  // namespace
}  // namespace kurve
