// A student's answer to one task of the curve discussion, read from school notation into
// exact values: numbers of Q(√v), polynomials, points, intervals, lists. What cannot be read
// is one German sentence that says where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "answers/value.hpp"

namespace kurve {

// What a field asks for, and so how its text is read.
enum class Expect {
  Polynomial,  // f′, f″, f‴, t: one polynomial, "f′(x) =" before it or not
  Numbers,     // the zeros: numbers, or points on the x-axis, a pair (2 ± √7)/3 as two
  Number,      // Sᵧ: a number, or the point (0 | y)
  Points,      // extreme points, saddle points, W: points, each perhaps named (H, T, S, W)
  Intervals,   // where f rises or falls: intervals, x < 2/3, ℝ
  Range,       // the range: an interval, ℝ, or {c}
  Curvature,   // intervals, each with "links" or "rechts" (gekrümmt)
};

// The name before a point, as far as it tells the point's kind.
enum class Label {
  None,        // (1 | 2)
  Maximum,     // H, HP, Hochpunkt, Max
  Minimum,     // T, TP, Tiefpunkt, Min
  Saddle,      // S, SP, Sattelpunkt
  Inflection,  // W, WP, Wendepunkt
  Zero,        // N, Nullstelle
  Intercept,   // Sy, Sᵧ, S_y
};

enum class BendWord { None, Left, Right };  // links- or rechtsgekrümmt, said or not

// One end of an interval.
struct End {
  bool infinite = false;  // −∞ or ∞, by the side it stands on
  bool closed = false;    // [ at the left or ] at the right, ≤ in an inequality
  Value value;            // where not infinite: a number
};

struct Item {
  enum class Kind { Number, Polynomial, Point, Interval, Reals };
  Kind kind = Kind::Number;
  Label label = Label::None;
  Value x;  // the number, the polynomial, or the point's x
  Value y;  // the point's y
  End low;  // the interval's ends; ℝ is Reals
  End high;
  BendWord bend = BendWord::None;
  int multiplicity = 0;  // "doppelt", "(2-fach)" after a zero; 0 where not said
  std::string text;      // the item as typed, trimmed, for the sentences about it
};

struct Answer {
  bool blank = true;    // nothing but blanks typed
  bool read = false;    // every item read; else sentence says where not
  bool none = false;    // "keine", "–", "∅": the set is empty
  std::string problem;  // where not read: "nach „2/“ fehlt der Nenner."
  std::vector<Item> items;
};

// Answers longer than this are not read: their sentence says so.
inline constexpr int kMaxAnswerCharacters = 300;
// Nor numbers of more digits than this.
inline constexpr int kMaxNumberDigits = 40;

// „text“: the sentences of the reader and of the check quote what was typed so.
std::string quoted(std::string_view text);

// The answer in text (UTF-8, as typed) read as what expect asks for.
//   "3x² − 4x + 1", Polynomial -> 1 − 4x + 3x²
//   "(2 ± √7)/3; 0", Numbers   -> (2 + √7)/3, (2 − √7)/3, 0
//   "H(−1 | 2); T(1|-2)", Points -> a maximum and a minimum
//   "]−∞; 2/3]", Intervals     -> from −∞ to 2/3, closed at 2/3
//   "2/", any                  -> not read: "Nach „2/“ fehlt der Nenner."
Answer read_answer(std::string_view text, Expect expect);

}  // namespace kurve
