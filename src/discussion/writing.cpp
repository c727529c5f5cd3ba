// Paragraphs, numbers and points, appended piece by piece into the markup: in the page,
// every temporary string would cost code.
#include "discussion/writing.hpp"

namespace kurve {

// Turns prepared facts into markup pieces, appended in reading order straight to the Markup passed
// in. Small writers for numbers, names and arguments are combined into points, substitutions and
// whole working lines. Signs, brackets and factors are read from the records, not worked out here.
// A step's content belongs between open_step and close_step, since the first leaves its section
// open.
void paragraph(Markup& out, Pieces pieces) {
  out.open("p").text(pieces).close("p").line();
}

void item(Markup& out, Pieces pieces) {
  out.open("li").text(pieces).close("li").line();
}

void number(Markup& out, const ShownNumber& n) {
  out.text({n.exact ? "" : kApprox, n.text()});
}

void point(Markup& out, std::string_view name, const ShownNumber& x, const ShownNumber& y) {
  // One sign before the bracket covers both coordinates; if only one is rounded, number() marks
  // that one alone.
  if (!x.exact && !y.exact) {
    out.text({name, " ", kApprox, "(", x.text(), " | ", y.text(), ")"});
    return;
  }
  out.text({name, "("});
  number(out, x);
  out.text(" | ");
  number(out, y);
  out.text(")");
}

void named_point(Markup& out, const NamedPoint& p) {
  out.start("span")
      .attribute("class", "point")
      .attribute("data-name", p.data_name)
      .attribute("data-x", p.x.data)
      .attribute("data-y", p.y.data);
  // These must come before finish(), and each adds nothing when the value has no form.
  exact_attributes(out, "data-exact-x", p.x);
  exact_attributes(out, "data-exact-y", p.y);
  out.finish();
  exact_point(out, p.name, p.x, p.y);
  out.close("span");
}

void exact_attributes(Markup& out, std::string_view name, const ShownValue& value) {
  if (value.form) out.attribute(name, exact_form_data(*value.form));
}

void place_name(Markup& out, std::string_view name) {
  // Splits at the first underscore, so further ones stay in the subscript.
  const std::size_t under = name.find('_');
  if (under == std::string_view::npos) {
    out.text(name);
    return;
  }
  out.text(name.substr(0, under)).element("sub", {}, name.substr(under + 1));
}

void write_argument(Markup& out, const Argument& argument) {
  if (argument.by_value) {
    value(out, argument.value);
  } else {
    place_name(out, argument.name);
  }
}

// For x² − 2x + 1 at 3 this gives "3² − 2·3 + 1": the sign comes from minus, so magnitude is
// written without one.
void write_substitution(Markup& out, const Substitution& s) {
  bool first = true;
  for (const Substitution::Term& term : s.terms) {
    out.text(first ? (term.minus ? kMinus : "") : (term.minus ? " \u2212 " : " + "));
    first = false;
    if (term.power == 0) {
      out.text(term.magnitude.text());
      continue;
    }
    if (term.factor) out.text({term.magnitude.text(), "\u00b7"});
    // Without brackets, −2 squared would read as −2².
    if (term.bracketed) out.text("(");
    value(out, s.x);
    if (term.bracketed) out.text(")");
    if (term.power >= 2) out.text(superscript(term.power));
  }
  // No term was written, so the sum is 0 and the line still has a right-hand side.
  if (first) out.text("0");
}

void write_worked_value(Markup& out, const WorkedValue& w) {
  out.text({w.function, "("});
  write_argument(out, w.argument);
  out.text(") ");
  if (w.substitution) {
    out.text("= ");
    write_substitution(out, *w.substitution);
    out.text(" ");
  }
  is_value(out, w.result);
}

void write_linear_working(Markup& out, const LinearWorking& w) {
  write_formula(out, w.equation);
  out.text(" = 0");
  // Isolating gives the middle step: 2x − 6 = 0 ⇔ 2x = 6 ⇔ x = 3.
  if (w.isolated) {
    out.text(" \u21d4 ");
    write_formula(out, std::vector<ShownTerm>{w.slope});
    out.text(" = ");
    value(out, w.minus_constant);
  }
  out.text(" \u21d4 x ");
  is_value(out, w.x);
}

void write_test_value(Markup& out, const TestValue& t) {
  out.text(t.second ? "f\u2033(" : "f\u2032(");
  value(out, t.x);
  out.text(") ");
  is_value(out, t.slope);
  out.text(t.positive ? " > 0" : " < 0");
}

void linear_factor(Markup& out, const LinearFactor& factor) {
  // The sign is that of −r: a root of −2 gives (x + 2).
  out.text(factor.plus ? "(x + " : "(x \u2212 ");
  value(out, factor.magnitude);
  out.text(")");
}

std::string numbered(std::string_view letter, int number) {
  // number must be 0 to 3, as kSubscripts has three entries; 2 takes kSubscripts[1].
  return std::string(letter) + (number == 0 ? "" : std::string(kSubscripts[number - 1]));
}

void open_step(Markup& out, Step step, std::initializer_list<Attribute> data) {
  out.start("section").attribute("class", "step").attribute("data-step", step_id(step));
  // The caller's attributes have to be added before finish() ends the tag.
  for (const Attribute& a : data) out.attribute(a.name, a.value);
  out.finish().element("h3", {}, step_title(step)).line();
}

void close_step(Markup& out) {
  out.close("section").line();
}

}  // namespace kurve
