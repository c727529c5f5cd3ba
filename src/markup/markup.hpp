// Markup for the page, written through one small helper: an element opens with its
// attributes, texts are escaped on the way in, numbers come from the report's exact writer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kurve {

// One attribute of an element: name="value", the value escaped.
struct Attribute {
  std::string_view name;
  std::string_view value;
};

class Markup {
 public:
  // <tag name="value" ...>
  Markup& open(std::string_view tag, std::initializer_list<Attribute> attributes = {});
  // <tag name="value" .../>
  Markup& empty(std::string_view tag, std::initializer_list<Attribute> attributes = {});
  // </tag>
  Markup& close(std::string_view tag);
  // <tag ...>text</tag>
  Markup& element(std::string_view tag, std::initializer_list<Attribute> attributes,
                  std::string_view text);
  // Text, with &, < and > escaped.
  Markup& text(std::string_view text);
  // Texts one after the other, each escaped.
  Markup& text(std::initializer_list<std::string_view> texts);
  // A line end, for whoever reads the markup itself.
  Markup& line() { return raw("\n"); }

  const std::string& str() const { return text_; }

 private:
  Markup& raw(std::string_view text);
  void attributes(std::initializer_list<Attribute> attributes);
  std::string text_;
};

}  // namespace kurve
