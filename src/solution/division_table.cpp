// The division's lines as rows of cells, each term's text decided once.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "markup/number_text.hpp"
#include "solution/division_table_of.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

constexpr std::string_view kPowers[4] = {"", "x", "x\u00b2", "x\u00b3"};

// |c| as the text around the division writes its numbers: its digits where they are its
// whole value (6, 0.5, 10¹⁹), else p/q (1/3); and whether a dot stands before x (10¹⁹·x,
// 1/3·x), as after a power of ten or a fraction bar.
struct Magnitude {
  std::string text;
  bool dot;
};
Magnitude magnitude_of(const Rational& c) {
  // A whole number below 2^29, as most are, is its digits, as exact_number would write it:
  // without rounding it, a tenth of the division's cost.
  if (c.denominator() == BigInteger(1) && c.numerator().bit_length() < 30) {
    return {c.numerator().magnitude_digits(), false};
  }
  // A whole number with all its digits (10¹⁹, 1.97530862419753088·10¹⁷), as the text around;
  // the division's numbers are in lowest terms.
  const ShownNumber digits =
      c.denominator() == BigInteger(1) ? whole_value(c).number : exact_number(round_shown(c));
  if (digits.exact) return {digits.magnitude(), digits.scientific};
  return {c.numerator().magnitude_digits() + "/" + c.denominator().magnitude_digits(), true};
}

// c x^power as a term: "−2x²" first in its line, "− 2x²" or "+ 6" after another; 1 and −1
// before a power of x as a teacher writes them, "x²", "−x²"; a fraction or a power of ten
// with a dot, "1/3·x", "10¹⁹·x²".
std::string term(const Rational& c, int power, bool first) {
  const bool negative = c.sign() < 0;
  std::string text;
  if (first) {
    if (negative) text = kMinus;
  } else {
    text = negative ? std::string(kMinus) + " " : std::string("+ ");
  }
  const bool one = c.numerator() == c.denominator() || c.numerator() == -c.denominator();
  if (power == 0 || !one) {
    const Magnitude magnitude = magnitude_of(c);
    text += magnitude.text;
    if (power > 0 && magnitude.dot) text += "\u00b7";
  }
  text += kPowers[power];
  return text;
}

DivisionRow product_row(const DivisionStep& step) {
  return {true,
          {{step.power, std::string(kMinus) + "(" + term(step.product[0], step.power, true)},
           {step.power - 1, term(step.product[1], step.power - 1, false) + ")"}}};
}

DivisionRow rest_row(const DivisionStep& step) {
  if (step.power == 1) return {false, {{0, term(step.rest[0], 0, true)}}};
  return {false,
          {{step.power - 1, term(step.rest[0], step.power - 1, true)},
           {step.power - 2, term(step.rest[1], step.power - 2, false)}}};
}

}  // namespace

DivisionTable division_table_of(const PolynomialDivision& division) {
  DivisionTable table;
  DivisionRow dividend;
  for (int power = 3; power >= 0; --power) {
    dividend.cells.push_back(
        {power, term(division.dividend.c[static_cast<std::size_t>(power)], power, power == 3)});
  }
  table.rows.push_back(std::move(dividend));
  const Rational& r = division.zero;
  table.plus = r.sign() <= 0;
  table.zero = magnitude_of(r).text;
  bool first = true;
  for (int power = 2; power >= 0; --power) {
    const Rational& c = division.quotient.c[static_cast<std::size_t>(power)];
    if (c.sign() == 0) continue;
    table.quotient.push_back(term(c, power, first));
    first = false;
  }
  // A quotient term 0 in the middle (x³ − x² − x + 1 : (x − 1) = x² − 1): its product is 0,
  // so the first rest's 0x² is not written and the line below it is the second step's rest.
  const bool skip_middle = division.quotient.c[1].sign() == 0;
  for (std::size_t s = 0; s < 3; ++s) {
    const DivisionStep& step = division.steps[s];
    if (s == 1 && skip_middle) {
      table.rows.push_back(rest_row(step));
      continue;
    }
    table.rows.push_back(product_row(step));
    if (!(s == 0 && skip_middle)) table.rows.push_back(rest_row(step));
  }
  return table;
}

DivisionTable horner_table_of(const PolynomialDivision& division) {
  DivisionTable table;
  table.horner = true;
  table.plus = division.zero.sign() <= 0;
  table.zero = magnitude_of(division.zero).text;
  DivisionRow coefficients;
  DivisionRow products{true, {}};
  DivisionRow sums;
  for (int power = 3; power >= 0; --power) {
    coefficients.cells.push_back({power, term(division.dividend.c[power], 0, true)});
    if (power < 3) {
      products.cells.push_back({power, term(division.zero * division.quotient.c[power], 0, true)});
    }
    sums.cells.push_back({power, power > 0 ? term(division.quotient.c[power - 1], 0, true) : "0"});
  }
  table.rows = {std::move(coefficients), std::move(products), std::move(sums)};
  return table;
}

}  // namespace kurve
