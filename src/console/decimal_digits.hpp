// Writing a whole number's decimal digits, for the number writer and the graph's labels.
#pragma once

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

}  // namespace kurve
