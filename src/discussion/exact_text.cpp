// Exact values in the text as a textbook writes them: a fraction or a root in MathML, its
// rounded digits after "≈"; a finite decimal or a whole number plainly.
#include "discussion/writing.hpp"

namespace kurve {

void value(Markup& out, const ShownValue& v) {
  if (v.shows_form) {
    write_exact_form_math(out, *v.form);
    return;
  }
  number(out, v.number);
}

void is_value(Markup& out, const ShownValue& v) {
  if (v.shows_form) {
    out.text("= ");
    write_exact_form_math(out, *v.form);
    out.text({" ", kApprox, v.number.text()});
    return;
  }
  out.text({relation_sign(v.number.exact), v.number.text()});
}

void exact_point(Markup& out, std::string_view name, const ShownValue& x, const ShownValue& y) {
  // Exact forms where the whole point is exact, its digits alone where a coordinate is not.
  const auto exact = [](const ShownValue& v) { return v.shows_form || v.whole_digits; };
  if ((!x.shows_form && !y.shows_form) || !exact(x) || !exact(y)) {
    point(out, name, x.number, y.number);
    return;
  }
  // The exact point, then its digits: N₁(1 − √3 | 0) ≈ (−0.732051 | 0).
  out.text({name, "("});
  value(out, x);
  out.text(" | ");
  value(out, y);
  out.text({") ", kApprox, "(", x.number.text(), " | ", y.number.text(), ")"});
}

void write_formula(Markup& out, const std::vector<ShownTerm>& terms) {
  bool first = true;
  for (const ShownTerm& term : terms) {
    if (term.coefficient.zero) continue;
    const ShownNumber& digits = term.coefficient.number;
    const bool negative = digits.negative;
    out.text(first ? (negative ? std::string(kMinus) : std::string())
                   : std::string(negative ? " \u2212 " : " + "));
    first = false;
    const std::string x = term.power == 0   ? ""
                          : term.power == 1 ? "x"
                                            : "x" + superscript(term.power);
    if (term.coefficient.shows_form) {
      const ShownForm& form = *term.coefficient.form;
      write_exact_form_math(out, negative ? form.negated() : form);
      out.text(x);
      continue;
    }
    // A coefficient of exactly 1 is not written before x; a power of ten gets a dot.
    std::string written = term.power > 0 && digits.is_one() ? "" : digits.magnitude();
    if (term.power > 0 && digits.scientific) written += "\u00b7";
    out.text({written, x});
  }
  if (first) out.text("0");
}

}  // namespace kurve
