// Whole numbers of any size in 32-bit limbs with 64-bit products, as on every machine.
#include "exact/big_integer.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <compare>
#include <utility>

#include "console/decimal_digits.hpp"
#include "exact/exact_stop.hpp"
#include "exact/exact_work.hpp"

namespace kurve {
namespace {

// The loops below read and write the limbs through their data(), taken once: a write through
// a limb's pointer could change the Limbs' own words, so operator[] would read them again for
// every limb.

std::strong_ordering compare_magnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() <=> b.size();
  const std::uint32_t* const x = a.data();
  const std::uint32_t* const y = b.data();
  for (std::size_t i = a.size(); i-- > 0;) {
    if (x[i] != y[i]) return x[i] <=> y[i];
  }
  return std::strong_ordering::equal;
}

Limbs add_magnitudes(const Limbs& a, const Limbs& b) {
  const Limbs& longer = a.size() >= b.size() ? a : b;
  const Limbs& shorter = a.size() >= b.size() ? b : a;
  Limbs sum(longer.size() + 1);
  const std::uint32_t* const l = longer.data();
  const std::uint32_t* const s = shorter.data();
  const std::size_t l_size = longer.size();
  const std::size_t s_size = shorter.size();
  std::uint32_t* const out = sum.data();
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < l_size; ++i) {
    carry += std::uint64_t{l[i]} + (i < s_size ? s[i] : 0);
    out[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  out[l_size] = static_cast<std::uint32_t>(carry);
  return sum;
}

// a - b for |a| >= |b|.
Limbs subtract_magnitudes(const Limbs& a, const Limbs& b) {
  Limbs difference(a.size());
  const std::uint32_t* const x = a.data();
  const std::uint32_t* const y = b.data();
  const std::size_t x_size = a.size();
  const std::size_t y_size = b.size();
  std::uint32_t* const out = difference.data();
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < x_size; ++i) {
    std::int64_t d = std::int64_t{x[i]} - (i < y_size ? y[i] : 0) - borrow;
    borrow = d < 0 ? 1 : 0;
    if (d < 0) d += std::int64_t{1} << 32;
    out[i] = static_cast<std::uint32_t>(d);
  }
  return difference;
}

// The magnitude shifted left by bits < 32 into one more limb than it has.
Limbs shifted_left_by_bits(const Limbs& a, int bits) {
  Limbs result(a.size() + 1);
  const std::uint32_t* const x = a.data();
  const std::size_t size = a.size();
  std::uint32_t* const out = result.data();
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < size; ++i) {
    out[i] = (x[i] << bits) | carry;
    carry = bits == 0 ? 0 : x[i] >> (32 - bits);
  }
  out[size] = carry;
  return result;
}

