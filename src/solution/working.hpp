// The builders of the solution's pieces (solution/pieces.hpp), from the cubic's exact facts:
// what a working line writes, decided here and nowhere else.
#pragma once

#include <string>
#include <vector>

#include "exact/decimal_rounding.hpp"
#include "exact/exact_values.hpp"
#include "markup/formula_text.hpp"
#include "solution/pieces.hpp"

namespace kurve {

// p in descending powers, as formulas are written, each coefficient's digits; p(−x) with
// mirrored, the odd powers' signs changed.
std::vector<Term> polynomial_terms(const ExactPolynomial& p, bool mirrored = false);

// c as a term of power.
ShownTerm shown_term(const RoundedReal& c, int power);
ShownTerm shown_term(const Rational& c, int power);

// x as a function's argument: its value where it is short, or a fraction or a decimal that a
// working line writes exactly and has no root, else its name.
//   1/2 -> "1/2"     (2 − √19)/3 -> "x₁"
Argument argument_of(const RoundedReal& x, std::string name);

// p at x term by term with the coefficients as typed, where it stays short: not where a
// coefficient is written with a power of ten or not exactly, x is a long fraction, or x has
// a root and p is more than linear ("3·((2 − √19)/3) − 2" for f″ stays one product); never
// into a constant.
std::optional<Substitution> substitution_of(const ExactPolynomial& p, const RoundedReal& x);

// function(x) worked out: "f(1) = 1³ − 3·1 = −2"; a root put in only where the result is set
// exactly too, else the digits alone.
WorkedValue worked_value_of(std::string function, const ExactPolynomial& p, const RoundedReal& x,
                            std::string x_name, const RoundedReal& result);

// a x + b = 0 solved for x; a must not be 0.
LinearWorking linear_working_of(const Rational& a, const Rational& b, const RoundedReal& x);

// f′ at a test value x, as shown, slope its value there (not 0).
//   −2, 9 -> "f′(−2) = 9 > 0"
TestValue test_value_of(ShownValue x, const Rational& slope);

}  // namespace kurve
