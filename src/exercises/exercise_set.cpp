// Drawing, checking and keeping the exercises of a set.
#include "exercises/exercise_set.hpp"

#include <algorithm>
#include <cassert>

#include "exercises/exercise_check.hpp"
#include "exercises/random.hpp"
#include "facts/examination.hpp"
#include "solution/solve.hpp"

namespace kurve {

ExerciseSet exercise_set(ExerciseKind kind, int count, std::uint64_t seed, const Settings& settings,
                         const NiceRanges& ranges) {
  assert(count >= 1 && count <= kMostExercises);
  ExerciseSet set;
  set.kind = kind;
  set.asked = count;
  set.seed = seed;
  Random random(seed);
  for (int draws = 0; draws < count * kDrawsPerExercise && !set.met(); ++draws) {
    const std::optional<NiceCubic> cubic = draw_cubic(kind, random, ranges);
    if (!cubic) continue;
    const bool alike =
        std::any_of(set.exercises.begin(), set.exercises.end(), [&](const Exercise& e) {
          return std::equal(e.cubic.shape, e.cubic.shape + 4, cubic->shape);
        });
    if (alike) continue;
    const Analysis analysis = analyse(cubic->coefficients());
    const Examination examination = examine(analysis);
    // The solution is made only for what the facts find nice, and checked in its turn.
    if (!nice_facts(kind, examination, ranges)) continue;
    Solution solution = solve(analysis, examination, settings);
    if (nice_solution(kind, examination, solution)) {
      set.exercises.push_back({*cubic, analysis, std::move(solution)});
    }
  }
  return set;
}

}  // namespace kurve
