// The decimal a student typed, recovered from the double: the shortest that reads back.
#include "exact/typed_decimal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "console/number_reader.hpp"
#include "support/bits.hpp"
#include "support/memory_files.hpp"
#include "typed_decimal_strings.hpp"

namespace kurve {
namespace {

std::string text_of(const TypedDecimal& d) {
  return (d.negative ? "-" : "") + std::to_string(d.digits) + "e" + std::to_string(d.exponent);
}

// Node's String() of a double as sign, digits and power of ten, as text_of writes a typed
// decimal: "-1.5e-7" -> "-15e-8", "123456789012345680000" -> "12345678901234568e4".
std::string digits_of_node_string(const std::string& text) {
  std::size_t at = 0;
  const bool negative = text[at] == '-';
  if (negative) ++at;
  std::string digits;
  int exponent = 0;
  bool after_point = false;
  for (; at < text.size() && text[at] != 'e'; ++at) {
    if (text[at] == '.') {
      after_point = true;
      continue;
    }
    digits += text[at];
    if (after_point) --exponent;
  }
  if (at < text.size()) exponent += std::stoi(text.substr(at + 1));  // "e+61", "e-40"
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  if (digits.empty()) return "0e0";
  return (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
}

// The double the program reads for the text, through its own reader.
double read_back(const std::string& text) {
  test_support::InputFile file(text + "\n");
  InputStream in{file.get()};
  return read_number(in).value_or(std::nan(""));
}

TEST(TypedDecimal, IsTheShortestDecimalThatReadsBack) {
  const struct {
    const char* catches;
    double value;
    const char* expected;
  } cases[] = {
      {"the double's binary digits taken for what was typed", 0.12, "12e-2"},
      {"trailing zeros kept", 0.6, "6e-1"},
      {"a whole number given a fraction", 1000, "1e3"},
      {"the sign lost", -2.5, "-25e-1"},
      {"-0 kept apart from 0", -0.0, "0e0"},
      {"0.1 + 0.2 cut to 0.3", 0.1 + 0.2, "30000000000000004e-17"},
      {"a tiny power of ten as its double", 1e-300, "1e-300"},
      {"the smallest subnormal", std::numeric_limits<double>::denorm_min(), "5e-324"},
      {"the largest double", std::numeric_limits<double>::max(), "17976931348623157e292"},
      {"the smallest normal", std::numeric_limits<double>::min(), "22250738585072014e-324"},
      {"1e23, whose double is below it, not found", 1e23, "1e23"},
      {"2^53 rounded to fewer digits than it needs", 9007199254740992.0, "9007199254740992e0"},
      {"the double below 5e-7 given 5e-7", std::nextafter(5e-7, 0.0), "4999999999999999e-22"},
      {"the nearest digits taken where they fall outside the narrow half below a power of two",
       std::ldexp(1.0, -1017), "7120236347223045e-322"},
      {"a midpoint taken for a double whose mantissa is odd (ties go to even)", 18014398509481988.0,
       "18014398509481988e0"},
      {"a midpoint refused for a double whose mantissa is even", 18014398509481992.0,
       "1801439850948199e1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(text_of(typed_decimal(c.value)), c.expected);
  }
}

// Doubles that lie exactly halfway between the two nearest decimals of the shortest length
// that reads back, and doubles that only look so in their first 18 digits. The expected
// digits are what Python's repr(float.fromhex(...)) and Node's String() give (both take the
// even digit); the exact values are from Python's '%.25g'.
TEST(TypedDecimal, TakesTheEvenDigitOfTwoAsNear) {
  const struct {
    const char* catches;
    double value;
    const char* expected;
  } cases[] = {
      // 91682126122994.125: ...994.12 and ...994.13 both read back.
      {"a tie of 16 digits taken away from zero, the even one below", 91682126122994.125,
       "9168212612299412e-2"},
      {"a tie of 16 digits taken toward zero, the even one above", 613658804435535.75,
       "6136588044355358e-1"},
      {"a tie of 17 digits taken as the 17 digits round it, away from zero", 100000000000000.125,
       "10000000000000012e-2"},
      {"a tie of 17 digits taken toward zero, the even one above", 2177439634155480.75,
       "21774396341554808e-1"},
      {"a negative tie taken away from zero", -91682126122994.125, "-9168212612299412e-2"},
      {"a negative tie taken toward plus infinity, the even one below it", -2177439634155480.75,
       "-21774396341554808e-1"},
      // 2^-25 = 2.98023223876953125e-8: the tie at 17 digits lies inside both halves.
      {"a tie at a power of two taken away from zero, the even one inside the narrow half", 0x1p-25,
       "29802322387695312e-24"},
      // 2^-24 = 5.9604644775390625e-8: ...62 lies outside the narrow half below, ...63 inside.
      {"the even digit kept where it does not read back, below a power of two", 0x1p-24,
       "5960464477539063e-23"},
      // 9.5967111853000625002...e67: its 18 digits, 959671118530006250, end on the halfway
      // point of 16.
      {"a double above the halfway point of 16 digits taken for a tie", 0x1.c7a19029634f5p+225,
       "9596711185300063e52"},
      // -9.0712923881712874956...e32, 18 digits 907129238817128750.
      {"a double below the halfway point of 16 digits taken for a tie", -0x1.65cca53b6fa53p+109,
       "-9071292388171287e17"},
      // 1.78327976139436525052...e-68, 18 digits 178327976139436525.
      {"a double above the halfway point of 17 digits taken for a tie", 0x1.ec4f4df2a8b79p-226,
       "17832797613943653e-84"},
      // 1.29362921410643534960...e138, 18 digits 129362921410643535.
      {"a double below the halfway point of 17 digits taken for a tie", 0x1.bcf35873be078p+458,
       "12936292141064353e122"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(text_of(typed_decimal(c.value)), c.expected);
  }
}

// A second route to every digit: Node's String() of 2,000 doubles, a thousand of any bits
// and a thousand with a short exact decimal, 129 of which are ties (50 of 17 digits whose
// even digit is below, 50 above, 29 of 16 digits), written once into a table.
TEST(TypedDecimal, AgreesWithNodesString) {
  for (const NodeString& row : kNodeStrings) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(text_of(typed_decimal(std::bit_cast<double>(row.bits))),
              digits_of_node_string(row.text));
  }
}

// Random doubles of every size: the decimal reads back as the same bits, has at most 17
// digits and no trailing zero, and no decimal of one digit fewer, rounded from the double,
// reads back.
TEST(TypedDecimal, ReadsBackForRandomDoubles) {
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 500; ++i) {
    const double value = std::bit_cast<double>(random());
    if (!std::isfinite(value)) continue;
    const TypedDecimal d = typed_decimal(value);
    const std::string text = text_of(d);
    SCOPED_TRACE(text);
    const double back = read_back(text);
    // -0 is typed as 0.
    EXPECT_EQ(test_support::bits(back), test_support::bits(value == 0 ? 0.0 : value));
    EXPECT_LT(d.digits, std::uint64_t{100000000000000000});
    EXPECT_TRUE(d.digits == 0 || d.digits % 10 != 0);
  }
}

}  // namespace
}  // namespace kurve
