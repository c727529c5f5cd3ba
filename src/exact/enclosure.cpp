// Binary bounds of 128 bits rounded outward after every operation: a lower end toward -inf,
// an upper end toward +inf. The words are 32 bits with 64-bit products, as the big integers'
// limbs, so every machine rounds alike.
#include "exact/enclosure.hpp"

#include <cassert>
#include <cstddef>

#include "exact/exact_work.hpp"

namespace kurve {
namespace {

constexpr int kWords = 4;
constexpr int kBits = 32 * kWords;
// Room for a product (eight words) or an aligned sum (eight, and a carry).
constexpr int kWide = 2 * kWords + 1;

using Wide = std::uint32_t[kWide];

bool is_zero(const BinaryNumber& x) {
  return x.mantissa[kWords - 1] == 0;
}

int sign(const BinaryNumber& x) {
  return is_zero(x) ? 0 : (x.negative ? -1 : 1);
}

// The magnitude's order: -1, 0 or 1.
int magnitude_order(const BinaryNumber& a, const BinaryNumber& b) {
  if (is_zero(a) || is_zero(b)) return is_zero(a) ? (is_zero(b) ? 0 : -1) : 1;
  if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
  for (int i = kWords; i-- > 0;) {
    if (a.mantissa[i] != b.mantissa[i]) return a.mantissa[i] < b.mantissa[i] ? -1 : 1;
  }
  return 0;
}

int order(const BinaryNumber& a, const BinaryNumber& b) {
  const int sa = sign(a);
  const int sb = sign(b);
  if (sa != sb) return sa < sb ? -1 : 1;
  return sa * magnitude_order(a, b);
}

BinaryNumber negated(BinaryNumber x) {
  if (!is_zero(x)) x.negative = !x.negative;
  return x;
}

int highest_bit(const std::uint32_t* words, int count) {
  for (int i = count; i-- > 0;) {
    if (words[i] == 0) continue;
    int bit = 31;
    while ((words[i] >> bit) == 0) --bit;
    return 32 * i + bit;
  }
  return -1;
}

// The 32 bits of the number w (count words) from bit `from` up; bits below 0 and above the
// top are 0.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the number's length, then a place in it
std::uint32_t word_at(const std::uint32_t* w, int count, int from) {
  const int word = from >= 0 ? from / 32 : -((31 - from) / 32);  // rounded down
  const int shift = from - 32 * word;
  const std::uint64_t low = word >= 0 && word < count ? w[word] : 0;
  const std::uint64_t high = word + 1 >= 0 && word + 1 < count ? w[word + 1] : 0;
  return static_cast<std::uint32_t>(((high << 32) | low) >> shift);
}

// Whether any of the bits of w below bit `below` is set.
bool any_below(const std::uint32_t* w, int count, int below) {
  for (int i = 0; i < count && 32 * i < below; ++i) {
    const int bits = below - 32 * i;
    const std::uint32_t mask = bits >= 32 ? 0xffffffff : (std::uint32_t{1} << bits) - 1;
    if ((w[i] & mask) != 0) return true;
  }
  return false;
}

// The number of sign magnitude t with w * 2^exponent <= t < (w + 1) * 2^exponent where
// inexact, t = w * 2^exponent where not, rounded to 128 bits: its magnitude up where away,
// else down. w has `count` words.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the number's length, then its scale
BinaryNumber rounded(const std::uint32_t* w, int count, int exponent, bool inexact, bool negative,
                     bool away) {
  BinaryNumber x;
  const int top = highest_bit(w, count);
  // Only an exact difference cancels every bit: where bits of a sum's smaller part fell off,
  // it lay 129 bits or more below the larger one, which leaves the top bits standing.
  assert((top >= 0 || !inexact) && "a sum cut below its last word cancelled every bit");
  if (top < 0) return x;
  // The top bit to bit 127 of the mantissa.
  const int low_bit = top - (kBits - 1);
  for (int i = 0; i < kWords; ++i) x.mantissa[i] = word_at(w, count, low_bit + 32 * i);
  const bool cut = inexact || any_below(w, count, low_bit);
  x.exponent = exponent + low_bit;
  x.negative = negative;
  if (away && cut) {
    // One unit more; where that carries out of the top, 2^128 is 2^127 at the next exponent.
    int i = 0;
    while (i < kWords && ++x.mantissa[i] == 0) ++i;
    if (i == kWords) {
      x.mantissa[kWords - 1] = 0x80000000;
      ++x.exponent;
    }
  }
  return x;
}

// Rounded toward +inf where up, else toward -inf: the magnitude away from 0 on the side it
// moves to.
BinaryNumber rounded_to(const std::uint32_t* w, int count, int exponent, bool inexact,
                        bool negative, bool up) {
  return rounded(w, count, exponent, inexact, negative, up != negative);
}

BinaryNumber product(const BinaryNumber& a, const BinaryNumber& b, bool up) {
  count_exact_work(std::uint64_t{kWords} * kWords);
  if (is_zero(a) || is_zero(b)) return {};
  Wide w = {};
  for (int i = 0; i < kWords; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < kWords; ++j) {
      // Below 2^64: (2^32 - 1)^2 + 2 (2^32 - 1).
      const std::uint64_t current = std::uint64_t{a.mantissa[i]} * b.mantissa[j] + w[i + j] + carry;
      w[i + j] = static_cast<std::uint32_t>(current);
      carry = current >> 32;
    }
    w[i + kWords] = static_cast<std::uint32_t>(carry);
  }
  return rounded_to(w, 2 * kWords, a.exponent + b.exponent, false, a.negative != b.negative, up);
}

// a + b rounded toward +inf where up, else toward -inf. The larger magnitude stands in the top
// words of a wide sum, the smaller shifted below it; what falls off the end makes the sum
// inexact by less than its last unit.
BinaryNumber sum(const BinaryNumber& a, const BinaryNumber& b, bool up) {
  count_exact_work(kWide);
  if (is_zero(a)) return is_zero(b) ? BinaryNumber{} : b;
  if (is_zero(b)) return a;
  const bool a_larger = magnitude_order(a, b) >= 0;
  const BinaryNumber& large = a_larger ? a : b;
  const BinaryNumber& small = a_larger ? b : a;
  Wide w = {};
  Wide s = {};
  for (int i = 0; i < kWords; ++i) w[kWords + i] = large.mantissa[i];
  // The small mantissa times 2^(128 - distance), in units of 2^(large.exponent - 128): the
  // bits shifted below unit 1 are dropped, all of them at a distance of 256 bits or more.
  const long long distance = static_cast<long long>(large.exponent) - small.exponent;
  bool dropped = true;
  if (distance < 2LL * kBits) {
    const int d = static_cast<int>(distance);
    for (int i = 0; i < kWide; ++i) s[i] = word_at(small.mantissa, kWords, 32 * i - kBits + d);
    dropped = any_below(small.mantissa, kWords, d - kBits);
  }
  const int exponent = large.exponent - kBits;
  if (large.negative == small.negative) {
    std::uint64_t carry = 0;
    for (int i = 0; i < kWide; ++i) {
      carry += std::uint64_t{w[i]} + s[i];
      w[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    return rounded_to(w, kWide, exponent, dropped, large.negative, up);
  }
  // w - s, and where bits of s fell off, less than one unit below that: from w - s - 1 up.
  std::int64_t borrow = dropped ? 1 : 0;
  for (int i = 0; i < kWide; ++i) {
    std::int64_t d = std::int64_t{w[i]} - s[i] - borrow;
    borrow = d < 0 ? 1 : 0;
    if (d < 0) d += std::int64_t{1} << 32;
    w[i] = static_cast<std::uint32_t>(d);
  }
  return rounded_to(w, kWide, exponent, dropped, large.negative, up);
}

const BinaryNumber& lower(const BinaryNumber& a, const BinaryNumber& b) {
  return order(a, b) <= 0 ? a : b;
}

const BinaryNumber& higher(const BinaryNumber& a, const BinaryNumber& b) {
  return order(a, b) >= 0 ? a : b;
}

}  // namespace

Enclosure enclose(const BigInteger& n) {
  const std::size_t count = n.limb_count();
  if (count == 0) return {};
  // The top five words at most: 129 bits or more, and the rest below them only as inexact.
  std::uint32_t w[kWords + 1] = {};
  const std::size_t first = count > kWords + 1 ? count - (kWords + 1) : 0;
  for (std::size_t i = first; i < count; ++i) w[i - first] = n.limb(i);
  bool rest = false;
  for (std::size_t i = 0; i < first && !rest; ++i) rest = n.limb(i) != 0;
  const int exponent = static_cast<int>(32 * first);
  const bool negative = n.sign() < 0;
  return {rounded_to(w, kWords + 1, exponent, rest, negative, false),
          rounded_to(w, kWords + 1, exponent, rest, negative, true)};
}

Enclosure operator-(const Enclosure& a) {
  return {negated(a.high), negated(a.low)};
}

Enclosure operator+(const Enclosure& a, const Enclosure& b) {
  return {sum(a.low, b.low, false), sum(a.high, b.high, true)};
}

Enclosure operator-(const Enclosure& a, const Enclosure& b) {
  return a + -b;
}

Enclosure operator*(const Enclosure& a, const Enclosure& b) {
  // By the signs of the ends: two products where each factor keeps one sign, as nearly
  // every bound of a magnitude does; all four where one holds 0 inside.
  const int a_low = sign(a.low);
  const int a_high = sign(a.high);
  const int b_low = sign(b.low);
  const int b_high = sign(b.high);
  if (a_low >= 0 && b_low >= 0)
    return {product(a.low, b.low, false), product(a.high, b.high, true)};
  if (a_high <= 0 && b_high <= 0) {
    return {product(a.high, b.high, false), product(a.low, b.low, true)};
  }
  if (a_low >= 0 && b_high <= 0)
    return {product(a.high, b.low, false), product(a.low, b.high, true)};
  if (a_high <= 0 && b_low >= 0)
    return {product(a.low, b.high, false), product(a.high, b.low, true)};
  Enclosure result{product(a.low, b.low, false), product(a.low, b.low, true)};
  for (const BinaryNumber* x : {&a.low, &a.high}) {
    for (const BinaryNumber* y : {&b.low, &b.high}) {
      result.low = lower(result.low, product(*x, *y, false));
      result.high = higher(result.high, product(*x, *y, true));
    }
  }
  return result;
}

Enclosure squared(const Enclosure& a) {
  if (sign(a.low) >= 0 || sign(a.high) <= 0) return a * a;
  // Around 0: from 0 to the larger end's square.
  const BinaryNumber& far = magnitude_order(a.low, a.high) >= 0 ? a.low : a.high;
  return {{}, product(far, far, true)};
}

std::optional<int> known_sign(const Enclosure& a) {
  if (sign(a.low) > 0) return 1;
  if (sign(a.high) < 0) return -1;
  if (is_zero(a.low) && is_zero(a.high)) return 0;
  return std::nullopt;
}

std::optional<int> known_order(const Enclosure& a, const Enclosure& b) {
  if (order(a.high, b.low) < 0) return -1;
  if (order(a.low, b.high) > 0) return 1;
  if (order(a.low, a.high) == 0 && order(b.low, b.high) == 0 && order(a.low, b.low) == 0) {
    return 0;
  }
  return std::nullopt;
}

}  // namespace kurve
