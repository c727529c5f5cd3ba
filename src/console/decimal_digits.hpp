// Writing a whole number's decimal digits, for the number writer, the exact arithmetic and
// the graph's labels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kurve {

// Writes n in decimal at out, at least min_digits long with leading zeros, and returns the
// end of what it wrote (at most 20 characters, or min_digits).
//   1234, 1 -> "1234"      7, 6 -> "000007"      0, 1 -> "0"
inline char* write_decimal_digits(char* out, std::uint64_t n, int min_digits = 1) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  for (int zeros = min_digits - count; zeros > 0; --zeros) *out++ = '0';
  while (count > 0) *out++ = digits[--count];
  return out;
}

// The most digits of a whole number of `count` 32-bit limbs: 2^32 is below 10^10.
constexpr std::size_t limb_digits_room(std::size_t count) {
  return count == 0 ? 1 : 10 * count;
}

// The most chunks of nine digits of such a number: 10^9 is above 2^29.
constexpr std::size_t limb_chunks_room(std::size_t count) {
  return count * 32 / 29 + 1;
}

// Writes the decimal digits of the whole number sum of limbs[i] * 2^(32 i), i < count, at out
// and returns their end; zero is "0". out needs room for the number's digits, at most
// limb_digits_room(count), and chunks room for limb_chunks_room(count) values. The limbs are
// divided by 10^9 again and again in place, so they are all 0 afterwards, and the remainders,
// the lowest nine digits first, go to chunks until they are written. One routine for every
// size: the number writer's doubles on the stack, the exact arithmetic's numbers of thousands
// of bits.
//   {1234}                   -> "1234"
//   {0xa7640001, 0x0de0b6b3} -> "1000000000000000001" (10^18 + 1: a chunk of nine zeros)
inline char* write_limb_digits(char* out, std::uint32_t* limbs, std::size_t count,
                               std::uint32_t* chunks) {
  constexpr std::uint32_t kChunk = 1000000000;
  std::size_t chunk_count = 0;
  while (count > 0 && limbs[count - 1] == 0) --count;
  while (count > 0) {
    std::uint64_t remainder = 0;
    for (std::size_t i = count; i-- > 0;) {
      const std::uint64_t current = (remainder << 32) | limbs[i];
      limbs[i] = static_cast<std::uint32_t>(current / kChunk);
      remainder = current % kChunk;
    }
    chunks[chunk_count++] = static_cast<std::uint32_t>(remainder);
    while (count > 0 && limbs[count - 1] == 0) --count;
  }
  if (chunk_count == 0) return write_decimal_digits(out, 0);
  // The top chunk without leading zeros, each below it with all nine digits.
  out = write_decimal_digits(out, chunks[chunk_count - 1]);
  for (std::size_t i = chunk_count - 1; i-- > 0;) out = write_decimal_digits(out, chunks[i], 9);
  return out;
}

}  // namespace kurve
