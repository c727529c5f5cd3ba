// A tick label's text and its raised exponent.
#include "graph/tick_label_text.hpp"

namespace kurve {

void label_text(Markup& out, const TickLabel& label) {
  out.text(label.text);
  if (!label.raised.empty()) {
    // SVG's y grows downward, so the negative dy moves the exponent up.
    out.start("tspan").attribute("dy", -kRaise).finish().text(label.raised).close("tspan");
  }
}

// Moves nothing itself: for Moved the caller passes the new place as x and y, and the state only
// adds the class. A covered label stays in the markup, with its position and text, though it is
// not displayed.
void axis_label(Markup& out, std::string_view axis, const TickLabel& label, double x, double y,
                std::string_view anchor, NumberState state) {
  out.start("text");
  if (state == NumberState::Covered) out.attribute("class", "covered").attribute("display", "none");
  if (state == NumberState::Moved) out.attribute("class", "moved");
  out.attribute("data-axis", axis).attribute("x", x).attribute("y", y);
  out.attribute("text-anchor", anchor).finish();
  label_text(out, label);
  out.close("text").line();
}

}  // namespace kurve
