// The sign changes a textbook writes for zeros it cannot find exactly: which simple numbers
// enclose each zero, f's exact values there, and where no such numbers are given.
#include "facts/zero_enclosure.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "facts/zeros.hpp"

namespace kurve {
namespace {

// Written as held, sign first and without a denominator of 1, so the expected texts fix f's values
// exactly and not to some number of decimals.
std::string text(const Rational& r) {
  std::string t = (r.sign() < 0 ? "-" : "") + (r.sign() < 0 ? (-r.numerator()).magnitude_digits()
                                                            : r.numerator().magnitude_digits());
  if (r.denominator() != BigInteger(1)) t += "/" + r.denominator().magnitude_digits();
  return t;
}

Rational number(std::int64_t n, std::int64_t d = 1) {
  return {BigInteger(n), BigInteger(d)};
}

// "f(-1) = -1, f(0) = 1; ..." or the status's name.
std::string enclosures_text(const ExactPolynomial& f, const std::vector<ExactReal>& zeros) {
  std::string t;
  // One entry is written for each enclosure in the order returned, so the text also fixes which
  // zero an interval belongs to.
  for (const ZeroEnclosure& e : enclose_zeros(f, zeros)) {
    if (!t.empty()) t += "; ";
    switch (e.status) {
      case ZeroEnclosure::Status::Enclosed:
        t += "f(" + text(e.left) + ") = " + text(e.value_left) + ", f(" + text(e.right) +
             ") = " + text(e.value_right);
        break;
      case ZeroEnclosure::Status::TooClose:
        t += "too close";
        break;
      case ZeroEnclosure::Status::TooFar:
        t += "too far";
        break;
      case ZeroEnclosure::Status::NoSignChange:
        t += "no sign change";
        break;
    }
  }
  return t;
}

// Takes the zeros from find_zeros, so rows that use it test the enclosure together with the exact
// zeros it is meant to receive.
std::vector<ExactReal> zeros_of(Coefficients f) {
  std::vector<ExactReal> zeros;
  for (const Zero& z : find_zeros(f).zeros) zeros.push_back(z.x);
  return zeros;
}

// The number (a + b√v)/w: surd(155, -1, 2, 100) is (155 - √2)/100, about 1.5359.
QuadraticSurd surd(std::int64_t a, std::int64_t b, std::int64_t v, std::int64_t w) {
  return {BigInteger(a), BigInteger(b), BigInteger(v), BigInteger(w)};
}

TEST(ZeroEnclosure, GivesTheSimplestNumbersWithASignChange) {
  // ((x − 1.55)² − 0.0002)(x + 3) = x³ − 0.1x² − 6.8977x + 7.2069: zeros (155 ± √2)/100, −3.
  const ExactPolynomial near = {number(72069, 10000), number(-68977, 10000), number(-1, 10),
                                number(1)};
  // The surds are about 1.5359 and 1.5641. Both lie between 1.5 and 1.6, so tenths cannot part
  // them, while hundredths give 1.53 to 1.54 and 1.56 to 1.57. The zero -3 still gets whole
  // numbers, so the step is chosen for each zero separately.
  const std::vector<ExactReal> near_zeros = {number(-3), surd(155, -1, 2, 100),
                                             surd(155, 1, 2, 100)};
  // x² − 2.000001x + 1.0000005² − 2·10^-14: zeros 1.0000005 ± √2·10^-7, both within one
  // millionth.
  const ExactPolynomial closest = {
      {{BigInteger(10000005) * BigInteger(10000005) - BigInteger(2), BigInteger::power_of_ten(14)},
       number(-2000001, 1000000),
       number(1),
       number(0)}};
  // About 1.00000036 and 1.00000064: no multiple of a millionth lies between them, so neither zero
  // can be given an interval of its own.
  const std::vector<ExactReal> closest_zeros = {surd(10000005, -1, 2, 10000000),
                                                surd(10000005, 1, 2, 10000000)};
  // x² − 2.000005x + 1.0000025² − 2·10^-12: zeros 1.0000025 ± √2·10^-6, 1.0000011 and
  // 1.0000039, in one hundred-thousandth and in two millionths.
  const ExactPolynomial millionths = {
      {{BigInteger(10000025) * BigInteger(10000025) - BigInteger(200),
        BigInteger::power_of_ten(14)},
       number(-2000005, 1000000),
       number(1),
       number(0)}};
  // Here millionths suffice: one zero lies between 1.000001 and 1.000002, the other between
  // 1.000003 and 1.000004. At 1.000001 f is (1.5·10^-6)² - 2·10^-12 = 1/(4·10^12), and at 1.000002
  // it is (0.5·10^-6)² - 2·10^-12 = -7/(4·10^12).
  const std::vector<ExactReal> millionths_zeros = {surd(10000025, -10, 2, 10000000),
                                                   surd(10000025, 10, 2, 10000000)};
  // The zeros are passed beside f and must be f's own. In the row with 1/3, f is (x - 1/3)²(x +
  // 1), which is positive on both sides of the zero, so no pair of close numbers can show a sign
  // change. In the last row 2 is itself a whole number, so its neighbours 1 and 3 enclose it.
  const struct {
    const char* catches;
    ExactPolynomial f;
    std::vector<ExactReal> zeros;
    const char* enclosures;
  } cases[] = {
      {"the textbook's three unit intervals, or a value of f at them",
       {number(1), number(-1), number(-2), number(1)},
       zeros_of({1, -1, -2, 1}),
       "f(-1) = -1, f(0) = 1; f(0) = 1, f(1) = -1; f(2) = -1, f(3) = 7"},
      {"the zero's cell taken from a truncated guess (the zero is at −0.68)",
       {number(1), number(1), number(0), number(1)},
       zeros_of({1, 1, 0, 1}),
       "f(-1) = -1, f(0) = 1"},
      {"hundredths where tenths do not separate; a zero on the grid, −3, between −4 and −2", near,
       near_zeros,
       "f(-4) = -308023/10000, f(-2) = 126023/10000; f(153/100) = 453/500000, "
       "f(77/50) = -227/500000; f(39/25) = -57/125000, f(157/100) = 457/500000"},
      {"zeros closer than a millionth given numbers that do not separate them", closest,
       closest_zeros, "too close; too close"},
      {"the millionths never tried: zeros that only they separate said to be too close", millionths,
       millionths_zeros,
       "f(1000001/1000000) = 1/4000000000000, f(500001/500000) = -7/4000000000000; "
       "f(1000003/1000000) = -7/4000000000000, f(250001/250000) = 1/4000000000000"},
      {"a zero beyond 10⁹ enclosed",
       {number(-2000000001), number(1), number(0), number(0)},
       {number(2000000001)},
       "too far"},
      {"a double zero taken for a sign change",
       {number(1, 9), number(-5, 9), number(1, 3), number(1)},
       {number(1, 3)},
       "no sign change"},
      {"a zero on the grid not strictly inside",
       {number(-2), number(1), number(-2), number(1)},
       {number(2)},
       "f(1) = -2, f(3) = 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // Comparing one text checks the status, both ends and both exact values of every zero in the
    // row at once.
    EXPECT_EQ(enclosures_text(c.f, c.zeros), c.enclosures);
  }
}

}  // namespace
}  // namespace kurve
