// Which values f takes: all, from a parabola's vertex on, or its one value.
#include "discussion/working_text.hpp"

namespace kurve {

void value_range_step(Markup& out, const Facts& facts) {
  open_step(out, Step::Wertebereich);
  const ValueRange& range = facts.exam.range;
  const std::string bound = exact_data(facts.exam.range_bound);
  const bool up = range.kind == RangeKind::UpFrom;
  const bool all = range.kind == RangeKind::AllReals;
  out.open("p", {{"class", "range"},
                 {"data-low", all || range.kind == RangeKind::DownFrom ? "-inf" : bound},
                 {"data-high", all || up ? "+inf" : bound}});
  switch (range.kind) {
    case RangeKind::AllReals:
      if (facts.exam.ends.degree == 3) {
        out.text("Als Funktion dritten Grades nimmt f jeden Wert an: ");
      } else {
        // A line: its slope, the coefficient of x, is why it takes every value.
        out.text("Da die Steigung m ");
        is_value(out, round_shown(facts.exam.derivatives[0].c[1]));
        out.text(" \u2260 0 ist, nimmt f jeden Wert an: ");
      }
      out.text("W").element("sub", {}, "f").text(" = \u211d.");
      break;
    case RangeKind::UpFrom:
    case RangeKind::DownFrom: {
      out.text(up ? "Die Parabel ist nach oben ge\u00f6ffnet, ihr kleinster Wert ist der des "
                    "Tiefpunkts: "
                  : "Die Parabel ist nach unten ge\u00f6ffnet, ihr gr\u00f6\u00dfter Wert ist der "
                    "des Hochpunkts: ")
          .text("W")
          .element("sub", {}, "f")
          .text(up ? " = [" : " = ]\u2212\u221e; ");
      // A bound that is not written exactly is named, its digits after it, as the
      // monotonicity's intervals name theirs: never "[≈ −1.3·10⁻⁷; ∞[".
      const bool named = !writes_exactly(facts.exam.range_bound);
      const std::string_view name = up ? "y_T" : "y_H";
      if (named) {
        place_name(out, name);
      } else {
        value(out, facts.exam.range_bound);
      }
      out.text(up ? "; \u221e[" : "]");
      if (named) {
        out.text(" mit ");
        place_name(out, name);
        out.text(" ");
        is_value(out, facts.exam.range_bound);
      }
      out.text(".");
      break;
    }
    case RangeKind::Single:
      out.text("f ist konstant: W").element("sub", {}, "f").text(" = {");
      value(out, facts.exam.range_bound);
      out.text("}.");
      break;
  }
  out.close("p").line();
  close_step(out);
}

}  // namespace kurve
