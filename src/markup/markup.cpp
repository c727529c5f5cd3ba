// Elements, attributes and escaped text.
#include "markup/markup.hpp"

#include <cassert>
#include <cmath>
#include <utility>

#include "console/fixed_format.hpp"

namespace kurve {
namespace {

// Appends all markup to one string, text_. Outside a formula, text is escaped and written at once;
// between two "$" it waits in math_ until flush_math() can look past each space and decide which
// kind of space to write. begin_formula() notes where the formula starts, and end_formula() goes
// back there to insert its span. depth_ ties formulas to elements: close() compares it with the
// depths noted at "$" and at the formula's start, and ends what began in the element being closed.
// A tag built piece by piece needs start(), its attributes, then finish() or finish_empty().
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

// What a character is in a formula: a relation it may break before, a sign between terms,
// ⇔ or ⇒, which end one, or anything else.
enum class Sign { Other, Relation, Between, End };

// The character that begins at text[at] (UTF-8, up to three bytes), what it is, and the
// length of its bytes; Other and 0 after the end.
struct Character {
  Sign sign;
  std::size_t length;
};
Character character_at(std::string_view text, std::size_t at) {
  if (at >= text.size()) return {Sign::Other, 0};
  const auto byte = [&](std::size_t k) {
    // A continuation byte carries six bits. Past the end it counts as 0, so a character cut off
    // there is never read beyond the view.
    return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) & 0x3fU : 0U;
  };
  unsigned c = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (c >= 0xe0U) {
    // ≤ is E2 89 A4: 2 << 12, 9 << 6 and 0x24 give 0x2264.
    c = ((c & 0x0fU) << 12U) | (byte(1) << 6U) | byte(2);
    length = 3;
  } else if (c >= 0xc0U) {
    c = ((c & 0x1fU) << 6U) | byte(1);
    length = 2;
  }
  switch (c) {
    case '=':
    case '<':
    case '>':
    case 0x2260:  // ≠
    case 0x2248:  // ≈
    case 0x2264:  // ≤
    case 0x2265:  // ≥
    case 0x2192:  // →
    case 0x2208:  // ∈
      return {Sign::Relation, length};
    case '+':
    case 0x2212:  // −
    case 0xb1:    // ±
      return {Sign::Between, length};
    case 0x21d4:  // ⇔
    case 0x21d2:  // ⇒
      return {Sign::End, length};
    default:
      return {Sign::Other, length};
  }
}

}  // namespace

// Waiting formula text goes out first, or the raw text would overtake it.
Markup& Markup::raw(std::string_view text) {
  flush_math();
  text_ += text;
  return *this;
}

// The offset stays valid until end_formula(), since text_ only grows at its end in between.
void Markup::begin_formula() {
  in_formula_ = true;
  formula_at_ = text_.size();
  formula_depth_ = depth_;
  formula_spaced_ = false;
  brackets_ = 0;
  after_relation_ = false;
}

// Whether the formula holds a space is known only now, so the opening tag is inserted behind what
// is already written. Without a formula begun this does nothing, so callers need not check.
void Markup::end_formula() {
  if (!in_formula_) return;
  in_formula_ = false;
  if (!formula_spaced_) return;
  text_.insert(formula_at_, "<span class=\"m\">");
  text_ += "</span>";
}

