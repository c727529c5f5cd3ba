/*
 * Evaluates a cubic and its first two derivatives at chosen points and compares the results with
 * expected values bit by bit. A tolerance would hide what these cases look for: a different order
 * of operations that is right in algebra but differs in the last bits. Reordering a formula, or
 * fusing a multiplication with an addition, can therefore fail here.
 */
#include "report/cubic.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/bits.hpp"

namespace kurve {
namespace {

using kurve::test_support::bits;

struct EvaluationCase {
  const char* catches;
  // The constant comes first: {1, 2, 3, 4} at x = 2 gives 1 + 4 + 12 + 32 = 49.
  Coefficients f;
  double x;
  double value;
  double slope;
  double curvature;
};

// Expected bits worked out one rounding at a time outside the program.
const EvaluationCase kEvaluations[] = {
    {"wrong coefficient order", {1.0, 2.0, 3.0, 4.0}, 2.0, 49.0, 62.0, 54.0},
    {"sign of x lost", {0.0, -3.0, 0.0, 1.0}, -1.0, 2.0, 0.0, -6.0},
    {"Horner's scheme instead of the given order",
     {0.0, 0.27, 0.9, 1.0},
     -0x1.3333333333333p-2,
     -0x1.ba5e353f7ced9p-6,
     0.0,  // a sum of powers, (3*a3)*x*x + (2*a2)*x + a1, gives -0x1p-54
     0x1p-52},
    {"curvature not exactly zero at the saddle",
     {0.0, 0.12, 0.6, 1.0},
     -0x1.9999999999999p-3,
     -0x1.0624dd2f1a9fdp-7,
     0x1p-56,
     0.0},
    {"second derivative evaluated as 6*(a3*x)",
     {0.0, 0.27, -0.9, 1.0},
     0x1.3333333333333p-2,
     0x1.ba5e353f7ced9p-6,
     0.0,
     -0x1p-52},
};

TEST(Cubic, EvaluatesInTheGivenOrderOfOperations) {
  for (const auto& c : kEvaluations) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(bits(evaluate_cubic(c.f, c.x)), bits(c.value));
    EXPECT_EQ(bits(first_derivative(c.f, c.x)), bits(c.slope));
    EXPECT_EQ(bits(second_derivative(c.f, c.x)), bits(c.curvature));
  }
}

}  // namespace
}  // namespace kurve
