// What the page shows within its budget of exact work: the whole discussion where the work
// fits, and where it does not, the discussion of what needs none, which says so; at every
// budget a well-formed page, and every number in it true.
#include "dialogue/page_output.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "discussion/discussion.hpp"
#include "discussion/steps.hpp"
#include "exact/exact_work.hpp"
#include "graph/graph_svg.hpp"
#include "solution/solve.hpp"
#include "support/xml_reader.hpp"

namespace kurve {
namespace {

using test_support::elements_named;
using test_support::XmlElement;
using test_support::XmlReader;

// The costliest function known, which needs some 2.1 M word products, a school function and
// coefficients 10^600 apart.
const Coefficients kCostliest{-6e-324, 76139483605173406e282, -96741870423195129e291,
                              -12725361069498874e283};
const Coefficients kSchool{6, -5, -2, 1};
const Coefficients kFarApart{1e300, -3, 0, 1e-300};
// The costliest known, each costly in another part of the work.
const Coefficients kCostly[] = {
    kCostliest,
    {1e-320, -1e308, -8.98846567431158e307, 4.9e-324},
    {4.9e-324, 4.9e-324, 1e308, 4.9e-324},
    {1e308, 1e-308, -1e308, 1e-308},
    {-1.7976931348623157e308, 4.9e-324, 1.7976931348623157e308, -4.9e-324},
};

std::vector<std::string> steps_of(const XmlElement& discussion) {
  std::vector<std::string> ids;
  for (const XmlElement* e : elements_named(discussion, "section")) {
    const std::string id = e->attribute("data-step");
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string> all_steps() {
  std::vector<std::string> ids;
  for (const Step step : kSteps) ids.emplace_back(step_id(step));
  return ids;
}

bool says_too_costly(const XmlElement& discussion) {
  for (const XmlElement* p : elements_named(discussion, "p")) {
    if (p->attribute("data-exact") == "zu-aufwendig") return true;
  }
  return false;
}

// The budget counts the long products: the costliest function known needs some 2.1 M word
// products and fits the page's budget, not one of 2 M; a school function needs a few
// thousand. Where the budget runs out, the work stops between two parts of it: never more
// than the costliest part over the budget, and the second pass a small part of it (some
// 0.2 M). The costliest part is the step Achsen of 1e-320 -1e308 -8.98846567431158e307
// 4.9e-324 with its trials, 1.79 M; a budget every 5,000 products finds 1.98 M over it at
// the most, where the budget runs out just before that step (the solution's records, built
// before the steps are written, then come before it).
TEST(PageOutput, CountsTheLongProductsAndStopsSoonAfterTheBudget) {
  EXPECT_FALSE(page_output(analyse(kCostliest)).cut);
  EXPECT_TRUE(page_output(analyse(kCostliest), 2000000).cut);
  EXPECT_FALSE(page_output(analyse(kSchool), 20000).cut);
  for (const Coefficients f : kCostly) {
    const Analysis analysis = analyse(f);
    for (std::uint64_t budget = 1000; budget < 3000000; budget = budget * 3 / 2) {
      const PageOutput page = page_output(analysis, budget);
      if (page.cut) {
        EXPECT_LE(page.exact_work, budget + 2000000)
            << f.a0 << " " << f.a1 << ", budget " << budget;
      }
    }
  }
}

// The examination alone stops between its parts: the zeros, their working, the stationary
// points, the rest; the costliest of them, the stationary points of 4.9e-324 4.9e-324 1e308
// 4.9e-324, needs some 0.7 M word products.
TEST(PageOutput, TheExaminationStopsBetweenItsParts) {
  for (const Coefficients f : kCostly) {
    const Analysis analysis = analyse(f);
    for (std::uint64_t budget = 1000; budget < 3000000; budget = budget * 3 / 2) {
      begin_exact_work(budget);
      examine(analysis);
      EXPECT_LE(exact_work_done(), budget + 750000) << f.a0 << " " << f.a1 << ", budget " << budget;
    }
  }
}

TEST(PageOutput, IsThePagesOwnWhereTheWorkFits) {
  for (const Coefficients f : {kSchool, kFarApart, kCostliest}) {
    const Analysis analysis = analyse(f);
    const PageOutput page = page_output(analysis);
    begin_exact_work(UINT64_MAX);
    const Examination examination = examine(analysis);
    EXPECT_EQ(page.graph, graph_svg(analysis, examination));
    std::optional<DrawingInterval> drawn;
    EXPECT_EQ(page.paper, graph_paper_svg(analysis, examination, &drawn));
    EXPECT_EQ(page.discussion, discussion_html(solve(analysis, examination, {}, drawn)));
  }
}

// Cut at every point of the work: after a few products, in the zeros, the turns, the
// discussion's steps, the graph on paper. Each gives the ten steps, the note once, the
// steps that need no exact work in full, and a graph that marks Sy alone (where f can be
// drawn at all: the costliest function cannot).
void budgets_cut_the_page_cleanly(const Analysis& analysis) {
  begin_exact_work(UINT64_MAX);
  const Examination full = examine(analysis);
  std::optional<DrawingInterval> drawn;
  graph_paper_svg(analysis, full, &drawn);
  const std::string complete = discussion_html(solve(analysis, full, {}, drawn));
  const Examination without = examine_without_exact_work(analysis);
  const std::string cut = discussion_html(solve(analysis, without));
  for (std::uint64_t budget = 10; budget < 4000000; budget *= 3) {
    SCOPED_TRACE("budget " + std::to_string(budget));
    const PageOutput page = page_output(analysis, budget);
    const std::optional<XmlElement> discussion = XmlReader::parse(page.discussion);
    ASSERT_TRUE(discussion);
    EXPECT_EQ(steps_of(*discussion), all_steps());
    ASSERT_TRUE(page.discussion == complete || page.discussion == cut);
    if (page.discussion == complete) continue;
    EXPECT_TRUE(says_too_costly(*discussion));
    // Each picture is either the whole one or the one without exact work.
    EXPECT_EQ(page.graph, graph_svg(analysis, without));
    EXPECT_EQ(page.paper, graph_paper_svg(analysis, without));
    const std::optional<XmlElement> graph = XmlReader::parse(page.graph);
    ASSERT_TRUE(graph);
    const std::vector<const XmlElement*> marks = elements_named(*graph, "circle");
    EXPECT_LE(marks.size(), 1U);
    for (const XmlElement* mark : marks) EXPECT_EQ(mark->attribute("class"), "intercept");
  }
  EXPECT_FALSE(says_too_costly(*XmlReader::parse(complete)));
}

TEST(PageOutput, SaysWhatItLeavesOutWhereTheWorkIsSpent) {
  for (const Coefficients f : {kFarApart, kCostliest}) {
    budgets_cut_the_page_cleanly(analyse(f));
  }
}

// Without exact work, what is certain: the function, Sy, the derivatives with the typed
// coefficients, the symmetry and the ends, and nothing of zeros, extrema, W or the range.
TEST(PageOutput, ShowsWithoutExactWorkOnlyWhatNeedsNone) {
  const Analysis analysis = analyse(kCostliest);
  const PageOutput page = page_output(analysis, 1000);
  const std::optional<XmlElement> discussion = XmlReader::parse(page.discussion);
  ASSERT_TRUE(discussion);
  EXPECT_TRUE(says_too_costly(*discussion));
  int derivatives = 0;
  for (const XmlElement* section : elements_named(*discussion, "section")) {
    const std::string step = section->attribute("data-step");
    if (step == "ableitungen")
      derivatives = static_cast<int>(elements_named(*section, "li").size());
    for (const char* point : {"li", "p"}) {
      for (const XmlElement* e : elements_named(*section, point)) {
        const std::string name = e->attribute("data-name");
        EXPECT_TRUE(name.empty() || name == "Sy") << name << " in " << step;
      }
    }
  }
  EXPECT_EQ(derivatives, 3);
  EXPECT_NE(page.discussion.find("data-symmetry=\"keine\""), std::string::npos);
  EXPECT_NE(page.discussion.find("data-plus-infinity=\"-inf\""), std::string::npos);
  // The symmetry step speaks of W or of the vertex only where they are worked out.
  const struct {
    const char* catches;
    Coefficients f;
    const char* never;
  } kUnknown[] = {
      {"a cubic's point of symmetry, W, not known", kCostliest, "Wendepunkt"},
      {"an odd cubic's W at the origin not known", {0, -3, 0, 1}, "Wendepunkt"},
      {"a parabola's vertex not known", {4, 0, -1, 0}, "Scheitelpunkt"},
  };
  for (const auto& c : kUnknown) {
    SCOPED_TRACE(c.catches);
    const PageOutput cut = page_output(analyse(c.f), 10);
    ASSERT_TRUE(cut.cut);
    const std::size_t symmetry = cut.discussion.find("data-step=\"symmetrie\"");
    const std::size_t after = cut.discussion.find("</section>", symmetry);
    EXPECT_EQ(cut.discussion.substr(symmetry, after - symmetry).find(c.never), std::string::npos);
  }
}

}  // namespace
}  // namespace kurve
