// The zeros' working, from f as typed and the search that decided its zeros.
#include "facts/zero_working.hpp"

#include <utility>

namespace kurve {

ZeroWorking zero_working_of(const TypedCubic& typed, const ZerosResult& zeros) {
  ZeroWorking w;
  if (zeros.method != ZeroMethod::Division && zeros.method != ZeroMethod::Approximated) {
    return w;
  }
  // As a textbook clears decimals first: times the common denominator, then divided by the
  // common factor.
  ClearedPolynomial whole = cleared(typed.exact);
  w.equation = fractions_of(whole.whole);
  w.multiplier = std::move(whole.multiplier);
  w.divisor = std::move(whole.divisor);
  w.route = zeros.search.route;
  for (const Rational& x : zeros.search.tried) {
    w.tried.push_back({x, value_at(w.equation, x)});
  }
  if (zeros.method == ZeroMethod::Division) {
    w.division = divide_by_linear_factor(w.equation, *zeros.search.zero);
    const ExactPolynomial& q = w.division->quotient;
    // Whole for whole coefficients (Gauss's lemma).
    w.quotient_pq = pq_formula(whole_numbers_of(q), 2);
    w.quotient_leading = q.c[2];
    return w;
  }
  std::vector<ExactReal> at;
  for (const Zero& zero : zeros.zeros) at.push_back(zero.x);
  w.enclosures = enclose_zeros(typed.exact, at);
  return w;
}

}  // namespace kurve
