// The search for a rational zero decided: the equation made whole, the candidates' rule, the
// candidates tried with their values, the zero put in.
#include <array>
#include <cstddef>
#include <utility>

#include "exact/exact_work.hpp"
#include "solution/axes_parts.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

bool is_one(const BigInteger& n) {
  return n == BigInteger(1);
}

// f(x) = 0 made whole: times the common denominator, then divided by the common factor, each
// step written where it is taken.
WholeEquation whole_equation_of(const Examination& e) {
  const ZeroWorking& w = e.zero_working;
  const Rational* f = e.derivatives[0].c;
  WholeEquation q;
  q.f = terms_of(f, 3);
  const bool multiplied = !is_one(w.multiplier);
  const bool divided = !is_one(w.divisor);
  if (multiplied) {
    q.multiplier = whole_value(Rational(w.multiplier));
    if (divided) {
      std::array<Rational, 4> times;
      for (std::size_t i = 0; i < 4; ++i) times[i] = f[i] * Rational(w.multiplier);
      q.multiplied = whole_terms(times.data(), 3);
    }
  }
  if (divided) q.divisor = whole_value(Rational(w.divisor));
  q.scaled = multiplied || divided;
  // Unscaled, the whole equation is f's own.
  q.equation = q.scaled ? whole_terms(w.equation.c, 3) : q.f;
  q.name = std::string(1, q.scaled ? 'g' : 'f');
  return q;
}

CandidateRule rule_of(const ZeroWorking& w) {
  const Rational& c0 = w.equation.c[0];
  const Rational& c3 = w.equation.c[3];
  const Rational leading = c3.sign() < 0 ? -c3 : c3;
  CandidateRule rule;
  rule.whole = leading == Rational(BigInteger(1));
  rule.constant = whole_value(c0.sign() < 0 ? -c0 : c0);
  if (rule.whole) {
    rule.leading = whole_value(c3);
  } else {
    rule.leading_magnitude = whole_value(leading);
  }
  return rule;
}

// c3 x0³ + c2 x0² + c1 x0 + c0, each x0 as it is put in: 1³ − 2·1² − 5·1 + 6; x0 in
// brackets where it is negative, a fraction raised, rounded, or a power of x0 written with a
// power of ten: 2·(0.5)³, (10¹⁹)³.
CandidateSubstitution substitution_of(const ExactPolynomial& equation, const Rational& x0) {
  const auto& c = equation.c;
  CandidateSubstitution s;
  s.x = division_value(x0);
  const ShownNumber& digits = s.x.number;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::size_t i = 3 - k;
    if (c[i].sign() == 0) continue;
    CandidateSubstitution::Term term;
    term.minus = c[i].sign() < 0;
    term.power = static_cast<int>(i);
    const Rational size = term.minus ? -c[i] : c[i];
    if (i == 0 || !(size == Rational(BigInteger(1)))) {
      term.coefficient = whole_value(size);
    }
    term.bracketed = i > 0 && (x0.sign() < 0 || (i > 1 && !x0.is_whole()) || !digits.exact ||
                               (i > 1 && digits.scientific));
    s.terms.push_back(term);
  }
  return s;
}

}  // namespace

TrialWorking trials_of(const Examination& e) {
  const ZeroWorking& w = e.zero_working;
  TrialWorking t;
  t.equation = whole_equation_of(e);
  t.rule = rule_of(w);
  t.listed = w.route == RationalZeroRoute::Candidates;
  for (const ZeroTrial& trial : w.tried) {
    // Up to 64 values of a long equation, some 20,000 word products each: stopped between
    // them where the budget is spent (a record then left unwritten, as axes_of says).
    if (exact_work_spent()) return t;
    Trial shown;
    shown.zero = trial.value.sign() == 0;
    if (!shown.zero) {
      shown.x = division_value(trial.x);
      shown.value = shown_of(trial.value);
      t.trials.push_back(std::move(shown));
      continue;
    }
    // Put in where every coefficient is written exactly; else only its value.
    bool exact = true;
    for (const ShownTerm& term : t.equation.equation) {
      exact = exact && term.coefficient.writes_exactly;
    }
    if (exact) {
      shown.substitution = substitution_of(w.equation, trial.x);
      shown.x = shown.substitution->x;
    } else {
      shown.x = division_value(trial.x);
    }
    t.trials.push_back(std::move(shown));
  }
  if (!t.listed && w.division) t.checked = substitution_of(w.equation, w.division->zero);
  return t;
}

}  // namespace kurve
