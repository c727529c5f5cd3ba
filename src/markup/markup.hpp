// Markup for the page, written through one small helper: an element opens with its
// attributes, texts are escaped on the way in, numbers come from the report's exact writer.
#pragma once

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
  // Text, with &, < and > escaped, and " too inside open_attribute().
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

  const std::string& str() const { return text_; }

 private:
  Markup& raw(std::string_view text);
  void attributes(std::initializer_list<Attribute> attributes);
  std::string text_;
  bool whole_ = true;
  bool in_attribute_ = false;  // between open_attribute() and close_attribute()
#ifndef NDEBUG
  // What close() checks against: the open elements, the innermost last, and the one start()
  // began. Kept only where assertions are, so the page's program carries none of it.
  std::vector<std::string> open_;
  std::string started_;
#endif
};

}  // namespace kurve
