// The cubic's exact formulas, each against values worked out by hand, for both signs of the
// leading coefficient and for coefficients that are not whole numbers.
#include "facts/cubic_formulas.hpp"
#include "facts/typed_cubic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "exact/exact_real.hpp"

namespace kurve {
namespace {

Rational ratio(std::int64_t n, std::int64_t d) {
  return {BigInteger(n), BigInteger(d)};
}

TEST(CubicFormulas, VertexAndInflectionAreExactFractions) {
  const struct {
    const char* catches;
    Coefficients f;
    Rational expected;
  } vertices[] = {
      {"the sign of -a1 lost", {1, -4, 1, 0}, ratio(2, 1)},
      {"2 a2 taken as a2", {0, 3, -2, 0}, ratio(3, 4)},
      {"a denominator below 0 kept", {0, 1, -0.5, 0}, ratio(1, 1)},
      {"the scale of tiny coefficients not cancelled", {0, 3e-300, 1e-300, 0}, ratio(-3, 2)},
      {"the doubles' ratio, not the typed one", {0, 0.3, 0.1, 0}, ratio(-3, 2)},
  };
  for (const auto& c : vertices) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(vertex(TypedCubic(c.f).whole), c.expected);
  }
  const struct {
    const char* catches;
    Coefficients f;
    Rational expected;
  } inflections[] = {
      {"3 a3 taken as a3", {0, 0, -3, 1}, ratio(1, 1)},
      {"the sign of a3 lost", {0, 0, -3, -1}, ratio(-1, 1)},
      {"a fraction rounded", {0, 0, 1, 1}, ratio(-1, 3)},
      {"coefficients that are not whole", {0, 0, 0.5, 0.25}, ratio(-2, 3)},
  };
  for (const auto& c : inflections) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(inflection_x(TypedCubic(c.f).whole), c.expected);
  }
}

