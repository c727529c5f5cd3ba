// The two pictures composed from their parts: the frame, the axes of the screen or of squared
// paper, the curve, the marks and their names, and the lines under the picture.
#include "graph/graph_svg.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graph/axes.hpp"
#include "graph/caption.hpp"
#include "graph/curve_element.hpp"
#include "graph/image_mapping.hpp"
#include "graph/label_placement.hpp"
#include "graph/layout.hpp"
#include "graph/marked_points.hpp"
#include "graph/paper_axes.hpp"
#include "graph/paper_scale.hpp"
#include "graph/plot_window.hpp"
#include "graph/point_marks.hpp"
#include "graph/point_names.hpp"
#include "graph/screen_axes.hpp"
#include "graph/svg_frame.hpp"
#include "graph/ticks.hpp"

namespace kurve {
namespace {

constexpr double kPlotHeight = 240.0;
constexpr double kTop = 26.0;        // room for the y-axis' arrow and name
constexpr double kTitledTop = 40.0;  // and for what the y labels count from or in

// What both pictures draw over their axes: the curve, clipped to the frame by the clip path
// `clip`, then the marks and the names.
void curve_and_points(Markup& out, const Mapping& map, Coefficients f, const MarkedPoints& marked,
                      std::string_view clip, const std::vector<PlacedName>& names) {
  draw_curve(out, map, f, marked, clip);
  draw_marks(out, map, marked);
  draw_names(out, names);
}

std::string screen_picture(Coefficients f, const MarkedPoints& marked, const PlotWindow& window) {
  const AxisLabels ys = axis_labels(window.y_ticks, window.y_step);
  const AxisLabels xs = axis_labels(window.x_min, window.x_max, window.x_step, window.x_in_unit);
  const double left = frame_left(widest_label(ys, kFontSize));
  const bool y_titled = ys.from_offset || ys.in_unit;
  const Mapping map{window, left, y_titled ? kTitledTop : kTop, frame_width(left), kPlotHeight};
  const double caption_baseline = map.bottom() + kXLabelGap + raise_of(xs) +
                                  kFontSize * (xs.from_offset || xs.in_unit ? 3.6 : 2.4);
  bool any_left_out = false;
  for (std::size_t i = 0; i < marked.count; ++i) any_left_out = any_left_out || window.left_out[i];
  const double height = caption_baseline + (any_left_out ? 28 : 10);

  Markup out;
  const std::string caption = caption_text(f);
  start_svg(out, "graph");
  // In CSS pixels, kImageWidth wide.
  static_assert(kImageWidth == 400);
  out.attribute("width", "400").attribute("height", height);
  out.open_attribute("viewBox").text("0 0 400 ").number(height).close_attribute();
  picture_head(out, "graph-frame", map, marked, f, caption, std::nullopt);
  draw_frame(out, map);
  draw_screen_axes(out, map, xs, ys);
  curve_and_points(
      out, map, f, marked, "graph-frame",
      place_names(map, marked, f, {curve_samples(map, f), mark_boxes(map, marked), {}}));
  centred_line(out, kImageWidth, "caption", caption_baseline, caption, kFontSize);
  if (any_left_out) outside_line(out, marked, window, caption_baseline + 18);
  return finish_picture(out);
}

// drawn, where given, takes the paper's x range once the picture is whole.
std::string paper_picture(Coefficients f, const MarkedPoints& marked, const PlotWindow& window,
                          std::optional<DrawingInterval>* drawn) {
  const std::optional<SquaredPaper> paper = squared_paper(window);
  if (!paper) return no_picture_note();
  const PlotWindow& w = paper->window;
  const double left = axis_in_window(w, Axis::Y) ? 30.0 : frame_left(widest_paper_label(paper->y));
  const Mapping map{w, left, kTop,
                    static_cast<double>(paper->x.lines.last - paper->x.lines.first) * kSquare,
                    static_cast<double>(paper->y.lines.last - paper->y.lines.first) * kSquare};
  const double caption_baseline = map.bottom() + (axis_in_window(w, Axis::X) ? 12 : 34) + kFontSize;
  const double width = std::max(map.right() + kRightRoom, kImageWidth);
  const double height = caption_baseline + 28;

  Markup out;
  const std::string caption = caption_text(f);
  start_svg(out, "graph-paper");
  // As printed: a unit is a quarter mm.
  out.open_attribute("width").number(width / 4).text("mm").close_attribute();
  out.open_attribute("height").number(height / 4).text("mm").close_attribute();
  out.open_attribute("viewBox").text("0 0 ").number(width).text(" ");
  out.number(height).close_attribute();
  picture_head(out, "paper-frame", map, marked, f, caption,
               Squares{paper->x.square.value, paper->y.square.value});
  // The numbers that the curve and the marks leave free at their places; the names, clear of
  // them where they find room so; then the numbers covered at their places, by the curve, a
  // mark or a name, where they find room elsewhere.
  const std::vector<Point> curve = curve_samples(map, f);
  std::vector<Box> clear = mark_boxes(map, marked);
  std::vector<PaperNumber> numbers = paper_numbers(map, *paper);
  uncover_numbers(numbers, map, curve, clear);
  std::vector<Box> free_numbers;
  for (const PaperNumber& number : numbers) {
    if (number.at == 0) free_numbers.push_back(number.places[0].box);
  }
  const std::vector<PlacedName> names = place_names(map, marked, f, {curve, clear, free_numbers});
  // A number moved beside a name keeps a blank's width from it, so that the two do not read
  // as one ("3T = N₂").
  for (const PlacedName& name : names) {
    clear.push_back({name.box.left - 5, name.box.top - 2, name.box.right + 5, name.box.bottom + 2});
  }
  move_numbers(numbers, map, curve, clear);
  draw_paper_axes(out, map, *paper, numbers);
  curve_and_points(out, map, f, marked, "paper-frame", names);
  centred_line(out, width, "caption", caption_baseline, caption, kFontSize);
  centred_line(out, width, "scale", caption_baseline + 18, scale_text(*paper), 12);
  if (drawn != nullptr && out.whole()) {
    const PaperAxis& x = paper->x;
    *drawn = DrawingInterval{x.lines.first, x.lines.last, x.square.digit, x.square.exponent};
  }
  return finish_picture(out);
}

// The picture on the screen or on squared paper of f's marked points, in the window chosen for
// them; the note where no window exists. The choice is a flag, not a function pointer: Asyncify
// takes any indirect call for one that may wait for input and instruments its callers.
std::string picture_of(const Analysis& analysis, const Examination& examination, bool paper,
                       std::optional<DrawingInterval>* drawn = nullptr) {
  MarkTexts texts;
  const MarkedPoints marked = marked_points(analysis, examination, texts);
  const std::optional<PlotWindow> window = choose_window(analysis.coefficients, marked);
  if (!window) return no_picture_note();
  return paper ? paper_picture(analysis.coefficients, marked, *window, drawn)
               : screen_picture(analysis.coefficients, marked, *window);
}

}  // namespace

std::string graph_paper_svg(const Analysis& analysis, const Examination& examination,
                            std::optional<DrawingInterval>* drawn) {
  return picture_of(analysis, examination, true, drawn);
}

std::string graph_svg(const Analysis& analysis, const Examination& examination) {
  return picture_of(analysis, examination, false);
}

}  // namespace kurve
