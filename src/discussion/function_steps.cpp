// The steps about f as a whole: where it is defined, its symmetry, its ends.
#include "discussion/writing.hpp"

namespace kurve {
namespace {

std::string_view symmetry_value(Symmetry s) {
  switch (s) {
    case Symmetry::YAxis:
      return "y-achse";
    case Symmetry::Origin:
      return "ursprung";
    case Symmetry::Both:
      return "beide";
    case Symmetry::None:
      break;
  }
  return "keine";
}

std::string_view limit_value(Limit limit) {
  return limit == Limit::PlusInfinity ? "+inf" : "-inf";
}

std::string_view limit_text(Limit limit) {
  return limit == Limit::PlusInfinity ? "+\u221e" : "\u2212\u221e";
}

}  // namespace

void definition_step(Markup& out) {
  open_step(out, Step::Definitionsbereich);
  paragraph(out, {"D = \u211d: f ist f\u00fcr jede reelle Zahl x definiert."});
  close_step(out);
}

void symmetry_step(Markup& out, const Facts& facts) {
  const Symmetry s = facts.exam.symmetry;
  open_step(out, Step::Symmetrie, {{"data-symmetry", symmetry_value(s)}});
  const Formula mirrored = formula_of(terms_of(facts.exam.derivatives[0], true));
  std::string_view equals =
      "; f(\u2212x) \u2260 f(x) und f(\u2212x) \u2260 \u2212f(x): Der Graph ist weder "
      "achsensymmetrisch zur y-Achse noch punktsymmetrisch zum Ursprung.";
  std::string_view result;
  switch (s) {
    case Symmetry::Both:
      equals = " = f(x) = \u2212f(x)";
      result = "Der Graph ist achsensymmetrisch zur y-Achse und punktsymmetrisch zum Ursprung.";
      break;
    case Symmetry::YAxis:
      equals = " = f(x)";
      result = "Der Graph ist achsensymmetrisch zur y-Achse.";
      break;
    case Symmetry::Origin:
      equals = " = \u2212f(x)";
      result = "Der Graph ist punktsymmetrisch zum Ursprung.";
      break;
    case Symmetry::None:
      break;
  }
  paragraph(out, {"f(\u2212x) ", relation_sign(mirrored.exact), mirrored.text, equals});
  // Without exact work, W and the vertex are not known.
  const bool cubic = facts.exam.ends.degree == 3 && !facts.exam.cut;
  if (cubic && s == Symmetry::Origin) {
    // An odd cubic's W is the origin: one sentence for the one point of symmetry.
    paragraph(out, {"Der Graph ist punktsymmetrisch zum Ursprung, der zugleich der Wendepunkt "
                    "W(0 | 0) ist."});
  } else if (!result.empty()) {
    paragraph(out, {result});
  }
  if (cubic && s != Symmetry::Origin) {
    out.open("p").text(
        "Wie jede Funktion dritten Grades ist er punktsymmetrisch zum "
        "Wendepunkt ");
    exact_point(out, "W", facts.exam.inflection_x, facts.exam.inflection_y);
    out.text(".").close("p").line();
  } else if (facts.exam.ends.degree == 2 && !facts.exam.cut) {
    out.open("p").text("Als Parabel ist er achsensymmetrisch zur Geraden x ");
    is_value(out, facts.exam.points.front().x);
    out.text(" durch den Scheitelpunkt.").close("p").line();
  }
  close_step(out);
}

void limits_step(Markup& out, const Facts& facts) {
  const EndBehaviour& ends = facts.exam.ends;
  if (ends.degree <= 0) {
    const ExactReal& a0 = facts.exam.derivatives[0].c[0];
    const std::string constant = exact_data(a0);
    open_step(out, Step::Unendlich,
              {{"data-plus-infinity", constant}, {"data-minus-infinity", constant}});
    const ShownNumber constant_value = exact_number(a0);
    paragraph(out,
              {"f ist konstant: f(x) ", relation_sign(constant_value.exact), constant_value.text(),
               " f\u00fcr jedes x, also auch f\u00fcr x \u2192 +\u221e und x \u2192 "
               "\u2212\u221e."});
    close_step(out);
    return;
  }
  open_step(out, Step::Unendlich,
            {{"data-plus-infinity", limit_value(ends.plus)},
             {"data-minus-infinity", limit_value(ends.minus)}});
  const Formula leading =
      formula_of({{exact_number(facts.exam.derivatives[0].c[ends.degree]), false, ends.degree}});
  paragraph(out, {"F\u00fcr gro\u00dfe |x| bestimmt der Summand mit der h\u00f6chsten Potenz, ",
                  leading.text, ", den Verlauf:"});
  out.open("ul").line();
  item(out, {"f\u00fcr x \u2192 +\u221e gilt f(x) \u2192 ", limit_text(ends.plus)});
  item(out, {"f\u00fcr x \u2192 \u2212\u221e gilt f(x) \u2192 ", limit_text(ends.minus)});
  out.close("ul").line();
  close_step(out);
}

}  // namespace kurve
