// Where f meets the axes: Sᵧ, and the zeros with the working a textbook shows for them: the
// linear equation solved, x or x² factored out, the p-q formula with its numbers, a zero
// found by trying and the Polynomdivision, or the sign changes where no candidate is a zero.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "exact/exact_values.hpp"
#include "discussion/polynomial_division_text.hpp"
#include "discussion/working_text.hpp"

namespace kurve {
namespace {

constexpr std::string_view kIff = " \u21d4 ";

std::string_view multiplicity_words(int multiplicity) {
  switch (multiplicity) {
    case 1:
      return "einfache Nullstelle";
    case 2:
      return "doppelte Nullstelle, d.\u00a0h. der Graph ber\u00fchrt die x-Achse "
             "(Ber\u00fchrpunkt)";
    default:
      return "dreifache Nullstelle, d.\u00a0h. der Graph schneidet die x-Achse waagerecht "
             "(Sattelpunkt)";
  }
}

// a2 x² + a1 x with a1 not 0: solved by factoring out x.
bool factors_x(const Rational* c) {
  return c[0].sign() == 0 && c[1].sign() != 0;
}

// The name data-method gives the method that solves f(x) = 0.
std::string_view method_name(ZeroMethod method) {
  switch (method) {
    case ZeroMethod::Everywhere:
    case ZeroMethod::Constant:
      return "konstant";
    case ZeroMethod::Linear:
      return "linear";
    case ZeroMethod::Quadratic:
      return "pq";
    case ZeroMethod::FactorX:
    case ZeroMethod::FactorXSquared:
      return "ausklammern";
    case ZeroMethod::PureCube:
      return "wurzel";
    case ZeroMethod::Division:
      return "polynomdivision";
    case ZeroMethod::Approximated:
      return "naeherung";
  }
  return "";
}

Rational one() {
  return {BigInteger(1), BigInteger(1)};
}

void write_value(Markup& out, const Rational& r) {
  value(out, round_shown(r));
}

bool whole_number(const Rational& r) {
  return r.is_whole();
}

// Whether r is written exactly, not as rounded digits: after "=" only such a number stands.
bool written_exactly(const Rational& r) {
  const RoundedReal shown = round_shown(r);
  return shows_form(shown) || exact_number(shown).exact;
}

// centre ± √radicand as a textbook simplifies it, (1 ± √5)/2, where that is short enough
// to read.
std::optional<ExactForm> short_form(const Rational& centre, const Rational& radicand) {
  RoundedReal sum = round_shown(QuadraticSurd::plus_root(centre, radicand));
  if (!shows_form(sum)) return std::nullopt;
  return std::move(sum.form);
}

// A number inside a calculation: in parentheses where it is negative or a fraction bar.
void operand(Markup& out, const Rational& r) {
  const bool bracketed = r.sign() < 0 || shows_form(round_shown(r));
  if (bracketed) out.text("(");
  write_value(out, r);
  if (bracketed) out.text(")");
}

// Whether r is written with a power of ten, 5·10⁹: a power or a root of it needs brackets,
// (5·10⁹)² and ∛(8·10²⁷), as 5·10⁹² reads as five times 10⁹².
bool with_power_of_ten(const Rational& r) {
  return exact_number(round_shown(r)).scientific;
}

// A rational zero and the candidates of the Polynomdivision, in one notation for the whole
// step: the decimal where its digits are its whole value (0.5, not 1/2), else the fraction,
// however long (1/1999999): its parts divide the equation's own numbers, and a zero that the
// division uses cannot stand rounded.
void division_value(Markup& out, const Rational& r) {
  const RoundedReal shown = round_shown(r);
  if (exact_number(shown).exact) {
    value(out, shown);
  } else {
    write_exact_form_math(out, exact_form(r));
  }
}

// c[0] + c[1] x + ... + c[top] x^top, descending, fractions as MathML.
void polynomial(Markup& out, const Rational* c, int top) {
  std::vector<ExactTerm> terms;
  for (int i = top; i >= 0; --i) terms.push_back({round_shown(c[i]), i});
  write_formula(out, terms);
}

// (x − r), (x + 2), (x − 0.5), (x − 1/3): r as the Polynomdivision writes it.
void linear_factor(Markup& out, const Rational& r) {
  out.text(r.sign() < 0 ? "(x + " : "(x \u2212 ");
  division_value(out, r.sign() < 0 ? -r : r);
  out.text(")");
}

// "= −4", "= 2/3", or "≈ −3.000003" where r is written rounded.
void is_or_about(Markup& out, const Rational& r) {
  if (written_exactly(r)) {
    out.text("= ");
    write_value(out, r);
  } else {
    is_value(out, round_shown(r));
  }
}

// 2x + 1 = 0 ⇔ 2x = −1 ⇔ x = −1/2, after what writes "2x + 1 = 0"; a result too long to
// write exactly after "≈", as every linear working ends: 1999999x = 1 ⇔ x ≈ 0.000001.
void linear_working(Markup& out, const Rational& a1, const Rational& a0) {
  const Rational x = -a0 / a1;
  if (!(a1 == one()) && a0.sign() != 0) {
    out.text(kIff);
    polynomial(out, std::array<Rational, 2>{Rational{}, a1}.data(), 1);
    out.text(" = ");
    write_value(out, -a0);
  }
  out.text({kIff, "x "});
  is_or_about(out, x);
}

// The form of centre + √radicand, both fractions, radicand >= 0.
ExactForm form_of_sum(const Rational& centre, const Rational& radicand) {
  return exact_form(QuadraticSurd::plus_root(centre, radicand));
}

// √r, r in parentheses where it is more than digits: √(3·10⁻³⁰⁰), √(5/4), √6.25.
void square_root(Markup& out, const Rational& r) {
  const RoundedReal shown = round_shown(r);
  const bool bracketed = r.sign() < 0 || shows_form(shown) || exact_number(shown).scientific;
  out.text(bracketed ? "\u221a(" : "\u221a");
  write_value(out, r);
  if (bracketed) out.text(")");
}

// x² + p x + q = 0 solved: directly where p = 0 (x² = −q), else by the p-q formula with the
// numbers filled in. A root of a negative number is never written.
// The paragraph is open and ends with "x² + p x + q = 0". The solutions are x₁ and x₂, or
// x₂ and x₃ where x₁ was found before (first = 2).
void pq_working(Markup& out, const PqFormula& pq, int first) {
  const std::string_view low = kSubscripts[first - 1];
  const std::string_view high = kSubscripts[first];
  if (pq.p.sign() == 0) {
    const Rational c = -pq.q;
    if (c.sign() == 0) {
      out.text({kIff, "x = 0 (doppelte L\u00f6sung)."}).close("p").line();
      return;
    }
    if (!written_exactly(c)) {
      // q too long to write exactly, so "x² + px + q = 0" stands before: worked with the
      // letters, as the p-q formula is then; the zeros' digits follow in the list.
      out.text(" mit p = 0 und q ");
      is_value(out, round_shown(pq.q));
      out.text(c.sign() < 0 ? ", also x\u00b2 = \u2212q < 0: keine reelle L\u00f6sung, ein "
                              "Quadrat ist nie negativ."
                            : ", also x\u00b2 = \u2212q \u21d4 x = \u00b1\u221a(\u2212q).")
          .close("p")
          .line();
      return;
    }
    out.text({kIff, "x\u00b2 = "});
    write_value(out, c);
    if (c.sign() < 0) {
      out.text(". Die Gleichung x\u00b2 = ");
      write_value(out, c);
      out.text(" hat keine reelle L\u00f6sung: ein Quadrat ist nie negativ.").close("p").line();
      return;
    }
    const ExactForm root = form_of_sum(Rational{}, c);
    out.text({kIff, "x = "});
    if (!root.has_root()) {
      out.text("\u00b1");
      write_value(out, Rational(root.whole, root.denominator));
    } else {
      // √12 = 2√3, √(5/2) = √10/2: the root as it is, then simplified, where it simplifies.
      const bool plain =
          whole_number(c) && root.radicand == c.numerator() && root.root_factor == BigInteger(1);
      out.text("\u00b1");
      square_root(out, c);
      const std::optional<ExactForm> form = short_form(Rational{}, c);
      if (!plain && form) {
        out.text(" = ");
        write_exact_form_math(out, *form, RootSign::PlusMinus);
      }
    }
    out.text(".").close("p").line();
    return;
  }
  // "p = −4", or "p ≈ −3.000003" where p is rounded.
  out.text(" mit p ");
  is_or_about(out, pq.p);
  out.text(" und q ");
  is_or_about(out, pq.q);
  out.text(" (p-q-Formel):").close("p").line();
  out.open("p");
  if (!written_exactly(pq.p) || !written_exactly(pq.q) || !written_exactly(pq.radicand)) {
    // Numbers too long to write out: the formula, and the zeros rounded below.
    out.text({"x", low, ",", high, " = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q)",
              pq.radicand.sign() < 0 ? ", aber (p/2)\u00b2 \u2212 q < 0: keine reelle L\u00f6sung."
                                     : "; die Zahlen sind zu lang, um sie auszuschreiben."})
        .close("p")
        .line();
    return;
  }
  const bool fractions = pq_in_fractions(pq.half, pq.q, pq.radicand);
  if (pq.radicand.sign() < 0) {
    out.text("(p/2)\u00b2 \u2212 q = ");
    pq_radicand(out, pq.half, pq.q, fractions);
    out.text(" = ");
    pq_value(out, pq.radicand, fractions);
    out.text(" < 0: keine reelle L\u00f6sung.").close("p").line();
    return;
  }
  pq_filled_in(out, std::string("x").append(low).append(",").append(high), pq.half, pq.q,
               fractions);
  if (pq.radicand.sign() == 0) {
    out.text(" \u00b1 \u221a0 = ");
    pq_value(out, pq.half, fractions);
    out.text(", eine doppelte L\u00f6sung.").close("p").line();
    return;
  }
  out.text(" \u00b1 ");
  pq_root(out, pq.radicand, fractions);
  const ExactForm sum = form_of_sum(pq.half, pq.radicand);
  if (!sum.has_root()) {
    // A whole square under the root: two fractions.
    const ExactForm root = form_of_sum(Rational{}, pq.radicand);
    const Rational s(root.whole, root.denominator);
    out.text(" = ");
    pq_value(out, pq.half, fractions);
    out.text(" \u00b1 ");
    pq_value(out, s, fractions);
    out.text({", also x", low, " = "});
    pq_value(out, pq.half - s, fractions);
    out.text({" und x", high, " = "});
    pq_value(out, pq.half + s, fractions);
    out.text(".").close("p").line();
    return;
  }
  const bool as_it_is = whole_number(pq.half) && whole_number(pq.radicand) &&
                        sum.radicand == pq.radicand.numerator() && sum.root_factor == BigInteger(1);
  const std::optional<ExactForm> form = short_form(pq.half, pq.radicand);
  if (!as_it_is && form) {
    out.text(" = ");
    write_exact_form_math(out, *form, RootSign::PlusMinus);
  }
  out.text(".").close("p").line();
}

// After "… = 0" in an open paragraph: the quadratic divided by its leading coefficient
// where that is not 1, then solved.
// Where a coefficient is rounded, the normal form is written with p and q, their digits
// after "≈" next to it: never an "=" before rounded coefficients.
void solve_quadratic(Markup& out, const PqFormula& pq, const Rational& leading, int first = 1) {
  if (!(leading == one())) {
    out.text("; geteilt durch ");
    write_value(out, leading);
    out.text(":").close("p").line();
    const Rational normal[3] = {pq.q, pq.p, one()};
    out.open("p");
    if (written_exactly(pq.p) && written_exactly(pq.q)) {
      polynomial(out, normal, 2);
      out.text(" = 0");
    } else {
      out.text("x\u00b2 + px + q = 0");
    }
  }
  pq_working(out, pq, first);
}

// c3 x0³ + c2 x0² + c1 x0 + c0, each x0 as it is put in: 1³ − 2·1² − 5·1 + 6; x0 in
// brackets where it is negative, a fraction, or a power of x0 written with a power of ten:
// 2·(0.5)³, (10¹⁹)³.
void substitution(Markup& out, const std::array<Rational, 4>& c, const Rational& x0) {
  const ShownNumber digits = exact_number(round_shown(x0));
  bool first = true;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::size_t i = 3 - k;
    if (c[i].sign() == 0) continue;
    const bool negative = c[i].sign() < 0;
    out.text(first ? (negative ? "\u2212" : "") : (negative ? " \u2212 " : " + "));
    first = false;
    const Rational size = negative ? -c[i] : c[i];
    const bool coefficient = i == 0 || !(size == one());
    if (coefficient) write_value(out, size);
    if (i == 0) continue;
    if (coefficient) out.text("\u00b7");
    const bool bracketed = x0.sign() < 0 || (i > 1 && !whole_number(x0)) || !digits.exact ||
                           (i > 1 && digits.scientific);
    if (bracketed) out.text("(");
    division_value(out, x0);
    if (bracketed) out.text(")");
    if (i > 1) out.text(i == 2 ? "\u00b2" : "\u00b3");
  }
}

// "f(1) = −6 ≠ 0, f(−1) = 12 ≠ 0, f(2) = … = 0": the candidates tried, the zero worked out.
void trials(Markup& out, std::string_view name, const ZeroWorking& w) {
  for (std::size_t i = 0; i < w.tried.size(); ++i) {
    const ZeroTrial& trial = w.tried[i];
    out.text({i == 0 ? "" : ", ", name, "("});
    division_value(out, trial.x);
    if (trial.value.sign() == 0) {
      out.text(") = ");
      // Put in where every coefficient is written exactly; else only its value.
      bool exact = true;
      for (const Rational& c : w.equation) exact = exact && written_exactly(c);
      if (exact) {
        substitution(out, w.equation, trial.x);
        out.text(" = ");
      }
      out.text("0");
      continue;
    }
    // "= −6", or a long value's digits after "≈".
    out.text(") ");
    is_value(out, round_shown(trial.value));
    out.text(" \u2260 0");
  }
}

// f(x) = 0 ⇔ 0.5x³ − x² − 2.5x + 3 = 0 | · 2 ⇔ x³ − 2x² − 5x + 6 = 0: the equation with
// whole numbers the candidates come from, and its name.
std::string_view whole_equation(Markup& out, const Facts& facts) {
  const ZeroWorking& w = facts.exam.zero_working;
  const Rational* f = facts.exam.derivatives[0].c;
  out.open("p").text("f(x) = 0");
  out.text(kIff);
  polynomial(out, f, 3);
  out.text(" = 0");
  const bool scaled = !(w.multiplier == BigInteger(1)) || !(w.divisor == BigInteger(1));
  if (!(w.multiplier == BigInteger(1))) {
    out.text(" | \u00b7 ");
    write_value(out, Rational(w.multiplier));
    if (!(w.divisor == BigInteger(1))) {
      std::array<Rational, 4> times;
      for (std::size_t i = 0; i < 4; ++i) times[i] = f[i] * Rational(w.multiplier);
      out.text(kIff);
      polynomial(out, times.data(), 3);
      out.text(" = 0");
    }
  }
  if (!(w.divisor == BigInteger(1))) {
    out.text(" | : ");
    write_value(out, Rational(w.divisor));
  }
  if (scaled) {
    out.text(kIff);
    polynomial(out, w.equation.data(), 3);
    out.text(" = 0. Also hat g(x) = ");
    polynomial(out, w.equation.data(), 3);
    out.text(" dieselben Nullstellen wie f.");
  } else {
    out.text(".");
  }
  out.close("p").line();
  return scaled ? "g" : "f";
}

// Which numbers are candidates, as a textbook says it.
void candidates(Markup& out, const ZeroWorking& w) {
  const Rational constant = w.equation[0].sign() < 0 ? -w.equation[0] : w.equation[0];
  const Rational leading = w.equation[3].sign() < 0 ? -w.equation[3] : w.equation[3];
  if (leading == one()) {
    out.text("Da der Leitkoeffizient ");
    write_value(out, w.equation[3]);
    out.text(" ist, ist jede rationale Nullstelle ganzzahlig und ein Teiler des Absolutglieds ");
    write_value(out, constant);
    out.text(". ");
    return;
  }
  out.text("Eine rationale Nullstelle ist ein Bruch \u00b1p/q, p ein Teiler des Absolutglieds ");
  write_value(out, constant);
  out.text(" und q einer des Leitkoeffizienten ");
  write_value(out, leading);
  out.text("; zuerst die ganzen Zahlen. ");
}

// Where a zero counts more than once, why: the equation as a product of its linear
// factors, "g(x) = (x − 1)²·(x + 2)", after the quotient solved.
void repeated_zero(Markup& out, std::string_view name, const ZeroWorking& w) {
  const PqFormula& pq = *w.quotient_pq;
  if (pq.radicand.sign() < 0) return;
  const ExactForm root = form_of_sum(Rational{}, pq.radicand);
  if (root.has_root()) return;
  const Rational& guessed = w.division->zero;
  const Rational s(root.whole, root.denominator);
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
    factors.push_back({guessed, 1});
    std::sort(factors.begin(), factors.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  const auto most =
      std::max_element(factors.begin(), factors.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  if (most->second < 2) return;
  out.open("p");
  if (again) {
    out.text("Der Quotient hat x = ");
    division_value(out, guessed);
    out.text(most->second == 3 ? " sogar zweimal als Nullstelle: "
                               : " noch einmal als Nullstelle: ");
  } else {
    out.text("Also ");
  }
  out.text({name, "(x) = "});
  const Rational& leading = w.equation[3];
  if (leading == -one()) {
    out.text("\u2212");
  } else if (!(leading == one())) {
    operand(out, leading);
    out.text("\u00b7");
  }
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (i > 0) out.text("\u00b7");
    linear_factor(out, factors[i].first);
    if (factors[i].second > 1) out.text(factors[i].second == 2 ? "\u00b2" : "\u00b3");
  }
  out.text({again ? ", also ist x = " : ": x = "});
  division_value(out, most->first);
  if (!again) out.text(" ist");
  out.text(most->second == 2 ? " eine doppelte Nullstelle." : " eine dreifache Nullstelle.")
      .close("p")
      .line();
}

void division_working(Markup& out, const Facts& facts) {
  const ZeroWorking& w = facts.exam.zero_working;
  const std::string_view name = whole_equation(out, facts);
  const Rational& zero = w.division->zero;
  out.open("p");
  candidates(out, w);
  if (w.route == RationalZeroRoute::Candidates) {
    out.text("Probieren: ");
    trials(out, name, w);
    out.text(".");
  } else {
    // Too many candidates to list: the zero that comes first among them, checked.
    out.text({"Unter ihnen ist ", name, "("});
    division_value(out, zero);
    out.text(") = ");
    substitution(out, w.equation, zero);
    out.text(" = 0.");
  }
  out.close("p").line();
  out.open("p").text("Also ist x\u2081 = ");
  division_value(out, zero);
  out.text(" eine Nullstelle, und ");
  polynomial(out, w.equation.data(), 3);
  out.text(" l\u00e4sst sich ohne Rest durch ");
  linear_factor(out, zero);
  out.text(" teilen (Polynomdivision):").close("p").line();
  write_polynomial_division(out, *w.division);
  const Rational* q = w.division->quotient.data();
  out.open("p").text({name, "(x) = 0", kIff});
  linear_factor(out, zero);
  out.text("\u00b7(");
  polynomial(out, q, 2);
  out.text(") = 0");
  out.text({kIff, "x\u2081 = "});
  division_value(out, zero);
  out.text(" oder ");
  polynomial(out, q, 2);
  out.text(" = 0");
  solve_quadratic(out, *w.quotient_pq, w.quotient_leading, 2);
  repeated_zero(out, name, w);
}

void enclosure_item(Markup& out, const ZeroEnclosure& e) {
  out.open("li");
  switch (e.status) {
    case ZeroEnclosure::Status::Enclosed:
      for (int side = 0; side < 2; ++side) {
        const Rational& at = side == 0 ? e.left : e.right;
        const Rational& there = side == 0 ? e.value_left : e.value_right;
        out.text(side == 0 ? "f(" : " und f(");
        write_value(out, at);
        out.text(") ");
        is_value(out, round_shown(there));
        out.text(there.sign() < 0 ? " < 0" : " > 0");
      }
      out.text(": eine Nullstelle zwischen ");
      write_value(out, e.left);
      out.text(" und ");
      write_value(out, e.right);
      out.text(".");
      break;
    case ZeroEnclosure::Status::TooClose:
      out.text(
          "eine Nullstelle, die n\u00e4her als 0.000001 an der n\u00e4chsten liegt: kein "
          "Vorzeichenwechsel mit Millionsteln trennt die beiden.");
      break;
    case ZeroEnclosure::Status::TooFar:
      out.text("eine Nullstelle weit drau\u00dfen, mehr als 10\u2079 von 0 entfernt.");
      break;
    case ZeroEnclosure::Status::NoSignChange:
      out.text("eine Nullstelle, an der f das Vorzeichen nicht wechselt.");
      break;
  }
  out.close("li").line();
}

void approximated_working(Markup& out, const Facts& facts) {
  const ZeroWorking& w = facts.exam.zero_working;
  const std::string_view name = whole_equation(out, facts);
  out.open("p");
  candidates(out, w);
  if (w.route == RationalZeroRoute::Candidates) {
    out.text("Probieren: ");
    trials(out, name, w);
    out.text(". Keiner dieser Kandidaten ist eine Nullstelle");
  } else {
    out.text("Keiner dieser Kandidaten ist eine Nullstelle (exakt gepr\u00fcft)");
  }
  out.text(
         ": f hat keine rationale Nullstelle. Die Nullstellen werden daher "
         "n\u00e4herungsweise bestimmt.")
      .close("p")
      .line();
  paragraph(out, {"Vorzeichenwechsel schlie\u00dfen die Nullstellen ein:"});
  out.open("ul", {{"class", "enclosures"}}).line();
  for (const ZeroEnclosure& e : w.enclosures) enclosure_item(out, e);
  out.close("ul").line();
  paragraph(out, {"Durch Intervallhalbierung (Bisektion) \u2013 das Intervall mit dem "
                  "Vorzeichenwechsel immer wieder halbieren \u2013 ergeben sich die "
                  "Nullstellen n\u00e4herungsweise:"});
}

void zeros_working(Markup& out, const Facts& facts) {
  const ZerosResult& zeros = facts.exam.zeros;
  const Rational* c = facts.exam.derivatives[0].c;
  switch (zeros.method) {
    case ZeroMethod::Everywhere:
    case ZeroMethod::Constant:
      return;
    case ZeroMethod::Linear:
      out.open("p").text({"f(x) = 0", kIff});
      polynomial(out, c, 1);
      out.text(" = 0");
      linear_working(out, c[1], c[0]);
      out.text(".").close("p").line();
      return;
    case ZeroMethod::Quadratic:
      out.open("p").text({"f(x) = 0", kIff});
      polynomial(out, c, 2);
      out.text(" = 0");
      if (factors_x(c)) {
        // a x² + b x = 0: x factored out, as a textbook does, not p-q with q = 0.
        out.text({kIff, "x\u00b7("});
        polynomial(out, c + 1, 1);
        out.text({") = 0", kIff, "x = 0 oder "});
        if (c[2] == one()) {
          out.text("x = ");
          write_value(out, -c[1]);
        } else {
          polynomial(out, c + 1, 1);
          out.text(" = 0");
          linear_working(out, c[2], c[1]);
        }
        out.text(".").close("p").line();
        return;
      }
      solve_quadratic(out, *facts.exam.pq, facts.exam.pq_divisor);
      return;
    case ZeroMethod::FactorX: {
      const Rational* rest = c + 1;
      out.open("p").text({"f(x) = 0", kIff, "x\u00b7("});
      polynomial(out, rest, 2);
      out.text({") = 0", kIff, "x\u2081 = 0 oder "});
      polynomial(out, rest, 2);
      out.text(" = 0");
      solve_quadratic(out, *facts.exam.pq, facts.exam.pq_divisor, 2);
      return;
    }
    case ZeroMethod::FactorXSquared: {
      out.open("p").text({"f(x) = 0", kIff});
      polynomial(out, c, 3);
      // a3 x³ alone: its one zero, 0, counts three times.
      if (c[2].sign() == 0) {
        if (!(c[3] == one())) out.text({" = 0", kIff, "x\u00b3"});
        out.text({" = 0", kIff, "x = 0."}).close("p").line();
        return;
      }
      const Rational* rest = c + 2;
      out.text({" = 0", kIff, "x\u00b2\u00b7("});
      polynomial(out, rest, 1);
      out.text({") = 0", kIff, "x = 0 (doppelt) oder "});
      polynomial(out, rest, 1);
      out.text(" = 0");
      linear_working(out, c[3], c[2]);
      out.text(".").close("p").line();
      return;
    }
    case ZeroMethod::PureCube: {
      const Rational& cube = *facts.exam.cube;
      const RoundedReal zero = round_shown(zeros.zeros.front().x);
      out.open("p").text({"f(x) = 0", kIff});
      polynomial(out, c, 3);
      out.text(" = 0");
      if (!written_exactly(cube)) {
        // x³ too long to write exactly: solved as the linear equation is, its result after
        // "≈" (1999999x³ = −1 ⇔ x ≈ −0.007937), never a root of rounded digits.
        out.text(kIff);
        polynomial(out, std::array<Rational, 4>{Rational{}, Rational{}, Rational{}, c[3]}.data(),
                   3);
        out.text(" = ");
        write_value(out, -c[0]);
        out.text({kIff, "x "});
        is_value(out, zero);
        out.text(".").close("p").line();
        return;
      }
      out.text({kIff, "x\u00b3 = "});
      write_value(out, cube);
      // x = ∛8 = 2, x = −∛2, x = ∛(8·10²⁷): the root of the size, its sign before it.
      const Rational size = cube.sign() < 0 ? -cube : cube;
      out.text({kIff, "x = ", cube.sign() < 0 ? "\u2212\u221b" : "\u221b"});
      const bool bracketed = shows_form(round_shown(size)) || with_power_of_ten(size);
      if (bracketed) out.text("(");
      write_value(out, size);
      if (bracketed) out.text(")");
      // A whole or decimal root, as ∛8 = 2; another stays a root, its digits in the list.
      if (exact_number(zero).exact) {
        out.text(" = ");
        value(out, zero);
      }
      out.text(".").close("p").line();
      return;
    }
    case ZeroMethod::Division:
      division_working(out, facts);
      return;
    case ZeroMethod::Approximated:
      approximated_working(out, facts);
      return;
  }
}

// The value the text shows for a rounded number, and half a unit of its last digit:
// "1.732051" -> 1.732051 and 0.0000005, "1.7·10⁻¹⁵⁰" -> 1.7·10⁻¹⁵⁰ and 0.05·10⁻¹⁵⁰.
std::pair<Rational, Rational> shown_cell(const ShownNumber& n) {
  std::uint64_t digits = 0;
  int decimals = 0;
  bool after_point = false;
  for (const char d : n.digits) {
    if (d == '.') {
      after_point = true;
      continue;
    }
    digits = digits * 10 + static_cast<std::uint64_t>(d - '0');
    if (after_point) ++decimals;
  }
  const int exponent = (n.scientific ? n.power : 0) - decimals;
  return {decimal_value(n.negative, digits, exponent), decimal_value(false, 5, exponent - 1)};
}

// "N₁", "N₁ und N₂", "N₁, N₂ und N₃".
std::string names_of(const std::vector<std::size_t>& indices) {
  std::string names;
  for (std::size_t k = 0; k < indices.size(); ++k) {
    if (k > 0) names += k + 1 == indices.size() ? " und " : ", ";
    names += "N";
    names += kSubscripts[indices[k]];
  }
  return names;
}

void zero_list(Markup& out, const ZerosResult& zeros, const ExactPolynomial& f) {
  out.open("ul", {{"class", "zeros"}}).line();
  const RoundedReal zero_y = round_shown(Rational{});
  std::vector<ShownNumber> shown;
  for (std::size_t i = 0; i < zeros.zeros.size(); ++i) {
    const Zero& zero = zeros.zeros[i];
    const std::string name = "N" + std::to_string(i + 1);
    const RoundedReal x = round_shown(zero.x);
    shown.push_back(exact_number(x));
    out.start("li")
        .attribute("class", "zero")
        .attribute("data-name", name)
        .attribute("data-x", exact_data(x))
        .attribute("data-y", exact_data(Rational{}));
    exact_attributes(out, "data-exact-x", x);
    if (x.form) out.attribute("data-exact-y", "0");
    out.attribute("data-multiplicity", std::to_string(zero.multiplicity)).finish();
    // The only zero is N, as a textbook names it; data-name stays N1.
    exact_point(out, zeros.zeros.size() == 1 ? "N" : "N" + std::string(kSubscripts[i]), x, zero_y);
    out.text({": ", multiplicity_words(zero.multiplicity)}).close("li").line();
  }
  out.close("ul").line();
  // Zeros whose written digits look alike, named together: they are sorted, so such zeros
  // stand next to each other.
  for (std::size_t i = 0; i < shown.size();) {
    std::size_t end = i + 1;
    while (end < shown.size() && !shown[i].exact && shown[end].text() == shown[i].text()) ++end;
    if (end - i > 1) {
      std::vector<std::size_t> alike;
      for (std::size_t k = i; k < end; ++k) alike.push_back(k);
      paragraph(out, {names_of(alike), end - i == 2 ? " sind zwei" : " sind drei",
                      " verschiedene Nullstellen; ihre gezeigten Ziffern stimmen \u00fcberein, "
                      "sie unterscheiden sich erst ",
                      shown[i].scientific ? "nach der letzten gezeigten Ziffer."
                                          : "nach der sechsten Nachkommastelle."});
    }
    i = end;
  }
  // The rounded zeros checked: f changes its sign between the ends of the cell that rounds
  // to the digits shown. Where f is 0 at an end, the zero lies on the cell's edge.
  std::vector<std::size_t> rounded;
  std::vector<std::size_t> checked;
  std::vector<std::size_t> on_edge;
  bool decimals = true;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i].exact) continue;
    rounded.push_back(i);
    const auto [middle, half] = shown_cell(shown[i]);
    decimals = decimals && !shown[i].scientific;
    const int left = value_at(f, middle - half).sign();
    const int right = value_at(f, middle + half).sign();
    if (left == 0 || right == 0) {
      on_edge.push_back(i);
    } else if (left != right) {
      checked.push_back(i);
    }
  }
  if (!checked.empty()) {
    const std::string where = checked.size() == rounded.size()
                                  ? (rounded.size() == 1 && shown.size() == 1
                                         ? std::string("an der gerundeten Nullstelle")
                                         : std::string("an jeder gerundeten Nullstelle"))
                                  : "an " + names_of(checked);
    if (decimals) {
      paragraph(out, {"Kontrolle: f(x \u2212 0.0000005) und f(x + 0.0000005) haben ", where,
                      " verschiedene Vorzeichen, also sind alle gezeigten Stellen richtig."});
    } else {
      paragraph(out,
                {"Kontrolle: eine halbe Einheit der letzten gezeigten Ziffer links und "
                 "rechts davon hat f ",
                 where, " verschiedene Vorzeichen, also sind alle gezeigten Ziffern richtig."});
    }
  }
  for (const std::size_t i : on_edge) {
    const auto [middle, half] = shown_cell(shown[i]);
    const Rational edge = value_at(f, middle - half).sign() == 0 ? middle - half : middle + half;
    out.open("p").text({"N", shown.size() == 1 ? "" : kSubscripts[i], ": genau x = "});
    write_value(out, edge);
    out.text(", denn f(");
    write_value(out, edge);
    out.text(
        ") = 0. Dieser Wert liegt genau in der Mitte zwischen zwei gerundeten Werten und ist "
        "gerundet ");
    number(out, shown[i]);
    out.text(".").close("p").line();
  }
}

}  // namespace

