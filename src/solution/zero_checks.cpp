// What proves the zeros that are not exact: the sign changes that enclose them, and f's
// signs at the ends of the cell that rounds to each zero's digits ("Kontrolle").
#include <cassert>
#include <optional>
#include <utility>
#include <vector>

#include "exact/exact_values.hpp"
#include "solution/axes_parts.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

SignChange::Kind kind_of(ZeroEnclosure::Status status) {
  switch (status) {
    case ZeroEnclosure::Status::Enclosed:
      break;
    case ZeroEnclosure::Status::TooClose:
      return SignChange::Kind::TooClose;
    case ZeroEnclosure::Status::TooFar:
      return SignChange::Kind::TooFar;
    case ZeroEnclosure::Status::NoSignChange:
      return SignChange::Kind::NoSignChange;
  }
  return SignChange::Kind::Enclosed;
}

// The cell of the digits shown for a rounded number, its middle and half its width: the
// digits' value and half a unit of their last place. 1.732051 -> 1.732051 and 0.0000005;
// 1.7·10⁻¹⁵⁰ -> 1.7·10⁻¹⁵⁰ and 0.05·10⁻¹⁵⁰.
std::pair<Rational, Rational> cell_of(const RoundedDecimal& digits) {
  return {decimal_value(digits.negative, digits.digits, digits.exponent),
          decimal_value(false, 5, digits.exponent - 1)};
}

}  // namespace

std::vector<SignChange> enclosures_of(const ZeroWorking& w) {
  std::vector<SignChange> enclosures;
  for (const ZeroEnclosure& e : w.enclosures) {
    SignChange shown;
    shown.kind = kind_of(e.status);
    if (shown.kind == SignChange::Kind::Enclosed) {
      shown.left = shown_of(e.left);
      shown.right = shown_of(e.right);
      shown.value_left = shown_of(e.value_left);
      shown.value_right = shown_of(e.value_right);
    }
    enclosures.push_back(std::move(shown));
  }
  return enclosures;
}

void bisection_of(const ExactPolynomial& f, const std::vector<ZeroEnclosure>& enclosures,
                  Bisection& bisection) {
  // Four halvings: enough to follow the method, short enough for a sheet.
  constexpr int kHalvings = 4;
  for (const ZeroEnclosure& e : enclosures) {
    if (e.status != ZeroEnclosure::Status::Enclosed) continue;
    bisection.others = enclosures.size() > 1;
    Rational a = e.left;
    Rational b = e.right;
    const Rational half{BigInteger(1), BigInteger(2)};
    for (int i = 0; i < kHalvings; ++i) {
      const Rational m = (a + b) * half;
      const Rational y = value_at(f, m);
      bisection.a.push_back(shown_of(a));
      bisection.b.push_back(shown_of(b));
      bisection.middle.push_back(shown_of(m));
      bisection.value.push_back(table_value(y));
      (y.sign() == e.value_left.sign() ? a : b) = m;
    }
    bisection.low = shown_of(a);
    bisection.high = shown_of(b);
    return;
  }
}

void digit_checks_of(const ExactPolynomial& f, const std::vector<Zero>& zeros,
                     const std::vector<RoundedReal>& rounded, AxesSolution& s) {
  // The rounded zeros checked: f changes its sign between the ends of the cell that rounds
  // to the digits shown. Where f is 0 at an end, another zero lies on the cell's edge.
  std::vector<std::size_t> checked;
  std::size_t rounded_count = 0;
  bool decimals = true;
  std::optional<Rational> half_unit;  // of the plain decimals' last place, where they share one
  for (std::size_t i = 0; i < zeros.size(); ++i) {
    const ShownNumber& digits = s.zeros[i].point.x.number;
    if (digits.exact) continue;
    ++rounded_count;
    const auto [middle, half] = cell_of(shown_digits(rounded[i]));
    decimals = decimals && !digits.scientific && (!half_unit || *half_unit == half);
    half_unit = half;
    const Rational left = middle - half;
    const Rational right = middle + half;
    const int left_sign = value_at(f, left).sign();
    const int right_sign = value_at(f, right).sign();
    if (left_sign == 0 || right_sign == 0) {
      const Rational& edge = left_sign == 0 ? left : right;
      std::size_t at = 0;
      while (at < zeros.size() && compare(zeros[at].x, edge) != 0) ++at;
      assert(at < zeros.size() && at != i && "f is 0 at the edge: another zero lies there");
      s.edges.push_back({s.zeros[i].point.name, shown_of(edge), s.zeros[at].point.name, digits});
    } else if (left_sign != right_sign) {
      checked.push_back(i);
    }
  }
  if (checked.empty()) return;
  DigitCheck check;
  check.decimals = decimals;
  if (decimals) check.half = exact_number(*half_unit);
  if (checked.size() != rounded_count) {
    check.where = DigitCheck::Where::Named;
    for (const std::size_t i : checked) check.names.push_back(zero_name(i));
  } else if (rounded_count == 1 && zeros.size() == 1) {
    check.where = DigitCheck::Where::TheOnly;
  } else {
    check.where = DigitCheck::Where::Every;
  }
  s.check = std::move(check);
}

}  // namespace kurve
