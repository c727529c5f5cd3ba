// Composes the graph's SVG from the window, the ticks, the Bezier segments and the points.
#include "graph/graph_svg.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "graph/bezier.hpp"
#include "graph/marked_points.hpp"
#include "graph/plot_window.hpp"
#include "graph/ticks.hpp"

namespace kurve {
namespace {

// The image is 400 by 300 units (open_image); the plot leaves room for tick labels left and
// below, and for the arrows above and to the right.
constexpr double kLeft = 44.0;
constexpr double kTop = 16.0;
constexpr double kPlotWidth = 340.0;
constexpr double kPlotHeight = 256.0;
constexpr int kMostXSteps = 6;
constexpr int kMostYSteps = 6;
// Beyond this many steps from 0 a tick's index would not be exact: such a range gets no
// ticks (it cannot happen for a window chosen around the report's points).
constexpr double kFarthestTick = 1e12;

constexpr std::string_view kInk = "#1a1a1a";     // 17:1 on white
constexpr std::string_view kCurve = "#0645ad";   // 7.9:1
constexpr std::string_view kPoints = "#b3261e";  // 6.4:1
constexpr std::string_view kFrame = "#767676";   // 4.5:1

// From the function's plane to the image's units.
struct Mapping {
  PlotWindow window;
  double x_scale;
  double y_scale;

  double x(double value) const { return kLeft + (value - window.x_min) * x_scale; }
  double y(double value) const { return kTop + (window.y_max - value) * y_scale; }
};

// Appends the parts in order: texts as they are, doubles as numbers.
class Writer {
 public:
  explicit Writer(SvgText& svg) : svg_(svg) {}

  Writer& operator<<(std::string_view text) {
    append(svg_, text);
    return *this;
  }
  Writer& operator<<(const char* text) { return *this << std::string_view(text); }
  Writer& operator<<(double value) {
    append_number(svg_, value);
    return *this;
  }

