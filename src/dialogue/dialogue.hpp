// One run of the program on a console: what it reads, works out and prints, and in which order.
#pragma once

#include <cstdio>

#include "console/input_stream.hpp"
#include "report/analysis.hpp"

namespace kurve {

// Where the dialogue reads and writes: standard input and output in the program, files in
// the tests.
struct Console {
  InputStream in;
  std::FILE* out;
};

// One whole run: greeting, the four coefficients, both analyses, the echo line, both report
// sections, the closing wait. Returns the exit status, always 0.
int run_dialogue(Console& console);

// The run up to the closing wait: greeting, the four coefficients, both analyses, the echo
// line and both report sections. Returns what the run read and worked out: the browser
// page's program draws the graph from it before it waits.
Analysis run_report(Console& console);

// "Die Parabel: f(x) = a0 + a1*x + a2*x*x + a3*x*x*x", the sentence that the extreme-point
// section completes.
void print_polynomial(std::FILE* out, Coefficients c);

// Writes the closing prompt, discards the rest of the pending line (normally what followed
// a3), then waits for one more character, the ENTER. Ends at once at the end of input.
void wait_for_enter(Console& console);

}  // namespace kurve
