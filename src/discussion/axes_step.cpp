// Where f meets the axes: Sᵧ, and the zeros with the working a school uses for them.
#include "discussion/writing.hpp"

namespace kurve {
namespace {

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

// x^2 + p x + q = 0 and the p-q formula, for the quadratic left to solve.
void pq_working(Markup& out, const PqFormula& pq, std::string_view lead) {
  const ShownNumber p = exact_number(pq.p);
  const ShownNumber q = exact_number(pq.q);
  const Formula normal =
      formula_of({{exact_number(Rational{BigInteger(1), BigInteger(1)}), false, 2},
                  {p, pq.p.sign() == 0, 1},
                  {q, pq.q.sign() == 0, 0}});
  paragraph(out, {lead, normal.text, " = 0 mit p ", relation_sign(p.exact), p.text(), " und q ",
                  relation_sign(q.exact), q.text(), " (p-q-Formel):"});
  const ShownNumber centre = exact_number(pq.half);
  const ShownNumber root = exact_number(pq.radicand);
  const bool bracketed = pq.radicand.sign() < 0 || root.scientific;
  const bool centred = pq.half.sign() != 0;
  out.open("p").text({"x\u2081,\u2082 = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) ",
                      relation_sign(centre.exact && root.exact)});
  out.text({centred ? centre.text() : "", centred ? " \u00b1 \u221a" : "\u00b1\u221a",
            bracketed ? "(" : "", root.text(), bracketed ? ")" : ""});
  if (pq.radicand.sign() < 0) out.text(": keine L\u00f6sung, da (p/2)\u00b2 \u2212 q < 0");
  if (pq.radicand.sign() == 0) out.text(": eine doppelte L\u00f6sung");
  out.close("p").line();
}

// Where the p-q formula needs x^2 alone: what the equation is divided by.
void divided(Markup& out, const Rational& leading) {
  const ShownNumber divisor = exact_number(leading);
  if (divisor.is_one()) {
    out.text(":");
    return;
  }
  out.text({"; geteilt durch ", divisor.text(), ":"});
}

void zeros_working(Markup& out, const Facts& facts) {
  const ZerosResult& zeros = facts.exam.zeros;
  const ExactPolynomial& typed = facts.exam.derivatives[0];
  const Formula f = formula_of(terms_of(typed));
  switch (zeros.method) {
    case ZeroMethod::Everywhere:
    case ZeroMethod::Constant:
      return;
    case ZeroMethod::Linear:
      paragraph(out, {"f(x) = 0 \u21d4 ", f.text, " = 0, eine lineare Gleichung."});
      return;
    case ZeroMethod::Quadratic:
      if (exact_number(facts.exam.pq_divisor).is_one()) {
        pq_working(out, *facts.exam.pq, "f(x) = 0 \u21d4 ");
        return;
      }
      out.open("p").text({"f(x) = 0 \u21d4 ", f.text, " = 0"});
      divided(out, facts.exam.pq_divisor);
      out.close("p").line();
      pq_working(out, *facts.exam.pq, "");
      return;
    case ZeroMethod::FactorX: {
      const Formula rest = formula_of({{exact_number(typed.c[3]), false, 2},
                                       {exact_number(typed.c[2]), typed.c[2].sign() == 0, 1},
                                       {exact_number(typed.c[1]), false, 0}});
      out.open("p").text(
          {"f(x) = 0 \u21d4 x\u00b7(", rest.text, ") = 0 \u21d4 x = 0 oder ", rest.text, " = 0"});
      divided(out, facts.exam.pq_divisor);
      out.close("p").line();
      pq_working(out, *facts.exam.pq, "");
      return;
    }
    case ZeroMethod::FactorXSquared: {
      // a3 x^3 alone: its one zero, 0, counts three times.
      if (zeros.zeros.size() == 1 && zeros.zeros[0].multiplicity == 3) {
        paragraph(out, {"f(x) = 0 \u21d4 ", f.text, " = 0 \u21d4 x = 0."});
        return;
      }
      const Formula rest =
          formula_of({{exact_number(typed.c[3]), false, 1}, {exact_number(typed.c[2]), false, 0}});
      paragraph(out, {"f(x) = 0 \u21d4 x\u00b2\u00b7(", rest.text,
                      ") = 0 \u21d4 x = 0 (doppelt) oder ", rest.text, " = 0."});
      return;
    }
    case ZeroMethod::PureCube: {
      const ShownNumber right = exact_number(*facts.exam.cube);
      paragraph(out, {"f(x) = 0 \u21d4 x\u00b3 ", relation_sign(right.exact), right.text(),
                      " \u21d4 x = \u221b(", right.text(), ")."});
      return;
    }
    case ZeroMethod::Repeated:
      paragraph(out, {"f(x) = 0 \u21d4 ", f.text,
                      " = 0: die Diskriminante dieser Gleichung dritten Grades ist 0, f hat also "
                      "eine mehrfache Nullstelle. Alle Nullstellen sind dann Br\u00fcche und "
                      "exakt berechnet."});
      return;
    case ZeroMethod::Approximated:
      paragraph(out, {"f(x) = 0 \u21d4 ", f.text,
                      " = 0 l\u00e4sst sich nicht durch Ausklammern oder eine Formel der "
                      "Schule l\u00f6sen: die Nullstellen sind n\u00e4herungsweise berechnet "
                      "(Intervallhalbierung)."});
      return;
  }
}

void zero_list(Markup& out, const ZerosResult& zeros) {
  out.open("ul", {{"class", "zeros"}}).line();
  bool rounded = false;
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
    point(out, "N" + std::string(kSubscripts[i]), exact_number(x), exact_number(Rational{}));
    out.text({": ", multiplicity_words(zero.multiplicity)}).close("li").line();
  }
  out.close("ul").line();
  // A zero too large for six decimals shows its leading digits instead.
  bool decimals = true;
  for (const Zero& zero : zeros.zeros) decimals = decimals && zero.shown.exponent == -6;
  const char* places = decimals ? "der sechsten Nachkommastelle" : "den gezeigten Stellen";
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
    paragraph(out, {"Die gerundeten Nullstellen sind ",
                    decimals ? "auf sechs Nachkommastellen" : "in allen gezeigten Stellen",
                    " richtig: ihre Stellen sind mit ganzen Zahlen exakt nachgerechnet, an den "
                    "halben Einheiten der letzten Stelle neben jeder Nullstelle."});
  }
}

}  // namespace

void axes_step(Markup& out, const Facts& facts) {
  open_step(out, Step::Achsen);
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
  const ZerosResult& zeros = facts.exam.zeros;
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
