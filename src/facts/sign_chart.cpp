// Test values a student would pick: whole numbers where one fits, found by exact
// comparisons from a first guess in floating point.
#include "facts/sign_chart.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kurve {
namespace {

Rational one() {
  return Rational(BigInteger(1));
}

// The largest whole number strictly below x; none where x is beyond the doubles or the
// guess is too far off to correct in a few steps.
std::optional<Rational> whole_below(const ExactReal& x) {
  // A fraction, or a surd whose root is whole, exactly: beyond 2^53 its double is no guide.
  // The root is tested by one square root, not by simplifying the surd: that searches square
  // factors and costs far more for the long numbers of extreme coefficients.
  std::optional<Rational> rational;
  if (x.kind == ExactReal::Kind::Fraction) rational = x.fraction;
  if (x.kind == ExactReal::Kind::Surd) rational = x.surd.as_fraction();
  if (rational) {
    const BigInteger floor = floor_quotient(rational->numerator(), rational->denominator());
    return Rational(rational->is_whole() ? floor - BigInteger(1) : floor);
  }
  const double guess = approximate(x);
  if (!std::isfinite(guess)) return std::nullopt;
  Rational c = Rational::of(std::floor(guess));
  for (int step = 0; step < 4 && compare(x, c) <= 0; ++step) c = c - one();
  for (int step = 0; step < 4 && compare(x, c + one()) > 0; ++step) c = c + one();
  if (compare(x, c) <= 0 || compare(x, c + one()) > 0) return std::nullopt;
  return c;
}

// The smallest whole number strictly above x.
std::optional<Rational> whole_above(const ExactReal& x) {
  std::optional<Rational> below = whole_below(x);
  if (!below) return std::nullopt;
  Rational c = *below + one();
  if (compare(x, c) >= 0) c = c + one();  // x itself whole
  return c;
}

// A whole number strictly between low and high, the nearer to middle of the two around it,
// else middle.
Rational inside(const ExactReal& low, const ExactReal& high, const Rational& middle) {
  // floor(middle), then floor + 1: the nearer first.
  Rational floor(floor_quotient(middle.numerator(), middle.denominator()));
  Rational ceiling = floor == middle ? floor : floor + one();
  const bool ceiling_nearer = ceiling - middle < middle - floor;
  const Rational first = ceiling_nearer ? ceiling : floor;
  const Rational second = ceiling_nearer ? floor : ceiling;
  for (const Rational& c : {first, second}) {
    if (compare(low, c) < 0 && compare(high, c) > 0) return c;
  }
  return middle;
}

}  // namespace

QuadraticWorking quadratic_working(const Rational& a, const Rational& b, const Rational& c) {
  QuadraticWorking w;
  w.divisor = a;
  w.p = b / a;
  w.q = c / a;
  w.half = -w.p / Rational(BigInteger(2));
  w.radicand = w.half * w.half - w.q;
  // In lowest terms, a square exactly where its numerator and denominator are.
  const std::optional<BigInteger> n = exact_square_root(w.radicand.numerator());
  const std::optional<BigInteger> d =
      n ? exact_square_root(w.radicand.denominator()) : std::nullopt;
  if (n && d) w.root = Rational(*n, *d);
  return w;
}

SignChart sign_chart_of(const ExactPolynomial& slope, const std::vector<ExactReal>& zeros,
                        const Rational& middle) {
  SignChart chart;
  chart.zeros = zeros;
  const int degree = std::max(slope.degree(), 0);
  for (std::size_t i = 0; i <= zeros.size(); ++i) {
    SignInterval interval;
    if (zeros.empty()) {
      interval.test = Rational{};
    } else if (i == 0) {
      interval.test = whole_below(zeros.front());
    } else if (i == zeros.size()) {
      interval.test = whole_above(zeros.back());
    } else {
      interval.test = inside(zeros[i - 1], zeros[i], middle);
    }
    if (interval.test) {
      interval.slope = value_at(slope, *interval.test);
      interval.sign = interval.slope.sign();
    } else {
      // Beyond the doubles: the sign from f′'s shape, its leading coefficient on the right.
      const int right = slope.c[degree].sign();
      const bool double_zero = zeros.size() == 1 && degree == 2;
      interval.sign = i == zeros.size() || double_zero || degree == 0 ? right
                      : (zeros.size() == 2 && i == 0)                 ? right
                                                                      : -right;
    }
    chart.intervals.push_back(std::move(interval));
  }
  return chart;
}

}  // namespace kurve
