// The step Wendepunkt as a record: f″ at a test value on either side of W, whose sign says
// the bend there ("f″(0) = −6 < 0: rechtsgekrümmt"), and none where a test value is too long
// to put in.
#include "solution/inflection_of.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solution/examined.hpp"

namespace kurve {
namespace {

using test_support::examined;
using test_support::said;

// "f″(0) = −6 < 0, f″(2) = 6 > 0" in short: "= 0 = −6 -, = 2 = 6 +"; "" for none.
std::string read(const std::vector<TestValue>& bends) {
  std::string t;
  for (const TestValue& b : bends) {
    if (!t.empty()) t += ", ";
    t += said(b.x) + " " + said(b.slope) + (b.positive ? " +" : " -");
    EXPECT_TRUE(b.second) << "written as f\u2032's test value";
  }
  return t;
}

TEST(InflectionSolution, TestsTheBendsBesideW) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* bends;
  } cases[] = {
      {"the bends without f″'s sign, or W's own whole x taken for a test value: x³ − 3x²",
       {0, 0, -3, 1},
       "= 0 = \u22126 -, = 2 = 6 +"},
      {"the signs of a falling cubic's f″ taken from a rising one's: −(x − 1)³",
       {1, -3, 3, -1},
       "= 0 = 6 +, = 2 = \u22126 -"},
      {"a test value that is not whole, or on the wrong side of x_W = 2/3",
       {1, -1, -2, 1},
       "= 0 = \u22124 -, = 1 = 2 +"},
      {"the whole numbers around a rounded W taken from its digits, 1.000001, not its value",
       {0, 1, -1, 0.333333},
       "= 1 = \u22120.000002 -, = 2 = 1.999996 +"},
      {"a test value of twenty digits put in beside W ≈ −1.11111·10¹⁹", {0, 0, 1, 3e-20}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const InflectionSolution s = inflection_of(examined(c.f).examination);
    ASSERT_EQ(s.kind, InflectionSolution::Kind::Turns);
    EXPECT_EQ(read(s.bends), c.bends);
  }
}

}  // namespace
}  // namespace kurve
