// The pieces every step of the model solution is built from, as plain records: a term of a
// polynomial, a value put into a function term by term, a linear equation solved, a named
// point. Each is decided once by its builder (solution/working.hpp); the writers only write
// them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solution/shown_value.hpp"

namespace kurve {

// c·x^power; a polynomial is its terms in descending powers, those of 0 left out when written.
struct ShownTerm {
  ShownValue coefficient;
  int power = 0;
};

// A value put into p term by term, with the coefficients as typed: "1³ − 3·1",
// "0.5·2³ − 3·2² + 4.5·2", "3·((2 − √19)/3) − 2".
struct Substitution {
  struct Term {
    bool minus = false;      // the term's sign, written as its operator (or before the first)
    ShownNumber magnitude;   // |c| as typed
    int power = 0;           // of x; 0 for the constant
    bool factor = false;     // |c| is written before x (it is not 1)
    bool bracketed = false;  // x in brackets: negative, or a form raised or multiplied
  };
  std::vector<Term> terms;  // in descending powers; none where p is 0
  ShownValue x;
};

// Where x stands as a function's argument: its value where it is short ("f(2/3)"), else its
// name ("f(x₁)", "f(x_W)": an underscore marks the subscript).
struct Argument {
  bool by_value = false;
  ShownValue value;
  std::string name;
};

// "f(1) = 1³ − 3·1 = −2", "f(x₁) = (−20 − 14√7)/27 ≈ −1.63": p at x worked out.
struct WorkedValue {
  std::string function;  // "f", "f′", "f″"
  Argument argument;
  std::optional<Substitution> substitution;  // where it stays short
  ShownValue result;
};

// a x + b = 0 solved: "6x − 4 = 0 ⇔ 6x = 4 ⇔ x = 2/3"; the equation and its result alone
// where the numbers are too long to write exactly.
struct LinearWorking {
  std::vector<ShownTerm> equation;  // a x + b
  bool steps = false;               // the steps are written; else "⇔ x ≈ …" at once
  bool isolated = false;            // "⇔ a x = −b" stands between (b is not 0, a is not 1)
  ShownTerm slope;                  // a x, for that line
  ShownValue minus_constant;        // −b
  ShownValue x;
};

// "f′(−2) = 9 > 0": f′ at one test value of a sign chart, worked out, and so its sign; or f″
// beside W, "f″(0) = −6 < 0".
struct TestValue {
  ShownValue x;
  ShownValue slope;  // f′ there, or f″
  bool positive = false;
  bool second = false;  // f″'s: the bend's test value
};

// (x − r): (x + 2), (x − 0.5), (x − 1/3); r in the division's notation where it is a zero
// divided by.
struct LinearFactor {
  bool plus = false;  // r < 0
  ShownValue magnitude;
};

// A point as the page names it: its data name (T1, H2, W, S) and its name in the text (T, H).
struct NamedPoint {
  std::string data_name;
  std::string name;
  ShownValue x;
  ShownValue y;
};

}  // namespace kurve