void intercept_paragraph(Markup& out, const Facts& facts) {
  const RoundedReal constant = round_shown(facts.exam.derivatives[0].c[0]);
  const ShownNumber a0 = exact_number(constant);
  out.start("p")
      .attribute("class", "intercept")
      .attribute("data-name", "Sy")
      .attribute("data-x", exact_data(Rational{}))
      .attribute("data-y", exact_data(constant))
      .attribute("data-exact-x", "0");
  exact_attributes(out, "data-exact-y", constant);
  out.finish()
      .text({"Mit der y-Achse: f(0) ", relation_sign(a0.exact), a0.text(), ", also S"})
      .element("sub", {}, "y");
  point(out, "", exact_number(Rational{}), a0);
  out.text(".").close("p").line();
}

void axes_step(Markup& out, const Facts& facts) {
  const ZerosResult& zeros = facts.exam.zeros;
  const bool factored =
      zeros.method == ZeroMethod::Quadratic && factors_x(facts.exam.derivatives[0].c);
  open_step(out, Step::Achsen,
            {{"data-method", factored ? "ausklammern" : method_name(zeros.method)}});
  intercept_paragraph(out, facts);
  const ShownNumber a0 = exact_number(round_shown(facts.exam.derivatives[0].c[0]));
  zeros_working(out, facts);
  switch (zeros.set) {
    case ZeroSet::Everywhere:
      out.element("p", {{"class", "zeros"}, {"data-zeros", "all"}},
                  "f(x) = 0 f\u00fcr jedes x: jede reelle Zahl ist Nullstelle.")
          .line();
      break;
    case ZeroSet::None:
      out.open("p", {{"class", "zeros"}, {"data-zeros", "none"}});
      if (facts.exam.ends.degree == 0) {
        out.text({"f(x) ", relation_sign(a0.exact), a0.text(),
                  " \u2260 0 f\u00fcr jedes x: keine Nullstellen."});
      } else {
        out.text("Es gibt keine Nullstellen.");
      }
      out.close("p").line();
      break;
    case ZeroSet::Listed:
      zero_list(out, zeros, facts.exam.derivatives[0]);
      break;
  }
  close_step(out);
}

}  // namespace kurve