// u = quotient * v + remainder for magnitudes, v without leading zero limbs and not 0:
// Knuth's long division (TAOCP 4.3.1, algorithm D) in 32-bit limbs with 64-bit steps, as
// Hacker's Delight writes it. Each quotient limb is guessed from the top two limbs of the
// rest and the top limb of v, shifted so that its top bit is set; the guess is at most two
// too large, which the test against the second limb and the add-back put right.
void divide_magnitudes(const Limbs& u, const Limbs& v, Limbs& quotient, Limbs& remainder) {
  if (std::is_lt(compare_magnitudes(u, v))) {
    quotient.clear();
    remainder = u;
    return;
  }
  const std::size_t n = v.size();
  const std::size_t m = u.size() - n;
  count_exact_work((m + 1) * n);
  quotient.assign(m + 1, 0);
  std::uint32_t* const q = quotient.data();
  if (n == 1) {
    const std::uint32_t* const x = u.data();
    const std::uint64_t divisor = v[0];
    std::uint64_t rest = 0;
    for (std::size_t i = u.size(); i-- > 0;) {
      const std::uint64_t current = (rest << 32) | x[i];
      q[i] = static_cast<std::uint32_t>(current / divisor);
      rest = current % divisor;
    }
    remainder.assign(1, static_cast<std::uint32_t>(rest));
    return;
  }
  const int shift = std::countl_zero(v.back());
  Limbs v_shifted = shifted_left_by_bits(v, shift);  // v's top bit set: its extra limb is 0
  Limbs u_shifted = shifted_left_by_bits(u, shift);
  const std::uint32_t* const vn = v_shifted.data();
  std::uint32_t* const un = u_shifted.data();
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  for (std::size_t j = m + 1; j-- > 0;) {
    const std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
    std::uint64_t guess = top / vn[n - 1];
    std::uint64_t rest = top % vn[n - 1];
    while (guess >= kBase || guess * vn[n - 2] > ((rest << 32) | un[j + n - 2])) {
      --guess;
      rest += vn[n - 1];
      if (rest >= kBase) break;
    }
    // un[j .. j + n] -= guess * vn.
    std::uint64_t carry = 0;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t product = guess * vn[i] + carry;
      carry = product >> 32;
      const std::int64_t d =
          std::int64_t{un[i + j]} - static_cast<std::int64_t>(product & 0xffffffff) - borrow;
      un[i + j] = static_cast<std::uint32_t>(d);
      borrow = d < 0 ? 1 : 0;
    }
    const std::int64_t d = std::int64_t{un[j + n]} - static_cast<std::int64_t>(carry) - borrow;
    un[j + n] = static_cast<std::uint32_t>(d);
    if (d < 0) {
      // One too many: add v back once.
      --guess;
      std::uint64_t sum = 0;
      for (std::size_t i = 0; i < n; ++i) {
        sum += std::uint64_t{un[i + j]} + vn[i];
        un[i + j] = static_cast<std::uint32_t>(sum);
        sum >>= 32;
      }
      un[j + n] += static_cast<std::uint32_t>(sum);
    }
    q[j] = static_cast<std::uint32_t>(guess);
  }
  remainder.assign(n, 0);
  std::uint32_t* const r = remainder.data();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t pair = (std::uint64_t{un[i + 1]} << 32) | un[i];
    r[i] = static_cast<std::uint32_t>(pair >> shift);
  }
}

// 62 bits of the magnitude from bit `shift` up, shift >= 0.
std::uint64_t bits_from(const Limbs& a, int shift) {
  const std::size_t word = static_cast<std::size_t>(shift / 32);
  const int rest = shift % 32;
  std::uint64_t bits = 0;
  for (std::size_t i = 3; i-- > 0;) {
    const std::uint64_t limb = word + i < a.size() ? a[word + i] : 0;
    bits |= i == 2 ? (limb << 32 << (32 - rest)) : (limb << (32 * i) >> rest);
  }
  return bits & ((std::uint64_t{1} << 62) - 1);
}

// s u - t v for s, t below 2^32, in one pass and without a product of its own for each
// term: the combination Lehmer's gcd takes of x and y. The result must not be negative.
Limbs difference_of_multiples(std::uint64_t s, const Limbs& u, std::uint64_t t, const Limbs& v) {
  const std::size_t size = std::max(u.size(), v.size());
  Limbs result(size);
  const std::uint32_t* const x = u.data();
  const std::uint32_t* const y = v.data();
  const std::size_t x_size = u.size();
  const std::size_t y_size = v.size();
  std::uint32_t* const out = result.data();
  std::uint64_t carry_u = 0;  // of s u
  std::uint64_t carry_v = 0;  // of t v
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Below 2^64: (2^32 - 1)^2 + 2^32 - 1. Past the shorter one, its limbs are 0.
    const std::uint64_t su = s * (i < x_size ? x[i] : 0) + carry_u;
    const std::uint64_t tv = t * (i < y_size ? y[i] : 0) + carry_v;
    carry_u = su >> 32;
    carry_v = tv >> 32;
    const std::uint64_t low = su & 0xffffffff;
    const std::uint64_t subtracted = (tv & 0xffffffff) + borrow;
    out[i] = static_cast<std::uint32_t>(low - subtracted);
    borrow = low < subtracted ? 1 : 0;
  }
  assert(carry_u == carry_v + borrow &&
         "a combination of Lehmer's gcd is negative or longer than its terms");
  return result;
}

