// The values f takes: all of them, those from a parabola's vertex on, or one.
#pragma once

#include "exact/rational.hpp"
#include "facts/typed_cubic.hpp"

namespace kurve {

enum class RangeKind {
  AllReals,  // a cubic or a line
  UpFrom,    // [bound; inf[: a parabola opening upwards
  DownFrom,  // ]-inf; bound]: a parabola opening downwards
  Single,    // {bound}: a constant
};

struct ValueRange {
  RangeKind kind;
  Rational bound;  // the vertex's value, or the constant
};

// f must be finite.
//   x^2 - 2x -> UpFrom -1     4 - x^2 -> DownFrom 4     5 -> Single 5
ValueRange value_range_of(const TypedCubic& typed);

}  // namespace kurve
