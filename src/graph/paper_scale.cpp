// The squares chosen from the window, as 1, 2 or 5 · 10^k, and the numbers spaced along them.
#include "graph/paper_scale.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "graph/layout.hpp"

namespace kurve {
namespace {

constexpr double kMostColumns = 30;
constexpr double kMostRows = 24;
constexpr double kLeastColumns = 8;
// More squares on an axis than this would not fit a sheet: the picture is then a note.
constexpr std::int64_t kMostSquares = 40;

PaperAxis paper_axis(Range range, const TickStep& square) {
  const double first = std::floor(range.low / square.value);
  const double last = std::ceil(range.high / square.value);
  return {square, {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)}, 2};
}

// Numbers every 2 squares (1 cm), or every 5, 10 or 20 where they would touch, at values of
// 1, 2 or 5 · 10^k only (every 5 squares of 0.2, not every 2): side by side on the x axis, one
// above the other on the y axis.
void space_numbers(PaperAxis& axis, bool side_by_side) {
  for (const std::int64_t every : {2, 5, 10, 20}) {
    std::int64_t digits = every * axis.square.digit;
    while (digits % 10 == 0) digits /= 10;
    if (digits != 1 && digits != 2 && digits != 5) continue;
    axis.every = every;
    const double needed = side_by_side ? widest_paper_label(axis) + kLabelSpace : kFontSize * 1.2;
    if (static_cast<double>(every) * kSquare >= needed) return;
  }
}

// The shorter of the two ways to write digit · 10^exponent: "5000", "5·10¹²".
TickLabel shorter_label(std::int64_t digit, int exponent) {
  TickLabel plain = label_of(digit, exponent, false);
  TickLabel power = label_of(digit, exponent, true);
  return power.length() < plain.length() ? power : plain;
}

// The scale of an axis whose square is worth `value`: "1 ≙ 2 Kästchen", "1 Kästchen ≙ 10⁴".
std::string axis_scale(const TickStep& value) {
  if (value.exponent < 0) {
    std::int64_t squares = 1;
    for (int k = value.exponent; k < 0; ++k) squares *= 10;
    return "1 \u2259 " + std::to_string(squares / value.digit) + " K\u00e4stchen";
  }
  const TickLabel shorter = shorter_label(value.digit, value.exponent);
  std::string text = "1 K\u00e4stchen \u2259 " + shorter.text;
  // Raised digits as superscripts, so that the line is one text.
  static constexpr std::string_view kSuperscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3",
                                                       "\u2074", "\u2075", "\u2076", "\u2077",
                                                       "\u2078", "\u2079"};
  for (const char c : shorter.raised) {
    text += c >= '0' && c <= '9' ? kSuperscripts[c - '0'] : "\u207b";
  }
  return text;
}

}  // namespace

std::optional<SquaredPaper> squared_paper(const PlotWindow& window) {
  const double width = window.x_max - window.x_min;
  const double height = window.y_max - window.y_min;
  TickStep x_square = tick_step(width, kMostColumns);
  TickStep y_square = tick_step(height, kMostRows);
  const TickStep equal = x_square.value >= y_square.value ? x_square : y_square;
  if (width / equal.value >= kLeastColumns * (1 - 1e-9)) x_square = y_square = equal;
  SquaredPaper paper{paper_axis({window.x_min, window.x_max}, x_square),
                     paper_axis({window.y_min, window.y_max}, y_square), window};
  const TickRange& xs = paper.x.lines;
  const TickRange& ys = paper.y.lines;
  if (xs.last - xs.first > kMostSquares || ys.last - ys.first > kMostSquares) return std::nullopt;
  paper.window.x_min = static_cast<double>(xs.first) * x_square.value;
  paper.window.x_max = static_cast<double>(xs.last) * x_square.value;
  paper.window.y_min = static_cast<double>(ys.first) * y_square.value;
  paper.window.y_max = static_cast<double>(ys.last) * y_square.value;
  space_numbers(paper.x, true);
  space_numbers(paper.y, false);
  return paper;
}

TickLabel paper_label(const PaperAxis& axis, std::int64_t i) {
  return shorter_label(i * axis.square.digit, axis.square.exponent);
}

double widest_paper_label(const PaperAxis& axis) {
  double widest = 0;
  for (std::int64_t i = axis.lines.first; i <= axis.lines.last; ++i) {
    if (i % axis.every == 0) {
      widest = std::max(widest, label_width(paper_label(axis, i), kFontSize));
    }
  }
  return widest;
}

std::string scale_text(const SquaredPaper& paper) {
  return "K\u00e4stchen von 5 mm; x: " + axis_scale(paper.x.square) +
         ", y: " + axis_scale(paper.y.square);
}

}  // namespace kurve
