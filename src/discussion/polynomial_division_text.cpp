// The division's lines as rows of a table, so that like powers stand in one column on any
// screen without a monospaced font.
#include "discussion/polynomial_division_text.hpp"

#include <string>
#include <string_view>

#include "markup/number_text.hpp"

namespace kurve {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";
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
  const ShownNumber digits = exact_number(round_shown(c));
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

// A row: a cell for each power 3..0 and the last column; the terms given from `high` down.
class Row {
 public:
  explicit Row(Markup& out) : out_(out) { out_.open("tr"); }
  Row(Markup& out, std::string_view type) : out_(out) { out_.open("tr", {{"class", type}}); }
  ~Row() { out_.close("tr"); }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  // Empty cells up to the column of power, then the text in it.
  void cell(int power, std::string_view text) {
    for (; column_ < 3 - power; ++column_) out_.element("td", {}, "");
    out_.element("td", {}, text);
    ++column_;
  }
  void last(std::string_view text) {
    for (; column_ < 4; ++column_) out_.element("td", {}, "");
    out_.element("td", {{"class", "quotient"}}, text);
    ++column_;
  }

 private:
  Markup& out_;
  int column_ = 0;
};

// ": (x − 1) = x² − x − 6", with no-break spaces inside each half, so that a narrow screen
// breaks the line only before "=".
std::string quotient_text(const PolynomialDivision& division) {
  const Rational& r = division.zero;
  std::string text = ": (x ";
  text += r.sign() > 0 ? std::string(kMinus) + " " : std::string("+ ");
  text += magnitude_of(r).text + ") =";
  bool first = true;
  for (int power = 2; power >= 0; --power) {
    const Rational& c = division.quotient[static_cast<std::size_t>(power)];
    if (c.sign() == 0) continue;
    text += " " + term(c, power, first);
    first = false;
  }
  // Every space a no-break space but the one before "=".
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool before_equals = i + 1 < text.size() && text[i + 1] == '=';
    kept += text[i] == ' ' && !before_equals ? std::string(kNoBreakSpace) : text.substr(i, 1);
  }
  return kept;
}

void product_row(Markup& out, const DivisionStep& step) {
  Row row(out, "product");
  row.cell(step.power, std::string(kMinus) + "(" + term(step.product[0], step.power, true));
  row.cell(step.power - 1, term(step.product[1], step.power - 1, false) + ")");
}

void rest_row(Markup& out, const DivisionStep& step) {
  Row row(out);
  if (step.power == 1) {
    row.cell(0, term(step.rest[0], 0, true));
    return;
  }
  row.cell(step.power - 1, term(step.rest[0], step.power - 1, true));
  row.cell(step.power - 2, term(step.rest[1], step.power - 2, false));
}

}  // namespace

void write_polynomial_division(Markup& out, const PolynomialDivision& division) {
  out.open("table", {{"class", "division"}});
  {
    Row row(out);
    for (int power = 3; power >= 0; --power) {
      row.cell(power, term(division.dividend[static_cast<std::size_t>(power)], power, power == 3));
    }
    row.last(quotient_text(division));
  }
  // A quotient term 0 in the middle (x³ − x² − x + 1 : (x − 1) = x² − 1): its product is 0,
  // so the first rest's 0x² is not written and the line below it is the second step's rest.
  const bool skip_middle = division.quotient[1].sign() == 0;
  for (std::size_t s = 0; s < 3; ++s) {
    const DivisionStep& step = division.steps[s];
    if (s == 1 && skip_middle) {
      rest_row(out, step);
      continue;
    }
    product_row(out, step);
    if (!(s == 0 && skip_middle)) rest_row(out, step);
  }
  out.close("table");
}

}  // namespace kurve
