// The note on coefficients typed as rounded fractions: which fraction each is near, that f is
// discussed with the numbers typed, and the whole multiple the fractions would give.
#include "discussion/writing.hpp"

namespace kurve {
namespace {

// "a", "a und b", "a, b und c": the typed numbers or their fractions.
void listed(Markup& out, const std::vector<ShownValue>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out.text(i + 1 == values.size() ? " und " : ", ");
    value(out, values[i]);
  }
}

}  // namespace

void near_fraction_note(Markup& out, const NearFractionNote& s) {
  if (s.typed.empty()) return;
  const bool one = s.typed.size() == 1;
  out.open("p", {{"class", "note"}, {"data-typed", "nahe-bruch"}});
  listed(out, s.typed);
  out.text(one ? " liegt nahe bei " : " liegen nahe bei ");
  listed(out, s.fractions);
  if (one) {
    out.text(", ist aber nicht ");
    value(out, s.fractions[0]);
    out.text(": Diskutiert wird f mit der eingegebenen Zahl ");
    value(out, s.typed[0]);
    out.text(".");
  } else {
    out.text(", sind aber nicht diese Br\u00fcche: Diskutiert wird f mit den eingegebenen Zahlen.");
  }
  if (s.multiple) {
    out.text(" Mit ");
    if (one) {
      value(out, s.fractions[0]);
    } else {
      out.text("den Br\u00fcchen");
    }
    out.text(" h\u00e4tte ");
    value(out, *s.multiple);
    out.text("\u00b7f(x) = ");
    write_formula(out, s.whole);
    out.text({" ganze Koeffizienten und ",
              s.degree == 3   ? "dieselben Null-, Extrem- und Wendestellen"
              : s.degree == 2 ? "dieselben Null- und Extremstellen"
                              : "dieselbe Nullstelle",
              " wie f."});
  }
  out.close("p").line();
}

}  // namespace kurve
