// The arithmetic of answered values: exact in Q(√v), one form per number, bounded, and the
// typed decimals kept only where a coefficient is one.
#include "answers/value.hpp"

#include <gtest/gtest.h>

#include "answers/answer_text.hpp"

namespace kurve {
namespace {

using test_support::value_text;

// Builds the constant (a + b·√v)/w: the number goes into c[0], the coefficient of x⁰, and the
// other powers stay as Value makes them. tidy runs first, so the tests see the reduced form:
// surd(2, 4, 7, 6) is (2 + 4√7)/6 and becomes (1 + 2√7)/3.
Value surd(int a, int b, int v, int w) {
  Value value;
  value.c[0] = tidy(QuadraticSurd(BigInteger(a), BigInteger(b), BigInteger(v), BigInteger(w)));
  return value;
}

TEST(Value, KeepsOneFormOfEachNumber) {
  // Each row reaches its number by a detour that must vanish from the text: (1 + √9)/2 is 4/2 = 2,
  // and (1 + √3)/(−2) moves the sign up to (−1 − √3)/2.
  const struct {
    const char* catches;
    Value value;
    const char* text;
  } cases[] = {
      {"a common factor of a, b and w kept", surd(2, 4, 7, 6), "(1+2r7)/3"},
      {"a root of a square kept as a root", surd(1, 1, 9, 2), "2"},
      {"b = 0 kept as a surd", surd(3, 0, 5, 6), "1/2"},
      {"a negative denominator kept", surd(1, 1, 3, -2), "(-1-1r3)/2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(value_text(c.value), c.text);
  }
}

TEST(Value, WritesARootWithAnotherWhereTheyAreOfOneField) {
  // √8 = 2√2: 8·2 = 16 is a square.
  const std::optional<QuadraticSurd> written = with_radicand(
      QuadraticSurd(BigInteger(0), BigInteger(1), BigInteger(8), BigInteger(1)), BigInteger(2));
  // An empty optional must end the test here, because *written below would be undefined.
  ASSERT_TRUE(written);
  Value v;
  v.c[0] = *written;
  EXPECT_EQ(value_text(v), "(0+2r2)");
  // 3·2 = 6 is no square, so √3 is no rational multiple of √2 and there is nothing to return.
  EXPECT_FALSE(with_radicand(
      QuadraticSurd(BigInteger(0), BigInteger(1), BigInteger(3), BigInteger(1)), BigInteger(2)));
}

TEST(Value, KeepsATypedDecimalOnlyWhereItStandsAlone) {
  // The second argument counts the typed decimal places, 5/10 here; −1 stands for a number typed
  // without any. value_text shows a kept count as "~1".
  const Value half = number_value(BigInteger(5), 1);    // 0.5
  const Value three = number_value(BigInteger(3), -1);  // 3
  const Value x = variable_value(1);
  Value out;
  const struct {
    const char* catches;
    // A function pointer lets one table run multiply, add and divide through the same loop.
    ValueProblem (*op)(const Value&, const Value&, Value&);
    const Value& a;
    const Value& b;
    const char* text;
  } cases[] = {
      {"0.5·x losing its typed decimal", multiply, half, x, "1/2~1x1"},
      {"x·0.5 losing it on the right", multiply, x, half, "1/2~1x1"},
      {"3·0.5 kept as a typed decimal", multiply, three, half, "3/2"},
      {"0.5 + 3 kept as a typed decimal", add, half, three, "7/2"},
      {"0.5x + 3 losing the decimal beside another power", add, x, half, "1x1 1/2~1"},
      {"0.5 / 3 kept as a typed decimal", divide, half, three, "1/6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // Stops before out is read if the operation gave no result.
    ASSERT_EQ(c.op(c.a, c.b, out), ValueProblem::None);
    EXPECT_EQ(value_text(out), c.text);
  }
}

TEST(Value, SaysWhyAnOperationHasNoResult) {
  const Value x = variable_value(1);
  const Value zero = number_value(BigInteger(0), -1);
  const Value root2 = surd(0, 1, 2, 1);
  const Value root3 = surd(0, 1, 3, 1);
  Value out;
  EXPECT_EQ(divide(x, zero, out), ValueProblem::DivisionByZero);
  // Dividing by x is refused even where the numerator is 0.
  EXPECT_EQ(divide(zero, x, out), ValueProblem::DivisionByX);
  // √2 + √3 would need two radicands in one number.
  EXPECT_EQ(add(root2, root3, out), ValueProblem::DifferentRoots);
  EXPECT_EQ(multiply(root2, root3, out), ValueProblem::DifferentRoots);
  EXPECT_EQ(power(x, 5, out), ValueProblem::DegreeTooHigh);
  EXPECT_EQ(root(x, out), ValueProblem::RootOfX);
  // −√2 is negative and a surd at once; the surd is what gets reported.
  EXPECT_EQ(root(negated(root2), out), ValueProblem::RootOfRoot);
  EXPECT_EQ(root(number_value(BigInteger(-3), -1), out), ValueProblem::RootOfNegative);
  Value big = number_value(BigInteger::power_of_ten(30), -1);
  EXPECT_EQ(power(big, 9, out), ValueProblem::TooLong);  // 10^270: 897 bits
}

}  // namespace
}  // namespace kurve
