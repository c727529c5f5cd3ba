// The steps about f as a whole: where it is defined, its symmetry, its ends.
#include "discussion/writing.hpp"

namespace kurve {
namespace {

// These spellings are the values the header's contract fixes for data-symmetry, so changing one
// breaks the page's tests. The switch has no default, which lets -Werror=switch catch a new kind;
// None leaves it for the return below.
std::string_view symmetry_value(SymmetrySolution::Kind kind) {
  switch (kind) {
    case SymmetrySolution::Kind::YAxis:
      return "y-achse";
    case SymmetrySolution::Kind::Origin:
      return "ursprung";
    case SymmetrySolution::Kind::Both:
      return "beide";
    case SymmetrySolution::Kind::None:
      break;
  }
  return "keine";
}

// What stands after f(−x) = …, ending its formula: the equations it makes, or that it makes
// none.
std::string_view mirrored_equals(SymmetrySolution::Kind kind) {
  // Each ending closes the "$" that symmetry_step opens before f(−x), so a new one has to hold an
  // odd number of "$". For x³ − x, mirrored as −x³ + x, the ending is " = −f(x)$".
  switch (kind) {
    case SymmetrySolution::Kind::Both:
      return " = f(x) = \u2212f(x)$";
    case SymmetrySolution::Kind::YAxis:
      return " = f(x)$";
    case SymmetrySolution::Kind::Origin:
      return " = \u2212f(x)$";
    case SymmetrySolution::Kind::None:
      break;
  }
  return "$; $f(\u2212x) \u2260 f(x)$ und $f(\u2212x) \u2260 \u2212f(x)$: Der Graph ist weder "
         "achsensymmetrisch zur y-Achse noch punktsymmetrisch zum Ursprung.";
}

// The symmetry in words; none where the line of f(−x) said there is none.
std::string_view symmetry_result(SymmetrySolution::Kind kind) {
  switch (kind) {
    case SymmetrySolution::Kind::Both:
      return "Der Graph ist achsensymmetrisch zur y-Achse und punktsymmetrisch zum Ursprung.";
    case SymmetrySolution::Kind::YAxis:
      return "Der Graph ist achsensymmetrisch zur y-Achse.";
    case SymmetrySolution::Kind::Origin:
      return "Der Graph ist punktsymmetrisch zum Ursprung.";
    case SymmetrySolution::Kind::None:
      break;
  }
  // Empty tells symmetry_step to write no result paragraph.
  return "";
}

// For the attributes, in plain ASCII as the contract spells them. Whatever is not PlusInfinity
// counts as minus, so a constant f must not get here: limits_step returns before.
std::string_view limit_value(LimitsSolution::Tends tends) {
  return tends == LimitsSolution::Tends::PlusInfinity ? "+inf" : "-inf";
}

// The same choice for the reader's eye, with the real signs; it stands inside a formula.
std::string_view limit_text(LimitsSolution::Tends tends) {
  return tends == LimitsSolution::Tends::PlusInfinity ? "+\u221e" : "\u2212\u221e";
}

}  // namespace

// Needs nothing from the solution, as a polynomial is defined on all of ℝ; so cut_steps can write
// it too.
void definition_step(Markup& out) {
  open_step(out, Step::Definitionsbereich);
  paragraph(out, {"$D = \u211d$: f ist f\u00fcr jede reelle Zahl x definiert."});
  close_step(out);
}

void symmetry_step(Markup& out, const SymmetrySolution& s) {
  open_step(out, Step::Symmetrie, {{"data-symmetry", symmetry_value(s.kind)}});
  const Formula mirrored = formula_of(s.mirrored);
  paragraph(
      out, {"$f(\u2212x) ", relation_sign(mirrored.exact), mirrored.text, mirrored_equals(s.kind)});
  const std::string_view result = symmetry_result(s.kind);
  // This sentence takes the place of the plain result, so that the symmetry to the origin is not
  // stated twice.
  if (s.also == SymmetrySolution::Also::OriginIsW) {
    paragraph(out, {"Der Graph ist punktsymmetrisch zum Ursprung, der zugleich der Wendepunkt "
                    "$W(0 | 0)$ ist (siehe Wendepunkt)."});
  } else if (!result.empty()) {
    paragraph(out, {result});
  }
  // Both sentences below say "er" for the graph, so "Der Graph" has to stand in a paragraph
  // before: mirrored_equals supplies it for None, the result sentence otherwise.
  if (s.also == SymmetrySolution::Also::W) {
    // W is named, not given: the step Wendepunkt works it out.
    paragraph(out, {"Wie jede Funktion dritten Grades ist er punktsymmetrisch zu seinem "
                    "Wendepunkt W (siehe Wendepunkt)."});
  } else if (s.also == SymmetrySolution::Also::Axis) {
    out.open("p").text("Als Parabel ist er achsensymmetrisch zur Geraden $x ");
    // is_value writes the relation sign itself, "=" or "≈", which is why the text before ends at
    // "$x ".
    is_value(out, s.axis);
    out.text("$ durch den Scheitelpunkt.").close("p").line();
  }
  close_step(out);
}

void limits_step(Markup& out, const LimitsSolution& s) {
  // A constant has no growing term: both attributes carry its digits, 4 and 4 for f(x) = 4, and
  // s.leading, s.plus and s.minus stay unread.
  if (s.constant) {
    open_step(out, Step::Unendlich,
              {{"data-plus-infinity", s.value.data}, {"data-minus-infinity", s.value.data}});
    paragraph(out,
              {"f ist konstant: $f(x) ", relation_sign(s.value.number.exact), s.value.number.text(),
               "$ f\u00fcr jedes x, also auch f\u00fcr $x \u2192 +\u221e$ und $x \u2192 "
               "\u2212\u221e$."});
    // The early return needs its own close_step, or the step's section would stay open.
    close_step(out);
    return;
  }
  open_step(
      out, Step::Unendlich,
      {{"data-plus-infinity", limit_value(s.plus)}, {"data-minus-infinity", limit_value(s.minus)}});
  // A formula of one term, x³ for x³ − 3x. Only its text is used, as no relation sign stands
  // before it.
  const Formula leading = formula_of({s.leading});
  paragraph(out, {"F\u00fcr gro\u00dfe |x| bestimmt der Summand mit der h\u00f6chsten Potenz, $",
                  leading.text, "$, den Verlauf:"});
  out.open("ul").line();
  // With −2x³ as leading term this line ends in −∞ and the next in +∞.
  item(out, {"f\u00fcr $x \u2192 +\u221e$ gilt $f(x) \u2192 ", limit_text(s.plus), "$"});
  item(out, {"f\u00fcr $x \u2192 \u2212\u221e$ gilt $f(x) \u2192 ", limit_text(s.minus), "$"});
  out.close("ul").line();
  close_step(out);
}

}  // namespace kurve
