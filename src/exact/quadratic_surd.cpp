// Sums and products in Q(√v), multiplied out, and signs decided exactly.
#include "exact/quadratic_surd.hpp"

#include <cassert>
#include <cmath>
#include <compare>
#include <utility>

#include "exact/exact_stop.hpp"

namespace kurve {
namespace {

int sign_of(std::strong_ordering order) {
  return std::is_lt(order) ? -1 : (std::is_gt(order) ? 1 : 0);
}

bool short_number(const BigInteger& n) {
  return n.bit_length() <= kShortBits;
}

}  // namespace

QuadraticSurd::QuadraticSurd(BigInteger a, BigInteger b, BigInteger v, BigInteger w)
    : a_(std::move(a)), b_(std::move(b)), v_(std::move(v)), w_(std::move(w)) {
  if (v_.sign() < 0) exact_stop("a surd with a negative radicand");
  if (w_.is_zero()) exact_stop("a surd with the divisor 0");
  if (w_.sign() < 0) {
    a_ = -a_;
    b_ = -b_;
    w_ = -w_;
  }
}

QuadraticSurd::QuadraticSurd(const Rational& a, const Rational& b, BigInteger v)
    : a_(a.numerator() * b.denominator()),
      b_(b.numerator() * a.denominator()),
      v_(std::move(v)),
      w_(a.denominator() * b.denominator()) {
  if (v_.sign() < 0) exact_stop("a surd with a negative radicand");
}

QuadraticSurd QuadraticSurd::plus_root(const Rational& a, const Rational& r) {
  return {a, Rational(BigInteger(1), r.denominator()), r.numerator() * r.denominator()};
}

int QuadraticSurd::sign() const {
  if (!short_number(a_) || !short_number(b_) || !short_number(v_)) {
    const std::optional<int> known =
        known_sign_of_sum_with_root(enclose(a_), enclose(b_), enclose(v_));
    if (known) return *known;
  }
  return sign_of_sum_with_root(a_, b_, v_);
}

std::optional<Rational> QuadraticSurd::as_fraction() const {
  if (b_.is_zero()) return Rational(a_, w_);
  // One exact root, not the square factors of exact_form: that searches them and costs far
  // more for the long numbers of extreme coefficients.
  const std::optional<BigInteger> root = exact_square_root(v_);
  if (!root) return std::nullopt;
  return Rational(a_ + b_ * *root, w_);
}

double QuadraticSurd::approximate() const {
  const double root = std::sqrt(v_.approximate());
  return (a_.approximate() + b_.approximate() * root) / w_.approximate();
}

QuadraticSurd operator-(const QuadraticSurd& s) {
  return {-s.a_, -s.b_, s.v_, s.w_, QuadraticSurd::kChecked};
}

QuadraticSurd operator+(const QuadraticSurd& s, const Rational& r) {
  // (a + b√v)/w + p/q = (a q + p w + b q √v) / (w q).
  if (r.is_whole()) return {s.a_ + r.numerator() * s.w_, s.b_, s.v_, s.w_, QuadraticSurd::kChecked};
  return {s.a_ * r.denominator() + r.numerator() * s.w_, s.b_ * r.denominator(), s.v_,
          s.w_ * r.denominator(), QuadraticSurd::kChecked};
}

QuadraticSurd operator-(const QuadraticSurd& s, const Rational& r) {
  return s + -r;
}

QuadraticSurd operator*(const QuadraticSurd& s, const Rational& r) {
  // (a + b√v)/w · p/q = (p a + p b √v) / (q w).
  return {r.numerator() * s.a_, r.numerator() * s.b_, s.v_, r.denominator() * s.w_,
          QuadraticSurd::kChecked};
}

const BigInteger& QuadraticSurd::common_radicand(const QuadraticSurd& s, const QuadraticSurd& t) {
  assert((s.b_.is_zero() || t.b_.is_zero() || s.v_ == t.v_) &&
         "a sum or product of surds of two radicands");
  return s.b_.is_zero() ? t.v_ : s.v_;
}

QuadraticSurd QuadraticSurd::sum(const QuadraticSurd& s, const QuadraticSurd& t, bool subtract) {
  const BigInteger& radicand = common_radicand(s, t);
  const auto combined = [subtract](const BigInteger& x, const BigInteger& y) {
    return subtract ? x - y : x + y;
  };
  if (s.w_ == t.w_) {
    return {combined(s.a_, t.a_), combined(s.b_, t.b_), radicand, s.w_, kChecked};
  }
  return {combined(s.a_ * t.w_, t.a_ * s.w_), combined(s.b_ * t.w_, t.b_ * s.w_), radicand,
          s.w_ * t.w_, kChecked};
}

QuadraticSurd operator+(const QuadraticSurd& s, const QuadraticSurd& t) {
  return QuadraticSurd::sum(s, t, false);
}

QuadraticSurd operator-(const QuadraticSurd& s, const QuadraticSurd& t) {
  return QuadraticSurd::sum(s, t, true);
}

QuadraticSurd operator*(const QuadraticSurd& s, const QuadraticSurd& t) {
  // (a1 + b1 √v)(a2 + b2 √v) = a1 a2 + b1 b2 v + (a1 b2 + b1 a2) √v.
  const BigInteger& radicand = QuadraticSurd::common_radicand(s, t);
  return {s.a_ * t.a_ + s.b_ * t.b_ * radicand, s.a_ * t.b_ + s.b_ * t.a_, radicand, s.w_ * t.w_,
          QuadraticSurd::kChecked};
}

int sign_of_sum_with_root(const BigInteger& x, const BigInteger& y, const BigInteger& v) {
  const int sx = x.sign();
  const int sy = v.is_zero() ? 0 : y.sign();
  if (sy == 0) return sx;
  if (sx == 0 || sx == sy) return sy;
  // Opposite signs: the larger of x^2 and y^2 v decides.
  const int larger_square = sign_of(x * x <=> y * y * v);
  return larger_square == 0 ? 0 : (larger_square > 0 ? sx : sy);
}

std::optional<int> known_sign_of_sum_with_root(const Enclosure& x, const Enclosure& y,
                                               const Enclosure& v) {
  const std::optional<int> sx = known_sign(x);
  const std::optional<int> sy = known_sign(v) == 0 ? 0 : known_sign(y);
  if (sy && *sy == 0) return sx;
  if (sx && sy && (*sx == 0 || *sx == *sy)) return sy;
  const std::optional<int> larger_square = known_order(squared(x), squared(y) * v);
  // x^2 above y^2 v >= 0 proves x apart from 0, and below it y.
  if (!larger_square || *larger_square == 0) return std::nullopt;
  return *larger_square > 0 ? sx : sy;
}

}  // namespace kurve
