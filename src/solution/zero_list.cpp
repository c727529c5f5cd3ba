// The zero list decided: each zero's name, its exact point and multiplicity, and the zeros
// whose digits look alike.
#include <string>
#include <utility>
#include <vector>

#include "solution/axes_parts.hpp"
#include "solution/point_names.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

Multiplicity multiplicity_of(int multiplicity) {
  switch (multiplicity) {
    case 1:
      return Multiplicity::Simple;
    case 2:
      return Multiplicity::Double;
    default:
      return Multiplicity::Triple;
  }
}

// Whether two numbers are written with the same digits: sign, digits and power alike.
bool same_digits(const ShownNumber& a, const ShownNumber& b) {
  return a.negative == b.negative && a.digits == b.digits && a.scientific == b.scientific &&
         (!a.scientific || a.power == b.power);
}

// Zeros whose written digits look alike, named together: they are sorted, so such zeros
// stand next to each other; only rounded digits can agree.
std::vector<AlikeZeros> alike_of(const std::vector<ListedZero>& zeros) {
  std::vector<AlikeZeros> alike;
  for (std::size_t i = 0; i < zeros.size();) {
    const ShownNumber& digits = zeros[i].point.x.number;
    std::size_t end = i + 1;
    while (end < zeros.size() && !digits.exact && same_digits(zeros[end].point.x.number, digits)) {
      ++end;
    }
    if (end - i > 1) {
      AlikeZeros group;
      for (std::size_t k = i; k < end; ++k) group.names.push_back(zero_name(k));
      group.scientific = digits.scientific;
      alike.push_back(std::move(group));
    }
    i = end;
  }
  return alike;
}

}  // namespace

void zero_list_of(const Examination& e, AxesSolution& s) {
  const std::vector<Zero>& zeros = e.zeros.zeros;
  const ShownValue zero_y = shown_of(Rational{});
  std::vector<RoundedReal> rounded;
  for (std::size_t i = 0; i < zeros.size(); ++i) {
    rounded.push_back(round_shown(zeros[i].x));
    ListedZero zero;
    const PointName name = zero_point_name(i, zeros.size());
    zero.point = {name.data_name, written_name(name.letter, name.index),
                  shown_value(rounded.back()), zero_y};
    zero.multiplicity = multiplicity_of(zeros[i].multiplicity);
    s.zeros.push_back(std::move(zero));
  }
  s.alike = alike_of(s.zeros);
  digit_checks_of(e.derivatives[0], zeros, rounded, s);
}

}  // namespace kurve
