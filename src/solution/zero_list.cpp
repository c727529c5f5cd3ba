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

// The extreme point on the x-axis, where f is 0 and f′ too, but f″ is not: the double zero
// is it, a Tiefpunkt or a Hochpunkt.
void extreme_on_the_axis(const Examination& e, ListedZero& zero) {
  for (std::size_t i = 0; i < e.points.size(); ++i) {
    const ExaminedPoint& p = e.points[i];
    if (p.kind == PointKind::Undecided || compare(p.y.value, Rational{}) != 0) continue;
    zero.extreme =
        p.kind == PointKind::Minimum ? ListedZero::Extreme::Minimum : ListedZero::Extreme::Maximum;
    zero.extreme_name = stationary_point_name(p.kind, p.number, i, e.points.size()).letter;
  }
}

}  // namespace

int found_zero_index(const std::vector<Zero>& zeros, const Rational& found, PqLine& line) {
  std::size_t at = 0;
  while (at < zeros.size() && compare(zeros[at].x, found) != 0) ++at;
  if (zeros.size() < 2 || at == zeros.size()) return 1;
  const int index = static_cast<int>(at) + 1;
  if (zeros[at].multiplicity == 2) {
    // The rest's solutions are the found zero again and the other zero.
    line.first = 1;
    line.second = 2;
  } else {
    line.first = index == 1 ? 2 : 1;
    line.second = index == 3 ? 2 : 3;
  }
  return index;
}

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
    if (zero.multiplicity == Multiplicity::Double) extreme_on_the_axis(e, zero);
    s.zeros.push_back(std::move(zero));
  }
  s.alike = alike_of(s.zeros);
  digit_checks_of(e.derivatives[0], zeros, rounded, s);
}

}  // namespace kurve
