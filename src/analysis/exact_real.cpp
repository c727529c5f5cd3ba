// Exact comparisons of fractions, surds and isolated zeros with fractions.
#include "analysis/exact_real.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <compare>
#include <limits>

namespace kurve {
namespace {

int sign_of(std::strong_ordering order) {
  return std::is_lt(order) ? -1 : (std::is_gt(order) ? 1 : 0);
}

// The sign of x + y * sqrt(v), v >= 0.
int sign_of_sum_with_root(const BigInteger& x, const BigInteger& y, const BigInteger& v) {
  const int sx = x.sign();
  const int sy = v.is_zero() ? 0 : y.sign();
  if (sy == 0) return sx;
  if (sx == 0 || sx == sy) return sy;
  // Opposite signs: the larger of x^2 and y^2 v decides.
  const int larger_square = sign_of(x * x <=> y * y * v);
  return larger_square == 0 ? 0 : (larger_square > 0 ? sx : sy);
}

// The sign of bound - g; a finite bound.
int compare_bound(const Bound& bound, const Rational& g) {
  if (bound.kind == Bound::Kind::Fraction) return sign_of(bound.fraction <=> g);
  return compare(bound.surd, g);
}

int compare_zero(const IsolatedZero& z, const Rational& g) {
  // At or beyond a bound, g is on that side of the zero.
  if (z.low.kind != Bound::Kind::Infinite && compare_bound(z.low, g) >= 0) return 1;
  if (z.high.kind != Bound::Kind::Infinite && compare_bound(z.high, g) <= 0) return -1;
  const int s = sign_at(z.p, g);
  if (s == 0) return 0;
  return s == z.sign_right ? -1 : 1;
}

}  // namespace

int compare(const QuadraticSurd& s, const Rational& g) {
  assert(s.v.sign() >= 0 && s.w.sign() > 0 && "a surd with a negative radicand or divisor");
  // (a + b sqrt(v)) / w - p / q has the sign of (a q - p w) + b q sqrt(v).
  return sign_of_sum_with_root(s.a * g.denominator - g.numerator * s.w, s.b * g.denominator, s.v);
}

int sign_at(const IntegerCubic& p, const Rational& g) {
  assert(g.denominator.sign() > 0 && "a fraction whose denominator is not above 0");
  // q^3 P(p/q) = c0 q^3 + c1 p q^2 + c2 p^2 q + c3 p^3, and q^3 > 0.
  const BigInteger& n = g.numerator;
  const BigInteger& d = g.denominator;
  BigInteger sum;
  BigInteger n_power(1);
  const BigInteger d_powers[4] = {BigInteger(1), d, d * d, d * d * d};
  for (int i = 0; i <= 3; ++i) {
    if (!p.c[i].is_zero()) sum = sum + p.c[i] * n_power * d_powers[3 - i];
    if (i < 3) n_power = n_power * n;
  }
  return sum.sign();
}

Bound bound_at(Rational fraction) {
  Bound bound;
  bound.kind = Bound::Kind::Fraction;
  bound.fraction = std::move(fraction);
  return bound;
}

Bound bound_at(QuadraticSurd surd) {
  Bound bound;
  bound.kind = Bound::Kind::Surd;
  bound.surd = std::move(surd);
  return bound;
}

int compare(const ExactReal& x, const Rational& g) {
  switch (x.kind) {
    case ExactReal::Kind::Fraction:
      return sign_of(x.fraction <=> g);
    case ExactReal::Kind::Surd:
      return compare(x.surd, g);
    case ExactReal::Kind::Zero:
      break;
  }
  return compare_zero(x.zero, g);
}

double approximate(const QuadraticSurd& s) {
  const double root = std::sqrt(s.v.approximate());
  return (s.a.approximate() + s.b.approximate() * root) / s.w.approximate();
}

namespace {

constexpr double kLog10Of2 = 0.30102999566398119521;

// log10 |n|: its top bits as a double, scaled by the power of two of the rest.
double log10_of(const BigInteger& n) {
  if (n.is_zero()) return -std::numeric_limits<double>::infinity();
  const int scale = std::max(0, n.bit_length() - 64);
  return std::log10(std::fabs(n.approximate(scale))) + scale * kLog10Of2;
}

// log10 |x + y|, given the logs of |x| and |y| and whether their signs agree.
double log10_of_sum(double lx, double ly, bool same_sign) {
  const double high = std::max(lx, ly);
  const double ratio = std::pow(10.0, std::min(lx, ly) - high);
  return high + std::log10(same_sign ? 1 + ratio : 1 - ratio);
}

}  // namespace

double magnitude_log10(const ExactReal& x) {
  switch (x.kind) {
    case ExactReal::Kind::Fraction:
      return log10_of(x.fraction.numerator) - log10_of(x.fraction.denominator);
    case ExactReal::Kind::Surd: {
      const QuadraticSurd& s = x.surd;
      const double root = s.v.is_zero() || s.b.is_zero() ? -std::numeric_limits<double>::infinity()
                                                         : log10_of(s.b) + log10_of(s.v) / 2;
      const double whole = log10_of(s.a);
      const bool same = s.a.sign() * s.b.sign() >= 0;
      // Where a and b sqrt(v) nearly cancel, through a^2 - b^2 v = (a + b sqrt v)(a - b sqrt v).
      if (!same && std::fabs(whole - root) < 1) {
        const BigInteger product = s.a * s.a - s.b * s.b * s.v;
        return log10_of(product) - log10_of_sum(whole, root, true) - log10_of(s.w);
      }
      return log10_of_sum(whole, root, same) - log10_of(s.w);
    }
    case ExactReal::Kind::Zero:
      break;
  }
  return std::log10(std::fabs(x.zero.guess));
}

double approximate(const ExactReal& x) {
  switch (x.kind) {
    case ExactReal::Kind::Fraction:
      return x.fraction.approximate();
    case ExactReal::Kind::Surd:
      return approximate(x.surd);
    case ExactReal::Kind::Zero:
      break;
  }
  return x.zero.guess;
}

}  // namespace kurve
