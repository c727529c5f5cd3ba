// The points' names, by their kind, the report's number and their order in x.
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

PointName zero_point_name(std::size_t index, std::size_t count) {
  assert(index < count && count <= 3 && "a cubic has three zeros at most");
  PointName name;
  name.letter = "N";
  // The only zero is N, as a textbook names it; its data name stays N1.
  if (count > 1) name.index = std::to_string(index + 1);
  name.data_name = "N" + std::to_string(index + 1);
  return name;
}

// The letter and its index, in the order they are written.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::string written_name(std::string_view letter, std::string_view index) {
  std::string written(letter);
  for (const char c : index) {
    if (c >= '0' && c <= '9') {
      // U+2080 + digit: the subscript digits' three bytes, the last one counting.
      written += "\u2080";
      written.back() = static_cast<char>(written.back() + (c - '0'));
    } else {
      written += c;
    }
  }
  return written;
}

}  // namespace kurve
