// The Polynomdivision as a textbook sets it, as a plain record: the dividend with the quotient
// beside it, then each product to subtract in parentheses and what remains below it, like
// powers of x in one column. Each cell is the term's text as the text around the division
// writes its numbers (−2x², + 6, 0.5x³, 1/3·x, 10¹⁹·x²), decided by the builder
// (solution/division_table_of.hpp); the writer only sets the cells.
#pragma once

#include <string>
#include <vector>

namespace kurve {

// A term in the column of its power of x: 3 for x³ down to 0 for the constant.
struct DivisionCell {
  int power = 0;
  std::string text;  // "x³", "− 2x²", "−(x³", "+ x)": a product's parentheses are its own
};

// A row's cells from its highest power down; the columns before the first stay empty.
struct DivisionRow {
  bool product = false;  // a product to subtract, underlined
  std::vector<DivisionCell> cells;
};

struct DivisionTable {
  std::vector<DivisionRow> rows;  // the dividend's first
  // Beside the dividend ": (x − r) = quotient", r in the text's notation:
  bool plus = false;                  // (x + 2) for the zero −2
  std::string zero;                   // |r|: "1", "0.5", "1/3", "10¹⁹"
  std::vector<std::string> quotient;  // its terms, those of 0 left out: "x²", "− x", "− 6"
  // Horner's scheme instead (Settings::Division::Horner): three rows of numbers in the columns
  // of their powers, the dividend's coefficients, the products (the zero r left of them, with
  // its sign) and the sums, the quotient's coefficients and the remainder 0; no quotient beside.
  bool horner = false;
};

}  // namespace kurve
