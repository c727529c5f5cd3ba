// The working pieces decided: which numbers stand exactly, which are put in, which are named.
#include "solution/working.hpp"

#include <utility>

#include "solution/showing.hpp"

namespace kurve {

// Zero coefficients stay in the list, marked by the second field, so there are four terms for any
// p: x^3 - 3x mirrored gives -1, 0, 3, 0.
std::vector<Term> polynomial_terms(const ExactPolynomial& p, bool mirrored) {
  std::vector<Term> terms;
  for (int i = 3; i >= 0; --i) {
    terms.push_back(
        {exact_number(mirrored && i % 2 == 1 ? -p.c[i] : p.c[i]), p.c[i].sign() == 0, i});
  }
  return terms;
}

ShownTerm shown_term(const RoundedReal& c, int power) {
  return {shown_value(c), power};
}

ShownTerm shown_term(const Rational& c, int power) {
  return {shown_value(round_shown(c)), power};
}

// The value is kept even where the name is to be written, since worked_value_of reads it back from
// the argument.
Argument argument_of(const RoundedReal& x, std::string name) {
  const ShownValue v = shown_value(x);
  const bool by_value = v.short_argument || (v.works_exactly && !v.has_root);
  return {by_value, v, std::move(name)};
}

std::optional<Substitution> substitution_of(const ExactPolynomial& p, const RoundedReal& x) {
  const ShownValue v = shown_value(x);
  // A root goes into a linear term only (f″): one product, not powers of a surd.
  const bool linear = p.c[2].sign() == 0 && p.c[3].sign() == 0;
  if (linear && p.c[1].sign() == 0) return std::nullopt;  // a constant has nothing to put in
  // A value that is not short passes only when p is linear and the value shows its form.
  if (!v.short_argument && !(linear && v.shows_form)) return std::nullopt;
  Substitution s;
  for (int k = 3; k >= 0; --k) {
    const Rational& c = p.c[k];
    if (c.sign() == 0) continue;
    const ShownNumber magnitude = exact_number(c.sign() < 0 ? -c : c);
    // One unfit coefficient gives up the whole substitution, including the terms already
    // collected.
    if (!magnitude.exact || magnitude.scientific) return std::nullopt;
    Substitution::Term term;
    term.minus = c.sign() < 0;
    term.magnitude = magnitude;
    term.power = k;
    // A coefficient of 1 is not written before a power: in x^3 - 3x only the second term has a
    // factor. For the constant the magnitude is the term itself.
    term.factor = k > 0 && !magnitude.is_one();
    // A negative x is bracketed in every power of x, but a form only where it is raised or
    // multiplied, so it stands bare in x + 1 and bracketed in 3x + 1.
    term.bracketed = k > 0 && (v.negative || (v.shows_form && (k >= 2 || term.factor)));
    s.terms.push_back(term);
  }
  s.x = v;
  return s;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the function's name, then x's
WorkedValue worked_value_of(std::string function, const ExactPolynomial& p, const RoundedReal& x,
                            std::string x_name, const RoundedReal& result) {
  WorkedValue w;
  w.function = std::move(function);
  w.argument = argument_of(x, std::move(x_name));
  w.result = shown_value(result);
  const ShownValue v = w.argument.value;
  if (v.short_argument || w.result.shows_form) w.substitution = substitution_of(p, x);
  return w;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a x + b, in the formula's order
LinearWorking linear_working_of(const Rational& a, const Rational& b, const RoundedReal& x) {
  LinearWorking w;
  w.slope = shown_term(a, 1);
  w.equation = {w.slope, shown_term(b, 0)};
  w.x = shown_value(x);
  w.steps = w.slope.coefficient.works_exactly && w.equation[1].coefficient.works_exactly &&
            w.x.works_exactly;
  // The line a x = -b is a step of its own only if there is a constant to move and a slope to
  // divide by: 2x + 1 = 0 passes through 2x = -1, while x + 1 = 0 and 2x = 0 do not. A slope of -1
  // still gets the line.
  w.isolated = w.steps && b.sign() != 0 && !(a == Rational{BigInteger(1), BigInteger(1)});
  if (w.isolated) w.minus_constant = shown_value(round_shown(-b));
  return w;
}

// The sign comes from the exact slope, not from its rounded digits; as slope is not 0, false means
// negative.
TestValue test_value_of(ShownValue x, const Rational& slope) {
  return {std::move(x), shown_value(round_shown(slope)), slope.sign() > 0};
}

}  // namespace kurve
