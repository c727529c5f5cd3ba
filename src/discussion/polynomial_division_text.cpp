// The division's lines as rows of a table, so that like powers stand in one column on any
// screen without a monospaced font.
#include "discussion/polynomial_division_text.hpp"

#include <string>
#include <string_view>

#include "markup/number_text.hpp"

namespace kurve {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";

// ": (x − 1) = x² − x − 6", with no-break spaces inside each half, so that a narrow screen
// breaks the line only before "=".
std::string quotient_text(const DivisionTable& table) {
  std::string text = ": (x ";
  text += table.plus ? std::string("+ ") : std::string(kMinus) + " ";
  text += table.zero + ") =";
  for (const std::string& term : table.quotient) text += " " + term;
  // Every space a no-break space but the one before "=".
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool before_equals = i + 1 < text.size() && text[i + 1] == '=';
    kept += text[i] == ' ' && !before_equals ? std::string(kNoBreakSpace) : text.substr(i, 1);
  }
  return kept;
}

// Empty cells up to each cell's column of its power, then its text; the dividend's row ends
// with the quotient.
// Horner's scheme has a column of its own before them: the zero, in the products' row.
void write_row(Markup& out, const DivisionRow& row, const DivisionTable* quotient,
               const DivisionTable& table) {
  if (row.product) {
    out.open("tr", {{"class", "product"}});
  } else {
    out.open("tr");
  }
  if (table.horner) {
    out.element("td", {}, row.product ? (table.plus ? std::string(kMinus) : "") + table.zero : "");
  }
  int column = 0;
  for (const DivisionCell& cell : row.cells) {
    for (; column < 3 - cell.power; ++column) out.element("td", {}, "");
    out.element("td", {}, cell.text);
    ++column;
  }
  if (quotient != nullptr) {
    for (; column < 4; ++column) out.element("td", {}, "");
    out.element("td", {{"class", "quotient"}}, quotient_text(*quotient));
  }
  out.close("tr");
}

}  // namespace

void write_polynomial_division(Markup& out, const DivisionTable& table) {
  out.open("table", {{"class", table.horner ? "division horner" : "division"}});
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    write_row(out, table.rows[i], i == 0 && !table.horner ? &table : nullptr, table);
  }
  out.close("table");
}

}  // namespace kurve
