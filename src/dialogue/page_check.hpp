// The page's mode "Selbst rechnen": a student's answers checked, field by field, with no
// report and no dialogue (the page program's argument --pruefen, page_request.hpp).
//
// Its input, on standard input: the four coefficients a0 a1 a2 a3 as the program reads them
// (one read_number each, blanks or line ends between them, one that is no number 0, as the
// console program has it), the rest of the fourth one's line ignored; then one line a field, its
// name (check/check.hpp: f1 … range), a tab and the answer as typed, UTF-8, to the line's end (a
// carriage return before it dropped, a line over kLongestAnswerLine bytes cut there). Its output,
// one line a field in the order given: the name, the verdict, the sentence and the hint, separated
// by tabs; an unknown name's verdict is unreadable.
//   "0 -3 0 1\nf1\t3x^2 - 3\n" -> "f1\tright\tRichtig.\t\n"
#pragma once

#include <cstdint>
#include <string>

#include "console/input_stream.hpp"
#include "dialogue/page_output.hpp"
#include "dialogue/page_request.hpp"

namespace kurve {

// More than this is no answer: the reader refuses 300 characters already.
inline constexpr std::size_t kLongestAnswerLine = 4096;

// The verdict lines for what in holds, f examined within budget (page_output.hpp); where
// that is spent, the fields that need exact work say so. A hint is written in the class's
// settings, as the solution shown beside it: "Prüfe die Ableitung von −1,5x²." with the
// comma, the Mitternachtsformel where the class takes it.
std::string check_answers(InputStream& in, std::uint64_t budget = kPageExactWork,
                          const Settings& settings = kPageSettings);

}  // namespace kurve
