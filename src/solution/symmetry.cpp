// Symmetrie decided: f(−x), the symmetry, and W or the parabola's axis.
#include "solution/symmetry_of.hpp"

#include "solution/showing.hpp"
#include "solution/working.hpp"

namespace kurve {
namespace {

// None leaves the switch by break, so the return at the end serves it and the function has a value
// on every path.
SymmetrySolution::Kind kind_of(Symmetry s) {
  switch (s) {
    case Symmetry::YAxis:
      return SymmetrySolution::Kind::YAxis;
    case Symmetry::Origin:
      return SymmetrySolution::Kind::Origin;
    case Symmetry::Both:
      return SymmetrySolution::Kind::Both;
    case Symmetry::None:
      break;
  }
  return SymmetrySolution::Kind::None;
}

}  // namespace

SymmetrySolution symmetry_of(const Examination& e) {
  SymmetrySolution s;
  s.kind = kind_of(e.symmetry);
  s.mirrored = polynomial_terms(e.derivatives[0], true);
  // Where the work was cut, only the kind and f(−x) are given; also and axis keep their defaults.
  if (e.cut) return s;
  if (e.ends.degree == 3) {
    if (e.symmetry == Symmetry::Origin) {
      s.also = SymmetrySolution::Also::OriginIsW;
      return s;
    }
    s.also = SymmetrySolution::Also::W;
  } else if (e.ends.degree == 2) {
    // The axis runs through the parabola's only stationary point: x² − 2x has it at x = 1. front()
    // relies on that point being in the list.
    s.also = SymmetrySolution::Also::Axis;
    s.axis = shown_value(e.points.front().x);
  }
  return s;
}

}  // namespace kurve
