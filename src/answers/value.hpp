// A value a student writes: a polynomial in x of degree at most kMaxDegree whose coefficients
// are numbers of Q(√v), one v for all of them. A number is a polynomial of degree 0 or less.
// Its arithmetic is exact and bounded: no number may grow beyond kMaxBits, so no answer costs
// more than a few thousand word products however it is written.
#pragma once

#include <optional>

#include "exact/quadratic_surd.hpp"

namespace kurve {

inline constexpr int kMaxDegree = 4;  // x⁴: one more than f has, for an f′ of the wrong degree
inline constexpr int kMaxBits = 512;  // of each whole number inside a coefficient

// Why an operation on values has no result.
enum class ValueProblem {
  None,
  DifferentRoots,  // √2 + √3: two roots that no one root writes
  TooLong,         // a number beyond kMaxBits
  DivisionByZero,  // 1/0
  DivisionByX,     // 1/x: no polynomial
  DegreeTooHigh,   // x⁵
  RootOfX,         // √x
  RootOfNegative,  // √(−3)
  RootOfRoot,      // √(1 + √2)
};

// clang-tidy 14 takes the copy of an array member for a name of its own (__i0).
struct Value {                      // NOLINT(bugprone-reserved-identifier)
  QuadraticSurd c[kMaxDegree + 1];  // c[0] + c[1] x + …, each (a + b√v)/w in lowest terms
  // The digits after the decimal mark where the coefficient was typed as one decimal,
  // perhaps signed and times a power of x ("−0,67", "1.5x²"); -1 where it was not (2/3,
  // 3, 0.5 + 0.25): only such a coefficient can be a rounded one.
  int decimals[kMaxDegree + 1] = {-1, -1, -1, -1, -1};

  // The highest power with a coefficient not 0; -1 for 0.
  int degree() const;
  // Exactly x: the variable of an inequality, x < 2/3.
  bool is_variable() const;
};

// n / 10^decimals as a value; decimals -1 for a whole number typed without a mark.
Value number_value(const BigInteger& digits, int decimals);
// x^power.
Value variable_value(int power);

// Each sets problem and leaves result as it was where it has none.
//   2/3 + √19/3 -> (2 + √19)/3     √8 − √2 -> √2 (√8 is 2√2)     √2 + √3 -> DifferentRoots
ValueProblem add(const Value& a, const Value& b, Value& result);
ValueProblem subtract(const Value& a, const Value& b, Value& result);
ValueProblem multiply(const Value& a, const Value& b, Value& result);
// By a number only (b of degree 0), not 0.
ValueProblem divide(const Value& a, const Value& b, Value& result);
// a^exponent, exponent 0 to 9.
ValueProblem power(const Value& a, int exponent, Value& result);
// √a of a fraction a >= 0.
ValueProblem root(const Value& a, Value& result);
Value negated(const Value& a);

// a + b√v in lowest terms, a fraction (b = 0, v = 0) where it is one: the one form each
// number has here, so that two coefficients are equal where their parts are.
QuadraticSurd tidy(const QuadraticSurd& s);
// s written with the root √v where v and s's own radicand make a whole square together
// (√8 = 2√2), else none.
std::optional<QuadraticSurd> with_radicand(const QuadraticSurd& s, const BigInteger& v);

}  // namespace kurve