 private:
  SvgText& svg_;
};

void open_image(Writer& out) {
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"graph\" role=\"img\" width=\"400\" "
         "height=\"300\" viewBox=\"0 0 400 300\" font-family=\"system-ui, sans-serif\" "
         "font-size=\"12\" fill=\""
      << kInk << "\">\n";
}

void title(Writer& out, Coefficients f) {
  out << "<title>Graph von f(x) = " << f.a0 << " + " << f.a1 << "\u00b7x + " << f.a2
      << "\u00b7x\u00b2 + " << f.a3 << "\u00b7x\u00b3</title>\n";
}

void description(Writer& out, const PlotWindow& window, const MarkedPoints& marked) {
  out << "<desc>Die Kurve von f f\u00fcr x von " << window.x_min << " bis " << window.x_max << ".";
  if (marked.count == 0) out << " Kein Punkt ist markiert.";
  for (std::size_t i = 0; i < marked.count; ++i) {
    const MarkedPoint& p = marked.points[i];
    out << " " << kind_words(p.kind) << " " << p.name << " bei x = " << p.point.x
        << " und y = " << p.point.y << ".";
  }
  out << "</desc>\n";
}

void frame(Writer& out) {
  out << "<defs><clipPath id=\"graph-frame\"><rect x=\"" << kLeft << "\" y=\"" << kTop
      << "\" width=\"" << kPlotWidth << "\" height=\"" << kPlotHeight
      << "\"/></clipPath></defs>\n<rect class=\"frame\" x=\"" << kLeft << "\" y=\"" << kTop
      << "\" width=\"" << kPlotWidth << "\" height=\"" << kPlotHeight
      << "\" fill=\"#fff\" stroke=\"" << kFrame << "\"/>\n";
}

// Where an axis crosses the other: at 0 when 0 is in the range, else at the nearer edge.
double axis_at(double zero, double low, double high) {
  return std::clamp(zero, std::min(low, high), std::max(low, high));
}

void axes(Writer& out, const Mapping& map) {
  const double x_axis = axis_at(map.y(0.0), kTop, kTop + kPlotHeight);
  const double y_axis = axis_at(map.x(0.0), kLeft, kLeft + kPlotWidth);
  const double x_tip = kLeft + kPlotWidth + 12.0;
  const double y_tip = kTop - 12.0;
  out << "<g class=\"axes\" stroke=\"" << kInk << "\">\n"
      << "<path d=\"M" << kLeft << " " << x_axis << "H" << x_tip << "\"/>\n"
      << "<path d=\"M" << y_axis << " " << kTop + kPlotHeight << "V" << y_tip << "\"/>\n"
      << "<path class=\"arrow\" d=\"M" << x_tip << " " << x_axis << "l-8 -4v8z\"/>\n"
      << "<path class=\"arrow\" d=\"M" << y_axis << " " << y_tip << "l-4 8h8z\"/>\n"
      << "</g>\n"
      << "<text class=\"axis-name\" x=\"" << x_tip << "\" y=\"" << x_axis - 8.0
      << "\" text-anchor=\"end\" font-style=\"italic\">x</text>\n"
      << "<text class=\"axis-name\" x=\"" << y_axis + 8.0 << "\" y=\"" << y_tip + 8.0
      << "\" font-style=\"italic\">y</text>\n";
}

void label_text(Writer& out, const TickLabel& label) {
  out << label.text();
  if (!label.exponent().empty()) {
    out << "<tspan dy=\"-5\" font-size=\"9\">" << label.exponent() << "</tspan>";
  }
}

// The indices of the ticks in a range, or none when they would not be exact.
struct TickRange {
  std::int64_t first;
  std::int64_t last;
};

struct Interval {
  double low;
  double high;
};

TickRange ticks_in(Interval range, const TickStep& step) {
  const double first = std::ceil(range.low / step.value);
  const double last = std::floor(range.high / step.value);
  if (!(std::fabs(first) <= kFarthestTick && std::fabs(last) <= kFarthestTick)) return {1, 0};
  return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

void ticks(Writer& out, const Mapping& map) {
  const PlotWindow& w = map.window;
  const double x_axis = axis_at(map.y(0.0), kTop, kTop + kPlotHeight);
  const double y_axis = axis_at(map.x(0.0), kLeft, kLeft + kPlotWidth);
  const TickStep x_step = tick_step(w.x_max - w.x_min, kMostXSteps);
  const TickStep y_step = tick_step(w.y_max - w.y_min, kMostYSteps);
  const TickRange xs = ticks_in({w.x_min, w.x_max}, x_step);
  const TickRange ys = ticks_in({w.y_min, w.y_max}, y_step);

  out << "<g class=\"ticks\" stroke=\"" << kInk << "\">\n";
  for (std::int64_t i = xs.first; i <= xs.last; ++i) {
    const double at = map.x(static_cast<double>(i) * x_step.value);
    out << "<path d=\"M" << at << " " << x_axis - 4.0 << "v8\"/>\n";
  }
  for (std::int64_t i = ys.first; i <= ys.last; ++i) {
    const double at = map.y(static_cast<double>(i) * y_step.value);
    out << "<path d=\"M" << y_axis - 4.0 << " " << at << "h8\"/>\n";
  }
  out << "</g>\n<g class=\"tick-labels\">\n";
  // The origin's 0 once, left of the y-axis; the other labels centred under their ticks.
  for (std::int64_t i = xs.first; i <= xs.last; ++i) {
    const double at = map.x(static_cast<double>(i) * x_step.value);
    out << "<text x=\"" << (i == 0 ? at - 4.0 : at) << "\" y=\"" << x_axis + 16.0
        << "\" text-anchor=\"" << (i == 0 ? "end" : "middle") << "\">";
    label_text(out, tick_label(x_step, i));
    out << "</text>\n";
  }
  for (std::int64_t i = ys.first; i <= ys.last; ++i) {
    if (i == 0) continue;
    const double at = map.y(static_cast<double>(i) * y_step.value);
    out << "<text x=\"" << y_axis - 7.0 << "\" y=\"" << at + 4.0 << "\" text-anchor=\"end\">";
    label_text(out, tick_label(y_step, i));
    out << "</text>\n";
  }
  out << "</g>\n";
}

void curve(Writer& out, const Mapping& map, Coefficients f, const MarkedPoints& marked) {
  // The segments end at the marked points, so the curve passes through them to the bit.
  // In increasing order, each once (sorted by insertion).
  std::array<double, kMostMarkedPoints> splits{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < marked.count; ++i) {
    const double x = marked.points[i].point.x;
    if (!(x > map.window.x_min && x < map.window.x_max)) continue;
    std::size_t at = 0;
    while (at < count && splits[at] < x) ++at;
    if (at < count && splits[at] == x) continue;
    for (std::size_t j = count; j > at; --j) splits[j] = splits[j - 1];
    splits[at] = x;
    ++count;
  }

  out << "<path class=\"curve\" fill=\"none\" stroke=\"" << kCurve
      << "\" stroke-width=\"2\" clip-path=\"url(#graph-frame)\" d=\"";
  double from = map.window.x_min;
  for (std::size_t i = 0; i <= count; ++i) {
    const double to = i < count ? splits[i] : map.window.x_max;
    const BezierSegment s = cubic_as_bezier(f, from, to);
    if (i == 0) out << "M" << map.x(s.start.x) << " " << map.y(s.start.y);
    out << "C" << map.x(s.control1.x) << " " << map.y(s.control1.y) << " " << map.x(s.control2.x)
        << " " << map.y(s.control2.y) << " " << map.x(s.end.x) << " " << map.y(s.end.y);
    from = to;
  }
  out << "\"/>\n";
}

void points(Writer& out, const Mapping& map, const MarkedPoints& marked) {
  out << "<g class=\"points\" fill=\"" << kPoints << "\">\n";
  for (std::size_t i = 0; i < marked.count; ++i) {
    const MarkedPoint& p = marked.points[i];
    const double x = map.x(p.point.x);
    const double y = map.y(p.point.y);
    // A point drawn where an earlier one is (a saddle's rounded extreme point and the
    // inflection point) gets its name below, not over the other's.
    bool crowded = false;
    for (std::size_t j = 0; j < i; ++j) {
      const Point other = marked.points[j].point;
      crowded =
          crowded || (std::fabs(map.x(other.x) - x) < 14.0 && std::fabs(map.y(other.y) - y) < 14.0);
    }
    out << "<circle class=\"point\" data-name=\"" << p.name << "\" data-x=\"" << p.point.x
        << "\" data-y=\"" << p.point.y << "\" cx=\"" << x << "\" cy=\"" << y
        << "\" r=\"4\"/>\n<text class=\"point-name\" x=\"" << x + 6.0 << "\" y=\""
        << (crowded ? y + 17.0 : y - 7.0) << "\" font-weight=\"bold\">" << p.name << "</text>\n";
  }
  out << "</g>\n";
}

void note(SvgText& svg) {
  svg.size = 0;
  svg.complete = true;
  Writer out(svg);
  open_image(out);
  out << "<title>Graph von f</title>\n"
         "<desc>F\u00fcr diese Koeffizienten l\u00e4sst sich kein lesbarer Graph zeichnen: "
         "die Zahlen sind zu gro\u00df oder zu klein f\u00fcr ein Bild.</desc>\n";
  frame(out);
  out << "<text class=\"note\" x=\"214\" y=\"136\" text-anchor=\"middle\">F\u00fcr diese "
         "Koeffizienten l\u00e4sst sich</text>\n"
         "<text class=\"note\" x=\"214\" y=\"154\" text-anchor=\"middle\">kein lesbarer Graph "
         "zeichnen.</text>\n</svg>\n";
}

}  // namespace

void write_graph(SvgText& svg, const Analysis& analysis) {
  svg.size = 0;
  svg.complete = true;
  const Coefficients f = analysis.coefficients;
  const MarkedPoints marked = marked_points(analysis);
  const std::optional<PlotWindow> window = choose_window(f, marked);
  if (!window) {
    note(svg);
    return;
  }
  const Mapping map{*window, kPlotWidth / (window->x_max - window->x_min),
                    kPlotHeight / (window->y_max - window->y_min)};
  Writer out(svg);
  open_image(out);
  title(out, f);
  description(out, *window, marked);
  frame(out);
  axes(out, map);
  ticks(out, map);
  curve(out, map, f, marked);
  points(out, map, marked);
  out << "</svg>\n";
  // A scale or a coordinate beyond a double shows up as a number that is not finite.
  if (!svg.complete || !(map.x_scale > 0 && map.y_scale > 0)) note(svg);
}

}  // namespace kurve
