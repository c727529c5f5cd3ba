// The four slots of the report's result, read as the points they stand for.
#include "report/report_points.hpp"

namespace kurve {
namespace {

ReportPoint report_point(int number, PointKind kind, Point maximum, Point minimum) {
  ReportPoint p{number, kind, {}};
  if (kind == PointKind::Maximum) p.point = maximum;
  if (kind == PointKind::Minimum) p.point = minimum;
  return p;
}

}  // namespace

std::vector<ReportPoint> report_points(const ExtremaResult& extrema) {
  std::vector<ReportPoint> points;
  if (extrema.count == RootCount::One) {
    points.push_back(report_point(0, extrema.kind1, extrema.h1, extrema.t1));
  }
  if (extrema.count == RootCount::Two) {
    points.push_back(report_point(1, extrema.kind1, extrema.h1, extrema.t1));
    points.push_back(report_point(2, extrema.kind2, extrema.h2, extrema.t2));
  }
  return points;
}

}  // namespace kurve
