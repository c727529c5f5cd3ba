// Whole numbers of any size in 32-bit limbs with 64-bit products, as on every machine.
#include "analysis/big_integer.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <compare>

#include "console/decimal_digits.hpp"

namespace kurve {
namespace {

using Limbs = std::vector<std::uint32_t>;

// Relies on both numbers being trimmed: with no zero limb at the top, the longer one is the
// larger, so {0, 1}, which is 2^32, beats {0xffffffff} without a look at the limbs.
std::strong_ordering compare_magnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() <=> b.size();
  // Limbs lie lowest first, so the walk starts at the top, where the first difference decides.
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] <=> b[i];
  }
  return std::strong_ordering::equal;
}

// The sum gets one limb more than the longer operand. That limb is often 0, so the caller has to
// trim.
Limbs add_magnitudes(const Limbs& a, const Limbs& b) {
  const Limbs& longer = a.size() >= b.size() ? a : b;
  const Limbs& shorter = a.size() >= b.size() ? b : a;
  Limbs sum(longer.size() + 1);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < longer.size(); ++i) {
    // At most 2 (2^32 - 1) + 1, so the 64-bit sum cannot overflow and the carry passed on is 0 or
    // 1.
    carry += std::uint64_t{longer[i]} + (i < shorter.size() ? shorter[i] : 0);
    sum[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  sum[longer.size()] = static_cast<std::uint32_t>(carry);
  return sum;
}

// a - b for |a| >= |b|.
Limbs subtract_magnitudes(const Limbs& a, const Limbs& b) {
  Limbs difference(a.size());
  // Since |a| >= |b|, nothing is left borrowed after the top limb. {0, 1} - {1}: the low limb
  // gives -1, stored as 0xffffffff with a borrow, the next 1 - 0 - 1 = 0. Such zero limbs at the
  // top are left for the caller to trim.
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t d = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
    borrow = d < 0 ? 1 : 0;
    if (d < 0) d += std::int64_t{1} << 32;
    difference[i] = static_cast<std::uint32_t>(d);
  }
  return difference;
}

}  // namespace

BigInteger::BigInteger(const BigInteger& other) = default;
BigInteger::BigInteger(BigInteger&& other) noexcept = default;
BigInteger& BigInteger::operator=(const BigInteger& other) = default;
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept = default;
BigInteger::~BigInteger() = default;

BigInteger::BigInteger(std::int64_t value) {
  negative_ = value < 0;
  // Through the unsigned type, so that the most negative value has a magnitude too.
  std::uint64_t magnitude =
      negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // Lowest limb first; 0 gets no limbs at all.
  while (magnitude != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(magnitude));
    magnitude >>= 32;
  }
  trim();
}

// mantissa * 2^shift: whole limbs of zeros first, then the mantissa moved by the remaining 0 to 31
// bits. shifted(3, 33) gives one zero limb and then 3 * 2 = 6.
BigInteger BigInteger::shifted(std::uint64_t mantissa, int shift) {
  assert(shift >= 0 && "a shift to the left by a negative count");
  BigInteger result;
  result.limbs_.assign(static_cast<std::size_t>(shift / 32), 0);
  const int bits = shift % 32;
  // mantissa * 2^bits spans at most three limbs.
  const std::uint64_t low = (mantissa & 0xffffffff) << bits;
  // Stays below 2^63 even for 31 bits, so the part carried over from low is not lost.
  const std::uint64_t high = ((mantissa >> 32) << bits) + (low >> 32);
  result.limbs_.push_back(static_cast<std::uint32_t>(low));
  result.limbs_.push_back(static_cast<std::uint32_t>(high));
  result.limbs_.push_back(static_cast<std::uint32_t>(high >> 32));
  result.trim();
  return result;
}

BigInteger BigInteger::power_of_ten(int exponent) {
  assert(exponent >= 0 && "a whole power of ten with a negative exponent");
  // By squaring: a few products of growing size instead of one per nine digits, which made
  // the powers near 10^600 of the huge coefficients cost most of the discussion.
  std::int64_t rest = 1;
  // At most eight rounds, so rest stays within 10^8 and the remaining exponent is a multiple of 9.
  // For 20: rest = 100, n = 2, square becomes 10^18, and the result is 100 * 10^18.
  for (; exponent % 9 != 0; --exponent) rest *= 10;
  BigInteger result(rest);
  BigInteger square(1000000000);
  for (int n = exponent / 9; n > 0; n /= 2) {
    if (n % 2 == 1) result = result * square;
    // The square after the last binary digit of n would be the largest product and go unused.
    if (n > 1) square = square * square;
  }
  return result;
}

// The position of the highest set bit, counted from 1, whatever the sign: 2^32 is {0, 1} and gives
// 32 + 1 = 33; 0 gives 0.
int BigInteger::bit_length() const {
  if (limbs_.empty()) return 0;
  int top = 0;
  for (std::uint32_t last = limbs_.back(); last != 0; last >>= 1) ++top;
  return static_cast<int>(32 * (limbs_.size() - 1)) + top;
}

