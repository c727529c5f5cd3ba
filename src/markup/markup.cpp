// Elements, attributes and escaped text.
#include "markup/markup.hpp"

#include <cassert>
#include <cmath>
#include <utility>

#include "console/fixed_format.hpp"

namespace kurve {
namespace {

// Looks at each source character once and appends to out, so the ampersand of an entity just
// written is not escaped again. Text that arrives already escaped is escaped a second time: &lt;
// becomes &amp;lt;.
void escape(std::string& out, std::string_view text, bool in_attribute) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        // Inside a value a double quote would end the attribute early; between tags it is harmless
        // and stays readable.
        out += in_attribute ? "&quot;" : "\"";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

Markup& Markup::raw(std::string_view text) {
  text_ += text;
  return *this;
}

// Only values are escaped; names go in as given. The space comes before each name, so an empty
// list leaves the tag without a trailing blank.
void Markup::attributes(std::initializer_list<Attribute> attributes) {
  for (const Attribute& a : attributes) {
    text_ += ' ';
    text_ += a.name;
    text_ += "=\"";
    escape(text_, a.value, true);
    text_ += '"';
  }
}

Markup& Markup::open(std::string_view tag, std::initializer_list<Attribute> attributes) {
  text_ += '<';
  text_ += tag;
  // The parameter hides the member function of the same name, hence this->.
  this->attributes(attributes);
  text_ += '>';
#ifndef NDEBUG
  open_.emplace_back(tag);
#endif
  return *this;
}

Markup& Markup::empty(std::string_view tag, std::initializer_list<Attribute> attributes) {
  text_ += '<';
  text_ += tag;
  this->attributes(attributes);
  text_ += "/>";
  return *this;
}

Markup& Markup::close(std::string_view tag) {
#ifndef NDEBUG
  // The emptiness test must come first, since back() on an empty vector is undefined.
  assert(!open_.empty() && open_.back() == tag &&
         "closes an element that is not the innermost open");
  open_.pop_back();
#endif
  text_ += "</";
  text_ += tag;
  text_ += '>';
  return *this;
}

Markup& Markup::element(std::string_view tag, std::initializer_list<Attribute> attributes,
                        std::string_view text) {
  return open(tag, attributes).text(text).close(tag);
}

Markup& Markup::text(std::string_view text) {
  // The flag makes one text() serve both places: after open_attribute() a quote is escaped too.
  escape(text_, text, in_attribute_);
  return *this;
}

Markup& Markup::start(std::string_view tag) {
#ifndef NDEBUG
  assert(started_.empty() && "an element started inside another's start tag");
  started_ = tag;
#endif
  text_ += '<';
  text_ += tag;
  return *this;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): name, value, as in the markup itself
Markup& Markup::attribute(std::string_view name, std::string_view value) {
  text_ += ' ';
  text_ += name;
  text_ += "=\"";
  escape(text_, value, true);
  text_ += '"';
  return *this;
}

Markup& Markup::attribute(std::string_view name, double value) {
  text_ += ' ';
  text_ += name;
  text_ += "=\"";
  number(value);
  text_ += '"';
  return *this;
}

Markup& Markup::open_attribute(std::string_view name) {
  // The flag itself is kept in every build, unlike open_ and started_, because escaping depends on
  // it.
  assert(!in_attribute_ && "an attribute opened inside another");
  in_attribute_ = true;
  text_ += ' ';
  text_ += name;
  text_ += "=\"";
  return *this;
}

Markup& Markup::close_attribute() {
  assert(in_attribute_ && "an attribute closed that was not open");
  in_attribute_ = false;
  text_ += '"';
  return *this;
}

Markup& Markup::finish() {
#ifndef NDEBUG
  assert(!started_.empty() && "a start tag finished that was not started");
  // From here the element counts as open, so close() can match its tag. finish_empty() pushes
  // nothing, as no end tag follows. A moved-from string has unspecified content, so it is cleared
  // for the next start().
  open_.push_back(std::move(started_));
  started_.clear();
#endif
  text_ += '>';
  return *this;
}

Markup& Markup::finish_empty() {
#ifndef NDEBUG
  assert(!started_.empty() && "a start tag finished that was not started");
  started_.clear();
#endif
  text_ += "/>";
  return *this;
}

Markup& Markup::number(double value) {
  // The 0 keeps the output readable as a number, and whole_ stays false for the rest of this
  // object's life.
  if (!std::isfinite(value)) {
    whole_ = false;
    value = 0;
  }
  text_ += format_fixed(value).view();
  return *this;
}

Markup& Markup::text(std::initializer_list<std::string_view> texts) {
  for (const std::string_view piece : texts) escape(text_, piece, in_attribute_);
  return *this;
}

}  // namespace kurve
