#include "facts/zeros.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace kurve {
namespace {

// "-0.732051", "2", or "-1.00000e200": the rounded digits, the exact ones without trailing
// zeros after the point.
std::string text_of(const RoundedDecimal& d) {
  std::string digits = std::to_string(d.digits);
  std::string text;
  if (d.exponent == -6) {
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    text = digits.substr(0, digits.size() - 6) + "." + digits.substr(digits.size() - 6);
  } else {
    text = digits.substr(0, 1) + "." + digits.substr(1) + "e" +
           std::to_string(d.exponent + static_cast<int>(digits.size()) - 1);
  }
  return (d.negative ? "-" : "") + text;
}

// The zeros as "digits*multiplicity" ("=" before exact digits, "~" before rounded ones),
// blank-separated in ascending order; "none" or "all".
std::string zeros_of(Coefficients f) {
  const ZerosResult result = find_zeros(f);
  if (result.set == ZeroSet::Everywhere) return "all";
  if (result.set == ZeroSet::None) return "none";
  std::string text;
  for (const Zero& zero : result.zeros) {
    if (!text.empty()) text += " ";
    text += (zero.shown.exact ? "=" : "~") + text_of(zero.shown) + "*" +
            std::to_string(zero.multiplicity);
  }
  return text;
}

struct ZerosCase {
  const char* catches;
  Coefficients f;
  const char* zeros;
};

// Worked out with exact fractions outside the program (Sturm sequences on the square-free
// part, bisection until no halfway point of the six decimals is left beside the zero).
const ZerosCase kCases[] = {
    // How many, and how often each counts.
    {"f = 0 given a list", {0, 0, 0, 0}, "all"},
    {"a constant given a zero", {3, 0, 0, 0}, "none"},
    {"x^2 + 1 given zeros", {1, 0, 1, 0}, "none"},
    {"a double zero counted twice or as two", {1, -2, 1, 0}, "=1.000000*2"},
    {"a triple zero split up", {1, -3, 3, -1}, "=1.000000*3"},
    {"x^3's triple zero at 0", {0, 0, 0, 1}, "=0.000000*3"},
    {"a double and a simple zero, in order", {2, -3, 0, 1}, "=-2.000000*1 =1.000000*2"},
    {"a simple zero left of a double one", {-2, 5, -4, 1}, "=1.000000*2 =2.000000*1"},
    {"a double zero at 0 after factoring out x^2", {0, 0, 1, 1}, "=-1.000000*1 =0.000000*2"},
    {"two zeros 3e-8 apart taken for a double one",
     {1, -2, 0.9999999999999998, 0},
     "~1.000000*1 ~1.000000*1"},
    // The digits.
    {"1 - sqrt(3), 1 + sqrt(3) misrounded", {-2, -2, 1, 0}, "~-0.732051*1 ~2.732051*1"},
    {"x^3 - 3x: the zeros out of order", {0, -3, 0, 1}, "~-1.732051*1 =0.000000*1 ~1.732051*1"},
    {"three zeros of a general cubic", {0.5, -1.5, 0, 1}, "~-1.366025*1 ~0.366025*1 =1.000000*1"},
    {"one zero where the stationary points lie below the axis", {1, 0, 0, 1}, "=-1.000000*1"},
    {"a tie at 0.0000005 rounded to even or down", {-1, 2000000, 0, 0}, "~0.000001*1"},
    {"ties of both signs", {-25, 0, 1e14, 0}, "~-0.000001*1 ~0.000001*1"},
    {"the minus of a tiny negative zero lost", {1e-9, 1, 0, 0}, "~-0.000000*1"},
    // Any size.
    {"a zero beyond 10^9 written with all its digits", {-3e12, 1, 0, 0}, "=3.00000e12*1"},
    {"a zero near -10^200", {1e300, -3, 0, 1e-300}, "~-1.00000e200*1"},
};

TEST(Zeros, AreTheTrueZerosRoundedAsTheReportRounds) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(zeros_of(c.f), c.zeros);
  }
}

const char* name_of(ZeroMethod method) {
  switch (method) {
    case ZeroMethod::Everywhere:
      return "Everywhere";
    case ZeroMethod::Constant:
      return "Constant";
    case ZeroMethod::Linear:
      return "Linear";
    case ZeroMethod::Quadratic:
      return "Quadratic";
    case ZeroMethod::FactorX:
      return "FactorX";
    case ZeroMethod::FactorXSquared:
      return "FactorXSquared";
    case ZeroMethod::PureCube:
      return "PureCube";
    case ZeroMethod::Division:
      return "Division";
    case ZeroMethod::Approximated:
      return "Approximated";
  }
  return "?";
}

// How the discussion says the zeros were found, by the form of f: the form decides all but
// Division, which a general cubic gets when one of its zeros is rational (every multiple
// zero of a cubic is), against Approximated where none is.
TEST(Zeros, AreFoundTheWayASchoolFindsThem) {
  const struct {
    const char* catches;
    Coefficients f;
    ZeroMethod method;
  } cases[] = {
      {"f = 0 taken for a constant", {0, 0, 0, 0}, ZeroMethod::Everywhere},
      {"a constant taken for a line", {3, 0, 0, 0}, ZeroMethod::Constant},
      {"a line taken for a constant", {5, 2, 0, 0}, ZeroMethod::Linear},
      {"a parabola factored", {4, 0, -1, 0}, ZeroMethod::Quadratic},
      {"a parabola through 0 factored as a cubic", {0, -3, 1, 0}, ZeroMethod::Quadratic},
      {"x (x^2 - 3) approximated", {0, -3, 0, 1}, ZeroMethod::FactorX},
      {"x^2 (x + 1) factored as x (x^2 + x)", {0, 0, 1, 1}, ZeroMethod::FactorXSquared},
      {"x^3 - 8 approximated", {-8, 0, 0, 1}, ZeroMethod::PureCube},
      {"x^3 - 2x^2 - x + 1 said to have a rational zero", {1, -1, -2, 1}, ZeroMethod::Approximated},
      {"x^3 - 2 (no zero among +-1, +-2) divided", {-2, 0, 0, 1}, ZeroMethod::PureCube},
      {"the zero 2 of x^3 - 2x^2 - 2x + 4 = (x - 2)(x^2 - 2) missed",
       {4, -2, -2, 1},
       ZeroMethod::Division},
      {"the zeros 1, 2, 3 of x^3 - 6x^2 + 11x - 6 approximated",
       {-6, 11, -6, 1},
       ZeroMethod::Division},
      {"the zero -2 of 2x^3 - 3x^2 - 11x + 6, found after 1, -1, 2, missed",
       {6, -11, -3, 2},
       ZeroMethod::Division},
      {"the double zero of (x - 1)^2 (x + 2) approximated", {2, -3, 0, 1}, ZeroMethod::Division},
      {"the zero 1/2 of 2x^3 + x^2 + x - 1 (a fraction) missed",
       {-1, 1, 1, 2},
       ZeroMethod::Division},
      {"decimals not made whole: 0.5x^3 - x^2 - 2.5x + 3",
       {3, -2.5, -1, 0.5},
       ZeroMethod::Division},
      {"the triple zero of -(x - 1)^3 approximated", {1, -3, 3, -1}, ZeroMethod::Division},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_STREQ(name_of(find_zeros(c.f).method), name_of(c.method));
  }
}

}  // namespace
}  // namespace kurve
