// The model solution as a value: what the discussion says, step by step, decided and rounded
// once from the cubic's exact facts (solve), as plain records that every reader takes: the
// discussion's HTML, the printed sheet, a check of a student's answers.
#pragma once

#include <string>
#include <vector>

#include "markup/formula_text.hpp"
#include "solution/axes.hpp"
#include "solution/derivatives.hpp"
#include "solution/extrema.hpp"
#include "solution/inflection.hpp"
#include "solution/limits.hpp"
#include "solution/monotonicity.hpp"
#include "solution/near_fractions.hpp"
#include "solution/report_note.hpp"
#include "solution/settings.hpp"
#include "solution/symmetry.hpp"
#include "solution/value_range.hpp"
#include "solution/value_table.hpp"

namespace kurve {

struct Solution {
  // The destructor out of line (solve.cpp): inlined, it stood twice in the page program's
  // main, whose code Asyncify instruments as it waits for input.
  Solution() = default;
  Solution(const Solution&) = default;
  Solution(Solution&&) = default;
  Solution& operator=(const Solution&) = default;
  Solution& operator=(Solution&&) = default;
  ~Solution();

  Settings settings;         // as the solution is written: its digits are those of shown_settings
  bool more_digits = false;  // the class's digits would show two points alike: settings' are more
  bool finite = false;       // every coefficient is a finite double
  bool cut = false;          // the exact work was spent: only what needs none
  // The four coefficients read, each its shortest decimal as the page's link spells it; empty
  // where one is not finite.
  std::string coefficients;
  std::vector<Term> function;  // f as typed, in descending powers: the discussion's first line
  ReportNoteSolution report_note;
  // Coefficients typed as rounded fractions, 0.333333 for 1/3: its note, or none.
  NearFractionNote near_fractions;
  SymmetrySolution symmetry;
  LimitsSolution limits;
  AxesSolution axes;  // Sᵧ alone where cut
  DerivativesSolution derivatives;
  ExtremaSolution extrema;
  MonotonicitySolution monotonicity;
  InflectionSolution inflection;
  RangeSolution range;
  ValueTableSolution value_table;
};

}  // namespace kurve