void BigInteger::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  // Zero has a single form, no limbs and no minus sign; together with the dropped top limbs this
  // gives each value one representation, which the comparisons need.
  if (limbs_.empty()) negative_ = false;
}

BigInteger BigInteger::operator-() const {
  BigInteger result = *this;
  result.negative_ = !negative_;
  // Negating 0 has just set its minus sign; this clears it.
  result.trim();
  return result;
}

// Shifts the magnitude and keeps the sign, so it rounds towards zero: -5 by 1 gives -2, not -3.
// Shifting out every limb gives 0.
BigInteger BigInteger::shifted_right(int bits) const {
  assert(bits >= 0 && "a shift to the right by a negative count");
  BigInteger result;
  const std::size_t words = static_cast<std::size_t>(bits / 32);
  const int rest = bits % 32;
  for (std::size_t i = words; i < limbs_.size(); ++i) {
    // Two neighbouring limbs in one 64-bit word: the low bits of the upper one move in from above,
    // and rest = 0 needs no case of its own.
    std::uint64_t pair = limbs_[i];
    if (i + 1 < limbs_.size()) pair |= std::uint64_t{limbs_[i + 1]} << 32;
    result.limbs_.push_back(static_cast<std::uint32_t>(pair >> rest));
  }
  result.negative_ = negative_;
  result.trim();
  return result;
}

// Subtracting is adding b with its sign turned. For 3 - 5 the signs then differ and 5 is the
// larger magnitude, so the result is 5 - 3 with b's turned sign: -2. Equal magnitudes leave only
// zero limbs, which trim turns into a plain 0.
BigInteger BigInteger::sum(const BigInteger& a, const BigInteger& b, bool subtract) {
  const bool b_negative = b.negative_ != subtract;
  BigInteger result;
  if (a.negative_ == b_negative) {
    result.limbs_ = add_magnitudes(a.limbs_, b.limbs_);
    result.negative_ = a.negative_;
  } else if (std::is_gteq(compare_magnitudes(a.limbs_, b.limbs_))) {
    result.limbs_ = subtract_magnitudes(a.limbs_, b.limbs_);
    result.negative_ = a.negative_;
  } else {
    result.limbs_ = subtract_magnitudes(b.limbs_, a.limbs_);
    result.negative_ = b_negative;
  }
  result.trim();
  return result;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  return BigInteger::sum(a, b, false);
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
  return BigInteger::sum(a, b, true);
}

// Long multiplication, one row per limb of a, added into the result as it goes. The result is an
// object of its own, so both operands may be the same number, as in power_of_ten's squaring.
BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  BigInteger result;
  if (a.is_zero() || b.is_zero()) return result;
  result.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // Below 2^64: (2^32 - 1)^2 + 2 (2^32 - 1).
      const std::uint64_t current =
          std::uint64_t{a.limbs_[i]} * b.limbs_[j] + result.limbs_[i + j] + carry;
      result.limbs_[i + j] = static_cast<std::uint32_t>(current);
      carry = current >> 32;
    }
    // Plain assignment is enough: no earlier row has reached this limb.
    result.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  result.negative_ = a.negative_ != b.negative_;
  result.trim();
  return result;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  if (a.sign() != b.sign()) return a.sign() <=> b.sign();
  // Of two negative numbers the one of larger magnitude is the smaller.
  return a.negative_ ? compare_magnitudes(b.limbs_, a.limbs_)
                     : compare_magnitudes(a.limbs_, b.limbs_);
}

// The value divided by 2^scale. The scale goes into the exponent before the double is formed, so a
// number too large for a double can still be brought into range: 2^100 with scale 36 has top =
// 2^68 and rest = 32, and gives 2^64.
double BigInteger::approximate(int scale) const {
  if (limbs_.empty()) return 0.0;
  // The top three limbs, at least 65 bits, then the power of two of the rest: within a few
  // units of the last place of a double, enough to draw a point where it is.
  const std::size_t n = limbs_.size();
  const std::size_t top_limbs = n < 3 ? n : 3;
  double top = 0.0;
  for (std::size_t i = 1; i <= top_limbs; ++i) top = top * 4294967296.0 + limbs_[n - i];
  const int rest = static_cast<int>(32 * (n - top_limbs));
  const double magnitude = std::ldexp(top, rest - scale);
  return negative_ ? -magnitude : magnitude;
}

std::string BigInteger::magnitude_digits() const {
  Limbs rest = limbs_;  // used up by the division
  Limbs chunks(limb_chunks_room(rest.size()));
  // Room for the longest possible text; the end returned by the writer then cuts it to the digits
  // written. The sign is left to the caller.
  std::string digits(limb_digits_room(rest.size()), '0');
  const char* const end = write_limb_digits(digits.data(), rest.data(), rest.size(), chunks.data());
  digits.resize(static_cast<std::size_t>(end - digits.data()));
  return digits;
}

}  // namespace kurve
