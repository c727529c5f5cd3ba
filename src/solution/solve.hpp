// The model solution worked out from the report's analysis and the cubic's exact facts.
#pragma once

#include <optional>

#include "facts/examination.hpp"
#include "report/analysis.hpp"
#include "solution/solution.hpp"

namespace kurve {

// The solution is written in settings' notation (notation.hpp), with the digits that
// shown_settings gives.
//   x^3 - 3x -> ..., inflection: f″(x) = 0 ⇔ 6x = 0 ⇔ x = 0, W(0 | 0), t(x) = −3x
// The table of values covers drawn, the x range of the graph on squared paper; none without it.
Solution solve(const Analysis& analysis, const Examination& examination,
               const Settings& settings = {},
               const std::optional<DrawingInterval>& drawn = std::nullopt);

// settings as the solution and the graph of f are written in them: where two different points
// of f (its zeros, Sᵧ, its stationary points, W) would look alike at settings' digits, the
// fewest more, up to six, that tell every two apart.
//   x³ − 3x and 2 -> 2     0.333333x³ − x² + x (T and H 0.003 apart in y) and 2 -> 3
Settings shown_settings(const Examination& examination, Settings settings);

}  // namespace kurve
