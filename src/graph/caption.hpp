// The lines under the picture: f(x) as a teacher writes it, and beneath it the paper's scale
// or what the window leaves out.
#pragma once

#include <string>
#include <string_view>

#include "graph/marked_points.hpp"
#include "graph/plot_window.hpp"
#include "markup/markup.hpp"
#include "report/cubic.hpp"

namespace kurve {

// f(x) as the caption and the title write it, coefficients too long for a line with six
// significant digits (and "≈" then): "f(x) = x³ − 3x".
std::string caption_text(Coefficients f);

// A line of text under the picture, text.`name`, centred, at most `size` high and smaller
// where it would not fit the image's width. Near that width the browser is held to the width
// measured here: WebKit rounds every letter's advance to whole pixels and so writes up to 5 %
// wider.
void centred_line(Markup& out, double image_width, std::string_view name, double baseline,
                  std::string_view text, double size);

// Under the caption, what the window leaves out, named as the discussion names it:
// "Außerhalb des Bildes: N₁ bei x ≈ 20.1".
void outside_line(Markup& out, const MarkedPoints& marked, const PlotWindow& window,
                  double baseline);

}  // namespace kurve
