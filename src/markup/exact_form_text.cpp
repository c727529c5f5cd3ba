// Exact forms as MathML, as plain text and in calculator syntax, from one set of pieces.
#include "markup/exact_form_text.hpp"

#include <string_view>

#include "markup/number_text.hpp"

namespace kurve {
namespace {

constexpr std::string_view kRootSign = "\u221a";
constexpr std::string_view kPlusMinus = "\u00b1";

// What stands before the root's term: nothing where it comes first and is positive.
enum class Joint { None, Plus, Minus, PlusMinus };
constexpr std::string_view kMathJoints[4] = {"", "+", kMinus, kPlusMinus};

// The parts of a form as every writer sets them, in this order: a minus before all, the
// whole part with its own minus, the joint, the root's factor and radicand, the
// denominator. Digits are ASCII; an empty string is a part not written.
struct Pieces {
  bool minus_before = false;    // −2/3, −√3, −√3/3, −(1 + √3)/2
  bool whole_negative = false;  // the minus of −1 in −1 − √3 and (−1 + √3)/2
  std::string whole;            // empty where a root stands alone
  Joint joint = Joint::None;
  bool root = false;
  std::string factor;       // empty for 1: √3, not 1√3
  std::string radicand;     // when root
  std::string denominator;  // empty for 1

  bool two_terms() const { return !whole.empty() && root; }
};

Pieces pieces_of(const ShownForm& x, RootSign sign) {
  Pieces p;
  const bool fraction = x.denominator != "1";
  if (fraction) p.denominator = x.denominator;
  const int a = x.whole_sign;
  if (!x.has_root()) {
    p.minus_before = a < 0;
    p.whole = x.whole;
    return p;
  }
  const bool plus_minus = sign == RootSign::PlusMinus;
  const int b = x.root_sign;
  // The minus goes before the form where every part is negative and the form is one
  // term, or a fraction whose numerator would start with two minuses: −(1 + √3)/2, but
  // −1 − √3 as a sum.
  p.minus_before = !plus_minus && b < 0 && (a == 0 || (a < 0 && fraction));
  const int shown_b = p.minus_before ? -b : b;
  if (a != 0) {
    p.whole = x.whole;
    p.whole_negative = p.minus_before ? a > 0 : a < 0;
    p.joint = shown_b < 0 ? Joint::Minus : Joint::Plus;
  }
  if (plus_minus) p.joint = Joint::PlusMinus;
  p.root = true;
  p.factor = x.root_factor;
  if (p.factor == "1") p.factor.clear();
  p.radicand = x.radicand;
  return p;
}

// The signs of one notation: calculator syntax or plain text.
struct Symbols {
  std::string_view minus;            // before a number or the whole form
  std::string_view joints[4];        // by Joint: none, plus, minus, plus-minus after a whole
  std::string_view lone_plus_minus;  // ± before a root that comes first
  std::string_view times;            // between the factor and the root
  std::string_view root_open;
  std::string_view root_close;
};

constexpr Symbols kData{"-", {"", "+", "-", "+"}, "", "*", "sqrt(", ")"};
constexpr Symbols kText{kMinus, {"", " + ", " \u2212 ", " \u00b1 "}, kPlusMinus, "", kRootSign, ""};

// Calculator syntax and plain text alike, by appending only: in the page's program each
// operator+ of strings is code of its own.
std::string written(const Pieces& p, const Symbols& symbols) {
  std::string out;
  if (p.minus_before) out += symbols.minus;
  const bool parentheses = p.two_terms() && !p.denominator.empty();
  if (parentheses) out += '(';
  if (p.whole_negative) out += symbols.minus;
  out += p.whole;
  if (p.root) {
    if (p.joint == Joint::PlusMinus && p.whole.empty()) {
      out += symbols.lone_plus_minus;
    } else {
      out += symbols.joints[static_cast<int>(p.joint)];
    }
    if (!p.factor.empty()) {
      out += p.factor;
      out += symbols.times;
    }
    out += symbols.root_open;
    out += p.radicand;
    out += symbols.root_close;
  }
  if (parentheses) out += ')';
  if (!p.denominator.empty()) {
    out += '/';
    out += p.denominator;
  }
  return out;
}

// The numerator's parts after each other, for MathML: one child each.
int numerator_parts(const Pieces& p) {
  int parts = 0;
  if (!p.whole.empty()) parts += p.whole_negative ? 2 : 1;
  if (p.root) parts += (p.joint == Joint::None ? 0 : 1) + (p.factor.empty() ? 0 : 1) + 1;
  return parts;
}

}  // namespace

std::string exact_form_data(const ShownForm& x) {
  return written(pieces_of(x, RootSign::AsItIs), kData);
}

std::string exact_form_text(const ShownForm& x, RootSign sign) {
  return written(pieces_of(x, sign), kText);
}

Markup& write_exact_form(Markup& out, const ShownForm& x, RootSign sign) {
  const Pieces p = pieces_of(x, sign);
  const bool fraction = !p.denominator.empty();
  const int parts = numerator_parts(p);
  const bool outer_row = p.minus_before || (!fraction && parts > 1);
  const bool numerator_row = fraction && parts > 1;
  if (outer_row) out.open("mrow");
  if (p.minus_before) out.element("mo", {}, kMinus);
  if (fraction) out.open("mfrac");
  if (numerator_row) out.open("mrow");
  if (p.whole_negative) out.element("mo", {}, kMinus);
  if (!p.whole.empty()) out.element("mn", {}, p.whole);
  if (p.root) {
    if (p.joint != Joint::None) out.element("mo", {}, kMathJoints[static_cast<int>(p.joint)]);
    if (!p.factor.empty()) out.element("mn", {}, p.factor);
    out.open("msqrt").element("mn", {}, p.radicand).close("msqrt");
  }
  if (numerator_row) out.close("mrow");
  if (fraction) out.element("mn", {}, p.denominator).close("mfrac");
  if (outer_row) out.close("mrow");
  return out;
}

Markup& write_exact_form_math(Markup& out, const ShownForm& x, RootSign sign) {
  // Fractions at the size of the text, as a textbook and a hand set them; inline math would
  // set numerator and denominator a script size smaller.
  out.open("math", {{"displaystyle", "true"}});
  return write_exact_form(out, x, sign).close("math");
}

}  // namespace kurve
