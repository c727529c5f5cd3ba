// Every step's record, from the examination, in the order of the exercise book.
#include "solution/solve.hpp"

#include <cmath>

#include "exact/exact_work.hpp"
#include "solution/axes_of.hpp"
#include "solution/derivatives_of.hpp"
#include "solution/extrema_of.hpp"
#include "solution/inflection_of.hpp"
#include "solution/limits_of.hpp"
#include "solution/monotonicity_of.hpp"
#include "solution/near_fractions_of.hpp"
#include "solution/report_note_of.hpp"
#include "solution/showing.hpp"
#include "solution/symmetry_of.hpp"
#include "solution/value_range_of.hpp"
#include "solution/value_table_of.hpp"
#include "solution/working.hpp"

namespace kurve {
namespace {

std::string coefficients_data(Coefficients f) {
  return coefficient_data(f.a0) + "," + coefficient_data(f.a1) + "," + coefficient_data(f.a2) +
         "," + coefficient_data(f.a3);
}

}  // namespace

Solution::~Solution() = default;

Solution solve(const Analysis& analysis, const Examination& examination, const Settings& settings,
               const std::optional<DrawingInterval>& drawn) {
  Solution s;
  s.settings = settings;
  s.finite = examination.finite;
  s.cut = examination.cut;
  if (!s.finite) return s;
  s.coefficients = coefficients_data(analysis.coefficients);
  s.function = polynomial_terms(examination.derivatives[0]);
  s.limits = limits_of(examination);
  s.axes = axes_of(examination);
  s.derivatives = derivatives_of(examination);
  if (s.cut) {
    s.symmetry = symmetry_of(examination);
    return s;
  }
  near_fractions_of(analysis.coefficients, s.near_fractions);
  s.report_note = report_note_of(analysis, examination);
  // Where the exact work is spent, the steps after it are not written: their records stay
  // empty (the discussion stops between its steps).
  if (exact_work_spent()) return s;
  s.extrema = extrema_of(examination, s.derivatives);
  if (exact_work_spent()) return s;
  s.monotonicity = monotonicity_solution_of(examination);
  if (exact_work_spent()) return s;
  s.inflection = inflection_of(examination);
  s.symmetry = symmetry_of(examination);
  s.range = value_range_of(examination);
  if (exact_work_spent()) return s;
  value_table_of(examination, drawn, s.value_table);
  return s;
}

}  // namespace kurve
