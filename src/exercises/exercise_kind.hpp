// The kinds of exercise a teacher asks for, each named by the word the page's form and the
// set's link give it.
#pragma once

#include <optional>
#include <string_view>

namespace kurve {

enum class ExerciseKind {
  Factoring,      // ausklammern: a cubic whose zeros come by factoring out x or x²
  Pq,             // pq: a parabola whose zeros are roots, by the p-q formula
  Division,       // polynomdivision: three rational zeros, none 0: one tried, then divided
  DoubleZero,     // doppelt: a cubic with a double zero, a Berührpunkt
  Saddle,         // sattel: a cubic with a saddle point and a rational zero
  Approximation,  // naeherung: a cubic without a rational zero, its zeros approximated
  Quadratic,      // quadratisch: a parabola with whole or fractional zeros
};

// In the order the page's form lists them.
inline constexpr ExerciseKind kExerciseKinds[] = {
    ExerciseKind::Factoring,  ExerciseKind::Pq,     ExerciseKind::Division,
    ExerciseKind::DoubleZero, ExerciseKind::Saddle, ExerciseKind::Approximation,
    ExerciseKind::Quadratic,
};

// The kind's word: "ausklammern", "pq", "polynomdivision", "doppelt", "sattel", "naeherung",
// "quadratisch".
std::string_view kind_word(ExerciseKind kind);

// The kind a word names; none for any other word.
//   "sattel" -> Saddle;  "Sattel" -> none
std::optional<ExerciseKind> kind_of_word(std::string_view word);

}  // namespace kurve
