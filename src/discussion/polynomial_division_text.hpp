// The Polynomdivision written out as a textbook sets it: the dividend and the quotient on the
// first line, then each product to subtract in parentheses, underlined, and what remains
// below it, like powers of x one above the other.
#pragma once

#include "facts/polynomial_division.hpp"
#include "markup/markup.hpp"

namespace kurve {

// <table class="division">: one column for each power of x, x³ to the constant, and one for
// ": (x − r) = quotient" on the first line (class "quotient"); a product's row has class
// "product", a cell that is empty stays empty, and a row ends after its last term. The
// quotient's line breaks, where it must, only before "=". Styled as
//   table.division { display: block; overflow-x: auto; }  (scrolls where even that is wide)
//   .division td { text-align: right; white-space: nowrap; vertical-align: baseline; }
//   .division td.quotient { text-align: left; white-space: normal; overflow-wrap: normal; }
//   .division tr.product td:not(:empty) { border-bottom: 1px solid; } Missing powers of the
//   dividend are written as 0x (a textbook
// fills the gaps so the columns match); a quotient term 0 (a step whose product is 0) is
// neither written in the quotient nor as a line of its own. Each number, the zero r among
// them, is written as the text around writes it: its digits where they are its whole value
// (x − 0.5), 10¹⁹·x², else p/q, (x − 1/3), 1/3·x.
void write_polynomial_division(Markup& out, const PolynomialDivision& division);

}  // namespace kurve
