// Advance widths of the graph's characters (printable ASCII, the German letters, and the
// signs, superscripts and subscripts the graph writes) in Verdana and DejaVu Sans (their
// metrics agree), measured in Chromium with canvas measureText at 100 px, in em.
#include "graph/text_width.hpp"

#include <cstdint>

namespace kurve {
namespace {

struct Advance {
  std::uint32_t code;    // a Unicode code point
  std::uint8_t regular;  // hundredths of an em
  std::uint8_t bold;
};

constexpr Advance kAdvances[] = {
    {' ', 32, 35},    {'!', 40, 46},    {'"', 46, 52},    {'#', 84, 84},    {'$', 64, 70},
    {'%', 95, 100},   {'&', 78, 87},    {'\'', 27, 31},   {'(', 39, 46},    {')', 39, 46},
    {'*', 50, 52},    {'+', 84, 84},    {',', 32, 38},    {'-', 36, 42},    {'.', 32, 38},
    {'/', 34, 37},    {'0', 64, 70},    {'1', 64, 70},    {'2', 64, 70},    {'3', 64, 70},
    {'4', 64, 70},    {'5', 64, 70},    {'6', 64, 70},    {'7', 64, 70},    {'8', 64, 70},
    {'9', 64, 70},    {':', 34, 40},    {';', 34, 40},    {'<', 84, 84},    {'=', 84, 84},
    {'>', 84, 84},    {'?', 53, 58},    {'@', 100, 100},  {'A', 68, 77},    {'B', 69, 76},
    {'C', 70, 73},    {'D', 77, 83},    {'E', 63, 68},    {'F', 58, 68},    {'G', 77, 82},
    {'H', 75, 84},    {'I', 29, 37},    {'J', 29, 37},    {'K', 66, 77},    {'L', 56, 64},
    {'M', 86, 100},   {'N', 75, 84},    {'O', 79, 85},    {'P', 60, 73},    {'Q', 79, 85},
    {'R', 69, 77},    {'S', 63, 72},    {'T', 61, 68},    {'U', 73, 81},    {'V', 68, 77},
    {'W', 99, 110},   {'X', 69, 77},    {'Y', 61, 72},    {'Z', 69, 73},    {'[', 39, 46},
    {'\\', 34, 37},   {']', 39, 46},    {'^', 84, 84},    {'_', 50, 50},    {'`', 50, 50},
    {'a', 61, 67},    {'b', 63, 72},    {'c', 55, 59},    {'d', 63, 72},    {'e', 62, 68},
    {'f', 35, 44},    {'g', 63, 72},    {'h', 63, 71},    {'i', 28, 34},    {'j', 28, 34},
    {'k', 58, 67},    {'l', 28, 34},    {'m', 97, 104},   {'n', 63, 71},    {'o', 61, 69},
    {'p', 63, 72},    {'q', 63, 72},    {'r', 41, 49},    {'s', 52, 60},    {'t', 39, 48},
    {'u', 63, 71},    {'v', 59, 65},    {'w', 82, 92},    {'x', 59, 65},    {'y', 59, 65},
    {'z', 52, 58},    {'{', 64, 71},    {'|', 34, 37},    {'}', 64, 71},    {'~', 84, 84},
    {0x00b2, 40, 44}, {0x00b3, 40, 44}, {0x00b7, 32, 38}, {0x00b9, 40, 44}, {0x00c4, 68, 77},
    {0x00d6, 79, 85}, {0x00dc, 73, 81}, {0x00df, 63, 72}, {0x00e4, 61, 67}, {0x00f6, 61, 69},
    {0x00fc, 63, 71}, {0x1d67, 40, 44}, {0x2070, 40, 44}, {0x2074, 40, 44}, {0x2075, 40, 44},
    {0x2076, 40, 44}, {0x2077, 40, 44}, {0x2078, 40, 44}, {0x2079, 40, 44}, {0x207b, 53, 53},
    {0x2081, 40, 44}, {0x2082, 40, 44}, {0x2083, 40, 44}, {0x2212, 84, 84}, {0x2248, 84, 84},
};

constexpr int kWidest = 110;  // "W" in bold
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
  long hundredths = 0;  // summed exactly, the same on every machine
  for (std::size_t at = 0; at < utf8.size();) {
    const std::uint32_t code = next_code(utf8, at);
    int advance = kWidest;
    for (const Advance& a : kAdvances) {
      if (a.code == code) advance = bold ? a.bold : a.regular;
    }
    hundredths += advance;
  }
  return static_cast<double>(hundredths) / 100 * size * kMargin;
}

}  // namespace kurve
