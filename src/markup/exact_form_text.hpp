// Exact forms written three ways: as a textbook sets them in the page (MathML Core), as
// plain text where no markup can stand (a title, the graph's description), and in
// calculator syntax for the page's data attributes. All three set the same parts in the
// same order, so they cannot tell different numbers.
#pragma once

#include <string>

#include "markup/markup.hpp"
#include "markup/shown_form.hpp"

namespace kurve {

// How the root's term is joined: with its own sign, or with ± for both zeros of a
// quadratic at once, (2 ± √7)/3, whatever the root factor's sign.
enum class RootSign { AsItIs, PlusMinus };

// The form as a calculator reads it, ASCII without blanks: whole numbers, p/q, sqrt(v),
// + - * / and parentheses. A minus before a fraction stands before it, as in the text.
//   2/3 -> "2/3",  −1/3 -> "-1/3",  (2 + √7)/3 -> "(2+sqrt(7))/3",  1 − √3 -> "1-sqrt(3)",
//   2√3 -> "2*sqrt(3)",  −√3 -> "-sqrt(3)",  √3/3 -> "sqrt(3)/3",
//   (−1 − √3)/2 -> "-(1+sqrt(3))/2"
std::string exact_form_data(const ShownForm& x);

// The form as plain text, with the minus sign − and the root sign √:
//   "(2 + √7)/3", "−2/3", "2√3", "1 − √3", "−(1 + √3)/2", "√3/3";
//   with RootSign::PlusMinus "(2 ± √7)/3", "±√3".
std::string exact_form_text(const ShownForm& x, RootSign sign = RootSign::AsItIs);

// The form as MathML Core, to stand inside a <math> element: one element, so that it
// stays one term after an operator (an <mrow> where the form has several parts). A
// fraction is one <mfrac>, a root <msqrt>, the minus of a negative fraction stands before
// the bar; minus signs are U+2212:
//   (2 + √7)/3 -> <mfrac><mrow><mn>2</mn><mo>+</mo><msqrt><mn>7</mn></msqrt></mrow>
//                 <mn>3</mn></mfrac>
//   −2/3       -> <mrow><mo>−</mo><mfrac><mn>2</mn><mn>3</mn></mfrac></mrow>
//   5          -> <mn>5</mn>
Markup& write_exact_form(Markup& out, const ShownForm& x, RootSign sign = RootSign::AsItIs);

// The same inside its own <math> element, for a form that stands in a sentence, its
// fractions at full size (displaystyle):
//   5 -> <math displaystyle="true"><mn>5</mn></math>
Markup& write_exact_form_math(Markup& out, const ShownForm& x, RootSign sign = RootSign::AsItIs);

}  // namespace kurve
