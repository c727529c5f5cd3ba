// Tick steps and their labels: the step chosen with a tolerance, the labels written from whole
// numbers, the form (plain, powers of ten, or an offset) chosen for the whole axis.
#include "graph/ticks.hpp"

#include <algorithm>
#include <cmath>

#include "console/decimal_digits.hpp"
#include "graph/text_width.hpp"
#include "markup/number_text.hpp"
#include "solution/notation.hpp"

namespace kurve {
namespace {

// Beyond this many steps from 0 a tick's index would not be exact.
constexpr double kFarthestTick = 1e15;
// Two values this close, relative to the step, are one: 1.2000000000000002 / 0.2 is 6.
constexpr double kTolerance = 1e-9;
// The exponents of the last finite power of ten and of the first that is 0, each made by
// multiplying or dividing 1 by 10 that many times.
constexpr int kHighestPower = 308;
constexpr int kLowestPower = -324;
constexpr int kLongestLabel = 8;
constexpr int kMostPowerDigits = 3;

std::string digits_of(std::uint64_t n) {
  char text[20];
  return {text, write_decimal_digits(text, n)};
}

int characters(std::string_view utf8) {
  int count = 0;
  for (const char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

int TickLabel::length() const {
  return characters(text) + characters(raised);
}

TickStep tick_step(double width, double most) {
  const double least = width / most;
  // power = 10^exponent, the largest power of ten not above least (within the tolerance),
  // multiplied or divided by 10 from 1 a step at a time. Made so, 10^308 is the last finite
  // power and 10^-324 is 0: for a least ≥ 0 whose least · (1 + kTolerance) is finite, the
  // searches stop by themselves between those two exponents; the bounds stop them for any
  // other argument too (an infinite or a negative least searched forever).
  double power = 1.0;
  int exponent = 0;
  while (exponent < kHighestPower && power * 10.0 <= least * (1 + kTolerance)) {
    power *= 10.0;
    ++exponent;
  }
  while (exponent > kLowestPower && power > least * (1 + kTolerance)) {
    power /= 10.0;
    --exponent;
  }
  for (const int digit : {1, 2, 5}) {
    if (digit * power * (1 + kTolerance) >= least) return {digit, exponent, digit * power};
  }
  return {1, exponent + 1, power * 10.0};
}

TickRange ticks_in(const Range& range, const TickStep& step) {
  const double first = std::ceil(range.low / step.value - kTolerance);
  const double last = std::floor(range.high / step.value + kTolerance);
  if (!(std::fabs(first) <= kFarthestTick && std::fabs(last) <= kFarthestTick)) return {1, 0};
  return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

TickLabel label_of(std::int64_t n, int exponent, bool powers) {
  TickLabel label;
  if (n == 0) {
    label.text = "0";
    return label;
  }
  // |n| * 10^exponent, the trailing zeros of n moved into the exponent.
  std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  while (magnitude % 10 == 0) {
    magnitude /= 10;
    ++exponent;
  }
  const std::string digits = digits_of(magnitude);
  const int count = static_cast<int>(digits.size());
  if (n < 0) label.text = kMinus;
  if (powers) {
    // m·10^k with one digit before the point.
    const int k = exponent + count - 1;
    label.text += digits.substr(0, 1);
    if (count > 1) label.text += decimal_separator() + digits.substr(1);
    if (k == 0) return label;
    label.text += "\u00b710";
    // Full-size digits, raised by the image: superscript glyphs are too small to read.
    if (k < 0) label.raised = kMinus;
    label.raised += std::to_string(k < 0 ? -k : k);
    return label;
  }
  if (exponent >= 0) {
    label.text += digits + std::string(static_cast<std::size_t>(exponent), '0');
  } else if (count <= -exponent) {
    label.text += std::string{'0', decimal_separator()} +
                  std::string(static_cast<std::size_t>(-exponent - count), '0') + digits;
  } else {
    const int before_point = count + exponent;
    const std::size_t point = static_cast<std::size_t>(before_point);
    label.text += digits.substr(0, point) + decimal_separator() + digits.substr(point);
  }
  return label;
}

namespace {

// The labels of indices first..last, less `offset`, in the given way; false when one is too
// long for it (or has too many digits for a power), unless `whatever` takes them as they are.
bool write_labels(AxisLabels& axis, const TickStep& step, std::int64_t offset, bool powers,
                  bool whatever = false) {
  axis.labels.clear();
  for (std::int64_t i = axis.range.first; i <= axis.range.last; ++i) {
    const std::int64_t n = (i - offset) * step.digit;
    TickLabel label = label_of(n, step.exponent, powers);
    if (whatever) {
      axis.labels.push_back(std::move(label));
      continue;
    }
    if (label.length() > kLongestLabel) return false;
    if (powers) {
      int digits = 0;
      for (const char c : label.text) digits += c >= '0' && c <= '9' ? 1 : 0;
      // "·10" holds two digits of its own.
      if (!label.raised.empty()) digits -= 2;
      if (digits > kMostPowerDigits) return false;
    }
    axis.labels.push_back(std::move(label));
  }
  return true;
}

int longest(const AxisLabels& axis) {
  int most = 0;
  for (const TickLabel& label : axis.labels) most = std::max(most, label.length());
  return most;
}

}  // namespace

double label_width(const TickLabel& label, double size) {
  return text_width(label.text, size, false) + text_width(label.raised, size, false);
}

double widest_label(const AxisLabels& axis, double size) {
  double width = 0;
  for (const TickLabel& label : axis.labels) width = std::max(width, label_width(label, size));
  return width;
}

AxisLabels axis_labels(double low, double high, const TickStep& step, bool in_unit) {
  return axis_labels(ticks_in({.low = low, .high = high}, step), step, in_unit);
}

AxisLabels axis_labels(const TickRange& ticks, const TickStep& step, bool in_unit) {
  AxisLabels axis;
  axis.range = ticks;
  if (axis.range.first > axis.range.last) return axis;
  if (in_unit) {
    axis.in_unit = true;
    axis.unit = step.exponent;
    write_labels(axis, {step.digit, 0, static_cast<double>(step.digit)}, 0, false, true);
    return axis;
  }
  // Written out, or as powers where that is shorter: "−2·10⁵" rather than "−200000"; as long,
  // written out (a free choice: "−60000" reads without a power).
  AxisLabels powers = axis;
  powers.form = LabelForm::Powers;
  const bool plain_fits = write_labels(axis, step, 0, false);
  const bool powers_fit = write_labels(powers, step, 0, true);
  if (plain_fits && (!powers_fit || longest(axis) <= longest(powers))) return axis;
  if (powers_fit) return powers;
  // Far from 0 for its width, the labels need more than three digits: they count from a tick
  // in the middle with a round value.
  std::int64_t widest = 0;
  for (const std::int64_t i : {axis.range.first, axis.range.last}) {
    widest = std::max(widest, (i < 0 ? -i : i) * step.digit);
  }
  if (widest > 999) {
    std::int64_t middle = axis.range.first + (axis.range.last - axis.range.first) / 2;
    middle -= middle % 10;
    axis.from_offset = true;
    axis.offset = middle;
    // The offset's value exactly, the shorter of the two ways to write it: 4·10⁹, 4000000002.
    axis.offset_label = label_of(middle * step.digit, step.exponent, false);
    TickLabel power = label_of(middle * step.digit, step.exponent, true);
    if (power.length() < axis.offset_label.length()) axis.offset_label = std::move(power);
  }
  axis.form = LabelForm::Plain;
  if (write_labels(axis, step, axis.offset, false)) return axis;
  axis.form = LabelForm::Powers;
  if (write_labels(axis, step, axis.offset, true)) return axis;
  // Whole numbers of steps, a unit of 10^exponent for them all.
  axis.form = LabelForm::Plain;
  axis.in_unit = true;
  axis.unit = step.exponent;
  const TickStep unit_step{step.digit, 0, static_cast<double>(step.digit)};
  write_labels(axis, unit_step, axis.offset, false, true);
  return axis;
}

}  // namespace kurve
