// Squared paper's scale: what a square of 5 mm is worth on each axis, the window widened to
// whole squares, which lines carry a number, and the scale as the line under the caption
// states it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "graph/plot_window.hpp"
#include "graph/ticks.hpp"

namespace kurve {

// A square, 5 mm, in the image's units of a quarter millimetre.
inline constexpr double kSquare = 20;

// One axis of squared paper: the value of a square (1, 2 or 5 · 10^k), the indices of its
// lines (line i at i times that value), and on every how many squares a number stands.
struct PaperAxis {
  TickStep square;
  TickRange lines;
  std::int64_t every;
};

// The paper's two axes, and the window they cover: its ends on the first and last lines.
struct SquaredPaper {
  PaperAxis x;
  PaperAxis y;
  PlotWindow window;
};

// The same value a square on both axes where the picture then fits a sheet of A4 (at most 30
// squares wide, 24 high, and a square more at either end) and is at least 8 squares wide;
// else a value for each axis. The numbers every 2 squares (1 cm), or every 5, 10 or 20 where
// they would touch, at values of 1, 2 or 5 · 10^k only: side by side on the x axis, one above
// the other on the y axis. Nothing where an axis would need more than 40 squares.
//   x^3 - 3x    -> 0.5 a square on both axes, a number every 2 squares
//   x^3 - 10^9x -> x: 5000 a square, y: 5·10^12
std::optional<SquaredPaper> squared_paper(const PlotWindow& window);

// The number at line i of an axis, written out, or as a power where that is shorter.
TickLabel paper_label(const PaperAxis& axis, std::int64_t i);

// The widest of the numbers written, every `axis.every` squares.
double widest_paper_label(const PaperAxis& axis);

// "Kästchen von 5 mm; x: 1 ≙ 2 Kästchen, y: 1 Kästchen ≙ 10⁴": the scale of each axis, in
// whole squares for a unit where a square is a part of one, else a square's value.
std::string scale_text(const SquaredPaper& paper);

}  // namespace kurve
