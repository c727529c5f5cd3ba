// Wertetabelle decided: its step over the drawing's interval, and f at each x.
#include <cstdint>

#include "solution/showing.hpp"
#include "solution/value_table_of.hpp"

namespace kurve {
namespace {

// The columns of a table: at least this many, and where that takes a step too small, at most
// the other (a phone's width).
constexpr std::int64_t kLeastColumns = 7;
constexpr std::int64_t kMostColumns = 13;

std::int64_t floor_div(std::int64_t n, std::int64_t d) {
  return n / d - (n % d < 0 ? 1 : 0);
}

// The multiples of step from low to high.
std::int64_t columns_of(std::int64_t low, std::int64_t high, std::int64_t step) {
  return floor_div(high, step) + floor_div(-low, step) + 1;
}

// The step from low to high, all in units of 10^exponent: whole steps where they give
// kLeastColumns to kMostColumns; else the largest of 1, 2, 5 · 10^k that gives at least
// kLeastColumns (half steps where whole ones give fewer), or the one after it where that gives
// more than kMostColumns.
std::int64_t step_of(std::int64_t low, std::int64_t high, int exponent) {
  if (-15 <= exponent && exponent <= -1) {
    std::int64_t one = 1;
    for (int i = exponent; i < 0; ++i) one *= 10;
    const std::int64_t columns = columns_of(low, high, one);
    if (kLeastColumns <= columns && columns <= kMostColumns) return one;
  }
  std::int64_t step = 1;
  std::int64_t next = 2;
  for (std::int64_t power = 1; power <= high - low; power *= 10) {
    for (const std::int64_t digit : {1, 2, 5}) {
      if (columns_of(low, high, digit * power) < kLeastColumns) continue;
      step = digit * power;
      next = digit == 2 ? 5 * power : 2 * step;
    }
  }
  return columns_of(low, high, step) > kMostColumns ? next : step;
}

}  // namespace

void value_table_of(const Examination& e, const std::optional<DrawingInterval>& interval,
                    ValueTableSolution& s) {
  if (!interval) return;
  s.drawn = true;
  // In hundredths of a power of ten below the square's, so that the steps below a square,
  // down to a fiftieth of it, are whole numbers; a paper of at most 40 squares is far from
  // the int64's end.
  const int exponent = interval->exponent - 2;
  const std::int64_t low = interval->first * interval->digit * 100;
  const std::int64_t high = interval->last * interval->digit * 100;
  const auto decimal = [exponent](std::int64_t n) {
    return shown_value(
        round_shown(decimal_value(n < 0, static_cast<std::uint64_t>(n < 0 ? -n : n), exponent)));
  };
  const std::int64_t step = step_of(low, high, exponent);
  s.from = decimal(low);
  s.to = decimal(high);
  s.step = decimal(step);
  for (std::int64_t k = -floor_div(-low, step); k * step <= high; ++k) {
    const std::int64_t n = k * step;
    const Rational x = decimal_value(n < 0, static_cast<std::uint64_t>(n < 0 ? -n : n), exponent);
    s.x.push_back(shown_value(round_shown(x)));
    s.y.push_back(table_value(value_at(e.derivatives[0], x)));
  }
}

}  // namespace kurve
