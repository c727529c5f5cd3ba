// Composes the graph's SVG: the window, the grid and axes, the ticks and their labels, the
// exact Bezier segments, the marked points and their names, and f(x) beneath.
#include "graph/graph_svg.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "console/fixed_format.hpp"
#include "graph/curve_path.hpp"
#include "graph/image_mapping.hpp"
#include "graph/label_placement.hpp"
#include "graph/layout.hpp"
#include "graph/marked_points.hpp"
#include "graph/plot_window.hpp"
#include "graph/text_width.hpp"
#include "graph/ticks.hpp"
#include "markup/formula_text.hpp"
#include "markup/markup.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

constexpr double kWidth = kImageWidth;
constexpr double kFont = kFontSize;
// A name's index as high as the tick text, 12 CSS pixels or more on a phone; its letters a
// little higher, so the lowered index reads as one.
constexpr double kNameFont = 16.0;
constexpr double kSubscriptFont = 15.0;
// The font's ascent, 0.93 em, as browsers measure a text's box, which some round up to whole
// pixels.
constexpr double kNameAscent = kNameFont;
constexpr double kIndexDrop = 4.0;  // how far a name's index is lowered
// A line of a name as a browser measures it: the font's ascent above the baseline, and the
// index with its descent below it; a curve outside that box keeps clear of the letters.
constexpr double kNameLine = kNameAscent + kIndexDrop + kSubscriptFont * 0.24 + 1;
constexpr double kPlotHeight = 240.0;
constexpr double kTop = 26.0;        // room for the y-axis' arrow and name
constexpr double kTitledTop = 40.0;  // and for what the y labels count from or in
constexpr double kTickLength = 4.0;
constexpr double kRaise = 6.0;  // how far an exponent is raised
// Between the frame and the x labels: the lowest y label, centred on a tick at the frame's
// edge, reaches 0.65 of the font below it.
constexpr double kXLabelGap = 11.0;
constexpr double kMarkRadius = 4.5;
// Marks closer than this, in both directions, touch: their points share a name.
constexpr double kTouching = 2 * kMarkRadius + 3;
constexpr int kCurveSamples = 240;  // where the curve is sampled to keep names off it

constexpr std::string_view kInk = "#1a1a1a";     // 17:1 on white
constexpr std::string_view kCurve = "#0645ad";   // 7.9:1
constexpr std::string_view kPoints = "#b3261e";  // 6.4:1
constexpr std::string_view kZeros = "#1b6b34";   // 6.6:1
constexpr std::string_view kFrame = "#767676";   // 4.5:1
constexpr std::string_view kGrid = "#dcdcdc";    // a light grid, not text

// A label's text, its exponent raised in full-size digits (a tspan moved up; the text after
// it in the same element moves down again by itself, see axis_title).
void label_text(Markup& out, const TickLabel& label) {
  out.text(label.text);
  if (!label.raised.empty()) {
    out.start("tspan").attribute("dy", -kRaise).finish().text(label.raised).close("tspan");
  }
}

// The formula of f as the caption and the title write it: coefficients too long for a line
// with six significant digits.
Formula caption_formula(Coefficients f) {
  const double values[4] = {f.a0, f.a1, f.a2, f.a3};
  std::vector<Term> terms;
  for (int i = 3; i >= 0; --i) {
    ShownNumber number = coefficient_number(values[i]);
    if (number.text().size() > 14) {
      number = rounded_number(round_significant(ExactReal(Rational::of(values[i])), 6));
    }
    terms.push_back({number, values[i] == 0, i});
  }
  return formula_of(terms);
}

// The saved file's name, with the coefficients: "kurvendiskussion_0_-3_0_1.svg".
std::string file_name(Coefficients f) {
  std::string name = "kurvendiskussion";
  for (const double value : {f.a0, f.a1, f.a2, f.a3}) {
    std::string digits = trimmed(std::string(format_fixed(value).view()));
    if (digits.size() > 12) {
      const ShownNumber r = rounded_number(round_significant(ExactReal(Rational::of(value)), 3));
      digits = (r.negative ? "-" : "") + trimmed(r.digits) + "e" + std::to_string(r.power);
    }
    name += "_" + digits;
  }
  return name + ".svg";
}

// " Tiefpunkt T1 bei x = 1 und y = −2.", " Nullstelle N1 bei x ≈ −1.732051."
void say_where(Markup& out, const MarkedPoint& p) {
  out.text({" ", kind_words(p.kind), " "});
  if (p.kind != MarkKind::Intercept) out.text({p.name, " "});
  out.text({"bei ", p.where, "."});
}

// For a screen reader: the window, and where each point lies, in the page's words.
void description(Markup& out, const Mapping& map, const MarkedPoints& marked) {
  const PlotWindow& w = map.window;
  // The window's ends are the graph's own doubles, not typed: rounded as the report rounds.
  const auto end = [](double value) { return exact_number(Rational::of(value)).text(); };
  out.open("desc").text({"Die Kurve von f f\u00fcr x von ", end(w.x_min)});
  out.text({" bis ", end(w.x_max), ", y von "});
  out.text({end(w.y_min), " bis ", end(w.y_max), "."});
  if (marked.count == 0) out.text(" Kein Punkt ist markiert.");
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (!w.left_out[i]) say_where(out, marked.points[i]);
  }
  bool away = false;
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (!w.left_out[i]) continue;
    if (!away) out.text(" Nicht im Bild, weit von den \u00fcbrigen Punkten:");
    away = true;
    say_where(out, marked.points[i]);
  }
  out.close("desc").line();
}

