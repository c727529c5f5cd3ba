// Whole numbers of any size against two references: int64 arithmetic for every small pair,
// and a second arithmetic in base 10^9 (tests/support) for random operands whose limbs run
// carries and borrows across the whole number, as mini-gmp's own tests check theirs.
#include "exact/big_integer.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <compare>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <utility>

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

TEST(BigInteger, DividesAndFindsCommonDivisorsAsInt64DoesForEverySmallPair) {
  for (std::int64_t a = -60; a <= 60; ++a) {
    for (std::int64_t b = -60; b <= 60; ++b) {
      SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
      ASSERT_EQ(text(gcd(BigInteger(a), BigInteger(b))), std::to_string(std::gcd(a, b)));
      if (b == 0) continue;
      const Division d = divide(BigInteger(a), BigInteger(b));
      // C++ truncates toward zero: the remainder takes the dividend's sign.
      ASSERT_EQ(text(d.quotient), std::to_string(a / b));
      ASSERT_EQ(text(d.remainder), std::to_string(a % b));
    }
    if (a >= 0) {
      std::int64_t root = 0;
      while ((root + 1) * (root + 1) <= a * a * 7) ++root;
      ASSERT_EQ(text(floor_square_root(BigInteger(a * a * 7))), std::to_string(root)) << a;
      ASSERT_EQ(text(floor_square_root(BigInteger(a * a))), std::to_string(a));
      ASSERT_EQ(BigInteger(a * 7).magnitude_remainder(5), static_cast<std::uint32_t>(a * 7 % 5));
    }
  }
  EXPECT_EQ(BigInteger(-7).magnitude_remainder(3), 1u);
}

// Euclid's gcd by divide() alone: what Lehmer's shortcut must agree with.
BigInteger euclid(BigInteger a, BigInteger b) {
  while (!b.is_zero()) {
    BigInteger rest = divide(a, b).remainder;
    a = std::move(b);
    b = std::move(rest);
  }
  return a.sign() < 0 ? -a : a;
}

TEST(BigInteger, DividesRandomOperandsUpToTwentyThousandBits) {
  std::mt19937 random(20261218);
  for (int i = 0; i < 2000; ++i) {
    // Mostly a few limbs, where the quotient's guess meets the ends; some of the sizes of
    // cubes of 10^308 and 4.9e-324 (some 20,000 bits).
    const std::uint32_t most_limbs = i % 100 == 0 ? 640 : (i % 10 == 0 ? 60 : 6);
    const BigInteger n = random_operand(random, most_limbs).big;
    BigInteger d = random_operand(random, i % 3 == 0 ? most_limbs : 4).big;
    if (d.is_zero()) d = BigInteger(i % 2 == 0 ? 1 : -1);
    SCOPED_TRACE(text(n) + " / " + text(d));
    const Division q = divide(n, d);
    ASSERT_TRUE(d * q.quotient + q.remainder == n);
    ASSERT_TRUE(absolute(q.remainder) < absolute(d));
    ASSERT_TRUE(q.remainder.is_zero() || q.remainder.sign() == n.sign());
    // A multiple and its neighbours: the exact quotient, and one too many or too few.
    const BigInteger product = d * q.quotient;
    ASSERT_TRUE(divide(product, d).quotient == q.quotient);
    ASSERT_TRUE(divide(product, d).remainder.is_zero());
    if (i % 10 == 0) {
      const BigInteger g = gcd(n, d);
      ASSERT_TRUE(g == euclid(n, d));
      if (!g.is_zero()) {
        ASSERT_TRUE(divide(n, g).remainder.is_zero());
        ASSERT_TRUE(divide(d, g).remainder.is_zero());
      }
    }
  }
}

