// f as typed in whole numbers: the typed decimals times one power of ten, the same zeros and
// signs, and no needless power of ten.
#include "facts/typed_cubic.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>

#include "exact/typed_decimal.hpp"

namespace kurve {
namespace {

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
    const Polynomial<BigInteger> p = TypedCubic(c.f).whole;
    EXPECT_EQ(p.degree(), c.degree);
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

}  // namespace
}  // namespace kurve
