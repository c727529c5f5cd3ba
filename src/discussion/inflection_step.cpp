// Where f turns from one bend to the other: W, the bends on either side, the tangent there.
#include "discussion/working_text.hpp"

namespace kurve {
namespace {

std::string_view bend_words(Bending bend) {
  switch (bend) {
    case Bending::Left:
      return "linksgekr\u00fcmmt";
    case Bending::Right:
      return "rechtsgekr\u00fcmmt";
    case Bending::Straight:
      break;
  }
  return "nicht gekr\u00fcmmt";
}

// "+ 2/3" or "− 2/3" after a term: the sign as the operator, then the magnitude.
void signed_term(Markup& out, bool negative, const ShownValue& magnitude) {
  out.text(negative ? " \u2212 " : " + ");
  value(out, magnitude);
}

// m = f′(x_W) = …; t(x) = m·(x − x_W) + y_W = … = m x + n, each number exact where it is
// short enough to write, else the tangent's rounded coefficients alone.
void tangent_working(Markup& out, const TangentSolution& t) {
  if (t.worked) {
    out.open("p").text("Steigung in W: $m = ");
    write_worked_value(out, t.slope_worked);
    out.close("p").line();
  }
  out.start("p")
      .attribute("class", "tangent")
      .attribute("data-slope", t.slope.data)
      .attribute("data-intercept", t.intercept.data);
  exact_attributes(out, "data-exact-slope", t.slope);
  exact_attributes(out, "data-exact-intercept", t.intercept);
  out.finish().text("Wendetangente: $t(x) ");
  if (!t.worked) {
    const Formula tangent =
        formula_of({{t.slope.number, t.slope_zero, 1}, {t.intercept.number, t.intercept_zero, 0}});
    out.text({relation_sign(tangent.exact), tangent.text}).close("p").line();
    return;
  }
  out.text("= m\u00b7(x \u2212 x").element("sub", {}, "W").text(") + y").element("sub", {}, "W");
  out.text(" = ");
  if (t.slope_negative) out.text(kMinus);
  value(out, t.slope_magnitude);
  out.text({"\u00b7(x ", t.x_negative ? "+ " : "\u2212 "});
  value(out, t.x_magnitude);
  out.text(")");
  signed_term(out, t.y_negative, t.y_magnitude);
  out.text(" = ");
  write_formula(out, std::vector<ShownTerm>{{t.slope, 1}, {t.intercept, 0}});
  out.close("p").line();
}

// "für x < 2/3", or "links von W" where x_W is rounded.
void side_of_w(Markup& out, const InflectionSolution& s, bool left) {
  if (!s.exact_x) {
    out.text(left ? "links von W" : "rechts von W");
    return;
  }
  out.text(left ? "f\u00fcr $x < " : "f\u00fcr $x > ");
  value(out, s.x);
  out.text("$");
}

// The bends either side of W with f″'s sign there: "f″ wechselt bei x = 1 das Vorzeichen:
// f″(0) = −6 < 0, also ist der Graph für x < 1 rechtsgekrümmt; …", or without test values
// "für x < 1 ist f″(x) < 0, der Graph ist rechtsgekrümmt; …".
void bends(Markup& out, const InflectionSolution& s) {
  out.open("p").text("Kr\u00fcmmung: ");
  if (!s.bends.empty()) {
    out.text("f\u2033 wechselt bei ");
    if (s.exact_x) {
      out.text("$x = ");
      value(out, s.x);
      out.text("$");
    } else {
      place_name(out, "x_W");
    }
    out.text(" das Vorzeichen: ");
  }
  for (int side = 0; side < 2; ++side) {
    const Bending bend = side == 0 ? s.before : s.after;
    if (side == 1) out.text("; ");
    if (!s.bends.empty()) {
      out.text("$");
      write_test_value(out, s.bends[static_cast<std::size_t>(side)]);
      out.text(side == 0 ? "$, also ist der Graph " : ", also ist er ");
      side_of_w(out, s, side == 0);
      out.text({" ", bend_words(bend)});
    } else {
      side_of_w(out, s, side == 0);
      out.text({" ist $f\u2033(x) ", bend == Bending::Left ? "> 0" : "< 0",
                side == 0 ? "$, der Graph ist " : ", er ist ", bend_words(bend)});
    }
  }
  out.text(".").close("p").line();
}

}  // namespace

void inflection_step(Markup& out, const InflectionSolution& s) {
  open_step(out, Step::Wendepunkt);
  if (s.kind != InflectionSolution::Kind::Turns) {
    if (s.kind == InflectionSolution::Kind::Straight) {
      paragraph(out, {"$f\u2033(x) = 0$ f\u00fcr jedes x: der Graph ist eine Gerade ohne "
                      "Kr\u00fcmmung und hat keinen Wendepunkt."});
    } else {
      const Formula second = formula_of(s.second);
      paragraph(out, {"$f\u2033(x) ", relation_sign(second.exact), second.text,
                      s.before == Bending::Left ? " > 0" : " < 0",
                      "$ f\u00fcr jedes x: kein Wendepunkt, der Graph ist \u00fcberall ",
                      bend_words(s.before), "."});
    }
    close_step(out);
    return;
  }
  out.open("p").text("Notwendige Bedingung: $f\u2033(x) = 0 \u21d4 ");
  write_linear_working(out, s.necessary);
  out.close("p").line();
  // The third derivative is a constant: with a rounded x, "f'''(0.666667) = 6" would put "="
  // after a rounded number, so its argument is then W's place by its name, x_W.
  out.open("p").text("Hinreichende Bedingung: $f\u2034(");
  if (s.exact_x) {
    value(out, s.x);
  } else {
    place_name(out, "x_W");
  }
  out.text({") ", relation_sign(s.third.exact), s.third.text(), " \u2260 0$ \u21d2 Wendepunkt; $"});
  write_worked_value(out, s.y);
  out.text(" \u21d2 ");
  named_point(out, s.w);
  out.close("p").line();
  bends(out, s);
  tangent_working(out, s.tangent);
  if (s.horizontal) {
    paragraph(out, {"Die Wendetangente ist waagerecht ($f\u2032 = 0$ in W): W ist ein "
                    "Sattelpunkt."});
  }
  close_step(out);
}

}  // namespace kurve
