// A p-q line decided: which branch, which notation, which numbers stand exactly.
#include <optional>
#include <utility>

#include "exact/exact_form.hpp"
#include "solution/exactness.hpp"
#include "solution/notation.hpp"
#include "solution/pq_line_of.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

Rational one() {
  return {BigInteger(1), BigInteger(1)};
}

ShownValue shown(const Rational& r) {
  return shown_value(round_shown(r));
}

// The form of centre + √radicand, both fractions, radicand >= 0.
ExactForm form_of_sum(const Rational& centre, const Rational& radicand) {
  return exact_form(QuadraticSurd::plus_root(centre, radicand));
}

// centre ± √radicand as a textbook simplifies it, (1 ± √5)/2, the working line's last step:
// as long as its other numbers may be (899/1000 ± √(8201/1000000) = (899 ± √8201)/1000).
std::optional<ShownForm> short_form(const Rational& centre, const Rational& radicand) {
  const RoundedReal sum = round_shown(QuadraticSurd::plus_root(centre, radicand));
  if (!sum.form || sum.form->bit_length() > kLongestWorkingFormBits) return std::nullopt;
  return shown_form(*sum.form);
}

// The line's notation: decimals where −p/2, q and (p/2)² − q are finite decimals and the root
// comes out, else fractions throughout (a root that does not come out leaves a surd, which the
// line's fractions lead up to).
bool in_fractions(const PqFormula& pq) {
  for (const Rational* r : {&pq.half, &pq.q, &pq.radicand}) {
    if (!exact_number(round_shown(*r)).exact) return true;
  }
  if (pq.radicand.sign() <= 0) return false;
  const Rational r = pq.radicand;
  return exact_form(QuadraticSurd{BigInteger(0), BigInteger(1), r.numerator() * r.denominator(),
                                  r.denominator()})
      .has_root();
}

// r in the line's notation: its form where fractions are the notation and r is not whole
// (and the form is short enough for a working line), else as every number stands.
ShownValue in_notation(const Rational& r, bool fractions) {
  ShownValue v = shown(r);
  if (fractions && v.form && v.form->denominator != "1" &&
      v.form->bit_length() <= kLongestWorkingFormBits) {
    v.shows_form = true;
  }
  return v;
}

// x² = −q with p = 0: x = ±√(−q), the root as it is, then simplified where it simplifies
// (√12 = 2√3, √(5/2) = √10/2); a whole square's root at once.
void square_of(const PqFormula& pq, PqLine& line) {
  const Rational c = -pq.q;
  line.square = true;
  line.sign = c.sign();
  line.radicand = shown(c);
  line.written = line.sign == 0 || line.radicand.writes_exactly;
  if (!line.written) line.q = shown(pq.q);
  if (!line.written || line.sign <= 0) return;
  const ExactForm root = form_of_sum(Rational{}, c);
  if (!root.has_root()) {
    line.root = shown(Rational(root.whole, root.denominator));
    return;
  }
  line.radicand_bracketed = line.radicand.shows_form || line.radicand.number.scientific;
  const bool plain =
      c.is_whole() && root.radicand == c.numerator() && root.root_factor == BigInteger(1);
  if (!plain) line.simplified = short_form(Rational{}, c);
}

// A number raised or multiplied, bracketed: negative, a fraction shown, a power of ten.
bool bracketed(const ShownValue& v) {
  return v.negative || v.shows_form || v.number.scientific;
}

// x₁,₂ = (−b ± √(b² − 4ac))/(2a) with a x² + b x + c = a(x² + p x + q) as it stands.
void abc_of(const PqFormula& pq, const Rational& leading, PqLine& line) {
  const Rational b = pq.p * leading;
  const Rational c = pq.q * leading;
  const Rational two_a = leading + leading;
  const Rational discriminant = b * b - Rational(BigInteger(4), BigInteger(1)) * leading * c;
  AbcNumbers n;
  n.a = shown(leading);
  n.b = shown(b);
  n.c = shown(c);
  n.a_bracketed = bracketed(n.a);
  n.b_bracketed = bracketed(n.b);
  n.c_bracketed = bracketed(n.c);
  n.minus_b = shown(-b);
  n.two_a = shown(two_a);
  n.two_a_bracketed = bracketed(n.two_a);
  n.discriminant = shown(discriminant);
  n.discriminant_bracketed = n.discriminant.shows_form || n.discriminant.number.scientific;
  line.sign = discriminant.sign();
  line.written = n.a.writes_exactly && n.b.writes_exactly && n.c.writes_exactly &&
                 n.discriminant.writes_exactly && n.two_a.writes_exactly;
  line.half = shown(pq.half);
  if (line.written && line.sign > 0) {
    const ExactForm root = form_of_sum(Rational{}, discriminant);
    if (!root.has_root()) {
      n.root = shown(Rational(root.whole, root.denominator));
      const Rational r(root.whole, root.denominator);
      Rational low = (-b - r) / two_a;
      Rational high = (-b + r) / two_a;
      if ((low - high).sign() > 0) std::swap(low, high);
      line.solutions = {shown(low), shown(high)};
    } else {
      const ExactForm sum = form_of_sum(pq.half, pq.radicand);
      const bool as_it_is = b.is_whole() && discriminant.is_whole() && two_a.is_whole() &&
                            sum.radicand == discriminant.numerator() &&
                            sum.root_factor == BigInteger(1) &&
                            sum.denominator == two_a.numerator() && sum.whole == (-b).numerator();
      if (!as_it_is) line.simplified = short_form(pq.half, pq.radicand);
    }
  }
  line.abc = std::move(n);
}