TEST(CubicFormulas, StationaryPointsAreTheZerosOfTheDerivative) {
  const struct {
    const char* catches;
    Coefficients f;
    int discriminant_sign;
    Rational left;  // where the surds are fractions, for an exact comparison
    Rational right;
    int report_first;  // -1 where the report's first point is the left one, 1 the right
  } cases[] = {
      {"x^3 - 3x: the turns swapped", {0, -3, 0, 1}, 1, ratio(-1, 1), ratio(1, 1), 1},
      {"-x^3 + 3x: the sign of a3 lost in the order",
       {0, 3, 0, -1},
       1,
       ratio(-1, 1),
       ratio(1, 1),
       -1},
      {"x^3 - 6x^2 + 9x: c2 left out", {0, 9, -6, 1}, 1, ratio(1, 1), ratio(3, 1), 1},
      {"2x^3 - 3x^2: the factor 3 of f' lost", {0, 0, -3, 2}, 1, ratio(0, 1), ratio(1, 1), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Polynomial<BigInteger> p = TypedCubic(c.f).whole;
    EXPECT_EQ(stationary_discriminant(p).sign(), c.discriminant_sign);
    const SurdZeros surds = stationary_surds(p);
    EXPECT_EQ(compare(ExactReal(surds.left), c.left), 0);
    EXPECT_EQ(compare(ExactReal(surds.right), c.right), 0);
    const QuadraticSurd& first = report_stationary(p, surds, 1);
    const QuadraticSurd& second = report_stationary(p, surds, 2);
    EXPECT_EQ(compare(ExactReal(first), c.report_first < 0 ? c.left : c.right), 0);
    EXPECT_EQ(compare(ExactReal(second), c.report_first < 0 ? c.right : c.left), 0);
  }
  // Irrational turns: x^3 - 2x^2 - x + 1 turns at (2 -+ sqrt 7) / 3, about 0.215 and 1.549.
  const SurdZeros irrational = stationary_surds(TypedCubic(Coefficients{1, -1, -2, 1}).whole);
  EXPECT_EQ(compare(ExactReal(irrational.left), ratio(-216, 1000)), 1);
  EXPECT_EQ(compare(ExactReal(irrational.left), ratio(-215, 1000)), -1);
  EXPECT_EQ(compare(ExactReal(irrational.right), ratio(1548, 1000)), 1);
  EXPECT_EQ(compare(ExactReal(irrational.right), ratio(1549, 1000)), -1);
  // A double zero of f' and none.
  EXPECT_EQ(stationary_discriminant(TypedCubic(Coefficients{0, 3, 3, 1}).whole).sign(), 0);
  EXPECT_EQ(stationary_discriminant(TypedCubic(Coefficients{0, 1, 0, 1}).whole).sign(), -1);
}

// The zeros of a x² + 2h x + c, for both signs of a: the divisor's sign moved into the
// numerator, and the smaller zero first.
TEST(CubicFormulas, SurdZerosAreAscendingOverAPositiveDivisor) {
  const struct {
    const char* catches;
    std::int64_t a, h, c;
    Rational low, high;  // where the zeros are fractions, for an exact comparison
  } cases[] = {
      {"x^2 - 4x + 3: -h taken as h", 1, -2, 3, ratio(1, 1), ratio(3, 1)},
      {"-x^2 + 4x - 3: the order not swapped below 0", -1, 2, -3, ratio(1, 1), ratio(3, 1)},
      {"2x^2 - 2: the divisor a left out", 2, 0, -2, ratio(-1, 1), ratio(1, 1)},
      {"-4x^2 + 4x: a zero at 0 lost", -4, 2, 0, ratio(0, 1), ratio(1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const BigInteger d = BigInteger(c.h) * BigInteger(c.h) - BigInteger(c.a) * BigInteger(c.c);
    const SurdZeros zeros = surd_zeros(BigInteger(c.a), BigInteger(c.h), d);
    EXPECT_GT(zeros.left.w().sign(), 0);
    EXPECT_GT(zeros.right.w().sign(), 0);
    EXPECT_EQ(compare(zeros.left, c.low), 0);
    EXPECT_EQ(compare(zeros.right, c.high), 0);
  }
}

// The cubic's discriminant against (c3)^4 times the product of the squared differences of
// its zeros, for cubics built from their zeros, and the double zero's two formulas.
TEST(CubicFormulas, DiscriminantAndDoubleZeroAreTheZerosOwn) {
  const struct {
    const char* catches;
    Coefficients f;
    int discriminant;    // worked out from the zeros
    double twice, once;  // the double and the simple zero where discriminant is 0
  } cases[] = {
      {"x^3 - 3x = x(x - √3)(x + √3): 4 c1^3 taken with the wrong sign", {0, -3, 0, 1}, 108, 0, 0},
      {"x^3 + x: one real zero, 4 c3 c1^3 left out", {0, 1, 0, 1}, -4, 0, 0},
      {"(x - 1)(x - 2)(x - 3): 18 c3 c2 c1 c0 left out", {-6, 11, -6, 1}, 4, 0, 0},
      {"2(x - 1)(x + 1)(x - 2): c3 not in every term", {4, -2, -4, 2}, 576, 0, 0},
      {"(x - 1)^2 (x + 2): the double and the simple zero swapped", {2, -3, 0, 1}, 0, 1, -2},
      {"-2(x + 1)^2 (x - 3): a leading coefficient below 0", {6, 10, 2, -2}, 0, -1, 3},
      {"(2x - 1)^2 (x + 1) / 4: a double zero that is not whole", {0.25, -0.75, 0, 1}, 0, 0.5, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Polynomial<BigInteger> p = TypedCubic(c.f).whole;
    // The whole coefficients are f's times a power of ten, which scales the discriminant by
    // its fourth power: the sign and, for whole f, the value are f's.
    const BigInteger discriminant = cubic_discriminant(p);
    if (p.c[0] == BigInteger(static_cast<std::int64_t>(c.f.a0))) {
      EXPECT_EQ(discriminant, BigInteger(c.discriminant));
    }
    EXPECT_EQ(discriminant.sign(), (c.discriminant > 0) - (c.discriminant < 0));
    if (c.discriminant != 0) continue;
    const DoubleZero zero = double_zero(p);
    EXPECT_EQ(zero.twice, Rational::of(c.twice));
    EXPECT_EQ(zero.once, Rational::of(c.once));
  }
}

TEST(CubicFormulas, PqFormulaOfWhatIsLeftToSolve) {
  const struct {
    const char* catches;
    Coefficients f;
    int top;
    Rational p, q, half, radicand;
  } cases[] = {
      {"the quadratic not divided by a2",
       {4.5, -6, 1.5, 0},
       2,
       ratio(-4, 1),
       ratio(3, 1),
       ratio(2, 1),
       ratio(1, 1)},
      {"-p/2 with the sign of p",
       {1, 4, 1, 0},
       2,
       ratio(4, 1),
       ratio(1, 1),
       ratio(-2, 1),
       ratio(3, 1)},
      {"a cubic's rest after x taken from the wrong coefficients",
       {0, -3, 0, 1},
       3,
       ratio(0, 1),
       ratio(-3, 1),
       ratio(0, 1),
       ratio(3, 1)},
      {"a negative radicand made positive",
       {0, 1, 0, 1},
       3,
       ratio(0, 1),
       ratio(1, 1),
       ratio(0, 1),
       ratio(-1, 1)},
      {"a double solution", {0, 1, -2, 1}, 3, ratio(-2, 1), ratio(1, 1), ratio(1, 1), ratio(0, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const PqFormula pq = pq_formula(TypedCubic(c.f).whole, c.top);
    EXPECT_EQ(pq.p, c.p);
    EXPECT_EQ(pq.q, c.q);
    EXPECT_EQ(pq.half, c.half);
    EXPECT_EQ(pq.radicand, c.radicand);
  }
}

}  // namespace
}  // namespace kurve
