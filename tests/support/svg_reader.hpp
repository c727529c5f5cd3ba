// Reads the graph's SVG back for the tests: a strict reader of the XML the graph writes.
#pragma once

#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kurve::test_support {

// One element: its name, its attributes and its children; text directly inside it joined.
struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<XmlElement> children;
  std::string text;

  // The attribute's value, or "" when there is none.
  std::string attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
  }
};

// Parses one element, with nothing but white space around it, and fails (nullopt) on anything
// that is not well-formed XML: an unclosed or mismatched tag, an attribute without quotes or
// given twice, a raw "<" or "&" in text or attribute values (the graph writes no entities).
class XmlReader {
 public:
  static std::optional<XmlElement> parse(std::string_view text) {
    XmlReader reader(text);
    reader.skip_space();
    std::optional<XmlElement> root = reader.element();
    reader.skip_space();
    if (!root || reader.at_ != text.size()) return std::nullopt;
    return root;
  }

 private:
  explicit XmlReader(std::string_view text) : text_(text) {}

  bool more() const { return at_ < text_.size(); }
  char peek() const { return more() ? text_[at_] : '\0'; }
  bool take(std::string_view s) {
    if (text_.substr(at_, s.size()) != s) return false;
    at_ += s.size();
    return true;
  }
  void skip_space() {
    while (more() && std::isspace(static_cast<unsigned char>(peek()))) ++at_;
  }
  std::string name() {
    const std::size_t start = at_;
    while (more() && (std::isalnum(static_cast<unsigned char>(peek())) || peek() == '-' ||
                      peek() == ':' || peek() == '_')) {
      ++at_;
    }
    return std::string(text_.substr(start, at_ - start));
  }

  std::optional<XmlElement> element() {
    if (!take("<")) return std::nullopt;
    XmlElement e;
    e.name = name();
    if (e.name.empty()) return std::nullopt;
    for (;;) {
      const std::size_t before = at_;
      skip_space();
      if (take("/>")) return e;
      if (take(">")) break;
      if (at_ == before) return std::nullopt;  // attributes are separated by white space
      const std::string key = name();
      if (key.empty() || !take("=\"")) return std::nullopt;
      const std::size_t end = text_.find('"', at_);
      if (end == std::string_view::npos) return std::nullopt;
      const std::string_view value = text_.substr(at_, end - at_);
      if (value.find_first_of("<&") != std::string_view::npos) return std::nullopt;
      if (!e.attributes.emplace(key, std::string(value)).second) return std::nullopt;
      at_ = end + 1;
    }
    for (;;) {
      if (!more()) return std::nullopt;
      if (take("</")) {
        if (name() != e.name || !take(">")) return std::nullopt;
        return e;
      }
      if (peek() == '<') {
        std::optional<XmlElement> child = element();
        if (!child) return std::nullopt;
        e.children.push_back(std::move(*child));
        continue;
      }
      if (peek() == '&') return std::nullopt;
      e.text += peek();
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Every element below e (e included) with the given name, in document order.
inline void collect(const XmlElement& e, const std::string& name,
                    std::vector<const XmlElement*>& found) {
  if (e.name == name) found.push_back(&e);
  for (const XmlElement& child : e.children) collect(child, name, found);
}

inline std::vector<const XmlElement*> elements_named(const XmlElement& root,
                                                     const std::string& name) {
  std::vector<const XmlElement*> found;
  collect(root, name, found);
  return found;
}

}  // namespace kurve::test_support
