// check_of: checks the answers on standard input as the page's program does in its mode
// "Selbst rechnen" (--pruefen, src/dialogue/page_check.hpp), and writes the verdict lines on
// standard output instead of the page's channel:
//   printf '0 -3 0 1\nzeros\t-1,73; 0; 1,73\n' | check_of
//   -> zeros	rounded	Richtig gerundet.	(and an empty hint)
// Its arguments are the page's: --darstellung=punkt,abc writes the hints in that choice.
#include <cstdio>
#include <string>

#include "dialogue/page_check.hpp"

int main(int argc, char** argv) {
  kurve::InputStream in{stdin};
  const std::string verdicts =
      kurve::check_answers(in, kurve::kPageExactWork, kurve::page_request(argc, argv).settings);
  std::fwrite(verdicts.data(), 1, verdicts.size(), stdout);
  return 0;
}