// How far raised exponents reach above a row of labels: the x labels move down by as much,
// clear of the frame.
double raise_of(const AxisLabels& labels) {
  for (const TickLabel& label : labels.labels) {
    if (!label.raised.empty()) return kRaise;
  }
  return 0;
}

// The x labels that are written: every one, or every second, fifth or tenth where they would
// run into each other.
int label_every(const AxisLabels& axis, const Mapping& map) {
  const double spacing =
      map.width * map.window.x_step.value / (map.window.x_max - map.window.x_min);
  const double needed = widest_label(axis, kFont) + kLabelSpace;
  for (const int every : {1, 2, 5, 10}) {
    if (needed <= every * spacing) return every;
  }
  return 20;
}

// A straight line from (x, y), along one direction: "M x yHx" or "M x yVy".
void line(Markup& out, double x, double y, std::string_view direction, double to) {
  out.start("path").open_attribute("d").text("M").number(x).text(" ").number(y).text(direction);
  out.number(to).close_attribute().finish_empty().line();
}

void grid_and_ticks(Markup& out, const Mapping& map, const AxisLabels& xs, const AxisLabels& ys) {
  const PlotWindow& w = map.window;
  const bool x_axis = w.y_min <= 0 && 0 <= w.y_max;
  const bool y_axis = w.x_min <= 0 && 0 <= w.x_max;
  out.start("g").attribute("class", "grid").attribute("stroke", kGrid).finish().line();
  for (std::int64_t i = xs.range.first; i <= xs.range.last; ++i) {
    line(out, map.x(static_cast<double>(i) * w.x_step.value), map.top, "V", map.bottom());
  }
  for (std::int64_t i = ys.range.first; i <= ys.range.last; ++i) {
    line(out, map.left, map.y(static_cast<double>(i) * w.y_step.value), "H", map.right());
  }
  out.close("g").line();
  // The ticks sit on an axis where there is one, on the frame where not.
  const double tick_x = x_axis ? map.y(0.0) : map.bottom();
  const double tick_y = y_axis ? map.x(0.0) : map.left;
  out.start("g").attribute("class", "ticks").attribute("stroke", kInk).finish().line();
  for (std::int64_t i = xs.range.first; i <= xs.range.last; ++i) {
    const double at = map.x(static_cast<double>(i) * w.x_step.value);
    line(out, at, tick_x - kTickLength, "V", tick_x + kTickLength);
  }
  for (std::int64_t i = ys.range.first; i <= ys.range.last; ++i) {
    const double at = map.y(static_cast<double>(i) * w.y_step.value);
    line(out, tick_y - kTickLength, at, "H", tick_y + kTickLength);
  }
  out.close("g").line();
}

void tick_labels(Markup& out, const Mapping& map, const AxisLabels& xs, const AxisLabels& ys) {
  const PlotWindow& w = map.window;
  out.start("g").attribute("class", "tick-labels").finish().line();
  const int every = label_every(xs, map);
  // Low enough that the lowest y label, which may reach below the frame, is above them.
  const double x_baseline = map.bottom() + kXLabelGap + kFont * 0.8 + raise_of(xs);
  // The lowest y label may reach below the frame, beside the first x labels: its box.
  const double lowest_y = map.y(static_cast<double>(ys.range.first) * w.y_step.value);
  const double y_labels_end = lowest_y + kFont * 0.35 + kFont * 0.3 + 1;
  double last_right = -kWidth;
  for (std::int64_t i = xs.range.first; i <= xs.range.last; ++i) {
    if (i % every != 0) continue;
    const TickLabel& label = xs.labels[static_cast<std::size_t>(i - xs.range.first)];
    const double at = map.x(static_cast<double>(i) * w.x_step.value);
    const double half = label_width(label, kFont) / 2;
    // Under its tick, but inside the image: at the edges moved in as far as needed.
    const double centre = std::clamp(at, 1 + half, kWidth - 1 - half);
    const double top = x_baseline - kFont * 0.8 - (label.raised.empty() ? 0 : kRaise);
    if (ys.range.first <= ys.range.last && centre - half < map.left - kLabelGap + 1 &&
        top - 1 < y_labels_end) {
      continue;  // it would run into the lowest y label
    }
    if (centre - half < last_right + kLabelSpace / 2) continue;  // into the label before it
    last_right = centre + half;
    out.start("text").attribute("data-axis", "x").attribute("x", centre).attribute("y", x_baseline);
    out.attribute("text-anchor", "middle").finish();
    label_text(out, label);
    out.close("text").line();
  }
  for (std::int64_t i = ys.range.first; i <= ys.range.last; ++i) {
    const TickLabel& label = ys.labels[static_cast<std::size_t>(i - ys.range.first)];
    const double at = map.y(static_cast<double>(i) * w.y_step.value);
    out.start("text").attribute("data-axis", "y").attribute("x", map.left - kLabelGap);
    out.attribute("y", at + kFont * 0.35).attribute("text-anchor", "end").finish();
    label_text(out, label);
    out.close("text").line();
  }
  out.close("g").line();
}

