// Wertebereich decided: the kind, the bound, exact or named.
#include "solution/value_range_of.hpp"

#include "solution/showing.hpp"

namespace kurve {
namespace {

// Single leaves the switch for the return at the end, so each kind has its case and no default is
// needed.
RangeSolution::Kind kind_of(RangeKind kind) {
  switch (kind) {
    case RangeKind::AllReals:
      return RangeSolution::Kind::AllReals;
    case RangeKind::UpFrom:
      return RangeSolution::Kind::UpFrom;
    case RangeKind::DownFrom:
      return RangeSolution::Kind::DownFrom;
    case RangeKind::Single:
      break;
  }
  return RangeSolution::Kind::Single;
}

}  // namespace

RangeSolution value_range_of(const Examination& e) {
  RangeSolution s;
  s.kind = kind_of(e.range.kind);
  if (s.kind == RangeSolution::Kind::AllReals) {
    // Both a cubic and a line reach all reals, so the degree tells them apart: 2x + 1 sets line
    // and takes its slope 2 from c[1], while x^3 - 3x leaves slope unset.
    s.line = e.ends.degree != 3;
    if (s.line) s.slope = shown_value(e.derivatives[0].c[1]);
    return s;
  }
  s.bound = shown_value(e.range_bound);
  switch (s.kind) {
    case RangeSolution::Kind::AllReals:
      break;
    case RangeSolution::Kind::UpFrom:
    case RangeSolution::Kind::DownFrom:
      // For 4 - x^2 the bound 4 writes exactly, so name stays empty.
      s.named = !s.bound.writes_exactly;
      if (s.named) s.name = s.kind == RangeSolution::Kind::UpFrom ? "y_T" : "y_H";
      break;
    case RangeSolution::Kind::Single:
      break;
  }
  return s;
}

}  // namespace kurve
