// Where f turns from one bend to the other: W, the bends on either side, the tangent there.
#include "discussion/working_text.hpp"

namespace kurve {
namespace {

std::string_view bend_words(Bend bend) {
  switch (bend) {
    case Bend::Left:
      return "linksgekr\u00fcmmt";
    case Bend::Right:
      return "rechtsgekr\u00fcmmt";
    case Bend::Straight:
      break;
  }
  return "nicht gekr\u00fcmmt";
}

// "+ 2/3" or "− 2/3" after a term: v's sign as the operator, its magnitude exactly.
void signed_term(Markup& out, const Rational& v) {
  out.text(v.sign() < 0 ? " \u2212 " : " + ");
  exact_value(out, v.sign() < 0 ? -v : v);
}

// m = f′(x_W) = …; t(x) = m·(x − x_W) + y_W = … = m x + n, each number exact where it is
// short enough to write, else the tangent's rounded coefficients alone.
void tangent_working(Markup& out, const Examination& e) {
  const Curvature& c = e.curvature;
  const bool exact = works_exactly(e.inflection_x) && works_exactly(e.inflection_y) &&
                     works_exactly(e.slope) && works_exactly(e.intercept);
  if (exact) {
    out.open("p").text("Steigung in W: m = ");
    worked_value(out, "f\u2032", e.derivatives[1], e.inflection_x, "x_W", e.slope);
    out.close("p").line();
  }
  out.start("p")
      .attribute("class", "tangent")
      .attribute("data-slope", exact_data(e.slope))
      .attribute("data-intercept", exact_data(e.intercept));
  exact_attributes(out, "data-exact-slope", e.slope);
  exact_attributes(out, "data-exact-intercept", e.intercept);
  out.finish().text("Wendetangente: t(x) ");
  if (!exact) {
    const Formula tangent = formula_of({{exact_number(e.slope), c.slope.sign() == 0, 1},
                                        {exact_number(e.intercept), c.intercept.sign() == 0, 0}});
    out.text({relation_sign(tangent.exact), tangent.text}).close("p").line();
    return;
  }
  out.text("= m\u00b7(x \u2212 x").element("sub", {}, "W").text(") + y").element("sub", {}, "W");
  out.text(" = ");
  if (c.slope.sign() < 0) out.text(kMinus);
  exact_value(out, c.slope.sign() < 0 ? -c.slope : c.slope);
  out.text({"\u00b7(x ", c.x.sign() < 0 ? "+ " : "\u2212 "});
  exact_value(out, c.x.sign() < 0 ? -c.x : c.x);
  out.text(")");
  signed_term(out, c.y);
  out.text(" = ");
  write_formula(out, {{e.slope, 1}, {e.intercept, 0}});
  out.close("p").line();
}

}  // namespace

void inflection_step(Markup& out, const Facts& facts) {
  open_step(out, Step::Wendepunkt);
  const Examination& e = facts.exam;
  const Curvature& c = e.curvature;
  const Formula second = formula_of(terms_of(e.derivatives[2]));
  if (!c.turns) {
    if (c.before == Bend::Straight) {
      paragraph(out, {"f\u2033(x) = 0 f\u00fcr jedes x: der Graph ist eine Gerade ohne "
                      "Kr\u00fcmmung und hat keinen Wendepunkt."});
    } else {
      paragraph(out, {"f\u2033(x) ", relation_sign(second.exact), second.text,
                      " \u2260 0 f\u00fcr jedes x: kein Wendepunkt. Der Graph ist \u00fcberall ",
                      bend_words(c.before), "."});
    }
    close_step(out);
    return;
  }
  const ShownNumber third = exact_number(e.derivatives[3].c[0]);
  out.open("p").text("Notwendige Bedingung: f\u2033(x) = 0 \u21d4 ");
  linear_working(out, e.derivatives[2].c[1], e.derivatives[2].c[0], e.inflection_x);
  out.close("p").line();
  // The third derivative is a constant: with a rounded x, "f'''(0.666667) = 6" would put "="
  // after a rounded number, so its argument is then W's place by its name, x_W.
  const bool exact_x = writes_exactly(e.inflection_x);
  out.open("p").text("Hinreichende Bedingung: f\u2034(");
  if (exact_x) {
    value(out, e.inflection_x);
  } else {
    place_name(out, "x_W");
  }
  out.text({") ", relation_sign(third.exact), third.text(), " \u2260 0 \u21d2 Wendepunkt; "});
  worked_value(out, "f", e.derivatives[0], e.inflection_x, "x_W", e.inflection_y);
  out.text(" \u21d2 ");
  named_point(out, "W", "W", e.inflection_x, e.inflection_y);
  out.close("p").line();
  if (exact_x) {
    out.open("p").text("Kr\u00fcmmung: f\u00fcr x < ");
    value(out, e.inflection_x);
    out.text({" ist der Graph ", bend_words(c.before), ", f\u00fcr x > "});
    value(out, e.inflection_x);
    out.text({" ", bend_words(c.after), "."}).close("p").line();
  } else {
    paragraph(out, {"Kr\u00fcmmung: links von W ist der Graph ", bend_words(c.before),
                    ", rechts von W ", bend_words(c.after), "."});
  }
  tangent_working(out, e);
  if (c.slope.sign() == 0) {
    paragraph(out, {"Die Wendetangente ist waagerecht (f\u2032 = 0 in W): W ist ein "
                    "Sattelpunkt."});
  }
  close_step(out);
}

}  // namespace kurve
