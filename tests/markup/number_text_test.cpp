// Numbers and formulas as the discussion writes them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "markup/formula_text.hpp"
#include "markup/number_text.hpp"

namespace kurve {
namespace {

// The sign goes on the numerator; the calls below all pass a positive denominator.
Rational fraction(std::int64_t n, std::int64_t d) {
  return {BigInteger(n), BigInteger(d)};
}

// The numbers come from several sources that learn about exactness differently. printed_number()
// is told by its caller, while coefficient_number() finds out from the double: 0.5 is a binary
// fraction and exact, 0.1 is not. The flag then decides the form: an exact number drops its
// trailing zeros, a rounded one keeps them, so 0.5 stands beside 0.100000.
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
  // Six digits with exponent 195: putting the point after the first digit moves it five places,
  // hence e200. The zeros stay, as data is not trimmed.
  EXPECT_EQ(data_digits({.negative = true, .digits = 100000, .exponent = 195, .exact = false}),
            "-1.00000e200");
}

// A number of the discussion at 10^9, where six decimals give way to six significant
// digits (round_fixed), as the text and as the page's data attribute.
TEST(NumberText, ChangesToSignificantDigitsAtExactlyTenToTheNine) {
  // The values are built as fractions of big integers because doubles are too coarse here: just
  // below 10^9 they lie 2^-23 apart, about 1.2·10^-7, so 10^9 - 10^-7 could not be held exactly.
  const BigInteger billion = BigInteger::power_of_ten(9);
  const BigInteger ten_million = BigInteger::power_of_ten(7);
  const struct {
    const char* catches;
    Rational value;
    const char* text;
    // Tells apart numbers that share their digits. 10^9 and 10^9 + 1/2 both round to 1.00000 times
    // 10^9, but only the first is exact and is trimmed to 1; the second keeps its zeros to show
    // that something was dropped.
    bool exact;
    const char* data;
  } cases[] = {
      {"10^9 - 1/2 given a power",
       {billion * BigInteger(2) - BigInteger(1), BigInteger(2)},
       "999999999.5",
       true,
       "999999999.500000"},
      // Below 10^9, so six decimals, though they round up to it.
      {"10^9 - 10^-7 given a power",
       {billion * ten_million - BigInteger(1), ten_million},
       "1000000000.000000",
       false,
       "1000000000.000000"},
      {"10^9 written in ten digits (> for >= at 10^9)",
       {billion, BigInteger(1)},
       "1\u00b710\u2079",
       true,
       "1.00000e9"},
      {"10^9 + 1/2 written in ten digits",
       {billion * BigInteger(2) + BigInteger(1), BigInteger(2)},
       "1.00000\u00b710\u2079",
       false,
       "1.00000e9"},
      {"-10^9 + 1/2 given a power",
       {-(billion * BigInteger(2) - BigInteger(1)), BigInteger(2)},
       "\u2212999999999.5",
       true,
       "-999999999.500000"},
      {"-10^9 written in ten digits (< for <= at -10^9)",
       {-billion, BigInteger(1)},
       "\u22121\u00b710\u2079",
       true,
       "-1.00000e9"},
      {"-10^9 - 1/2 written in ten digits",
       {-(billion * BigInteger(2) + BigInteger(1)), BigInteger(2)},
       "\u22121.00000\u00b710\u2079",
       false,
       "-1.00000e9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // Two ways lead to the same text: exact_number() straight from the fraction, and round_fixed()
    // followed by rounded_number(). Both must change form at the same value, and the data is
    // written from that same rounded decimal.
    const RoundedDecimal rounded = round_fixed(ExactReal(c.value));
    const ShownNumber shown = exact_number(c.value);
    EXPECT_EQ(shown.text(), c.text);
    EXPECT_EQ(shown.exact, c.exact);
    EXPECT_EQ(rounded_number(rounded).text(), c.text);
    EXPECT_EQ(data_digits(rounded), c.data);
  }
}

// A coefficient or value too small for six decimals gets two significant digits: the test is
// |value| < 5e-7, the double, which lies just below 5·10^-7 and so itself rounds to 0.000000.
TEST(NumberText, GivesTwoDigitsBelowTheDouble5eMinus7) {
  const double half_unit = 5e-7;  // 4.99999999999999977...e-7
  const struct {
    const char* catches;
    // The neighbours of the limit show why it is the double that counts. The one below is given
    // two digits and rounds to 5.0; the limit itself is not below itself, so it gets six decimals
    // and rounds down to zero; the next one up lies above the true 5·10^-7 and rounds to 0.000001.
    double value;
    const char* text;
    bool exact;
  } cases[] = {
      {"4.9e-7 written as 0.000000", 4.9e-7, "4.9\u00b710\u207b\u2077", false},
      {"the double below 5e-7 written as 0.000000", std::nextafter(half_unit, 0.0),
       "5.0\u00b710\u207b\u2077", false},
      {"the double 5e-7 given two digits (<= for <)", half_unit, "0.000000", false},
      {"the double above 5e-7 given two digits", std::nextafter(half_unit, 1.0), "0.000001", false},
      {"-4.9e-7 written as \u22120.000000", -4.9e-7, "\u22124.9\u00b710\u207b\u2077", false},
      {"-5e-7 given two digits (<= for <)", -half_unit, "\u22120.000000", false},
      {"the double below -5e-7 given two digits", std::nextafter(-half_unit, -1.0),
       "\u22120.000001", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const ShownNumber coefficient = coefficient_number(c.value);
    EXPECT_EQ(coefficient.text(), c.text);
    EXPECT_EQ(coefficient.exact, c.exact);
    // small_number() has to use the same limit as coefficient_number(), or one value would be
    // written in two ways.
    EXPECT_EQ(small_number(c.value, false).text(), c.text);
  }
}

// A number is a value: its text, its data and whether it is 1 come from its parts, so a sign
// or a power is never read back out of a string.
TEST(NumberText, WritesTextAndDataFromOneValue) {
  const struct {
    const char* catches;
    ShownNumber shown;
    const char* text;
    const char* data;
    // True for -1 as well, since only the size counts, but not for a rounded 1.000000, which may
    // stand for 1.0000001. A power of ten does not count either, though its digits trim to 1.
    bool one;
  } cases[] = {
      {"data trimmed like the text", printed_number(-1.5, true), "\u22121.5", "-1.500000", false},
      {"a hyphen in the text or a typographic minus in the data", printed_number(-0.25, false),
       "\u22120.250000", "-0.250000", false},
      {"the power lost in the data", exact_number({BigInteger(3000000000000), BigInteger(1)}),
       "3\u00b710\u00b9\u00b2", "3.00000e12", false},
      {"a tiny negative's minus dropped",
       rounded_number({.negative = true, .digits = 0, .exponent = -6, .exact = false}),
       "\u22120.000000", "-0.000000", false},
      {"1 not recognised", printed_number(1.0, true), "1", "1.000000", true},
      {"-1 not recognised (its sign is written apart)", printed_number(-1.0, true), "\u22121",
       "-1.000000", true},
      {"a rounded 1.000000 taken for 1", printed_number(1.0000001, false), "1.000000", "1.000000",
       false},
      {"10^9 written as 1 before x", exact_number({BigInteger(1000000000), BigInteger(1)}),
       "1\u00b710\u2079", "1.00000e9", false},
      {"no number shown as a number", unknown_number(), "nicht darstellbar", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(c.shown.text(), c.text);
    // unknown_number() has another form and no digits, so data is not asked of it and the empty
    // string in its row is never compared.
    if (c.shown.form == ShownNumber::Form::Decimal) {
      EXPECT_EQ(c.shown.data(), c.data);
    }
    EXPECT_EQ(c.shown.is_one(), c.one);
  }
  // Zeros go only after a decimal point, and the point goes with the last of them. "1000000" has
  // no point, so its zeros are part of the value and stay.
  EXPECT_EQ(trimmed("2.000000"), "2");
  EXPECT_EQ(trimmed("1.00000"), "1");
  EXPECT_EQ(trimmed("1000000"), "1000000");
}

Term term(double value, int power) {
  // Whether a term is zero is decided on the double, not on the written coefficient, so 1e-9 still
  // counts as a term.
  return {coefficient_number(value), value == 0, power};
}

// Terms are given from the highest power down. Zero terms are skipped, and the sign of a later
// term becomes the operator: 1, 0, -3, 0 gives x³ − 3x. If all are skipped, "0" must remain. After
// a power of ten a dot is needed, or the x would run into the exponent.
TEST(FormulaText, WritesPolynomialsAsATeacherDoes) {
  const struct {
    const char* catches;
    std::vector<Term> terms;
    const char* text;
    // Exactness belongs to the whole formula: the rounded 0.1 makes 0.100000x² inexact.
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
