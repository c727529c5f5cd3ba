// The written division as a table: each term in its power's column, the products in
// parentheses on rows of their own, the quotient beside the dividend.
#include "discussion/polynomial_division_text.hpp"
#include "solution/division_table_of.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kurve {
namespace {

Rational number(std::int64_t n, std::int64_t d = 1) {
  return {BigInteger(n), BigInteger(d)};
}

// The table's rows as "cell|cell|...", "*" before a product's row, empty cells empty, and the
// typographic minus as "-", one row a line.
std::string rows_of(const std::string& html) {
  std::string rows;
  std::size_t at = 0;
  while ((at = html.find("<tr", at)) != std::string::npos) {
    const std::size_t end = html.find("</tr>", at);
    const std::string row = html.substr(at, end - at);
    std::string line = row.find("class=\"product\"") != std::string::npos ? "*" : "";
    std::size_t cell = 0;
    bool first = true;
    while ((cell = row.find("<td", cell)) != std::string::npos) {
      const std::size_t open = row.find('>', cell) + 1;
      const std::size_t close = row.find("</td>", open);
      line += (first ? "" : "|") + row.substr(open, close - open);
      first = false;
      cell = close;
    }
    rows += line + "\n";
    at = end;
  }
  for (std::size_t m; (m = rows.find("\u2212")) != std::string::npos;) rows.replace(m, 3, "-");
  for (std::size_t m; (m = rows.find("\u00a0")) != std::string::npos;) rows.replace(m, 2, " ");
  return rows;
}

std::string written(const ExactPolynomial& f, const Rational& zero) {
  Markup out;
  write_polynomial_division(out, division_table_of(divide_by_linear_factor(f, zero)));
  return out.str();
}

TEST(PolynomialDivisionText, SetsEachTermInTheColumnOfItsPower) {
  const struct {
    const char* catches;
    ExactPolynomial f;
    Rational zero;
    const char* rows;
  } cases[] = {
      {"the textbook's example: a column, a sign, a parenthesis or the quotient wrong",
       {number(6), number(-5), number(-2), number(1)},
       number(1),
       "x³|- 2x²|- 5x|+ 6|: (x - 1) = x² - x - 6\n"
       "*-(x³|- x²)\n"
       "|-x²|- 5x\n"
       "*|-(-x²|+ x)\n"
       "||-6x|+ 6\n"
       "*||-(-6x|+ 6)\n"
       "|||0\n"},
      {"a zero quotient term written as a step of its own (x³ − x² − x + 1 : (x − 1))",
       {number(1), number(-1), number(-1), number(1)},
       number(1),
       "x³|- x²|- x|+ 1|: (x - 1) = x² - 1\n"
       "*-(x³|- x²)\n"
       "||-x|+ 1\n"
       "*||-(-x|+ 1)\n"
       "|||0\n"},
      {"a gap not filled with 0x, a leading coefficient 2, or the zero 0.5 written 1/2 where "
       "the text around writes 0.5",
       {number(-1), number(0), number(3), number(2)},
       number(1, 2),
       "2x³|+ 3x²|+ 0x|- 1|: (x - 0.5) = 2x² + 4x + 2\n"
       "*-(2x³|- x²)\n"
       "|4x²|+ 0x\n"
       "*|-(4x²|- 2x)\n"
       "||2x|- 1\n"
       "*||-(2x|- 1)\n"
       "|||0\n"},
      {"a zero that is no finite decimal written as rounded digits (3x³ − x² + 3x − 1 : (x − 1/3))",
       {number(-1), number(3), number(-1), number(3)},
       number(1, 3),
       "3x³|- x²|+ 3x|- 1|: (x - 1/3) = 3x² + 3\n"
       "*-(3x³|- x²)\n"
       "||3x|- 1\n"
       "*||-(3x|- 1)\n"
       "|||0\n"},
      {"numbers from 10⁹ on in full digits beside the text's powers of ten, or no dot before x",
       {number(-1000000000000000000), number(1), number(-1000000000000000000), number(1)},
       number(1000000000000000000),
       "x³|- 10¹⁸·x²|+ x|- 10¹⁸|: (x - 10¹⁸) = x² + 1\n"
       "*-(x³|- 10¹⁸·x²)\n"
       "||x|- 10¹⁸\n"
       "*||-(x|- 10¹⁸)\n"
       "|||0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(rows_of(written(c.f, c.zero)), c.rows);
  }
}

TEST(PolynomialDivisionText, WritesANegativeZeroAsAPlusAndFractionsWithADot) {
  // 2x³ − 3x² − 11x + 6 : (x + 2); x³/3 − 7x/3 + 2 and 0.5x³ − 1.5x + 1 : (x − 1).
  const std::string html = written({number(6), number(-11), number(-3), number(2)}, number(-2));
  // The line breaks only before "=": every other space is a no-break one.
  EXPECT_NE(html.find(":\u00a0(x\u00a0+\u00a02) =\u00a02x\u00b2\u00a0\u2212\u00a07x\u00a0+\u00a03"),
            std::string::npos)
      << html;
  // A fraction bar before x with a dot, a finite decimal as the text writes it, without.
  const std::string third = written({number(2), number(-7, 3), number(0), number(1, 3)}, number(1));
  EXPECT_NE(third.find("1/3\u00b7x\u00b3"), std::string::npos) << third;
  const std::string half = written({number(1), number(-3, 2), number(0), number(1, 2)}, number(1));
  EXPECT_NE(half.find("0.5x\u00b3"), std::string::npos) << half;
}

}  // namespace
}  // namespace kurve
