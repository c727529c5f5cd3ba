// How the model solution names a stationary point, decided here once for the text, the
// page's data and the graph's marks.
#pragma once

#include <cstddef>
#include <string>

#include "report/extrema.hpp"

namespace kurve {

struct PointName {
  // As a textbook names it, by its kind: "T", "H" or "S" (a saddle point); a cubic has one of
  // each at most.
  std::string letter;
  // As the page's data and the graph name it, by the report's number (0 for the only one):
  // "T1", "H2", "T"; a saddle point, which the report does not number, "S".
  std::string data_name;
  // Its place x: "x₁" and "x₂" in the order of x; the only one by its letter, "x_T", "x_H" or
  // "x_S" (an underscore marks the subscript), as the bare x is the variable.
  std::string place;
};

// The names of the stationary point of kind and number (as the report numbers it) that is
// the index-th in the order of x of count points.
//   Minimum, 1, 1 of 2 -> T, T1, x₂     Maximum, 0, 0 of 1 -> H, H, x_H
//   Undecided, 0, 0 of 1 -> S, S, x_S
PointName stationary_point_name(PointKind kind, int number, std::size_t index, std::size_t count);

}  // namespace kurve
