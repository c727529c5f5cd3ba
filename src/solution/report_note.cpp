// The note on the report decided: which of the report's points and numbers differ, and how.
#include "solution/report_note_of.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "solution/showing.hpp"

namespace kurve {
namespace {

ReportNoteSolution::Kind kind_of(PointKind kind) {
  switch (kind) {
    case PointKind::Minimum:
      return ReportNoteSolution::Kind::Minimum;
    case PointKind::Maximum:
      return ReportNoteSolution::Kind::Maximum;
    case PointKind::Undecided:
      break;
  }
  return ReportNoteSolution::Kind::Saddle;
}

std::string letter(PointKind kind) {
  return kind == PointKind::Minimum ? "T" : kind == PointKind::Maximum ? "H" : "S";
}

// name as the report printed it; its digits as "%f" prints them, where it printed numbers.
PrintedPoint printed_point(std::string name, Point p) {
  PrintedPoint printed;
  printed.name = std::move(name);
  printed.printable = std::isfinite(p.x) && std::isfinite(p.y);
  if (!printed.printable) return printed;
  printed.x = printed_number(p.x, false).data();
  printed.y = printed_number(p.y, false).data();
  return printed;
}

// The report's own name of a point: "T1", "H".
std::string report_name(const ReportPoint& p) {
  return letter(p.kind) + (p.number == 0 ? "" : std::to_string(p.number));
}

// f's point, named in the text by its kind's letter and as the page's data names it: "T1",
// "H", "S".
NamedPoint true_point(const ExaminedPoint& p) {
  const std::string name = letter(p.kind);
  const std::string data_name =
      name + (p.number == 0 || p.kind == PointKind::Undecided ? "" : std::to_string(p.number));
  return {data_name, name, shown_value(p.x), shown_value(p.y)};
}

}  // namespace

ReportNoteSolution report_note_of(const Analysis& analysis, const Examination& e) {
  const ReportCheck& check = e.report;
  ReportNoteSolution s;
  s.shown = !check.right();
  if (!s.shown) return s;
  if (!check.count_right) {
    s.counts = {static_cast<int>(check.lines.size()), static_cast<int>(e.points.size())};
  }
  for (const ReportLine& line : check.lines) {
    if (!line.truth || (line.kind_right && line.digits_right)) continue;
    using What = ReportNoteSolution::Difference::What;
    const ExaminedPoint& truth = e.points[*line.truth];
    ReportNoteSolution::Difference d;
    d.what = line.report.kind == PointKind::Undecided ? What::Undecided
             : line.kind_right                        ? What::Digits
                                                      : What::Kind;
    d.reported = kind_of(line.report.kind);
    if (d.what != What::Undecided) {
      d.report = printed_point(report_name(line.report), line.report.point);
    }
    d.truth = kind_of(truth.kind);
    d.point = true_point(truth);
    s.points.push_back(d);
  }
  if (!check.inflection_right) {
    s.inflection = {printed_point("W", analysis.inflection.w),
                    {"W", "W", shown_value(e.inflection_x), shown_value(e.inflection_y)}};
  }
  return s;
}

}  // namespace kurve
