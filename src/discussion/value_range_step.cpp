// Which values f takes: all, from a parabola's vertex on, or its one value.
#include "discussion/writing.hpp"

namespace kurve {

// Writes the range paragraph of the step from a solution that is already decided: s.kind alone
// chooses the wording, and no bound is computed here. The bounds go out twice, as data attributes
// for the page and as an interval for the reader. Every case ends with its own full stop before
// the shared closing of paragraph and section.
void value_range_step(Markup& out, const RangeSolution& s) {
  open_step(out, Step::Wertebereich);
  using Kind = RangeSolution::Kind;
  const bool up = s.kind == Kind::UpFrom;
  const bool all = s.kind == Kind::AllReals;
  // An end without a bound becomes -inf or +inf. Single matches neither test, so both attributes
  // carry the same bound.data.
  out.open("p", {{"class", "range"},
                 {"data-low", all || s.kind == Kind::DownFrom ? "-inf" : s.bound.data},
                 {"data-high", all || up ? "+inf" : s.bound.data}});
  switch (s.kind) {
    case Kind::AllReals:
      if (s.line) {
        // A line: its slope, the coefficient of x, is why it takes every value.
        out.text("Da die Steigung $m ");
        is_value(out, s.slope);
        out.text(" \u2260 0$ ist, nimmt f jeden Wert an: ");
      } else {
        out.text("Als Funktion dritten Grades nimmt f jeden Wert an: ");
      }
      out.text("$W").element("sub", {}, "f").text(" = \u211d$.");
      break;
    case Kind::UpFrom:
    case Kind::DownFrom:
      out.text(up ? "Die Parabel ist nach oben ge\u00f6ffnet, ihr kleinster Wert ist der des "
                    "Tiefpunkts: "
                  : "Die Parabel ist nach unten ge\u00f6ffnet, ihr gr\u00f6\u00dfter Wert ist der "
                    "des Hochpunkts: ")
          .text("$W")
          .element("sub", {}, "f")
          .text(up ? " = [" : " = ]\u2212\u221e; ");
      // With a name the interval holds only that name, and its value follows after "mit";
      // otherwise the value stands in the interval itself.
      if (s.named) {
        place_name(out, s.name);
      } else {
        value(out, s.bound);
      }
      // This $ ends the formula begun before W, so the "mit" part has to open a new one.
      out.text(up ? "; \u221e[$" : "]$");
      if (s.named) {
        out.text(" mit $");
        place_name(out, s.name);
        out.text(" ");
        is_value(out, s.bound);
        out.text("$");
      }
      out.text(".");
      break;
    case Kind::Single:
      out.text("f ist konstant: $W").element("sub", {}, "f").text(" = {");
      value(out, s.bound);
      out.text("}$.");
      break;
  }
  out.close("p").line();
  close_step(out);
}

}  // namespace kurve
