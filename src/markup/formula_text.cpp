// Terms joined by + and −, each coefficient with the exponent of x raised.
#include "markup/formula_text.hpp"

namespace kurve {
namespace {

std::string power_of_x(int power) {
  if (power == 0) return "";
  if (power == 1) return "x";
  return "x" + superscript(power);
}

}  // namespace

Formula formula_of(const std::vector<Term>& terms) {
  Formula formula{"", true};
  for (const Term& term : terms) {
    if (term.zero) continue;
    formula.exact = formula.exact && term.coefficient.exact;
    const ShownNumber& c = term.coefficient;
    const bool negative = c.negative;
    // A coefficient of exactly 1 is not written before x.
    std::string number = term.power > 0 && c.is_one() ? "" : c.magnitude();
    // A power of ten before x reads better with a dot between: 2·10⁻⁷·x.
    if (term.power > 0 && c.scientific) number += "\u00b7";
    if (formula.text.empty()) {
      formula.text = (negative ? std::string(kMinus) : "") + number + power_of_x(term.power);
    } else {
      formula.text += (negative ? " \u2212 " : " + ") + number + power_of_x(term.power);
    }
  }
  if (formula.text.empty()) formula.text = "0";
  return formula;
}

std::string relation(const Formula& formula) {
  return (formula.exact ? "= " : "\u2248 ") + formula.text;
}

}  // namespace kurve
