// Drawing, checking and keeping the exercises of a set.
#include "exercises/exercise_set.hpp"

#include <algorithm>
#include <cassert>

#include "exercises/exercise_check.hpp"
#include "exercises/random.hpp"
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
  // Candidates examined and refused: drawn again, they are refused again without the work.
  std::vector<NiceCubic> refused;
  for (int draws = 0; draws < count * kDrawsPerExercise && !set.met(); ++draws) {
    const std::optional<NiceCubic> cubic = draw_cubic(kind, random, ranges);
    if (!cubic) continue;
    const bool alike =
        std::any_of(set.exercises.begin(), set.exercises.end(), [&](const Exercise& e) {
          return std::equal(e.cubic.shape, e.cubic.shape + 4, cubic->shape);
        });
    if (alike || std::find(refused.begin(), refused.end(), *cubic) != refused.end()) continue;
    Exercise exercise{*cubic, analyse(cubic->coefficients()), {}, {}};
    exercise.examination = examine(exercise.analysis);
    // The solution is made only for what the facts find nice, and checked in its turn.
    const bool nice = nice_facts(kind, exercise.examination, ranges);
    if (nice) exercise.solution = solve(exercise.analysis, exercise.examination, settings);
    if (nice && nice_solution(kind, exercise.examination, exercise.solution)) {
      set.exercises.push_back(std::move(exercise));
    } else {
      refused.push_back(*cubic);
    }
  }
  return set;
}

}  // namespace kurve
