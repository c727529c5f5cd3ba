#include "graph/graph_svg.hpp"
#include "solution/showing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/number_reader.hpp"
#include "graph/plot_window.hpp"
#include "graph/text_width.hpp"
#include "support/memory_files.hpp"
#include "support/random_runs.hpp"
#include "support/xml_reader.hpp"

namespace kurve {
namespace {

using kurve::test_support::elements_named;
using kurve::test_support::InputFile;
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

// The points of f as typed that the graph marks, as the discussion names them, with their
// exact digits: the report's points where the report is right, and otherwise f's own; a
// saddle point, which the report leaves undecided, as S.
std::map<std::string, std::pair<std::string, std::string>> typed_points(Coefficients f) {
  const Analysis analysis = analyse(f);
  const Examination e = examine(analysis);
  std::map<std::string, std::pair<std::string, std::string>> points;
  for (const ExaminedPoint& p : e.points) {
    const std::string name = p.kind == PointKind::Undecided
                                 ? "S"
                                 : std::string(p.kind == PointKind::Minimum ? "T" : "H") +
                                       (p.number == 0 ? "" : std::to_string(p.number));
    points[name] = {exact_data(p.x), exact_data(p.y)};
  }
  if (e.curvature.turns) points["W"] = {exact_data(e.curvature.x), exact_data(e.curvature.y)};
  return points;
}

bool below_a_billion(const std::map<std::string, std::pair<std::string, std::string>>& points) {
  for (const auto& [name, xy] : points) {
    if (xy.first.find('e') != std::string::npos || xy.second.find('e') != std::string::npos) {
      return false;
    }
  }
  return true;
}

// The curve's path "M x y" followed by "C x1 y1 x2 y2 x y" and "L x y" as its pieces, each
// from where the one before ended: a line as two points, a Bezier segment as four. Nothing
// where the path is not of that form.
std::vector<std::vector<Point>> pieces_of(const std::string& path) {
  std::vector<std::vector<Point>> pieces;
  Point pen;
  const char* at = path.c_str();
  const auto point = [&](Point& p) {
    char* end = nullptr;
    p.x = std::strtod(at, &end);
    if (end == at || *end != ' ') return false;
    at = end + 1;
    p.y = std::strtod(at, &end);
    if (end == at) return false;
    at = end;
    return true;
  };
  if (*at++ != 'M' || !point(pen)) return {};
  while (*at != '\0') {
    const char kind = *at++;
    std::vector<Point> piece{pen, {}};
    if (kind == 'C') piece.resize(4);
    if (kind != 'C' && kind != 'L') return {};
    for (std::size_t i = 1; i < piece.size(); ++i) {
      if (i > 1 && *at++ != ' ') return {};
      if (!point(piece[i])) return {};
    }
    pen = piece.back();
    pieces.push_back(piece);
  }
  return pieces;
}

// A piece of the path at t from 0 to 1.
Point point_at(const std::vector<Point>& p, double t) {
  const double u = 1 - t;
  if (p.size() == 2) return {u * p[0].x + t * p[1].x, u * p[0].y + t * p[1].y};
  const double a = u * u * u;
  const double b = 3 * u * u * t;
  const double c = 3 * u * t * t;
  const double d = t * t * t;
  return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
          a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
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

// The curve's path read back as pieces; none where there is no curve.
std::vector<std::vector<Point>> curve_pieces(const Drawn& drawn) {
  for (const XmlElement* path : elements_named(drawn.root, "path")) {
    if (path->attribute("class") == "curve") return pieces_of(path->attribute("d"));
  }
  return {};
}

// The frame's rectangle, in the image's units.
struct Frame {
  double left;
  double top;
  double width;
  double height;
};

Frame frame_of(const Drawn& drawn) {
  const auto frames = elements_named(drawn.root, "rect");
  if (frames.empty()) return {};
  const XmlElement& frame = *frames.front();
  return {number(frame, "x"), number(frame, "y"), number(frame, "width"), number(frame, "height")};
}

// Where f' is 0, as near as doubles find it.
std::vector<double> turning_points(Coefficients f) {
  if (f.a3 == 0) return f.a2 == 0 ? std::vector<double>{} : std::vector<double>{-f.a1 / (2 * f.a2)};
  const double discriminant = f.a2 * f.a2 - 3 * f.a1 * f.a3;
  if (!(discriminant >= 0)) return {};
  const double root = std::sqrt(discriminant);
  return {(-f.a2 - root) / (3 * f.a3), (-f.a2 + root) / (3 * f.a3)};
}

// The curve is f wherever it is within a frame's height of the frame.
void expect_exact_curve(Coefficients f, const Drawn& drawn) {
  const std::vector<std::vector<Point>> pieces = curve_pieces(drawn);
  ASSERT_FALSE(pieces.empty()) << drawn.text;
  const Frame frame = frame_of(drawn);
  ASSERT_GT(frame.width, 0);
  const double left = frame.left;
  const double top = frame.top;
  const double height = frame.height;

  // The window the graph shows, mapped as the image maps it.
  const Analysis analysis = analyse(f);
  MarkTexts digits;
  const std::optional<PlotWindow> w =
      choose_window(f, marked_points(analysis, examine(analysis), digits));
  ASSERT_TRUE(w.has_value());
  const double x_scale = frame.width / (w->x_max - w->x_min);
  const double y_scale = height / (w->y_max - w->y_min);
  for (std::size_t s = 0; s < pieces.size(); ++s) {
    for (const double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
      const Point drawn_at = point_at(pieces[s], t);
      const double x = w->x_min + (drawn_at.x - left) / x_scale;
      const auto image_y = [&](double at) {
        return top + (w->y_max - evaluate_cubic(f, at)) * y_scale;
      };
      const double expected = image_y(x);
      // More than a frame's height outside the frame the curve is a line along that band's
      // edge, clipped away.
      if (expected < top - height || expected > top + 2 * height) continue;
      // x is read back from six decimals: where the curve is steep, or turns within them,
      // f varies over them.
      const double off = 1e-6 / x_scale;
      double low = std::min({expected, image_y(x - off), image_y(x + off)});
      double high = std::max({expected, image_y(x - off), image_y(x + off)});
      for (const double turn : turning_points(f)) {
        if (turn < x - off || turn > x + off) continue;
        low = std::min(low, image_y(turn));
        high = std::max(high, image_y(turn));
      }
      // And f in doubles is as exact as its largest term: coefficients of 10^15 round
      // f(x) to eighths.
      const double terms = std::fabs(f.a0) + std::fabs(f.a1 * x) + std::fabs(f.a2 * x * x) +
                           std::fabs(f.a3 * x * x * x);
      const double rounding = 4 * 0x1p-52 * terms * y_scale;
      EXPECT_GE(drawn_at.y, low - 0.01 - rounding) << "piece " << s << ", t = " << t;
      EXPECT_LE(drawn_at.y, high + 0.01 + rounding) << "piece " << s << ", t = " << t;
    }
  }
}

// The curve is f, it passes through every marked point, every point lies in the frame, and
// the points are f's as typed, with their exact digits: the report's where it is right.
void expect_exact_graph(Coefficients f, const Drawn& drawn) {
  expect_exact_curve(f, drawn);
  const std::vector<std::vector<Point>> pieces = curve_pieces(drawn);
  const auto [left, top, width, height] = frame_of(drawn);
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
    for (const std::vector<Point>& piece : pieces) {
      for (const Point& end : {piece.front(), piece.back()}) {
        nearest = std::min(nearest, std::hypot(end.x - cx, end.y - cy));
      }
    }
    EXPECT_LE(nearest, 0.01) << name << " is not on the curve";
  }
  EXPECT_EQ(marked, typed_points(f));
  // Where the report is right its lines print the same digits: the marks are its points, and
  // the saddle point it leaves undecided.
  marked.erase("S");
  if (examine(analyse(f)).report.right() && below_a_billion(marked)) {
    EXPECT_EQ(marked, report_points(f));
  }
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

// Points that are one point exactly share one name that lists them all, joined by "=", each
// as the discussion names it; points only close have names of their own.
TEST(GraphSvg, NamesEveryPointOfAPlaceInOneName) {
  const struct {
    const char* catches;
    Coefficients f;
    // A name's data-for and its text, as "data-for: text", " / " where a line ends.
    std::vector<std::string> names;
  } cases[] = {
      {"W = N₂ = Sᵧ named W alone", {0, -3, 0, 1}, {"W N2 Sy: W = N2 / = Sy"}},
      {"T = Sᵧ and H = N₂ named by their report point alone, as a textbook names them",
       {-4, 0, 3, -1},
       {"T1 Sy: T = Sy", "H2 N2: H = N2"}},
      {"a zero beside W = Sᵧ joined to them in one name",
       {0.45, 6.35, 0, -3.42},
       {"W Sy: W = Sy", "N2: N2"}},
      {"T = N₂ exactly, at (3 | 0), where f in doubles is not 0: named apart (\"T, N₂\")",
       {0, 0.9, -0.6, 0.1},
       {"T1 N2: T = N2", "N1 Sy: N1 = Sy"}},
      {"N₂ = Sᵧ after a close H, named apart from it: \"H, N₂, N₃, Sᵧ\" had Sᵧ after a comma",
       {0, 1.5, -2.5, -1},
       {"H2: H", "N2 Sy: N2 = Sy", "N3: N3"}},
      {"a saddle point without its S, which the discussion names (\"W = N₁\"); the only zero "
       "named N1 where the discussion writes N",
       {-1, 3, -3, 1},
       {"S W N1: S = W = N"}},
      {"T at x = −5·10⁻³⁰¹, which is 0 in doubles, joined to Sᵧ by \"=\": they are apart",
       {1, 1e-300, 1e300, 0},
       {"T: T", "Sy: Sy"}},
      {"N₂ at 10⁹ + 1 joined to H = N₁ at 10⁹ because their six digits agree",
       {-1.000000001e27, 3.000000002e18, -3000000001, 1},
       {"H2 N1: H = N1", "N2: N2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::string text = draw(c.f).text;
    for (const std::string& name : c.names) {
      const std::string listed = name.substr(0, name.find(':'));
      const std::size_t at = text.find("data-for=\"" + listed + "\"");
      ASSERT_NE(at, std::string::npos) << name << "\n" << text;
      // The text of the name without its tags.
      std::string shown;
      bool in_tag = false;
      for (std::size_t i = text.find('>', at) + 1; text.compare(i, 7, "</text>") != 0; ++i) {
        if (text[i] == '<') in_tag = true;
        if (text.compare(i, 9, "<tspan x=") == 0) shown += " / ";
        if (!in_tag) shown += text[i];
        if (text[i] == '>') in_tag = false;
      }
      EXPECT_EQ(std::string(listed).append(": ").append(shown), name);
    }
  }
}

std::string paper_of(Coefficients f);

// The names of a graph that stand nearer to a mark they do not name than to their own, by
// more than the 3 units a name keeps from its mark, where that mark is apart from their own
// (a mark's width): "Sy near W". A name's box is taken from its start, its letters' widths
// and its lines.
std::vector<std::string> names_near_other_points(const std::string& svg) {
  const std::optional<XmlElement> root = XmlReader::parse(svg);
  EXPECT_TRUE(root.has_value());
  if (!root) return {};
  struct Mark {
    std::string name;
    double x;
    double y;
  };
  std::vector<Mark> marks;
  for (const XmlElement* circle : elements_named(*root, "circle")) {
    marks.push_back({circle->attribute("data-name"), number(*circle, "cx"), number(*circle, "cy")});
  }
  std::vector<std::string> found;
  for (const XmlElement* text : elements_named(*root, "text")) {
    if (text->attribute("class") != "point-name") continue;
    std::string letters = text->text;
    double lines = 1;
    for (const XmlElement& part : text->children) {
      letters += part.text;
      if (!part.attribute("x").empty()) lines += 1;
    }
    const double left = number(*text, "x");
    const double top = number(*text, "y") - 16;
    const double right = left + text_width(letters, 16, true) / lines;
    const double bottom = top + 24 * lines;
    const auto distance = [&](const Mark& m) {
      const double dx = std::max({left - m.x, 0.0, m.x - right});
      const double dy = std::max({top - m.y, 0.0, m.y - bottom});
      return std::sqrt(dx * dx + dy * dy);
    };
    std::istringstream listed(text->attribute("data-for"));
    std::vector<std::string> own_names{std::istream_iterator<std::string>(listed), {}};
    double own = std::numeric_limits<double>::infinity();
    std::vector<const Mark*> own_marks;
    for (const Mark& m : marks) {
      if (std::find(own_names.begin(), own_names.end(), m.name) == own_names.end()) continue;
      own = std::min(own, distance(m));
      own_marks.push_back(&m);
    }
    for (const Mark& m : marks) {
      if (std::find(own_names.begin(), own_names.end(), m.name) != own_names.end()) continue;
      const bool apart = std::all_of(own_marks.begin(), own_marks.end(), [&](const Mark* o) {
        return std::hypot(o->x - m.x, o->y - m.y) > 9;
      });
      if (apart && distance(m) < own - 3) {
        found.push_back(text->attribute("data-for") + " near " + m.name);
      }
    }
  }
  return found;
}

// A name stands nearer to its own point than to any other that lies apart from it, where the
// marks leave such a place: else it reads as that point's.
TEST(GraphSvg, SetsEachNameNearerItsPointThanAnyOther) {
  const struct {
    const char* catches;
    Coefficients f;
  } cases[] = {
      {"\"W = N₂ = Sᵧ\" beside N₁ on paper (−x³ + 3x)", {0, 3, 0, -1}},
      {"N₃'s name beside N₂ and T on paper (x³ − 2x² − 2x + 4)", {4, -2, -2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::string svg = paper_of(c.f);
    EXPECT_EQ(names_near_other_points(svg), std::vector<std::string>{}) << svg;
  }
}

// An attribute's value in the root element of an SVG text: "0.500000" for data-x-square.
std::string root_attribute(const std::string& svg, const std::string& name) {
  const std::size_t at = svg.find(" " + name + "=\"");
  if (at == std::string::npos || at > svg.find('>')) return "";
  const std::size_t start = at + name.size() + 3;
  return svg.substr(start, svg.find('"', start) - start);
}

std::string paper_of(Coefficients f) {
  const Analysis analysis = analyse(f);
  return graph_paper_svg(analysis, examine(analysis));
}

// On squared paper a square is worth the same on both axes where the picture then is at least
// 8 squares wide, and 1, 2 or 5 · 10^k wherever.
TEST(GraphPaper, TakesOneValueASquareOnBothAxesWhereThePictureAllowsIt) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* x_square;
    const char* y_square;
  } cases[] = {
      {"x and y in units of their own", {0, -3, 0, 1}, "0.500000", "0.500000"},
      {"y's square taken for x where x's range is the wider",
       {4, 0, -1, 0},
       "0.500000",
       "0.500000"},
      {"y's own square, the smaller, taken for both where x's own is the larger",
       {0, 0, -0.5, 0.1},
       "0.500000",
       "0.500000"},
      {"one value forced where the picture would be a line 3 squares wide",
       {0, -1e9, 0, 1},
       "5000.000000",
       "5000000000000.000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::string svg = paper_of(c.f);
    EXPECT_EQ(root_attribute(svg, "data-x-square"), c.x_square);
    EXPECT_EQ(root_attribute(svg, "data-y-square"), c.y_square);
  }
}

// The numbers of squared paper in their order, as "−1" at its place, "2>" a little farther
// from its axis, "6|" across it, "(−2)" left out; each written at its place all the same, for
// the worksheet's axes without the curve.
std::string paper_numbers_of(Coefficients f) {
  const std::optional<XmlElement> root = XmlReader::parse(paper_of(f));
  EXPECT_TRUE(root.has_value());
  if (!root) return "";
  std::string numbers;
  const XmlElement* own = nullptr;
  for (const XmlElement* text : elements_named(*root, "text")) {
    if (text->attribute("data-axis").empty()) continue;
    const std::string state = text->attribute("class");
    std::string written = text->text;
    if (state == "moved") {
      // Along the same side of its axis it keeps its anchor, 4 units farther.
      const bool farther = text->attribute("text-anchor") == own->attribute("text-anchor") &&
                           std::fabs(number(*text, "x") - number(*own, "x")) +
                                   std::fabs(number(*text, "y") - number(*own, "y")) ==
                               4;
      // "(2)" becomes "2>".
      numbers.erase(numbers.rfind('('), 1);
      numbers.back() = farther ? '>' : '|';
      continue;
    }
    EXPECT_EQ(text->attribute("display"), state == "covered" ? "none" : "") << written;
    numbers += (numbers.empty() ? "" : " ") + (state == "covered" ? "(" + written + ")" : written);
    own = text;
  }
  return numbers;
}

// A number that the curve or a mark covers at its place stands a little farther from its
// axis or across it, where that is free, else is left out, as a textbook's drawing does; the
// rest stand at their places.
TEST(GraphPaper, MovesOrLeavesOutTheNumbersTheCurveOrAMarkCovers) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* numbers;  // the x-axis', the y-axis', then 0 at the origin
  } cases[] = {
      {"−2 and 6 under the curve, 2 and 3 under N₂ and N₃, 1 beside N₂'s name "
       "(0.5x³ − 1.5x² − 2x + 6): 1, 2 and 3 over the axis, not \"1 N₂ 2 T 3 N₃\" in a row",
       {6, -2, -1.5, 0.5},
       "(−2) −1 1| 2| 3| −4 −2 2 4 (6) 0"},
      {"10 under the curve, beside N₂ = Sᵧ; −3 and 2 under N₁ and N₃ (2x³ + 3x² − 12x)",
       {0, -12, 3, 2},
       "−5 −4 (−3) −2 −1 1 (2) 3 −20 −10 (10) 20 30 0"},
      {"−2 beside N₁, whose curve crosses it under the axis: over it; 1 under the curve",
       {0, -3, 0, 1},
       "−2| −1 1 2 −4 −3 −2 −1 (1) 2 3 4 0"},
      {"7 on the line y = 7, on both sides of the axis", {7, 0, 0, 0}, "−1 0 1 6 (7) 8"},
      {"3 under T = N₂'s mark moved beside the name, read \"3T = N₂\" (0.1x³ − 0.6x² + 0.9x): "
       "across the axis",
       {0, 0.9, -0.6, 0.1},
       "1 2 3| −1 1 0|"},
      {"0.5 and 1 beside the triple zero a little lower, −1 under Sᵧ",
       {-1, 3, -3, 1},
       "0.5> 1> 1.5 2 −2 (−1) 1 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(paper_numbers_of(c.f), c.numbers);
  }
}

// Every graph on squared paper fits an A4 page within its margins (180 by 267 mm, the report
// above it), and is made of whole squares of 5 mm.
TEST(GraphPaper, FitsASheetInWholeSquares) {
  std::mt19937_64 bits(35);
  const auto uniform = [&] { return static_cast<double>(bits() >> 11) * 0x1p-53; };
  for (int i = 0; i < 300; ++i) {
    const double size = std::pow(10.0, std::floor(uniform() * 13) - 6);
    const Coefficients f{(uniform() - 0.5) * size, (uniform() - 0.5) * 20, uniform() - 0.5,
                         (uniform() - 0.5) * 4};
    SCOPED_TRACE(describe(f));
    const std::string svg = paper_of(f);
    if (root_attribute(svg, "id") != "graph-paper") continue;
    EXPECT_LE(std::stod(root_attribute(svg, "width")), 180.0);
    EXPECT_LE(std::stod(root_attribute(svg, "height")), 155.0);
    const double x_square = std::stod(root_attribute(svg, "data-x-square"));
    const double x_min = std::stod(root_attribute(svg, "data-x-min"));
    const double x_max = std::stod(root_attribute(svg, "data-x-max"));
    const double columns = (x_max - x_min) / x_square;
    EXPECT_NEAR(columns, std::round(columns), 1e-6);
    EXPECT_LE(columns, 32);
    if (::testing::Test::HasFailure()) break;
  }
}

// The paper's x range, which the discussion's table of values covers: given exactly where the
// paper is drawn, its ends and square those the paper carries (a table over another range, or
// one where the paper is a note, fails here).
TEST(GraphPaper, GivesItsXRangeForTheTableOfValues) {
  std::mt19937_64 bits(44);
  const auto uniform = [&] { return static_cast<double>(bits() >> 11) * 0x1p-53; };
  for (int i = 0; i < 200; ++i) {
    const double size = std::pow(10.0, std::floor(uniform() * 13) - 6);
    const Coefficients f =
        i == 0   ? Coefficients{1e300, 1e300, 1e300, 1e300}
        : i == 1 ? Coefficients{2.14e-85, -7.624302979e291, 0, -1.7976931348623157e308}
                 : Coefficients{(uniform() - 0.5) * size, (uniform() - 0.5) * 20, uniform() - 0.5,
                                (uniform() - 0.5) * 4};
    SCOPED_TRACE(describe(f));
    const Analysis analysis = analyse(f);
    std::optional<DrawingInterval> drawn;
    const std::string svg = graph_paper_svg(analysis, examine(analysis), &drawn);
    ASSERT_EQ(drawn.has_value(), root_attribute(svg, "id") == "graph-paper");
    if (!drawn) continue;
    const double square = drawn->digit * std::pow(10.0, drawn->exponent);
    EXPECT_NEAR(std::stod(root_attribute(svg, "data-x-square")), square, square * 1e-9);
    for (const auto& [end, line] :
         {std::pair{"data-x-min", drawn->first}, std::pair{"data-x-max", drawn->last}}) {
      EXPECT_NEAR(std::stod(root_attribute(svg, end)), static_cast<double>(line) * square,
                  square * 1e-6);
    }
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
  const int runs = test_support::random_runs(3000);
  for (int i = 0; i < runs; ++i) {
    const Coefficients f{coefficient(), coefficient(), coefficient(), coefficient()};
    SCOPED_TRACE(describe(f));
    const Drawn drawn = draw(f);
    expect_image(drawn);
    if (is_note(drawn)) continue;
    ++drawn_count;
    expect_exact_graph(f, drawn);
    if (::testing::Test::HasFailure()) break;  // one case's report is enough
  }
  EXPECT_GT(drawn_count, runs - runs / 30);
}

// The hard cases of tests/cases, by name: their input as the program reads it.
struct HardCase {
  const char* name;
  const char* input;
};
constexpr HardCase kHardCases[] = {
#include "hard_cases.inc"
};

Coefficients read_coefficients(std::string_view input) {
  const InputFile file(input);
  InputStream in{file.get()};
  double a[4];
  for (double& value : a) value = read_number(in).value_or(0.0);
  return {a[0], a[1], a[2], a[3]};
}

// Every number in an attribute that places or sizes something, paths' included.
std::vector<double> geometry_numbers(const XmlElement& e) {
  std::vector<double> numbers;
  for (const auto& [key, value] : e.attributes) {
    if (key.starts_with("data-") || key == "class" || key == "id" || key.ends_with("fill") ||
        key == "stroke" || key == "clip-path" || key.starts_with("font-") || key == "text-anchor" ||
        key == "lengthAdjust" || key == "role" || key == "xmlns") {
      continue;
    }
    for (const char* at = value.c_str(); *at != '\0';) {
      char* end = nullptr;
      const double found = std::strchr("+-.0123456789", *at) ? std::strtod(at, &end) : 0;
      if (end == nullptr || end == at) {
        ++at;
        continue;
      }
      numbers.push_back(found);
      at = end;
    }
  }
  for (const XmlElement& child : e.children) {
    const std::vector<double> more = geometry_numbers(child);
    numbers.insert(numbers.end(), more.begin(), more.end());
  }
  return numbers;
}

// Chromium reads a path's numbers as floats and refuses the path at one beyond them: the
// curve would vanish. Every number that places something lies within two frame heights of
// the picture, and the curve is one continuous path.
void expect_near_the_picture(const Drawn& drawn) {
  constexpr double kFrameHeight = 240;
  const double width = std::strtod(drawn.root.attribute("width").c_str(), nullptr);
  const double height = std::strtod(drawn.root.attribute("height").c_str(), nullptr);
  for (const double value : geometry_numbers(drawn.root)) {
    EXPECT_GE(value, -2 * kFrameHeight);
    EXPECT_LE(value, std::max(width, height) + 2 * kFrameHeight);
  }
  for (const XmlElement* path : elements_named(drawn.root, "path")) {
    if (path->attribute("class") == "curve") {
      EXPECT_FALSE(pieces_of(path->attribute("d")).empty()) << path->attribute("d");
    }
  }
}

TEST(GraphSvg, EveryNumberOfTheGeometryLiesNearThePicture) {
  for (const HardCase& c : kHardCases) {
    SCOPED_TRACE(c.name);
    expect_near_the_picture(draw(read_coefficients(c.input)));
  }
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  constexpr double kSpecial[] = {0.0,    -0.0,  kTiny,  -kTiny, 0x1p-1022, 0x0.fffffffffffffp-1022,
                                 kMax,   -kMax, 1.0,    -1.0,   1e300,     -1e300,
                                 1e-300, 1e15,  -1e-15, 3.0};
  std::mt19937_64 bits(20260117);
  const auto coefficient = [&] {
    switch (bits() % 4) {
      case 0:
        return kSpecial[bits() % std::size(kSpecial)];
      case 1:
        return static_cast<double>(static_cast<std::int64_t>(bits() % 2001) - 1000) / 100;
      case 2:  // any double, of any exponent
        return std::bit_cast<double>(bits());
      default: {  // an exponent from -64 to 63
        const std::uint64_t exponent = 1023 - 64 + bits() % 128;
        return std::bit_cast<double>((bits() & 0x800fffffffffffffu) | exponent << 52);
      }
    }
  };
  int drawn_count = 0;
  const int runs = test_support::random_runs(800);
  for (int i = 0; i < runs; ++i) {
    const Coefficients f{coefficient(), coefficient(), coefficient(), coefficient()};
    SCOPED_TRACE(describe(f));
    const Drawn drawn = draw(f);
    expect_near_the_picture(drawn);
    if (!is_note(drawn)) {
      ++drawn_count;
      expect_exact_curve(f, drawn);
    }
    if (::testing::Test::HasFailure()) break;  // one case's report is enough
  }
  // Fewer than half are notes: those whose points of f as typed lie beyond the doubles.
  EXPECT_GT(drawn_count, runs * 7 / 16);
}

}  // namespace
}  // namespace kurve
