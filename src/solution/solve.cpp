// Every step's record, from the examination, in the order of the exercise book.
#include "solution/solve.hpp"

#include <cmath>

#include "solution/axes_of.hpp"
#include "solution/inflection_of.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

std::string coefficients_data(Coefficients f) {
  return coefficient_data(f.a0) + "," + coefficient_data(f.a1) + "," + coefficient_data(f.a2) +
         "," + coefficient_data(f.a3);
}

}  // namespace

Solution solve(const Analysis& analysis, const Examination& examination, const Settings& settings) {
  Solution s;
  s.settings = settings;
  s.analysis = &analysis;
  s.examination = &examination;
  s.finite = examination.finite;
  s.cut = examination.cut;
  if (!s.finite) return s;
  s.coefficients = coefficients_data(analysis.coefficients);
  s.axes = axes_of(examination);
  if (s.cut) return s;
  s.inflection = inflection_of(examination);
  return s;
}

}  // namespace kurve
