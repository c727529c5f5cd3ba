// A student's answer to one task of the curve discussion, checked against f's exact facts:
// a verdict, one German sentence, and for a wrong answer a hint that names what to check
// without giving the result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "facts/examination.hpp"
#include "solution/settings.hpp"

namespace kurve {

// The tasks, as the page's fields name them (data-check).
enum class Field {
  F1,          // f′, a polynomial
  F2,          // f″
  F3,          // f‴
  Zeros,       // the zeros, in any order, each once
  Sy,          // Sᵧ: f(0), or the point (0 | f(0))
  Extrema,     // every extreme point, in any order, each H(…) or T(…)
  Saddle,      // every saddle point
  W,           // the inflection point
  Tangent,     // the Wendetangente t(x) = m·x + b
  Increasing,  // where f is strictly increasing: intervals
  Decreasing,  // where f is strictly decreasing
  Curvature,   // where f is links- and rechtsgekrümmt: intervals with their words
  Range,       // the range W_f
};

enum class Verdict {
  Right,       // ✔ exact, whatever its form
  Rounded,     // ✔ the true values rounded to the two or more decimals typed
  Coarse,      // the true values rounded to fewer than two decimals
  Wrong,       // ✗
  Incomplete,  // right as far as it goes: a zero, a point or a word is missing
  Unreadable,  // not read: the sentence says where
};

struct FieldCheck {
  Verdict verdict = Verdict::Right;
  std::string sentence;  // "Richtig.", "Eine Nullstelle fehlt.", "Nach „2/“ fehlt der Nenner."
  std::string hint;      // for a wrong or missing part: what to check; else empty
};

// "f1" -> F1 ... "range" -> Range; none for any other name.
std::optional<Field> field_named(std::string_view name);
std::string_view field_name(Field field);
// "right", "rounded", "coarse", "wrong", "incomplete", "unreadable"
std::string_view verdict_name(Verdict verdict);

// The answer typed for field, checked against f's facts; a hint names a term of f as the
// model solution writes it (polynomial_terms, in the notation in force) and the methods of
// the class's settings (the Mitternachtsformel, the sign change of f′). Where the exact work
// was cut, only f′, f″, f‴ and Sᵧ are checked; the rest says why not.
//   F1, "3x^2 - 3" for x³ − 3x           -> Right
//   Zeros, "-1,73; 0" for x³ − 3x         -> Incomplete, "Eine Nullstelle fehlt."
//   Extrema, "H(-1 | 3); T(1 | -2)"        -> Wrong, the y of H, "Setze x in f ein, …"
FieldCheck check_field(Field field, std::string_view answer_text, const Examination& examination,
                       const Settings& settings = {});

}  // namespace kurve
