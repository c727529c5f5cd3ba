// The points of the report that the graph marks, named as the report names them.
#pragma once

#include <cstddef>
#include <string_view>

#include "analysis/extrema.hpp"
#include "analysis/inflection.hpp"

namespace kurve {

// One point the report names: "T", "H", "T1", "H1", "T2", "H2" or "W".
struct MarkedPoint {
  std::string_view name;
  Point point;
};

// The points of the report in its order: the extreme points, then the inflection point. A
// point the report calls undecided ("nicht moeglich") is not among them.
struct MarkedPoints {
  MarkedPoint points[3];  // at most two extreme points and the inflection point
  std::size_t count = 0;
};

//   x^3 - 3x     -> T1 (1 | -2), H2 (-1 | 2), W (0 | 0)
//   x^3          -> W (0 | 0)         (the stationary point is undecided)
//   4 - x^2      -> H (0 | 4)
MarkedPoints marked_points(const ExtremaResult& extrema, const InflectionResult& inflection);

}  // namespace kurve
