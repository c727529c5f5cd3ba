// Tick steps and their labels, worked out in integers where the labels need exactness.
#include "graph/ticks.hpp"

#include <cstring>

#include "console/decimal_digits.hpp"

namespace kurve {
namespace {

// Beyond these powers of ten a label is written with the power: 10000000 reads worse than
// 1·10^7.
constexpr int kLongestPlainExponent = 6;

constexpr std::string_view kMinus = "\u2212";

void add(char* chars, int& size, std::string_view text) {
  std::memcpy(chars + size, text.data(), text.size());
  size += static_cast<int>(text.size());
}

void add_digits(char* chars, int& size, std::uint64_t n) {
  size = static_cast<int>(write_decimal_digits(chars + size, n) - chars);
}

}  // namespace

TickStep tick_step(double width, int most) {
  const double least = width / most;
  // power = 10^exponent, the largest power of ten not above least.
  double power = 1.0;
  int exponent = 0;
  while (power * 10.0 <= least) {
    power *= 10.0;
    ++exponent;
  }
  while (power > least) {
    power /= 10.0;
    --exponent;
  }
  for (const int digit : {1, 2, 5}) {
    if (digit * power >= least) return {digit, exponent, digit * power};
  }
  return {1, exponent + 1, power * 10.0};
}

TickLabel tick_label(TickStep step, std::int64_t index) {
  TickLabel label;
  if (index == 0) {
    add(label.chars, label.size, "0");
    return label;
  }
  // The value is n * 10^exponent; trailing zeros of n move into the exponent.
  std::uint64_t n = static_cast<std::uint64_t>(index < 0 ? -index : index) *
                    static_cast<std::uint64_t>(step.digit);
  int exponent = step.exponent;
  while (n % 10 == 0) {
    n /= 10;
    ++exponent;
  }
  if (index < 0) add(label.chars, label.size, kMinus);
  if (exponent > kLongestPlainExponent || exponent < -kLongestPlainExponent) {
    add_digits(label.chars, label.size, n);
    add(label.chars, label.size, "\u00b710");
    if (exponent < 0) add(label.raised, label.raised_size, kMinus);
    add_digits(label.raised, label.raised_size,
               static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent));
    return label;
  }
  if (exponent >= 0) {
    add_digits(label.chars, label.size, n);
    for (int i = 0; i < exponent; ++i) add(label.chars, label.size, "0");
    return label;
  }
  // n * 10^exponent with exponent < 0: the digits of n, the point `-exponent` from the right.
  char digits[40];
  int count = 0;
  add_digits(digits, count, n);
  const int decimals = -exponent;
  if (count <= decimals) {
    add(label.chars, label.size, "0.");
    for (int i = count; i < decimals; ++i) add(label.chars, label.size, "0");
    add(label.chars, label.size, {digits, static_cast<std::size_t>(count)});
  } else {
    add(label.chars, label.size, {digits, static_cast<std::size_t>(count - decimals)});
    add(label.chars, label.size, ".");
    add(label.chars, label.size, {digits + count - decimals, static_cast<std::size_t>(decimals)});
  }
  return label;
}

}  // namespace kurve
