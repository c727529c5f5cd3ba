// The working a solution sheet writes between an equation and its result: a value put into
// a polynomial term by term, a linear equation solved, a quadratic one by the p-q formula.
#pragma once

#include <string_view>
#include <vector>

#include "discussion/writing.hpp"
#include "solution/pq_line.hpp"

namespace kurve {

// Whether v can stand after "=" as it is: its digits are its whole value, or its fraction or
// root is short enough to show.
bool writes_exactly(const RoundedReal& v);

// The same for the numbers of a working line, which must stay shorter: fractions of numbers
// up to a few millions.
bool works_exactly(const RoundedReal& v);

// v exactly, as value() writes it: a fraction or root in MathML, a decimal plainly.
void exact_value(Markup& out, const Rational& v);

// "1³ − 3·1", "0.5·2³ − 3·2² + 4.5·2", "(2/3)³ − 2·(2/3)² − 2/3 + 1": p at x, term by term,
// with the coefficients as typed; only where substitutes() says it stays short: not where a
// coefficient or x is written with a power of ten, x is a long fraction, or x has a root and p
// is more than linear ("3·((2 − √19)/3) − 2" for f″ stays one product); never into a constant.
bool substitutes(const ExactPolynomial& p, const RoundedReal& x);
void write_substitution(Markup& out, const ExactPolynomial& p, const RoundedReal& x);

// "f(1) = 1³ − 3·1 = −2", "f(x₁) = (−20 − 14√7)/27 ≈ −1.63": the value of p at x worked out,
// name("argument") first; argument the exact x where it is short, else the given name.
void worked_value(Markup& out, std::string_view function, const ExactPolynomial& p,
                  const RoundedReal& x, std::string_view x_name, const RoundedReal& result);

// a x + b = 0 solved: "6x − 4 = 0 ⇔ 6x = 4 ⇔ x = 2/3", "x − 2 = 0 ⇔ x = 2", "6x = 0 ⇔
// x = 0"; a must not be 0. Writes the equation and its result alone where the numbers are
// too long to write exactly.
void linear_working(Markup& out, const Rational& a, const Rational& b, const RoundedReal& x);

// One p-q line in one notation (half = −p/2, radicand = (p/2)² − q): decimals where each of
// its numbers is a finite decimal and the root comes out, else fractions throughout:
// 0.5 ± √6.25 = 0.5 ± 2.5, but 1/2 ± √(25/12) and 3/2 ± √(5/4) = (3 ± √5)/2.
bool pq_in_fractions(const Rational& half, const Rational& q, const Rational& radicand);

// r in the line's notation: as a fraction where fractions is set and r is not whole.
void pq_value(Markup& out, const Rational& r, bool fractions);

// "(−0.5)² + 6", "(5·10⁹)² + 10¹⁹": (p/2)² − q with its numbers.
void pq_radicand(Markup& out, const Rational& half, const Rational& q, bool fractions);

// "x₁,₂ = −p/2 ± √((p/2)² − q) = 0.5 ± √((−0.5)² + 6) = 0.5": the formula with its numbers,
// then −p/2 again, before what the radicand gives.
void pq_filled_in(Markup& out, std::string_view solutions, const Rational& half, const Rational& q,
                  bool fractions);

// "√6.25", "√(25/4)", "√(3·10⁻³⁰⁰)": the radicand worked out under its root.
void pq_root(Markup& out, const Rational& radicand, bool fractions);

// v after its name, where a number that writes exactly stands alone: "= −4", "= 2/3"; else
// "≈ −3.000003".
void is_or_about(Markup& out, const ShownValue& v);

// A p-q line (solution/pq_line.hpp), after "… = 0" in an open paragraph, which it closes:
// "; geteilt durch 2:", then "x² − 4x + 3 = 0 mit p = −4 und q = 3 (p-q-Formel):",
// "x₁,₂ = −p/2 ± √((p/2)² − q) = 2 ± √((−2)² − 3) = 2 ± √1 = 2 ± 1, also x₁ = 1 und x₂ = 3.";
// or "⇔ x² = 4 ⇔ x = ±2." where p = 0.
void write_pq_line(Markup& out, const PqLine& line);

}  // namespace kurve

namespace kurve {

// x as the argument of a function: exactly where it is short, else its name ("x₁", "x_T").
void argument(Markup& out, const RoundedReal& x, std::string_view name);

}  // namespace kurve