TEST(BigInteger, DividesWhereTheQuotientsGuessIsTooLarge) {
  // The limbs Hacker's Delight gives for each correction of Knuth's long division, and
  // the like: rests whose top two limbs over the divisor's top limb guess 1 or 2 too many.
  const struct {
    const char* catches;
    std::vector<std::uint32_t> n;  // limbs, lowest first
    std::vector<std::uint32_t> d;
  } cases[] = {
      {"the add-back step missing or wrong", {0, 0, 0x80000000, 0x7fffffff}, {1, 0, 0x80000000}},
      {"the add-back's carry into the top limb lost", {0, 0xfffe, 0, 0x8000}, {0xffff, 0, 0x8000}},
      {"the guess not lowered by the second limb's test",
       {0x8000, 3, 0xffffffff},
       {0xfffe, 0x8000}},
      {"a divisor already normalised shifted by 32 bits (undefined)",
       {0xffffffff, 0xffffffff, 0xffffffff},
       {0xffffffff, 0xffffffff}},
      {"the remainder's shift back losing the bits of the limb above",
       {0x89abcdef, 0x01234567, 0x00000001},
       {0x00000001, 0x00000003}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    BigInteger n, d;
    for (std::size_t i = 0; i < c.n.size(); ++i)
      n = n + BigInteger::shifted(c.n[i], static_cast<int>(32 * i));
    for (std::size_t i = 0; i < c.d.size(); ++i)
      d = d + BigInteger::shifted(c.d[i], static_cast<int>(32 * i));
    for (const int s : {1, -1}) {
      const Division q = divide(s * n, d);
      EXPECT_TRUE(d * q.quotient + q.remainder == s * n);
      EXPECT_TRUE(absolute(q.remainder) < absolute(d));
    }
  }
}

TEST(BigInteger, FindsCommonDivisorsOfFractionsOfHugeAndTinyDoubles) {
  // A shared factor of thousands of bits, and numbers a Lehmer step takes far apart.
  const BigInteger ten_300 = BigInteger::power_of_ten(300);
  const BigInteger odd_large = BigInteger::shifted(7, 3000) + BigInteger(1);
  const struct {
    const char* catches;
    BigInteger a;
    BigInteger b;
    BigInteger expected;
  } cases[] = {
      {"the common power of ten lost", ten_300 * BigInteger(12), ten_300 * BigInteger(18),
       ten_300 * BigInteger(6)},
      {"a large odd common factor lost", odd_large * BigInteger(35),
       odd_large * odd_large * BigInteger(-21), odd_large * BigInteger(7)},
      {"coprime neighbours given a factor", odd_large, odd_large + BigInteger(1), BigInteger(1)},
      {"a small one against a huge one", BigInteger::shifted(3, 2000), BigInteger(6),
       BigInteger(6)},
      {"the sign kept", BigInteger(-4), BigInteger(0), BigInteger(4)},
      {"a power of two against its neighbour", BigInteger::shifted(1, 9000),
       BigInteger::shifted(1, 9000) - BigInteger(1), BigInteger(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_TRUE(gcd(c.a, c.b) == c.expected) << text(gcd(c.a, c.b));
    EXPECT_TRUE(gcd(c.b, c.a) == c.expected);
  }
}

// Lehmer's steps run only where both numbers have the same top bits' place: pairs of one
// size, with and without a common factor, checked against Euclid's divisions.
TEST(BigInteger, FindsTheCommonDivisorAsEuclidDoesForNumbersOfOneSize) {
  std::mt19937 random(20261220);
  for (int i = 0; i < 200; ++i) {
    const int bits = 65 + static_cast<int>(random() % 3000);
    BigInteger a = BigInteger::shifted(1, bits);
    BigInteger b = BigInteger::shifted(1, bits);
    for (int place = 0; place < bits; place += 32) {
      a = a + BigInteger::shifted(random(), place);
      b = b + BigInteger::shifted(random(), place);
    }
    if (i % 2 == 1) {
      const BigInteger common = BigInteger::shifted(random() | 1, 40) + BigInteger(1);
      a = a * common;
      b = b * common;
    }
    SCOPED_TRACE(text(a) + " and " + text(b));
    ASSERT_TRUE(gcd(a, b) == euclid(a, b));
    ASSERT_TRUE(gcd(-b, a) == euclid(a, b));
  }
}

// Neighbouring Fibonacci numbers take Euclid's longest way, every quotient 1: Lehmer's
// cofactors grow fastest there. gcd(F(m), F(n)) = F(gcd(m, n)).
TEST(BigInteger, FindsTheCommonDivisorOfFibonacciNumbers) {
  std::vector<BigInteger> f = {BigInteger(0), BigInteger(1)};
  while (f.size() <= 3001) f.push_back(f[f.size() - 1] + f[f.size() - 2]);
  const struct {
    const char* catches;
    std::size_t m;
    std::size_t n;
    std::size_t common;
  } cases[] = {
      {"cofactors beyond 32 bits on a run of quotients 1", 3001, 3000, 1},
      {"a long run ending in a common factor", 3000, 2000, 1000},
      {"a Fibonacci number's own divisors", 2997, 1998, 999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_TRUE(gcd(f[c.m], f[c.n]) == f[c.common]);
  }
}

TEST(BigInteger, TakesSquareRootsOfHugeNumbers) {
  std::mt19937 random(20261219);
  for (int i = 0; i < 300; ++i) {
    const BigInteger r = absolute(random_operand(random, i % 10 == 0 ? 320 : 4).big);
    SCOPED_TRACE(text(r));
    // Just below, at and just above a square: the rounding of the double's start shows.
    const BigInteger square = r * r;
    ASSERT_TRUE(floor_square_root(square) == r);
    if (!r.is_zero()) {
      ASSERT_TRUE(floor_square_root(square - BigInteger(1)) == r - BigInteger(1));
    }
    ASSERT_TRUE(floor_square_root(square + r + r) == r);
    ASSERT_TRUE(floor_square_root(square + r + r + BigInteger(1)) == r + BigInteger(1));
  }
}

// The exact room's primitives, each once: |n|, the exact quotient, the quotient rounded down,
// the factor to cancel and the root of a whole square.
TEST(BigInteger, PrimitivesOfTheExactRoom) {
  const BigInteger two_64 = BigInteger::shifted(1, 64);
  const struct {
    const char* catches;
    BigInteger value;
    BigInteger expected;
  } cases[] = {
      {"|n| of a negative number left negative", absolute(BigInteger(-7)), BigInteger(7)},
      {"|n| of a positive number negated", absolute(BigInteger(7)), BigInteger(7)},
      {"|n| of 0 given a sign", absolute(BigInteger(0)), BigInteger(0)},
      {"|n| of a number of many words cut", absolute(-two_64), two_64},
      {"an exact quotient without the dividend's sign", whole_quotient(BigInteger(-12), 3),
       BigInteger(-4)},
      {"an exact quotient without the divisor's sign", whole_quotient(BigInteger(12), -4),
       BigInteger(-3)},
      {"an exact quotient of two minuses left negative", whole_quotient(BigInteger(-12), -4),
       BigInteger(3)},
      {"an exact quotient beyond a word", whole_quotient(two_64 * BigInteger(6), two_64 * 3),
       BigInteger(2)},
      {"an exact quotient of two words by one", whole_quotient(two_64 - BigInteger(1), 5),
       BigInteger::shifted(0x3333333333333333, 0)},
      {"floor of a positive quotient rounded up", floor_quotient(BigInteger(7), 2), BigInteger(3)},
      {"floor of a negative quotient toward 0, as C++", floor_quotient(BigInteger(-7), 2),
       BigInteger(-4)},
      {"floor by a negative divisor toward 0", floor_quotient(BigInteger(7), -2), BigInteger(-4)},
      {"floor of two minuses rounded down from above", floor_quotient(BigInteger(-7), -2),
       BigInteger(3)},
      {"floor of a whole negative quotient one too low", floor_quotient(BigInteger(-6), 2),
       BigInteger(-3)},
      {"floor of 0 below 0", floor_quotient(BigInteger(0), -5), BigInteger(0)},
      {"floor beyond a word", floor_quotient(-two_64 - BigInteger(1), two_64), BigInteger(-2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(text(c.value), text(c.expected));
  }
  const struct {
    const char* catches;
    BigInteger a;
    BigInteger b;
    std::optional<std::int64_t> factor;
  } factors[] = {
      {"a common factor missed, or its sign kept", BigInteger(6), BigInteger(-4), 2},
      {"coprime numbers given the factor 1", BigInteger(3), BigInteger(4), std::nullopt},
      {"0 and n not n", BigInteger(0), BigInteger(5), 5},
      {"coprime numbers beyond a word given the factor 1", two_64 + BigInteger(1), two_64,
       std::nullopt},
      {"a factor of numbers beyond a word missed", two_64 * BigInteger(6), BigInteger(-10), 2},
  };
  for (const auto& c : factors) {
    SCOPED_TRACE(c.catches);
    const std::optional<BigInteger> factor = common_factor(c.a, c.b);
    ASSERT_EQ(factor.has_value(), c.factor.has_value());
    if (factor) {
      EXPECT_EQ(text(*factor), std::to_string(*c.factor));
    }
  }
  const struct {
    const char* catches;
    BigInteger n;
    std::optional<std::int64_t> root;
  } squares[] = {
      {"0 not a square", BigInteger(0), 0},
      {"1 not a square", BigInteger(1), 1},
      {"a square missed", BigInteger(16), 4},
      {"one below a square taken for one", BigInteger(15), std::nullopt},
      {"one above a square taken for one", BigInteger(17), std::nullopt},
      {"a negative number given a root", BigInteger(-4), std::nullopt},
      {"the largest square of a word missed", BigInteger::shifted(0xfffffffe00000001, 0),
       0xffffffff},
      {"a square of two words missed", BigInteger(std::int64_t{3037000499} * 3037000499),
       3037000499},
      {"the word's largest number taken for a square", BigInteger::shifted(~std::uint64_t{0}, 0),
       std::nullopt},
      {"2^64 not a square", two_64, std::int64_t{1} << 32},
      // Squares modulo 64, 63, 65 and 11, but not a square: the remainders only filter.
      {"a number that passes the remainders taken for a square", BigInteger(64 * 63 * 65 * 11 + 1),
       std::nullopt},
  };
  for (const auto& c : squares) {
    SCOPED_TRACE(c.catches);
    const std::optional<BigInteger> root = exact_square_root(c.n);
    ASSERT_EQ(root.has_value(), c.root.has_value());
    if (root) {
      EXPECT_EQ(text(*root), std::to_string(*c.root));
    }
  }
}

// Two words and less take shortcuts in a word (divide, whole_quotient, gcd, the square root):
// each against the same number times 2^64, which the long way takes, at and around the words'
// ends (catches a carry lost at 2^32 or 2^64, a sign of the word's result lost).
TEST(BigInteger, TakesTheShortcutsOfOneWordAsTheLongWay) {
  const BigInteger two_64 = BigInteger::shifted(1, 64);
  std::mt19937 random(20270302);
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t ends[] = {0,           1,           2,        0xffffffff,
                                0x100000000, 0x100000001, kLargest, kLargest - 1};
  for (int i = 0; i < 3000; ++i) {
    const auto pick = [&]() {
      std::uint64_t n = random() % 3 == 0
                            ? ends[random() % 8]
                            : (std::uint64_t{random()} << 32 | random()) >> (random() % 64);
      BigInteger big = BigInteger::shifted(n, 0);
      return random() % 2 == 0 ? big : -big;
    };
    const BigInteger a = pick();
    const BigInteger b = pick();
    SCOPED_TRACE(text(a) + " and " + text(b));
    ASSERT_EQ(text(gcd(a, b) * two_64), text(gcd(a * two_64, b * two_64)));
    if (!b.is_zero()) {
      const Division small = divide(a, b);
      const Division long_way = divide(a * two_64, b * two_64);
      ASSERT_EQ(text(small.quotient), text(long_way.quotient));
      ASSERT_EQ(text(small.remainder * two_64), text(long_way.remainder));
      ASSERT_EQ(text(whole_quotient(a * b, b)), text(a));
      ASSERT_EQ(text(whole_quotient(a * b * two_64, b * two_64)), text(a));
      const BigInteger floor = floor_quotient(a, b);
      ASSERT_EQ(text(floor), text(floor_quotient(a * two_64, b * two_64)));
      const BigInteger above = (floor + BigInteger(1)) * b;
      ASSERT_TRUE(b.sign() > 0 ? floor * b <= a && a < above : floor * b >= a && a > above);
    }
    const BigInteger n = absolute(a);
    const BigInteger root = floor_square_root(n);
    ASSERT_TRUE(root * root <= n && n < (root + BigInteger(1)) * (root + BigInteger(1)));
    ASSERT_TRUE(floor_square_root(n * two_64 * two_64).shifted_right(64) == root);
    // A square of more than 53 bits, whose double may round below it (the double's root is
    // then one short) or above it, and its neighbours.
    const BigInteger r(std::int64_t{0xffffffff} - static_cast<std::int64_t>(random() % (1u << 30)));
    ASSERT_TRUE(floor_square_root(r * r) == r);
    ASSERT_TRUE(floor_square_root(r * r - BigInteger(1)) == r - BigInteger(1));
    ASSERT_TRUE(floor_square_root(r * r + r + r) == r);
    ASSERT_TRUE(exact_square_root(r * r) && *exact_square_root(r * r) == r);
    ASSERT_FALSE(exact_square_root(r * r + BigInteger(1)));
  }
}

// What cannot be stops in every build with its word (exact_stop); a negative count or
// exponent, or a divisor that does not divide, is the caller's fault, which the tests' build
// asserts. The death tests run in make test and the sanitizers' builds; the other machines'
// builds run under emulators, where qemu-i386 hangs in fork() and WASI has none.
TEST(BigInteger, RefusesNegativeShiftsPowersAndRootsAndDivisionByZero) {
#ifdef NDEBUG
  GTEST_SKIP() << "death tests run in make test and sanitizer builds; emulators cannot fork";
#else
  EXPECT_DEATH(BigInteger::shifted(1, -1), "negative count");
  EXPECT_DEATH(BigInteger(8).shifted_right(-1), "negative count");
  EXPECT_DEATH(BigInteger::power_of_ten(-1), "negative exponent");
  EXPECT_DEATH(whole_quotient(BigInteger(7), BigInteger(2)), "a divisor that does not divide");
  EXPECT_DEATH(divide(BigInteger(1), BigInteger()),
               "exact arithmetic: a whole number divided by 0");
  EXPECT_DEATH(whole_quotient(BigInteger(1), BigInteger()), "a whole number divided by 0");
  EXPECT_DEATH(floor_quotient(BigInteger(1), BigInteger()), "a whole number divided by 0");
  EXPECT_DEATH(BigInteger(7).magnitude_remainder(0),
               "exact arithmetic: a remainder of a division by 0");
  EXPECT_DEATH(floor_square_root(BigInteger(-1)),
               "exact arithmetic: a square root of a negative number");
#endif
}

}  // namespace
}  // namespace kurve
