// Reads the page's markup back for the tests, the graph's SVG and the discussion's HTML: a
// strict reader of the XML they write.
#pragma once

#include <cctype>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
// given twice, a raw "<" in text or attribute values, an "&" that starts no entity of
// &lt; &gt; &amp; &quot; (the only ones the program writes; they are read as their character).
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
      const std::optional<std::string> value = decoded(text_.substr(at_, end - at_));
      if (!value) return std::nullopt;
      if (!e.attributes.emplace(key, *value).second) return std::nullopt;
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
      if (peek() == '&') {
        const std::size_t end = text_.find(';', at_);
        if (end == std::string_view::npos) return std::nullopt;
        const std::optional<std::string> entity = decoded(text_.substr(at_, end + 1 - at_));
        if (!entity) return std::nullopt;
        e.text += *entity;
        at_ = end + 1;
        continue;
      }
      e.text += peek();
      ++at_;
    }
  }

  // text with its entities read; nullopt for a raw "<" or an unknown entity.
  static std::optional<std::string> decoded(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == '<') return std::nullopt;
      if (text[i] != '&') {
        out += text[i++];
        continue;
      }
      bool known = false;
      for (const auto& [entity, character] : kEntities) {
        if (text.substr(i, entity.size()) == entity) {
          out += character;
          i += entity.size();
          known = true;
          break;
        }
      }
      if (!known) return std::nullopt;
    }
    return out;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The text of e and everything inside it, in document order.
inline std::string all_text(const XmlElement& e) {
  // Children's texts are not kept in order with e's own, so this joins e's text first.
  std::string text = e.text;
  for (const XmlElement& child : e.children) text += all_text(child);
  return text;
}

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
