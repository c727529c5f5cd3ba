// The Polynomdivision's lines: the quotient, each product subtracted and what remains, as
// the worked examples of a textbook have them.
#include "facts/polynomial_division.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kurve {
namespace {

// The sign is written separately and the digits are taken from a numerator made non-negative. A
// denominator of 1 is left out, so whole numbers read as in a textbook.
std::string text(const Rational& r) {
  std::string t = (r.sign() < 0 ? "-" : "") + (r.sign() < 0 ? (-r.numerator()).magnitude_digits()
                                                            : r.numerator().magnitude_digits());
  if (r.denominator() != BigInteger(1)) t += "/" + r.denominator().magnitude_digits();
  return t;
}

// The pair need not be in lowest terms: number(5, 10) has to appear as 1/2 in the expected lines.
Rational number(std::int64_t n, std::int64_t d = 1) {
  return {BigInteger(n), BigInteger(d)};
}

// "q2 q1 q0 | product product > rest rest | ..."
std::string division_text(const PolynomialDivision& d) {
  // c[i] belongs to x^i, so the quotient is read from c[2] down to print its highest power first.
  std::string t = text(d.quotient.c[2]) + " " + text(d.quotient.c[1]) + " " + text(d.quotient.c[0]);
  for (const DivisionStep& step : d.steps) {
    t += " | " + std::to_string(step.power) + ": " + text(step.product[0]) + " " +
         text(step.product[1]) + " > " + text(step.rest[0]);
    // A step above power 1 leaves two terms, the difference and the coefficient brought down. The
    // step at power 1 has nothing left to bring down and leaves only the remainder.
    if (step.power > 1) t += " " + text(step.rest[1]);
  }
  return t;
}

// For x³ - 2x² - 5x + 6 divided by x - 1, the first product 1 -1 is taken from 1 -2, leaving -1,
// and -5 comes down. The next product -1 1 leaves -6 and brings down 6, and -6 6 leaves 0.
TEST(PolynomialDivision, WritesTheLinesOfATextbooksDivision) {
  const struct {
    const char* catches;
    ExactPolynomial f;
    Rational zero;
    const char* lines;
  } cases[] = {
      {"the textbook's example: a sign of a product or a rest, or the brought-down term",
       {number(6), number(-5), number(-2), number(1)},
       number(1),
       "1 -1 -6 | 3: 1 -1 > -1 -5 | 2: -1 1 > -6 6 | 1: -6 6 > 0"},
      {"a gap in the dividend (0x) not brought down",
       {number(2), number(0), number(-3), number(1)},
       number(1),
       "1 -2 -2 | 3: 1 -1 > -2 0 | 2: -2 2 > -2 2 | 1: -2 2 > 0"},
      {"a fraction zero: every line whole, the quotient 2x² + 2x + 2, not x² + x + 1",
       {number(-1), number(1), number(1), number(2)},
       number(1, 2),
       "2 2 2 | 3: 2 -1 > 2 1 | 2: 2 -1 > 2 -1 | 1: 2 -1 > 0"},
      {"a negative zero: x − (−2) = x + 2",
       {number(6), number(-11), number(-3), number(2)},
       number(-2),
       "2 -7 3 | 3: 2 4 > -7 -11 | 2: -7 -14 > 3 6 | 1: 3 6 > 0"},
      {"fractions of the typed coefficients not kept in lowest terms: 0.5x³ − 1.5x + 1",
       {number(10, 10), number(-15, 10), number(0), number(5, 10)},
       number(1),
       "1/2 1/2 -1 | 3: 1/2 -1/2 > 1/2 -3/2 | 2: 1/2 -1/2 > -1 1 | 1: -1 1 > 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // Each row divides by a true zero of f, which is why the last rest is 0 in every expected
    // text.
    EXPECT_EQ(division_text(divide_by_linear_factor(c.f, c.zero)), c.lines);
  }
}

}  // namespace
}  // namespace kurve
