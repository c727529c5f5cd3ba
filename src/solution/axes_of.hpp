// The builder of the step "Schnittpunkte mit den Achsen".
#pragma once

#include "facts/examination.hpp"
#include "solution/axes.hpp"

namespace kurve {

// Sᵧ, and where the exact work was done (not e.cut), the zeros with their working. Where the
// budget of exact work runs out (exact/exact_work.hpp), it stops between its costly parts, the
// trials, the division or the enclosures, and the zero list: a record left so is never
// written, as the page then takes what needs no exact work.
//   x³ − 3x -> Factoring (x·(x² − 3) = 0 ⇔ x₁ = 0 oder x² − 3 = 0 ⇔ x² = 3 ⇔ x = ±√3),
//     zeros N₁ ≈ −1.732051, N₂ = 0, N₃ ≈ 1.732051, their digits checked
//   x³ − 2x² − 5x + 6 -> Division: f(1) = 0, the table, the quotient x² − x − 6 by p-q
AxesSolution axes_of(const Examination& e);

}  // namespace kurve
