// The program's one way to write: messages whose "%f" count is checked when compiled.
#pragma once

#include <cstddef>
#include <cstdio>
#include <span>
#include <string_view>
#include <type_traits>

namespace kurve {

// The number of "%f" in text.
consteval std::size_t count_conversions(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find("%f"); at != std::string_view::npos;
       at = text.find("%f", at + 2)) {
    ++count;
  }
  return count;
}

// Never defined and never called: a message whose values do not match its "%f"s calls it
// while the compiler checks the message, and the build stops with this name in the error.
void values_do_not_match_the_conversions();

// A message text with exactly ValueCount "%f", checked when the program is compiled.
template <std::size_t ValueCount>
class MessageFormat {
 public:
  // Implicit, so that a string literal is a MessageFormat where one is expected.
  // cppcheck-suppress noExplicitConstructor
  consteval MessageFormat(const char* text) : text_(text) {
    if (count_conversions(text_) != ValueCount) values_do_not_match_the_conversions();
  }
  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

namespace detail {
// write_message's work; format has as many "%f" as there are values.
void write_formatted(std::FILE* out, std::string_view format, std::span<const double> values);
}  // namespace detail

// Writes format to out with each "%f" replaced by the next value as format_fixed writes it,
// then flushes, so the message is on screen before the program goes on (the next step may
// be a read that blocks). No other conversion exists, and a format whose "%f"s do not match
// the values does not compile:
//
//   write_message(out, "Tiefpunkt T(%f | %f)\n", 1.0, -2.0)
//     -> "Tiefpunkt T(1.000000 | -2.000000)\n"
//   write_message(out, "Tiefpunkt T(%f | %f)\n", 1.0)   -> compile error
template <typename... Values>
requires(std::is_same_v<Values, double>&&...) void write_message(
    std::FILE* out, std::type_identity_t<MessageFormat<sizeof...(Values)>> format,
    Values... values) {
  const double array[sizeof...(Values) + 1] = {values..., 0.0};  // + 1: never of size 0
  detail::write_formatted(out, format.text(), std::span(array, sizeof...(Values)));
}

}  // namespace kurve
