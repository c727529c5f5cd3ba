// Working lines, appended piece by piece as the rest of the discussion is.
#include "discussion/working_text.hpp"

#include <string>

#include "solution/exactness.hpp"
#include "solution/working.hpp"

namespace kurve {
namespace {

// Whether pq_value writes v as a fraction bar or a root, in brackets where it is a base.
bool as_fraction(const RoundedReal& v, bool fractions) {
  if (shows_form(v)) return true;
  return fractions && v.form && !(v.form->denominator == BigInteger(1)) &&
         v.form->bit_length() <= kLongestWorkingFormBits;
}

}  // namespace

void argument(Markup& out, const RoundedReal& x, std::string_view name) {
  write_argument(out, argument_of(x, std::string(name)));
}

bool writes_exactly(const RoundedReal& v) {
  return shown_value(v).writes_exactly;
}

bool works_exactly(const RoundedReal& v) {
  return shown_value(v).works_exactly;
}

void exact_value(Markup& out, const Rational& v) {
  value(out, round_shown(v));
}

bool substitutes(const ExactPolynomial& p, const RoundedReal& x) {
  return substitution_of(p, x).has_value();
}

void write_substitution(Markup& out, const ExactPolynomial& p, const RoundedReal& x) {
  write_substitution(out, *substitution_of(p, x));
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the function's name, then x's
void worked_value(Markup& out, std::string_view function, const ExactPolynomial& p,
                  const RoundedReal& x, std::string_view x_name, const RoundedReal& result) {
  write_worked_value(out,
                     worked_value_of(std::string(function), p, x, std::string(x_name), result));
}

bool pq_in_fractions(const Rational& half, const Rational& q, const Rational& radicand) {
  for (const Rational* r : {&half, &q, &radicand}) {
    if (!exact_number(round_shown(*r)).exact) return true;
  }
  if (radicand.sign() <= 0) return false;
  // A root that does not come out leaves a surd, which the line's fractions lead up to.
  const Rational r = radicand.reduced();
  return exact_form(QuadraticSurd{BigInteger(0), BigInteger(1), r.numerator * r.denominator,
                                  r.denominator})
      .has_root();
}

void pq_value(Markup& out, const Rational& r, bool fractions) {
  const RoundedReal v = round_shown(r);
  if (as_fraction(v, fractions)) {
    write_exact_form_math(out, shown_form(*v.form));
  } else {
    value(out, v);
  }
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): −p/2 and q, in the formula's order
void pq_radicand(Markup& out, const Rational& half, const Rational& q, bool fractions) {
  const Rational p_half = -half;
  // (−2)², (1/2)², (5·10⁹)²: 5·10⁹² would read as 5·10⁹².
  const RoundedReal shown = round_shown(p_half);
  const bool bracket =
      p_half.sign() < 0 || as_fraction(shown, fractions) || exact_number(shown).scientific;
  if (bracket) out.text("(");
  pq_value(out, p_half, fractions);
  out.text(bracket ? ")\u00b2" : "\u00b2");
  out.text(q.sign() < 0 ? " + " : " \u2212 ");
  pq_value(out, q.sign() < 0 ? -q : q, fractions);
}

void pq_filled_in(Markup& out, std::string_view solutions, const Rational& half, const Rational& q,
                  bool fractions) {
  out.text({solutions, " = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) = "});
  pq_value(out, half, fractions);
  out.text(" \u00b1 \u221a(");
  pq_radicand(out, half, q, fractions);
  out.text(") = ");
  pq_value(out, half, fractions);
}

void pq_root(Markup& out, const Rational& radicand, bool fractions) {
  const RoundedReal r = round_shown(radicand);
  const bool bracket = as_fraction(r, fractions) || exact_number(r).scientific;
  out.text(bracket ? "\u221a(" : "\u221a");
  pq_value(out, radicand, fractions);
  if (bracket) out.text(")");
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a x + b, in the formula's order
void linear_working(Markup& out, const Rational& a, const Rational& b, const RoundedReal& x) {
  write_linear_working(out, linear_working_of(a, b, x));
}

}  // namespace kurve
