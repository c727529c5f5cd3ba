// The double nearest a decimal, worked out exactly, against the C library's strtod (which
// rounds correctly on every machine the tests run on): at the ties, the ends of the doubles
// and the subnormals, and for random decimals of every length and exponent. The page's
// program reads every number through it (src/dialogue/page_strtod.cpp).
#include "exact/nearest_double.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace kurve {
namespace {

// Holds nearest_double, which takes a string of digits and a power of ten, against strtod given
// the same number as text. This function joins the two into a form strtod reads, such as
// 17976931348623157e292, and same_double compares the results bit for bit. Both tests go through
// same_double: a table of edge cases, then random decimals from a fixed seed.
double library(const std::string& digits, std::int64_t exponent) {
  const std::string text = digits + "e" + std::to_string(exponent);
  return std::strtod(text.c_str(), nullptr);
}

::testing::AssertionResult same_double(const std::string& digits, std::int64_t exponent) {
  const double ours = nearest_double(digits, exponent);
  const double theirs = library(digits, exponent);
  // Bits are compared rather than values because == would let 0 and -0 pass as equal.
  if (std::bit_cast<std::uint64_t>(ours) == std::bit_cast<std::uint64_t>(theirs)) {
    return ::testing::AssertionSuccess();
  }
  // A stream prints six significant digits by default, so two neighbouring doubles look alike; the
  // bits show how far apart they are.
  return ::testing::AssertionFailure()
         << digits << "e" << exponent << ": " << ours << " (bits "
         << std::bit_cast<std::uint64_t>(ours) << "), strtod " << theirs << " (bits "
         << std::bit_cast<std::uint64_t>(theirs) << ")";
}

// One decimal, worth digits · 10^exponent. The digits hold no point and no sign, so the exponent
// counts from the last digit: 22250738585072014 with -324 is 2.2250738585072014 · 10^-308.
struct Case {
  const char* digits;
  std::int64_t exponent;
  const char* catches;
};

TEST(NearestDouble, ReadsAsACorrectlyRoundingStrtodAtTheEdges) {
  // No row holds the expected double; strtod supplies it. Above 2^53 the doubles are 2 apart, so
  // 9007199254740993 lies midway and goes to the even neighbour, ...992, while ...995 goes up to
  // ...996. With one more digit 22 places after the point, ...993 is no longer a tie and must go
  // up to ...994.
  const Case cases[] = {
      {"1", -1, "a decimal fraction rounded by a division of too few bits"},
      {"0", 0, "zero's empty digits read as something"},
      {"000", 5, "leading zeros counted as digits of the magnitude"},
      {"9007199254740993", 0, "2^53 + 1, a tie, rounded up instead of to even"},
      {"9007199254740995", 0, "2^53 + 3, a tie, rounded down instead of to even"},
      {"90071992547409930000000000000000000001", -22, "a hair above a tie rounded to even"},
      {"17976931348623157", 292, "the largest double"},
      {"17976931348623158", 292, "just below the largest double's half step, rounded to it"},
      {"1797693134862315807937289714053034150799341327100378269361737789804449682927647509466490179"
       "7758720709633028641669288791094655554785194040263065748867150582068190890200070838367627385"
       "4845817711531764475730270069855571366959622842914819860834936475292719074168444365510704342"
       "711559699508093042880177904174497792",
       -1, "the largest double's half step above it: a tie to the infinity"},
      {"17976931348623159", 292, "beyond the largest double and its half step: the infinity"},
      {"1", 309, "10^309, read as a double instead of the infinity"},
      {"1", 400, "far beyond: the infinity by the shortcut"},
      {"22250738585072014", -324, "the smallest normal double"},
      {"22250738585072011", -324, "the largest subnormal, rounded across the normal boundary"},
      {"49406564584124654", -340, "the smallest subnormal"},
      {"24703282292062328", -340, "just above half the smallest subnormal: it"},
      {"24703282292062327", -340, "just below half the smallest subnormal: 0"},
      {"2470328229206232720882843964341106861825299013071623822127928412503377536351043759326499181"
       "8081799618989828234772285886546332835517796989819938739800539093906315035659515570226392290"
       "8583924491051844359318028499365361525003193704576782492193656236698636584807570015857692699"
       "0370631192827955855133292783433840935197801553124659726357957462276646527282722005637400648"
       "5499977096599470454020828166226237857393450736339007967761930577506740176324673600968951340"
       "5355374585166611342237666786041621596804619144672918403005300575308490487653917113865916462"
       "3952491262365388187963623937328042389101867234849766823508986338858792562830275599565752445"
       "5507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412"
       "5320985913276672363281255",
       -1092, "the exact half of the smallest subnormal and a hair: it, not 0"},
      {"1", -325, "10^-325, below half the smallest subnormal: 0 by the shortcut"},
      {"5", -324, "5e-324, the smallest subnormal as typed"},
      {"1", -400, "far below: 0"},
  };
  // EXPECT rather than ASSERT, so one failing row does not hide those after it.
  for (const Case& c : cases) EXPECT_TRUE(same_double(c.digits, c.exponent)) << c.catches;
}

TEST(NearestDouble, ReadsRandomDecimalsOfEveryLengthAndExponentAsStrtod) {
  std::mt19937_64 random(20270103);
  for (int i = 0; i < 50000; ++i) {
    // One number in ten may run to 800 digits, the others to 20; the 1 keeps the string from being
    // empty. The length is later taken off the exponent, so a long number is no larger than a
    // short one: 20 digits get exponents from -351 to 292, 800 digits from -1131 to -488.
    const int length = 1 + static_cast<int>(random() % (i % 10 == 0 ? 800 : 20));
    std::string digits;
    // The first digit may be 0 too, so leading zeros turn up here as well.
    for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + random() % 10);
    // Its value from 10^-331 to 10^312: past the subnormals' end and the largest double.
    const std::int64_t exponent = static_cast<std::int64_t>(random() % 644) - 331 - length;
    // ASSERT ends the test at the first mismatch, whose message gives the digits and exponent
    // needed to repeat it.
    ASSERT_TRUE(same_double(digits, exponent));
  }
}

}  // namespace
}  // namespace kurve
