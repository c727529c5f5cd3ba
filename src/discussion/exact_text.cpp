// Exact values in the text as a textbook writes them: a fraction or a root in MathML, its
// rounded digits after "≈"; a finite decimal or a whole number plainly.
#include "discussion/writing.hpp"

namespace kurve {
namespace {

// Longer forms read worse than their digits: a textbook writes (2 + √7)/3 or 2/3, not
// (−261 + 2√14430)/372, whose digits tell a student more; four digits a part at most.
constexpr int kLongestFormBits = 13;

}  // namespace

bool shows_form(const RoundedReal& v) {
  if (!v.form || v.fixed.exact || v.all_digits) return false;
  return v.form->bit_length() <= kLongestFormBits;
}

void value(Markup& out, const RoundedReal& v) {
  if (shows_form(v)) {
    write_exact_form_math(out, shown_form(*v.form));
    return;
  }
  number(out, exact_number(v));
}

void is_value(Markup& out, const RoundedReal& v) {
  const ShownNumber digits = exact_number(v);
  if (shows_form(v)) {
    out.text("= ");
    write_exact_form_math(out, shown_form(*v.form));
    out.text({" ", kApprox, digits.text()});
    return;
  }
  out.text({relation_sign(digits.exact), digits.text()});
}

void exact_point(Markup& out, std::string_view name, const RoundedReal& x, const RoundedReal& y) {
  // Exact forms where the whole point is exact, its digits alone where a coordinate is not.
  const auto exact = [](const RoundedReal& v) {
    return shows_form(v) || v.fixed.exact || v.all_digits;
  };
  if ((!shows_form(x) && !shows_form(y)) || !exact(x) || !exact(y)) {
    point(out, name, exact_number(x), exact_number(y));
    return;
  }
  // The exact point, then its digits: N₁(1 − √3 | 0) ≈ (−0.732051 | 0).
  out.text({name, "("});
  value(out, x);
  out.text(" | ");
  value(out, y);
  out.text({") ", kApprox, "(", exact_number(x).text(), " | ", exact_number(y).text(), ")"});
}

void write_formula(Markup& out, const std::vector<ExactTerm>& terms) {
  bool first = true;
  for (const ExactTerm& term : terms) {
    if (term.coefficient.fixed.exact && term.coefficient.fixed.digits == 0) continue;
    const ShownNumber digits = exact_number(term.coefficient);
    const bool negative = digits.negative;
    out.text(first ? (negative ? std::string(kMinus) : std::string())
                   : std::string(negative ? " \u2212 " : " + "));
    first = false;
    const std::string x = term.power == 0   ? ""
                          : term.power == 1 ? "x"
                                            : "x" + superscript(term.power);
    if (shows_form(term.coefficient)) {
      ExactForm magnitude = *term.coefficient.form;
      if (negative) {
        magnitude.whole = -magnitude.whole;
        magnitude.root_factor = -magnitude.root_factor;
      }
      write_exact_form_math(out, shown_form(magnitude));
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
