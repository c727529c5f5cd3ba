// How the model solution names a stationary point and a zero, decided here once for the
// text, the page's data and the graph's marks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "report/extrema.hpp"

namespace kurve {

struct PointName {
  // As a textbook names it, by its kind: "T", "H" or "S" (a saddle point), "N" for a zero; a
  // cubic has one stationary point of each kind at most.
  std::string letter;
  // What the text lowers after the letter, in digits: "2" for N₂; empty where the letter
  // alone names the point (T, H, S, and N for the only zero).
  std::string index;
  // As the page's data and the graph name it, by the report's number (0 for the only one):
  // "T1", "H2", "T"; a saddle point, which the report does not number, "S"; a zero by its
  // place in the order of x, "N1" (the only one too).
  std::string data_name;
  // A stationary point's place x: "x₁" and "x₂" in the order of x; the only one by its letter,
  // "x_T", "x_H" or "x_S" (an underscore marks the subscript), as the bare x is the variable.
  std::string place;
};

// The names of the stationary point of kind and number (as the report numbers it) that is
// the index-th in the order of x of count points.
//   Minimum, 1, 1 of 2 -> T, T1, x₂     Maximum, 0, 0 of 1 -> H, H, x_H
//   Undecided, 0, 0 of 1 -> S, S, x_S
PointName stationary_point_name(PointKind kind, int number, std::size_t index, std::size_t count);

// The names of the index-th of count zeros in the order of x (count at most 3):
//   1 of 3 -> N, 2, N2     0 of 1 -> N, "", N1
PointName zero_point_name(std::size_t index, std::size_t count);

// A name as the text writes it, the digits of its index lowered: "N" and "2" -> "N₂", "T"
// and "" -> "T"; the letter first, as it is written.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::string written_name(std::string_view letter, std::string_view index);

}  // namespace kurve
