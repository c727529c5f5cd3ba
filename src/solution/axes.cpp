// Schnittpunkte mit den Achsen decided: Sᵧ, the method and its working by the form of f, the
// zeros.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "exact/exact_work.hpp"
#include "solution/axes_of.hpp"
#include "solution/axes_parts.hpp"
#include "solution/point_names.hpp"
#include "solution/pq_line_of.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

// The rational 1, which the working is compared against to leave out steps that would only divide
// by 1.
Rational one() {
  return {BigInteger(1), BigInteger(1)};
}

// a2 x² + a1 x with a1 not 0: solved by factoring out x.
bool factors_x(const Rational* c) {
  // A bare a2 x² fails the second test and goes to the p-q working instead, as nothing but x would
  // be left in the brackets to solve.
  return c[0].sign() == 0 && c[1].sign() != 0;
}

// a1 x + a0 = 0 solved: "⇔ 2x = −1 ⇔ x = −0.5", "⇔ x ≈ 0.000001".
ZeroLinearWorking linear_of(const Rational& a1, const Rational& a0) {
  ZeroLinearWorking w;
  // The step in between is written only where it changes something: 2x + 1 = 0 goes through 2x =
  // −1, while x − 2 = 0 and 2x = 0 go straight to x. A slope of −1 still needs it.
  w.isolated = !(a1 == one()) && a0.sign() != 0;
  w.slope = {shown_of(a1), 1};
  if (w.isolated) w.minus_constant = shown_of(-a0);
  // a1 must not be 0. The quotient is formed exactly and rounded only for showing.
  w.x = shown_of(-a0 / a1);
  return w;
}

// x or x² factored out of f, the rest solved.
FactoredWorking factored_of(const Examination& e) {
  const Rational* c = e.derivatives[0].c;
  FactoredWorking w;
  switch (e.zeros.method) {
    case ZeroMethod::FactorX:
      w.factor = FactoredWorking::Factor::XOfCubic;
      // Starting one coefficient later divides by x: x³ − 3x, stored as {0, −3, 0, 1}, leaves x² +
      // 0x − 3.
      w.rest = terms_of(c + 1, 2);
      w.pq = pq_line_of(*e.pq, e.pq_divisor, 2);
      // The call also sets the indices inside w.pq, so the line must be built first. The zero
      // found is 0, from the factored x.
      w.index = found_zero_index(e.zeros.zeros, Rational{}, *w.pq);
      return w;
    case ZeroMethod::FactorXSquared:
      // a3 x³ alone: its one zero, 0, counts three times.
      if (c[2].sign() == 0) {
        w.factor = FactoredWorking::Factor::XCubed;
        w.divided = !(c[3] == one());
        return w;
      }
      w.factor = FactoredWorking::Factor::XSquared;
      w.rest = terms_of(c + 2, 1);
      w.linear = linear_of(c[3], c[2]);
      return w;
    case ZeroMethod::Everywhere:
    case ZeroMethod::Constant:
    case ZeroMethod::Linear:
    case ZeroMethod::Quadratic:
    case ZeroMethod::PureCube:
    case ZeroMethod::Division:
    case ZeroMethod::Approximated:
      break;
  }
  // a x² + b x = 0: x factored out, as a textbook does, not p-q with q = 0.
  w.factor = FactoredWorking::Factor::X;
  // axes_of gets here only for a quadratic with a0 = 0 and a1 not 0. 2x² − 4x leaves 2x − 4,
  // solved through 2x = 4 to x = 2; x² − 4x gives x = 4 at once.
  w.rest = terms_of(c + 1, 1);
  if (c[2] == one()) {
    w.at_once = shown_of(-c[1]);
  } else {
    w.linear = linear_of(c[2], c[1]);
  }
  return w;
}

// a3 x³ + a0 = 0 by the cube root, or where x³ = c is too long to write exactly, as the linear
// equation is.
CubeRootWorking cube_of(const Examination& e) {
  const Rational* c = e.derivatives[0].c;
  const Rational& cube = *e.cube;
  CubeRootWorking w;
  w.cube = shown_of(cube);
  // This flag decides which fields are filled: the linear-style ones below where it is false, the
  // root's own where it is true.
  w.written = w.cube.writes_exactly;
  w.zero = shown_value(round_shown(e.zeros.zeros.front().x));
  if (!w.written) {
    w.cubed = {shown_of(c[3]), 3};
    w.minus_constant = shown_of(-c[0]);
    return w;
  }
  // The sign is taken out so that the root is drawn over a positive number: x³ = −8 gives negative
  // with magnitude 8, read as −∛8.
  w.negative = cube.sign() < 0;
  w.magnitude = shown_of(w.negative ? -cube : cube);
  w.bracketed = w.magnitude.shows_form || w.magnitude.number.scientific;
  w.zero_written = w.zero.number.exact;
  return w;
}

}  // namespace

