// Any double in: the text equals a slow reference built from the C library's exact digits,
// rounded by hand half away from zero.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/fixed_format.hpp"

namespace {

std::string reference(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // 1100 decimals hold every digit of any double exactly.
  static char exact[1500];
  std::snprintf(exact, sizeof exact, "%.1100f", std::fabs(value));
  std::string digits(exact);
  const std::size_t point = digits.find('.');
  const bool round_up = digits[point + 7] >= '5';
  digits.resize(point + 7);
  if (round_up) {
    std::size_t i = digits.size();
    for (;;) {
      if (i == 0) {
        digits.insert(0, 1, '1');
        break;
      }
      --i;
      if (digits[i] == '.') continue;
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
    }
  }
  return (value < 0 ? "-" : "") + digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != sizeof(double)) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  if (kurve::format_fixed(value).view() != reference(value)) std::abort();
  return 0;
}
