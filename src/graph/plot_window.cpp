// Which part of the plane the graph shows: worked out from the marked points, with the
// floating-point operations every machine rounds alike (no library function but sqrt).
#include "graph/plot_window.hpp"

#include <algorithm>
#include <cmath>

#include "graph/layout.hpp"

namespace kurve {
namespace {

// The core's least width: points closer than this are a nearly flat turn.
constexpr double kReadableWidth = 2.0;
// The marked points' part is at least this share of the x range.
constexpr double kLeastShare = 0.25;
constexpr int kMostSteps = 5;
constexpr int kLeastTicks = 4;
constexpr int kMostTicks = 8;
// The x step grows at most this many times.
constexpr int kMostLargerSteps = 3;
constexpr double kTolerance = 1e-9;
// The y range's least height relative to its distance from 0: some ten thousand times what
// a double resolves there.
constexpr double kFinestHeight = 0x1p-40;

bool finite(Range r) {
  return std::isfinite(r.low) && std::isfinite(r.high) && std::isfinite(r.high - r.low) &&
         r.low < r.high;
}

// The x range of the report's points, or, without them, of the zeros and Sy; widened to a
// readable width.
std::optional<Range> core_of(const MarkedPoints& marked) {
  std::optional<Range> core;
  for (const bool report : {true, false}) {
    for (std::size_t i = 0; i < marked.count; ++i) {
      const MarkedPoint& p = marked.points[i];
      if (is_report_point(p.kind) != report) continue;
      if (!std::isfinite(p.point.x) || !std::isfinite(p.point.y)) return std::nullopt;
      if (!core) {
        core = Range{p.point.x, p.point.x};
      } else {
        core->hold(p.point.x);
      }
    }
    if (core) break;
  }
  if (!core) core = Range{0.0, 0.0};
  const double least = std::max(kReadableWidth, std::fabs(core->middle()) / 2);
  if (core->width() < least) {
    const double middle = core->middle();
    core = Range{middle - least / 2, middle + least / 2};
  }
  return core;
}

// Whether at least four of the labels, every one or every second, fit side by side.
bool labels_fit(const AxisLabels& labels, double spacing) {
  const double needed = widest_label(labels, kFontSize) + kLabelSpace;
  std::int64_t even = 0;
  for (std::int64_t i = labels.range.first; i <= labels.range.last; ++i) even += i % 2 == 0;
  const std::int64_t all = labels.range.last - labels.range.first + 1;
  return (needed <= spacing && all >= kLeastTicks) ||
         (needed <= 2 * spacing && even >= kLeastTicks);
}

// The y range over window's x range: the held points' heights, at least two units apart,
// and the curve beyond them by at most half their height again. False where no double holds it.
bool fit_y(Coefficients f, const MarkedPoints& marked, PlotWindow& window) {
  std::optional<Range> held;
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (window.left_out[i]) continue;
    const double y = marked.points[i].point.y;
    if (!std::isfinite(y)) return false;
    if (!held) {
      held = Range{y, y};
    } else {
      held->hold(y);
    }
  }
  if (!held) {
    const double middle = evaluate_cubic(f, window.x_min / 2 + window.x_max / 2);
    held = Range{middle, middle};
  }
  // At least two units high, and never finer than a double resolves at that height: a curve
  // at 10^300 that varies by 10^150 is drawn flat, not as what rounding makes of it.
  const double least = std::max(kReadableWidth, std::fabs(held->middle()) * kFinestHeight);
  if (held->width() < least) {
    const double middle = held->middle();
    held = Range{middle - least / 2, middle + least / 2};
  }
  Range curve = *held;
  curve.hold(evaluate_cubic(f, window.x_min));
  curve.hold(evaluate_cubic(f, window.x_max));
  const double reach = held->width() / 2;
  Range y{std::max(curve.low, held->low - reach), std::min(curve.high, held->high + reach)};
  // Room for the points' names above and below.
  const double room = y.width() * 0.12;
  y = {y.low - room, y.high + room};
  if (!finite(y) || !std::isfinite(y.width())) return false;
  // Four to eight ticks: a step for up to eight, and where that leaves fewer than four, the
  // range reaches to the nearest ticks beyond, one index at a time. The indices are whole
  // numbers and each round adds one, so this takes at most three rounds. An end is set from
  // its index and never read back: far from 0 (indices of 3·10^12 for a constant of 10^70)
  // such a tick divided by the step comes back beyond its index by more than ticks_in's
  // tolerance, and read back, the range widened to it had the same ticks as before.
  window.y_step = tick_step(y.width(), kMostTicks);
  TickRange ticks = ticks_in(y, window.y_step);
  while (ticks.first <= ticks.last && ticks.last - ticks.first + 1 < kLeastTicks) {
    const double below = static_cast<double>(ticks.first - 1) * window.y_step.value;
    const double above = static_cast<double>(ticks.last + 1) * window.y_step.value;
    // The nearer tick; on a tie the one below (a free choice).
    if (y.low - below <= above - y.high) {
      y.low = below;
      --ticks.first;
    } else {
      y.high = above;
      ++ticks.last;
    }
    ++window.rounds;
  }
  if (!finite(y)) return false;
  window.y_min = y.low;
  window.y_max = y.high;
  window.y_ticks = ticks;
  return true;
}

}  // namespace

