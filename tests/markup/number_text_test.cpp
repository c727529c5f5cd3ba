// Numbers and formulas as the discussion writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup/formula_text.hpp"
#include "markup/number_text.hpp"

namespace kurve {
namespace {

Rational fraction(std::int64_t n, std::int64_t d) {
  return {BigInteger(n), BigInteger(d)};
}

TEST(NumberText, WritesDigitsAsATextbookDoes) {
  const struct {
    const char* catches;
    ShownNumber shown;
    const char* text;
    bool exact;
  } cases[] = {
      {"trailing zeros kept on an exact number", printed_number(1.5, true), "1.5", true},
      {"the point kept on a whole number", printed_number(-2.0, true), "\u22122", true},
      {"a hyphen for the minus sign", printed_number(-0.25, true), "\u22120.25", true},
      {"rounded digits cut short", printed_number(1.0 / 3, false), "0.333333", false},
      {"0.1 said to be exact", coefficient_number(0.1), "0.100000", false},
      {"0.5 said to be rounded", coefficient_number(0.5), "0.5", true},
      {"a tiny coefficient written as 0.000000", coefficient_number(1e-9),
       "1.0\u00b710\u207b\u2079", false},
      {"a third rounded up", exact_number(fraction(-1, 3)), "\u22120.333333", false},
      {"a tie rounded to even", exact_number(fraction(1, 2000000)), "0.000001", false},
      {"a tiny fraction shown as 0", exact_number(fraction(1, 3000000000)),
       "3.3\u00b710\u207b\u00b9\u2070", false},
      {"a huge number in digits", exact_number(fraction(3000000000000, 1)), "3\u00b710\u00b9\u00b2",
       true},
      {"a minus lost on a tiny negative zero",
       rounded_number({.negative = true, .digits = 0, .exponent = -6, .exact = false}),
       "\u22120.000000", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(c.shown.text(), c.text);
    EXPECT_EQ(c.shown.exact, c.exact);
  }
  EXPECT_EQ(relation(printed_number(2.0, true)), "= 2");
  EXPECT_EQ(relation(printed_number(1.0 / 3, false)), "\u2248 0.333333");
  EXPECT_EQ(data_digits({.negative = true, .digits = 1732051, .exponent = -6, .exact = false}),
            "-1.732051");
  EXPECT_EQ(data_digits({.negative = true, .digits = 100000, .exponent = 195, .exact = false}),
            "-1.00000e200");
}

Term term(double value, int power) {
  return {coefficient_number(value), value == 0, power};
}

TEST(FormulaText, WritesPolynomialsAsATeacherDoes) {
  const struct {
    const char* catches;
    std::vector<Term> terms;
    const char* text;
    bool exact;
  } cases[] = {
      {"zero terms written",
       {term(1, 3), term(0, 2), term(-3, 1), term(0, 0)},
       "x\u00b3 \u2212 3x",
       true},
      {"\"+ \u2212\" instead of \" \u2212 \"",
       {term(3, 2), term(-3, 0)},
       "3x\u00b2 \u2212 3",
       true},
      {"1x and \u22121x", {term(-1, 2), term(1, 1), term(4, 0)}, "\u2212x\u00b2 + x + 4", true},
      {"a lone constant lost", {term(0, 1), term(7, 0)}, "7", true},
      {"nothing written for f = 0", {term(0, 3), term(0, 0)}, "0", true},
      {"a rounded coefficient taken as exact", {term(0.1, 2)}, "0.100000x\u00b2", false},
      {"no dot between a power of ten and x",
       {term(1e-9, 1)},
       "1.0\u00b710\u207b\u2079\u00b7x",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Formula formula = formula_of(c.terms);
    EXPECT_EQ(formula.text, c.text);
    EXPECT_EQ(formula.exact, c.exact);
  }
}

}  // namespace
}  // namespace kurve
