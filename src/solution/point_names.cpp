// The stationary points' names, by their kind, the report's number and their order in x.
#include "solution/point_names.hpp"

#include <cassert>

namespace kurve {

PointName stationary_point_name(PointKind kind, int number, std::size_t index, std::size_t count) {
  assert(index < count && count <= 2 && "a cubic has two stationary points at most");
  static constexpr const char* kSubscripts[] = {"\u2081", "\u2082"};
  PointName name;
  switch (kind) {
    case PointKind::Minimum:
      name.letter = "T";
      break;
    case PointKind::Maximum:
      name.letter = "H";
      break;
    case PointKind::Undecided:
      name.letter = "S";
      break;
  }
  name.data_name = name.letter;
  if (kind != PointKind::Undecided && number != 0) name.data_name += std::to_string(number);
  name.place = count == 1 ? "x_" + name.letter : std::string("x") + kSubscripts[index];
  return name;
}

}  // namespace kurve