std::uint64_t low_word(const Limbs& a) {
  std::uint64_t value = a.empty() ? 0 : a[0];
  if (a.size() > 1) value |= std::uint64_t{a[1]} << 32;
  return value;
}

// Euclid's gcd in a word.
std::uint64_t word_gcd(std::uint64_t x, std::uint64_t y) {
  while (y != 0) {
    const std::uint64_t rest = x % y;
    x = y;
    y = rest;
  }
  return x;
}

// The largest r with r^2 <= n: from the double's root, which is within one of it (n is at
// most 2^64, its double rounded by a relative 2^-53, the root by half that), put right in
// whole numbers.
std::uint64_t floor_square_root_of_word(std::uint64_t n) {
  auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  if (root > 0xffffffff) root = 0xffffffff;  // whose square is the largest below 2^64
  while (root * root > n) --root;
  while (root < 0xffffffff && (root + 1) * (root + 1) <= n) ++root;
  return root;
}

// Whether each remainder modulo M is that of a square: squares[r] for r below M.
template <std::uint32_t M>
constexpr std::array<bool, M> square_remainders() {
  std::array<bool, M> squares{};
  for (std::uint32_t x = 0; x < M; ++x) squares[x * x % M] = true;
  return squares;
}

// Whether n can be a square by its remainders: a square is a square modulo 64, 63, 65 and
// 11, which 99 of 100 numbers that are not squares fail. The exact root costs thousands of
// divisions on a number of many limbs; these four cost one pass each.
bool may_be_square(const BigInteger& n) {
  static constexpr std::array<bool, 64> kModulo64 = square_remainders<64>();
  static constexpr std::array<bool, 63> kModulo63 = square_remainders<63>();
  static constexpr std::array<bool, 65> kModulo65 = square_remainders<65>();
  static constexpr std::array<bool, 11> kModulo11 = square_remainders<11>();
  return kModulo64[n.limb(0) % 64] && kModulo63[n.magnitude_remainder(63)] &&
         kModulo65[n.magnitude_remainder(65)] && kModulo11[n.magnitude_remainder(11)];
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
  const std::uint64_t magnitude =
      negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  if (magnitude != 0) limbs_.push_back(static_cast<std::uint32_t>(magnitude));
  if (magnitude > 0xffffffff) limbs_.push_back(static_cast<std::uint32_t>(magnitude >> 32));
}

BigInteger BigInteger::shifted(std::uint64_t mantissa, int shift) {
  assert(shift >= 0 && "a shift to the left by a negative count");
  BigInteger result;
  // mantissa * 2^bits spans at most three limbs above the zeros: one allocation for all.
  result.limbs_.reserve(static_cast<std::size_t>(shift / 32) + 3);
  result.limbs_.assign(static_cast<std::size_t>(shift / 32), 0);
  const int bits = shift % 32;
  const std::uint64_t low = (mantissa & 0xffffffff) << bits;
  const std::uint64_t high = ((mantissa >> 32) << bits) + (low >> 32);
  result.limbs_.push_back(static_cast<std::uint32_t>(low));
  result.limbs_.push_back(static_cast<std::uint32_t>(high));
  result.limbs_.push_back(static_cast<std::uint32_t>(high >> 32));
  result.trim();
  return result;
}

BigInteger BigInteger::of_word(std::uint64_t magnitude) {
  BigInteger result;
  if (magnitude != 0) result.limbs_.push_back(static_cast<std::uint32_t>(magnitude));
  if (magnitude > 0xffffffff) result.limbs_.push_back(static_cast<std::uint32_t>(magnitude >> 32));
  return result;
}

BigInteger BigInteger::power_of_ten(int exponent) {
  assert(exponent >= 0 && "a whole power of ten with a negative exponent");
  // By squaring: a few products of growing size instead of one per nine digits, which made
  // the powers near 10^600 of the huge coefficients cost most of the discussion.
  std::int64_t rest = 1;
  for (; exponent % 9 != 0; --exponent) rest *= 10;
  BigInteger result(rest);
  BigInteger square(1000000000);
  for (int n = exponent / 9; n > 0; n /= 2) {
    if (n % 2 == 1) result = result * square;
    if (n > 1) square = square * square;
  }
  return result;
}

