// The builder of a p-q line.
#pragma once

#include "exact/rational.hpp"
#include "facts/cubic_formulas.hpp"
#include "solution/pq_line.hpp"

namespace kurve {

// a x² + b x + c = 0 solved, given its p-q formula (x² + p x + q = 0 after dividing by a) and
// a, for the zeros of f or of a quotient; first names the solutions (1: x₁,₂, 2: x₂,₃).
//   x² − x − 6, a = 1, first 2 -> p = −1, q = −6: 0.5 ± √((−0.5)² + 6) = 0.5 ± √6.25
//     = 0.5 ± 2.5, solutions −2 and 3
//   2x² − 8, a = 2 -> divided by 2, square: x² = 4, root 2
PqLine pq_line_of(const PqFormula& pq, const Rational& leading, int first);

}  // namespace kurve
