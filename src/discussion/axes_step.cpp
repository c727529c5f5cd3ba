// Where f meets the axes: Sᵧ, and the zeros with the working a textbook shows for them: the
// linear equation solved, x or x² factored out, the p-q formula with its numbers, a zero
// found by trying and the Polynomdivision, or the sign changes where no candidate is a zero;
// written as the record (solution/axes.hpp) has decided them.
#include <string>
#include <vector>

#include "discussion/polynomial_division_text.hpp"
#include "discussion/working_text.hpp"
#include "solution/axes.hpp"

namespace kurve {
namespace {

constexpr std::string_view kIff = " \u21d4 ";

// zero_list puts these words after each listed zero; for a double or triple zero they also say how
// the graph meets the x-axis there.
std::string_view multiplicity_words(Multiplicity multiplicity) {
  switch (multiplicity) {
    case Multiplicity::Simple:
      return "einfache Nullstelle";
    case Multiplicity::Double:
      return "doppelte Nullstelle, d.\u00a0h. der Graph ber\u00fchrt die x-Achse "
             "(Ber\u00fchrpunkt)";
    // Triple leaves the switch for the return after it, so the switch can name each case without a
    // default and still every path returns a text. multiplicity_data and method_name are built the
    // same way.
    case Multiplicity::Triple:
      break;
  }
  return "dreifache Nullstelle, d.\u00a0h. der Graph schneidet die x-Achse waagerecht "
         "(Sattelpunkt)";
}

// The same three cases as digits, for the data-multiplicity attribute, so that a reader of the
// markup need not take the German sentence apart.
std::string_view multiplicity_data(Multiplicity multiplicity) {
  switch (multiplicity) {
    case Multiplicity::Simple:
      return "1";
    case Multiplicity::Double:
      return "2";
    case Multiplicity::Triple:
      break;
  }
  return "3";
}

// The name data-method gives the method that solves f(x) = 0.
std::string_view method_name(AxesMethod method) {
  // axes_step writes this name on the step for each method, Constant included, although
  // zeros_working writes nothing for that one. The names keep to ASCII, hence "naeherung".
  switch (method) {
    case AxesMethod::Constant:
      return "konstant";
    case AxesMethod::Linear:
      return "linear";
    case AxesMethod::Pq:
      return "pq";
    case AxesMethod::Factoring:
      return "ausklammern";
    case AxesMethod::Root:
      return "wurzel";
    case AxesMethod::Division:
      return "polynomdivision";
    case AxesMethod::Approximation:
      break;
  }
  return "naeherung";
}

// "f(x) = 0 ⇔ 2x + 1 = 0" in a paragraph that stays open.
void open_equation(Markup& out, const std::vector<ShownTerm>& terms) {
  // The formula begun here is still open after " = 0", and so is the paragraph: a caller goes on
  // with kIff or a remark and has to end both.
  out.open("p").text({"$f(x) = 0", kIff});
  write_formula(out, terms);
  out.text(" = 0");
}

// After "a x + b = 0": "⇔ 2x = −1 ⇔ x = −0.5".
void write_zero_linear(Markup& out, const ZeroLinearWorking& w) {
  // With isolated set, 2x + 1 = 0 goes on as 2x = −1 and then x = −0.5; without it the line goes
  // straight to x. No sign is written after "x ", because is_or_about brings the sign together
  // with the value.
  if (w.isolated) {
    out.text(kIff);
    write_formula(out, std::vector<ShownTerm>{w.slope});
    out.text(" = ");
    value(out, w.minus_constant);
  }
  out.text({kIff, "x "});
  is_or_about(out, w.x);
}

// Needs s.factored, and in it the part that belongs to the factor: at_once or linear for X, pq for
// XOfCubic, linear for XSquared. They are dereferenced without a test, so the record must have
// filled them.
void factored_working(Markup& out, const AxesSolution& s) {
  const FactoredWorking& w = *s.factored;
  switch (w.factor) {
    case FactoredWorking::Factor::X:
      open_equation(out, s.equation);
      out.text({kIff, "x\u00b7("});
      write_formula(out, w.rest);
      out.text({") = 0", kIff, "x = 0$ oder $"});
      // x·(x − 3) = 0 can give its second zero at once, "x = 0 oder x = 3". Otherwise the bracket
      // is set to zero as an equation of its own and solved: x·(2x + 1) = 0 gives "x = 0 oder 2x +
      // 1 = 0 ⇔ 2x = −1 ⇔ x = −0.5".
      if (w.at_once) {
        out.text("x = ");
        value(out, *w.at_once);
      } else {
        write_formula(out, w.rest);
        out.text(" = 0");
        write_zero_linear(out, *w.linear);
      }
      out.text("$.").close("p").line();
      return;
    case FactoredWorking::Factor::XOfCubic:
      out.open("p").text({"$f(x) = 0", kIff, "x\u00b7("});
      write_formula(out, w.rest);
      // The zero 0 carries a subscript here, since the bracket is solved by the p-q line, which
      // can bring further zeros. index counts from 1, so 0 would read before the start of
      // kSubscripts.
      out.text({") = 0", kIff, "x", kSubscripts[w.index - 1], " = 0$ oder $"});
      write_formula(out, w.rest);
      out.text(" = 0");
      // Nothing after this call ends the paragraph, so write_pq_line has to do it. The same holds
      // for its other calls in the working of the zeros.
      write_pq_line(out, *w.pq);
      return;
    case FactoredWorking::Factor::XCubed:
      out.open("p").text({"$f(x) = 0", kIff});
      write_formula(out, s.equation);
      // Each " = 0" ends the side written last. With divided set, 2x³ gives "2x³ = 0 ⇔ x³ = 0 ⇔ x
      // = 0"; without it, x³ gives "x³ = 0 ⇔ x = 0".
      if (w.divided) out.text({" = 0", kIff, "x\u00b3"});
      out.text({" = 0", kIff, "x = 0$."}).close("p").line();
      return;
    case FactoredWorking::Factor::XSquared:
      break;
  }
  // The remaining case is x² factored out, as in x²·(2x + 1) = 0. What is left in the bracket is
  // linear, so its working is always taken from w.linear; the zero 0 is marked "(doppelt)" because
  // x² stands for two equal factors.
  open_equation(out, s.equation);
  out.text({kIff, "x\u00b2\u00b7("});
  write_formula(out, w.rest);
  out.text({") = 0", kIff, "x = 0$ (doppelt) oder $"});
  write_formula(out, w.rest);
  out.text(" = 0");
  write_zero_linear(out, *w.linear);
  out.text("$.").close("p").line();
}

// Solves an equation with only an x³ term and a constant, for which s.cube must be filled. 2x³ −
// 16 = 0 becomes x³ = 8 and then x = ∛8 = 2. The sign, the size under the root and the zero are
// separate fields of the record and have to agree, as nothing is calculated here.
void cube_root_working(Markup& out, const AxesSolution& s) {
  const CubeRootWorking& w = *s.cube;
  open_equation(out, s.equation);
  if (!w.written) {
    // x³ too long to write exactly: solved as the linear equation is, its result after
    // "≈" (1999999x³ = −1 ⇔ x ≈ −0.007937), never a root of rounded digits.
    out.text(kIff);
    write_formula(out, std::vector<ShownTerm>{w.cubed});
    out.text(" = ");
    value(out, w.minus_constant);
    out.text({kIff, "x "});
    is_value(out, w.zero);
    out.text("$.").close("p").line();
    return;
  }
  out.text({kIff, "x\u00b3 = "});
  value(out, w.cube);
  // x = ∛8 = 2, x = −∛2, x = ∛(8·10²⁷): the root of the size, its sign before it.
  out.text({kIff, "x = ", w.negative ? "\u2212\u221b" : "\u221b"});
  // Without brackets the root sign would seem to cover only the 8 of 8·10²⁷.
  if (w.bracketed) out.text("(");
  value(out, w.magnitude);
  if (w.bracketed) out.text(")");
  // A whole or decimal root, as ∛8 = 2; another stays a root, its digits in the list.
  if (w.zero_written) {
    out.text(" = ");
    value(out, w.zero);
  }
  out.text("$.").close("p").line();
}

// "1³ − 2·1² − 5·1 + 6": a zero put into the whole equation.
void write_candidate_substitution(Markup& out, const CandidateSubstitution& s) {
  bool first = true;
  for (const CandidateSubstitution::Term& term : s.terms) {
    // The first term has no plus and a minus set close to it; later terms have their sign between
    // spaces. The sign is taken from term.minus, so the coefficient is meant to be written without
    // one.
    out.text(first ? (term.minus ? "\u2212" : "") : (term.minus ? " \u2212 " : " + "));
    first = false;
    // No coefficient means a factor of 1 that is left out, as in 1³. A term of power 0 ends after
    // its coefficient, so a constant must bring one or nothing but its sign would appear.
    if (term.coefficient) value(out, *term.coefficient);
    if (term.power == 0) continue;
    if (term.coefficient) out.text("\u00b7");
    // A negative number needs the brackets: (−1)² is 1, while −1² reads as −1. Powers above 2 are
    // all written as ³, which is enough for the terms of a cubic.
    if (term.bracketed) out.text("(");
    value(out, s.x);
    if (term.bracketed) out.text(")");
    if (term.power > 1) out.text(term.power == 2 ? "\u00b2" : "\u00b3");
  }
}

// "f(1) = −6 ≠ 0, f(−1) = 12 ≠ 0, f(2) = … = 0": the candidates tried, the zero worked out,
// each a formula.
void trials(Markup& out, const TrialWorking& t) {
  // The name comes from the equation the candidates belong to, which can be g instead of f when
  // whole_equation has scaled it.
  const std::string& name = t.equation.name;
  for (std::size_t i = 0; i < t.trials.size(); ++i) {
    const Trial& trial = t.trials[i];
    // From the second trial on, the separator ends the formula before it and begins the next. The
    // last formula is ended after the loop, so the list must hold at least one trial.
    out.text({i == 0 ? "$" : "$, $", name, "("});
    value(out, trial.x);
    if (trial.zero) {
      out.text(") = ");
      // With a substitution the zero is worked out, "f(1) = 1³ − 2·1² − 5·1 + 6 = 0"; without one
      // the line is just "f(1) = 0".
      if (trial.substitution) {
        write_candidate_substitution(out, *trial.substitution);
        out.text(" = ");
      }
      out.text("0");
      continue;
    }
    // "= −6", or a long value's digits after "≈".
    out.text(") ");
    is_value(out, trial.value);
    out.text(" \u2260 0");
  }
  out.text("$");
}

// f(x) = 0 ⇔ 0.5x³ − x² − 2.5x + 3 = 0 | · 2 ⇔ x³ − 2x² − 5x + 6 = 0: the equation with
// whole numbers the candidates come from.
void whole_equation(Markup& out, const WholeEquation& q) {
  // With both a multiplier and a divisor the equation between them is shown too: 1.5x³ − 3x² −
  // 7.5x + 9 = 0 | · 2 ⇔ 3x³ − 6x² − 15x + 18 = 0 | : 3 ⇔ x³ − 2x² − 5x + 6 = 0. With a multiplier
  // alone that middle equation would be the final one, so it is skipped.
  open_equation(out, q.f);
  if (q.multiplier) {
    out.text(" | \u00b7 ");
    value(out, *q.multiplier);
    if (q.divisor) {
      out.text(kIff);
      write_formula(out, q.multiplied);
      out.text(" = 0");
    }
  }
  if (q.divisor) {
    out.text(" | : ");
    value(out, *q.divisor);
  }
  // From here on the reader knows the scaled equation as g. The letter is fixed in this sentence,
  // while the later paragraphs take q.name, so for a scaled equation the two must match.
  if (q.scaled) {
    out.text(kIff);
    write_formula(out, q.equation);
    out.text(" = 0$. Also hat $g(x) = ");
    write_formula(out, q.equation);
    out.text("$ dieselben Nullstellen wie f.");
  } else {
    out.text("$.");
  }
  out.close("p").line();
}

// Which numbers are candidates, as a textbook says it.
void candidates(Markup& out, const CandidateRule& rule) {
  // The denominator of a reduced rational zero divides the leading coefficient, so the reason
  // given in this sentence holds for 1 or −1. For x³ − 2x² − 5x + 6 it leaves ±1, ±2, ±3 and ±6.
  // Both forms of the text end with a space, as the caller continues in the same paragraph.
  if (rule.whole) {
    out.text("Da der Leitkoeffizient ");
    value(out, rule.leading);
    out.text(" ist, ist jede rationale Nullstelle ganzzahlig und ein Teiler des Absolutglieds ");
    value(out, rule.constant);
    out.text(". ");
    return;
  }
  // In words, without letters: p and q are the p-q formula's.
  out.text(
      "Eine rationale Nullstelle ist, gek\u00fcrzt, ein Bruch mit einem Teiler des "
      "Absolutglieds ");
  value(out, rule.constant);
  out.text(" im Z\u00e4hler und einem Teiler des Leitkoeffizienten ");
  // The magnitude is enough because the sentence allows both signs. With leading coefficient 2 and
  // constant 3 the candidates are 1, 3, 1/2 and 3/2, each positive or negative.
  value(out, rule.leading_magnitude);
  out.text(" im Nenner, positiv oder negativ; zuerst die ganzen Zahlen. ");
}

// Where a zero counts more than once, why: the equation as a product of its linear
// factors, "g(x) = (x − 1)²·(x + 2)", after the quotient solved.
void factored_form(Markup& out, std::string_view name, const FactoredForm& form) {
  out.open("p");
  // With again set, the zero divided by is also a zero of the quotient: x³ − 3x + 2 divided by x −
  // 1 leaves x² + x − 2, which has 1 as a zero once more. Otherwise the repeated zero belongs to
  // the quotient alone, as when the same cubic is divided by x + 2 and leaves (x − 1)². This is
  // why divided and repeated are separate fields.
  if (form.again) {
    out.text("Der Quotient hat $x = ");
    value(out, form.divided);
    out.text(form.count == 3 ? "$ sogar zweimal als Nullstelle: "
                             : "$ noch einmal als Nullstelle: ");
  } else {
    out.text("Also ");
  }
  out.text({"$", name, "(x) = "});
  // A minus stands directly before the first bracket, without a dot, and takes precedence over
  // leading. With neither set, the product begins with its first factor.
  if (form.minus) {
    out.text("\u2212");
  } else if (form.leading) {
    if (form.leading_bracketed) out.text("(");
    value(out, *form.leading);
    if (form.leading_bracketed) out.text(")");
    out.text("\u00b7");
  }
  for (std::size_t i = 0; i < form.factors.size(); ++i) {
    if (i > 0) out.text("\u00b7");
    linear_factor(out, form.factors[i].factor);
    if (form.factors[i].power > 1) out.text(form.factors[i].power == 2 ? "\u00b2" : "\u00b3");
  }
  // The verb moves with the form of the sentence: "…, also ist x = 1 eine doppelte Nullstelle"
  // after the quotient's remark, "…: x = 1 ist eine doppelte Nullstelle" after "Also". Any count
  // other than 2 is called triple.
  out.text({form.again ? "$, also ist $x = " : "$: $x = "});
  value(out, form.repeated);
  out.text(form.again ? "$" : "$ ist");
  out.text(form.count == 2 ? " eine doppelte Nullstelle." : " eine dreifache Nullstelle.")
      .close("p")
      .line();
}

// Goes from the whole equation to its candidates, the zero found, the division by its linear
// factor and the p-q formula for the quotient. All of it after whole_equation speaks of
// t.equation, which may be the scaled one; this changes no zero, since scaling by a number other
// than 0 keeps them.
void division_working(Markup& out, const TrialWorking& t, const DivisionWorking& d) {
  const std::string& name = t.equation.name;
  whole_equation(out, t.equation);
  out.open("p");
  candidates(out, t.rule);
  if (t.listed) {
    out.text("Probieren: ");
    trials(out, t);
    out.text(".");
  } else {
    // Too many candidates to list: the zero that comes first among them, checked.
    out.text({"Unter ihnen ist $", name, "("});
    value(out, d.zero);
    out.text(") = ");
    // An unlisted search must bring t.checked, the substitution of the one zero shown.
    write_candidate_substitution(out, *t.checked);
    out.text(" = 0$.");
  }
  out.close("p").line();
  // index counts from 1. The same subscript is used where the zero is found and again in the
  // product below, so the reader meets one name for it.
  const std::string_view found = kSubscripts[d.index - 1];
  out.open("p").text({"Also ist $x", found, " = "});
  value(out, d.zero);
  out.text("$ eine Nullstelle, und $");
  write_formula(out, t.equation.equation);
  out.text("$ l\u00e4sst sich ohne Rest durch $");
  linear_factor(out, d.factor);
  // Only the announcement differs here; both layouts are written by write_polynomial_division from
  // the same table, which carries the choice.
  out.text(d.table.horner ? "$ teilen (Horner-Schema):" : "$ teilen (Polynomdivision):");
  out.close("p").line();
  write_polynomial_division(out, d.table);
  // The division written as a product: x³ − 2x² − 5x + 6 = 0 ⇔ (x − 1)·(x² − x − 6) = 0. One
  // factor gives the zero already found, the other is left to the p-q line.
  out.open("p").text({"$", name, "(x) = 0", kIff});
  linear_factor(out, d.factor);
  out.text("\u00b7(");
  write_formula(out, d.quotient);
  out.text(") = 0");
  out.text({kIff, "x", found, " = "});
  value(out, d.zero);
  out.text("$ oder $");
  write_formula(out, d.quotient);
  out.text(" = 0");
  write_pq_line(out, d.quotient_line);
  if (d.factored) factored_form(out, name, *d.factored);
}

void enclosure_item(Markup& out, const SignChange& e) {
  out.open("li");
  switch (e.kind) {
    case SignChange::Kind::Enclosed:
      // Left end first, then right; the second round's text ends the formula of the first. The
      // sign after each value comes from its negative flag, so a value of exactly 0 would be shown
      // as "> 0": the ends must not be zeros themselves.
      for (int side = 0; side < 2; ++side) {
        const ShownValue& at = side == 0 ? e.left : e.right;
        const ShownValue& there = side == 0 ? e.value_left : e.value_right;
        out.text(side == 0 ? "$f(" : "$ und $f(");
        value(out, at);
        out.text(") ");
        is_value(out, there);
        out.text(there.negative ? " < 0" : " > 0");
      }
      out.text("$: eine Nullstelle zwischen ");
      value(out, e.left);
      out.text(" und ");
      value(out, e.right);
      out.text(".");
      break;
    case SignChange::Kind::TooClose:
      // The limits in this sentence and the next are fixed text and not read from the record, so
      // they have to stay equal to those by which the kind is chosen.
      out.text(
          "eine Nullstelle, die n\u00e4her als 0.000001 an der n\u00e4chsten liegt: kein "
          "Vorzeichenwechsel mit Millionsteln trennt die beiden.");
      break;
    case SignChange::Kind::TooFar:
      out.text("eine Nullstelle weit drau\u00dfen, mehr als 10\u2079 von 0 entfernt.");
      break;
    case SignChange::Kind::NoSignChange:
      out.text("eine Nullstelle, an der f das Vorzeichen nicht wechselt.");
      break;
  }
  out.close("li").line();
}

// The first halvings as a table, a row each: a, b, their middle m and f(m) with its sign.
void bisection_table(Markup& out, const Bisection& b) {
  // Reads the first row before the loop, so b must not be empty; approximated_working checks this.
  // a, b, middle and value run in parallel and need the same length.
  out.open("p").text("Intervallhalbierung (Bisektion) f\u00fcr die Nullstelle zwischen ");
  value(out, b.a[0]);
  out.text(" und ");
  value(out, b.b[0]);
  out.text(
         ": Die Mitte $m = (a + b)/2$ teilt das Intervall $[a; b]$, weiter geht es mit der "
         "H\u00e4lfte, an deren Enden f verschiedene Vorzeichen hat.")
      .close("p")
      .line();
  out.open("table", {{"class", "bisection"}}).line();
  out.open("tr");
  for (const std::string_view head : {"a", "b", "m", "f(m)"}) out.element("th", {}, head);
  out.close("tr").line();
  // For x³ − 2x − 2 between 1 and 2 the middle 1.5 gives −1.625 < 0, so the next row is 1.5 and 2
  // with the middle 1.75. low and high, written after the table, are the interval that remains
  // after the last row.
  for (std::size_t i = 0; i < b.a.size(); ++i) {
    out.open("tr");
    for (const std::vector<ShownValue>* column : {&b.a, &b.b, &b.middle, &b.value}) {
      out.open("td");
      value(out, (*column)[i]);
      // The column is recognised by its address, so the list above must point at the members of b
      // and not at copies.
      if (column == &b.value) out.text(b.value[i].negative ? " < 0" : " > 0");
      out.close("td");
    }
    out.close("tr").line();
  }
  out.close("table").line();
  out.open("p").text("Danach liegt die Nullstelle zwischen ");
  value(out, b.low);
  out.text(" und ");
  value(out, b.high);
  out.text(b.others ? ". So weiter halbiert (ebenso f\u00fcr die anderen Nullstellen), ergeben "
                      "sich die Nullstellen n\u00e4herungsweise:"
                    : ". So weiter halbiert, ergibt sich die Nullstelle n\u00e4herungsweise:")
      .close("p")
      .line();
}

void approximated_working(Markup& out, const TrialWorking& t,
                          const std::vector<SignChange>& enclosures, const Bisection& bisection) {
  whole_equation(out, t.equation);
  out.open("p");
  candidates(out, t.rule);
  if (t.listed) {
    out.text("Probieren: ");
    trials(out, t);
    out.text(". Keiner dieser Kandidaten ist eine Nullstelle");
  } else {
    out.text("Keiner dieser Kandidaten ist eine Nullstelle (exakt gepr\u00fcft)");
  }
  // Both sentences above stop without a full stop, because this shared ending begins with a colon.
  out.text(
         ": f hat keine rationale Nullstelle. Die Nullstellen werden daher "
         "n\u00e4herungsweise bestimmt.")
      .close("p")
      .line();
  paragraph(out, {"Vorzeichenwechsel schlie\u00dfen die Nullstellen ein:"});
  out.open("ul", {{"class", "enclosures"}}).line();
  for (const SignChange& e : enclosures) enclosure_item(out, e);
  out.close("ul").line();
  // Without rows the method is only described. Either way the text ends in a colon that leads to
  // the list of zeros axes_step writes next.
  if (!bisection.a.empty()) {
    bisection_table(out, bisection);
    return;
  }
  paragraph(out, {"Durch Intervallhalbierung (Bisektion) \u2013 das Intervall mit dem "
                  "Vorzeichenwechsel immer wieder halbieren \u2013 ergeben sich die "
                  "Nullstellen n\u00e4herungsweise:"});
}

// Each method dereferences the part of the record that belongs to it, so s.method and the filled
// parts must match. Constant writes nothing here: the sentence about all or no zeros in axes_step
// says it.
void zeros_working(Markup& out, const AxesSolution& s) {
  switch (s.method) {
    case AxesMethod::Constant:
      return;
    case AxesMethod::Linear:
      open_equation(out, s.equation);
      write_zero_linear(out, *s.linear);
      out.text("$.").close("p").line();
      return;
    case AxesMethod::Pq:
      open_equation(out, s.equation);
      write_pq_line(out, *s.pq);
      return;
    case AxesMethod::Factoring:
      factored_working(out, s);
      return;
    case AxesMethod::Root:
      cube_root_working(out, s);
      return;
    case AxesMethod::Division:
      division_working(out, *s.trials, *s.division);
      return;
    case AxesMethod::Approximation:
      approximated_working(out, *s.trials, s.enclosures, s.bisection);
      return;
  }
}

// "N₁", "N₁ und N₂", "N₁, N₂ und N₃".
std::string names_of(const std::vector<std::string>& names) {
  std::string joined;
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The last name is joined with " und ", those before it with a comma; a single name stands
    // alone and an empty list gives an empty text.
    if (k > 0) joined += k + 1 == names.size() ? " und " : ", ";
    joined += names[k];
  }
  return joined;
}

// The phrase has to fit into both check sentences of zero_list. Named lists just the zeros the
// check speaks for.
std::string check_place(const DigitCheck& check) {
  switch (check.where) {
    case DigitCheck::Where::TheOnly:
      return "an der gerundeten Nullstelle";
    case DigitCheck::Where::Every:
      return "an jeder gerundeten Nullstelle";
    case DigitCheck::Where::Named:
      break;
  }
  return "an " + names_of(check.names);
}

void zero_list(Markup& out, const AxesSolution& s) {
  out.open("ul", {{"class", "zeros"}}).line();
  for (const ListedZero& zero : s.zeros) {
    const NamedPoint& p = zero.point;
    // The tag stays unfinished while attributes are added, some of them on a condition, so
    // finish() must come after the last one and before any text.
    out.start("li")
        .attribute("class", "zero")
        .attribute("data-name", p.data_name)
        .attribute("data-x", p.x.data)
        .attribute("data-y", p.y.data);
    exact_attributes(out, "data-exact-x", p.x);
    // A zero lies on the x-axis, so where its x has an exact form, its y is exactly 0.
    if (p.x.form) out.attribute("data-exact-y", "0");
    out.attribute("data-multiplicity", multiplicity_data(zero.multiplicity)).finish();
    out.text("$");
    exact_point(out, p.name, p.x, p.y);
    out.text({"$: ", multiplicity_words(zero.multiplicity)});
    if (zero.extreme != ListedZero::Extreme::None) {
      out.text({", zugleich der ",
                zero.extreme == ListedZero::Extreme::Minimum ? "Tiefpunkt " : "Hochpunkt ",
                zero.extreme_name, " (siehe Extrempunkte)"});
    }
    out.close("li").line();
  }
  out.close("ul").line();
  for (const AlikeZeros& alike : s.alike) {
    // Any size other than 2 is written as three, which suffices as a cubic has at most three
    // zeros.
    paragraph(out, {names_of(alike.names), alike.names.size() == 2 ? " sind zwei" : " sind drei",
                    " verschiedene Nullstellen; ihre gezeigten Ziffern stimmen \u00fcberein, "
                    "sie unterscheiden sich erst ",
                    alike.scientific ? "nach der letzten gezeigten Ziffer."
                                     : "nach der sechsten Nachkommastelle."});
  }
  if (s.check) {
    const std::string where = check_place(*s.check);
    // If f has different signs half a unit of the last place to either side, a zero lies between,
    // and the shown number is its rounding. With six decimals that half is 0.0000005 for each zero
    // and can be written; in scientific form it depends on the power of ten, so words replace it.
    if (s.check->decimals) {
      const std::string half = s.check->half.text();
      paragraph(out, {"Kontrolle: $f(x \u2212 ", half, ")$ und $f(x + ", half, ")$ haben ", where,
                      " verschiedene Vorzeichen, also sind alle gezeigten Stellen richtig."});
    } else {
      paragraph(out,
                {"Kontrolle: eine halbe Einheit der letzten gezeigten Ziffer links und "
                 "rechts davon hat f ",
                 where, " verschiedene Vorzeichen, also sind alle gezeigten Ziffern richtig."});
    }
  }
  // At such an edge f is 0 and has no sign to compare, so the check by sign change cannot speak
  // for this zero and the paragraph says why.
  for (const EdgeZero& edge : s.edges) {
    out.open("p").text({edge.name, ": Am Rand ihres Rundungsbereichs liegt bei $x = "});
    value(out, edge.edge);
    out.text({"$ die Nullstelle ", edge.at, ", denn $f("});
    value(out, edge.edge);
    out.text({") = 0$; f\u00fcr $", edge.name, " "});
    number(out, edge.shown);
    out.text("$ entf\u00e4llt daher die Kontrolle mit dem Vorzeichenwechsel.").close("p").line();
  }
}

}  // namespace

