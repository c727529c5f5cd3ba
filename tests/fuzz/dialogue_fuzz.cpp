// Any bytes as the user's input: the run ends with status 0 after all four prompts and a
// complete report of the usual shape.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dialogue.hpp"
#include "support/memory_files.hpp"

namespace {

// Runs the whole dialogue on arbitrary bytes and holds its output against a fixed line layout. The
// fuzzer's entry point feeds the bytes in as a file, captures what run_dialogue prints, splits it
// with lines_of and compares line by line. A broken rule ends in abort, which the fuzzer reports
// as a crash together with the input, and which, unlike assert, still works when NDEBUG is set.
void check(bool condition) {
  if (!condition) std::abort();
}

bool starts_with(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// The views point into the caller's text, which must outlive them. An empty line gives an empty
// view.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    check(end != std::string_view::npos);  // every message ends its line
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool is_extremum_line(std::string_view line, bool two) {
  if (!two) {
    return line == "Aussage Hochpunkt bzw. Tiefpunkt nicht moeglich" ||
           starts_with(line, "Tiefpunkt T(") || starts_with(line, "Hochpunkt H(");
  }
  return starts_with(line, "Aussage ueber ") || starts_with(line, "1. Tiefpunkt T1(") ||
         starts_with(line, "1.Hochpunkt H1(") || starts_with(line, "2. Tiefpunkt T2(") ||
         starts_with(line, "2.Hochpunkt H2(");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The size is passed along because the bytes may contain zeros and have no terminator.
  const kurve::test_support::InputFile in({reinterpret_cast<const char*>(data), size});
  kurve::test_support::OutputCapture out;
  kurve::Console console{{in.get()}, out.get()};
  check(kurve::run_dialogue(console) == 0);
  const std::string output = out.text();

  const std::vector<std::string_view> lines = lines_of(output);
  const std::vector<std::string_view> opening = {
      "Dieses Programm berechnet die Extrempunkte und die Wendepunkte",
      "der Parabel: f(x) = a0*x  + a1*x + a2*x*x + a3f*x*x*x",
      "Bitte geben Sie a0 ein:",
      "Bitte geben Sie a1 ein:",
      "Bitte geben Sie a2 ein:",
      "Bitte geben Sie a3 ein:",
  };
  // Must come before the indexing below: the last index used is 13 with 14 lines and 14 with 15.
  // The extra line belongs to a second extremum.
  check(lines.size() == 14 || lines.size() == 15);
  const bool two = lines.size() == 15;
  for (std::size_t i = 0; i < opening.size(); ++i) check(lines[i] == opening[i]);
  check(starts_with(lines[6], "Die Parabel: f(x) = "));
  check(lines[7] == "hat die folgenden Extrempunkte:");
  if (lines[8] != "Es gibt keine Extrempunkte") {
    check(is_extremum_line(lines[8], two));
    if (two) check(is_extremum_line(lines[9], true));
  }
  // A second extremum moves the rest of the report down by one line.
  const std::size_t w = two ? 10 : 9;
  check(lines[w] == "Fuer die Wendepunkte gilt::");
  check(starts_with(lines[w + 1], "Wendepunkt W(") || lines[w + 1] == "Es gibt keine Wendepunkte");
  check(lines[w + 2].empty() && lines[w + 3].empty());
  check(lines[w + 4] == "Bitte Programm beenden mit ENTER");
  return 0;
}
