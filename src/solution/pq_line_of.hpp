// The builder of a p-q line.
#pragma once

#include <optional>
#include <vector>

#include "exact/decimal_rounding.hpp"
#include "exact/rational.hpp"
#include "facts/cubic_formulas.hpp"
#include "facts/sign_chart.hpp"
#include "solution/pq_line.hpp"

namespace kurve {

// a x² + b x + c = 0 solved, given its p-q formula (x² + p x + q = 0 after dividing by a) and
// a, for the zeros of f or of a quotient; first names the solutions (1: x₁,₂, 2: x₂,₃), the
// zero list's names may rename them after a zero found (found_zero_index).
//   x² − x − 6, a = 1, first 2 -> p = −1, q = −6: 0.5 ± √((−0.5)² + 6) = 0.5 ± √6.25
//     = 0.5 ± 2.5, solutions −2 and 3
//   2x² − 8, a = 2 -> divided by 2, square: x² = 4, root 2
PqLine pq_line_of(const PqFormula& pq, const Rational& leading, int first);

// f′(x) = 0 solved by the p-q formula, its larger solution larger (the stationary point at
// (−p/2 + √((p/2)² − q))): the same numbers in the same notation, said as f′'s line says them;
// none where a number does not write exactly in a working line.
//   3x² − 3 -> p = 0, q = −1: x² = 1 ⇔ x = ±1
// equation is f′'s terms; larger the larger solution, none where there is none.
std::optional<PqLine> slope_pq_line_of(const QuadraticWorking& w,
                                       const std::vector<ShownTerm>& equation,
                                       const RoundedReal* larger);

}  // namespace kurve
