// Symmetry from the coefficients: only even powers, or only odd ones.
#include "facts/symmetry.hpp"

namespace kurve {

Symmetry symmetry_of(Coefficients f) {
  // Exact comparisons: -0 counts as 0, as in f(-x) it is.
  const bool even = f.a1 == 0 && f.a3 == 0;
  const bool odd = f.a0 == 0 && f.a2 == 0;
  if (even && odd) return Symmetry::Both;
  if (even) return Symmetry::YAxis;
  if (odd) return Symmetry::Origin;
  return Symmetry::None;
}

}  // namespace kurve
