// The screen's graph around its frame: the light grid, the ticks, the axes, the tick labels
// under and beside the frame, and what the labels count from or in.
#pragma once

#include "graph/image_mapping.hpp"
#include "graph/ticks.hpp"
#include "markup/markup.hpp"

namespace kurve {

// Between the frame and the x labels: the lowest y label, centred on a tick at the frame's
// edge, reaches 0.65 of the font below it.
inline constexpr double kXLabelGap = 11.0;

// How far raised exponents reach above a row of labels: the x labels move down by as much,
// clear of the frame.
double raise_of(const AxisLabels& labels);

// The grid and the ticks at the labels' steps, the axes, the x labels under the frame (every
// one, or every second, fifth or tenth where they would run into each other), the y labels
// left of it, and where the labels do not say it themselves, what they count from or in:
// "y − 4·10⁹" or "y in Einheiten von 10³⁰⁰" above the frame, for x beneath the x labels.
void draw_screen_axes(Markup& out, const Mapping& map, const AxisLabels& xs, const AxisLabels& ys);

}  // namespace kurve
