#include "console/fixed_format.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace kurve {
namespace {

struct FormatCase {
  const char* catches;
  double value;
  const char* text;
};

constexpr FormatCase kRounding[] = {
    {"ties to even, as the C library does", 0.0078125, "0.007813"},
    {"rounding a negative tie toward +inf", -0.0078125, "-0.007813"},
    {"rounding x*1e6 in double", 5e-7, "0.000000"},  // really 4.99999999999999977e-7
    {"rounding the literal, not the double", 9.9999995, "9.999999"},  // 9.99999949999999949
    {"rounding a decimal literal half up", 0.1234565, "0.123456"},    // 0.12345649999999999679
    {"carry into the integer part lost", 0.9999995, "1.000000"},      // 0.99999950000000004
    {"carry across the point", 9.9999996, "10.000000"},
    {"minus sign on zero", -0.0, "0.000000"},
    {"minus sign lost on a tiny negative", -1e-7, "-0.000000"},
    {"smallest subnormal misread", 4.9e-324, "0.000000"},
    {"negative smallest subnormal loses its sign", -4.9e-324, "-0.000000"},
    {"digits of an ordinary value wrong", 123.456, "123.456000"},
    {"sign or decimals of a negative integer lost", -2.0, "-2.000000"},
    {"fraction of a value above 2^51 lost", 2251799813685248.5, "2251799813685248.500000"},
    {"integer at 2^53 mishandled", 9007199254740992.0, "9007199254740992.000000"},
    {"digits from a wider type instead of exact ones", 1e22, "10000000000000000000000.000000"},
    {"large value rounded to 17 digits", 123456789.1234565, "123456789.123456"},
};

TEST(FixedFormat, RoundsExactValueHalfAwayFromZero) {
  for (const auto& c : kRounding) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(format_fixed(c.value).view(), c.text);
  }
}

TEST(FixedFormat, WritesInfinitiesAndNanWithoutDigits) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(format_fixed(kInf).view(), "inf");
  EXPECT_EQ(format_fixed(-kInf).view(), "-inf");
  EXPECT_EQ(format_fixed(nan).view(), "nan");
  EXPECT_EQ(format_fixed(-nan).view(), "nan");
}

TEST(FixedFormat, WritesAllDigitsOfTheLargestDouble) {
  EXPECT_EQ(format_fixed(DBL_MAX).view(),
            "17976931348623157081452742373170435679807056752584499659891747680315726078002853876"
            "05895586327668781715404589535143824642343213268894641827684675467035375169860499105"
            "76551282076245490090389328944075868508455133942304583236903222948165808559332123348"
            "274797826204144723168738177180919299881250404026184124858368.000000");
  // The longest text of all, and it fits the room with not a byte to spare: a room one
  // byte shorter would have taken the last byte somewhere else.
  EXPECT_EQ(format_fixed(-DBL_MAX).size, 317u);
  EXPECT_EQ(kMaxFixedLength, format_fixed(-DBL_MAX).size);
}

// Every tie at six decimals is an odd multiple of 1/128: j/128 = j * 78125 / 10^7.
TEST(FixedFormat, RoundsEveryTieAwayFromZero) {
  for (std::uint64_t j = 1; j < 200000; j += 2) {
    const std::uint64_t units = (j * 78125 + 5) / 10;  // in millionths, half up
    for (const char* sign : {"", "-"}) {
      char expected[48];
      std::snprintf(expected, sizeof expected, "%s%llu.%06llu", sign,
                    static_cast<unsigned long long>(units / 1000000),
                    static_cast<unsigned long long>(units % 1000000));
      const double value = static_cast<double>(j) / 128.0;
      ASSERT_EQ(format_fixed(*sign == '-' ? -value : value).view(), expected)
          << sign << j << "/128";
    }
  }
}

// The parts that the page's exact values take from the writer: the same rounding, unsigned,
// whole numbers kept as the double's own mantissa and exponent.
TEST(FixedFormat, SplitsAMagnitudeIntoWholePartAndMillionths) {
  const struct {
    const char* catches;
    double value;
    std::uint64_t mantissa;
    int exponent;
    std::uint32_t millionths;
  } cases[] = {
      {"a tie rounded toward zero", 0.0078125, 0, 0, 7813},
      {"the sign kept in the magnitude", -0.0078125, 0, 0, 7813},
      {"the carry into the whole part lost", -0.9999995, 1, 0, 0},
      {"a tiny negative not 0", -1e-7, 0, 0, 0},
      {"the least subnormal not 0", 4.9e-324, 0, 0, 0},
      {"the fraction of the last doubles with one lost", 0x1p52 - 0.5, (std::uint64_t{1} << 52) - 1,
       0, 500000},
      {"the first whole double given an exponent", 0x1p52, std::uint64_t{1} << 52, 0, 0},
      {"a whole double's exponent lost", 0x1p60, std::uint64_t{1} << 52, 8, 0},
      {"the largest double's parts", DBL_MAX, (std::uint64_t{1} << 53) - 1, 971, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const FixedParts parts = fixed_parts(c.value);
    EXPECT_EQ(parts.mantissa, c.mantissa);
    EXPECT_EQ(parts.exponent, c.exponent);
    EXPECT_EQ(parts.millionths, c.millionths);
  }
}

// Away from ties, the C library's exact "%f" is the reference: for doubles of every
// exponent, half of them from raw random bits (mostly huge or tiny), half of ordinary size.
TEST(FixedFormat, AgreesWithPrintfAwayFromTies) {
  std::mt19937_64 random(20261214);
  int compared_huge = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double value = std::bit_cast<double>(bits);
    if (i % 2 == 1) {  // ordinary: the same mantissa and sign, an exponent from -40 to 80
      value = std::ldexp(std::bit_cast<double>((bits & 0x800fffffffffffff) | 0x3ff0000000000000),
                         static_cast<int>(bits >> 52 & 0x7f) - 40);
    }
    // Only ties (odd multiples of 1/128), negative zero and what is not finite differ by
    // design; nothing else is skipped.
    if (!std::isfinite(value) || (value == 0 && std::signbit(value))) continue;
    const double scaled = value * 128;
    if (std::fabs(scaled) < 0x1p53 && std::fmod(std::fabs(scaled), 2.0) == 1.0) continue;
    if (std::fabs(value) >= 0x1p53) ++compared_huge;
    char expected[400];
    std::snprintf(expected, sizeof expected, "%f", value);
    ASSERT_EQ(format_fixed(value).view(), expected) << std::hexfloat << value;
  }
  EXPECT_GT(compared_huge, 40000);
}

}  // namespace
}  // namespace kurve
