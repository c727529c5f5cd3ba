// The examination and its three pictures, and where the budget runs out on the way, the
// three again without exact work: within a second pass of the same budget, of which they
// need a small part (the coefficients' digits and the derivatives).
#include "dialogue/page_output.hpp"

#include <optional>
#include <utility>

#include "discussion/discussion.hpp"
#include "exact/exact_work.hpp"
#include "graph/graph_svg.hpp"
#include "solution/notation.hpp"
#include "solution/solve.hpp"

namespace kurve {

PageOutput page_output(const Analysis& analysis, std::uint64_t budget, const Settings& settings) {
  begin_exact_work(budget);
  Examination examination = examine(analysis);
  if (!exact_work_spent()) {
    const NotationScope scope(shown_settings(examination, settings));
    PageOutput page;
    page.graph = graph_svg(analysis, examination);
    // The paper first: its x range is the one the discussion's table of values covers.
    std::optional<DrawingInterval> drawn;
    if (!exact_work_spent()) page.paper = graph_paper_svg(analysis, examination, &drawn);
    if (!exact_work_spent()) {
      const Solution solution = solve(analysis, examination, settings, drawn);
      if (!exact_work_spent()) page.discussion = discussion_html(solution);
    }
    page.exact_work = exact_work_done();
    if (!exact_work_spent()) {
      page.examination = std::move(examination);
      return page;
    }
  }
  const std::uint64_t spent = exact_work_done();
  begin_exact_work(budget);
  PageOutput page;
  page.examination = examine_without_exact_work(analysis);
  const NotationScope scope(settings);
  page.graph = graph_svg(analysis, page.examination);
  page.discussion = discussion_html(solve(analysis, page.examination, settings));
  page.paper = graph_paper_svg(analysis, page.examination);
  page.cut = true;
  page.exact_work = spent + exact_work_done();
  return page;
}

}  // namespace kurve
