// Advance widths of the graph's characters in Verdana and DejaVu Sans (their metrics agree),
// measured in Chromium with canvas measureText at 100 px, in em.
#include "graph/text_width.hpp"

#include <cstdint>

namespace kurve {
namespace {

struct Advance {
  std::uint32_t code;  // a Unicode code point
  double regular;      // em
  double bold;         // em
};

constexpr Advance kAdvances[] = {
    {' ', 0.32, 0.35},    {'(', 0.39, 0.46},    {')', 0.39, 0.46},    {'+', 0.84, 0.84},
    {',', 0.32, 0.38},    {'-', 0.36, 0.42},    {'.', 0.32, 0.38},    {'0', 0.64, 0.70},
    {'1', 0.64, 0.70},    {'2', 0.64, 0.70},    {'3', 0.64, 0.70},    {'4', 0.64, 0.70},
    {'5', 0.64, 0.70},    {'6', 0.64, 0.70},    {'7', 0.64, 0.70},    {'8', 0.64, 0.70},
    {'9', 0.64, 0.70},    {':', 0.34, 0.40},    {'=', 0.84, 0.84},    {'H', 0.75, 0.84},
    {'N', 0.75, 0.84},    {'S', 0.63, 0.72},    {'T', 0.61, 0.68},    {'W', 0.99, 1.10},
    {'f', 0.35, 0.44},    {'x', 0.59, 0.65},    {'y', 0.59, 0.65},    {'|', 0.34, 0.37},
    {0x00b2, 0.40, 0.44}, {0x00b3, 0.40, 0.44}, {0x00b7, 0.32, 0.38}, {0x00b9, 0.40, 0.44},
    {0x2070, 0.40, 0.44}, {0x2074, 0.40, 0.44}, {0x2075, 0.40, 0.44}, {0x2076, 0.40, 0.44},
    {0x2077, 0.40, 0.44}, {0x2078, 0.40, 0.44}, {0x2079, 0.40, 0.44}, {0x207b, 0.53, 0.53},
    {0x2081, 0.40, 0.44}, {0x2082, 0.40, 0.44}, {0x2083, 0.40, 0.44}, {0x1d67, 0.40, 0.44},
    {0x2212, 0.84, 0.84}, {0x2248, 0.84, 0.84},
};

constexpr double kWidest = 1.10;  // "W" in bold
constexpr double kMargin = 1.03;

// The next code point of utf8 at `at`, which moves past it.
std::uint32_t next_code(std::string_view utf8, std::size_t& at) {
  const auto byte = [&](std::size_t i) {
    return i < utf8.size() ? static_cast<std::uint8_t>(utf8[i]) : std::uint8_t{0x80};
  };
  const std::uint8_t first = byte(at);
  int length = first < 0x80 ? 1 : (first < 0xe0 ? 2 : (first < 0xf0 ? 3 : 4));
  std::uint32_t code = length == 1 ? first : first & (0xff >> (length + 1));
  for (int i = 1; i < length; ++i)
    code = (code << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3f);
  at += static_cast<std::size_t>(length);
  return code;
}

}  // namespace

double text_width(std::string_view utf8, double size, bool bold) {
  double width = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::uint32_t code = next_code(utf8, at);
    double advance = kWidest;
    for (const Advance& a : kAdvances) {
      if (a.code == code) advance = bold ? a.bold : a.regular;
    }
    width += advance;
  }
  return width * size * kMargin;
}

}  // namespace kurve