int BigInteger::bit_length() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(32 * (limbs_.size() - 1)) +
         static_cast<int>(std::bit_width(limbs_.back()));
}

void BigInteger::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  if (limbs_.empty()) negative_ = false;
}

BigInteger BigInteger::operator-() const {
  BigInteger result = *this;
  result.negative_ = !negative_;
  result.trim();
  return result;
}

BigInteger BigInteger::shifted_right(int bits) const {
  assert(bits >= 0 && "a shift to the right by a negative count");
  BigInteger result;
  const std::size_t words = static_cast<std::size_t>(bits / 32);
  const int rest = bits % 32;
  const std::size_t size = limbs_.size();
  if (words < size) {
    result.limbs_.assign(size - words, 0);
    const std::uint32_t* const x = limbs_.data();
    std::uint32_t* const out = result.limbs_.data();
    for (std::size_t i = words; i < size; ++i) {
      std::uint64_t pair = x[i];
      if (i + 1 < size) pair |= std::uint64_t{x[i + 1]} << 32;
      out[i - words] = static_cast<std::uint32_t>(pair >> rest);
    }
  }
  result.negative_ = negative_;
  result.trim();
  return result;
}

BigInteger BigInteger::shifted_left(int bits) const {
  assert(bits >= 0 && "a shift to the left by a negative count");
  BigInteger result;
  if (limbs_.empty()) return result;
  const Limbs moved = shifted_left_by_bits(limbs_, bits % 32);
  const auto words = static_cast<std::size_t>(bits / 32);
  result.limbs_.assign(words + moved.size(), 0);
  std::copy_n(moved.data(), moved.size(), result.limbs_.data() + words);
  result.negative_ = negative_;
  result.trim();
  return result;
}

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

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  BigInteger result;
  if (a.is_zero() || b.is_zero()) return result;
  count_exact_work(a.limbs_.size() * b.limbs_.size());
  const std::size_t a_size = a.limbs_.size();
  const std::size_t b_size = b.limbs_.size();
  result.limbs_.assign(a_size + b_size, 0);
  const std::uint32_t* const x = a.limbs_.data();
  const std::uint32_t* const y = b.limbs_.data();
  std::uint32_t* const out = result.limbs_.data();
  for (std::size_t i = 0; i < a_size; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b_size; ++j) {
      // Below 2^64: (2^32 - 1)^2 + 2 (2^32 - 1).
      const std::uint64_t current = std::uint64_t{x[i]} * y[j] + out[i + j] + carry;
      out[i + j] = static_cast<std::uint32_t>(current);
      carry = current >> 32;
    }
    out[i + b_size] = static_cast<std::uint32_t>(carry);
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

Division divide(const BigInteger& n, const BigInteger& d) {
  if (d.is_zero()) exact_stop("a whole number divided by 0");
  Division result;
  if (n.limbs_.size() <= 2 && d.limbs_.size() <= 2) {
    // Both in a word, as most of a school function's are; counted as the long division.
    const std::uint64_t u = low_word(n.limbs_);
    const std::uint64_t v = low_word(d.limbs_);
    if (u >= v) count_exact_work((n.limbs_.size() - d.limbs_.size() + 1) * d.limbs_.size());
    result.quotient = BigInteger::of_word(u / v);
    result.remainder = BigInteger::of_word(u % v);
    result.quotient.negative_ = n.negative_ != d.negative_;
    result.remainder.negative_ = n.negative_;
    result.quotient.trim();
    result.remainder.trim();
    return result;
  }
  divide_magnitudes(n.limbs_, d.limbs_, result.quotient.limbs_, result.remainder.limbs_);
  result.quotient.negative_ = n.negative_ != d.negative_;
  result.remainder.negative_ = n.negative_;
  result.quotient.trim();
  result.remainder.trim();
  return result;
}

