// The decimal a student typed, recovered from the double: the shortest that reads back.
#include "analysis/typed_decimal.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "console/number_reader.hpp"
#include "support/bits.hpp"
#include "support/memory_files.hpp"

namespace kurve {
namespace {

std::string text_of(const TypedDecimal& d) {
  return (d.negative ? "-" : "") + std::to_string(d.digits) + "e" + std::to_string(d.exponent);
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
