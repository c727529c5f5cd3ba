// Writing a double "%f"-style from its exact binary value: integer digits, one rounding.
#include "console/fixed_format.hpp"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/decimal_digits.hpp"

namespace kurve {
namespace {

void append(FixedText& text, std::string_view s) {
  assert(s.size() <= kMaxFixedLength - text.size && "the room for the longest number is full");
  std::memcpy(text.chars + text.size, s.data(), s.size());
  text.size += s.size();
}

// Writes n in decimal, at least min_digits long with leading zeros.
void append_integer(FixedText& text, std::uint64_t n, int min_digits) {
  char* const end = write_decimal_digits(text.chars + text.size, n, min_digits);
  text.size = static_cast<std::size_t>(end - text.chars);
  assert(text.size <= kMaxFixedLength && "the room for the longest number is too small");
}

// Writes mantissa * 2^exponent, an integer below 2^1024, with all its digits, from 32-bit
// limbs on the stack. The mantissa is below 2^53, so shifted by under 32 bits it spans three
// limbs.
void append_big_integer(FixedText& text, std::uint64_t mantissa, int exponent) {
  assert(mantissa < (std::uint64_t{1} << 53) && exponent >= 0 && exponent <= 1023 - 52);
  constexpr int kLimbs = 1024 / 32 + 2;
  std::uint32_t limbs[kLimbs] = {};
  const int word_shift = exponent / 32;
  const int bit_shift = exponent % 32;
  const std::uint64_t low = (mantissa & 0xffffffff) << bit_shift;  // below 2^64
  const std::uint64_t high = ((mantissa >> 32) << bit_shift) + (low >> 32);
  limbs[word_shift] = static_cast<std::uint32_t>(low);
  limbs[word_shift + 1] = static_cast<std::uint32_t>(high);
  limbs[word_shift + 2] = static_cast<std::uint32_t>(high >> 32);
  const std::size_t used = static_cast<std::size_t>(word_shift) + 3;
  std::uint32_t chunks[limb_chunks_room(kLimbs)];
  // Straight into the text: the 309 digits of the largest double fit its room.
  text.size = static_cast<std::size_t>(
      write_limb_digits(text.chars + text.size, limbs, used, chunks) - text.chars);
  assert(text.size <= kMaxFixedLength && "the room for the longest number is too small");
}

// fraction / 2^shift in millionths, rounded half away from zero, for fraction < 2^shift,
// fraction < 2^53 and shift >= 1; the result is at most 10^6. The product fraction * 10^6
// has up to 73 bits, so it is kept in two words: high * 2^32 + low.
std::uint64_t round_millionths(std::uint64_t fraction, int shift) {
  assert(shift >= 1 && fraction < (std::uint64_t{1} << 53) &&
         (shift >= 64 || fraction < (std::uint64_t{1} << shift)));
  // Then fraction * 10^6 < 2^73 <= 2^(shift - 1): less than half a millionth.
  if (shift >= 74) return 0;
  std::uint64_t high = (fraction >> 32) * kFixedScale;        // below 2^41
  std::uint64_t low = (fraction & 0xffffffff) * kFixedScale;  // below 2^52
  // Halfway is 2^(shift - 1): add it, then cut, which takes ties away from zero.
  const int half = shift - 1;
  if (half < 32) {
    low += std::uint64_t{1} << half;
  } else {
    high += std::uint64_t{1} << (half - 32);
  }
  high += low >> 32;
  low &= 0xffffffff;
  if (shift >= 32) return high >> (shift - 32);
  return (high << (32 - shift)) | (low >> shift);  // at most 10^6: no bit is lost
}

// fixed_parts itself, here for format_fixed to take inline: a call for every number would
// make the console program's run dearer (bench/startup).
FixedParts split(double value) {
  assert(std::isfinite(value) && "only a finite double has digits");
  // |value| = mantissa * 2^exponent exactly.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(value));
  const int biased_exponent = static_cast<int>(bits >> 52);
  const std::uint64_t stored = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa = biased_exponent == 0 ? stored : stored | (std::uint64_t{1} << 52);
  const int exponent = (biased_exponent == 0 ? 1 : biased_exponent) - 1075;
  if (exponent >= 0) return {mantissa, exponent, 0};

  // Below 2^53: split into integer and fraction, then round the fraction to millionths.
  const int shift = -exponent;
  std::uint64_t integer = shift < 64 ? mantissa >> shift : 0;
  const std::uint64_t fraction =
      shift < 64 ? mantissa & ((std::uint64_t{1} << shift) - 1) : mantissa;
  std::uint64_t millionths = round_millionths(fraction, shift);
  if (millionths == kFixedScale) {  // 0.9999995 rounds to 1.000000
    ++integer;
    millionths = 0;
  }
  return {integer, 0, millionths};
}

}  // namespace

FixedParts fixed_parts(double value) {
  return split(value);
}

FixedText format_fixed(double value) {
  FixedText text;
  if (std::isnan(value)) {
    append(text, "nan");
    return text;
  }
  // Not signbit: -0.0 < 0 is false, and zero is written without a minus sign.
  if (value < 0) append(text, "-");
  if (std::isinf(value)) {
    append(text, "inf");
    return text;
  }
  const FixedParts parts = split(value);
  if (parts.exponent == 0) {
    append_integer(text, parts.mantissa, 1);
  } else {
    append_big_integer(text, parts.mantissa, parts.exponent);
  }
  append(text, ".");
  append_integer(text, parts.millionths, kFixedDecimals);
  return text;
}

}  // namespace kurve