std::uint32_t BigInteger::magnitude_remainder(std::uint32_t divisor) const {
  if (divisor == 0) exact_stop("a remainder of a division by 0");
  const std::uint32_t* const x = limbs_.data();
  std::uint64_t rest = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) rest = ((rest << 32) | x[i]) % divisor;
  return static_cast<std::uint32_t>(rest);
}

BigInteger BigInteger::combination(std::int64_t a, const BigInteger& x, std::int64_t b,
                                   const BigInteger& y) {
  assert(((a >= 0 && b <= 0) || (a <= 0 && b >= 0)) &&
         "a combination of Lehmer's gcd whose signs do not alternate");
  BigInteger result;
  const auto magnitude = [](std::int64_t c) { return static_cast<std::uint64_t>(c < 0 ? -c : c); };
  result.limbs_ = b <= 0 ? difference_of_multiples(magnitude(a), x.limbs_, magnitude(b), y.limbs_)
                         : difference_of_multiples(magnitude(b), y.limbs_, magnitude(a), x.limbs_);
  result.trim();
  return result;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): gcd(a, b) is gcd(b, a)
BigInteger gcd(const BigInteger& a, const BigInteger& b) {
  if (a.limbs_.size() <= 2 && b.limbs_.size() <= 2) {
    // Both in a word, as most of a school function's are: with no copies.
    return BigInteger::of_word(word_gcd(low_word(a.limbs_), low_word(b.limbs_)));
  }
  BigInteger x = a;
  BigInteger y = b;
  x.negative_ = false;
  y.negative_ = false;
  if (x < y) std::swap(x, y);
  // Lehmer's gcd (TAOCP 4.5.2, algorithm L): the Euclidean steps that the top 62 bits of x
  // and y decide are run in 64-bit words, and x and y then take them all at once as two
  // combinations; only a step the top bits cannot decide is a long division. Some thirty
  // bits go each time, where a division takes one or two: the fractions of huge and tiny
  // doubles have thousands of bits.
  constexpr std::int64_t kLargestCofactor = (std::int64_t{1} << 31) - 1;
  while (!y.is_zero() && x.limbs_.size() > 2) {
    const int shift = x.bit_length() - 62;
    std::int64_t top_x = static_cast<std::int64_t>(bits_from(x.limbs_, shift));
    std::int64_t top_y = static_cast<std::int64_t>(bits_from(y.limbs_, shift));
    std::int64_t a0 = 1, b0 = 0, c0 = 0, d0 = 1;  // x' = a0 x + b0 y, y' = c0 x + d0 y
    while (top_y + c0 > 0 && top_y + d0 > 0 && top_x + a0 >= 0 && top_x + b0 >= 0) {
      const std::int64_t q = (top_x + a0) / (top_y + c0);
      if (q != (top_x + b0) / (top_y + d0) || q > kLargestCofactor) break;
      // The cofactors stay below 2^31, so that the products below and the combinations'
      // limbs fit 64 bits. The quotients' agreement keeps them about that small already
      // (no test reaches these two stops); stopping early is right, as any prefix is.
      const std::int64_t next_c = a0 - q * c0;
      const std::int64_t next_d = b0 - q * d0;
      if (next_c > kLargestCofactor || next_c < -kLargestCofactor || next_d > kLargestCofactor ||
          next_d < -kLargestCofactor) {
        break;
      }
      a0 = c0;
      c0 = next_c;
      b0 = d0;
      d0 = next_d;
      const std::int64_t t = top_x - q * top_y;
      top_x = top_y;
      top_y = t;
    }
    if (b0 == 0) {
      Division step = divide(x, y);
      x = std::move(y);
      y = std::move(step.remainder);
    } else {
      // The signs of a0, b0 and of c0, d0 alternate with each step: one of each pair is 0
      // or below, and each combination is a rest of Euclid's, so not negative.
      count_exact_work(2 * x.limbs_.size());
      BigInteger next_x = BigInteger::combination(a0, x, b0, y);
      y = BigInteger::combination(c0, x, d0, y);
      x = std::move(next_x);
    }
    assert(x.sign() >= 0 && y.sign() >= 0 && "Lehmer's step left the Euclidean sequence");
  }
  // What is left fits in 64 bits.
  std::uint64_t small_x = low_word(x.limbs_);
  std::uint64_t small_y = low_word(y.limbs_);
  if (!y.is_zero() && x.limbs_.size() <= 2) {
    while (small_y != 0) {
      const std::uint64_t rest = small_x % small_y;
      small_x = small_y;
      small_y = rest;
    }
    return BigInteger::of_word(small_x);
  }
  return x;
}

