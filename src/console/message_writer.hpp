#pragma once

#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace kurve {

// Writes format to out with each "%f" replaced by the next value as format_fixed writes it,
// then flushes, so the message is on screen before the program goes on (the next step may
// be a read that blocks). No other conversion exists:
//
//   write_message(out, "Tiefpunkt T(%f | %f)\n", {1.0, -2.0})  ->  "Tiefpunkt T(1.000000 |
//   -2.000000)\n"
void write_message(std::FILE* out, std::string_view format,
                   std::initializer_list<double> values = {});

}  // namespace kurve
