// Where f turns from one bend to the other: W, the bends on either side, the tangent there.
#include "discussion/writing.hpp"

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
  const ShownNumber x = exact_number(e.inflection_x);
  const ShownNumber third = exact_number(e.derivatives[3].c[0]);
  paragraph(out, {"Notwendige Bedingung: f\u2033(x) = 0 \u21d4 ", second.text, " = 0 \u21d2 x ",
                  relation_sign(x.exact), x.text()});
  // The third derivative is a constant: with a rounded x, "f'''(0.666667) = 6" would put "="
  // after a rounded number, so its argument is x itself.
  out.open("p").text({"Hinreichende Bedingung: f\u2034(", x.exact ? x.text() : "x", ") ",
                      relation_sign(third.exact), third.text(), " \u2260 0 \u21d2 Wendepunkt "});
  named_point(out, "W", "W", e.inflection_x, e.inflection_y);
  out.close("p").line();
  out.open("p").text("Kr\u00fcmmung: f\u00fcr x < ");
  number(out, x);
  out.text({" ist der Graph ", bend_words(c.before), ", f\u00fcr x > "});
  number(out, x);
  out.text({" ", bend_words(c.after), "."}).close("p").line();
  const Formula tangent = formula_of({{exact_number(e.slope), c.slope.sign() == 0, 1},
                                      {exact_number(e.intercept), c.intercept.sign() == 0, 0}});
  out.start("p")
      .attribute("class", "tangent")
      .attribute("data-slope", exact_data(e.slope))
      .attribute("data-intercept", exact_data(e.intercept));
  exact_attributes(out, "data-exact-slope", e.slope);
  exact_attributes(out, "data-exact-intercept", e.intercept);
  out.finish()
      .text({"Wendetangente: t(x) ", relation_sign(tangent.exact), tangent.text})
      .close("p")
      .line();
  if (c.slope.sign() == 0) {
    paragraph(out, {"Die Wendetangente ist waagerecht (f\u2032 = 0 in W): W ist ein "
                    "Sattelpunkt."});
  }
  close_step(out);
}

}  // namespace kurve
