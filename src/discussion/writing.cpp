// Paragraphs, numbers and points, appended piece by piece into the markup: in the page,
// every temporary string would cost code.
#include "discussion/writing.hpp"

namespace kurve {

std::vector<Term> terms_of(const ExactPolynomial& p, bool mirrored) {
  std::vector<Term> terms;
  for (int i = 3; i >= 0; --i) {
    terms.push_back(
        {exact_number(mirrored && i % 2 == 1 ? -p.c[i] : p.c[i]), p.c[i].sign() == 0, i});
  }
  return terms;
}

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

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the page's name, then the text's
void named_point(Markup& out, std::string_view data_name, std::string_view name,
                 const RoundedReal& x, const RoundedReal& y) {
  out.start("span")
      .attribute("class", "point")
      .attribute("data-name", data_name)
      .attribute("data-x", exact_data(x))
      .attribute("data-y", exact_data(y));
  exact_attributes(out, "data-exact-x", x);
  exact_attributes(out, "data-exact-y", y);
  out.finish();
  exact_point(out, name, x, y);
  out.close("span");
}

void exact_attributes(Markup& out, std::string_view name, const RoundedReal& value) {
  if (value.form) out.attribute(name, exact_form_data(shown_form(*value.form)));
}

std::string numbered(std::string_view letter, int number) {
  return std::string(letter) + (number == 0 ? "" : std::string(kSubscripts[number - 1]));
}

void open_step(Markup& out, Step step, std::initializer_list<Attribute> data) {
  out.start("section").attribute("class", "step").attribute("data-step", step_id(step));
  for (const Attribute& a : data) out.attribute(a.name, a.value);
  out.finish().element("h3", {}, step_title(step)).line();
}

void close_step(Markup& out) {
  out.close("section").line();
}

}  // namespace kurve
