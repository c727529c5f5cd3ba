// The page's channels: descriptors beside standard output on which the page's program sends
// what only the page shows, so that standard output stays exactly the console program's.
// web/channels.js names the same descriptors for the page; web/tests/channels.test.mjs keeps
// the two alike.
#pragma once

namespace kurve {

enum class PageChannel : int {
  Graph = 3,       // the graph of f, SVG
  Discussion = 4,  // the curve discussion, HTML
  Paper = 5,       // the graph on squared paper, SVG: printed and saved
  Verdicts = 6,    // the self-check's verdicts, a line a field (page_check.hpp)
  Exercises = 7,   // a class set, HTML: its list, its answer key, its variants' sheets
};

}  // namespace kurve
