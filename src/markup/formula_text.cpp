// Terms joined by + and −, each coefficient with the exponent of x raised.
#include "markup/formula_text.hpp"

namespace kurve {
namespace {

constexpr std::string_view kMinus = "\u2212";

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
    std::string number = term.coefficient.text;
    const bool negative = number.rfind(kMinus, 0) == 0;
    if (negative) number.erase(0, kMinus.size());
    // A coefficient of exactly 1 is not written before x.
    if (term.power > 0 && term.coefficient.exact && number == "1") number.clear();
    // A power of ten before x reads better with a dot between: 2·10⁻⁷·x.
    if (!number.empty() && term.power > 0 && number.find("\u00b7") != std::string::npos) {
      number += "\u00b7";
    }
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
