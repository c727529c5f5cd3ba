// Exact values of f, its derivatives and the report's printed numbers.
#include "analysis/exact_values.hpp"

namespace kurve {

Rational printed_value(double value) {
  const DyadicParts parts = dyadic_parts(value);
  const BigInteger million(1000000);
  BigInteger millionths;
  if (parts.exponent >= 0) {
    millionths = BigInteger::shifted(parts.mantissa, parts.exponent) * million;
  } else {
    // (m 10^6 + half) / 2^s, rounded down: halves go up, away from zero in magnitude.
    const int s = -parts.exponent;
    millionths = (BigInteger::shifted(parts.mantissa, 0) * million + BigInteger::shifted(1, s - 1))
                     .shifted_right(s);
  }
  return {parts.negative ? -millionths : millionths, million};
}

ExactPolynomial exact_derivative(Coefficients f, int order) {
  const double values[4] = {f.a0, f.a1, f.a2, f.a3};
  ExactPolynomial p;
  for (int i = order; i < 4; ++i) {
    // d^order/dx^order of x^i is i (i - 1) ... (i - order + 1) x^(i - order).
    std::int64_t factor = 1;
    for (int k = 0; k < order; ++k) factor *= i - k;
    p.c[i - order] = Rational::of(static_cast<double>(factor)) * Rational::of(values[i]);
  }
  return p;
}

Rational value_at(const ExactPolynomial& p, const Rational& x) {
  // Horner's scheme: exact, so the order of operations changes nothing.
  Rational sum = p.c[3];
  for (int i = 2; i >= 0; --i) sum = sum * x + p.c[i];
  return sum;
}

}  // namespace kurve
