// A tick label as the SVG writes it, its exponent raised in full-size digits.
#pragma once

#include <string_view>

#include "graph/ticks.hpp"
#include "markup/markup.hpp"

namespace kurve {

inline constexpr double kRaise = 6.0;  // how far an exponent is raised

// The label's text, then its exponent in a tspan moved up by kRaise: "1.5·10" and a raised
// "9". Text after it in the same element stays raised until a tspan moves it down again, as
// the axis titles' do.
void label_text(Markup& out, const TickLabel& label);

// Where a squared paper's number stands: at its place, elsewhere (text.moved), or written at
// its place but not displayed (text.covered, display="none").
enum class NumberState {
  Shown,
  Covered,
  Moved,
};

// The label as a text of its own at (x, y), anchored at its "middle", "end" or "start":
//   <text data-axis="x" x="200.000000" y="281.000000" text-anchor="middle">−2</text>
void axis_label(Markup& out, std::string_view axis, const TickLabel& label, double x, double y,
                std::string_view anchor, NumberState state = NumberState::Shown);

}  // namespace kurve
