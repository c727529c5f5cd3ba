// Exact comparisons of fractions, surds and isolated zeros with fractions.
#include "exact/exact_real.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <compare>
#include <limits>
#include <optional>

#include "exact/enclosure.hpp"

namespace kurve {
namespace {

int sign_of(std::strong_ordering order) {
  return std::is_lt(order) ? -1 : (std::is_gt(order) ? 1 : 0);
}

// n / d with d > 0, in any terms: a fraction compared with, as mpq_cmp_si takes it.
struct Quotient {
  const BigInteger& n;
  const BigInteger& d;
};

Quotient quotient_of(const Rational& g) {
  return {g.numerator(), g.denominator()};
}

bool short_number(const BigInteger& n) {
  return n.bit_length() <= kShortBits;
}

bool short_fraction(Quotient g) {
  return short_number(g.n) && short_number(g.d);
}

// The sign of x - g for a fraction or a surd x, g's numerator and denominator bounded by p
// and q, where x's bounds prove it.
// x's parts bounded, once.
void bound_parts(const BoundedNumber& x) {
  if (x.bounded) return;
  x.bounded = true;
  if (x.fraction != nullptr) {
    x.parts[0] = enclose(x.fraction->numerator());
    x.parts[1] = enclose(x.fraction->denominator());
    return;
  }
  x.parts[0] = enclose(x.surd->a());
  x.parts[1] = enclose(x.surd->b());
  x.parts[2] = enclose(x.surd->v());
  x.parts[3] = enclose(x.surd->w());
}

std::optional<int> known_comparison(const BoundedNumber& x, const Enclosure& p,
                                    const Enclosure& q) {
  bound_parts(x);
  if (x.fraction != nullptr) return known_order(x.parts[0] * q, p * x.parts[1]);
  // (a + b sqrt(v)) / w - p / q has the sign of (a q - p w) + b q sqrt(v).
  const Enclosure& a = x.parts[0];
  const Enclosure& b = x.parts[1];
  const Enclosure& v = x.parts[2];
  const Enclosure& w = x.parts[3];
  const std::optional<int> sign = known_sign_of_sum_with_root(a * q - p * w, b * q, v);
  if (sign || !x.may_cancel) return sign;
  // Where a and b sqrt(v) nearly cancel, the same through (a + b sqrt(v)) (a - b sqrt(v)) = n,
  // the difference of their squares, exactly: (a + b sqrt(v)) / w - p / q is
  // (n q - p w a + p w b sqrt(v)) / (w q (a - b sqrt(v))), whose denominator has a's sign.
  if (!x.conjugate) {
    const QuadraticSurd& s = *x.surd;
    x.conjugate = enclose(s.a() * s.a() - s.b() * s.b() * s.v());
  }
  const Enclosure pw = p * w;
  const std::optional<int> numerator =
      known_sign_of_sum_with_root(*x.conjugate * q - pw * a, pw * b, v);
  if (!numerator) return std::nullopt;
  return *numerator * x.surd->a().sign();
}

int exact_comparison(const BoundedNumber& x, Quotient g) {
  if (x.fraction != nullptr) {
    const Rational& f = *x.fraction;
    if (f.sign() != g.n.sign()) return f.sign() > g.n.sign() ? 1 : -1;
    return sign_of(f.numerator() * g.d <=> g.n * f.denominator());
  }
  const QuadraticSurd& s = *x.surd;
  return sign_of_sum_with_root(s.a() * g.d - g.n * s.w(), s.b() * g.d, s.v());
}

int compare_number(const BoundedNumber& x, Quotient g) {
  if (!x.short_parts || !short_fraction(g)) {
    const std::optional<int> sign = known_comparison(x, enclose(g.n), enclose(g.d));
    if (sign) return *sign;
  }
  return exact_comparison(x, g);
}

}  // namespace

BoundedNumber::BoundedNumber(const Rational& x) : fraction(&x) {
  short_parts = short_fraction(quotient_of(x));
}

BoundedNumber::BoundedNumber(const QuadraticSurd& x) : surd(&x) {
  short_parts =
      short_number(x.a()) && short_number(x.b()) && short_number(x.v()) && short_number(x.w());
  may_cancel = !short_parts && x.a().sign() * x.b().sign() < 0 && !x.v().is_zero();
}

BoundedReal::BoundedReal(const ExactReal& x) : real(x) {
  switch (x.kind) {
    case ExactReal::Kind::Fraction:
      number.emplace(x.fraction);
      return;
    case ExactReal::Kind::Surd:
      number.emplace(x.surd);
      return;
    case ExactReal::Kind::Zero:
      break;
  }
  const IsolatedZero& z = x.zero;
  cubic.emplace(z.p);
  const auto bound_of = [](const Bound& bound) -> std::optional<BoundedNumber> {
    if (bound.kind == Bound::Kind::Fraction) return BoundedNumber(bound.fraction);
    if (bound.kind == Bound::Kind::Surd) return BoundedNumber(bound.surd);
    return std::nullopt;
  };
  low = bound_of(z.low);
  high = bound_of(z.high);
}

int compare(const QuadraticSurd& s, const Rational& g) {
  return compare_number(BoundedNumber(s), quotient_of(g));
}

int compare(const BoundedReal& x, const Rational& g) {
  return compare(x, g.numerator(), g.denominator());
}

int compare(const BoundedReal& x, const BigInteger& numerator, const BigInteger& denominator) {
  assert(denominator.sign() > 0 && "a quotient whose denominator is not above 0");
  const Quotient g{numerator, denominator};
  if (x.number) return compare_number(*x.number, g);
  const IsolatedZero& z = x.real.zero;
  // At or beyond a bound, g is on that side of the zero.
  if (x.low && compare_number(*x.low, g) >= 0) return 1;
  if (x.high && compare_number(*x.high, g) <= 0) return -1;
  const int s = sign_at(*x.cubic, g.n, g.d);
  if (s == 0) return 0;
  return s == z.sign_right ? -1 : 1;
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
  // A fraction's comparison bounds its own long parts; only a zero needs the whole record.
  switch (x.kind) {
    case ExactReal::Kind::Fraction:
      return sign_of(x.fraction <=> g);
    case ExactReal::Kind::Surd:
      return compare_number(BoundedNumber(x.surd), quotient_of(g));
    case ExactReal::Kind::Zero:
      break;
  }
  return compare(BoundedReal(x), g);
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
      return log10_of(x.fraction.numerator()) - log10_of(x.fraction.denominator());
    case ExactReal::Kind::Surd: {
      const QuadraticSurd& s = x.surd;
      const double root = s.v().is_zero() || s.b().is_zero()
                              ? -std::numeric_limits<double>::infinity()
                              : log10_of(s.b()) + log10_of(s.v()) / 2;
      const double whole = log10_of(s.a());
      const bool same = s.a().sign() * s.b().sign() >= 0;
      // Where a and b sqrt(v) nearly cancel, through a^2 - b^2 v = (a + b sqrt v)(a - b sqrt v).
      if (!same && std::fabs(whole - root) < 1) {
        const BigInteger product = s.a() * s.a() - s.b() * s.b() * s.v();
        return log10_of(product) - log10_of_sum(whole, root, true) - log10_of(s.w());
      }
      return log10_of_sum(whole, root, same) - log10_of(s.w());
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
      return x.surd.approximate();
    case ExactReal::Kind::Zero:
      break;
  }
  return x.zero.guess;
}

}  // namespace kurve
