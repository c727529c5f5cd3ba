// Markup for the page, written through one small helper: an element opens with its
// attributes, texts are escaped on the way in, numbers come from the report's exact writer.
#pragma once

#include <cassert>
#include <initializer_list>
#include <string>
#include <string_view>
#ifndef NDEBUG
#include <vector>
#endif

namespace kurve {

// One attribute of an element: name="value", the value escaped.
struct Attribute {
  std::string_view name;
  std::string_view value;
};

// Elements close in the order they opened: in builds with assertions (the tests' build)
// closing any other than the innermost open one stops the program.
//
// Formulas in a text are set between two "$", as in TeX: "Also gilt $f′(x) = 3x² − 3$."
// A formula stands on one line (span.m, which the page keeps unbroken where it fits its
// line); where it may break if it does not fit is marked in it, as an exercise book breaks
// a formula: before a relation (a space in span.r before =, ≠, ≈, <, >, ≤, ≥, → or ∈ that
// does not follow another relation), and, where one side is still too long, before a sign
// between terms (span.s before +, − or ± with a space on either side), never inside
// brackets. ⇔ and ⇒ end a formula: the next begins with them, so that a line breaks before
// them, not after. A formula without a space is written without a span; one ends at "$" or
// where the element it began in ends. "$" never stands in an attribute.
class Markup {
 public:
  // <tag name="value" ...>
  Markup& open(std::string_view tag, std::initializer_list<Attribute> attributes = {});
  // <tag name="value" .../>
  Markup& empty(std::string_view tag, std::initializer_list<Attribute> attributes = {});
  // </tag>, the innermost element open.
  Markup& close(std::string_view tag);
  // <tag ...>text</tag>
  Markup& element(std::string_view tag, std::initializer_list<Attribute> attributes,
                  std::string_view text);
  // Text, with &, < and > escaped, and " too inside open_attribute(); "$" begins or ends a
  // formula.
  Markup& text(std::string_view text);
  // Texts one after the other, each escaped.
  Markup& text(std::initializer_list<std::string_view> texts);
  // A line end, for whoever reads the markup itself.
  Markup& line() { return raw("\n"); }

  // An element written piece by piece, for long lists of attributes and numbers:
  //   out.start("circle").attribute("r", 4.5).finish_empty();
  Markup& start(std::string_view tag);
  Markup& attribute(std::string_view name, std::string_view value);
  // A number as the report's writer writes it; one that is not finite is written as 0 and
  // marks the markup as not whole (whole() is false from then on).
  Markup& attribute(std::string_view name, double value);
  // An attribute whose value follows as text() and number() calls: ` name="`, then `"`.
  // The texts are escaped as attribute values are.
  Markup& open_attribute(std::string_view name);
  Markup& close_attribute();
  Markup& finish();        // ">"
  Markup& finish_empty();  // "/>"
  // A number in the text, as attribute() writes it.
  Markup& number(double value);
  // Whether every number written was finite.
  bool whole() const { return whole_; }

  const std::string& str() const {
    assert(!in_math_ && "a formula begun with $ and never ended");
    return text_;
  }

 private:
  Markup& raw(std::string_view text);
  void attributes(std::initializer_list<Attribute> attributes);
  // The text of a formula kept in math_, written with its places to break marked: kept until
  // an element opens or closes or the formula ends, as a place depends on what follows a
  // space (a relation, a sign and a space), which the next piece may bring.
  void flush_math();
  // A formula begins with the first thing written after "$" that is no space, and ends.
  void begin_formula();
  void end_formula();
  // Before an element opens or closes: the text before it written, a formula begun.
  void before_element();
  std::string text_;
  bool whole_ = true;
  bool in_attribute_ = false;    // between open_attribute() and close_attribute()
  int depth_ = 0;                // elements open
  bool in_math_ = false;         // between two "$"
  int math_depth_ = 0;           // the elements open where it began: it ends where they close
  std::string math_;             // formula text not yet written (flush_math)
  bool in_formula_ = false;      // a formula's text is being written
  std::size_t formula_at_ = 0;   // where its text begins in text_
  bool formula_spaced_ = false;  // it holds a space: it is put into a span.m
  int formula_depth_ = 0;        // the elements open where it began
  int brackets_ = 0;             // "(" not yet closed in it
  bool after_relation_ = false;  // its last sign written, before spaces, is a relation
#ifndef NDEBUG
  // What close() checks against: the open elements, the innermost last, and the one start()
  // began. Kept only where assertions are, so the page's program carries none of it.
  std::vector<std::string> open_;
  std::string started_;
#endif
};

}  // namespace kurve