// What the labels count from or in, where they do not say it themselves: "y − 4·10⁹" or
// "y in Einheiten von 10³⁰⁰" above the frame, for x beneath the x labels.
void axis_title(Markup& out, std::string_view axis, const AxisLabels& labels, double baseline) {
  if (!labels.from_offset && !labels.in_unit) return;
  out.start("text").attribute("class", "axis-title").attribute("data-axis", axis);
  out.attribute("x", 4.0).attribute("y", baseline).finish().text(axis);
  if (labels.from_offset) {
    out.text(" \u2212 ");
    label_text(out, labels.offset_label);
  }
  if (labels.in_unit) {
    const bool raised = labels.from_offset && !labels.offset_label.raised.empty();
    if (raised) out.open("tspan", {{"dy", "6"}});
    out.text(" in Einheiten von 10");
    if (raised) out.close("tspan");
    label_text(out, {"", label_of(1, labels.unit, true).raised});
  }
  out.close("text").line();
}

void axes(Markup& out, const Mapping& map) {
  const PlotWindow& w = map.window;
  const bool x_axis = w.y_min <= 0 && 0 <= w.y_max;
  const bool y_axis = w.x_min <= 0 && 0 <= w.x_max;
  if (!x_axis && !y_axis) return;
  out.start("g").attribute("class", "axes").attribute("stroke", kInk);
  out.attribute("stroke-width", "1.5").finish().line();
  const double x_tip = map.right() + 14;
  const double y_tip = map.top - 14;
  const auto axis = [&](std::string_view name, double x, double y, std::string_view direction,
                        double to, std::string_view arrow, double ax, double ay) {
    out.start("path").attribute("class", name).open_attribute("d").text("M").number(x).text(" ");
    out.number(y).text(direction).number(to).close_attribute().finish_empty().line();
    out.start("path").attribute("class", "arrow").attribute("fill", kInk).open_attribute("d");
    out.text("M").number(ax).text(" ").number(ay).text(arrow).close_attribute().finish_empty();
    out.line();
  };
  if (x_axis) axis("x-axis", map.left, map.y(0.0), "H", x_tip, "l-8 -4v8z", x_tip, map.y(0.0));
  if (y_axis) axis("y-axis", map.x(0.0), map.bottom(), "V", y_tip, "l-4 8h8z", map.x(0.0), y_tip);
  out.close("g").line();
  const auto name = [&](std::string_view letter, double x, double y, bool end) {
    out.start("text").attribute("class", "axis-name").attribute("x", x).attribute("y", y);
    if (end) out.attribute("text-anchor", "end");
    out.attribute("font-style", "italic").finish().text(letter).close("text").line();
  };
  if (x_axis) name("x", x_tip - 2, map.y(0.0) - 8, true);
  if (y_axis) name("y", map.x(0.0) + 8, y_tip + 10, false);
}

