// The steps of f′ and f″: the derivatives, the extreme points and where f rises or falls.
#include "discussion/working_text.hpp"

namespace kurve {
namespace {

// "T", "H", "S": the point's name as a textbook names it; a cubic has one of each at most.
std::string_view name_of(const ExaminedPoint& p) {
  switch (p.kind) {
    case PointKind::Minimum:
      return "T";
    case PointKind::Maximum:
      return "H";
    case PointKind::Undecided:
      break;
  }
  return "S";
}

// x₁ and x₂ in the order of x; the only one by its point, x_T, x_H or x_S, as the bare x
// is the variable.
std::string x_name(const Examination& e, std::size_t i) {
  return e.points.size() == 1 ? "x_" + std::string(name_of(e.points[0]))
                              : numbered("x", static_cast<int>(i) + 1);
}

// The same as the page's data names it: "T1", "H", "S".
std::string data_name_of(const ExaminedPoint& p) {
  const std::string_view letter = p.kind == PointKind::Minimum   ? "T"
                                  : p.kind == PointKind::Maximum ? "H"
                                                                 : "S";
  return std::string(letter) + (p.number == 0 || letter == "S" ? "" : std::to_string(p.number));
}

// "f′(−2) = 9 > 0": the test value of one interval of the sign chart.
void test_value(Markup& out, const SignInterval& interval) {
  out.text("f\u2032(");
  exact_value(out, *interval.test);
  out.text(") ");
  is_value(out, round_shown(interval.slope));
  out.text(interval.sign > 0 ? " > 0" : " < 0");
}

void sufficient_line(Markup& out, const Examination& e, std::size_t i) {
  const ExaminedPoint& p = e.points[i];
  const std::string name = x_name(e, i);
  out.open("li");
  worked_value(out, "f\u2033", e.derivatives[2], p.x, name, p.curvature);
  switch (p.kind) {
    case PointKind::Undecided: {
      // f′ keeps its sign on both sides: the chart's two intervals around its double zero.
      const std::vector<SignInterval>& around = e.sign_chart.intervals;
      out.text(": keine Entscheidung, daher das Vorzeichenwechselkriterium: ");
      if (around.size() == 2 && around[0].test && around[1].test) {
        test_value(out, around[0]);
        out.text(", ");
        test_value(out, around[1]);
        out.text(": ");
      }
      out.text("kein Vorzeichenwechsel von f\u2032 \u21d2 Sattelpunkt; ");
      break;
    }
    case PointKind::Minimum:
      out.text(" > 0 \u21d2 Tiefpunkt; ");
      break;
    case PointKind::Maximum:
      out.text(" < 0 \u21d2 Hochpunkt; ");
      break;
  }
  worked_value(out, "f", e.derivatives[0], p.x, name, p.y);
  out.text(" \u21d2 ");
  named_point(out, data_name_of(p), name_of(p), p.x, p.y);
  out.close("li").line();
}

std::string_view direction_value(Direction d) {
  return d == Direction::Rising ? "steigend" : "fallend";
}

// x² + p x + q = 0 solved by the p-q formula, where every number of it writes exactly; the
// zeros x₁ and x₂ follow. False where the numbers are too long, writing nothing.
bool pq_solution(Markup& out, const Examination& e) {
  const QuadraticWorking& w = *e.slope_working;
  const RoundedReal p = round_shown(w.p);
  const RoundedReal q = round_shown(w.q);
  const RoundedReal half = round_shown(w.half);
  const RoundedReal radicand = round_shown(w.radicand);
  const RoundedReal divisor = round_shown(w.divisor);
  // The formula's solutions are the stationary points: none where the radicand is below 0.
  if (e.points.empty() != (w.radicand.sign() < 0)) return false;
  for (const RoundedReal* v : {&p, &q, &half, &radicand, &divisor}) {
    if (!works_exactly(*v)) return false;
  }
  const ExactPolynomial& slope = e.derivatives[1];
  const RoundedReal one = round_shown(Rational{BigInteger(1), BigInteger(1)});
  out.open("p").text("f\u2032(x) = 0 \u21d4 ");
  write_formula(
      out,
      {{round_shown(slope.c[2]), 2}, {round_shown(slope.c[1]), 1}, {round_shown(slope.c[0]), 0}});
  out.text(" = 0");
  if (!exact_number(divisor).is_one()) {
    out.text("; geteilt durch ");
    value(out, divisor);
    out.text(": ");
    write_formula(out, {{one, 2}, {p, 1}, {q, 0}});
    out.text(" = 0");
  }
  out.close("p").line();
  out.open("p");
  if (w.p.sign() == 0) {
    // x² = c solved directly.
    const RoundedReal c = round_shown(-w.q);
    out.text("x\u00b2 = ");
    value(out, c);
    if (w.q.sign() > 0) {
      out.text(" hat keine reelle L\u00f6sung.").close("p").line();
      return true;
    }
    out.text(" \u21d4 x = ");
    if (w.q.sign() == 0) {
      out.text("0 (doppelte L\u00f6sung)");
    } else if (shows_form(e.points.back().x) && e.points.back().x.form->has_root()) {
      write_exact_form_math(out, shown_form(*e.points.back().x.form), RootSign::PlusMinus);
    } else if (writes_exactly(e.points.back().x)) {
      out.text("\u00b1");
      value(out, e.points.back().x);
    } else {
      // A root too long to simplify stays the root of c, which writes exactly: ±√(4097/3),
      // ±√(10⁻¹⁹); x₁ and x₂ follow with their digits.
      out.text("\u00b1");
      pq_root(out, -w.q, false);
    }
  } else {
    out.text("p-q-Formel mit p = ");
    value(out, p);
    out.text(" und q = ");
    value(out, q);
    out.text(": ");
    const bool fractions = pq_in_fractions(w.half, w.q, w.radicand);
    if (w.radicand.sign() < 0) {
      // Never a root of a negative number: the radicand alone decides.
      out.text("(p/2)\u00b2 \u2212 q = ");
      pq_radicand(out, w.half, w.q, fractions);
      out.text(" = ");
      pq_value(out, w.radicand, fractions);
      out.text(" < 0: die Gleichung hat keine reelle L\u00f6sung.").close("p").line();
      return true;
    }
    pq_filled_in(out, "x\u2081,\u2082", w.half, w.q, fractions);
    if (w.radicand.sign() == 0) {
      out.text(" (doppelte L\u00f6sung)");
    } else if (w.root) {
      out.text(" \u00b1 ");
      pq_value(out, *w.root, fractions);
    } else {
      out.text(" \u00b1 ");
      pq_root(out, w.radicand, fractions);
      const RoundedReal& x = e.points.back().x;
      // Simplified only where it reads otherwise: −2 ± √10 stands once, not "= −2 ± √10".
      const bool written_so =
          !shows_form(half) && !shows_form(radicand) &&
          exact_form_text(shown_form(*x.form), RootSign::PlusMinus) ==
              exact_number(half).text() + " \u00b1 \u221a" + exact_number(radicand).text();
      if (shows_form(x) && x.form->has_root() && !written_so) {
        out.text(" = ");
        write_exact_form_math(out, shown_form(*x.form), RootSign::PlusMinus);
      }
    }
  }
  out.close("p").line();
  if (e.points.size() < 2) return true;  // the double solution is said above
  out.open("p");
  for (std::size_t i = 0; i < e.points.size(); ++i) {
    out.text({i == 0 ? "" : ", ", x_name(e, i), " "});
    is_value(out, e.points[i].x);
  }
  out.close("p").line();
  return true;
}

// a x² + b x = 0 solved by factoring out x: "3x·(x − 2) = 0 ⇔ x = 0 oder x = 2", as a
// textbook does rather than the p-q formula with q = 0. False, writing nothing, where b/a is
// too long to write exactly.
bool factored_solution(Markup& out, const Examination& e) {
  const ExactPolynomial& slope = e.derivatives[1];
  if (slope.c[0].sign() != 0 || slope.c[1].sign() == 0 || slope.c[2].sign() == 0) return false;
  if (e.points.size() != 2) return false;
  const RoundedReal a = round_shown(slope.c[2]);
  const RoundedReal b = round_shown(slope.c[1]);
  const RoundedReal ratio = round_shown(slope.c[1] / slope.c[2]);
  if (!works_exactly(a) || !works_exactly(b) || !works_exactly(ratio)) return false;
  const RoundedReal one = round_shown(Rational{BigInteger(1), BigInteger(1)});
  out.open("p").text("f\u2032(x) = 0 \u21d4 ");
  write_formula(out, {{a, 2}, {b, 1}});
  out.text(" = 0 \u21d4 ");
  write_formula(out, {{a, 1}});
  out.text("\u00b7(");
  write_formula(out, {{one, 1}, {ratio, 0}});
  out.text(") = 0 \u21d4 x = ");
  value(out, e.points[0].x);
  out.text(" oder x = ");
  value(out, e.points[1].x);
  out.close("p").line();
  return true;
}

void necessary_condition(Markup& out, const Examination& e) {
  paragraph(out, {"Notwendige Bedingung: f\u2032(x) = 0."});
  const ExactPolynomial& slope = e.derivatives[1];
  if (factored_solution(out, e)) return;
  if (e.slope_working && pq_solution(out, e)) return;
  if (!e.slope_working && slope.c[1].sign() != 0) {
    out.open("p").text("f\u2032(x) = 0 \u21d4 ");
    linear_working(out, slope.c[1], slope.c[0], e.points.front().x);
    out.close("p").line();
    return;
  }
  const Formula written = formula_of(terms_of(slope));
  if (e.points.empty()) {
    paragraph(out, {"f\u2032(x) = 0 \u21d4 ", written.text, " = 0 hat keine L\u00f6sung."});
    return;
  }
  out.open("p").text({"f\u2032(x) = 0 \u21d4 ", written.text, " = 0 \u21d2 "});
  for (std::size_t i = 0; i < e.points.size(); ++i) {
    out.text({i == 0 ? "" : ", ", x_name(e, i), " "});
    is_value(out, e.points[i].x);
  }
  out.close("p").line();
}

}  // namespace

void derivatives_step(Markup& out, const Facts& facts) {
  open_step(out, Step::Ableitungen);
  static constexpr std::string_view kNames[] = {"f\u2032(x) ", "f\u2033(x) ", "f\u2034(x) "};
  out.open("ul").line();
  for (int order = 1; order <= 3; ++order) {
    const Formula derivative = formula_of(terms_of(facts.exam.derivatives[order]));
    item(out, {kNames[order - 1], relation_sign(derivative.exact), derivative.text});
  }
  out.close("ul").line();
  close_step(out);
}

void extreme_points_step(Markup& out, const Facts& facts) {
  open_step(out, Step::Extrempunkte);
  const Examination& e = facts.exam;
  if (e.derivatives[1].c[0].sign() == 0 && e.derivatives[1].c[1].sign() == 0 &&
      e.derivatives[1].c[2].sign() == 0) {
    paragraph(out, {"f\u2032(x) = 0 f\u00fcr jedes x: f ist konstant, es gibt keine "
                    "Extrempunkte."});
    close_step(out);
    return;
  }
  necessary_condition(out, e);
  const bool cubic = e.ends.degree == 3;
  if (e.points.empty()) {
    paragraph(out, {cubic ? "Es gibt keine Extrempunkte und keine Sattelpunkte."
                          : "Es gibt keine Extrempunkte."});
    close_step(out);
    return;
  }
  paragraph(out, {"Hinreichende Bedingung: f\u2032(x) = 0 und f\u2033(x) \u2260 0."});
  out.open("ul").line();
  for (std::size_t i = 0; i < e.points.size(); ++i) sufficient_line(out, e, i);
  out.close("ul").line();
  if (cubic && e.points.size() == 2) paragraph(out, {"Sattelpunkte: keine."});
  close_step(out);
}

namespace {

// An end of an interval in the chart: exact where it writes so, else by its name.
void chart_bound(Markup& out, const RoundedReal& x, std::string_view name) {
  if (writes_exactly(x)) {
    value(out, x);
  } else {
    place_name(out, name);
  }
}

void sign_chart(Markup& out, const Examination& e) {
  const SignChart& chart = e.sign_chart;
  const std::size_t n = chart.zeros.size();
  out.open("table", {{"class", "sign-chart"}}).line();
  out.open("tr").element("th", {{"scope", "row"}}, "x");
  for (std::size_t i = 0; i <= n; ++i) {
    if (i > 0) {
      out.open("td", {{"class", "turn"}});
      chart_bound(out, e.points[i - 1].x, x_name(e, i - 1));
      out.close("td");
    }
    out.open("td", {{"class", "interval"}});
    if (n == 0) {
      out.text("x \u2208 \u211d");
    } else if (i == 0) {
      out.text("x < ");
      chart_bound(out, e.points[0].x, x_name(e, 0));
    } else if (i == n) {
      out.text("x > ");
      chart_bound(out, e.points[n - 1].x, x_name(e, n - 1));
    } else {
      chart_bound(out, e.points[i - 1].x, x_name(e, i - 1));
      out.text(" < x < ");
      chart_bound(out, e.points[i].x, x_name(e, i));
    }
    out.close("td");
  }
  out.close("tr").line();
  out.open("tr").element("th", {{"scope", "row"}}, "f\u2032(x)");
  for (std::size_t i = 0; i <= n; ++i) {
    if (i > 0) out.element("td", {{"class", "turn"}}, "0");
    const SignInterval& interval = chart.intervals[i];
    out.open("td", {{"class", "interval"}, {"data-sign", interval.sign > 0 ? "+" : "-"}})
        .element("span", {{"class", "sign"}}, interval.sign > 0 ? "+" : kMinus);
    if (interval.test && works_exactly(round_shown(*interval.test))) {
      out.open("span", {{"class", "test"}});
      test_value(out, interval);
      out.close("span");
    }
    out.close("td");
  }
  out.close("tr").line();
  out.open("tr").element("th", {{"scope", "row"}}, "f");
  for (std::size_t i = 0; i <= n; ++i) {
    if (i > 0) out.element("td", {{"class", "turn"}}, name_of(e.points[i - 1]));
    out.element("td", {{"class", "interval"}}, chart.intervals[i].sign > 0 ? "\u2197" : "\u2198");
  }
  out.close("tr").line();
  out.close("table").line();
  // The digits of each end the chart names rather than writes, once beside it.
  bool named = false;
  for (std::size_t i = 0; i < n; ++i) {
    if (writes_exactly(e.points[i].x)) continue;
    if (named) {
      out.text(", ");
    } else {
      out.open("p").text("Dabei ist ");
    }
    named = true;
    place_name(out, x_name(e, i));
    out.text(" ");
    is_value(out, e.points[i].x);
  }
  if (named) out.text(".").close("p").line();
}

// Why f turns where it does, in one sentence after the chart; at a saddle point with its
// place, so that "0" is f′'s value there and not read as the place.
void reason(Markup& out, const Examination& e) {
  const std::size_t turns = e.monotonicity.turns.size();
  out.open("p");
  if (turns == 2) {
    out.text("f\u2032 wechselt an beiden Extremstellen das Vorzeichen:");
  } else if (turns == 1) {
    out.text("f\u2032 wechselt an der Extremstelle das Vorzeichen:");
  } else if (!e.points.empty()) {
    out.text("f\u2032(");
    argument(out, e.points.front().x, x_name(e, 0));
    out.text(") = 0, aber f\u2032 wechselt dort nicht das Vorzeichen:");
  } else {
    out.text("f\u2032 hat keine Nullstelle und wechselt nirgends das Vorzeichen:");
  }
  out.close("p").line();
}

}  // namespace

void monotonicity_step(Markup& out, const Facts& facts) {
  open_step(out, Step::Monotonie);
  const Examination& e = facts.exam;
  const Monotonicity& m = e.monotonicity;
  if (m.directions.front() == Direction::Constant) {
    paragraph(out, {"f\u2032(x) = 0 f\u00fcr jedes x: f ist konstant, also monoton steigend "
                    "und monoton fallend, aber nicht streng monoton."});
    close_step(out);
    return;
  }
  paragraph(out, {e.sign_chart.zeros.empty()
                      ? "Vorzeichentabelle von f\u2032, mit einem Testwert:"
                      : "Vorzeichentabelle von f\u2032, mit einem Testwert in jedem Intervall:"});
  sign_chart(out, e);
  reason(out, e);
  out.open("ul").line();
  for (std::size_t i = 0; i < m.directions.size(); ++i) {
    const std::string from = i == 0 ? "-inf" : exact_data(e.turns[i - 1]);
    const std::string to = i == m.turns.size() ? "+inf" : exact_data(e.turns[i]);
    out.open("li", {{"class", "interval"},
                    {"data-from", from},
                    {"data-to", to},
                    {"data-direction", direction_value(m.directions[i])}})
        .text({"streng monoton ", direction_value(m.directions[i]), " auf "});
    if (m.turns.empty()) {
      out.text("\u211d");
    } else {
      // The turns are the stationary points where the sign changes: all of them here.
      if (i == 0) {
        out.text("]\u2212\u221e");
      } else {
        out.text("[");
        chart_bound(out, e.turns[i - 1], x_name(e, i - 1));
      }
      out.text("; ");
      if (i == m.turns.size()) {
        out.text("\u221e[");
      } else {
        chart_bound(out, e.turns[i], x_name(e, i));
        out.text("]");
      }
    }
    out.close("li").line();
  }
  out.close("ul").line();
  close_step(out);
}

}  // namespace kurve
