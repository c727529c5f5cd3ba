#include "graph/plot_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/number_reader.hpp"
#include "graph/graph_svg.hpp"
#include "support/memory_files.hpp"
#include "support/random_runs.hpp"

namespace kurve {
namespace {

std::optional<PlotWindow> window_of(Coefficients f, MarkTexts& digits, MarkedPoints& marked) {
  const Analysis analysis = analyse(f);
  marked = marked_points(analysis, examine(analysis), digits);
  return choose_window(f, marked);
}

// The names of the marked points left out of the window.
std::string left_out(const PlotWindow& w, const MarkedPoints& marked) {
  std::string names;
  for (std::size_t i = 0; i < marked.count; ++i) {
    if (w.left_out[i]) names += (names.empty() ? "" : " ") + std::string(marked.points[i].name);
  }
  return names;
}

struct WindowCase {
  const char* catches;
  Coefficients f;
  double x_min;
  double x_max;
  double y_min;
  double y_max;
  const char* left_out;
};

// Worked out by hand from the rules: the report's points, at least two units wide (or half
// their distance from 0); the zeros and Sy unless the points' part would be less than a
// quarter; one tick step beyond each; the held points' heights at least two units apart,
// the curve at most half their height beyond them, a twelfth-ish (0.12) to spare. The window is
// no printed result: near enough is equal here.
const WindowCase kCases[] = {
    {"the worked example's zeros left out", {0, -3, 0, 1}, -2.732051, 2.732051, -4.96, 4.96, ""},
    {"a parabola's zeros on the corners", {4, 0, -1, 0}, -3, 3, -2.72, 4.72, ""},
    {"both zeros of -0.5x^2 + 2x + 6", {6, 2, -0.5, 0}, -4, 8, -5.44, 9.44, ""},
    {"a zero far away kept", {1000, -3, 0, 1}, -1.5, 1.5, 997.52, 1002.48, "N1"},
    {"two extrema 0.002 apart zoomed in",
     {0, 1, -1, 0.333333},
     -0.5,
     2.500001,
     -1.108333,
     1.733330,
     ""},
    {"a curve far below 0 squashed to the axis", {-100, 0, -1, 0}, -1.5, 1.5, -102.36, -98.64, ""},
    {"a line's zero and Sy", {5, 2, 0, 0}, -3, 0.5, -1.84, 6.84, ""},
};

TEST(PlotWindow, ShowsThePointsAtAReadableSizeWithTheZerosAndSy) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catches);
    MarkTexts digits;
    MarkedPoints marked;
    const std::optional<PlotWindow> w = window_of(c.f, digits, marked);
    ASSERT_TRUE(w.has_value());
    EXPECT_NEAR(w->x_min, c.x_min, 1e-5);
    EXPECT_NEAR(w->x_max, c.x_max, 1e-5);
    EXPECT_NEAR(w->y_min, c.y_min, 1e-5);
    EXPECT_NEAR(w->y_max, c.y_max, 1e-5);
    EXPECT_EQ(left_out(*w, marked), c.left_out);
  }
}

// An axis's labels joined by blanks, a raised exponent after "^".
std::string labels_of(double low, double high, const TickStep& step, bool in_unit = false) {
  std::string text;
  for (const TickLabel& label : axis_labels(low, high, step, in_unit).labels) {
    text += (text.empty() ? "" : " ") + label.text;
    if (!label.raised.empty()) text += "^" + label.raised;
  }
  return text;
}