// Where the curve's segments end: at every marked point in the window, in order, each once.
std::vector<double> splits(const Mapping& map, const MarkedPoints& marked) {
  std::vector<double> at;
  for (std::size_t i = 0; i < marked.count; ++i) {
    const double x = marked.points[i].point.x;
    if (x > map.window.x_min && x < map.window.x_max) at.push_back(x);
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

void curve(Markup& out, const Mapping& map, Coefficients f, const MarkedPoints& marked,
           std::string_view clip = "graph-frame") {
  out.start("path").attribute("class", "curve").attribute("fill", "none");
  out.attribute("stroke", kCurve).attribute("stroke-width", "2.5");
  out.open_attribute("clip-path").text({"url(#", clip, ")"}).close_attribute();
  out.open_attribute("d");
  const CurvePath path = curve_path(f, map, splits(map, marked));
  const auto point = [&](std::string_view before, Point p) {
    out.text(before).number(p.x).text(" ").number(p.y);
  };
  point("M", path.start);
  for (const CurveStep& step : path.steps) {
    if (step.straight) {
      point("L", step.end);
    } else {
      point("C", step.control1);
      point(" ", step.control2);
      point(" ", step.end);
    }
  }
  out.close_attribute().finish_empty().line();
}

// The curve as many short lines in the image's units, for keeping names off it.
std::vector<Point> sampled_curve(const Mapping& map, Coefficients f) {
  std::vector<Point> samples;
  const double span = map.window.x_max - map.window.x_min;
  for (int i = 0; i <= kCurveSamples; ++i) {
    const double x = map.window.x_min + span * i / kCurveSamples;
    // Far above or below the frame the curve is only as far as needed.
    const double y = std::clamp(map.y(evaluate_cubic(f, x)), map.top - 100, map.bottom() + 100);
    samples.push_back({map.x(x), std::isnan(y) ? map.top - 100 : y});
  }
  return samples;
}

// How a kind of point is drawn: the report's points filled, the zeros and Sy as rings.
struct MarkStyle {
  std::string_view class_name;
  std::string_view fill;
  std::string_view stroke;  // none where empty
};

constexpr MarkStyle mark_style(MarkKind kind) {
  switch (kind) {
    case MarkKind::Minimum:
    case MarkKind::Maximum:
    case MarkKind::Inflection:
      return {"point", kPoints, ""};
    case MarkKind::Zero:
      return {"zero", "#fff", kZeros};
    case MarkKind::Intercept:
      return {"intercept", "#fff", kInk};
  }
  return {"point", kPoints, ""};
}

Side first_side(const MarkedPoint& p, Coefficients f) {
  switch (p.kind) {
    case MarkKind::Minimum:
    case MarkKind::Zero:
      return Side::Below;
    case MarkKind::Maximum:
      return Side::Above;
    case MarkKind::Inflection:
      // Rising through it, the curve fills below-left and above-right.
      return first_derivative(f, p.point.x) > 0 ? Side::AboveLeft : Side::AboveRight;
    case MarkKind::Intercept:
      break;
  }
  return Side::Left;
}

// What stands before the k-th of a name's points with `per_line` a line: at a line's start
// "= " for an equal point, nothing after a comma (which ends the line before), else as
// joined.
std::string_view joining(const std::vector<std::string_view>& before, std::size_t k,
                         std::size_t per_line) {
  if (k == 0 || k % per_line != 0) return before[k];
  return before[k] == ", " ? "" : "= ";
}

// The name a textbook writes beside a point: H and T, a cubic having one of each at most;
// the page's data keeps the report's T1 and H2.
std::string_view textbook_name(const MarkedPoint& p) {
  switch (p.kind) {
    case MarkKind::Minimum:
      return "T";
    case MarkKind::Maximum:
      return "H";
    case MarkKind::Inflection:
    case MarkKind::Zero:
    case MarkKind::Intercept:
      break;
  }
  return p.name;
}

// A name in its box: each index lowered in a tspan, the text after it raised back to the
// baseline, `per_line` names a line. data-for lists the points' data names.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the names shown, then their data
void name_text(Markup& out, const Box& box, const std::vector<std::string_view>& names,
               const std::vector<std::string_view>& data_names,
               const std::vector<std::string_view>& before, std::size_t per_line) {
  std::string listed;
  for (const std::string_view name : data_names)
    listed += (listed.empty() ? "" : " ") + std::string(name);
  out.start("text").attribute("class", "point-name").attribute("data-for", listed);
  out.attribute("x", box.left).attribute("y", box.top + kNameAscent);
  out.attribute("font-size", kNameFont).finish();
  bool lowered = false;
  for (std::size_t k = 0; k < names.size(); ++k) {
    const std::string letters =
        std::string(joining(before, k, per_line)) + std::string(names[k].substr(0, 1));
    if (k > 0 && k % per_line == 0) {
      out.start("tspan").attribute("x", box.left);
      out.attribute("dy", kNameLine - (lowered ? kIndexDrop : 0)).finish();
      out.text(letters).close("tspan");
    } else if (lowered) {
      out.start("tspan").attribute("dy", -kIndexDrop).finish().text(letters).close("tspan");
    } else {
      out.text(letters);
    }
    lowered = names[k].size() > 1;
    if (lowered) {
      out.start("tspan").attribute("dy", kIndexDrop).attribute("font-size", kSubscriptFont);
      out.finish().text(names[k].substr(1)).close("tspan");
    }
    // A comma before the next line's first name ends this line.
    const bool comma = k + 1 < names.size() && (k + 1) % per_line == 0 && before[k + 1] == ", ";
    if (comma && lowered) {
      out.start("tspan").attribute("dy", -kIndexDrop).finish().text(",").close("tspan");
      lowered = false;
    } else if (comma) {
      out.text(",");
    }
  }
  out.close("text").line();
}

void points(Markup& out, const Mapping& map, const MarkedPoints& marked, Coefficients f,
            const std::vector<Box>& taken = {}) {
  Obstacles obstacles;
  obstacles.boxes = taken;
  obstacles.frame = {map.left, map.top, map.right(), map.bottom()};
  obstacles.curve = sampled_curve(map, f);
  const PlotWindow& w = map.window;
  if (w.y_min <= 0 && 0 <= w.y_max) {
    obstacles.lines.push_back({map.left, map.y(0.0) - 1, map.right(), map.y(0.0) + 1});
  }
  if (w.x_min <= 0 && 0 <= w.x_max) {
    obstacles.lines.push_back({map.x(0.0) - 1, map.top, map.x(0.0) + 1, map.bottom()});
  }
  // The zeros and Sy first, the report's points over them where they meet, in its order.
  out.start("g").attribute("class", "points").finish().line();
  for (std::size_t k = 0; k < 2 * marked.count; ++k) {
    const std::size_t i = k % marked.count;
    const bool report = is_report_point(marked.points[i].kind);
    if (w.left_out[i] || report != (k >= marked.count)) continue;
    const MarkedPoint& p = marked.points[i];
    const double x = map.x(p.point.x);
    const double y = map.y(p.point.y);
    obstacles.boxes.push_back(
        {x - kMarkRadius - 1, y - kMarkRadius - 1, x + kMarkRadius + 1, y + kMarkRadius + 1});
    const MarkStyle style = mark_style(p.kind);
    out.start("circle").attribute("class", style.class_name).attribute("data-name", p.name);
    if (p.x_digits.empty()) {
      out.attribute("data-x", p.point.x).attribute("data-y", p.point.y);
    } else {
      out.attribute("data-x", p.x_digits).attribute("data-y", p.y_digits);
    }
    out.attribute("cx", x).attribute("cy", y).attribute("r", kMarkRadius);
    out.attribute("fill", style.fill);
    if (!style.stroke.empty()) out.attribute("stroke", style.stroke).attribute("stroke-width", "2");
    out.finish_empty();
    out.line();
  }
  out.close("g").line();

  // The names, the report's points' first: next to each point where nothing else is. Points
  // whose marks touch share one name that names them all in the report's order, "W = N₂ = Sᵧ"
  // where they are one point, "N₂, W" where they only lie close; data-for lists them.
  out.start("g").attribute("class", "point-names").attribute("font-weight", "bold").finish().line();
  std::array<bool, kMostMarkedPoints> named{};
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (w.left_out[i] || named[i]) continue;
    const Point at{map.x(marked.points[i].point.x), map.y(marked.points[i].point.y)};
    std::vector<std::string_view> names;       // as the picture writes them
    std::vector<std::string_view> data_names;  // as the page's data names them
    std::vector<std::string_view> before;      // what stands before each name
    for (std::size_t j = i; j < marked.count; ++j) {
      const Point other{map.x(marked.points[j].point.x), map.y(marked.points[j].point.y)};
      if (w.left_out[j] || named[j] || std::fabs(other.x - at.x) >= kTouching ||
          std::fabs(other.y - at.y) >= kTouching) {
        continue;
      }
      const bool same = marked.points[j].point.x == marked.points[i].point.x &&
                        marked.points[j].point.y == marked.points[i].point.y;
      named[j] = true;
      // The points equal to the first follow it, those only close come after them.
      const std::size_t equal =
          static_cast<std::size_t>(std::find(before.begin(), before.end(), ", ") - before.begin());
      const std::size_t at_index = same ? equal : names.size();
      before.insert(before.begin() + static_cast<std::ptrdiff_t>(at_index),
                    names.empty() ? "" : (same ? " = " : ", "));
      names.insert(names.begin() + static_cast<std::ptrdiff_t>(at_index),
                   textbook_name(marked.points[j]));
      data_names.insert(data_names.begin() + static_cast<std::ptrdiff_t>(at_index),
                        marked.points[j].name);
    }
    // On one line, or where that finds no room, on two or three, each line after the first
    // beginning with what joins it to the line before.
    std::vector<Size> shapes;
    for (std::size_t lines = 1; lines <= std::min<std::size_t>(3, names.size()); ++lines) {
      const std::size_t per_line = (names.size() + lines - 1) / lines;
      double width = 0;
      for (std::size_t first = 0; first < names.size(); first += per_line) {
        double line_width = 0;
        const std::size_t last = std::min(names.size(), first + per_line);
        for (std::size_t k = first; k < last; ++k) {
          line_width += text_width(joining(before, k, per_line), kNameFont, true) +
                        text_width(names[k].substr(0, 1), kNameFont, true) +
                        text_width(names[k].substr(1), kSubscriptFont, true);
        }
        if (last < names.size() && before[last] == ", ") {
          line_width += text_width(",", kNameFont, true);
        }
        width = std::max(width, line_width);
      }
      shapes.push_back({.width = width, .height = static_cast<double>(lines) * kNameLine});
    }
    const std::optional<Placed> placed =
        place_name(at, kMarkRadius, shapes, first_side(marked.points[i], f), obstacles);
    if (!placed) continue;
    obstacles.boxes.push_back(placed->box);
    const std::size_t lines = placed->shape + 1;
    name_text(out, placed->box, names, data_names, before, (names.size() + lines - 1) / lines);
  }
  out.close("g").line();
}

// A line of text under the picture, centred, at most `size` high and smaller where it would
// not fit the image's width. Near that width the browser is held to the width measured here:
// WebKit rounds every letter's advance to whole pixels and so writes up to 5 % wider.
void centred_line(Markup& out, double image_width, std::string_view name, double baseline,
                  std::string_view text, double size) {
  const double room = image_width - 8;
  const double wide = text_width(text, size, false);
  const double fitted = std::max(9.0, std::min(size, size * room / wide));
  const double drawn = wide * fitted / size;
  out.start("text").attribute("class", name).attribute("x", image_width / 2);
  out.attribute("y", baseline).attribute("text-anchor", "middle").attribute("font-size", fitted);
  if (drawn > room * 0.9) {
    out.attribute("textLength", std::min(drawn, room))
        .attribute("lengthAdjust", "spacingAndGlyphs");
  }
  out.finish().text(text).close("text").line();
}

// Under the caption, what the window leaves out: "Außerhalb des Bildes: N1 bei x ≈ 20.1".
void outside(Markup& out, const MarkedPoints& marked, const PlotWindow& window, double baseline) {
  std::string text = "Au\u00dferhalb des Bildes:";
  const char* separator = " ";
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (!window.left_out[i]) continue;
    const MarkedPoint& p = marked.points[i];
    text.append(separator).append(p.name).append(" bei ").append(p.where);
    separator = ", ";
  }
  centred_line(out, kWidth, "outside", baseline, text, 12.0);
}

