// Whether a candidate is offered: f as the program's own exact analysis finds it (examine)
// and as its model solution says it (solve) must be of the kind asked for and nice as
// promised, whatever its construction meant it to be.
#pragma once

#include "exercises/exercise_kind.hpp"
#include "exercises/nice_cubic.hpp"
#include "facts/examination.hpp"
#include "solution/solution.hpp"

namespace kurve {

// Every coefficient whole or a half, at most ranges.coefficient in size, and 0 exactly where
// the kind needs it (a0 for ausklammern, and a1 where x² is factored out; a3 for a parabola);
// the method that solves f(x) = 0 the kind's (the page's data-method: ausklammern, pq,
// polynomdivision, naeherung); and by kind:
//   ausklammern, polynomdivision, doppelt: every zero, counted with its multiplicity, three
//     in all (polynomdivision: three simple ones; doppelt: a double and a simple one), and a
//     Tiefpunkt and a Hochpunkt, their x whole or fractions of denominators up to
//     ranges.denominator;
//   sattel: one stationary point, a saddle point, and each zero such a fraction;
//   naeherung: no rational zero, each zero enclosed by a sign change between two whole
//     numbers; its extreme points as above;
//   pq: two zeros, both roots; quadratisch: two rational zeros as above; each parabola's
//     vertex such a fraction;
// and every cubic's W: its x such a fraction, its y one of a denominator up to
// ranges.inflection_denominator, both short enough that the solution writes them exactly
// (their parts below 2^13, solution/exactness.hpp).
//   polynomdivision, x³ + x² − 16x − 16 -> offered (zeros −4, −1, 4; x 2 and −8/3;
//     W(−1/3 | −286/27))
//   polynomdivision, x³ − 7x + 6 -> not offered (a2 = 0)
bool offered(ExerciseKind kind, const Examination& examination, const Solution& solution,
             const NiceRanges& ranges);

// The two halves of offered: what the facts decide, before the solution is worth making,
// and what the solution's records say (its data-method, its zeros, its points, its W).
bool nice_facts(ExerciseKind kind, const Examination& examination, const NiceRanges& ranges);
bool nice_solution(ExerciseKind kind, const Examination& examination, const Solution& solution);

}  // namespace kurve
