// What the page shows under the report, worked out within a budget of exact work: the graph,
// the curve discussion and the graph on squared paper, each as its channel carries it.
#pragma once

#include <cstdint>
#include <string>

#include "facts/examination.hpp"
#include "report/analysis.hpp"
#include "solution/settings.hpp"

namespace kurve {

struct PageOutput {
  std::string graph;       // graph_svg
  std::string discussion;  // discussion_html
  std::string paper;       // graph_paper_svg
  // What the three show: the examination, or where the budget was spent (cut), that of
  // what needs no exact work.
  Examination examination;
  bool cut = false;
  std::uint64_t exact_work = 0;  // the word products done, in both passes where there were two
};

// The exact work one run may do, in word products (exact_work.hpp): some 100 M instructions
// for the whole run at the most, where the costliest function known needs 2.1 M of them and
// every school function a few thousand.
inline constexpr std::uint64_t kPageExactWork = 3000000;

// The three, from the examination of f within `budget`; where that is spent, the three of
// what needs no exact work (examine_without_exact_work), which say so. All three are written
// with the class's choices (settings: the separator and digits of every number they show).
//   x^3 - 3x -> the whole discussion
PageOutput page_output(const Analysis& analysis, std::uint64_t budget = kPageExactWork,
                       const Settings& settings = {});

}  // namespace kurve