std::string note() {
  Markup out;
  out.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                   {"id", "graph"},
                   {"role", "img"},
                   {"width", "400"},
                   {"height", "300"},
                   {"viewBox", "0 0 400 300"},
                   {"font-family", kGraphFont},
                   {"font-size", "15"},
                   {"fill", kInk}})
      .line()
      .element("title", {}, "Graph von f")
      .line()
      .element("desc", {},
               "F\u00fcr diese Koeffizienten l\u00e4sst sich kein lesbarer Graph zeichnen: die "
               "Zahlen sind zu gro\u00df oder zu klein f\u00fcr ein Bild.")
      .line()
      .empty("rect", {{"class", "frame"},
                      {"x", "20"},
                      {"y", "20"},
                      {"width", "360"},
                      {"height", "260"},
                      {"fill", "#fff"},
                      {"stroke", kFrame}})
      .line()
      .element("text", {{"class", "note"}, {"x", "200"}, {"y", "142"}, {"text-anchor", "middle"}},
               "F\u00fcr diese Koeffizienten l\u00e4sst sich")
      .line()
      .element("text", {{"class", "note"}, {"x", "200"}, {"y", "162"}, {"text-anchor", "middle"}},
               "kein lesbarer Graph zeichnen.")
      .line()
      .close("svg")
      .line();
  return out.str();
}

