#include "console/fixed_format.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kurve {
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr int kDecimals = 6;
constexpr std::uint64_t kScale = 1000000;  // 10^kDecimals

void append(FixedText& text, std::string_view s) {
  std::memcpy(text.chars + text.size, s.data(), s.size());
  text.size += s.size();
}

// Writes n in decimal, at least min_digits long with leading zeros.
void append_integer(FixedText& text, std::uint64_t n, int min_digits) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  for (; count < min_digits; ++count) digits[count] = '0';
  while (count > 0) text.chars[text.size++] = digits[--count];
}

// Writes mantissa * 2^exponent, an integer below 2^1024, with all its digits: in 32-bit
// limbs, divided by 10^9 again and again for nine digits at a time.
void append_big_integer(FixedText& text, std::uint64_t mantissa, int exponent) {
  constexpr int kLimbs = 1024 / 32 + 2;
  std::uint32_t limbs[kLimbs] = {};
  const int word_shift = exponent / 32;
  const int bit_shift = exponent % 32;
  const Uint128 shifted = static_cast<Uint128>(mantissa) << bit_shift;
  for (int i = 0; i < 3; ++i) {
    limbs[word_shift + i] = static_cast<std::uint32_t>(shifted >> (32 * i));
  }
  int used = word_shift + 3;

  constexpr std::uint32_t kChunk = 1000000000;
  std::uint32_t chunks[kLimbs * 32 / 29 + 1];  // 10^9 > 2^29: at most this many chunks
  int chunk_count = 0;
  while (used > 0) {
    std::uint64_t remainder = 0;
    for (int i = used - 1; i >= 0; --i) {
      const std::uint64_t current = (remainder << 32) | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(current / kChunk);
      remainder = current % kChunk;
    }
    chunks[chunk_count++] = static_cast<std::uint32_t>(remainder);
    while (used > 0 && limbs[used - 1] == 0) --used;
  }
  append_integer(text, chunks[chunk_count - 1], 1);
  for (int i = chunk_count - 2; i >= 0; --i) append_integer(text, chunks[i], 9);
}

}  // namespace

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

  // |value| = mantissa * 2^exponent exactly.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(value));
  const int biased_exponent = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t mantissa =
      biased_exponent == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int exponent = (biased_exponent == 0 ? 1 : biased_exponent) - 1075;

  if (exponent >= 0) {
    append_big_integer(text, mantissa, exponent);
    append(text, ".000000");
    return text;
  }
  // Below 2^53 the value times 10^6 fits in 73 bits, so the scaled value and the rounding
  // can be done exactly in 128 bits: scaled / 2^shift, half away from zero on the magnitude.
  const int shift = -exponent;
  Uint128 units = 0;  // |value| in millionths, rounded: up to 2^73
  if (shift < 128) {
    const Uint128 scaled = static_cast<Uint128>(mantissa) * kScale;
    const Uint128 quotient = scaled >> shift;
    const Uint128 remainder = scaled - (quotient << shift);
    const bool round_up = remainder >= (static_cast<Uint128>(1) << (shift - 1));
    units = quotient + (round_up ? 1 : 0);
  }
  append_integer(text, static_cast<std::uint64_t>(units / kScale), 1);
  append(text, ".");
  append_integer(text, static_cast<std::uint64_t>(units % kScale), kDecimals);
  return text;
}

}  // namespace kurve
