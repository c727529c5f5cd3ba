// In WebAssembly the page's program reads a number's digits to a double by its own exact
// numbers (exact/nearest_double.hpp) instead of the C library's strtod, whose general
// reader (signs, points, hexadecimal forms, infinities) was 2 KB of the packed page more. It
// takes only what the program's two callers write, "DDDDeN" (console/number_reader.cpp,
// exact/typed_decimal.cpp); anything else stops the program, loudly.
#if defined(__wasm__)
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exact/exact_stop.hpp"
#include "exact/nearest_double.hpp"

extern "C" double strtod(const char* text, char** end) {
  const char* at = text;
  while (*at >= '0' && *at <= '9') ++at;
  const std::string_view digits(text, static_cast<std::size_t>(at - text));
  std::int64_t exponent = 0;
  if (*at == 'e') {
    ++at;
    const bool negative = *at == '-';
    if (negative) ++at;
    if (!(*at >= '0' && *at <= '9')) kurve::exact_stop("strtod of an exponent without digits");
    // The callers' exponents are below 10^18 (console/number_reader.cpp clamps them).
    for (; *at >= '0' && *at <= '9'; ++at) exponent = exponent * 10 + (*at - '0');
    if (negative) exponent = -exponent;
  }
  if (*at != '\0' || digits.empty()) kurve::exact_stop("strtod of another form than DDDDeN");
  if (end != nullptr) *end = const_cast<char*>(at);
  return kurve::nearest_double(digits, exponent);
}

// The C++ library's std::stof and std::stold name these, which the program never calls:
// defined here, the C library's reader stays out of the program.
extern "C" float strtof(const char*, char**) {
  kurve::exact_stop("strtof, which the page's program does not read with");
}

extern "C" long double strtold(const char*, char**) {
  kurve::exact_stop("strtold, which the page's program does not read with");
}
#endif