// Squared paper: the picture in units of a quarter millimetre, squares of 5 mm, the same
// value a square on both axes where the picture then fits a sheet of A4 (at most 30 squares
// wide, 24 high, and a square more at either end) and is at least 8 squares wide; else a value
// for each axis, each stated.
constexpr double kSquare = 20;  // 5 mm
constexpr double kMostColumns = 30;
constexpr double kMostRows = 24;
constexpr double kLeastColumns = 8;

// One axis of squared paper: the value of a square (1, 2 or 5 · 10^k), the first and last
// line's index, and every how many squares a number stands.
struct PaperAxis {
  TickStep square;
  std::int64_t first;
  std::int64_t last;
  std::int64_t every;
};

PaperAxis paper_axis(Range range, const TickStep& square) {
  const double first = std::floor(range.low / square.value);
  const double last = std::ceil(range.high / square.value);
  return {square, static_cast<std::int64_t>(first), static_cast<std::int64_t>(last), 2};
}

// The number at line i of an axis, written out, or as a power where that is shorter.
TickLabel paper_label(const PaperAxis& axis, std::int64_t i) {
  TickLabel plain = label_of(i * axis.square.digit, axis.square.exponent, false);
  TickLabel power = label_of(i * axis.square.digit, axis.square.exponent, true);
  return power.length() < plain.length() ? power : plain;
}

// The widest of the numbers written, every `axis.every` squares.
double widest_paper_label(const PaperAxis& axis) {
  double widest = 0;
  for (std::int64_t i = axis.first; i <= axis.last; ++i) {
    if (i % axis.every == 0) widest = std::max(widest, label_width(paper_label(axis, i), kFont));
  }
  return widest;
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
    const double needed = side_by_side ? widest_paper_label(axis) + kLabelSpace : kFont * 1.2;
    if (static_cast<double>(every) * kSquare >= needed) return;
  }
}

// The grid line by line, every square; the numbers along the axes (along the frame where an
// axis is not in the picture), each with a white halo over the grid and the curve; their boxes
// go to `taken`, which the names keep clear of.
void paper_grid_and_numbers(Markup& out, const Mapping& map, const PaperAxis& xs,
                            const PaperAxis& ys, std::vector<Box>& taken) {
  const PlotWindow& w = map.window;
  const bool x_axis = w.y_min <= 0 && 0 <= w.y_max;
  const bool y_axis = w.x_min <= 0 && 0 <= w.x_max;
  out.start("g").attribute("class", "grid").attribute("stroke", "#c8c8c8");
  out.attribute("stroke-width", "0.6").finish().line();
  for (std::int64_t i = xs.first; i <= xs.last; ++i) {
    line(out, map.x(static_cast<double>(i) * xs.square.value), map.top, "V", map.bottom());
  }
  for (std::int64_t i = ys.first; i <= ys.last; ++i) {
    line(out, map.left, map.y(static_cast<double>(i) * ys.square.value), "H", map.right());
  }
  out.close("g").line();
  const double axis_y = x_axis ? map.y(0.0) : map.bottom();
  const double axis_x = y_axis ? map.x(0.0) : map.left;
  out.start("g").attribute("class", "ticks").attribute("stroke", kInk).finish().line();
  for (std::int64_t i = xs.first; i <= xs.last; ++i) {
    if (i % xs.every != 0) continue;
    const double at = map.x(static_cast<double>(i) * xs.square.value);
    line(out, at, axis_y - kTickLength, "V", axis_y + kTickLength);
  }
  for (std::int64_t i = ys.first; i <= ys.last; ++i) {
    if (i % ys.every != 0) continue;
    const double at = map.y(static_cast<double>(i) * ys.square.value);
    line(out, axis_x - kTickLength, at, "H", axis_x + kTickLength);
  }
  out.close("g").line();
  out.start("g").attribute("class", "tick-labels").attribute("stroke", "#fff");
  out.attribute("stroke-width", "4").attribute("paint-order", "stroke").finish().line();
  const auto number = [&](std::string_view axis, const TickLabel& label, double x, double y,
                          std::string_view anchor, const Box& box) {
    out.start("text").attribute("data-axis", axis).attribute("x", x).attribute("y", y);
    out.attribute("text-anchor", anchor).finish();
    label_text(out, label);
    out.close("text").line();
    taken.push_back(box);
  };
  for (std::int64_t i = xs.first + 1; i < xs.last; ++i) {
    if (i % xs.every != 0 || (i == 0 && x_axis && y_axis)) continue;
    const TickLabel label = paper_label(xs, i);
    const double at = map.x(static_cast<double>(i) * xs.square.value);
    const double half = label_width(label, kFont) / 2;
    const double baseline =
        axis_y + kTickLength + 2 + kFont * 0.8 + (label.raised.empty() ? 0 : kRaise);
    number("x", label, at, baseline, "middle",
           {at - half, baseline - kFont * 0.8 - kRaise, at + half, baseline + kFont * 0.25});
  }
  for (std::int64_t i = ys.first + 1; i < ys.last; ++i) {
    if (i % ys.every != 0 || (i == 0 && x_axis && y_axis)) continue;
    const TickLabel label = paper_label(ys, i);
    const double at = map.y(static_cast<double>(i) * ys.square.value);
    const double right = axis_x - kTickLength - 2;
    number("y", label, right, at + kFont * 0.35, "end",
           {right - label_width(label, kFont), at - kFont * 0.65, right, at + kFont * 0.5});
  }
  if (x_axis && y_axis) {
    const double right = axis_x - kTickLength - 2;
    const double baseline = axis_y + kTickLength + 2 + kFont * 0.8;
    number("x", {"0", ""}, right, baseline, "end",
           {right - label_width({"0", ""}, kFont), baseline - kFont * 0.8, right,
            baseline + kFont * 0.25});
  }
  out.close("g").line();
}

