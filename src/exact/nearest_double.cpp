// The decimal's value as a fraction of whole numbers, divided to 53 bits and a remainder
// that decides the last one.
#include "exact/nearest_double.hpp"

#include <cmath>
#include <compare>
#include <cstdint>

#include "exact/big_integer.hpp"

namespace kurve {
namespace {

constexpr int kMantissaBits = 53;
constexpr int kLowestExponent = -1074;  // the smallest double's bit: 2^-1074

// The low 64 bits of a whole number below 2^64.
std::uint64_t low_word(const BigInteger& n) {
  return (std::uint64_t{n.limb(1)} << 32) | n.limb(0);
}

// numerator / denominator rounded to the nearest double, ties to even, for numerator,
// denominator > 0.
double rounded_quotient(const BigInteger& numerator, const BigInteger& denominator) {
  // q = numerator·2^s / denominator with 2^52 ≤ q < 2^53, or fewer bits where 2^-s would be
  // below the smallest double's bit.
  int s = kMantissaBits - (numerator.bit_length() - denominator.bit_length());
  for (;;) {
    if (-s < kLowestExponent) s = -kLowestExponent;
    const BigInteger divisor = s >= 0 ? denominator : denominator.shifted_left(-s);
    const Division d = divide(s >= 0 ? numerator.shifted_left(s) : numerator, divisor);
    const int bits = d.quotient.bit_length();
    if (bits > kMantissaBits) {
      --s;
      continue;
    }
    if (bits < kMantissaBits && s < -kLowestExponent) {
      ++s;
      continue;
    }
    std::uint64_t q = low_word(d.quotient);
    const auto half = d.remainder.shifted_left(1) <=> divisor;
    if (std::is_gt(half) || (std::is_eq(half) && (q & 1) != 0))
      ++q;  // 2^53 after it is still exact
    // Exact: q has at most 54 bits and its lowest is at 2^-s ≥ 2^-1074; beyond the
    // largest double ldexp gives the infinity.
    return std::ldexp(static_cast<double>(q), -s);
  }
}

}  // namespace

double nearest_double(std::string_view digits, std::int64_t exponent) {
  std::size_t first = 0;
  while (first < digits.size() && digits[first] == '0') ++first;
  digits.remove_prefix(first);
  if (digits.empty()) return 0.0;
  // At least 10^(length - 1 + exponent): from 10^309 on an infinity; below 10^-325, less
  // than half the smallest double, 0.
  const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + exponent;
  if (magnitude > 310) return HUGE_VAL;
  if (magnitude < -324) return 0.0;
  BigInteger whole(0);
  for (const char c : digits) whole = whole * BigInteger(10) + BigInteger(c - '0');
  if (exponent >= 0) {
    return rounded_quotient(whole * BigInteger::power_of_ten(static_cast<int>(exponent)),
                            BigInteger(1));
  }
  return rounded_quotient(whole, BigInteger::power_of_ten(static_cast<int>(-exponent)));
}

}  // namespace kurve
