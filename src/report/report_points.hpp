// The report's stationary points as one list, in its order: the discussion, the graph and
// the checks of the examination walk this instead of the slots H1, T1, H2 and T2.
#pragma once

#include <vector>

#include "report/extrema.hpp"

namespace kurve {

struct ReportPoint {
  int number = 0;  // 1 or 2 as the report numbers them; 0 for the only one
  PointKind kind = PointKind::Undecided;
  Point point;  // the H or T slot of its kind; (0, 0) when undecided, as the report leaves it
};

// None, one or two points, as f' = 0 has solutions (none where it holds everywhere).
//   x^3 - 3x -> T1 (1 | -2), H2 (-1 | 2)
std::vector<ReportPoint> report_points(const ExtremaResult& extrema);

}  // namespace kurve
