// A candidate exercise built from nice numbers by construction: its zeros (a double zero, a
// saddle point, f′'s zeros) drawn from small whole numbers and fractions, multiplied out,
// and kept where its coefficients are whole or halves within the range and no coefficient
// is 0 that the kind does not need. Whether it really is of its kind and nice as promised,
// the exact analysis decides (exercise_check.hpp).
#pragma once

#include <cstdint>
#include <optional>

#include "exercises/exercise_kind.hpp"
#include "exercises/random.hpp"
#include "report/cubic.hpp"

namespace kurve {

// What "nice" allows.
struct NiceRanges {
  int coefficient = 50;  // every |a_k| at most this
  // The zeros and the extreme points' x (and W's x): whole numbers, or fractions with
  // denominators at most this.
  int denominator = 12;
  // W's y: a fraction with a denominator at most this (−286/27 for x³ + x² − 16x − 16).
  int inflection_denominator = 108;
};

struct NiceCubic {
  int halves[4] = {};  // a_k = halves[k] / 2, a0 first
  // The whole polynomial of f's shape: f divided by a number, without a common factor, its
  // highest coefficient above 0. Two functions share it exactly where one is a multiple of
  // the other: the same zeros, the same extreme points' x, the same W's x.
  std::int64_t shape[4] = {};

  Coefficients coefficients() const;
  friend bool operator==(const NiceCubic& a, const NiceCubic& b) = default;
};

// One candidate of the kind, from the numbers drawn; none where they give none within the
// ranges (a coefficient too large, a 0 the kind does not need, f′ without rational zeros
// where the kind has two extreme points of nice x).
//   Division, zeros −4, −1, 4 drawn, scale 2 -> halves {−32, −32, 2, 2}: x³ + x² − 16x − 16
std::optional<NiceCubic> draw_cubic(ExerciseKind kind, Random& random, const NiceRanges& ranges);

}  // namespace kurve
