// The console program: one run on standard input and output.
#include <cstdio>

#include "dialogue/dialogue.hpp"

// Arguments and environment are ignored: the program only ever talks on the console.
int main() {
  kurve::Console console{{stdin}, stdout};
  return kurve::run_dialogue(console);
}