// "Kästchen von 5 mm; x: 1 ≙ 2 Kästchen, y: 1 Kästchen ≙ 10⁴": the scale of each axis, in
// whole squares for a unit where a square is a part of one, else a square's value.
std::string scale_text(const PaperAxis& xs, const PaperAxis& ys) {
  const auto scale = [](const PaperAxis& axis) {
    const TickStep& square = axis.square;
    if (square.exponent < 0) {
      std::int64_t squares = 1;
      for (int k = square.exponent; k < 0; ++k) squares *= 10;
      return "1 \u2259 " + std::to_string(squares / square.digit) + " K\u00e4stchen";
    }
    const TickLabel plain = label_of(square.digit, square.exponent, false);
    const TickLabel power = label_of(square.digit, square.exponent, true);
    const TickLabel& shorter = power.length() < plain.length() ? power : plain;
    std::string text = "1 K\u00e4stchen \u2259 " + shorter.text;
    // Raised digits as superscripts, so that the line is one text.
    static constexpr std::string_view kSuperscripts[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3",
                                                         "\u2074", "\u2075", "\u2076", "\u2077",
                                                         "\u2078", "\u2079"};
    for (const char c : shorter.raised) {
      text += c >= '0' && c <= '9' ? kSuperscripts[c - '0'] : "\u207b";
    }
    return text;
  };
  return "K\u00e4stchen von 5 mm; x: " + scale(xs) + ", y: " + scale(ys);
}

std::string paper_svg(const Analysis& analysis, const MarkedPoints& marked, PlotWindow window) {
  const Coefficients f = analysis.coefficients;
  const double width = window.x_max - window.x_min;
  const double height = window.y_max - window.y_min;
  TickStep x_square = tick_step(width, kMostColumns);
  TickStep y_square = tick_step(height, kMostRows);
  const TickStep equal = x_square.value >= y_square.value ? x_square : y_square;
  if (width / equal.value >= kLeastColumns * (1 - 1e-9)) x_square = y_square = equal;
  PaperAxis xs = paper_axis({window.x_min, window.x_max}, x_square);
  PaperAxis ys = paper_axis({window.y_min, window.y_max}, y_square);
  if (xs.last - xs.first > 40 || ys.last - ys.first > 40) return note();
  window.x_min = static_cast<double>(xs.first) * x_square.value;
  window.x_max = static_cast<double>(xs.last) * x_square.value;
  window.y_min = static_cast<double>(ys.first) * y_square.value;
  window.y_max = static_cast<double>(ys.last) * y_square.value;
  space_numbers(xs, true);
  space_numbers(ys, false);
  const bool y_axis = window.x_min <= 0 && 0 <= window.x_max;
  const bool x_axis = window.y_min <= 0 && 0 <= window.y_max;
  const double left = y_axis ? 30.0 : frame_left(widest_paper_label(ys));
  const Mapping map{window, left, kTop, static_cast<double>(xs.last - xs.first) * kSquare,
                    static_cast<double>(ys.last - ys.first) * kSquare};
  const double caption_baseline = map.bottom() + (x_axis ? 12 : 34) + kFont;
  const double total_width = std::max(map.right() + kRightRoom, 400.0);
  const double total_height = caption_baseline + 28;

  Markup out;
  out.start("svg").attribute("xmlns", "http://www.w3.org/2000/svg").attribute("id", "graph-paper");
  out.attribute("role", "img");
  out.open_attribute("width").number(total_width / 4).text("mm").close_attribute();
  out.open_attribute("height").number(total_height / 4).text("mm").close_attribute();
  out.open_attribute("viewBox").text("0 0 ").number(total_width).text(" ");
  out.number(total_height).close_attribute();
  out.attribute("font-family", kGraphFont).attribute("font-size", "15").attribute("fill", kInk);
  out.attribute("data-x-min", window.x_min).attribute("data-x-max", window.x_max);
  out.attribute("data-y-min", window.y_min).attribute("data-y-max", window.y_max);
  out.attribute("data-x-square", x_square.value).attribute("data-y-square", y_square.value);
  out.attribute("data-file", file_name(f)).finish().line();
  const Formula formula = caption_formula(f);
  out.open("title").text({"Graph von f(x) ", relation_sign(formula.exact), formula.text});
  out.close("title").line();
  description(out, map, marked);
  out.open("defs").start("clipPath").attribute("id", "paper-frame").finish();
  out.start("rect").attribute("x", map.left).attribute("y", map.top);
  out.attribute("width", map.width).attribute("height", map.height).finish_empty();
  out.close("clipPath").close("defs").line();
  std::vector<Box> taken;
  paper_grid_and_numbers(out, map, xs, ys, taken);
  axes(out, map);
  curve(out, map, f, marked, "paper-frame");
  points(out, map, marked, f, taken);
  const std::string caption =
      std::string("f(x) ").append(relation_sign(formula.exact)).append(formula.text);
  centred_line(out, total_width, "caption", caption_baseline, caption, kFont);
  centred_line(out, total_width, "scale", caption_baseline + 18, scale_text(xs, ys), 12);
  out.close("svg").line();
  if (!out.whole()) return note();
  return out.str();
}

}  // namespace

