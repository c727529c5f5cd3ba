// A quadratic equation solved as a solution sheet solves it, as a plain record: divided by its
// leading coefficient where that is not 1, then x² = −q directly where p = 0, else the p-q
// formula with its numbers filled in, in one notation for the whole line; a root of a negative
// number is never written. Decided by its builder (solution/pq_line_of.hpp); the writer
// (write_pq_line, discussion/working_text.hpp) only writes it.
#pragma once

#include <optional>
#include <vector>

#include "markup/shown_form.hpp"
#include "solution/pieces.hpp"

namespace kurve {

// The Mitternachtsformel's numbers, where the class solves by it (Settings::Quadratic::Abc)
// and b ≠ 0: a x² + b x + c = 0 as it stands, x₁,₂ = (−b ± √(b² − 4ac))/(2a), the numbers
// filled in, bracketed where a product or a square needs it: (−1)² − 4·1·(−6).
struct AbcNumbers {
  ShownValue a;
  ShownValue b;
  ShownValue c;
  bool a_bracketed = false;  // negative, a fraction or a power of ten
  bool b_bracketed = false;
  bool c_bracketed = false;
  ShownValue minus_b;                   // −b
  ShownValue two_a;                     // 2a, the fraction's denominator
  bool two_a_bracketed = false;         // /(−2), /(2/3)
  ShownValue discriminant;              // b² − 4ac
  bool discriminant_bracketed = false;  // √(25/4), not √25
  std::optional<ShownValue> root;       // √(b² − 4ac) where it comes out: (1 ± 5)/2
};

struct PqLine {
  // Whose line it is: the zeros' (f(x) = 0, and what is left after a zero or x is factored
  // out), or f′'s, which says its equation and the division in one paragraph, the formula with
  // its p and q in the next, and lists its solutions after the line.
  enum class Of { Zeros, Slope };
  Of of = Of::Zeros;
  std::vector<ShownTerm> equation;  // f′, where the line is f′'s: "f′(x) = 0 ⇔ 3x² − 3 = 0"
  // f′'s x² = c with c above 0 (square, sign > 0): the solutions as one form, ±√3, where the
  // larger one shows as a root; else as ±x where it writes exactly; else ±√c with c's digits.
  std::optional<ShownForm> square_form;
  std::optional<ShownValue> square_value;
  // The indices that name the two solutions: x₁,₂; after a zero found before (the quotient of
  // a Polynomdivision, the rest after x is factored out) those the zero list gives them, x₂,₃
  // or x₁,₃ where the zero found lies between them.
  int first = 1;
  int second = 2;
  // Divided by the leading coefficient first ("; geteilt durch 2:"), where it is not 1.
  bool divided = false;
  ShownValue divisor;
  // The normal form x² + p x + q with its numbers, where p and q write exactly; without, it
  // stands with the letters, x² + px + q = 0.
  std::optional<std::vector<ShownTerm>> normal;
  bool square = false;   // p = 0: x² = −q, solved directly
  bool written = false;  // every number of the working writes exactly; else the letters stand
  int sign = 0;          // of (p/2)² − q (−q where p = 0): two solutions, one or none
  ShownValue p;          // "mit p = −4", or "p ≈ −3.000003"
  ShownValue q;
  // The formula's numbers, each in the line's notation: decimals where each of −p/2, q and
  // (p/2)² − q is a finite decimal and the root comes out, else fractions throughout.
  ShownValue half;                // −p/2
  ShownValue p_half;              // p/2, squared under the root
  bool p_half_bracketed = false;  // (−2)², (1/2)², (5·10⁹)²: negative, a fraction, a power of ten
  bool q_negative = false;        // "+ 6" under the root for q = −6, else "− q"
  ShownValue q_magnitude;         // |q|
  // (p/2)² − q, or −q where p = 0: the number under the root.
  ShownValue radicand;
  bool radicand_bracketed = false;  // √(25/12), √(3·10⁻³⁰⁰); not √6.25
  // √radicand where it comes out, a fraction: 2 ± 1, x = ±2.
  std::optional<ShownValue> root;
  // Both solutions, ascending, where the root comes out: "also x₂ = −2 und x₃ = 3".
  std::vector<ShownValue> solutions;
  // The solutions as one simplified form, written with ±, where it reads otherwise than the
  // line and is no longer than a working line's numbers: 2 ± √12 = 2 ± 2√3, √(5/2) = √10/2,
  // 1 ± √(45/4) = (2 ± 3√5)/2; not −2 ± √10 a second time. f′'s x² = c: where square_form is
  // too long to stand, ±√(4097/3) = ±√12291/3.
  std::optional<ShownForm> simplified;
  // The Mitternachtsformel instead of the p-q formula, undivided (divided and normal unset); its
  // solutions, their form (simplified, where it reads otherwise than the line) and −b/(2a) for
  // a double one (half) are the fields above.
  std::optional<AbcNumbers> abc;
};

}  // namespace kurve
