// The curve as exact Bezier segments near the frame and as lines along a band's edge beyond
// it. Every crossing is found by halving with f evaluated as the report evaluates it, so the
// path is the same bytes on every machine.
#include "graph/curve_path.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include "graph/bezier.hpp"

namespace kurve {
namespace {

// Where f(x) lies against the band around the frame.
enum class Band {
  Above,   // higher than a frame's height above the frame, or not a number
  Within,  // in the frame or within a frame's height of it
  Below,   // lower than a frame's height below the frame
};

// A stretch of x over which the curve stays in one band: drawn exactly within, as a line
// along the edge beyond.
struct Run {
  Band band;
  double from;
  double to;
};

// A monotone piece crosses each edge once; evaluation noise at an edge may add a few
// crossings more, far outside the frame.
constexpr int kMostCrossings = 16;
// A line shorter than this, in the image's units, is not drawn: a thousandth of a pixel or
// less on a screen.
constexpr double kUnseen = 1e-3;

// Each round of a halving halves to − from, to a rounding: from at most 2^1024 (wider, the
// middle is infinite and the halving ends at once) down to the gap between two neighbouring
// doubles, at least 2^-1074, it takes at most 1,024 + 1,074 rounds; 2,098 from 0 to the
// largest double with the change at the least subnormal. A bound it never reaches:
constexpr int kMostHalvings = 2200;

// The last x from `from` towards `to` at which `holds` is still true, and the next double
// after it where it is false: halving, for holds(from) and not holds(to).
template <typename Holds>
std::pair<double, double> boundary(double from, double to, Holds holds) {
  for (int round = 0; round < kMostHalvings; ++round) {
    const double middle = from + (to - from) / 2;
    if (!(middle > from && middle < to)) break;
    (holds(middle) ? from : to) = middle;
  }
  return {from, to};
}

// Where g, monotone over the range, changes sign strictly inside it: the last x of the sign
// g has at its low end.
template <typename G>
std::optional<double> sign_change(Range range, G g) {
  const double low = g(range.low);
  const double high = g(range.high);
  if (!((low < 0 && high > 0) || (low > 0 && high < 0))) return std::nullopt;
  return boundary(range.low, range.high, [&](double x) { return low < 0 ? g(x) < 0 : g(x) > 0; })
      .first;
}

class PathMaker {
 public:
  PathMaker(Coefficients f, const Mapping& map)
      : f_(f),
        map_(map),
        top_edge_(map.top - map.height),
        bottom_edge_(map.bottom() + map.height) {}

  // The runs of the segment of f over x.
  void segment(Range x) {
    if (segment_within(x)) {
      add({Band::Within, x.low, x.high});
      return;
    }
    // f' is monotone where f'' keeps its sign.
    const std::optional<double> bend =
        sign_change(x, [&](double at) { return second_derivative(f_, at); });
    if (bend) {
      turning({x.low, *bend});
      turning({*bend, x.high});
    } else {
      turning(x);
    }
  }

  CurvePath path() const {
    CurvePath path{};
    Point pen{};
    // Where the curve crosses an edge, the exact segment ends a double away from the line
    // along the edge: a line that short is left out, the next step starts where the pen is.
    const auto line_to = [&](Point to) {
      if (std::fabs(to.x - pen.x) + std::fabs(to.y - pen.y) < kUnseen) return;
      path.steps.push_back({true, {}, {}, to});
      pen = to;
    };
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      const Run& run = runs_[i];
      const Point start =
          run.band == Band::Within ? image(run.from) : Point{map_.x(run.from), edge(run.band)};
      if (i == 0) {
        path.start = start;
        pen = start;
      }
      line_to(start);
      if (run.band != Band::Within) {
        line_to({map_.x(run.to), edge(run.band)});
      } else if (run.from != run.to) {
        const BezierSegment s = cubic_as_bezier(f_, run.from, run.to);
        const Point end = mapped(s.end);
        path.steps.push_back({false, mapped(s.control1), mapped(s.control2), end});
        pen = end;
      }
    }
    return path;
  }

 private:
  Band band_of(double x) const {
    const double y = map_.y(evaluate_cubic(f_, x));
    if (y > bottom_edge_) return Band::Below;
    if (y >= top_edge_) return Band::Within;
    return Band::Above;
  }

  double edge(Band band) const { return band == Band::Above ? top_edge_ : bottom_edge_; }

  Point mapped(Point p) const { return {map_.x(p.x), map_.y(p.y)}; }
  Point image(double x) const { return mapped({x, evaluate_cubic(f_, x)}); }

  // Whether the segment's control points, and so the whole segment, lie within the band.
  bool segment_within(Range x) const {
    const BezierSegment s = cubic_as_bezier(f_, x.low, x.high);
    for (const Point p : {s.start, s.control1, s.control2, s.end}) {
      const double y = map_.y(p.y);
      if (!(y >= top_edge_ && y <= bottom_edge_)) return false;
    }
    return true;
  }

  // The runs over x, where f' is monotone: f turns at most once.
  void turning(Range x) {
    const std::optional<double> turn =
        sign_change(x, [&](double at) { return first_derivative(f_, at); });
    if (turn) {
      monotone({x.low, *turn});
      monotone({*turn, x.high});
    } else {
      monotone(x);
    }
  }

  // The runs over the range, where f is monotone: it crosses each edge at most once.
  void monotone(Range range) {
    double x = range.low;
    const double q = range.high;
    Band band = band_of(x);
    const Band last = band_of(q);
    for (int crossing = 0; band != last; ++crossing) {
      if (crossing == kMostCrossings) {
        band = last;
        break;
      }
      const auto [inside, outside] = boundary(x, q, [&](double at) { return band_of(at) == band; });
      add({band, x, inside});
      x = outside;
      band = band_of(x);
    }
    add({band, x, q});
  }

  // A run after the others; one beyond the band joins the run before it on the same side.
  void add(Run run) {
    if (run.band != Band::Within && !runs_.empty() && runs_.back().band == run.band &&
        runs_.back().to == run.from) {
      runs_.back().to = run.to;
      return;
    }
    runs_.push_back(run);
  }

  Coefficients f_;
  const Mapping& map_;
  double top_edge_;
  double bottom_edge_;
  std::vector<Run> runs_;
};

}  // namespace

CurvePath curve_path(Coefficients f, const Mapping& map, const std::vector<double>& ends) {
  PathMaker maker(f, map);
  double from = map.window.x_min;
  for (std::size_t i = 0; i <= ends.size(); ++i) {
    const double to = i < ends.size() ? ends[i] : map.window.x_max;
    maker.segment({from, to});
    from = to;
  }
  return maker.path();
}

}  // namespace kurve
