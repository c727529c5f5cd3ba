// A class set: as many exercises of one kind as the teacher asks for, each a different
// function, all from one seed, each checked by the exact analysis before it is offered.
#pragma once

#include <cstdint>
#include <vector>

#include "exercises/exercise_kind.hpp"
#include "exercises/exercise_request.hpp"
#include "exercises/nice_cubic.hpp"
#include "report/analysis.hpp"
#include "solution/settings.hpp"
#include "solution/solution.hpp"

namespace kurve {

// How many candidates a set draws at the most for each exercise asked for, before it says
// that the kind cannot be met.
inline constexpr int kDrawsPerExercise = 5000;

struct Exercise {
  NiceCubic cubic;
  Analysis analysis;
  Solution solution;  // in the settings the set was asked in
};

struct ExerciseSet {
  ExerciseKind kind = ExerciseKind::Division;
  int asked = 0;           // 1 to kMostExercises
  std::uint64_t seed = 0;  // the set's link names it
  // In the order drawn; fewer than asked where the kind cannot be met within the ranges.
  std::vector<Exercise> exercises;

  bool met() const { return static_cast<int>(exercises.size()) == asked; }
};

// The set of `count` exercises of the kind (count from 1 to kMostExercises) from the seed:
// candidates drawn from the seed's numbers (draw_cubic), each examined and solved and offered
// only where it is nice as promised (offered), none alike another (the same shape, so the
// same zeros and extreme points), until there are `count` or count · kDrawsPerExercise
// candidates have been drawn. The same kind, count, seed and ranges give the same set on
// every machine.
//   polynomdivision, 3, seed 7 -> three cubics with three rational zeros each
ExerciseSet exercise_set(ExerciseKind kind, int count, std::uint64_t seed,
                         const Settings& settings = {}, const NiceRanges& ranges = {});

}  // namespace kurve