std::optional<PlotWindow> choose_window(Coefficients f, const MarkedPoints& marked) {
  for (const double a : {f.a0, f.a1, f.a2, f.a3}) {
    if (!std::isfinite(a)) return std::nullopt;
  }
  const std::optional<Range> core = core_of(marked);
  if (!core || !finite(*core)) return std::nullopt;

  PlotWindow window{};
  // Hold the zeros and Sy, leaving out the farthest while the core would be too small a part.
  // Each round but the last leaves out one more of the points held, so the search takes at
  // most one round more than there are marked points.
  Range x = *core;
  for (std::size_t round = 0; round <= marked.count; ++round) {
    ++window.rounds;
    x = *core;
    for (std::size_t i = 0; i < marked.count; ++i) {
      const double at = marked.points[i].point.x;
      if (!window.left_out[i] && std::isfinite(at)) x.hold(at);
    }
    if (!std::isfinite(x.width())) return std::nullopt;
    if (core->width() >= kLeastShare * x.width() * (1 - kTolerance)) break;
    std::size_t farthest = marked.count;
    double distance = 0;
    for (std::size_t i = 0; i < marked.count; ++i) {
      const double at = marked.points[i].point.x;
      if (window.left_out[i] || is_report_point(marked.points[i].kind)) continue;
      if (at >= core->low && at <= core->high) continue;
      const double d = std::fabs(at - core->middle());
      if (farthest == marked.count || d > distance) {
        farthest = i;
        distance = d;
      }
    }
    if (farthest == marked.count) break;
    window.left_out[farthest] = true;
  }
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (!std::isfinite(marked.points[i].point.x)) window.left_out[i] = true;
  }
  // A step whose x labels fit side by side in the frame; where they do not, the next larger
  // one, the window widened by it, unless a unit makes them fit where that would crowd the
  // points. At most three larger ones, the last kept whether or not
  // its labels fit (a free choice: where the window is only a few steps wide, no step gives
  // four labels, and the search must end somewhere).
  window.x_step = tick_step(x.width(), kMostSteps);
  for (int larger = 0; larger <= kMostLargerSteps; ++larger) {
    ++window.rounds;
    window.x_min = x.low - window.x_step.value;
    window.x_max = x.high + window.x_step.value;
    if (!finite({window.x_min, window.x_max}) || !fit_y(f, marked, window)) return std::nullopt;
    const AxisLabels ys = axis_labels(window.y_ticks, window.y_step);
    const AxisLabels xs = axis_labels(window.x_min, window.x_max, window.x_step);
    const double spacing = frame_width(frame_left(widest_label(ys, kFontSize))) *
                           window.x_step.value / (window.x_max - window.x_min);
    if (labels_fit(xs, spacing) || larger == kMostLargerSteps) break;
    const TickStep next = tick_step(window.x_step.value * 1.5, 1);  // the next of 1, 2, 5 · 10^k
    // A larger step widens the window by as much on each side: where that would crowd the
    // points into less than a quarter of it, the labels are written in a unit, if they fit.
    const double widened = x.width() + 2 * next.value;
    if (core->width() < kLeastShare * widened * (1 - kTolerance) &&
        labels_fit(axis_labels(window.x_min, window.x_max, window.x_step, true), spacing)) {
      window.x_in_unit = true;
      break;
    }
    window.x_step = next;
  }
  return window;
}

}  // namespace kurve
