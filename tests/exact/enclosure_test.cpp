// Bounds of 128 bits against the exact results of the big integers: every bound must hold the
// true value whatever the operands (carries across all words, either sign, exponents far
// apart), and must be tight where nothing cancels, or it would decide nothing.
#include "exact/enclosure.hpp"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "exact/rational.hpp"
#include "support/random_runs.hpp"

namespace kurve {
namespace {

// The exact value of a bound's end.
Rational value_of(const BinaryNumber& x) {
  BigInteger m;
  for (int i = 0; i < 4; ++i) m = m + BigInteger::shifted(x.mantissa[i], 32 * i);
  if (x.negative) m = -m;
  if (x.exponent >= 0) return {m.shifted_left(x.exponent), BigInteger(1)};
  return {m, BigInteger::shifted(1, -x.exponent)};
}

Rational whole(const BigInteger& n) {
  return {n, BigInteger(1)};
}

// x <= y by the cross products of the big integers, not through the fractions' comparison,
// which takes the bounds' help itself.
bool at_most(const Rational& x, const Rational& y) {
  return x.numerator() * y.denominator() <= y.numerator() * x.denominator();
}

// Whether exact lies within the bounds.
::testing::AssertionResult holds(const Enclosure& bounds, const Rational& exact) {
  if (at_most(value_of(bounds.low), exact) && at_most(exact, value_of(bounds.high))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the bounds miss the exact value";
}

// Whether the bounds are apart by at most 2^-120 of the value: 128 bits less a few roundings.
::testing::AssertionResult tight(const Enclosure& bounds, const Rational& exact) {
  const Rational width = value_of(bounds.high) - value_of(bounds.low);
  const Rational magnitude = exact.sign() < 0 ? -exact : exact;
  if (at_most(width * whole(BigInteger::shifted(1, 120)), magnitude)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the bounds are wider than 2^-120 of the value";
}

// Words that run carries and borrows (all ones, none, the top bit alone, 1) more often than
// random bits would.
std::uint32_t random_word(std::mt19937& random) {
  switch (random() % 6) {
    case 0:
      return 0;
    case 1:
      return 0xffffffff;
    case 2:
      return 0x80000000;
    case 3:
      return 1;
    default:
      return static_cast<std::uint32_t>(random());
  }
}

// 1 to 40 words, or as many as numbers near the ends of the doubles reach, either sign.
BigInteger random_number(std::mt19937& random) {
  const int words = random() % 4 == 0 ? 1 + static_cast<int>(random() % 300)
                                      : 1 + static_cast<int>(random() % 40);
  BigInteger n;
  for (int i = 0; i < words; ++i) n = n + BigInteger::shifted(random_word(random), 32 * i);
  if (n.is_zero()) n = BigInteger(1);
  return random() % 2 == 0 ? n : -n;
}

TEST(Enclosure, HoldsEveryResultOfRandomOperands) {
  std::mt19937 random(20270103);
  for (int run = 0; run < test_support::random_runs(800); ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const BigInteger a = random_number(random);
    const BigInteger b = random_number(random);
    const BigInteger c = random_number(random);
    const Enclosure ea = enclose(a);
    const Enclosure eb = enclose(b);
    const Enclosure ec = enclose(c);
    ASSERT_TRUE(holds(ea, whole(a)));
    ASSERT_TRUE(holds(ea + eb, whole(a + b)));
    ASSERT_TRUE(holds(ea - eb, whole(a - b)));
    ASSERT_TRUE(holds(ea * eb, whole(a * b)));
    ASSERT_TRUE(holds(squared(ea - eb), whole((a - b) * (a - b))));
    // A chain, as the comparisons form them: (a c - b) c + a b.
    ASSERT_TRUE(holds((ea * ec - eb) * ec + ea * eb, whole((a * c - b) * c + a * b)));
    // Where nothing cancels, the bounds keep nearly all their bits.
    ASSERT_TRUE(tight(ea * eb * ec, whole(a * b * c)));
    if (a.sign() == b.sign()) {
      ASSERT_TRUE(tight(ea + eb, whole(a + b)));
    }
  }
}

// Sums of numbers whose exponents lie far apart, and differences that cancel nearly all bits:
// the far smaller one shifted past every kept bit, the bits dropped below the last one.
TEST(Enclosure, HoldsSumsOfNumbersFarApartAndDifferencesThatCancel) {
  const BigInteger big = BigInteger::power_of_ten(1500);
  const struct {
    const char* catches;
    BigInteger a;
    BigInteger b;
  } kCases[] = {
      {"the small one dropped, not rounded outward", big, BigInteger(1)},
      {"the small one's sign lost when dropped", big, BigInteger(-1)},
      {"a negative sum rounded the wrong way", -big, BigInteger(1)},
      {"a small one just below the kept bits", big, BigInteger::power_of_ten(1460)},
      {"a small one overlapping the kept bits", big, -BigInteger::power_of_ten(1480) + 7},
      {"a difference that cancels all but the dropped bits", big + 1, -big},
      {"a difference that cancels all bits", big, -big},
      {"the carry out of the top word", BigInteger::shifted(1, 5000) - 1, BigInteger(1)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catches);
    EXPECT_TRUE(holds(enclose(c.a) + enclose(c.b), whole(c.a + c.b)));
    EXPECT_TRUE(holds(enclose(c.a) - enclose(c.b), whole(c.a - c.b)));
    EXPECT_TRUE(holds(enclose(c.a) * enclose(c.b), whole(c.a * c.b)));
  }
}

// A square of bounds around 0 runs from 0 to the square of the end farther from it.
TEST(Enclosure, SquaresBoundsAroundZero) {
  const Enclosure three_below{enclose(BigInteger(-3)).low, enclose(BigInteger(1)).high};
  const Enclosure three_above{enclose(BigInteger(-1)).low, enclose(BigInteger(3)).high};
  for (const Enclosure& around : {three_below, three_above}) {
    const Enclosure bounds = squared(around);
    EXPECT_TRUE(holds(bounds, whole(BigInteger(9))));
    EXPECT_TRUE(holds(bounds, whole(BigInteger(0))));
  }
  const BigInteger top = BigInteger::shifted(1, 200);
  EXPECT_TRUE(holds(squared(enclose(top) - enclose(top + 1)), whole(BigInteger(1))));
}

TEST(Enclosure, DecidesOnlyWhatTheBoundsProve) {
  const BigInteger top = BigInteger::shifted(1, 200);
  const struct {
    const char* catches;
    Enclosure a;
    Enclosure b;
    std::optional<int> order;
  } kCases[] = {
      {"short numbers are exact", enclose(BigInteger(5)), enclose(BigInteger(5)), 0},
      {"short numbers ordered", enclose(BigInteger(-5)), enclose(BigInteger(5)), -1},
      {"a power of two is exact at any length", enclose(top), enclose(top), 0},
      {"the last bit beyond 128 cannot be told", enclose(top + 1), enclose(top), std::nullopt},
      {"bits within 128 are told", enclose(top + BigInteger::shifted(1, 80)), enclose(top), 1},
      {"a negative and a positive long one", enclose(-top - 1), enclose(top + 1), -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(known_order(c.a, c.b), c.order);
  }
  EXPECT_EQ(known_sign(enclose(BigInteger(0))), 0);
  EXPECT_EQ(known_sign(enclose(-top - 1)), -1);
  EXPECT_EQ(known_sign(enclose(top + 1) - enclose(top)), std::nullopt);
  EXPECT_NE(known_sign(squared(enclose(top + 1) - enclose(top))), -1) << "a square below 0";
}

}  // namespace
}  // namespace kurve
