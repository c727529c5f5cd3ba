// Polynomdivision by Horner's recurrence: the quotient's coefficients h2 = c3, h1 = c2 + h2 r,
// h0 = c1 + h1 r and the remainder c0 + h0 r are the same numbers the written division
// produces line by line.
#include "facts/polynomial_division.hpp"

#include <cassert>
#include <utility>

namespace kurve {

PolynomialDivision divide_by_linear_factor(const std::array<Rational, 4>& f, const Rational& zero) {
  assert(f[3].sign() != 0 && "a division of a cubic");
  PolynomialDivision division;
  for (std::size_t i = 0; i < 4; ++i) division.dividend[i] = f[i];
  division.zero = zero;
  const Rational& r = division.zero;
  Rational leading = division.dividend[3];  // the highest coefficient of what remains
  for (std::size_t step = 0; step < 3; ++step) {
    const std::size_t power = 3 - step;
    DivisionStep& line = division.steps[step];
    line.power = static_cast<int>(power);
    division.quotient[power - 1] = leading;
    line.product[0] = leading;
    line.product[1] = -(leading * r);
    // What stood at x^(power − 1) was the dividend's coefficient (or, after the first step,
    // the rest brought down, which is the same number).
    line.rest[0] = division.dividend[power - 1] - line.product[1];
    if (power >= 2) line.rest[1] = division.dividend[power - 2];
    leading = line.rest[0];
  }
  assert(leading.sign() == 0 && "a division by the linear factor of a number that is no zero");
  return division;
}

PolynomialDivision divide_by_linear_factor(const Polynomial<BigInteger>& f, const Rational& zero) {
  std::array<Rational, 4> coefficients;
  for (std::size_t i = 0; i < 4; ++i) coefficients[i] = Rational(f.c[i]);
  return divide_by_linear_factor(coefficients, zero);
}

}  // namespace kurve
