// Real numbers that the curve discussion knows exactly, though most have no finite decimal
// form: fractions, the stationary points of a cubic (quadratic surds) and the zeros of a
// cubic. Each compares exactly with any fraction, which is all that deciding digits needs.
#pragma once

#include <optional>
#include <utility>

#include "exact/enclosure.hpp"
#include "exact/polynomial.hpp"
#include "exact/quadratic_surd.hpp"
#include "exact/rational.hpp"

namespace kurve {

// The sign of s - g, exactly: by the bounds of their parts where those decide, else by
// comparing squares.
int compare(const QuadraticSurd& s, const Rational& g);

// Where an isolating interval ends: nowhere (an infinity), at a fraction or at a surd. A
// plain record rather than a variant: the page's program has no indirect calls in its maths,
// so WebAssembly's Asyncify leaves it as it is.
struct Bound {
  enum class Kind { Infinite, Fraction, Surd };
  Kind kind = Kind::Infinite;
  Rational fraction;   // when Fraction
  QuadraticSurd surd;  // when Surd
};

// The one zero of P between low and high, where P has the sign sign_right on the right of
// the zero and the opposite sign on its left (within the bounds).
struct IsolatedZero {
  Polynomial<BigInteger> p;
  Bound low;
  Bound high;
  int sign_right = 0;
  double guess = 0.0;  // about where it is, for a start; NaN when unknown
};

// A real number known exactly: a fraction, a surd, or an isolated zero of a cubic.
struct ExactReal {
  enum class Kind { Fraction, Surd, Zero };
  Kind kind;
  Rational fraction;   // when Fraction
  QuadraticSurd surd;  // when Surd
  IsolatedZero zero;   // when Zero

  // Implicit: each of them is an exact real.
  // cppcheck-suppress noExplicitConstructor
  ExactReal(Rational r) : kind(Kind::Fraction), fraction(std::move(r)) {}  // NOLINT
  // cppcheck-suppress noExplicitConstructor
  ExactReal(QuadraticSurd s) : kind(Kind::Surd), surd(std::move(s)) {}  // NOLINT
  // cppcheck-suppress noExplicitConstructor
  ExactReal(IsolatedZero z) : kind(Kind::Zero), zero(std::move(z)) {}  // NOLINT
};

Bound bound_at(Rational fraction);
Bound bound_at(QuadraticSurd surd);

// The sign of x - g, exactly.
int compare(const ExactReal& x, const Rational& g);

// A fraction or a surd with the bounds of the whole numbers it is made of; the number must
// outlive it.
struct BoundedNumber {
  explicit BoundedNumber(const Rational& x);
  explicit BoundedNumber(const QuadraticSurd& x);

  const Rational* fraction = nullptr;
  const QuadraticSurd* surd = nullptr;
  bool short_parts = true;  // each at most kShortBits bits: exact products are as cheap
  // A fraction's numerator and denominator; a surd's a, b, v and w: bounded the first time a
  // comparison needs them, which most of a school function's never do (a cache, so mutable).
  mutable bool bounded = false;
  mutable Enclosure parts[4];
  // A surd whose a and b sqrt(v) have opposite signs may cancel in most of their bits; its
  // comparisons then go through a^2 - b^2 v, worked out exactly the first time one needs it
  // and kept for the next (a cache, so mutable).
  bool may_cancel = false;
  mutable std::optional<Enclosure> conjugate;
};

// x with the bounds of the whole numbers it is made of, worked out once for the many
// comparisons of a search; x must outlive it. Most comparisons are then decided by short
// products of the bounds, the rest exactly.
struct BoundedReal {
  explicit BoundedReal(const ExactReal& x);

  const ExactReal& real;
  std::optional<BoundedNumber> number;  // a fraction or a surd
  // A zero: its cubic, its coefficients bounded the first time a comparison needs them, and
  // its finite bounds.
  std::optional<BoundedPolynomial> cubic;
  std::optional<BoundedNumber> low;
  std::optional<BoundedNumber> high;
};

// The sign of x - g, exactly, as compare(x.real, g).
int compare(const BoundedReal& x, const Rational& g);
// The sign of x - numerator / denominator, denominator > 0, the two in any terms, as GMP's
// mpq_cmp_si takes them: for the many points of a search (a halfway point (2m + 1) / (2·10^6)),
// which need not be reduced to be compared.
int compare(const BoundedReal& x, const BigInteger& numerator, const BigInteger& denominator);

// About where x is, for a first guess; NaN when not even that is known.
double approximate(const ExactReal& x);

// About log10 |x|, for a first guess where x lies beyond the doubles (10^-1587, 10^999):
// NaN when not known, -inf for 0.
double magnitude_log10(const ExactReal& x);

}  // namespace kurve
