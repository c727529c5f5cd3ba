// The zeros' working, from f as typed and the search that decided its zeros.
#include "facts/zero_working.hpp"

#include <utility>

namespace kurve {
namespace {

// f's coefficients made whole by the least common multiple of their denominators, then
// divided by the common factor of what results: as a textbook clears decimals first.
void make_whole(const ExactPolynomial& f, ZeroWorking& w) {
  BigInteger multiple(1);
  for (const Rational& c : f.c) {
    const BigInteger& d = c.denominator();
    multiple = whole_quotient(multiple * d, gcd(multiple, d));
  }
  BigInteger common(0);
  BigInteger made_whole[4];
  for (int i = 0; i < 4; ++i) {
    const Rational& c = f.c[i];
    made_whole[i] = c.numerator() * whole_quotient(multiple, c.denominator());
    common = gcd(common, made_whole[i]);
  }
  w.multiplier = multiple;
  w.divisor = absolute(common);
  for (std::size_t i = 0; i < 4; ++i) {
    w.equation[i] = Rational(whole_quotient(made_whole[i], w.divisor));
  }
}

}  // namespace

ZeroWorking zero_working_of(const TypedCubic& typed, const ZerosResult& zeros) {
  ZeroWorking w;
  if (zeros.method != ZeroMethod::Division && zeros.method != ZeroMethod::Approximated) {
    return w;
  }
  make_whole(typed.exact, w);
  w.route = zeros.search.route;
  for (const Rational& x : zeros.search.tried) {
    w.tried.push_back({x, value_at(w.equation, x)});
  }
  if (zeros.method == ZeroMethod::Division) {
    w.division = divide_by_linear_factor(w.equation, *zeros.search.zero);
    const std::array<Rational, 3>& q = w.division->quotient;
    Polynomial<BigInteger> quotient;
    // Whole for whole coefficients (Gauss's lemma); multiplied out all the same.
    const BigInteger scale = q[0].denominator() * q[1].denominator() * q[2].denominator();
    for (std::size_t i = 0; i < 3; ++i) {
      quotient.c[i] = q[i].numerator() * whole_quotient(scale, q[i].denominator());
    }
    w.quotient_pq = pq_formula(quotient, 2);
    w.quotient_leading = q[2];
    return w;
  }
  const std::array<Rational, 4> f{typed.exact.c[0], typed.exact.c[1], typed.exact.c[2],
                                  typed.exact.c[3]};
  std::vector<ExactReal> at;
  for (const Zero& zero : zeros.zeros) at.push_back(zero.x);
  w.enclosures = enclose_zeros(f, at);
  return w;
}

}  // namespace kurve
