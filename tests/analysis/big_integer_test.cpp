// Whole numbers of any size against two references: int64 arithmetic for every small pair,
// and a second arithmetic in base 10^9 (tests/support) for random operands whose limbs run
// carries and borrows across the whole number, as mini-gmp's own tests check theirs.
#include "analysis/big_integer.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <compare>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "support/decimal_integer.hpp"

namespace kurve {
namespace {

using test_support::DecimalInteger;

std::string text(const BigInteger& x) {
  return (x.sign() < 0 ? "-" : "") + x.magnitude_digits();
}

int sign_of(std::strong_ordering order) {
  return std::is_lt(order) ? -1 : (std::is_gt(order) ? 1 : 0);
}

DecimalInteger reference_of(std::uint64_t n) {
  return DecimalInteger(static_cast<std::int64_t>(n >> 32)) *
             DecimalInteger(std::int64_t{1} << 32) +
         DecimalInteger(static_cast<std::int64_t>(n & 0xffffffff));
}

// One number twice: the program's and the reference's.
struct Operand {
  BigInteger big;
  DecimalInteger reference;
};

// Limbs that run carries and borrows (all ones, none, the top bit alone, 1) more often than
// random bits would.
std::uint32_t random_limb(std::mt19937& random) {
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

Operand random_operand(std::mt19937& random, std::uint32_t most_limbs) {
  const std::uint32_t count = static_cast<std::uint32_t>(random()) % (most_limbs + 1);
  Operand x;
  DecimalInteger place(1);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t limb = random_limb(random);
    x.big = x.big + BigInteger::shifted(limb, static_cast<int>(32 * i));
    x.reference = x.reference + DecimalInteger(std::int64_t{limb}) * place;
    place = place * DecimalInteger(std::int64_t{1} << 32);
  }
  if (random() % 2 == 1) {
    x.big = -x.big;
    x.reference = x.reference.negated();
  }
  return x;
}

TEST(BigInteger, AgreesWithInt64ArithmeticForEverySmallPair) {
  for (std::int64_t a = -40; a <= 40; ++a) {
    const BigInteger big_a(a);
    EXPECT_EQ(text(big_a), std::to_string(a));
    EXPECT_EQ(big_a.sign(), (a > 0) - (a < 0)) << a;
    EXPECT_EQ(big_a.is_zero(), a == 0) << a;
    EXPECT_EQ(text(-big_a), std::to_string(-a));
    const auto magnitude = static_cast<std::uint64_t>(a < 0 ? -a : a);
    EXPECT_EQ(big_a.bit_length(), static_cast<int>(std::bit_width(magnitude))) << a;
    for (int bits = 0; bits <= 8; ++bits) {
      const std::int64_t shifted = static_cast<std::int64_t>(magnitude >> bits);
      EXPECT_EQ(text(big_a.shifted_right(bits)), std::to_string(a < 0 ? -shifted : shifted))
          << a << " >> " << bits;
    }
    for (std::int64_t b = -40; b <= 40; ++b) {
      SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
      const BigInteger big_b(b);
      ASSERT_EQ(text(big_a + big_b), std::to_string(a + b));
      ASSERT_EQ(text(big_a - big_b), std::to_string(a - b));
      ASSERT_EQ(text(big_a * big_b), std::to_string(a * b));
      ASSERT_EQ(sign_of(big_a <=> big_b), (a > b) - (a < b));
      ASSERT_EQ(big_a == big_b, a == b);
    }
  }
}

TEST(BigInteger, AgreesWithDecimalArithmeticOnRandomOperands) {
  std::mt19937 random(20261215);
  for (int i = 0; i < 3000; ++i) {
    // Mostly a few limbs, where carries and borrows meet the ends; some of many.
    const std::uint32_t most_limbs = i % 30 == 0 ? 40 : 5;
    const Operand a = random_operand(random, most_limbs);
    const Operand b = random_operand(random, most_limbs);
    SCOPED_TRACE(a.reference.text() + " and " + b.reference.text());
    ASSERT_EQ(text(a.big), a.reference.text());
    ASSERT_EQ(text(a.big + b.big), (a.reference + b.reference).text());
    ASSERT_EQ(text(a.big - b.big), (a.reference + b.reference.negated()).text());
    ASSERT_EQ(text(b.big - a.big), (b.reference + a.reference.negated()).text());
    ASSERT_EQ(text(a.big * b.big), (a.reference * b.reference).text());
    const int order = (a.reference + b.reference.negated()).sign();
    ASSERT_EQ(sign_of(a.big <=> b.big), order);
    ASSERT_EQ(a.big == b.big, order == 0);
    ASSERT_TRUE((a.big + b.big) - b.big == a.big);
    ASSERT_TRUE(a.big - a.big == BigInteger());
  }
}

TEST(BigInteger, ShiftsRightAndCountsBitsAsHalvingDoes) {
  std::mt19937 random(20261216);
  for (int i = 0; i < 300; ++i) {
    const Operand x = random_operand(random, i % 10 == 0 ? 20 : 4);
    SCOPED_TRACE(x.reference.text());
    DecimalInteger halved = x.reference;
    for (int bits = 0; bits <= 130; ++bits, halved = halved.halved()) {
      // Around each limb's edge, where a shift takes bits from the limb above.
      if (bits % 32 <= 1 || bits % 32 == 31 || bits == 130) {
        ASSERT_EQ(text(x.big.shifted_right(bits)), halved.text()) << ">> " << bits;
      }
    }
    int halvings = 0;
    for (halved = x.reference; halved.sign() != 0; halved = halved.halved()) ++halvings;
    EXPECT_EQ(x.big.bit_length(), halvings);
  }
}

TEST(BigInteger, MakesShiftedMantissasAndPowersOfTen) {
  const struct {
    const char* catches;
    std::uint64_t mantissa;
    int shift;
  } shifted[] = {
      {"a zero with limbs, or not 0", 0, 100},
      {"a mantissa's high limb lost", std::numeric_limits<std::uint64_t>::max(), 0},
      {"a shift by a whole limb taken as none", 1, 32},
      {"bits carried into a third limb lost", std::numeric_limits<std::uint64_t>::max(), 31},
      {"the largest double's integer wrong", (std::uint64_t{1} << 53) - 1, 971},
      {"the rest of a shift past whole limbs lost", 3, 1000},
  };
  for (const auto& c : shifted) {
    SCOPED_TRACE(c.catches);
    const BigInteger x = BigInteger::shifted(c.mantissa, c.shift);
    EXPECT_EQ(text(x), (reference_of(c.mantissa) * DecimalInteger::power(2, c.shift)).text());
    EXPECT_EQ(x.is_zero(), c.mantissa == 0);
  }
  // Every power up to 10^300: the ones of nine digits at a time and the rest, and the
  // chunk boundaries of the digits just below and above each.
  std::string zeros;
  for (int k = 0; k <= 300; ++k, zeros += '0') {
    const BigInteger power = BigInteger::power_of_ten(k);
    ASSERT_EQ(text(power), "1" + zeros) << k;
    ASSERT_EQ(text(power - BigInteger(1)),
              k == 0 ? "0" : std::string(static_cast<std::size_t>(k), '9'))
        << k;
    ASSERT_EQ(text(power + BigInteger(1)), k == 0 ? "2" : "1" + zeros.substr(1) + "1") << k;
  }
}

TEST(BigInteger, ApproximatesInTheDoublesRange) {
  const struct {
    const char* catches;
    BigInteger x;
    int scale;
    double approximation;
  } cases[] = {
      {"the sign lost", BigInteger(-3), 0, -3.0},
      {"a zero not 0", BigInteger(), 5, 0.0},
      {"the scale not taken off", BigInteger::shifted(1, 1100), 100, 0x1p1000},
      {"a small number scaled up by mistake", BigInteger::shifted(3, 2000), 2000, 3.0},
      {"beyond the doubles not infinite", BigInteger::shifted(1, 1100), 0,
       std::numeric_limits<double>::infinity()},
      {"the second limb left out", BigInteger::shifted(0x100000001, 0), 0, 0x100000001p0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(c.x.approximate(c.scale), c.approximation);
  }
}

// The tests' build keeps assertions; elsewhere a negative count is the caller's fault alone.
TEST(BigInteger, RefusesNegativeShiftsAndPowers) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build; make test and sanitizer builds check it";
#else
  EXPECT_DEATH(BigInteger::shifted(1, -1), "negative count");
  EXPECT_DEATH(BigInteger(8).shifted_right(-1), "negative count");
  EXPECT_DEATH(BigInteger::power_of_ten(-1), "negative exponent");
#endif
}

}  // namespace
}  // namespace kurve
