// What the tables of the solution's steps start from: f examined as the page examines it,
// and a number of a record as the text will say it.
#pragma once

#include <string>

#include "facts/examination.hpp"
#include "markup/exact_form_text.hpp"
#include "markup/formula_text.hpp"
#include "report/analysis.hpp"
#include "solution/shown_value.hpp"

namespace kurve::test_support {

// The report's analysis and the examination of f, with or without the exact work.
struct Examined {
  Analysis analysis;
  Examination examination;
};
inline Examined examined(Coefficients f, bool exact_work = true) {
  const Analysis analysis = analyse(f);
  return {analysis, exact_work ? examine(analysis) : examine_without_exact_work(analysis)};
}

// v as the text says it: its form where it shows one, in the page's calculator syntax
// ("-1/9"), else its digits after "=" or "≈" ("= 1.5", "≈ 0.333333").
inline std::string said(const ShownValue& v) {
  if (v.shows_form) return exact_form_data(*v.form);
  return relation(v.number);
}

// Terms as the text writes them: "−4x³ + 3x² − 2x + 1".
inline std::string written(const std::vector<Term>& terms) {
  return relation(formula_of(terms));
}

}  // namespace kurve::test_support
