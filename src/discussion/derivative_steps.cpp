// The steps of f′ and f″: the derivatives, the extreme points and where f rises or falls.
#include "discussion/writing.hpp"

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

// x₁ and x₂ in the order of x, x alone for the only one.
std::string x_name(const Examination& e, std::size_t i) {
  return e.points.size() == 1 ? "x" : numbered("x", static_cast<int>(i) + 1);
}

// The same as the page's data names it: "T1", "H", "S".
std::string data_name_of(const ExaminedPoint& p) {
  const std::string_view letter = p.kind == PointKind::Minimum   ? "T"
                                  : p.kind == PointKind::Maximum ? "H"
                                                                 : "S";
  return std::string(letter) + (p.number == 0 || letter == "S" ? "" : std::to_string(p.number));
}

void sufficient_line(Markup& out, const Examination& e, std::size_t i) {
  const ExaminedPoint& p = e.points[i];
  const ShownNumber x = exact_number(p.x);
  const ShownNumber s = exact_number(p.curvature);
  // f''(x1) rather than f''(0.333333) = 2: no "=" after a rounded argument.
  const std::string argument = x.exact ? x.text() : x_name(e, i);
  out.open("li").text({"f\u2033(", argument, ") ", relation_sign(s.exact), s.text()});
  switch (p.kind) {
    case PointKind::Undecided:
      out.text(
          ": die hinreichende Bedingung entscheidet hier nichts. f\u2032 hat dort eine "
          "doppelte Nullstelle und wechselt das Vorzeichen nicht: kein Extrempunkt, sondern "
          "ein Sattelpunkt ");
      break;
    case PointKind::Minimum:
      out.text(" > 0 \u21d2 Tiefpunkt ");
      break;
    case PointKind::Maximum:
      out.text(" < 0 \u21d2 Hochpunkt ");
      break;
  }
  named_point(out, data_name_of(p), name_of(p), p.x, p.y);
  if (p.kind == PointKind::Undecided) out.text(".");
  out.close("li").line();
}

std::string_view direction_value(Direction d) {
  return d == Direction::Rising ? "steigend" : "fallend";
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
  const Formula slope = formula_of(terms_of(e.derivatives[1]));
  if (e.derivatives[1].c[0].sign() == 0 && e.derivatives[1].c[1].sign() == 0 &&
      e.derivatives[1].c[2].sign() == 0) {
    paragraph(out, {"f\u2032(x) = 0 f\u00fcr jedes x: f ist konstant, es gibt keine "
                    "Extrempunkte."});
  } else if (e.points.empty()) {
    paragraph(out, {"Notwendige Bedingung: f\u2032(x) = 0 \u21d4 ", slope.text,
                    " = 0 hat keine L\u00f6sung. Es gibt keine Extrempunkte."});
  } else {
    out.open("p").text(
        {"Notwendige Bedingung: f\u2032(x) = 0 \u21d4 ", slope.text, " = 0 \u21d2 "});
    for (std::size_t i = 0; i < e.points.size(); ++i) {
      const ShownNumber x = exact_number(e.points[i].x);
      out.text({i == 0 ? "" : ", ", x_name(e, i), " ", relation_sign(x.exact), x.text()});
    }
    out.close("p").line();
    paragraph(out, {"Hinreichende Bedingung: f\u2032(x) = 0 und f\u2033(x) \u2260 0."});
    out.open("ul").line();
    for (std::size_t i = 0; i < e.points.size(); ++i) sufficient_line(out, e, i);
    out.close("ul").line();
  }
  close_step(out);
}

void monotonicity_step(Markup& out, const Facts& facts) {
  open_step(out, Step::Monotonie);
  const Monotonicity& m = facts.exam.monotonicity;
  if (m.directions.front() == Direction::Constant) {
    paragraph(out, {"f\u2032(x) = 0 f\u00fcr jedes x: f ist konstant, weder steigend noch "
                    "fallend."});
    close_step(out);
    return;
  }
  paragraph(out, {m.turns.empty() ? "f\u2032 wechselt nirgends das Vorzeichen:"
                                  : "f\u2032 wechselt an den Extremstellen das Vorzeichen:"});
  out.open("ul").line();
  for (std::size_t i = 0; i < m.directions.size(); ++i) {
    const std::string from = i == 0 ? "-inf" : exact_data(facts.exam.turns[i - 1]);
    const std::string to = i == m.turns.size() ? "+inf" : exact_data(facts.exam.turns[i]);
    out.open("li", {{"class", "interval"},
                    {"data-from", from},
                    {"data-to", to},
                    {"data-direction", direction_value(m.directions[i])}})
        .text({"streng monoton ", direction_value(m.directions[i]), " auf "});
    if (m.turns.empty()) {
      out.text("\u211d");
    } else {
      if (i == 0) {
        out.text("]\u2212\u221e");
      } else {
        out.text("[");
        number(out, exact_number(facts.exam.turns[i - 1]));
      }
      out.text("; ");
      if (i == m.turns.size()) {
        out.text("\u221e[");
      } else {
        number(out, exact_number(facts.exam.turns[i]));
        out.text("]");
      }
    }
    out.close("li").line();
  }
  out.close("ul").line();
  close_step(out);
}

}  // namespace kurve