std::vector<ShownTerm> terms_of(const Rational* c, int top) {
  std::vector<ShownTerm> terms;
  // Terms with coefficient 0 are kept, so the list has top + 1 entries; c must reach that far.
  for (int i = top; i >= 0; --i) terms.push_back({shown_of(c[i]), i});
  return terms;
}

ShownValue shown_of(const Rational& r) {
  return shown_value(round_shown(r));
}

std::vector<ShownTerm> whole_terms(const Rational* c, int top) {
  std::vector<ShownTerm> terms;
  for (int i = top; i >= 0; --i) terms.push_back({whole_value(c[i]), i});
  return terms;
}

ShownValue division_value(const Rational& r) {
  ShownValue v = shown_of(r);
  // The order matters: exact digits win (1/2 gives 0.5), then a whole number too long for them is
  // written out in full, and only a true fraction such as 1/3 takes its form.
  if (v.number.exact) return v;
  if (r.denominator() == BigInteger(1)) return whole_value(r);
  v.form = shown_form(exact_form(r));
  v.shows_form = true;
  return v;
}

LinearFactor linear_factor_of(const Rational& r) {
  const bool negative = r.sign() < 0;
  // The sign is that of the zero, not of the written operator: r = −2 gives negative and 2, for (x
  // + 2).
  return {negative, division_value(negative ? -r : r)};
}

std::string zero_name(std::size_t i) {
  static constexpr std::array<const char*, 3> kSubscripts = {"\u2081", "\u2082", "\u2083"};
  // at() throws for an index above 2; a cubic has at most three zeros.
  return std::string("N") + kSubscripts.at(i);
}

std::string listed_zero_name(std::size_t i, std::size_t count) {
  const PointName name = zero_point_name(i, count);
  return written_name(name.letter, name.index);
}

std::optional<std::size_t> double_zero_index(const Examination& e) {
  const std::vector<Zero>& zeros = e.zeros.zeros;
  for (std::size_t i = 0; i < zeros.size(); ++i) {
    // A triple zero does not match, and a cubic has at most one double zero, so the first match is
    // the only one.
    if (zeros[i].multiplicity == 2) return i;
  }
  return std::nullopt;
}

AxesSolution axes_of(const Examination& e) {
  AxesSolution s;
  const Rational* c = e.derivatives[0].c;
  s.intercept = {"Sy", "S_y", shown_of(Rational{}), shown_of(c[0])};
  // Only the intercept is filled here; the method and the zeros keep their defaults.
  if (e.cut) return s;
  switch (e.zeros.method) {
    case ZeroMethod::Everywhere:
    case ZeroMethod::Constant:
      s.method = AxesMethod::Constant;
      break;
    case ZeroMethod::Linear:
      s.method = AxesMethod::Linear;
      s.equation = terms_of(c, 1);
      s.linear = linear_of(c[1], c[0]);
      break;
    case ZeroMethod::Quadratic:
      s.equation = terms_of(c, 2);
      if (factors_x(c)) {
        s.method = AxesMethod::Factoring;
        s.factored = factored_of(e);
      } else {
        s.method = AxesMethod::Pq;
        s.pq = pq_line_of(*e.pq, e.pq_divisor, 1);
      }
      break;
    case ZeroMethod::FactorX:
      s.method = AxesMethod::Factoring;
      s.factored = factored_of(e);
      break;
    case ZeroMethod::FactorXSquared:
      s.method = AxesMethod::Factoring;
      s.equation = terms_of(c, 3);
      s.factored = factored_of(e);
      break;
    case ZeroMethod::PureCube:
      s.method = AxesMethod::Root;
      s.equation = terms_of(c, 3);
      s.cube = cube_of(e);
      break;
    case ZeroMethod::Division:
      s.method = AxesMethod::Division;
      s.trials = trials_of(e);
      if (exact_work_spent()) return s;
      s.division = division_of(e.zero_working);
      // The division must be stored before this call, which returns the found zero's index and
      // also renumbers the quotient's solutions in place.
      s.division->index =
          found_zero_index(e.zeros.zeros, e.zero_working.division->zero, s.division->quotient_line);
      break;
    case ZeroMethod::Approximated:
      s.method = AxesMethod::Approximation;
      s.trials = trials_of(e);
      if (exact_work_spent()) return s;
      s.enclosures = enclosures_of(e.zero_working);
      bisection_of(e.derivatives[0], e.zero_working.enclosures, s.bisection);
      break;
  }
  // Catches a budget spent in any branch above, before the zero list is started.
  if (exact_work_spent()) return s;
  switch (e.zeros.set) {
    case ZeroSet::Everywhere:
      s.zeros_are = AxesSolution::Zeros::All;
      break;
    case ZeroSet::None:
      s.zeros_are = AxesSolution::Zeros::None;
      // Tells a constant such as 3 from a parabola without real zeros such as x² + 1.
      s.constant = e.ends.degree == 0;
      break;
    case ZeroSet::Listed:
      s.zeros_are = AxesSolution::Zeros::Listed;
      zero_list_of(e, s);
      break;
  }
  return s;
}

}  // namespace kurve