void Markup::flush_math() {
  const std::string_view math = math_;
  for (std::size_t i = 0; i < math.size(); ++i) {
    const char c = math[i];
    if (c == ' ') {
      const Character next = character_at(math, i + 1);
      const bool breakable = in_formula_ && brackets_ == 0;
      // This clears in_formula_ but not breakable. The space then falls to the plain case, between
      // the two spans, and ⇔ or ⇒ begins the next formula below.
      if (breakable && next.sign == Sign::End) end_formula();
      if (breakable && next.sign == Sign::Relation && !after_relation_) {
        text_ += "<span class=\"r\"> </span>";
      } else if (breakable && next.sign == Sign::Between && i + 1 + next.length < math.size() &&
                 math[i + 1 + next.length] == ' ') {
        // The sign has a space after it too, so it stands between terms. In "= −3" it has none,
        // belongs to the number, and the space before it stays plain.
        text_ += "<span class=\"s\"> </span>";
      } else {
        text_ += ' ';
      }
      // Spaces before the formula's first character do not count, nor does the one that follows an
      // ended formula.
      formula_spaced_ = formula_spaced_ || in_formula_;
      continue;
    }
    if (!in_formula_) begin_formula();
    // The first byte of a character tells what it is; the bytes after it change nothing.
    if ((static_cast<unsigned char>(c) & 0xc0U) != 0x80U) {
      const Sign sign = character_at(math, i).sign;
      after_relation_ = sign == Sign::Relation || sign == Sign::End;
    }
    if (c == '(') ++brackets_;
    // A ")" without its "(" must not take the count to −1: breaks are allowed only at exactly 0,
    // so none would follow.
    if (c == ')' && brackets_ > 0) --brackets_;
    escape(text_, math.substr(i, 1), false);
  }
  math_.clear();
}

void Markup::before_element() {
  flush_math();
  // The formula begins before the tag is written, so that its span encloses the element.
  if (in_math_ && !in_formula_) begin_formula();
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
  // Runs before ++depth_, so a formula begun by this element belongs to the one around it, and
  // closing this element does not end it.
  before_element();
  ++depth_;
  text_ += '<';
  text_ += tag;
  this->attributes(attributes);
  text_ += '>';
#ifndef NDEBUG
  open_.emplace_back(tag);
#endif
  return *this;
}

Markup& Markup::empty(std::string_view tag, std::initializer_list<Attribute> attributes) {
  before_element();
  text_ += '<';
  text_ += tag;
  this->attributes(attributes);
  text_ += "/>";
  return *this;
}

Markup& Markup::close(std::string_view tag) {
#ifndef NDEBUG
  assert(!open_.empty() && open_.back() == tag &&
         "closes an element that is not the innermost open");
  open_.pop_back();
#endif
  flush_math();
  // After the flush, which may itself begin a formula, and before the closing tag, so that the
  // span nests inside the element. For a formula begun at depth 1, closing a child at depth 2
  // leaves it open.
  if (in_formula_ && formula_depth_ == depth_) end_formula();
  if (in_math_ && math_depth_ == depth_) in_math_ = false;
  --depth_;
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
  // No span may stand in an attribute's value, so the text bypasses the formula handling.
  if (in_attribute_) {
    escape(text_, text, true);
    return *this;
  }
  for (const char c : text) {
    if (c == '$') {
      // The waiting text must be written while the formula is still open; ending it first would
      // leave that text outside the span.
      flush_math();
      end_formula();
      math_depth_ = depth_;
      in_math_ = !in_math_;
    } else if (in_math_) {
      math_ += c;
    } else {
      escape(text_, std::string_view(&c, 1), false);
    }
  }
  return *this;
}

Markup& Markup::start(std::string_view tag) {
#ifndef NDEBUG
  assert(started_.empty() && "an element started inside another's start tag");
  started_ = tag;
#endif
  before_element();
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
  open_.push_back(std::move(started_));
  started_.clear();
#endif
  // Only here does a started element count as open. finish_empty() leaves depth_ alone, as no
  // close() follows it.
  ++depth_;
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
  if (!std::isfinite(value)) {
    whole_ = false;
    value = 0;
  }
  text_ += format_fixed(value).view();
  return *this;
}

Markup& Markup::text(std::initializer_list<std::string_view> texts) {
  // The formula state carries over between pieces, so a formula may begin in one and end in
  // another.
  for (const std::string_view piece : texts) text(piece);
  return *this;
}

}  // namespace kurve
