// page_seed: reads four numbers as the program reads its coefficients and writes them as
// fuzz_page reads four doubles, 8 bytes each, little-endian. tests/fuzz/run makes a seed of
// each hard case this way, so the fuzzer mutates their bits as well as their text.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "console/number_reader.hpp"

int main() {
  kurve::InputStream in{stdin};
  unsigned char bytes[32];
  for (int k = 0; k < 4; ++k) {
    const auto bits = std::bit_cast<std::uint64_t>(kurve::read_number(in).value_or(0.0));
    for (int i = 0; i < 8; ++i) bytes[8 * k + i] = static_cast<unsigned char>(bits >> 8 * i);
  }
  return std::fwrite(bytes, 1, sizeof bytes, stdout) == sizeof bytes ? 0 : 1;
}
