// The Polynomdivision written out as a textbook sets it: the dividend and the quotient on the
// first line, then each product to subtract in parentheses, underlined, and what remains
// below it, like powers of x one above the other.
#pragma once

#include "markup/markup.hpp"
#include "solution/division_table.hpp"

namespace kurve {

// <table class="division">: one column for each power of x, x³ to the constant, and one for
// ": (x − r) = quotient" on the first line (class "quotient"); a product's row has class
// "product", a cell that is empty stays empty, and a row ends after its last term. The
// quotient's line breaks, where it must, only before "=". Styled as
//   table.division { display: block; overflow-x: auto; }  (scrolls where even that is wide)
//   .division td { text-align: right; white-space: nowrap; vertical-align: baseline; }
//   .division td.quotient { text-align: left; white-space: normal; overflow-wrap: normal; }
//   .division tr.product td:not(:empty) { border-bottom: 1px solid; }
// The cells' texts are the record's (solution/division_table_of.hpp).
void write_polynomial_division(Markup& out, const DivisionTable& table);

}  // namespace kurve
