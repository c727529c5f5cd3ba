// Any bytes in: the reader never fails, and every number it reports is exactly what strtod
// gives for the characters it consumed, which form a plain decimal number.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/number_reader.hpp"
#include "support/memory_files.hpp"

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// [+-]? (digits [.digits?] | .digits) ([eE][+-]?digits)?, written apart from the reader.
bool is_plain_decimal(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == s.size();
}

// Characters taken from the file so far, less those handed back.
long consumed(const kurve::InputStream& in) {
  long position = std::ftell(in.file);
  for (const int c : kurve::taken_back(in)) {
    if (c != EOF) --position;
  }
  return position;
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const kurve::test_support::InputFile file(bytes);
  kurve::InputStream in{file.get()};
  for (int read = 0; read < 8; ++read) {
    const long start = consumed(in);
    const auto value = kurve::read_number(in);
    const long end = consumed(in);
    std::size_t first = static_cast<std::size_t>(start);
    while (first < static_cast<std::size_t>(end) && is_blank(bytes[first])) ++first;
    const std::string text = bytes.substr(first, static_cast<std::size_t>(end) - first);
    if (!value) {
      check(text.empty());  // a failed read consumes white space only
      break;
    }
    check(is_plain_decimal(text));
    const double expected = std::strtod(text.c_str(), nullptr);
    check(std::bit_cast<std::uint64_t>(*value) == std::bit_cast<std::uint64_t>(expected));
  }
  return 0;
}
