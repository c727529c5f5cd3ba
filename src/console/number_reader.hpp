// Reading one number from the input the way "%lf" does, whatever the length of the line.
#pragma once

#include <optional>

#include "console/input_stream.hpp"

namespace kurve {

// Reads one decimal number the way "%lf" reads it, from the next non-blank character on:
// blanks, tabs, line ends, carriage returns, vertical tabs and form feeds are skipped, then
// the longest plain decimal form is taken: an optional sign, digits with at most one point
// and at least one digit, an optional exponent (e or E, an optional sign, digits). The
// character after the number stays pending. The value is the double nearest to the decimal, ties to
// even, as strtod gives it; out of range it is an infinity or a zero of the number's sign.
//
// Returns nullopt when no number starts here; then nothing but the skipped white space is
// consumed, so the offending character stays pending and the next read fails the same way.
//
//   " \n3.25x" -> 3.25, "x" pending       "1,5" -> 1, ",5" pending
//   "1e+x"     -> 1, "e+x" pending        "-.x" -> nullopt, "-.x" pending
//
// Streams: whatever the length of the input, it holds no more than the first 768
// significant digits of the number (more cannot change a double).
std::optional<double> read_number(InputStream& in);

}  // namespace kurve
