// Polynomials of degree at most 3 with exact coefficients, whole or fractions: f as typed and
// its derivatives, f made whole, the quotient of a division by x − r. Each operation is
// written once for both kinds of coefficient: the value by Horner's scheme, the sign at a
// fraction, the derivative, clearing the denominators and the division by x − r.
#pragma once

#include <array>
#include <optional>

#include "exact/big_integer.hpp"
#include "exact/enclosure.hpp"
#include "exact/quadratic_surd.hpp"
#include "exact/rational.hpp"

namespace kurve {

// c[0] + c[1] x + c[2] x² + c[3] x³, for whole numbers (BigInteger) or fractions (Rational).
// A plain array rather than std::array, whose operator[] takes a size_t: p.c[i] takes the int
// of a degree or a count as it is, and p.c is the pointer that a list of terms reads.
// clang-tidy 14 takes the copy of an array member for a name of its own (__i0).
template <class Number>
struct Polynomial {  // NOLINT(bugprone-reserved-identifier)
  Number c[4];

  // The power of the highest coefficient that is not 0; -1 where every one is.
  //   0 + 12x + 60x² + 0x³ -> 2
  int degree() const {
    for (int i = 3; i >= 0; --i) {
      if (c[i].sign() != 0) return i;
    }
    return -1;
  }
  friend bool operator==(const Polynomial& p, const Polynomial& q) = default;
};

// Fractions: f as typed (0.12 is 3/25), its derivatives, the equations a textbook writes.
using ExactPolynomial = Polynomial<Rational>;

// The same numbers as fractions.
//   2 − 3x -> 2/1 − 3/1 x
ExactPolynomial fractions_of(const Polynomial<BigInteger>& p);
// The numerators of fractions that are whole (the tests' build asserts it), as the quotient
// of a whole polynomial by x − r is for a rational zero r (Gauss's lemma).
//   2/1 − 3/1 x -> 2 − 3x
Polynomial<BigInteger> whole_numbers_of(const ExactPolynomial& p);

// The derivative of the given order; order 0 is p itself.
//   0.12x + 0.6x² + x³, order 1 -> 0.12 + 1.2x + 3x²;  order 3 -> 6
Polynomial<BigInteger> derivative(const Polynomial<BigInteger>& p, int order = 1);
ExactPolynomial derivative(const ExactPolynomial& p, int order = 1);

// p at x, exactly, by Horner's scheme ((c3 x + c2) x + c1) x + c0, in x's arithmetic: a
// fraction, a whole number, or a surd of x's radicand.
//   x³ − 3x at 1/2 -> −11/8;  at (0 + 1·√3)/1 -> (0 + 0·√3)/1
Rational value_at(const ExactPolynomial& p, const Rational& x);
BigInteger value_at(const Polynomial<BigInteger>& p, const BigInteger& x);
QuadraticSurd value_at(const ExactPolynomial& p, const QuadraticSurd& x);

// d³ p(n / d) for whole coefficients, a whole number: c0 d³ + c1 n d² + c2 n² d + c3 n³,
// whose sign is p's at n / d where d > 0; n and d in any terms.
//   1 − 2x at 1/4 -> 32 (4³ · 1/2)
BigInteger scaled_value_at(const Polynomial<BigInteger>& p, const BigInteger& n,
                           const BigInteger& d);

// p with the bounds of its coefficients, for the many signs of a search at long numbers:
// bounded the first time a sign needs them, which a school function's never do (a cache, so
// mutable). p must outlive it.
struct BoundedPolynomial {
  // Inline: a zero's every comparison makes one.
  explicit BoundedPolynomial(const Polynomial<BigInteger>& polynomial) : p(polynomial) {
    for (const BigInteger& c : p.c) {
      short_coefficients = short_coefficients && c.bit_length() <= kShortBits;
    }
  }

  const Polynomial<BigInteger>& p;
  bool short_coefficients = true;  // each at most kShortBits bits: exact products are as cheap
  mutable std::optional<std::array<Enclosure, 4>> bounds;  // of p.c[0] to p.c[3]
};

// The sign of p at n / d, d > 0, the two in any terms, as GMP's mpq_cmp_si takes them: by the
// bounds where a number is long and they prove it, else by scaled_value_at.
//   1 − 2x at 1/2 -> 0;  at 2/4 -> 0;  at 1/3 -> 1
int sign_at(const BoundedPolynomial& p, const BigInteger& n, const BigInteger& d);
// The same at a fraction.
int sign_at(const Polynomial<BigInteger>& p, const Rational& x);

// p made whole as a textbook clears an equation of fractions: times multiplier, the least
// common multiple of the denominators, then divided by divisor, the common factor of what
// that gives. whole = p · multiplier / divisor, whole numbers without a common factor, each of
// p's sign; multiplier / divisor is in lowest terms. For p = 0 both are 1.
//   0.5x³ − x² − 2.5x + 3 -> x³ − 2x² − 5x + 6, multiplier 2, divisor 1
//   2x³ − 4x² − 10x + 12  -> x³ − 2x² − 5x + 6, multiplier 1, divisor 2
//   0.12x + 0.6x² + x³    -> 3x + 15x² + 25x³, multiplier 25, divisor 1
struct ClearedPolynomial {
  Polynomial<BigInteger> whole;
  BigInteger multiplier{1};
  BigInteger divisor{1};
};
ClearedPolynomial cleared(const ExactPolynomial& p);

// p = (x − r) · quotient + remainder, by Horner's recurrence: the quotient's coefficients
// h2 = c3, h1 = c2 + h2 r, h0 = c1 + h1 r, and the remainder c0 + h0 r, which is p(r). Each
// in lowest terms, as every fraction is; the quotient's c[3] is 0.
//   x³ − 2x² − 5x + 6, r = 1   -> x² − x − 6, remainder 0
//   2x³ + x² + x − 1, r = 1/2  -> 2x² + 2x + 2, remainder 0
//   x³, r = 2                  -> x² + 2x + 4, remainder 8
struct LinearDivision {
  ExactPolynomial quotient;
  Rational remainder;
};
LinearDivision divided_by_x_minus(const ExactPolynomial& p, const Rational& r);

}  // namespace kurve
