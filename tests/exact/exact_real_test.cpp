// Exact comparisons of surds and isolated zeros with fractions, against int64 arithmetic for
// every small case (and doubles where a root is irrational, far from any tie) and a second
// arithmetic for long ones.
#include "exact/exact_real.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <compare>
#include <cstdint>
#include <random>
#include <string>

#include "support/decimal_integer.hpp"
#include "support/long_numbers.hpp"
#include "support/random_runs.hpp"

namespace kurve {
namespace {

using test_support::DecimalInteger;
using test_support::random_long;
using test_support::random_signed;
using test_support::reference_of;

Rational fraction(std::int64_t p, std::int64_t q) {
  return {BigInteger(p), BigInteger(q)};
}

int sign(std::int64_t n) {
  return (n > 0) - (n < 0);
}

// Every (a + b sqrt(v)) / w against every p / q: a, b from -3 to 3, v from 0 to 12, w and q
// from 1 to 3, p from -6 to 6. A square v, or b = 0, makes the surd a fraction, decided in
// int64; for the others the difference is irrational, and doubles are far more exact than it
// is small.
TEST(ExactReal, ComparesEverySmallSurdWithEverySmallFraction) {
  for (std::int64_t v = 0; v <= 12; ++v) {
    const auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    const bool square = root * root == v;
    for (std::int64_t a = -3; a <= 3; ++a) {
      for (std::int64_t b = -3; b <= 3; ++b) {
        for (std::int64_t w = 1; w <= 3; ++w) {
          const QuadraticSurd s{BigInteger(a), BigInteger(b), BigInteger(v), BigInteger(w)};
          for (std::int64_t p = -6; p <= 6; ++p) {
            for (std::int64_t q = 1; q <= 3; ++q) {
              SCOPED_TRACE("(" + std::to_string(a) + " + " + std::to_string(b) + " sqrt " +
                           std::to_string(v) + ") / " + std::to_string(w) + " against " +
                           std::to_string(p) + "/" + std::to_string(q));
              int expected = 0;
              if (square || b == 0) {
                expected = sign((a + b * root) * q - p * w);
              } else {
                const double difference =
                    (static_cast<double>(a) +
                     static_cast<double>(b) * std::sqrt(static_cast<double>(v))) /
                        static_cast<double>(w) -
                    static_cast<double>(p) / static_cast<double>(q);
                ASSERT_GT(std::fabs(difference), 1e-9) << "the reference cannot decide";
                expected = difference > 0 ? 1 : -1;
              }
              ASSERT_EQ(compare(s, fraction(p, q)), expected);
              ASSERT_EQ(compare(ExactReal(s), fraction(p, q)), expected);
            }
          }
        }
      }
    }
  }
}

// c0 + c1 x + c2 x^2 + c3 x^3 with whole coefficients.
Polynomial<BigInteger> cubic(std::int64_t c0, std::int64_t c1, std::int64_t c2, std::int64_t c3) {
  return {BigInteger(c0), BigInteger(c1), BigInteger(c2), BigInteger(c3)};
}

// Where a fraction lies against a zero known only by its interval: at or beyond a bound the
// bound decides, inside it the sign of P.
TEST(ExactReal, PlacesAFractionAgainstAnIsolatedZero) {
  // sqrt(2), the zero of x^2 - 2 between 1 and 2; the cube root of 2, the one zero of
  // x^3 - 2, with no bound below, then none above; 1/2, the zero of 2x - 1, on a fraction.
  IsolatedZero root_two{cubic(-2, 0, 1, 0), bound_at(fraction(1, 1)), bound_at(fraction(2, 1)), 1,
                        1.41};
  IsolatedZero cube_root{cubic(-2, 0, 0, 1), Bound{}, bound_at(fraction(2, 1)), 1, 1.26};
  IsolatedZero cube_root_from_one{cubic(-2, 0, 0, 1), bound_at(fraction(1, 1)), Bound{}, 1, 1.26};
  // 1, the zero of x^2 - x between 0 and 2, where 0 is the other zero.
  IsolatedZero one{cubic(0, -1, 1, 0), bound_at(fraction(0, 1)), bound_at(fraction(2, 1)), 1, 1.0};
  IsolatedZero half{cubic(1, -2, 0, 0), bound_at(fraction(0, 1)), bound_at(fraction(1, 1)), -1,
                    0.5};
  const struct {
    const char* catches;
    const IsolatedZero& zero;
    Rational g;
    int expected;  // the sign of zero - g
  } cases[] = {
      {"the low bound taken as inside", root_two, fraction(1, 1), 1},
      {"the high bound taken as inside", root_two, fraction(2, 1), -1},
      {"below the low bound taken as inside", root_two, fraction(-5, 1), 1},
      {"beyond the high bound taken as inside", root_two, fraction(3, 1), -1},
      {"P < 0 taken as right of the zero", root_two, fraction(7, 5), 1},
      {"P > 0 taken as left of the zero", root_two, fraction(3, 2), -1},
      {"no bound below read as one", cube_root, fraction(-100, 1), 1},
      {"no bound above read as one at 0", cube_root_from_one, fraction(11, 10), 1},
      {"a bound that is another zero taken for this one", one, fraction(0, 1), 1},
      {"the sign on the right not heeded", half, fraction(1, 4), 1},
      {"a zero on the fraction not 0", half, fraction(2, 4), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(compare(ExactReal(c.zero), c.g), c.expected);
  }
}

// The long numbers near the ends of the doubles, against a second arithmetic in base 10^9:
// their comparisons go through bounds of 128 bits first, which must never decide wrongly,
// also where a and b sqrt(v) cancel in thousands of bits and where the fraction is the
// number itself or all but equal to it.
// The sign of x + y sqrt(v) by squares, in base 10^9.
int reference_sign(const DecimalInteger& x, const DecimalInteger& y, const DecimalInteger& v) {
  const int sx = x.sign();
  const int sy = v.sign() == 0 ? 0 : y.sign();
  if (sy == 0) return sx;
  if (sx == 0 || sx == sy) return sy;
  const int larger = (x * x + DecimalInteger(-1) * y * y * v).sign();
  return larger == 0 ? 0 : (larger > 0 ? sx : sy);
}

int reference_compare(const QuadraticSurd& s, const Rational& g) {
  const DecimalInteger q = reference_of(g.denominator());
  return reference_sign(reference_of(s.a()) * q +
                            DecimalInteger(-1) * reference_of(g.numerator()) * reference_of(s.w()),
                        reference_of(s.b()) * q, reference_of(s.v()));
}

TEST(ExactReal, ComparesLongSurdsAsTheExactSignsDo) {
  std::mt19937 random(20270104);
  for (int run = 0; run < test_support::random_runs(300); ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const int words = random() % 3 == 0 ? 120 : 12;
    // b sqrt(v) with v near t^2, and a = -b t + a little: they cancel in all but a few words.
    const BigInteger t = random_long(random, words);
    const BigInteger v =
        run % 2 == 0 ? t * t + random_long(random, 2) : random_long(random, 2 * words);
    const BigInteger b = random_signed(random, 3);
    const BigInteger a =
        run % 2 == 0 ? -b * t + random_signed(random, 2) : random_signed(random, words);
    const BigInteger w = random_long(random, 2);
    const QuadraticSurd s{a, b, v, w};
    const BigInteger root = floor_square_root(v);
    const BigInteger k = random_long(random, 2);
    // Fractions far off, just below and above the root's floor, and the surd itself where v is
    // a square.
    const Rational probes[] = {
        {random_signed(random, words), random_long(random, 3)},
        {(a + b * root) * k, w * k},
        {(a + b * (root + 1)) * k, w * k},
        {(a + b * root) * k + 1, w * k},
        {a + b * t, w},
    };
    for (const Rational& g : probes) {
      ASSERT_EQ(compare(s, g), reference_compare(s, g));
      ASSERT_EQ(compare(ExactReal(s), g), reference_compare(s, g));
    }
  }
}

TEST(ExactReal, ComparesLongFractionsAsTheExactSumsDo) {
  std::mt19937 random(20270105);
  for (int run = 0; run < test_support::random_runs(300); ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const int words = random() % 3 == 0 ? 120 : 12;
    const Rational x{random_signed(random, words), random_long(random, words)};
    const BigInteger k = random_long(random, 3);
    const Rational probes[] = {
        {x.numerator() * k, x.denominator() * k},
        {x.numerator() * k + 1, x.denominator() * k},
        {x.numerator() * k - 1, x.denominator() * k},
        {random_signed(random, words), random_long(random, words)},
    };
    for (const Rational& g : probes) {
      const int expected =
          (reference_of(x.numerator()) * reference_of(g.denominator()) +
           DecimalInteger(-1) * reference_of(g.numerator()) * reference_of(x.denominator()))
              .sign();
      ASSERT_EQ(compare(ExactReal(x), g), expected);
      const std::strong_ordering order = x <=> g;
      ASSERT_EQ(std::is_lt(order) ? -1 : (std::is_gt(order) ? 1 : 0), expected);
    }
  }
}

}  // namespace
}  // namespace kurve
