// The report's points as the graph marks them: the same slots, names and order as the report.
#include "graph/marked_points.hpp"

namespace kurve {
namespace {

void add(MarkedPoints& marked, std::string_view name, Point point) {
  marked.points[marked.count++] = {name, point};
}

// The report's names for one stationary point, by its kind.
struct Names {
  std::string_view minimum;
  std::string_view maximum;
};

// The two slots of one stationary point.
struct Slots {
  Point maximum;
  Point minimum;
};

constexpr Names kOnlyPoint{.minimum = "T", .maximum = "H"};
constexpr Names kFirstPoint{.minimum = "T1", .maximum = "H1"};
constexpr Names kSecondPoint{.minimum = "T2", .maximum = "H2"};

// As the report prints one stationary point: undecided is not marked, a minimum is, and the
// maximum is the fallback for any other kind.
void add_stationary(MarkedPoints& marked, PointKind kind, Names names, Slots slots) {
  switch (kind) {
    case PointKind::Undecided:
      return;
    case PointKind::Minimum:
      add(marked, names.minimum, slots.minimum);
      return;
    case PointKind::Maximum:
      break;
  }
  add(marked, names.maximum, slots.maximum);
}

}  // namespace

MarkedPoints marked_points(const ExtremaResult& extrema, const InflectionResult& inflection) {
  MarkedPoints marked;
  switch (extrema.count) {
    case RootCount::One:
      add_stationary(marked, extrema.kind1, kOnlyPoint,
                     {.maximum = extrema.h1, .minimum = extrema.t1});
      break;
    case RootCount::Two:
      add_stationary(marked, extrema.kind1, kFirstPoint,
                     {.maximum = extrema.h1, .minimum = extrema.t1});
      add_stationary(marked, extrema.kind2, kSecondPoint,
                     {.maximum = extrema.h2, .minimum = extrema.t2});
      break;
    case RootCount::None:
    case RootCount::Everywhere:
      break;
  }
  if (inflection.count == RootCount::One) add(marked, "W", inflection.w);
  return marked;
}

}  // namespace kurve
