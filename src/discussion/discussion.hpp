// The whole curve discussion of the school's scheme, as HTML for the page: one part per step,
// each with its result and the short working a teacher expects.
#pragma once

#include <string>

#include "solution/solution.hpp"

namespace kurve {

// One <section id="discussion"> with an <h2> "Kurvendiskussion" and one <section> per step
// of kSteps (discussion/steps.hpp), in that order, data-step being its step_id. Numbers the report
// prints keep its digits; every other number is rounded exactly; "=" stands before exact digits,
// "≈" before rounded ones. The contract for the page's tests:
//   - the section carries data-coefficients, the four coefficients the run read, each as
//     coefficient_data spells it ("1e-7,0,0,1"), for the page's link to f; it is absent
//     where a coefficient is not finite;
//   - the symmetry part carries data-symmetry: y-achse, ursprung, beide or keine;
//   - the limits part data-plus-infinity and data-minus-infinity: +inf, -inf or a0's digits;
//   - Sᵧ is an element with data-name="Sy" and data-y, a0's digits;
//   - each zero an element of class "zero" with data-name (N1...), data-x (its digits,
//     rounded as the report rounds) and data-multiplicity (1, 2 or 3); without a list, the
//     element that says so carries data-zeros="all" or "none".
// With a coefficient that is not finite, each part holds a short German note instead.
std::string discussion_html(const Solution& solution);

}  // namespace kurve
