// The kinds' words.
#include "exercises/exercise_kind.hpp"

namespace kurve {

// Turns a kind into its word by one switch and a word back into its kind by trying that switch on
// each entry of kExerciseKinds, so the spellings stand in one place.
std::string_view kind_word(ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::Factoring:
      return "ausklammern";
    case ExerciseKind::Pq:
      return "pq";
    case ExerciseKind::Division:
      return "polynomdivision";
    case ExerciseKind::DoubleZero:
      return "doppelt";
    case ExerciseKind::Saddle:
      return "sattel";
    case ExerciseKind::Approximation:
      return "naeherung";
    case ExerciseKind::Quadratic:
      // Leaves for the return below, so the function ends in a value; without a default, compilers
      // can warn of an unhandled kind.
      break;
  }
  return "quadratisch";
}

std::optional<ExerciseKind> kind_of_word(std::string_view word) {
  // A kind left out of kExerciseKinds would have a word but never be found here.
  for (const ExerciseKind kind : kExerciseKinds) {
    if (kind_word(kind) == word) return kind;
  }
  return std::nullopt;
}

}  // namespace kurve
