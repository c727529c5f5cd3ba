// The model solution worked out from the report's analysis and the cubic's exact facts.
#pragma once

#include <optional>

#include "facts/examination.hpp"
#include "report/analysis.hpp"
#include "solution/solution.hpp"

namespace kurve {

//   x^3 - 3x -> ..., inflection: f″(x) = 0 ⇔ 6x = 0 ⇔ x = 0, W(0 | 0), t(x) = −3x
// The table of values covers drawn, the x range of the graph on squared paper; none without it.
Solution solve(const Analysis& analysis, const Examination& examination,
               const Settings& settings = {},
               const std::optional<DrawingInterval>& drawn = std::nullopt);

}  // namespace kurve