void intercept_paragraph(Markup& out, const AxesSolution& s) {
  const NamedPoint& sy = s.intercept;
  out.start("p")
      .attribute("class", "intercept")
      .attribute("data-name", sy.data_name)
      .attribute("data-x", sy.x.data)
      .attribute("data-y", sy.y.data)
      .attribute("data-exact-x", "0");
  exact_attributes(out, "data-exact-y", sy.y);
  out.finish().text({"Mit der y-Achse: $f(0) ", relation_sign(sy.y.number.exact),
                     sy.y.number.text(), "$, also $"});
  place_name(out, sy.name);
  point(out, "", sy.x.number, sy.y.number);
  out.text("$.").close("p").line();
}

// The y-intercept comes first, then the working, then the result the working leads to. zeros_are
// has to agree with the method, since the two are switched on separately.
void axes_step(Markup& out, const AxesSolution& s) {
  open_step(out, Step::Achsen, {{"data-method", method_name(s.method)}});
  intercept_paragraph(out, s);
  zeros_working(out, s);
  switch (s.zeros_are) {
    case AxesSolution::Zeros::All:
      out.element("p", {{"class", "zeros"}, {"data-zeros", "all"}},
                  "$f(x) = 0$ f\u00fcr jedes x: jede reelle Zahl ist Nullstelle.")
          .line();
      break;
    case AxesSolution::Zeros::None:
      out.open("p", {{"class", "zeros"}, {"data-zeros", "none"}});
      if (s.constant) {
        // A constant f has its value at 0 everywhere, so the number of the intercept serves for
        // each x.
        const ShownNumber& a0 = s.intercept.y.number;
        out.text({"$f(x) ", relation_sign(a0.exact), a0.text(),
                  " \u2260 0$ f\u00fcr jedes x: keine Nullstellen."});
      } else {
        out.text("Es gibt keine Nullstellen.");
      }
      out.close("p").line();
      break;
    case AxesSolution::Zeros::Listed:
      zero_list(out, s);
      break;
  }
  close_step(out);
}

}  // namespace kurve