std::string graph_paper_svg(const Analysis& analysis, const Examination& examination) {
  MarkTexts texts;
  const MarkedPoints marked = marked_points(analysis, examination, texts);
  const std::optional<PlotWindow> window = choose_window(analysis.coefficients, marked);
  if (!window) return note();
  return paper_svg(analysis, marked, *window);
}

std::string graph_svg(const Analysis& analysis, const Examination& examination) {
  const Coefficients f = analysis.coefficients;
  MarkTexts texts;
  const MarkedPoints marked = marked_points(analysis, examination, texts);
  const std::optional<PlotWindow> window = choose_window(f, marked);
  if (!window) return note();
  const AxisLabels ys = axis_labels(window->y_ticks, window->y_step);
  const AxisLabels xs =
      axis_labels(window->x_min, window->x_max, window->x_step, window->x_in_unit);
  const double left = frame_left(widest_label(ys, kFont));
  const bool y_titled = ys.from_offset || ys.in_unit;
  const Mapping map{*window, left, y_titled ? kTitledTop : kTop, frame_width(left), kPlotHeight};
  const double caption_baseline =
      map.bottom() + kXLabelGap + raise_of(xs) + kFont * (xs.from_offset || xs.in_unit ? 3.6 : 2.4);
  bool any_left_out = false;
  for (std::size_t i = 0; i < marked.count; ++i) any_left_out = any_left_out || window->left_out[i];
  const double height = caption_baseline + (any_left_out ? 28 : 10);

  Markup out;
  out.start("svg").attribute("xmlns", "http://www.w3.org/2000/svg").attribute("id", "graph");
  out.attribute("role", "img").attribute("width", "400").attribute("height", height);
  out.open_attribute("viewBox").text("0 0 400 ").number(height).close_attribute();
  out.attribute("font-family", kGraphFont).attribute("font-size", "15").attribute("fill", kInk);
  out.attribute("data-x-min", window->x_min).attribute("data-x-max", window->x_max);
  out.attribute("data-y-min", window->y_min).attribute("data-y-max", window->y_max);
  out.attribute("data-file", file_name(f)).finish().line();
  const Formula formula = caption_formula(f);
  out.open("title").text({"Graph von f(x) ", relation_sign(formula.exact), formula.text});
  out.close("title").line();
  description(out, map, marked);
  out.open("defs").start("clipPath").attribute("id", "graph-frame").finish();
  out.start("rect").attribute("x", map.left).attribute("y", map.top);
  out.attribute("width", map.width).attribute("height", map.height).finish_empty();
  out.close("clipPath").close("defs").line();
  out.start("rect").attribute("class", "frame").attribute("x", map.left).attribute("y", map.top);
  out.attribute("width", map.width).attribute("height", map.height).attribute("fill", "#fff");
  out.attribute("stroke", kFrame).finish_empty().line();
  grid_and_ticks(out, map, xs, ys);
  axes(out, map);
  tick_labels(out, map, xs, ys);
  axis_title(out, "y", ys, 22.0);
  axis_title(out, "x", xs, map.bottom() + kXLabelGap + raise_of(xs) + kFont * 2.2);
  curve(out, map, f, marked);
  points(out, map, marked, f);
  const std::string caption =
      std::string("f(x) ").append(relation_sign(formula.exact)).append(formula.text);
  centred_line(out, kWidth, "caption", caption_baseline, caption, kFont);
  if (any_left_out) outside(out, marked, *window, caption_baseline + 18);
  out.close("svg").line();
  if (!out.whole()) return note();
  return out.str();
}

}  // namespace kurve
