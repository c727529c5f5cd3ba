// The steps of f′ and f″: the derivatives, the extreme points and where f rises or falls.
#include "discussion/writing.hpp"

namespace kurve {
namespace {

void sufficient_line(Markup& out, const Facts& facts, const ExaminedPoint& p) {
  const ShownNumber x = shown_number(p.x);
  const ShownNumber s = shown_number(p.curvature);
  out.open("li").text({"f\u2033(", x.text(), ") ", relation_sign(s.exact), s.text()});
  switch (p.report.kind) {
    case PointKind::Undecided: {
      out.text(
          ": die hinreichende Bedingung entscheidet hier nichts (im Bericht: \u201enicht "
          "moeglich\u201c).");
      // f' has a double zero where its discriminant is exactly 0: f rises or falls through
      // it, a saddle point, which is the inflection point with a flat tangent.
      const Curvature& c = facts.exam.curvature;
      if (facts.exam.monotonicity.turns.empty() && c.turns && c.slope.sign() == 0) {
        out.text(
            " f\u2032 wechselt dort das Vorzeichen nicht: kein Extrempunkt, sondern ein "
            "Sattelpunkt ");
        point(out, "S", exact_number(c.x), exact_number(c.y));
        out.text(".");
      }
      break;
    }
    case PointKind::Minimum:
      out.text(" > 0 \u21d2 Tiefpunkt ");
      point(out, numbered("T", p.report.number), x, shown_number(p.y));
      break;
    case PointKind::Maximum:
      out.text({p.bends_down ? " < 0" : "", " \u21d2 Hochpunkt "});
      point(out, numbered("H", p.report.number), x, shown_number(p.y));
      break;
  }
  out.close("li").line();
}

// "Hinweis: ... wechselt f' bei x ≈ ... und bei x ≈ ... das Vorzeichen": where the exact
// turns are, when the report's rounded arithmetic found others.
void disagreement(Markup& out, const Examination& e) {
  out.open("p", {{"class", "note"}})
      .text(
          "Hinweis: Der Bericht rechnet mit gerundeten Gleitkommazahlen. Exakt gerechnet "
          "wechselt f\u2032 ");
  if (e.turns.empty()) out.text("nirgends");
  for (std::size_t i = 0; i < e.turns.size(); ++i) {
    const ShownNumber turn = shown_number(e.turns[i]);
    out.text({i == 0 ? "bei x " : " und bei x ", relation_sign(turn.exact), turn.text()});
  }
  out.text({" das Vorzeichen: f hat ", e.turns.empty() ? "keinen Extrempunkt" : "dort Extrempunkte",
            ". Die Monotonie unten ist exakt bestimmt."})
      .close("p")
      .line();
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
  switch (facts.analysis.extrema.count) {
    case RootCount::Everywhere:
      paragraph(out, {"f\u2032(x) = 0 f\u00fcr jedes x: f ist konstant, es gibt keine "
                      "Extrempunkte."});
      break;
    case RootCount::None:
      paragraph(out, {"Notwendige Bedingung: f\u2032(x) = 0 \u21d4 ", slope.text,
                      " = 0 hat keine L\u00f6sung. Es gibt keine Extrempunkte."});
      break;
    case RootCount::One:
    case RootCount::Two: {
      out.open("p").text(
          {"Notwendige Bedingung: f\u2032(x) = 0 \u21d4 ", slope.text, " = 0 \u21d2 "});
      for (std::size_t i = 0; i < e.points.size(); ++i) {
        const ShownNumber x = shown_number(e.points[i].x);
        out.text({i == 0 ? "" : ", ", numbered("x", e.points[i].report.number), " ",
                  relation_sign(x.exact), x.text()});
      }
      out.close("p").line();
      paragraph(out, {"Hinreichende Bedingung: f\u2032(x) = 0 und f\u2033(x) \u2260 0."});
      out.open("ul").line();
      for (const ExaminedPoint& p : e.points) sufficient_line(out, facts, p);
      out.close("ul").line();
      break;
    }
  }
  if (!e.report_agrees) disagreement(out, e);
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
  std::vector<ShownNumber> bounds;
  for (const ShownValue& turn : facts.exam.turns) bounds.push_back(shown_number(turn));
  paragraph(out, {m.turns.empty() ? "f\u2032 wechselt nirgends das Vorzeichen:"
                                  : "f\u2032 wechselt an den Extremstellen das Vorzeichen:"});
  out.open("ul").line();
  for (std::size_t i = 0; i < m.directions.size(); ++i) {
    out.open("li").text({"streng monoton ",
                         m.directions[i] == Direction::Rising ? "steigend" : "fallend", " auf "});
    if (m.turns.empty()) {
      out.text("\u211d");
    } else {
      if (i == 0) {
        out.text("]\u2212\u221e");
      } else {
        out.text("[");
        number(out, bounds[i - 1]);
      }
      out.text("; ");
      if (i == m.turns.size()) {
        out.text("\u221e[");
      } else {
        number(out, bounds[i]);
        out.text("]");
      }
    }
    out.close("li").line();
  }
  out.close("ul").line();
  close_step(out);
}

}  // namespace kurve
