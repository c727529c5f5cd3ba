// The set as the page shows it: the links a class opens and the answer key's row, read for the
// parts a teacher checks, from solutions the program made.
#include "exercises/exercise_set_html.hpp"

#include <gtest/gtest.h>

#include <string>

#include "facts/examination.hpp"
#include "solution/solve.hpp"

namespace kurve {
namespace {

// Turns coefficients, a0 first, into a solved exercise by running analyse, examine and solve in
// turn. The tests put such exercises into a set by hand, render it and search the HTML for
// fragments. The set's asked count, held against the exercises in it, decides whether the note
// about a short set appears.
Exercise exercise_of(const Coefficients& f, const Settings& settings = {}) {
  const Analysis analysis = analyse(f);
  return {{}, analysis, solve(analysis, examine(analysis), settings)};
}

struct KeyCase {
  const char* catches;
  Coefficients f;
  Settings settings;
  const char* expected;  // a part of the set's HTML
};

// The first function is (x + 4)(x + 1)(x − 4), so its third zero is 4; its extreme point at −8/3
// has y = 400/27, hence −2,67 and 14,81. The link needs the ASCII hyphen, the displayed numbers
// U+2212.
const KeyCase kKeys[] = {
    {"the link not the coefficients' own", {-16, -16, 1, 1}, {}, "href=\"#-16,-16,1,1\""},
    {"the variant's number", {-16, -16, 1, 1}, {}, "<tr data-variant=\"1\"><td>1</td>"},
    {"the zeros left out", {-16, -16, 1, 1}, {}, "N\u2083(4 | 0)"},
    {"an extreme point without its data name", {-16, -16, 1, 1}, {}, "data-name=\"T1\""},
    {"the rounded point not beside the exact one, or not in the class's notation",
     {-16, -16, 1, 1},
     {Settings::Separator::Comma, 2},
     ") \u2248 (\u22122,67 | 14,81)"},
    {"W left out", {-16, -16, 1, 1}, {}, "data-name=\"W\""},
    {"the Wendetangente left out", {-16, -16, 1, 1}, {}, "<td class=\"tangent\">t(x) = \u2212"},
    {"a double zero not said so", {-4, 12, -9, 2}, {}, "N\u2082(2 | 0)</span> doppelt"},
    {"a saddle point left out of the extreme points", {7, 3, -3, 1}, {}, "data-name=\"S\""},
};

TEST(ExerciseSetHtml, WritesEachVariantsLinkAndKeyRow) {
  for (const KeyCase& c : kKeys) {
    SCOPED_TRACE(c.catches);
    ExerciseSet set;
    set.asked = 1;
    set.exercises.push_back(exercise_of(c.f, c.settings));
    const std::string html = exercise_set_html(set);
    EXPECT_NE(html.find(c.expected), std::string::npos) << html;
    // One asked and one present is a met set, so the note must be absent.
    EXPECT_EQ(html.find("set-note"), std::string::npos) << "a met set said to be short";
  }
}

TEST(ExerciseSetHtml, SaysHowManyOfASetThatCannotBeMetWereFound) {
  ExerciseSet set;
  // Two more than the set will hold, which makes it short without running a search.
  set.asked = 3;
  set.exercises.push_back(exercise_of({-16, -16, 1, 1}));
  const std::string html = exercise_set_html(set);
  EXPECT_NE(html.find("nur 1 von 3 Aufgaben"), std::string::npos) << html;
  EXPECT_NE(html.find("data-found=\"1\""), std::string::npos);
  EXPECT_NE(html.find("data-count=\"3\""), std::string::npos);
}

}  // namespace
}  // namespace kurve
