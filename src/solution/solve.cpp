// Every step's record, from the examination, in the order of the exercise book.
#include "solution/solve.hpp"

#include <cmath>
#include <vector>

#include "console/fixed_format.hpp"
#include "exact/exact_work.hpp"
#include "solution/axes_of.hpp"
#include "solution/derivatives_of.hpp"
#include "solution/extrema_of.hpp"
#include "solution/inflection_of.hpp"
#include "solution/limits_of.hpp"
#include "solution/monotonicity_of.hpp"
#include "solution/near_fractions_of.hpp"
#include "solution/notation.hpp"
#include "solution/report_note_of.hpp"
#include "solution/showing.hpp"
#include "solution/symmetry_of.hpp"
#include "solution/value_range_of.hpp"
#include "solution/value_table_of.hpp"
#include "solution/working.hpp"

namespace kurve {
namespace {

// Joins the four shortest decimals with commas, a0 first and a3 last. coefficient_data asserts a
// finite value, so solve calls this only after its check of finite.
std::string coefficients_data(Coefficients f) {
  return coefficient_data(f.a0) + "," + coefficient_data(f.a1) + "," + coefficient_data(f.a2) +
         "," + coefficient_data(f.a3);
}

// One coordinate as it stands at some digits: its six digits where they are exact, else
// fewer_digits; every digit 0 one key whatever the sign (the text then gives more digits).
struct Coordinate {
  RoundedDecimal fixed;
  const ExactReal* value;
};
// An exact coordinate keeps its six digits at every setting, as the text shows it whole. The
// others are rounded again: 0.333333 at 2 gives 33·10⁻².
RoundedDecimal key_of(const Coordinate& c, int decimals) {
  RoundedDecimal key = c.fixed.exact ? c.fixed : fewer_digits(c.fixed, *c.value, decimals);
  if (key.digits == 0) key.negative = false;
  return key;
}
// The exact flag is left out: two points that differ only in it count as one.
bool same(const RoundedDecimal& a, const RoundedDecimal& b) {
  return a.negative == b.negative && a.digits == b.digits && a.exponent == b.exponent;
}

}  // namespace

Solution::~Solution() = default;

// Collects f's points as pairs of coordinates, then adds one digit at a time while two different
// points share both keys. Nothing is compared at six digits or more, since fewer_digits takes only
// fewer.
Settings shown_settings(const Examination& e, Settings settings) {
  if (!e.finite || e.cut || settings.digits >= kFixedDecimals) return settings;
  // zero and a0 must outlive points: a Coordinate holds only a pointer to its exact value.
  const ExactReal zero{Rational{}};
  const RoundedDecimal fixed_zero{false, 0, -kFixedDecimals, true};
  const ExactReal a0{e.derivatives[0].c[0]};
  std::vector<Coordinate> points;  // x and y of each point, one after the other
  const auto add = [&](const Coordinate& x, const Coordinate& y) {
    points.push_back(x);
    points.push_back(y);
  };
  for (const Zero& z : e.zeros.zeros) add({z.shown, &z.x}, {fixed_zero, &zero});
  add({fixed_zero, &zero}, {round_fixed(a0), &a0});
  for (const ExaminedPoint& p : e.points) add({p.x.fixed, &p.x.value}, {p.y.fixed, &p.y.value});
  // W is added only where the third derivative, a constant, is not 0.
  if (e.derivatives[3].c[0].sign() != 0) {
    add({e.inflection_x.fixed, &e.inflection_x.value},
        {e.inflection_y.fixed, &e.inflection_y.value});
  }
  const auto alike = [&](int decimals) {
    for (std::size_t i = 0; i < points.size(); i += 2) {
      for (std::size_t j = i + 2; j < points.size(); j += 2) {
        // Points equal in all six digits are passed over, since more digits could not part them.
        // For x³ − 3x the zero at 0, Sᵧ and W are all (0 | 0) and must not raise the digits.
        const bool apart = !same(points[i].fixed, points[j].fixed) ||
                           !same(points[i + 1].fixed, points[j + 1].fixed);
        // Both coordinates must agree: 0.333333 and 0.334444 share the key 33·10⁻² at 2, but part
        // at 3 as 333 and 334.
        if (apart && same(key_of(points[i], decimals), key_of(points[j], decimals)) &&
            same(key_of(points[i + 1], decimals), key_of(points[j + 1], decimals))) {
          return true;
        }
      }
    }
    return false;
  };
  while (settings.digits < kFixedDecimals && alike(settings.digits)) ++settings.digits;
  return settings;
}

Solution solve(const Analysis& analysis, const Examination& examination, const Settings& settings,
               const std::optional<DrawingInterval>& drawn) {
  Solution s;
  // Settled before the scope below, because the builders read the digits from the notation in
  // force, which holds until solve returns.
  s.settings = shown_settings(examination, settings);
  s.more_digits = s.settings.digits > settings.digits;
  const NotationScope scope(s.settings);
  s.finite = examination.finite;
  s.cut = examination.cut;
  if (!s.finite) return s;
  s.coefficients = coefficients_data(analysis.coefficients);
  s.function = polynomial_terms(examination.derivatives[0]);
  s.limits = limits_of(examination);
  s.axes = axes_of(examination);
  s.derivatives = derivatives_of(examination);
  // A cut examination still gets its symmetry, whose builder then stops before it reads the
  // points.
  if (s.cut) {
    s.symmetry = symmetry_of(examination);
    return s;
  }
  near_fractions_of(analysis.coefficients, s.near_fractions);
  s.report_note = report_note_of(analysis, examination);
  // Where the exact work is spent, the steps after it are not written: their records stay
  // empty (the discussion stops between its steps).
  if (exact_work_spent()) return s;
  // Reads the derivatives' record, so that must be filled first.
  s.extrema = extrema_of(examination, s.derivatives);
  if (exact_work_spent()) return s;
  s.monotonicity = monotonicity_solution_of(examination);
  if (exact_work_spent()) return s;
  s.inflection = inflection_of(examination);
  // No check of the work stands between W, symmetry and range: once W is begun, all three are
  // written.
  s.symmetry = symmetry_of(examination);
  s.range = value_range_of(examination);
  if (exact_work_spent()) return s;
  value_table_of(examination, drawn, s.value_table);
  return s;
}

}  // namespace kurve
