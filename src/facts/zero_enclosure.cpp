// Sign changes at simple numbers: the grid of whole numbers first, then finer ones, each
// zero placed on it by exact comparisons from its approximate position.
#include "facts/zero_enclosure.hpp"

#include <cmath>
#include <cstdint>
#include <optional>

namespace kurve {
namespace {

Rational grid_point(std::int64_t k, const BigInteger& scale) {
  return {BigInteger(k), scale};
}

// The largest k with k / scale < x, for |x| <= 10^9: bracketed from x's approximate position,
// widening where that is off (or unknown), then halved.
std::int64_t step_below(const ExactReal& x, const BigInteger& scale, std::int64_t scale_value) {
  const double guess = approximate(x) * static_cast<double>(scale_value);
  const double limit = 2e9 * static_cast<double>(scale_value);
  std::int64_t start = 0;
  if (std::isfinite(guess) && std::fabs(guess) < limit) {
    start = static_cast<std::int64_t>(std::floor(guess));
  }
  // low / scale < x <= high / scale.
  std::int64_t low = start;
  for (std::int64_t width = 1; compare(x, grid_point(low, scale)) <= 0; width *= 2) low -= width;
  std::int64_t high = start + 1;
  for (std::int64_t width = 1; compare(x, grid_point(high, scale)) > 0; width *= 2) high += width;
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (compare(x, grid_point(middle, scale)) > 0 ? low : high) = middle;
  }
  return low;
}

// Whether no zero but zeros[index] lies from left to right.
bool alone(const std::vector<ExactReal>& zeros, std::size_t index, const Rational& left,
           const Rational& right) {
  for (std::size_t j = 0; j < zeros.size(); ++j) {
    if (j == index) continue;
    if (compare(zeros[j], left) >= 0 && compare(zeros[j], right) <= 0) return false;
  }
  return true;
}

}  // namespace

std::vector<ZeroEnclosure> enclose_zeros(const ExactPolynomial& f,
                                         const std::vector<ExactReal>& zeros) {
  std::vector<ZeroEnclosure> enclosures(zeros.size());
  const Rational far{BigInteger(kLargestEnclosed)};
  for (std::size_t i = 0; i < zeros.size(); ++i) {
    ZeroEnclosure& enclosure = enclosures[i];
    const ExactReal& x = zeros[i];
    if (compare(x, far) > 0 || compare(x, -far) < 0) {
      enclosure.status = ZeroEnclosure::Status::TooFar;
      continue;
    }
    enclosure.status = ZeroEnclosure::Status::TooClose;
    std::int64_t scale_value = 1;
    for (int decimals = 0; decimals <= kMostEnclosingDecimals; ++decimals, scale_value *= 10) {
      const BigInteger scale(scale_value);
      const std::int64_t k = step_below(x, scale, scale_value);
      Rational left = grid_point(k, scale);
      // x itself on the grid: one step further, so that x lies strictly between.
      Rational right = grid_point(compare(x, grid_point(k + 1, scale)) == 0 ? k + 2 : k + 1, scale);
      if (!alone(zeros, i, left, right)) continue;
      enclosure.decimals = decimals;
      enclosure.value_left = value_at(f, left);
      enclosure.value_right = value_at(f, right);
      enclosure.left = left;
      enclosure.right = right;
      enclosure.status = enclosure.value_left.sign() * enclosure.value_right.sign() < 0
                             ? ZeroEnclosure::Status::Enclosed
                             : ZeroEnclosure::Status::NoSignChange;
      break;
    }
  }
  return enclosures;
}

}  // namespace kurve
