// The Polynomdivision by the zero found decided: the zero in the division's notation, the
// table, the quotient's p-q line, and where a zero counts more than once, the factored form.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "exact/exact_form.hpp"
#include "solution/axes_parts.hpp"
#include "solution/division_table_of.hpp"
#include "solution/notation.hpp"
#include "solution/pq_line_of.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

// Where a zero counts more than once, why: the equation as a product of its linear factors,
// "g(x) = (x − 1)²·(x + 2)", after the quotient solved.
std::optional<FactoredForm> factored_form_of(const ZeroWorking& w) {
  const PqFormula& pq = *w.quotient_pq;
  if (pq.radicand.sign() < 0) return std::nullopt;
  // The quotient's zeros are fractions where √radicand comes out.
  const ExactForm root = exact_form(QuadraticSurd::plus_root(Rational(), pq.radicand));
  if (root.has_root()) return std::nullopt;
  const Rational& guessed = w.division->zero;
  const Rational s = Rational(root.whole, root.denominator);
  // The quotient's zeros, ascending, and how often each counts with the guessed one.
  std::vector<std::pair<Rational, int>> factors;
  const Rational quotient_zeros[2] = {pq.half - s, pq.half + s};
  for (const Rational& z : quotient_zeros) {
    if (!factors.empty() && factors.back().first == z) {
      ++factors.back().second;
    } else {
      factors.push_back({z, 1});
    }
  }
  bool again = false;
  for (auto& factor : factors) {
    if (factor.first == guessed) {
      ++factor.second;
      again = true;
    }
  }
  if (!again) {
    // In its place among the quotient's zeros, which are ascending and all other than it.
    auto place = factors.begin();
    while (place != factors.end() && place->first < guessed) ++place;
    factors.insert(place, {guessed, 1});
  }
  const auto most =
      std::max_element(factors.begin(), factors.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  if (most->second < 2) return std::nullopt;
  FactoredForm form;
  form.again = again;
  if (again) form.divided = division_value(guessed);
  form.count = most->second;
  const Rational& leading = w.equation.c[3];
  const Rational one{BigInteger(1), BigInteger(1)};
  form.minus = leading == -one;
  if (!form.minus && !(leading == one)) {
    form.leading = whole_value(leading);
    form.leading_bracketed = leading.sign() < 0 || form.leading->shows_form;
  }
  for (const auto& [zero, power] : factors) form.factors.push_back({linear_factor_of(zero), power});
  form.repeated = division_value(most->first);
  return form;
}

}  // namespace

DivisionWorking division_of(const ZeroWorking& w) {
  DivisionWorking d;
  const Rational& zero = w.division->zero;
  d.zero = division_value(zero);
  d.factor = linear_factor_of(zero);
  d.table = notation().division == Settings::Division::Horner ? horner_table_of(*w.division)
                                                              : division_table_of(*w.division);
  // Whole, as the equation's numbers are (Gauss's lemma).
  d.quotient = whole_terms(w.division->quotient.c, 2);
  d.quotient_line = pq_line_of(*w.quotient_pq, w.quotient_leading, 2);
  d.factored = factored_form_of(w);
  return d;
}

}  // namespace kurve
