// Elements, attributes and escaped text.
#include "markup/markup.hpp"

#include <cmath>

#include "console/fixed_format.hpp"

namespace kurve {
namespace {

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
  this->attributes(attributes);
  text_ += '>';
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
  escape(text_, text, false);
  return *this;
}

Markup& Markup::start(std::string_view tag) {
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
  text_ += ' ';
  text_ += name;
  text_ += "=\"";
  return *this;
}

Markup& Markup::close_attribute() {
  text_ += '"';
  return *this;
}

Markup& Markup::finish() {
  text_ += '>';
  return *this;
}

Markup& Markup::finish_empty() {
  text_ += "/>";
  return *this;
}

Markup& Markup::number(double value) {
  if (!std::isfinite(value)) {
    whole_ = false;
    value = 0;
  }
  text_ += format_fixed(value).view();
  return *this;
}

Markup& Markup::text(std::initializer_list<std::string_view> texts) {
  for (const std::string_view piece : texts) escape(text_, piece, false);
  return *this;
}

}  // namespace kurve
