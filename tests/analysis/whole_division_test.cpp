// Long division of whole numbers: the quotient and remainder of C++'s int division, for any
// length, and the lowest terms built on it.
#include "analysis/whole_division.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kurve {
namespace {

// The digits come without a sign, so the minus is added from sign(); zero gets none.
std::string text(const BigInteger& n) {
  return (n.sign() < 0 ? "-" : "") + n.magnitude_digits();
}

// The quotient is cut towards zero and the remainder takes the dividend's sign: −7 / 2 gives −3
// and −1, where rounding down would give −4 and 1.
TEST(WholeDivision, DividesAsIntDividesForEverySign) {
  const BigInteger big = BigInteger::power_of_ten(300);
  const struct {
    const char* catches;
    BigInteger n;
    BigInteger d;
    std::string quotient;
    const char* remainder;
  } cases[] = {
      {"a remainder left over", 7, 2, "3", "1"},
      {"rounding down instead of towards zero", -7, 2, "-3", "-1"},
      {"the divisor's sign lost", 7, -2, "-3", "1"},
      {"a dividend below the divisor", 5, 7, "0", "5"},
      {"the last bit (i = 0) not subtracted", 9, 9, "1", "0"},
      {"the shifted divisor losing bits beyond one limb", big + 7, BigInteger::power_of_ten(150),
       "1" + std::string(150, '0'), "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const WholeDivision d = divide_whole(c.n, c.d);
    EXPECT_EQ(text(d.quotient), c.quotient);
    EXPECT_EQ(text(d.remainder), c.remainder);
  }
  // The divisor comes out positive although −18 is negative, and with 0 it is the other number.
  EXPECT_EQ(text(common_divisor(BigInteger(12), BigInteger(-18))), "6");
  EXPECT_EQ(text(common_divisor(BigInteger(0), BigInteger(5))), "5");
  // Dividing by the common 2 leaves −3/−2, and the two minus signs must cancel as well.
  const Rational half = lowest_terms({BigInteger(-6), BigInteger(-4)});
  EXPECT_EQ(text(half.numerator) + "/" + text(half.denominator), "3/2");
}

TEST(WholeDivision, KeepsNEqualToQuotientTimesDivisorPlusRemainder) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> part(-999999999, 999999999);
  for (int i = 0; i < 300; ++i) {
    BigInteger n(part(random));
    BigInteger d(part(random));
    // Each step shifts by nine decimal digits and adds a part of either sign. The two lengths vary
    // separately: i = 39 sets 40 parts against one, i = 40 one part against two.
    for (int k = i % 40; k > 0; --k) n = n * BigInteger(1000000000) + BigInteger(part(random));
    for (int k = i % 13; k > 0; --k) d = d * BigInteger(1000000000) + BigInteger(part(random));
    if (d.is_zero()) continue;
    const WholeDivision result = divide_whole(n, d);
    // The equation alone would also hold for quotient 0 and remainder n. The size limit rules that
    // out unless n is smaller than d, and the sign check rules out rounding down.
    EXPECT_EQ(result.quotient * d + result.remainder, n);
    EXPECT_LT(magnitude(result.remainder), magnitude(d));
    EXPECT_TRUE(result.remainder.is_zero() || result.remainder.sign() == n.sign());
  }
}

}  // namespace
}  // namespace kurve
