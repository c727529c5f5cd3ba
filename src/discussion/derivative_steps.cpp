// The steps of f′ and f″: the derivatives, the extreme points and where f rises or falls,
// each written from its record of the solution.
#include "discussion/working_text.hpp"

namespace kurve {
namespace {

// "f′(x) = −3·(x − 1)² ≤ 0 für jedes x, und f′ hat keine Nullstelle außer x = 1; ",
// "f′(x) = 3x² ≥ 0 …": the saddle point's f′ as the square it is, x its place.
void squared_slope(Markup& out, const SquaredSlope& square, const ShownValue& x) {
  // Writes f′ as a number times a square, which cannot change its sign; only the sign of the
  // number decides between ≤ 0 and ≥ 0. magnitude is written after its own minus, so it must not
  // carry one.
  out.text({"$f\u2032(x) = ", square.negative ? kMinus : ""});
  value(out, square.magnitude);
  // 3x², 3·10⁻⁷·x², 3·(x − 1)²
  if (square.root || square.magnitude.scientific) out.text("\u00b7");
  if (square.root) {
    linear_factor(out, square.at);
  } else {
    out.text("x");
  }
  out.text({square.negative ? "\u00b2 \u2264 0" : "\u00b2 \u2265 0",
            "$ f\u00fcr jedes x, und f\u2032 hat keine Nullstelle au\u00dfer $x = "});
  value(out, x);
  // Ends its formula, unlike the texts of the criteria below: what follows begins its own or goes
  // on in words.
  out.text("$; ");
}

// "x₁ ≈ −0.79: f′(−1) = 2 > 0, f′(1) = −6 < 0: Vorzeichenwechsel von + nach − ⇒ Hochpunkt; ",
// the next formula begun
void sign_change_test(Markup& out, const StationarySolution& p) {
  out.text("$");
  place_name(out, p.place);  // x_S with its subscript
  out.text({" ", relation_sign(p.x.number.exact), p.x.number.text(), "$: $"});
  // Needs two test values, the first to the left and the second to the right of the place, since
  // "von + nach −" is read in that order.
  write_test_value(out, p.around[0]);
  out.text("$, $");
  write_test_value(out, p.around[1]);
  // The verdict comes from p.kind and not from the two values, so the record must keep them in
  // agreement. Each text ends by beginning the formula for the y value, which sufficient_line
  // writes next.
  switch (p.kind) {
    case StationaryKind::Saddle:
      out.text("$: kein Vorzeichenwechsel von f\u2032 \u21d2 Sattelpunkt; $");
      return;
    case StationaryKind::Minimum:
      out.text("$: Vorzeichenwechsel von \u2212 nach + \u21d2 Tiefpunkt; $");
      return;
    case StationaryKind::Maximum:
      out.text("$: Vorzeichenwechsel von + nach \u2212 \u21d2 Hochpunkt; $");
      return;
  }
}

void sufficient_by_second(Markup& out, const StationarySolution& p, const SquaredSlope& square) {
  out.text("$");
  write_worked_value(out, p.second);
  // For x³ − 3x, f″(x) = 6x gives 6 > 0 at 1, a low point, and −6 < 0 at −1, a high point. At a
  // saddle point f″ is 0, which decides nothing, so the sign of f′ on both sides has to show it.
  switch (p.kind) {
    case StationaryKind::Saddle:
      out.text("$: keine Entscheidung, daher das Vorzeichenwechselkriterium: ");
      // f′ has no other zero and keeps its sign: the square says it, the test values show it.
      if (square.written) squared_slope(out, square, p.x);
      // Here the test values are optional, unlike in sign_change_test. Each one begins and ends
      // its own formula, so the words after them stand outside.
      if (!p.around.empty()) {
        for (std::size_t i = 0; i < p.around.size(); ++i) {
          out.text(i > 0 ? ", $" : "$");
          write_test_value(out, p.around[i]);
          out.text("$");
        }
        out.text(": ");
      }
      out.text("kein Vorzeichenwechsel von f\u2032 \u21d2 Sattelpunkt; $");
      break;
    case StationaryKind::Minimum:
      out.text(" > 0$ \u21d2 Tiefpunkt; $");
      break;
    case StationaryKind::Maximum:
      out.text(" < 0$ \u21d2 Hochpunkt; $");
      break;
  }
}

void sufficient_line(Markup& out, const StationarySolution& p, const SquaredSlope& square) {
  out.open("li");
  if (p.by_sign_change) {
    // f′ has no other zero and keeps its sign: the square says it before the test values.
    if (p.kind == StationaryKind::Saddle && square.written) squared_slope(out, square, p.x);
    sign_change_test(out, p);
  } else {
    sufficient_by_second(out, p, square);
  }
  // Continues the formula each branch above has left open; a new branch must end with "; $" as
  // well.
  write_worked_value(out, p.y);
  out.text(" \u21d2 ");
  named_point(out, p.point);
  // p.zero is the name of the double zero at this place, empty where there is none. It ties this
  // extreme point to the remark zero_list makes from the other side.
  if (!p.zero.empty()) {
    out.text({", zugleich die doppelte Nullstelle ", p.zero,
              ": der Graph ber\u00fchrt dort die x-Achse"});
  }
  out.close("li").line();
}

// "x₁ = −1, x₂ = 1": the stationary points' places with their values, each a formula, the
// first begun before.
void places(Markup& out, const std::vector<StationarySolution>& points) {
  // Between two places one formula ends and the next begins. The last is left open, so the caller
  // decides what follows it.
  for (std::size_t i = 0; i < points.size(); ++i) {
    out.text(i == 0 ? "" : "$, $");
    place_name(out, points[i].place);
    out.text(" ");
    is_value(out, points[i].x);
  }
}

// f′(x) = 0 solved by the record's method.
void necessary_condition(Markup& out, const ExtremaSolution& s) {
  paragraph(out, {"Notwendige Bedingung: $f\u2032(x) = 0$."});
  switch (s.method) {
    // For x³ − 3x² the line reads 3x² − 6x = 0 ⇔ 3x·(x − 2) = 0 ⇔ x = 0 oder x = 2. It reads
    // points[0] and points[1], so this method needs both.
    case ExtremaSolution::Method::Factored:
      out.open("p").text("$f\u2032(x) = 0 \u21d4 ");
      write_formula(out, s.factored.equation);
      out.text(" = 0 \u21d4 ");
      write_formula(out, std::vector<ShownTerm>{s.factored.factor});
      out.text("\u00b7(");
      write_formula(out, s.factored.rest);
      out.text(") = 0 \u21d4 x = ");
      value(out, s.points[0].x);
      out.text("$ oder $x = ");
      value(out, s.points[1].x);
      out.close("p").line();
      return;
    case ExtremaSolution::Method::Pq:
      write_pq_line(out, s.pq);
      // An extra line giving the places under the names the following criteria use.
      if (s.listed) {
        out.open("p").text("$");
        places(out, s.points);
        out.close("p").line();
      }
      return;
    case ExtremaSolution::Method::Linear:
      out.open("p").text("$f\u2032(x) = 0 \u21d4 ");
      write_linear_working(out, s.linear);
      out.close("p").line();
      return;
    // For 2x + 1 the line is "2 = 0 hat keine Lösung". extreme_points_step then finds no points
    // and ends with its own sentence.
    case ExtremaSolution::Method::NoSolution:
      paragraph(out, {"$f\u2032(x) = 0 \u21d4 ", formula_of(s.slope).text,
                      " = 0$ hat keine L\u00f6sung."});
      return;
    case ExtremaSolution::Method::Listed:
      out.open("p").text({"$f\u2032(x) = 0 \u21d4 ", formula_of(s.slope).text, " = 0 \u21d2 "});
      places(out, s.points);
      out.close("p").line();
      return;
    // Not reached from extreme_points_step, which answers a constant f itself; the case completes
    // the switch.
    case ExtremaSolution::Method::Constant:
      return;
  }
}

}  // namespace

void derivatives_step(Markup& out, const DerivativesSolution& s) {
  open_step(out, Step::Ableitungen);
  out.open("ul").line();
  // The labels end before the relation sign, because each formula decides for itself whether its
  // sign says exact or rounded. The pointers avoid copying the lists of terms.
  const std::pair<std::string_view, const std::vector<Term>*> derivatives[] = {
      {"f\u2032(x) ", &s.first}, {"f\u2033(x) ", &s.second}, {"f\u2034(x) ", &s.third}};
  for (const auto& [name, terms] : derivatives) {
    const Formula derivative = formula_of(*terms);
    item(out, {"$", name, relation_sign(derivative.exact), derivative.text});
  }
  out.close("ul").line();
  close_step(out);
}

void extreme_points_step(Markup& out, const ExtremaSolution& s) {
  open_step(out, Step::Extrempunkte);
  // Each early return has to close the step first, as open_step has already begun it.
  if (s.method == ExtremaSolution::Method::Constant) {
    paragraph(out, {"$f\u2032(x) = 0$ f\u00fcr jedes x: f ist konstant, es gibt keine "
                    "Extrempunkte."});
    close_step(out);
    return;
  }
  necessary_condition(out, s);
  if (s.points.empty()) {
    paragraph(out, {s.cubic ? "f hat keine Extrempunkte und keine Sattelpunkte."
                            : "f hat keine Extrempunkte."});
    close_step(out);
    return;
  }
  // This sentence announces one criterion for the whole step, while each point chooses its own by
  // by_sign_change; the record has to keep the two consistent.
  paragraph(
      out, {s.sign_change ? "Hinreichende Bedingung: $f\u2032(x) = 0$ und f\u2032 wechselt "
                            "dort das Vorzeichen (Vorzeichenwechselkriterium)."
                          : "Hinreichende Bedingung: $f\u2032(x) = 0$ und $f\u2033(x) \u2260 0$."});
  out.open("ul").line();
  for (const StationarySolution& p : s.points) sufficient_line(out, p, s.square);
  out.close("ul").line();
  if (s.no_saddle) paragraph(out, {"Sattelpunkte: keine."});
  if (s.saddle_only) paragraph(out, {"f hat keine Extrempunkte."});
  close_step(out);
}

namespace {

// An end of an interval in the chart: exact where it writes so, else by its name.
void bound(Markup& out, const IntervalBound& b) {
  // A named end appears without digits here; sign_chart gives them below the table from
  // chart.named.
  if (b.exact) {
    value(out, b.x);
  } else {
    place_name(out, b.name);
  }
}

// Writes three rows with the same columns: an interval, then a turn, then the next interval.
// zeros[i - 1] is the turn to the left of interval i, so there must be one zero fewer than
// intervals. For x³ − 3x the first row is x < −1, −1, −1 < x < 1, 1, x > 1.
void sign_chart(Markup& out, const SignChartSolution& chart) {
  out.open("table", {{"class", "sign-chart"}}).line();
  out.open("tr").element("th", {{"scope", "row"}}, "x");
  for (std::size_t i = 0; i < chart.intervals.size(); ++i) {
    if (i > 0) {
      out.open("td", {{"class", "turn"}});
      bound(out, chart.zeros[i - 1].place);
      out.close("td");
    }
    const ChartInterval& interval = chart.intervals[i];
    out.open("td", {{"class", "interval"}}).text("$");
    // An absent end stands for infinity on that side; with both absent the one interval is the
    // whole line.
    if (!interval.low && !interval.high) {
      out.text("x \u2208 \u211d");
    } else if (!interval.low) {
      out.text("x < ");
      bound(out, *interval.high);
    } else if (!interval.high) {
      out.text("x > ");
      bound(out, *interval.low);
    } else {
      bound(out, *interval.low);
      out.text(" < x < ");
      bound(out, *interval.high);
    }
    out.close("td");
  }
  out.close("tr").line();
  out.open("tr").element("th", {{"scope", "row"}}, "f\u2032(x)");
  for (std::size_t i = 0; i < chart.intervals.size(); ++i) {
    if (i > 0) out.element("td", {{"class", "turn"}}, "0");
    const ChartInterval& interval = chart.intervals[i];
    // The attribute holds a plain "-" for a program to compare, while the visible cell shows
    // kMinus.
    out.open("td", {{"class", "interval"}, {"data-sign", interval.rising ? "+" : "-"}})
        .element("span", {{"class", "sign"}}, interval.rising ? "+" : kMinus);
    if (interval.test) {
      out.open("span", {{"class", "test"}}).text("$");
      write_test_value(out, *interval.test);
      out.close("span");
    }
    out.close("td");
  }
  out.close("tr").line();
  out.open("tr").element("th", {{"scope", "row"}}, "f");
  for (std::size_t i = 0; i < chart.intervals.size(); ++i) {
    if (i > 0) out.element("td", {{"class", "turn"}}, chart.zeros[i - 1].letter);
    // The arrow repeats the sign above it: where f′ is positive f rises, where it is negative f
    // falls.
    out.element("td", {{"class", "interval"}}, chart.intervals[i].rising ? "\u2197" : "\u2198");
  }
  out.close("tr").line();
  out.close("table").line();
  // The digits of each end the chart names rather than writes, once beside it.
  if (chart.named.empty()) return;
  out.open("p").text("Dabei ist ");
  for (std::size_t i = 0; i < chart.named.size(); ++i) {
    out.text(i > 0 ? "$, $" : "$");
    place_name(out, chart.named[i].name);
    out.text(" ");
    is_value(out, chart.named[i].x);
  }
  out.text("$.").close("p").line();
}

// Why f turns where it does, in one sentence after the chart.
void reason(Markup& out, const MonotonicitySolution& s) {
  // Each sentence ends in a colon, because monotonicity_step writes the list of intervals right
  // after it. NoChange also needs s.saddle for the place it names.
  out.open("p");
  switch (s.reason) {
    case TurnReason::BothTurns:
      out.text("f\u2032 wechselt an beiden Extremstellen das Vorzeichen:");
      break;
    case TurnReason::OneTurn:
      out.text("f\u2032 wechselt an der Extremstelle das Vorzeichen:");
      break;
    case TurnReason::NoChange:
      out.text("$f\u2032(");
      write_argument(out, s.saddle);
      out.text(") = 0$, aber f\u2032 wechselt dort nicht das Vorzeichen:");
      break;
    case TurnReason::NoZero:
      out.text("f\u2032 hat keine Nullstelle und wechselt nirgends das Vorzeichen:");
      break;
  }
  out.close("p").line();
}

}  // namespace

void monotonicity_step(Markup& out, const MonotonicitySolution& s) {
  open_step(out, Step::Monotonie);
  // A constant f keeps its order in both directions without ever changing its value, so it is
  // rising and falling but neither strictly. It has no sign to chart, hence the early end.
  if (s.constant) {
    paragraph(out, {"$f\u2032(x) = 0$ f\u00fcr jedes x: f ist konstant, also monoton steigend "
                    "und monoton fallend, aber nicht streng monoton."});
    close_step(out);
    return;
  }
  paragraph(out, {s.chart.zeros.empty()
                      ? "Vorzeichentabelle von f\u2032, mit einem Testwert:"
                      : "Vorzeichentabelle von f\u2032, mit einem Testwert in jedem Intervall:"});
  sign_chart(out, s.chart);
  reason(out, s);
  out.open("ul").line();
  // This list is separate from the chart's intervals: x³ has two rising ones around its saddle
  // point, yet rises strictly on all of ℝ, so one entry can cover both.
  for (const MonotonicInterval& interval : s.intervals) {
    const std::string_view direction = interval.rising ? "steigend" : "fallend";
    out.open("li", {{"class", "interval"},
                    {"data-from", interval.from},
                    {"data-to", interval.to},
                    {"data-direction", direction}})
        .text({"streng monoton ", direction, " auf $"});
    if (!interval.low && !interval.high) {
      out.text("\u211d");
    } else {
      // Finite ends are included, since strict monotonicity still holds with the point where f′ is
      // 0. At infinity the bracket turns outwards for an open end: "]−∞; −1]", "[−1; 1]", "[1;
      // ∞[".
      if (interval.low) {
        out.text("[");
        bound(out, *interval.low);
      } else {
        out.text("]\u2212\u221e");
      }
      out.text("; ");
      if (interval.high) {
        bound(out, *interval.high);
        out.text("]");
      } else {
        out.text("\u221e[");
      }
    }
    out.close("li").line();
  }
  out.close("ul").line();
  close_step(out);
}

}  // namespace kurve
