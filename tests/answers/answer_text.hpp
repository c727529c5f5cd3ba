// The tests' own plain description of a read answer, to state what a row expects: each
// coefficient as its parts in lowest terms, "(a+b√v)/w", "a/w" or "a", a typed decimal's
// digits after "~"; a point "H(x|y)", an interval "[low;high)" with "-inf"/"inf", ℝ "R",
// items joined by " ; ". The reader's problem sentence where it read nothing.
#pragma once

#include <string>

#include "answers/answer.hpp"

namespace kurve::test_support {

inline std::string coefficient_text(const QuadraticSurd& c, int decimals) {
  const auto digits = [](const BigInteger& n) {
    return (n.sign() < 0 ? "-" : "") + n.magnitude_digits();
  };
  std::string text;
  if (c.b().is_zero()) {
    text = digits(c.a());
    if (!(c.w() == BigInteger(1))) text += "/" + digits(c.w());
  } else {
    text = "(" + digits(c.a()) + (c.b().sign() < 0 ? "" : "+") + digits(c.b()) + "r" +
           digits(c.v()) + ")";
    if (!(c.w() == BigInteger(1))) text += "/" + digits(c.w());
  }
  if (decimals >= 0) text += "~" + std::to_string(decimals);
  return text;
}

// Highest power first: "3x2 -4x1 1".
inline std::string value_text(const Value& v) {
  std::string text;
  for (int i = kMaxDegree; i >= 0; --i) {
    if (v.c[i].a().is_zero() && v.c[i].b().is_zero() && (i > 0 || !text.empty())) continue;
    if (!text.empty()) text += " ";
    text += coefficient_text(v.c[i], v.decimals[i]);
    if (i > 0) text += "x" + std::to_string(i);
  }
  return text;
}

inline std::string end_text(const End& e, bool low) {
  if (e.infinite) return low ? "-inf" : "inf";
  return value_text(e.value);
}

inline std::string answer_text(const Answer& a) {
  if (a.blank) return "blank";
  if (!a.read) return a.problem;
  if (a.none) return "none";
  static const char* const kLabels[] = {"", "H", "T", "S", "W", "N", "Sy"};
  std::string text;
  for (const Item& item : a.items) {
    if (!text.empty()) text += " ; ";
    if (item.bend == BendWord::Left) text += "left ";
    if (item.bend == BendWord::Right) text += "right ";
    switch (item.kind) {
      case Item::Kind::Number:
      case Item::Kind::Polynomial:
        text += value_text(item.x);
        break;
      case Item::Kind::Point:
        text += std::string(kLabels[static_cast<int>(item.label)]) + "(" + value_text(item.x) +
                "|" + value_text(item.y) + ")";
        break;
      case Item::Kind::Interval:
        text += (item.low.closed ? "[" : "(") + end_text(item.low, true) + ";" +
                end_text(item.high, false) + (item.high.closed ? "]" : ")");
        break;
      case Item::Kind::Reals:
        text += "R";
        break;
    }
    if (item.multiplicity > 0) text += " *" + std::to_string(item.multiplicity);
  }
  return text;
}

}  // namespace kurve::test_support
