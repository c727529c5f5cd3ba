// A number answered against the true one: exact in any form, rounded halves away from zero,
// and an isolated zero of a cubic compared exactly.
#include "check/matching.hpp"

#include <gtest/gtest.h>

#include "facts/examination.hpp"

namespace kurve {
namespace {

Rational fraction(int n, int d) {
  return {BigInteger(n), BigInteger(d)};
}

TEST(Matching, RoundsHalvesAwayFromZero) {
  const struct {
    const char* catches;
    int typed;  // hundredths
    Rational truth;
    bool rounds;
  } cases[] = {
      {"2/3 to 0.67 not rounded", 67, fraction(2, 3), true},
      {"2/3 cut off to 0.66", 66, fraction(2, 3), false},
      {"a tie rounded to even, 0.125 to 0.12", 12, fraction(1, 8), false},
      {"a tie rounded down", 13, fraction(1, 8), true},
      {"a negative tie rounded toward +∞", -12, fraction(-1, 8), false},
      {"a negative tie not away from zero", -13, fraction(-1, 8), true},
      {"0.005 rounded to 0.00", 0, fraction(1, 200), false},
      {"just under a half rounded up", 0, fraction(4999, 1000000), true},
      {"a tiny negative not 0.00", 0, fraction(-1, 1000), true},
      {"the exact value rejected", 50, fraction(1, 2), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(rounds_to(fraction(c.typed, 100), 2, ExactReal(c.truth)), c.rounds);
  }
}

TEST(Matching, ComparesIsolatedZerosExactly) {
  // x³ − 3x + 1 has no rational zero: three isolated zeros; x³ − 3x has ±√3 as surds.
  const Examination irrational = examine(analyse({1, -3, 0, 1}));
  ASSERT_EQ(irrational.zeros.zeros.size(), 3u);
  const ExactReal& middle = irrational.zeros.zeros[1].x;  // ≈ 0.347296
  ASSERT_EQ(middle.kind, ExactReal::Kind::Zero);
  EXPECT_TRUE(rounds_to(fraction(35, 100), 2, middle));
  EXPECT_FALSE(same_number(
      QuadraticSurd(BigInteger(0), BigInteger(1), BigInteger(3), BigInteger(5)), middle));
  // x³ − x² − 3x + 3 = (x − 1)(x² − 3) examined as a cubic with the rational zero 1; its
  // √3 stands as a surd. The same √3 against an isolated zero of (x − 2)(x² − 3)'s kind is
  // tried through P(s) = 0 and the conjugate: x³ + 0x² − 3x over P = x³ − 3x, whose zero
  // right of 1 is √3.
  const Examination cubic = examine(analyse({0, -3, 0, 1}));
  const QuadraticSurd root3(BigInteger(0), BigInteger(1), BigInteger(3), BigInteger(1));
  EXPECT_TRUE(same_number(root3, cubic.zeros.zeros[2].x));
  EXPECT_FALSE(same_number(-root3, cubic.zeros.zeros[2].x));
  IsolatedZero zero;  // x³ − 3x's zero in ]1; 2[, as an isolated zero
  zero.p.c[1] = BigInteger(-3);
  zero.p.c[3] = BigInteger(1);
  zero.low = bound_at(fraction(1, 1));
  zero.high = bound_at(fraction(2, 1));
  zero.sign_right = 1;
  const ExactReal isolated(zero);
  EXPECT_TRUE(same_number(root3, isolated));
  EXPECT_FALSE(same_number(-root3, isolated));
  EXPECT_FALSE(same_number(
      QuadraticSurd(BigInteger(0), BigInteger(1), BigInteger(2), BigInteger(1)), isolated));
}

}  // namespace
}  // namespace kurve
