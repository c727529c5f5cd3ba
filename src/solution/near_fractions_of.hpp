// The builder of the note on coefficients typed as rounded fractions.
#pragma once

#include "report/cubic.hpp"
#include "solution/near_fractions.hpp"

namespace kurve {

// A coefficient with at least three decimals that lies within half a unit of its last decimal
// of a fraction p/q with q from 3 to 12, and is not that fraction, is near it, where the text
// writes p/q as a fraction (p of at most four digits).
//   0.333333x³ − x² − 3x -> 0.333333 near 1/3; 3·f(x) = x³ − 3x² − 9x
//   0.33x³, 0.125x³, 0.3x³ -> none: two decimals, a fraction's own, one decimal
// Filled in place, note as default-constructed.
void near_fractions_of(Coefficients f, NearFractionNote& note);

}  // namespace kurve
