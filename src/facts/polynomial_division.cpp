// Polynomdivision on the quotient of Horner's recurrence (divided_by_x_minus): its coefficients
// h2 = c3, h1 = c2 + h2 r, h0 = c1 + h1 r and the remainder c0 + h0 r are the same numbers the
// written division produces line by line.
#include "facts/polynomial_division.hpp"

#include <cassert>
#include <utility>

namespace kurve {

PolynomialDivision divide_by_linear_factor(const ExactPolynomial& f, const Rational& zero) {
  assert(f.c[3].sign() != 0 && "a division of a cubic");
  PolynomialDivision division;
  division.dividend = f;
  division.zero = zero;
  LinearDivision divided = divided_by_x_minus(f, zero);
  assert(divided.remainder.sign() == 0 &&
         "a division by the linear factor of a number that is no zero");
  division.quotient = std::move(divided.quotient);
  const ExactPolynomial& q = division.quotient;
  for (std::size_t step = 0; step < 3; ++step) {
    const int power = 3 - static_cast<int>(step);
    DivisionStep& line = division.steps[step];
    line.power = power;
    // What remains at x^(power − 1) is the quotient's next coefficient (the remainder, 0,
    // after the last step); the dividend's next term is brought down beside it.
    line.rest[0] = power >= 2 ? q.c[power - 2] : divided.remainder;
    if (power >= 2) line.rest[1] = f.c[power - 2];
    // The quotient's term of x^(power − 1) times x − r: h x^power − h r x^(power − 1), where
    // −h r is what the dividend's coefficient loses to the rest, c − rest (for whole
    // numbers a difference, far cheaper than the product of h and the fraction r).
    line.product[0] = q.c[power - 1];
    line.product[1] = f.c[power - 1] - line.rest[0];
  }
  return division;
}

}  // namespace kurve
