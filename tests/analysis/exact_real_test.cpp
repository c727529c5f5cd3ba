// Exact comparisons of surds and isolated zeros with fractions, and a cubic's signs, against
// int64 arithmetic for every small case (and doubles where a root is irrational, far from
// any tie).
#include "analysis/exact_real.hpp"
#include "analysis/typed_cubic.hpp"
#include "analysis/typed_decimal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace kurve {
namespace {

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

// Every cubic with coefficients from -2 to 2 at every p / q, p from -6 to 6 and q from 1 to
// 4: q^3 P(p / q) in int64 has P's sign there.
TEST(ExactReal, SignsEverySmallCubicAtEverySmallFraction) {
  for (int n = 0; n < 625; ++n) {
    IntegerCubic cubic;
    std::int64_t c[4];
    for (int i = 0, rest = n; i < 4; ++i, rest /= 5) {
      c[i] = rest % 5 - 2;
      cubic.c[i] = BigInteger(c[i]);
      if (c[i] != 0) cubic.degree = i;
    }
    for (std::int64_t p = -6; p <= 6; ++p) {
      for (std::int64_t q = 1; q <= 4; ++q) {
        const std::int64_t scaled =
            c[0] * q * q * q + c[1] * p * q * q + c[2] * p * p * q + c[3] * p * p * p;
        ASSERT_EQ(sign_at(cubic, fraction(p, q)), sign(scaled))
            << c[0] << " " << c[1] << " " << c[2] << " " << c[3] << " at " << p << "/" << q;
      }
    }
  }
}

// The whole coefficients are f's as typed times one positive number, so they keep its zeros
// and signs.
TEST(ExactReal, ScalesACubicToWholeCoefficientsByOnePositiveFactor) {
  const struct {
    const char* catches;
    Coefficients f;
    int degree;
  } cases[] = {
      {"f = 0 given a degree", {0, 0, 0, 0}, -1},
      {"a zero coefficient's exponent taken for the smallest", {0.5, 0, 0, 0}, 0},
      {"halves and quarters scaled apart", {1, 0.5, 0.25, 0}, 2},
      {"-0 taken as a coefficient", {0, -0.0, 6, 0}, 2},
      {"signs lost", {-3, 1.5, 0, -0.125}, 3},
      {"the largest and the least double, 2^2045 apart", {DBL_MAX, 0, 0, -4.9e-324}, 3},
      {"a subnormal beside an ordinary number", {0x0.0000000000003p-1022, 1, 0, 0}, 1},
      {"0.1 taken as its double", {0.1, 0.3, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const IntegerCubic p = TypedCubic(c.f).whole;
    EXPECT_EQ(p.degree, c.degree);
    const double values[4] = {c.f.a0, c.f.a1, c.f.a2, c.f.a3};
    if (c.degree < 0) {
      for (const BigInteger& coefficient : p.c) EXPECT_TRUE(coefficient.is_zero());
      continue;
    }
    const Rational factor =
        Rational{p.c[c.degree], BigInteger(1)} / typed_decimal(values[c.degree]).value();
    EXPECT_GT(factor.sign(), 0);
    int shortest = 7000;
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE((Rational{p.c[i], BigInteger(1)} == typed_decimal(values[i]).value() * factor))
          << i;
      if (!p.c[i].is_zero()) shortest = std::min(shortest, p.c[i].bit_length());
    }
    // No needless power of ten: one coefficient is a typed number's digits themselves, at most
    // 17 of them.
    EXPECT_LE(shortest, 57);
  }
}

// Where a fraction lies against a zero known only by its interval: at or beyond a bound the
// bound decides, inside it the sign of P.
TEST(ExactReal, PlacesAFractionAgainstAnIsolatedZero) {
  // sqrt(2), the zero of x^2 - 2 between 1 and 2; the cube root of 2, the one zero of
  // x^3 - 2, with no bound below, then none above; 1/2, the zero of 2x - 1, on a fraction.
  IsolatedZero root_two{TypedCubic(Coefficients{-2, 0, 1, 0}).whole, bound_at(fraction(1, 1)),
                        bound_at(fraction(2, 1)), 1, 1.41};
  IsolatedZero cube_root{TypedCubic(Coefficients{-2, 0, 0, 1}).whole, Bound{},
                         bound_at(fraction(2, 1)), 1, 1.26};
  IsolatedZero cube_root_from_one{TypedCubic(Coefficients{-2, 0, 0, 1}).whole,
                                  bound_at(fraction(1, 1)), Bound{}, 1, 1.26};
  // 1, the zero of x^2 - x between 0 and 2, where 0 is the other zero.
  IsolatedZero one{TypedCubic(Coefficients{0, -1, 1, 0}).whole, bound_at(fraction(0, 1)),
                   bound_at(fraction(2, 1)), 1, 1.0};
  IsolatedZero half{TypedCubic(Coefficients{1, -2, 0, 0}).whole, bound_at(fraction(0, 1)),
                    bound_at(fraction(1, 1)), -1, 0.5};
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

TEST(ExactReal, RefusesASurdWithoutAPositiveDivisor) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build; make test and sanitizer builds check it";
#else
  const QuadraticSurd over_zero{BigInteger(1), BigInteger(1), BigInteger(2), BigInteger(0)};
  EXPECT_DEATH(compare(over_zero, fraction(1, 1)), "negative radicand or divisor");
  const QuadraticSurd negative_radicand{BigInteger(1), BigInteger(1), BigInteger(-2),
                                        BigInteger(1)};
  EXPECT_DEATH(compare(negative_radicand, fraction(1, 1)), "negative radicand or divisor");
#endif
}

}  // namespace
}  // namespace kurve