std::optional<BigInteger> common_factor(const BigInteger& a, const BigInteger& b) {
  if (a.limbs_.size() <= 2 && b.limbs_.size() <= 2) {
    const std::uint64_t g = word_gcd(low_word(a.limbs_), low_word(b.limbs_));
    if (g == 1) return std::nullopt;
    return BigInteger::of_word(g);
  }
  BigInteger g = gcd(a, b);
  if (g.limbs_.size() == 1 && g.limbs_[0] == 1) return std::nullopt;
  return g;
}

BigInteger floor_square_root(const BigInteger& n) {
  if (n.sign() < 0) exact_stop("a square root of a negative number");
  if (n.limbs_.size() <= 2) {
    const std::uint64_t root = floor_square_root_of_word(low_word(n.limbs_));
    return BigInteger(static_cast<std::int64_t>(root));  // below 2^32
  }
  // A start at or above the root, from the top 53 bits or fewer and their double root (two
  // more, for the double's rounding); Newton's steps then fall to the root from above.
  const int bits = n.bit_length();
  const int dropped = bits > 53 ? ((bits - 53 + 1) / 2) * 2 : 0;
  const std::uint64_t top = low_word(n.shifted_right(dropped).limbs_);
  const auto top_root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(top))) + 2;
  BigInteger root = BigInteger::shifted(top_root, dropped / 2);
  for (;;) {
    BigInteger next = (root + divide(n, root).quotient).shifted_right(1);
    if (!(next < root)) return root;
    root = std::move(next);
  }
}

BigInteger absolute(const BigInteger& n) {
  return n.sign() < 0 ? -n : n;
}

BigInteger whole_quotient(const BigInteger& n, const BigInteger& d) {
  if (n.limbs_.size() <= 2 && d.limbs_.size() == 1) {
    // In a word, and without the remainder that divide makes.
    assert(low_word(n.limbs_) % d.limbs_[0] == 0 &&
           "a whole quotient of a divisor that does not divide");
    BigInteger quotient = BigInteger::of_word(low_word(n.limbs_) / d.limbs_[0]);
    quotient.negative_ = n.negative_ != d.negative_ && !quotient.limbs_.empty();
    return quotient;
  }
  Division division = divide(n, d);
  assert(division.remainder.is_zero() && "a whole quotient of a divisor that does not divide");
  return std::move(division.quotient);
}

BigInteger floor_quotient(const BigInteger& n, const BigInteger& d) {
  Division division = divide(n, d);
  // Truncated toward 0: one less where the exact quotient is negative and not whole.
  if (division.remainder.sign() * d.sign() < 0) return division.quotient - BigInteger(1);
  return std::move(division.quotient);
}

std::optional<BigInteger> exact_square_root(const BigInteger& n) {
  if (n.sign() < 0 || !may_be_square(n)) return std::nullopt;
  BigInteger root = floor_square_root(n);
  if (!(root * root == n)) return std::nullopt;
  return root;
}

std::string BigInteger::magnitude_digits() const {
  count_exact_work(limbs_.size() * limbs_.size());
  Limbs rest = limbs_;  // used up by the division
  Limbs chunks(limb_chunks_room(rest.size()));
  std::string digits(limb_digits_room(rest.size()), '0');
  const char* const end = write_limb_digits(digits.data(), rest.data(), rest.size(), chunks.data());
  digits.resize(static_cast<std::size_t>(end - digits.data()));
  return digits;
}

}  // namespace kurve
