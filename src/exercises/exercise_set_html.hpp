// The class set as the page shows it: the list of its variants, each a link to its function,
// and the answer key, one row a variant, written from each variant's solution.
#pragma once

#include <string>

#include "exercises/exercise_set.hpp"

namespace kurve {

// <section id="exercise-set"> with data-kind, data-count (asked), data-found and data-seed;
// where fewer were found than asked, a p.set-note says so; the list ol.variants of
// a.variant links "#a0,a1,a2,a3" (data-variant, from 1), each naming f(x); then
// table.answer-key: a row a variant (data-variant) with its number, f(x), its zeros, its
// extreme points (a saddle point among them), W and the Wendetangente, each point a named
// element as the discussion's (data-name, data-x, data-y), exact and rounded as the
// solution's notation writes them.
//   polynomdivision, x³ + x² − 16x − 16 -> "N₁(−4 | 0) …", "H(−8/3 | 400/27) ≈ (−2,67 | 14,81)"
std::string exercise_set_html(const ExerciseSet& set);

}  // namespace kurve