// The rules that choose the ticks, each pinned by a function whose window and labels hang on
// it (each row names its rule); the figures are the program's, each checked against its rule.
TEST(PlotWindow, TakesStepsWhoseLabelsAreReadable) {
  const struct {
    const char* catches;
    Coefficients f;
    double x_min;
    double x_max;
    double y_min;
    double y_max;
    const char* x_labels;
    const char* y_labels;
  } cases[] = {
      {"four x labels taken as too few (> for >=)",
       {-1, -12, -8, 8},
       -1.759099,
       2.848196,
       -24.548821,
       13.363636,
       "\u22121 0 1 2",
       "\u221220 \u221215 \u221210 \u22125 0 5 10"},
      // Too wide for every tick, the labels are drawn at every second: −120 −80 −40 0.
      {"four of every second x label taken as too few (> for >=)",
       {0, 100, 1, 0},
       -120,
       20,
       -2950,
       1700,
       "\u2212120 \u2212100 \u221280 \u221260 \u221240 \u221220 0 20",
       "\u22122000 \u22121000 0 1000"},
      // Here no larger step gives four labels: the search ends at the third larger one.
      {"the search for a larger x step stopped before the third",
       {-1100000, 700000, 1, -1},
       -5836.945254,
       5836.373823,
       -559912177.719130,
       558178844.533945,
       "\u22125000 0 5000",
       "\u22124\u00b710^8 \u22122\u00b710^8 0 2\u00b710^8 4\u00b710^8"},
      {"the y range grown up on a tie for its fourth tick, not down",
       {0, -4.5, 0, 1},
       -3.121320,
       3.121320,
       -10,
       9.112102,
       "\u22123 \u22122 \u22121 0 1 2 3",
       "\u221210 \u22125 0 5"},
      {"powers taken where the written-out labels are as long",
       {-11000, -2000, 3, 2},
       -49.255503,
       53.386488,
       -70438.627780,
       50439.627780,
       "\u221240 \u221220 0 20 40",
       "\u221260000 \u221240000 \u221220000 0 20000 40000"},
      // "−40000" is too wide for every label and too few every second: a step of 5·10⁴ would
      // crowd the points (±18257) into a third of the window; the labels count in 10⁴ instead.
      {"x labels that do not fit taken as a reason to crowd the points",
       {0, -1e9, 0, 1},
       -51622.776602,
       51622.776602,
       -30185598724729.156250,
       30185598724729.156250,
       "\u22124 \u22122 0 2 4",
       "\u22123\u00b710^13 \u22122\u00b710^13 \u22121\u00b710^13 0 1\u00b710^13 2\u00b710^13 "
       "3\u00b710^13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    MarkTexts digits;
    MarkedPoints marked;
    const std::optional<PlotWindow> w = window_of(c.f, digits, marked);
    ASSERT_TRUE(w.has_value());
    // Near enough, as above; relative to the value where it is large.
    const auto near = [](double value) { return std::max(1e-5, 1e-9 * std::fabs(value)); };
    EXPECT_NEAR(w->x_min, c.x_min, near(c.x_min));
    EXPECT_NEAR(w->x_max, c.x_max, near(c.x_max));
    EXPECT_NEAR(w->y_min, c.y_min, near(c.y_min));
    EXPECT_NEAR(w->y_max, c.y_max, near(c.y_max));
    EXPECT_EQ(labels_of(w->x_min, w->x_max, w->x_step, w->x_in_unit), c.x_labels);
    EXPECT_EQ(labels_of(w->y_min, w->y_max, w->y_step), c.y_labels);
  }
}

std::string describe(Coefficients f) {
  std::ostringstream text;
  text.precision(17);
  text << f.a0 << " " << f.a1 << " " << f.a2 << " " << f.a3;
  return text.str();
}

// How often `part` stands in `text`.
int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// A window that can be drawn: finite, its 4 to 8 y ticks inside it (to a millionth of a step,
// or where the ticks are far from 0 for their step, to the last bits of the end's double),
// found in few rounds (at most one more than the marked points to leave them out, and four
// x steps, each with at most three widenings of y), and the graph's y labels the same ticks.
void expect_drawable(Coefficients f, bool whole_graph) {
  MarkTexts digits;
  MarkedPoints marked;
  const std::optional<PlotWindow> w = window_of(f, digits, marked);
  ASSERT_TRUE(w.has_value());
  EXPECT_TRUE(std::isfinite(w->y_min) && std::isfinite(w->y_max) && w->y_min < w->y_max);
  const std::int64_t ticks = w->y_ticks.last - w->y_ticks.first + 1;
  EXPECT_GE(ticks, 4);
  EXPECT_LE(ticks, 8);
  const double step = w->y_step.value;
  const auto near = [&](double end) { return std::max(step * 1e-6, std::fabs(end) * 0x1p-50); };
  EXPECT_GE(static_cast<double>(w->y_ticks.first) * step, w->y_min - near(w->y_min));
  EXPECT_LE(static_cast<double>(w->y_ticks.last) * step, w->y_max + near(w->y_max));
  EXPECT_LE(w->rounds, static_cast<int>(marked.count) + 1 + 4 * (1 + 3));
  if (!whole_graph) return;
  const Analysis analysis = analyse(f);
  const std::string svg = graph_svg(analysis, examine(analysis));
  EXPECT_EQ(count_of(svg, "<text data-axis=\"y\""), ticks);
}

// Functions whose window search never ended: far from 0 for its height (a flat curve held at
// least 2^-40 of its height high), the y ticks' indices are some 3·10^12, where a tick's value
// divided by the step comes back above the index by more than ticks_in's tolerance of 10^-9.
// The range widened to that tick gave the same ticks again, round after round.
TEST(PlotWindow, EndsFarFromZeroWithFourToEightTicks) {
  const struct {
    const char* catches;
    Coefficients f;
  } cases[] = {
      {"the range widened below to a tick read back from its end as the tick above",
       {1.6762338364549706e+70, 0, 0, 0}},
      {"the same at another exponent, not one unlucky constant",
       {1.4950205426664883e+197, 0, 0, 0}},
      {"the range widened above to a tick read back as the tick below",
       {1.5474022643700375e+256, 0, 0, 0}},
      {"above, with subnormal coefficients beside the constant",
       {1.67648207051705e+142, 5.0622374595168e-310, 7.29112201956966e-304, 7.41841935021561e-68}},
      {"a constant of only 10^17: the finest height's reach, not the doubles' end",
       {1.6408205008235312e+17, 0, 0, 0}},
      {"negative indices widened below, where coming back above the index is toward 0",
       {-1.7129630483335166e+148, 0, 1.4237265709038714e-101, 3.1220253667959113e+64}},
      {"negative indices, widened above",
       {-1.6081675161654643e+250, -1.342528073428126e+149, 721.33619538133462,
        1.2894811610808092e-13}},
      {"a parabola's vertex held, not only Sy",
       {1.5229347640255645e+17, 0, 0.00058389027009995227, 0}},
      {"a cubic with turns, whose y range is fitted for each larger x step",
       {1.5558651543624469e+141, -488643.30225094064, -158170975.49979338, 391782127625.77637}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    expect_drawable(c.f, true);
  }
}

// Random 17-digit constants of 10^13 to 10^308 (where the finest height sets the y range: the
// search never ended for 4 of these 4,000, 2 of them among the 1,000 that builds with fewer
// random cases draw) and coefficients of any exponent: every window search ends, as ctest's
// time limit holds it to, with a drawable window.
TEST(PlotWindow, EndsForRandomConstantsAndCoefficientsOfAnyExponent) {
  std::mt19937_64 bits(20260301);
  const int runs = test_support::random_runs(4000);
  // The constants as typed, read by the program's reader: one text for all of them.
  std::string typed;
  for (int i = 0; i < runs; ++i) {
    char text[40];
    const unsigned long long digits = 10000000000000000u + bits() % 90000000000000000u;
    std::snprintf(text, sizeof text, "%llue%d\n", digits, 13 - 16 + static_cast<int>(bits() % 295));
    typed += text;
  }
  const test_support::InputFile file(typed);
  InputStream in{file.get()};
  for (int i = 0; i < runs; ++i) {
    const Coefficients f{read_number(in).value_or(0.0), 0, 0, 0};
    SCOPED_TRACE(describe(f));
    expect_drawable(f, false);
    if (::testing::Test::HasFailure()) return;  // one case's report is enough
  }
  const auto coefficient = [&] {
    if (bits() % 4 == 0) return 0.0;
    const std::uint64_t exponent = 1 + bits() % 2046;  // any finite double but subnormals
    return std::bit_cast<double>((bits() & 0x800fffffffffffffu) | exponent << 52);
  };
  int drawn = 0;
  for (int i = 0; i < runs / 4; ++i) {
    const Coefficients f{coefficient(), coefficient(), coefficient(), coefficient()};
    SCOPED_TRACE(describe(f));
    MarkTexts digits;
    MarkedPoints marked;
    if (!window_of(f, digits, marked)) continue;  // no picture: the points beyond the doubles
    ++drawn;
    expect_drawable(f, false);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(drawn, runs / 16);
}

TEST(PlotWindow, RefusesWhatNoPictureCanShow) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* catches;
    Coefficients f;
  } cases[] = {
      {"an infinite coefficient", {kInf, 0, 0, 1}},
      {"a not-a-number coefficient", {0, std::numeric_limits<double>::quiet_NaN(), 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    MarkTexts digits;
    MarkedPoints marked;
    EXPECT_FALSE(window_of(c.f, digits, marked).has_value());
  }
}

}  // namespace
}  // namespace kurve
