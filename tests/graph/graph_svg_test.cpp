#include "graph/graph_svg.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "graph/plot_window.hpp"
#include "support/memory_files.hpp"
#include "support/xml_reader.hpp"

namespace kurve {
namespace {

using kurve::test_support::elements_named;
using kurve::test_support::OutputCapture;
using kurve::test_support::XmlElement;
using kurve::test_support::XmlReader;

struct Drawn {
  std::string text;
  XmlElement root;
};

// The graph of f, read back; fails the test when it is not well-formed.
Drawn draw(Coefficients f) {
  const Analysis analysis = analyse(f);
  Drawn drawn{graph_svg(analysis, examine(analysis)), {}};
  std::optional<XmlElement> root = XmlReader::parse(drawn.text);
  EXPECT_TRUE(root.has_value()) << drawn.text;
  if (root) drawn.root = std::move(*root);
  return drawn;
}

// The points the report prints, by name: "T1" -> {"1.000000", "-2.000000"}.
std::map<std::string, std::pair<std::string, std::string>> report_points(Coefficients f) {
  OutputCapture out;
  const Analysis analysis = analyse(f);
  print_extrema(out.get(), analysis.extrema);
  print_inflection(out.get(), analysis.inflection);
  std::map<std::string, std::pair<std::string, std::string>> points;
  std::istringstream lines(out.text());
  for (std::string line; std::getline(lines, line);) {
    const std::size_t open = line.find('(');
    if (open == std::string::npos || line.find("nicht moeglich") != std::string::npos) continue;
    const std::size_t bar = line.find(" | ", open);
    const std::string name =
        line.substr(line.rfind(' ', open) + 1, open - line.rfind(' ', open) - 1);
    points[name] = {line.substr(open + 1, bar - open - 1),
                    line.substr(bar + 3, line.size() - bar - 4)};
  }
  return points;
}

std::vector<double> numbers_in(const std::string& path) {
  std::vector<double> numbers;
  const char* at = path.c_str();
  while (*at != '\0') {
    if (*at == 'M' || *at == 'C' || *at == ' ') {
      ++at;
      continue;
    }
    char* end = nullptr;
    numbers.push_back(std::strtod(at, &end));
    if (end == at) return {};
    at = end;
  }
  return numbers;
}

double number(const XmlElement& e, const std::string& key) {
  return std::strtod(e.attribute(key).c_str(), nullptr);
}

bool is_note(const Drawn& drawn) {
  return !elements_named(drawn.root, "text").empty() &&
         elements_named(drawn.root, "text").front()->attribute("class") == "note";
}

// What every graph is, whatever the coefficients.
void expect_image(const Drawn& drawn) {
  EXPECT_EQ(drawn.root.name, "svg");
  EXPECT_EQ(drawn.root.attribute("id"), "graph");
  EXPECT_EQ(drawn.root.attribute("role"), "img");
  EXPECT_EQ(elements_named(drawn.root, "title").size(), 1u);
  EXPECT_EQ(elements_named(drawn.root, "desc").size(), 1u);
  EXPECT_EQ(drawn.text.find("nan"), std::string::npos) << drawn.text;
  EXPECT_EQ(drawn.text.find("inf"), std::string::npos) << drawn.text;
  EXPECT_EQ(drawn.text.find("transform"), std::string::npos);
}

// The curve is f, it passes through every marked point, every point lies in the frame, and
// the points are the report's, with its digits.
void expect_exact_graph(Coefficients f, const Drawn& drawn) {
  const auto paths = elements_named(drawn.root, "path");
  const XmlElement* curve = nullptr;
  for (const XmlElement* path : paths) {
    if (path->attribute("class") == "curve") curve = path;
  }
  ASSERT_NE(curve, nullptr);
  const std::vector<double> d = numbers_in(curve->attribute("d"));
  ASSERT_EQ(d.size() % 6, 2u) << curve->attribute("d");
  const auto frames = elements_named(drawn.root, "rect");
  ASSERT_FALSE(frames.empty());
  const XmlElement& frame = *frames.front();
  const double left = number(frame, "x");
  const double top = number(frame, "y");
  const double width = number(frame, "width");
  const double height = number(frame, "height");

  // The window the graph shows, mapped as the image maps it.
  const Analysis analysis = analyse(f);
  MarkTexts digits;
  const std::optional<PlotWindow> w =
      choose_window(f, marked_points(analysis, examine(analysis), digits));
  ASSERT_TRUE(w.has_value());
  const double x_scale = width / (w->x_max - w->x_min);
  const double y_scale = height / (w->y_max - w->y_min);
  for (std::size_t s = 0; s + 8 <= d.size(); s += 6) {
    const double* p = &d[s];  // start x y, control x y, control x y, end x y
    for (const double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
      const double u = 1 - t;
      const double bx =
          u * u * u * p[0] + 3 * u * u * t * p[2] + 3 * u * t * t * p[4] + t * t * t * p[6];
      const double by =
          u * u * u * p[1] + 3 * u * u * t * p[3] + 3 * u * t * t * p[5] + t * t * t * p[7];
      const double x = w->x_min + (bx - left) / x_scale;
      const double expected = top + (w->y_max - evaluate_cubic(f, x)) * y_scale;
      // Far outside the frame the curve is clipped and its six decimals are coarse.
      if (expected < top - height || expected > top + 2 * height) continue;
      // x is read back from six decimals: where the curve is steep, that moves y too.
      const double steepness = std::fabs(first_derivative(f, x)) * y_scale / x_scale;
      EXPECT_NEAR(by, expected, 0.01 + steepness * 1e-6) << "segment " << s / 6 << ", t = " << t;
    }
  }

  std::map<std::string, std::pair<std::string, std::string>> marked;
  for (const XmlElement* circle : elements_named(drawn.root, "circle")) {
    const std::string name = circle->attribute("data-name");
    if (circle->attribute("class") == "point") {
      marked[name] = {circle->attribute("data-x"), circle->attribute("data-y")};
    }
    const double cx = number(*circle, "cx");
    const double cy = number(*circle, "cy");
    EXPECT_GE(cx, left);
    EXPECT_LE(cx, left + width);
    EXPECT_GE(cy, top);
    EXPECT_LE(cy, top + height);
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s + 2 <= d.size(); s += 6) {
      nearest = std::min(nearest, std::hypot(d[s] - cx, d[s + 1] - cy));
    }
    EXPECT_LE(nearest, 0.01) << name << " is not on the curve";
  }
  EXPECT_EQ(marked, report_points(f));
}

std::string describe(Coefficients f) {
  std::ostringstream text;
  text.precision(17);
  text << f.a0 << " " << f.a1 << " " << f.a2 << " " << f.a3;
  return text.str();
}

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(GraphSvg, DrawsTheHardCasesOrSaysWhyNot) {
  const struct {
    const char* catches;
    Coefficients f;
    bool drawn;
  } cases[] = {
      {"the worked example", {0, -3, 0, 1}, true},
      {"a saddle whose curvature rounds to a minimum", {0, 0.27, 0.9, 1}, true},
      {"an undecided saddle marked", {0, 0.12, 0.6, 1}, true},
      {"a parabola", {4, 0, -1, 0}, true},
      {"a line", {5, 2, 0, 0}, true},
      {"a constant, all zero (failed reads give it too)", {0, 0, 0, 0}, true},
      {"a cubic below every printed digit", {0, 0, 0, 1e-7}, true},
      {"huge coefficients", {1e300, 1e300, 1e300, 1e300}, true},
      {"tiny coefficients", {1e-300, 1e-300, 1e-300, 1e-300}, true},
      {"coefficients past a double (inf)", {kInf, 0, 0, 1}, false},
      {"a curve beyond a double in the window", {0, 0, 0, 1e308}, false},
      {"a cubic of the smallest double, drawn flat", {0, 0, 0, 4.9e-324}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const Drawn drawn = draw(c.f);
    expect_image(drawn);
    EXPECT_EQ(!is_note(drawn), c.drawn) << drawn.text;
    if (c.drawn) expect_exact_graph(c.f, drawn);
  }
}

// Random coefficients of the school kind and of every size: every graph parses, is exact,
// and marks the report's points.
TEST(GraphSvg, EveryGraphIsExactAndMarksTheReportsPoints) {
  std::mt19937_64 bits(20261214);
  const auto uniform = [&] { return static_cast<double>(bits() >> 11) * 0x1p-53; };
  const auto coefficient = [&] {
    const double kind = uniform();
    if (kind < 0.2) return 0.0;
    if (kind < 0.6) return std::round((uniform() * 20 - 10) * 100) / 100;  // -10.00 .. 10.00
    double value = uniform() * 20 - 10;
    for (int power = static_cast<int>(uniform() * 13) - 6; power != 0;
         power += power > 0 ? -1 : 1) {
      value = power > 0 ? value * 10 : value / 10;
    }
    return value;
  };
  int drawn_count = 0;
  for (int i = 0; i < 3000; ++i) {
    const Coefficients f{coefficient(), coefficient(), coefficient(), coefficient()};
    SCOPED_TRACE(describe(f));
    const Drawn drawn = draw(f);
    expect_image(drawn);
    if (is_note(drawn)) continue;
    ++drawn_count;
    expect_exact_graph(f, drawn);
    if (::testing::Test::HasFailure()) break;  // one case's report is enough
  }
  EXPECT_GT(drawn_count, 2900);
}

}  // namespace
}  // namespace kurve