// x₁,₂ = −p/2 ± √((p/2)² − q) with the numbers filled in.
void formula_of(const PqFormula& pq, PqLine& line) {
  line.p = shown(pq.p);
  line.q = shown(pq.q);
  line.sign = pq.radicand.sign();
  line.written =
      line.p.writes_exactly && line.q.writes_exactly && shown(pq.radicand).writes_exactly;
  if (!line.written) return;
  const bool fractions = in_fractions(pq);
  line.half = in_notation(pq.half, fractions);
  const Rational p_half = -pq.half;
  line.p_half = in_notation(p_half, fractions);
  line.p_half_bracketed =
      p_half.sign() < 0 || line.p_half.shows_form || line.p_half.number.scientific;
  line.q_negative = pq.q.sign() < 0;
  line.q_magnitude = in_notation(line.q_negative ? -pq.q : pq.q, fractions);
  line.radicand = in_notation(pq.radicand, fractions);
  if (line.sign <= 0) return;
  line.radicand_bracketed = line.radicand.shows_form || line.radicand.number.scientific;
  const ExactForm sum = form_of_sum(pq.half, pq.radicand);
  if (!sum.has_root()) {
    // A whole square under the root: two fractions.
    const ExactForm root = form_of_sum(Rational{}, pq.radicand);
    const Rational s = Rational(root.whole, root.denominator);
    line.root = in_notation(s, fractions);
    line.solutions = {in_notation(pq.half - s, fractions), in_notation(pq.half + s, fractions)};
    return;
  }
  const bool as_it_is = pq.half.is_whole() && pq.radicand.is_whole() &&
                        sum.radicand == pq.radicand.numerator() && sum.root_factor == BigInteger(1);
  if (!as_it_is) line.simplified = short_form(pq.half, pq.radicand);
}

}  // namespace

PqLine pq_line_of(const PqFormula& pq, const Rational& leading, int first) {
  PqLine line;
  line.first = first;
  line.second = first + 1;
  if (!(leading == one())) {
    line.divided = true;
    line.divisor = shown(leading);
    const ShownValue p = shown(pq.p);
    const ShownValue q = shown(pq.q);
    if (p.writes_exactly && q.writes_exactly) {
      line.normal = std::vector<ShownTerm>{{shown(one()), 2}, {p, 1}, {q, 0}};
    }
  }
  if (pq.p.sign() == 0) {
    square_of(pq, line);
  } else if (notation().quadratic == Settings::Quadratic::Abc) {
    line.divided = false;
    line.normal.reset();
    abc_of(pq, leading, line);
  } else {
    formula_of(pq, line);
  }
  return line;
}

std::optional<PqLine> slope_pq_line_of(const QuadraticWorking& w,
                                       const std::vector<ShownTerm>& equation,
                                       const RoundedReal* larger) {
  for (const Rational* r : {&w.p, &w.q, &w.half, &w.radicand, &w.divisor}) {
    if (!shown(*r).works_exactly) return std::nullopt;
  }
  const PqFormula pq{w.p, w.q, w.half, w.radicand};
  PqLine line;
  line.of = PqLine::Of::Slope;
  line.equation = equation;
  line.divisor = shown(w.divisor);
  line.divided = !line.divisor.number.is_one();
  line.normal = std::vector<ShownTerm>{{shown(one()), 2}, {shown(w.p), 1}, {shown(w.q), 0}};
  line.p = shown(w.p);
  line.q = shown(w.q);
  if (w.p.sign() != 0 && notation().quadratic == Settings::Quadratic::Abc) {
    line.divided = false;
    abc_of(pq, w.divisor, line);
    return line;
  }
  if (w.p.sign() != 0) {
    formula_of(pq, line);
    return line;
  }
  // x² = c directly: the solutions as the larger one's form, its value, or the root of c.
  line.square = true;
  const Rational c = -w.q;
  line.sign = c.sign();
  line.radicand = shown(c);
  line.written = true;
  if (line.sign <= 0 || larger == nullptr) return line;
  const ShownValue x = shown_value(*larger);
  if (x.shows_form && x.has_root) {
    line.square_form = x.form;
  } else if (x.writes_exactly) {
    line.square_value = x;
  } else {
    line.radicand_bracketed = line.radicand.shows_form || line.radicand.number.scientific;
    line.simplified = short_form(Rational{}, c);
  }
  return line;
}

}  // namespace kurve
