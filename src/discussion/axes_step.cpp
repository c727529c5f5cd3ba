// Where f meets the axes: Sᵧ, and the zeros with the working a textbook shows for them: the
// linear equation solved, x or x² factored out, the p-q formula with its numbers, a zero
// found by trying and the Polynomdivision, or the sign changes where no candidate is a zero.
#include <array>
#include <optional>
#include <utility>

#include "discussion/polynomial_division_text.hpp"
#include "discussion/writing.hpp"

namespace kurve {
namespace {

constexpr std::string_view kIff = " \u21d4 ";

std::string_view multiplicity_words(int multiplicity) {
  switch (multiplicity) {
    case 1:
      return "einfache Nullstelle";
    case 2:
      return "doppelte Nullstelle: der Graph ber\u00fchrt die x-Achse (Ber\u00fchrpunkt)";
    default:
      return "dreifache Nullstelle: der Graph schneidet die x-Achse waagerecht (Sattelpunkt)";
  }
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
  return r.reduced().denominator == BigInteger(1);
}

// Whether r is written exactly, not as rounded digits: after "=" only such a number stands.
bool written_exactly(const Rational& r) {
  const RoundedReal shown = round_shown(r);
  return shows_form(shown) || exact_number(shown).exact;
}

// centre ± √radicand as a textbook simplifies it, (1 ± √5)/2, where that is short enough
// to read.
std::optional<ExactForm> short_form(const Rational& centre, const Rational& radicand) {
  const BigInteger& d = radicand.denominator;
  RoundedReal sum = round_shown(QuadraticSurd{centre.numerator * d, centre.denominator,
                                              radicand.numerator * d, centre.denominator * d});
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

// c[0] + c[1] x + ... + c[top] x^top, descending, fractions as MathML.
void polynomial(Markup& out, const Rational* c, int top) {
  std::vector<ExactTerm> terms;
  for (int i = top; i >= 0; --i) terms.push_back({round_shown(c[i]), i});
  write_formula(out, terms);
}

// (x − r), (x + 2), (x − 1/2).
void linear_factor(Markup& out, const Rational& r) {
  out.text(r.sign() < 0 ? "(x + " : "(x \u2212 ");
  write_value(out, r.sign() < 0 ? -r : r);
  out.text(")");
}

// 2x + 1 = 0 ⇔ 2x = −1 ⇔ x = −1/2, after what writes "2x + 1 = 0".
void linear_working(Markup& out, const Rational& a1, const Rational& a0) {
  const Rational x = -a0 / a1;
  if (!(a1 == one()) && a0.sign() != 0) {
    out.text(kIff);
    polynomial(out, std::array<Rational, 2>{Rational{}, a1}.data(), 1);
    out.text(" = ");
    write_value(out, -a0);
  }
  out.text({kIff, "x = "});
  write_value(out, x);
}

// The form of centre + √radicand, both fractions, radicand >= 0.
ExactForm form_of_sum(const Rational& centre, const Rational& radicand) {
  // √(n/d) = √(n d)/d.
  const BigInteger& d = radicand.denominator;
  return exact_form(QuadraticSurd{centre.numerator * d, centre.denominator, radicand.numerator * d,
                                  centre.denominator * d});
}

// √r, r in parentheses where it is more than digits: √(3·10⁻³⁰⁰), √(5/4), √6.25.
void square_root(Markup& out, const Rational& r) {
  const RoundedReal shown = round_shown(r);
  const bool bracketed = r.sign() < 0 || shows_form(shown) || exact_number(shown).scientific;
  out.text(bracketed ? "\u221a(" : "\u221a");
  write_value(out, r);
  if (bracketed) out.text(")");
}

// (p/2)² with p filled in: (−4/2)², (−3.5/2)², ((−4/3)/2)² for a fraction bar.
void half_squared(Markup& out, const Rational& p) {
  out.text("(");
  if (shows_form(round_shown(p))) {
    operand(out, p);
  } else {
    write_value(out, p);
  }
  out.text("/2)\u00b2");
}

// x² + p x + q = 0 solved: directly where p = 0 (x² = −q), else by the p-q formula with the
// numbers filled in. A root of a negative number is never written.
// The paragraph is open and ends with "x² + p x + q = 0".
void pq_working(Markup& out, const PqFormula& pq) {
  if (pq.p.sign() == 0) {
    const Rational c = -pq.q;
    if (c.sign() == 0) {
      out.text({kIff, "x = 0 (doppelte L\u00f6sung)."}).close("p").line();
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
      write_value(out, fraction(root.whole, root.denominator));
    } else {
      // √12 = 2√3, √(5/2) = √10/2: the root as it is, then simplified, where it simplifies.
      const bool plain = whole_number(c) && root.radicand == c.reduced().numerator &&
                         root.root_factor == BigInteger(1);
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
  out.text(" mit p = ");
  write_value(out, pq.p);
  out.text(" und q = ");
  write_value(out, pq.q);
  out.text(" (p-q-Formel):").close("p").line();
  out.open("p");
  if (!written_exactly(pq.p) || !written_exactly(pq.q) || !written_exactly(pq.radicand)) {
    // Numbers too long to write out: the formula, and the zeros rounded below.
    out.text({"x\u2081,\u2082 = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q)",
              pq.radicand.sign() < 0 ? ", aber (p/2)\u00b2 \u2212 q < 0: keine reelle L\u00f6sung."
                                     : "; die Zahlen sind zu lang, um sie auszuschreiben."})
        .close("p")
        .line();
    return;
  }
  if (pq.radicand.sign() < 0) {
    out.text("(p/2)\u00b2 \u2212 q = ");
    half_squared(out, pq.p);
    out.text(" \u2212 ");
    operand(out, pq.q);
    out.text(" = ");
    write_value(out, pq.radicand);
    out.text(" < 0: keine reelle L\u00f6sung.").close("p").line();
    return;
  }
  out.text("x\u2081,\u2082 = \u2212");
  operand(out, pq.p);
  out.text("/2 \u00b1 \u221a(");
  half_squared(out, pq.p);
  out.text(" \u2212 ");
  operand(out, pq.q);
  out.text(") = ");
  write_value(out, pq.half);
  out.text(" \u00b1 ");
  square_root(out, pq.radicand);
  const ExactForm sum = form_of_sum(pq.half, pq.radicand);
  if (pq.radicand.sign() == 0) {
    out.text(" = ");
    write_value(out, pq.half);
    out.text(", eine doppelte L\u00f6sung.").close("p").line();
    return;
  }
  if (!sum.has_root()) {
    // A whole square under the root: two fractions.
    const ExactForm root = form_of_sum(Rational{}, pq.radicand);
    const Rational s = fraction(root.whole, root.denominator);
    out.text(" = ");
    write_value(out, pq.half);
    out.text(" \u00b1 ");
    write_value(out, s);
    out.text(", also x\u2081 = ");
    write_value(out, pq.half - s);
    out.text(" und x\u2082 = ");
    write_value(out, pq.half + s);
    out.text(".").close("p").line();
    return;
  }
  const bool as_it_is = whole_number(pq.half) && whole_number(pq.radicand) &&
                        sum.radicand == pq.radicand.reduced().numerator &&
                        sum.root_factor == BigInteger(1);
  const std::optional<ExactForm> form = short_form(pq.half, pq.radicand);
  if (!as_it_is && form) {
    out.text(" = ");
    write_exact_form_math(out, *form, RootSign::PlusMinus);
  }
  out.text(".").close("p").line();
}

// After "… = 0" in an open paragraph: the quadratic divided by its leading coefficient
// where that is not 1, then solved.
void solve_quadratic(Markup& out, const PqFormula& pq, const Rational& leading) {
  if (!(leading == one())) {
    out.text("; geteilt durch ");
    write_value(out, leading);
    out.text(":").close("p").line();
    const Rational normal[3] = {pq.q, pq.p, one()};
    out.open("p");
    polynomial(out, normal, 2);
    out.text(" = 0");
  }
  pq_working(out, pq);
}

// c3 x0³ + c2 x0² + c1 x0 + c0, each x0 as it is put in: 1³ − 2·1² − 5·1 + 6.
void substitution(Markup& out, const std::array<Rational, 4>& c, const Rational& x0) {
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
    const bool bracketed =
        x0.sign() < 0 || (i > 1 && !whole_number(x0)) || shows_form(round_shown(x0));
    if (bracketed) out.text("(");
    write_value(out, x0);
    if (bracketed) out.text(")");
    if (i > 1) out.text(i == 2 ? "\u00b2" : "\u00b3");
  }
}

// "f(1) = −6 ≠ 0, f(−1) = 12 ≠ 0, f(2) = … = 0": the candidates tried, the zero worked out.
void trials(Markup& out, std::string_view name, const ZeroWorking& w) {
  for (std::size_t i = 0; i < w.tried.size(); ++i) {
    const ZeroTrial& trial = w.tried[i];
    out.text({i == 0 ? "" : ", ", name, "("});
    write_value(out, trial.x);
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
    write_value(out, whole(w.multiplier));
    if (!(w.divisor == BigInteger(1))) {
      std::array<Rational, 4> times;
      for (std::size_t i = 0; i < 4; ++i) times[i] = f[i] * whole(w.multiplier);
      out.text(kIff);
      polynomial(out, times.data(), 3);
      out.text(" = 0");
    }
  }
  if (!(w.divisor == BigInteger(1))) {
    out.text(" | : ");
    write_value(out, whole(w.divisor));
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
    write_value(out, zero);
    out.text(") = ");
    substitution(out, w.equation, zero);
    out.text(" = 0.");
  }
  out.close("p").line();
  out.open("p").text("Also ist x = ");
  write_value(out, zero);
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
  out.text({kIff, "x = "});
  write_value(out, zero);
  out.text(" oder ");
  polynomial(out, q, 2);
  out.text(" = 0");
  solve_quadratic(out, *w.quotient_pq, w.quotient_leading);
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
         ": f hat keine rationale Nullstelle, und die Formel f\u00fcr Gleichungen dritten "
         "Grades (Cardano) ist kein Schulstoff.")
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
      solve_quadratic(out, *facts.exam.pq, facts.exam.pq_divisor);
      return;
    case ZeroMethod::FactorX: {
      const Rational* rest = c + 1;
      out.open("p").text({"f(x) = 0", kIff, "x\u00b7("});
      polynomial(out, rest, 2);
      out.text({") = 0", kIff, "x = 0 oder "});
      polynomial(out, rest, 2);
      out.text(" = 0");
      solve_quadratic(out, *facts.exam.pq, facts.exam.pq_divisor);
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
      const RoundedReal right = round_shown(*facts.exam.cube);
      out.open("p").text({"f(x) = 0", kIff});
      polynomial(out, c, 3);
      out.text({" = 0", kIff, "x\u00b3 = "});
      value(out, right);
      // x = ∛8 = 2, x = −∛2: the root of the size, its sign before it.
      const Rational& cube = *facts.exam.cube;
      out.text({kIff, "x = ", cube.sign() < 0 ? "\u2212\u221b" : "\u221b"});
      operand(out, cube.sign() < 0 ? -cube : cube);
      // A whole or decimal root, as ∛8 = 2; another stays a root, its digits in the list.
      const RoundedReal zero = round_shown(zeros.zeros.front().x);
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

void zero_list(Markup& out, const ZerosResult& zeros) {
  out.open("ul", {{"class", "zeros"}}).line();
  bool rounded = false;
  const RoundedReal zero_y = round_shown(Rational{});
  for (std::size_t i = 0; i < zeros.zeros.size(); ++i) {
    const Zero& zero = zeros.zeros[i];
    const std::string name = "N" + std::to_string(i + 1);
    rounded = rounded || !zero.shown.exact;
    const RoundedReal x = round_shown(zero.x);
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
  // A zero too large for six decimals shows its leading digits instead.
  bool decimals = true;
  for (const Zero& zero : zeros.zeros) decimals = decimals && zero.shown.exponent == -6;
  const char* places = decimals ? "der sechsten Nachkommastelle" : "den gezeigten Ziffern";
  for (std::size_t i = 1; i < zeros.zeros.size(); ++i) {
    const RoundedDecimal& a = zeros.zeros[i - 1].shown;
    const RoundedDecimal& b = zeros.zeros[i].shown;
    if (a.digits == b.digits && a.exponent == b.exponent && a.negative == b.negative) {
      paragraph(out, {"N", kSubscripts[i - 1], " und N", kSubscripts[i],
                      " sind zwei verschiedene Nullstellen; sie unterscheiden sich erst nach ",
                      places, "."});
    }
  }
  if (rounded) {
    paragraph(out,
              {decimals ? "Die gerundeten Werte sind auf sechs Nachkommastellen genau: "
                          "f hat ein halbes Millionstel links und rechts von jedem Wert "
                          "verschiedene Vorzeichen, mit Br\u00fcchen exakt nachgerechnet."
                        : "Die gerundeten Werte sind in allen gezeigten Ziffern genau: f hat "
                          "eine halbe Einheit der letzten Ziffer links und rechts von jedem "
                          "Wert verschiedene Vorzeichen, mit Br\u00fcchen exakt nachgerechnet."});
  }
}

}  // namespace

void axes_step(Markup& out, const Facts& facts) {
  const ZerosResult& zeros = facts.exam.zeros;
  open_step(out, Step::Achsen, {{"data-method", method_name(zeros.method)}});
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
      zero_list(out, zeros);
      break;
  }
  close_step(out);
}

}  // namespace kurve
