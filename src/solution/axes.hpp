// The step "Schnittpunkte mit den Achsen" as the model solution says it: Sᵧ, the method that
// solves f(x) = 0 with its working (a linear equation, x or x² factored out, the p-q formula,
// a cube root, a zero found by trying and the Polynomdivision, or the sign changes where no
// candidate is a zero), the zeros and the check of their rounded digits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solution/division_table.hpp"
#include "solution/pieces.hpp"
#include "solution/pq_line.hpp"

namespace kurve {

// The method that solves f(x) = 0, as the page's data-method names it.
enum class AxesMethod {
  Constant,       // konstant: f is a constant, 0 included
  Linear,         // linear
  Pq,             // pq: a parabola
  Factoring,      // ausklammern: x or x² factored out
  Root,           // wurzel: a pure cube, x³ = c
  Division,       // polynomdivision: a cubic with a rational zero
  Approximation,  // naeherung: a cubic without one
};

// a x + b = 0 solved for x, after the equation "a x + b = 0": "⇔ 2x = −1 ⇔ x = −0.5". Unlike
// f″'s LinearWorking, "⇔ a x = −b" stands whatever the numbers' lengths, and an exact x
// stands alone, without its digits.
struct ZeroLinearWorking {
  bool isolated = false;      // "⇔ a x = −b" between: b is not 0, a is not 1
  ShownTerm slope;            // a x
  ShownValue minus_constant;  // −b
  ShownValue x;               // "= −1/2" where it writes exactly, else "≈ 0.000001"
};

// f(x) = 0 with x, x² or x³ factored out: "x·(x² − 3) = 0 ⇔ x₁ = 0 oder x² − 3 = 0", then
// the rest solved.
struct FactoredWorking {
  enum class Factor {
    X,         // a x² + b x = 0 ⇔ x·(a x + b) = 0 ⇔ x = 0 oder …
    XOfCubic,  // x·(a x² + b x + c) = 0 ⇔ x₂ = 0 oder …, the rest by p-q (x₁,₃)
    XSquared,  // a x³ + b x² = 0 ⇔ x²·(a x + b) = 0 ⇔ x = 0 (doppelt) oder …
    XCubed,    // a x³ = 0 ⇔ x = 0
  };
  Factor factor = Factor::X;
  int index = 1;                            // XOfCubic: x₂ = 0, the zero list's N₂
  std::vector<ShownTerm> rest;              // what stands in the brackets
  bool divided = false;                     // XCubed: "⇔ x³ = 0" between, a is not 1
  std::optional<ShownValue> at_once;        // X with a = 1: "x = −b" at once
  std::optional<ZeroLinearWorking> linear;  // the linear rest solved
  std::optional<PqLine> pq;                 // XOfCubic: the quadratic rest solved
};

// a x³ + b = 0 by the cube root: "⇔ x³ = 8 ⇔ x = ∛8 = 2"; where x³ = c is too long to write
// exactly, solved as a linear equation is, its result after "≈": "⇔ 1999999x³ = −1 ⇔
// x ≈ −0.007937".
struct CubeRootWorking {
  bool written = false;       // c writes exactly
  ShownTerm cubed;            // a x³, where not written
  ShownValue minus_constant;  // −b, where not written
  ShownValue cube;            // c = −b/a
  bool negative = false;      // c < 0: x = −∛|c|
  ShownValue magnitude;       // |c|
  bool bracketed = false;     // ∛(8·10²⁷), ∛(1/2)
  ShownValue zero;            // x
  bool zero_written = false;  // "∛8 = 2": x's digits are its whole value
};

// f's equation made whole, the one the candidates are tried on:
// "f(x) = 0 ⇔ 1.5x³ − 3x² − 7.5x + 9 = 0 | · 2 ⇔ 3x³ − 6x² − 15x + 18 = 0 | : 3 ⇔
// x³ − 2x² − 5x + 6 = 0".
struct WholeEquation {
  std::vector<ShownTerm> f;              // f's terms
  std::optional<ShownValue> multiplier;  // "| · 2"
  std::vector<ShownTerm> multiplied;     // f times it, written where a divisor follows
  std::optional<ShownValue> divisor;     // "| : 3"
  std::vector<ShownTerm> equation;       // whole numbers without a common factor
  bool scaled = false;                   // not f's own equation: "Also hat g(x) = …"
  std::string name;                      // "g" where scaled, else "f"
};

// Which numbers are candidates, as a textbook says it.
struct CandidateRule {
  bool whole = false;            // the leading coefficient is 1 or −1: whole divisors only
  ShownValue leading;            // "Da der Leitkoeffizient −1 ist"
  ShownValue leading_magnitude;  // "einem Teiler des Leitkoeffizienten 2 im Nenner"
  ShownValue constant;           // |a₀|: "ein Teiler des Absolutglieds 6"
};

// A zero put into the whole equation term by term: "2·(0.5)³ + (0.5)² + 0.5 − 1".
struct CandidateSubstitution {
  struct Term {
    bool minus = false;                     // the term's sign, as its operator
    std::optional<ShownValue> coefficient;  // |c|, where written: the constant, or not 1
    int power = 0;
    bool bracketed = false;  // x in brackets: negative, a fraction raised, rounded, 10¹⁹ raised
  };
  std::vector<Term> terms;  // descending, those of 0 left out
  ShownValue x;             // in the division's notation
};

// One candidate tried: "g(−1) = 12 ≠ 0", "f(2) = … = 0".
struct Trial {
  ShownValue x;  // in the division's notation: 0.5, 1/3, 1/1999999
  bool zero = false;
  ShownValue value;  // the equation's value there, where not 0
  // The zero put in, where every coefficient writes exactly; else "= 0" alone.
  std::optional<CandidateSubstitution> substitution;
};

// The search for a rational zero: the equation made whole, the candidates' rule, and the
// candidates tried or, where they are too many to list, the zero checked.
struct TrialWorking {
  WholeEquation equation;
  CandidateRule rule;
  bool listed = false;  // each candidate tried in turn
  std::vector<Trial> trials;
  // Too many to list, with a zero: the one that comes first, checked: "Unter ihnen ist …".
  std::optional<CandidateSubstitution> checked;
};

// Where a zero counts more than once, the equation as a product of its linear factors:
// "Der Quotient hat x = 1 noch einmal als Nullstelle: f(x) = (x + 2)·(x − 1)², also ist x = 1
// eine doppelte Nullstelle.", "Also f(x) = −(x + 1)·(x − 2)²: x = 2 ist …".
struct FactoredForm {
  bool again = false;                 // the quotient has the zero divided by again
  ShownValue divided;                 // that zero, where again
  int count = 2;                      // how often the repeated zero counts: 2 or 3
  bool minus = false;                 // the leading coefficient −1, written as a minus
  std::optional<ShownValue> leading;  // another leading coefficient than ±1
  bool leading_bracketed = false;     // (−2)·
  struct Power {
    LinearFactor factor;
    int power = 1;
  };
  std::vector<Power> factors;  // ascending in their zeros
  ShownValue repeated;         // the zero that counts more than once
};

// The Polynomdivision by the linear factor of the zero found, and its quotient solved.
struct DivisionWorking {
  ShownValue zero;  // the zero found, in the division's notation
  int index = 1;    // its index, the zero list's: x₂ = 1 where N₂ is 1
  LinearFactor factor;
  DivisionTable table;
  std::vector<ShownTerm> quotient;  // a x² + b x + c
  PqLine quotient_line;  // its zeros x₂, x₃ (or x₁ and x₃, …, as the list names them)
  std::optional<FactoredForm> factored;
};

// A sign change of f that encloses a zero: "f(−1) = −1 < 0 und f(0) = 1 > 0: eine
// Nullstelle zwischen −1 und 0.", or why there is none.
struct SignChange {
  enum class Kind {
    Enclosed,
    TooClose,      // within 10⁻⁶ of the next zero
    TooFar,        // more than 10⁹ from 0
    NoSignChange,  // f keeps its sign there
  };
  Kind kind = Kind::Enclosed;
  ShownValue left;
  ShownValue right;
  ShownValue value_left;  // f(left), its sign the opposite of f(right)'s
  ShownValue value_right;
};

// The first steps of the Intervallhalbierung for the first zero enclosed, a table a student
// follows, its columns a row each: the interval [a; b] of the sign change, its middle
// m = (a + b)/2 and f(m) as a table writes it (never 0: the zero is not rational), whose sign
// tells which half is kept; then the interval left.
struct Bisection {
  std::vector<ShownValue> a;
  std::vector<ShownValue> b;
  std::vector<ShownValue> middle;
  std::vector<ShownValue> value;
  ShownValue low;  // the interval after the last row
  ShownValue high;
  bool others = false;  // f has more zeros: "ebenso für die anderen Nullstellen"
};

enum class Multiplicity { Simple, Double, Triple };

// One zero of the list: N₁(1 − √3 | 0) ≈ (−0.732051 | 0), its multiplicity's words.
struct ListedZero {
  NamedPoint point;  // data-name N1…; its name N where it is the only one, else N₁…
  Multiplicity multiplicity = Multiplicity::Simple;
  // A double zero, where f does not change its sign, is an extreme point: which, and its
  // name ("zugleich der Tiefpunkt T").
  enum class Extreme { None, Minimum, Maximum };
  Extreme extreme = Extreme::None;
  std::string extreme_name;  // T or H
};

// Zeros next to each other whose written digits agree: "N₁ und N₂ sind zwei verschiedene
// Nullstellen; …".
struct AlikeZeros {
  std::vector<std::string> names;  // N₁, N₂
  bool scientific = false;  // written with a power of ten: "nach der letzten gezeigten Ziffer"
};

// The rounded zeros checked: f changes its sign between the ends of the cell that rounds to
// the digits shown ("Kontrolle: …").
struct DigitCheck {
  enum class Where {
    TheOnly,  // "an der gerundeten Nullstelle": the only zero
    Every,    // "an jeder gerundeten Nullstelle"
    Named,    // "an N₁ und N₃"
  };
  Where where = Where::Every;
  std::vector<std::string> names;  // Named: the zeros checked
  bool decimals =
      true;          // every rounded zero has the same decimals: f(x ± 0.0000005); else in words
  ShownNumber half;  // decimals: half a unit of their last place, 0.0000005 (0,005 for two)
};

// A rounded zero whose cell ends at another zero, where f is 0 at the half of its last place,
// so that no sign change checks its digits there: "N₃: Am Rand ihres Rundungsbereichs liegt
// bei x = 0.0000005 die Nullstelle N₂, …". (A zero on its own cell's edge is a finite decimal
// of a few digits, written exactly.)
struct EdgeZero {
  std::string name;   // N₃
  ShownValue edge;    // the edge, exactly
  std::string at;     // the zero there: N₂
  ShownNumber shown;  // the rounded zero's digits
};

struct AxesSolution {
  AxesMethod method = AxesMethod::Constant;
  NamedPoint intercept;  // Sᵧ(0 | a₀)
  // f's terms, where "f(x) = 0 ⇔ … = 0" opens the working (Linear, Pq, Factoring but XOfCubic,
  // Root).
  std::vector<ShownTerm> equation;
  // The working, by method:
  std::optional<ZeroLinearWorking> linear;  // Linear
  std::optional<PqLine> pq;                 // Pq
  std::optional<FactoredWorking> factored;  // Factoring
  std::optional<CubeRootWorking> cube;      // Root
  std::optional<TrialWorking> trials;       // Division and Approximation
  std::optional<DivisionWorking> division;  // Division
  std::vector<SignChange> enclosures;       // Approximation
  Bisection bisection;  // Approximation, where a zero is enclosed; else without rows
  // The zeros:
  enum class Zeros {
    All,     // f = 0: every x
    None,    // none
    Listed,  // one to three
  };
  Zeros zeros_are = Zeros::None;
  bool constant = false;  // None for a constant: "f(x) = 3 ≠ 0 für jedes x"
  std::vector<ListedZero> zeros;
  std::vector<AlikeZeros> alike;
  std::optional<DigitCheck> check;
  std::vector<EdgeZero> edges;
};

}  // namespace kurve
