// Numbers and formulas as the discussion writes them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "markup/formula_text.hpp"
#include "markup/number_text.hpp"
#include "solution/notation.hpp"
#include "solution/showing.hpp"

namespace kurve {
namespace {

Rational fraction(std::int64_t n, std::int64_t d) {
  return {BigInteger(n), BigInteger(d)};
}

// Covers the ways a number comes to be shown: from a double, as a typed coefficient, from a
// fraction and from digits already rounded. How long a finite decimal may be before it gets a
// power is fixed by pairs: 1/2000000 stays 0.0000005, while 1/2²⁰ with its twenty decimals becomes
// 9.5367431640625·10⁻⁷.
TEST(NumberText, WritesDigitsAsATextbookDoes) {
  const struct {
    const char* catches;
    // Built while the table is set up, before any trace is in place, so the loop only reads the
    // finished numbers.
    ShownNumber shown;
    const char* text;
    // Whether "=" may stand before the text. Digits alone do not tell: 0.000001 can be a value or
    // a rounding.
    bool exact;
  } cases[] = {
      {"trailing zeros kept on an exact number", printed_number(1.5, true), "1.5", true},
      {"the point kept on a whole number", printed_number(-2.0, true), "\u22122", true},
      {"a hyphen for the minus sign", printed_number(-0.25, true), "\u22120.25", true},
      {"rounded digits cut short", printed_number(1.0 / 3, false), "0.333333", false},
      {"0.1 as its double's digits", coefficient_number(0.1), "0.1", true},
      {"0.5 said to be rounded", coefficient_number(0.5), "0.5", true},
      {"a tiny coefficient written as 0.000000", coefficient_number(1e-9), "10\u207b\u2079", true},
      {"a third rounded up", exact_number(fraction(-1, 3)), "\u22120.333333", false},
      {"a finite decimal rounded", exact_number(fraction(1, 2000000)), "0.0000005", true},
      {"a tie rounded to even", exact_number(fraction(1, 2000000) + fraction(1, 3000000000000)),
       "0.000001", false},
      {"a finite decimal of many places written plainly", exact_number(fraction(1, 1 << 20)),
       "9.5367431640625\u00b710\u207b\u2077", true},
      {"a finite decimal of eighteen places written plainly", exact_number(fraction(1, 1 << 18)),
       "3.814697265625\u00b710\u207b\u2076", true},
      {"a few places given a power", exact_number(fraction(1, 1 << 3)), "0.125", true},
      {"10⁻⁸ written plainly with eight decimals", exact_number(fraction(1, 100000000)),
       "10\u207b\u2078", true},
      {"eighteen digits taken for a finite decimal", exact_number(fraction(1, 3) + fraction(2, 3)),
       "1", true},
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
  // The relation sign comes from the number's exact flag, not from the look of its digits.
  EXPECT_EQ(relation(printed_number(2.0, true)), "= 2");
  EXPECT_EQ(relation(printed_number(1.0 / 3, false)), "\u2248 0.333333");
  // A rounded decimal is digits · 10^exponent: 1732051 with exponent −6 is 1.732051.
  EXPECT_EQ(data_digits({.negative = true, .digits = 1732051, .exponent = -6, .exact = false}),
            "-1.732051");
  // 100000 · 10¹⁹⁵ is 10²⁰⁰; the six digits are kept as mantissa places, so the zeros stay.
  EXPECT_EQ(data_digits({.negative = true, .digits = 100000, .exponent = 195, .exact = false}),
            "-1.00000e200");
}

// A number of the discussion at 10^9, where six decimals give way to six significant
// digits (round_fixed), as the text and as the page's data attribute.
TEST(NumberText, ChangesToSignificantDigitsAtExactlyTenToTheNine) {
  // The rows build values half a unit either side of this limit as (2·10⁹ ∓ 1)/2, which keeps them
  // exact.
  const BigInteger billion = BigInteger::power_of_ten(9);
  // Serves for the value 10⁹ − 10⁻⁷, written as (10¹⁶ − 1)/10⁷. It shows that the choice of format
  // looks at the value, not at what it rounds to.
  const BigInteger ten_million = BigInteger::power_of_ten(7);
  const struct {
    const char* catches;
    Rational value;
    // Exact values keep their own digits, so 10⁹ − 1/2 is 999999999.5; only 10⁹ + 1/2, which six
    // significant digits cannot hold, becomes 1.00000·10⁹.
    const char* text;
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
       "10\u2079",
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
       "\u221210\u2079",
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
    // Rounded once, and both the text and the data are made from this one result.
    const RoundedDecimal rounded = round_fixed(ExactReal(c.value));
    const ShownNumber shown = rounded_number(rounded);
    EXPECT_EQ(shown.text(), c.text);
    EXPECT_EQ(shown.exact, c.exact);
    EXPECT_EQ(data_digits(rounded), c.data);
    // The direct way from the value to its data has to agree with the way through the rounded
    // decimal.
    EXPECT_EQ(exact_data(c.value), c.data);
  }
}

// A number that is not 0 but rounds to 0.000000 gets two significant digits; the test is on
// the exact value, so half a millionth itself rounds up to 0.000001.
TEST(NumberText, GivesTwoDigitsOnlyWhereSixDecimalsShowNothing) {
  // A factor 3 in the denominator that does not cancel rules out a finite decimal, so the rows
  // test rounding and not the exact writing.
  const BigInteger third(3);
  const BigInteger e20 = BigInteger::power_of_ten(20);
  const BigInteger e6 = BigInteger::power_of_ten(6);
  // (1.5·10¹⁴ − 1)/(3·10²⁰) is half a millionth less 1/(3·10²⁰). As 1.5·10¹⁴ is divisible by 3,
  // one less is not, and the fraction keeps its 3.
  const Rational below_half{BigInteger(150000000000000) - BigInteger(1), third * e20};
  // The same distance above the half, so the two values differ only in the side they lie on: this
  // one rounds up to 0.000001 and needs no power.
  const Rational above_half{BigInteger(150000000000000) + BigInteger(1), third * e20};
  const struct {
    const char* catches;
    Rational value;
    const char* text;
  } cases[] = {
      {"a third of a millionth written as 0.000000",
       {BigInteger(1), third * e6},
       "3.3\u00b710\u207b\u2077"},
      {"just below half a millionth written as 0.000000", below_half, "5.0\u00b710\u207b\u2077"},
      {"just above half a millionth given two digits (<= for <)", above_half, "0.000001"},
      {"a tiny negative written as \u22120.000000", -Rational{BigInteger(1), third * e6},
       "\u22123.3\u00b710\u207b\u2077"},
      {"just above minus half a millionth given two digits", -above_half, "\u22120.000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const ShownNumber shown = exact_number(c.value);
    EXPECT_EQ(shown.text(), c.text);
    // Holds for each row because of the 3 left in its denominator.
    EXPECT_FALSE(shown.exact);
  }
}

// A coefficient is what the student typed, written with all its digits and "=": the
// shortest decimal of its double, never the double's binary value rounded.
TEST(NumberText, WritesACoefficientAsTyped) {
  // 0.1 + 0.2 is not the double nearest to 0.3, so its shortest decimal needs all of
  // 0.30000000000000004. 1e22 shows the opposite: one digit is enough, whatever the double's
  // length in full.
  const struct {
    const char* catches;
    double value;
    const char* text;
  } cases[] = {
      {"0.12 rounded from its double", 0.12, "0.12"},
      {"0.1 + 0.2 shortened to 0.3", 0.1 + 0.2, "0.30000000000000004"},
      {"half a millionth rounded to six decimals", 5e-7, "0.0000005"},
      {"a tiny coefficient written as 0.000000", 1e-300, "10\u207b\u00b3\u2070\u2070"},
      {"the least subnormal's sign lost", -4.9e-324, "\u22125\u00b710\u207b\u00b3\u00b2\u2074"},
      {"a large one with the double's 23 digits", 1e22, "10\u00b2\u00b2"},
      {"ten digits cut to six significant ones", 1234567891, "1.234567891\u00b710\u2079"},
      {"decimals cut below 10^9", 123456789.5, "123456789.5"},
      {"-0 written with a minus", -0.0, "0"},
      {"an infinity not written as the report does", -HUGE_VAL, "\u2212inf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const ShownNumber coefficient = coefficient_number(c.value);
    EXPECT_EQ(coefficient.text(), c.text);
    // A finite coefficient counts as exact, since its shortest decimal stands for it; only the
    // infinity does not.
    EXPECT_EQ(coefficient.exact, std::isfinite(c.value));
  }
}

// A number is a value: its text, its data and whether it is 1 come from its parts, so a sign
// or a power is never read back out of a string.
TEST(NumberText, WritesTextAndDataFromOneValue) {
  // Text and data differ on purpose: −1.5 is trimmed and has a typographic minus in the text, but
  // is -1.500000 with a hyphen in the data.
  const struct {
    const char* catches;
    ShownNumber shown;
    const char* text;
    const char* data;
    // Tells whether the coefficient may be left out before x. It is true for −1 too, false for a
    // rounded 1.000000, and false for 10⁹, whose digit is 1 but whose power must stay.
    bool one;
  } cases[] = {
      {"data trimmed like the text", printed_number(-1.5, true), "\u22121.5", "-1.500000", false},
      {"a hyphen in the text or a typographic minus in the data", printed_number(-0.25, false),
       "\u22120.250000", "-0.250000", false},
      {"the power lost in the data",
       exact_number(Rational{BigInteger(3000000000000), BigInteger(1)}), "3\u00b710\u00b9\u00b2",
       "3.00000e12", false},
      {"a tiny negative's minus dropped",
       rounded_number({.negative = true, .digits = 0, .exponent = -6, .exact = false}),
       "\u22120.000000", "-0.000000", false},
      {"1 not recognised", printed_number(1.0, true), "1", "1.000000", true},
      {"-1 not recognised (its sign is written apart)", printed_number(-1.0, true), "\u22121",
       "-1.000000", true},
      {"a rounded 1.000000 taken for 1", printed_number(1.0000001, false), "1.000000", "1.000000",
       false},
      {"10^9 written as 1 before x", exact_number(Rational{BigInteger(1000000000), BigInteger(1)}),
       "10\u2079", "1.00000e9", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(c.shown.text(), c.text);
    EXPECT_EQ(c.shown.data(), c.data);
    EXPECT_EQ(c.shown.is_one(), c.one);
  }
  // Zeros go only after a decimal point, and the point goes with them.
  EXPECT_EQ(trimmed("2.000000"), "2");
  EXPECT_EQ(trimmed("1.00000"), "1");
  // Without a point the zeros belong to the number; cutting them would turn a million into 1.
  EXPECT_EQ(trimmed("1000000"), "1000000");
}

// A whole number an equation is worked with keeps all its digits, however many.
TEST(NumberText, WritesAWholeNumberWithAllItsDigits) {
  // The 28-digit number 1234567890123456789012345678, put together from two parts because no
  // 64-bit literal can hold it: 13 digits shifted by 15 places, then the 15 digits that follow.
  const BigInteger long_one =
      BigInteger(1234567890123) * BigInteger(1000000000000000) + BigInteger(456789012345678);
  const struct {
    const char* catches;
    // The last row takes the long number times −1000: 31 digits, so the power is 30, and the three
    // zeros at the end are not written.
    Rational n;
    const char* text;
  } cases[] = {
      {"a short whole number written otherwise than every number", fraction(-42, 1), "\u221242"},
      {"the digits beyond the 17th rounded away, as in ≈ 1.97531·10¹⁷",
       {BigInteger(197530862419753088), BigInteger(1)},
       "1.97530862419753088\u00b710\u00b9\u2077"},
      {"a minus or a digit of a 28-digit number lost, or its trailing zeros written",
       {-(long_one * BigInteger(1000)), BigInteger(1)},
       "\u22121.234567890123456789012345678\u00b710\u00b3\u2070"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const ShownValue v = whole_value(c.n);
    EXPECT_EQ(v.number.text(), c.text);
    EXPECT_TRUE(v.number.exact);
    // An equation worked with this number goes on from what is written, so rounding it would make
    // the next line wrong.
    EXPECT_TRUE(v.writes_exactly);
    // A whole number has no form to show beside its digits.
    EXPECT_FALSE(v.shows_form);
  }
}

// A table column has room for few digits, so a value stands in full only if it is short. At six
// decimals 1/8 stays = 0.125, while 333333/8000000 = 0.041666625 becomes ≈ 0.041667.
TEST(NumberText, WritesATablesValueAsShortAsTheSheetsDecimals) {
  const struct {
    const char* catches;
    Rational r;
    const char* text;  // after its relation
  } cases[] = {
      {"a finite decimal of six decimals given ≈", fraction(1, 8), "= 0.125"},
      {"a decimal of nine decimals written with all its digits", fraction(333333, 8000000),
       "≈ 0.041667"},
      {"a fraction written as its form in a table", fraction(1, 3), "≈ 0.333333"},
      {"a tiny exact decimal written 0.000000", fraction(1, 1000000000), "= 10⁻⁹"},
      {"ten digits from 10⁹ on written in full", fraction(1234567891, 1), "≈ 1.23457·10⁹"},
  };
  // The same rule on a sheet of two decimals: the three decimals of −27/8 still stand as −3,375,
  // but the four of 49/16 = 3.0625 are rounded to 3,06. For 1/512 = 0.001953125 two decimals would
  // show 0,00, so it is written 0,002.
  const struct {
    const char* catches;
    Rational r;
    const char* text;
  } two_decimals[] = {
      {"a bisection's value of nine decimals left at six on a sheet of two",
       fraction(-326171875, 1000000000), "≈ −0,33"},
      {"an eighth rounded although a table writes it short", fraction(-27, 8), "= −3,375"},
      {"four decimals written in full on a sheet of two", fraction(49, 16), "≈ 3,06"},
      {"a sixteenth's four decimals left in full", fraction(-5, 16), "≈ −0,31"},
      {"a value below the two decimals written as 0,00", fraction(1, 512), "≈ 0,002"},
      {"a value just below a whole one written without its places", fraction(-149999999, 100000000),
       "≈ −1,50"},
  };
  // These rows run under the default notation, a point and six decimals, so they have to come
  // before any scope is opened.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const ShownValue v = table_value(c.r);
    EXPECT_EQ(relation(v.number), c.text);
    // Even 1/3 is given in digits here, although it has a short form.
    EXPECT_FALSE(v.shows_form);
    // A rounded table value must not claim to be written exactly, and an exact one must not be
    // held back.
    EXPECT_EQ(v.writes_exactly, v.number.exact);
  }
  {
    // Lives only in this block, so the default is back before the scope with four decimals is
    // opened.
    const NotationScope sheet({Settings::Separator::Comma, 2});
    for (const auto& c : two_decimals) {
      SCOPED_TRACE(c.catches);
      const ShownValue v = table_value(c.r);
      EXPECT_EQ(relation(v.number), c.text);
      EXPECT_EQ(v.writes_exactly, v.number.exact);
    }
  }
  // Four decimals where two would show two points alike: an exact half of the last place
  // goes away from zero, as every rounding of the page does.
  const NotationScope four({Settings::Separator::Comma, 4});
  // 0.12345 is an exact tie at four decimals; rounding half to even would give 0,1234.
  EXPECT_EQ(relation(table_value(fraction(12345, 100000)).number), "≈ 0,1235");
  // The negative tie tells rounding away from zero from plain rounding up, which would give
  // −0,1234.
  EXPECT_EQ(relation(table_value(fraction(-12345, 100000)).number), "≈ −0,1235");
}

// The second field marks a coefficient of 0, whose term a formula leaves out; it is taken from the
// double itself and not from the text.
Term term(double value, int power) {
  return {coefficient_number(value), value == 0, power};
}

// The sign of a later term becomes the operator, so 3x² and −3 join as "3x² − 3". A coefficient of
// 1 or −1 leaves only its sign, zero terms vanish, and if nothing is left the text is "0".
TEST(FormulaText, WritesPolynomialsAsATeacherDoes) {
  const struct {
    const char* catches;
    // Highest power first, the order in which they are written. The row with 1/3 builds its term
    // by hand, because term() makes a typed coefficient, which counts as exact when finite.
    std::vector<Term> terms;
    const char* text;
    // One rounded coefficient is enough to make the whole formula inexact.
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
      {"a rounded coefficient taken as exact",
       {{exact_number(Rational{BigInteger(1), BigInteger(3)}), false, 2}},
       "0.333333x\u00b2",
       false},
      {"no dot between a power of ten and x", {term(1e-9, 1)}, "10\u207b\u2079\u00b7x", true},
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
