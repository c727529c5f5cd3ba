// What a teacher asks for, as the page's form and the set's link give it: "KIND,COUNT,SEED",
// the kind's word, how many from 1 to 40, and the seed, a whole number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "exercises/exercise_kind.hpp"

namespace kurve {

// The most exercises a set has.
inline constexpr int kMostExercises = 40;

// The largest seed: 15 digits, which the page's JavaScript numbers hold exactly.
inline constexpr std::uint64_t kLargestSeed = 999999999999999;

struct ExerciseRequest {
  ExerciseKind kind = ExerciseKind::Division;
  int count = 1;
  std::uint64_t seed = 0;
};

// The request of "KIND,COUNT,SEED"; none where the kind is no kind's word, the count is not
// a whole number from 1 to 40 or the seed not one from 0 to kLargestSeed (digits only, no
// sign, no blank).
//   "polynomdivision,30,2024" -> Division, 30, 2024
//   "sattel,41,1" -> none;  "pq,3,-1" -> none
std::optional<ExerciseRequest> read_exercise_request(std::string_view text);

}  // namespace kurve
