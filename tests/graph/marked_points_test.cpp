#include "graph/marked_points.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "facts/examination.hpp"
#include "report/analysis.hpp"
#include "support/bits.hpp"

namespace kurve {
namespace {

using kurve::test_support::bits;

struct MarkedCase {
  const char* catches;
  ExtremaResult extrema;
  InflectionResult inflection;
  const char* names;  // the marked points' names and kinds, blank-separated, in order
};

constexpr Point kP1{1.0, -2.0};
constexpr Point kP2{-1.0, 2.0};
constexpr Point kW{-0.0, 0.0};

const MarkedCase kCases[] = {
    {"the worked example's names or order",
     {.count = RootCount::Two,
      .kind1 = PointKind::Minimum,
      .kind2 = PointKind::Maximum,
      .t1 = kP1,
      .h2 = kP2},
     {.count = RootCount::One, .w = kW},
     "T1:Tiefpunkt H2:Hochpunkt W:Wendepunkt"},
    {"a single point named with a number",
     {.count = RootCount::One, .kind1 = PointKind::Maximum, .h1 = kP2},
     {.count = RootCount::None},
     "H:Hochpunkt"},
    {"an undecided point marked",
     {.count = RootCount::One, .kind1 = PointKind::Undecided},
     {.count = RootCount::One, .w = kW},
     "W:Wendepunkt"},
    {"an undecided first of two marked",
     {.count = RootCount::Two,
      .kind1 = PointKind::Undecided,
      .kind2 = PointKind::Minimum,
      .t2 = kP1},
     {.count = RootCount::One, .w = kW},
     "T2:Tiefpunkt W:Wendepunkt"},
    {"two maxima, as only non-normal numbers give",
     {.count = RootCount::Two,
      .kind1 = PointKind::Maximum,
      .kind2 = PointKind::Maximum,
      .h1 = kP1,
      .h2 = kP2},
     {.count = RootCount::None},
     "H1:Hochpunkt H2:Hochpunkt"},
    {"points where f' is zero everywhere",
     {.count = RootCount::Everywhere, .kind1 = PointKind::Minimum, .t1 = kP1},
     {.count = RootCount::Everywhere, .w = kW},
     ""},
};

TEST(MarkedPoints, AreTheReportsPointsWithItsNamesInItsOrder) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.catches);
    const MarkedPoints marked = marked_points({{}, c.extrema, c.inflection});
    std::string names;
    for (std::size_t i = 0; i < marked.count; ++i) {
      names += (i == 0 ? "" : " ") + std::string(marked.points[i].name) + ":" +
               std::string(kind_words(marked.points[i].kind));
    }
    EXPECT_EQ(names, c.names);
  }
}

TEST(MarkedPoints, TakeEachPointFromTheSlotTheReportPrints) {
  const MarkedPoints marked = marked_points({{},
                                             {.count = RootCount::Two,
                                              .kind1 = PointKind::Minimum,
                                              .kind2 = PointKind::Maximum,
                                              .h1 = {9.0, 9.0},
                                              .t1 = kP1,
                                              .h2 = kP2,
                                              .t2 = {8.0, 8.0}},
                                             {.count = RootCount::One, .w = kW}});
  ASSERT_EQ(marked.count, 3u);
  EXPECT_EQ(bits(marked.points[0].point.x), bits(kP1.x));
  EXPECT_EQ(bits(marked.points[0].point.y), bits(kP1.y));
  EXPECT_EQ(bits(marked.points[1].point.x), bits(kP2.x));
  EXPECT_EQ(bits(marked.points[2].point.x), bits(-0.0));
}

// A zero named N1 must not be read out as a Wendepunkt: the words come from the kind.
TEST(MarkedPoints, AreReadOutByTheirKindNotByTheirName) {
  MarkedPoints marked;
  add_point(marked, {MarkKind::Zero, "N1", {2.0, 0.0}});
  add_point(marked, {MarkKind::Intercept, "Sy", {0.0, -4.0}});
  EXPECT_EQ(kind_words(marked.points[0].kind), "Nullstelle");
  EXPECT_EQ(kind_words(marked.points[1].kind), "Schnittpunkt mit der y-Achse");
}

TEST(MarkedPoints, RefuseAPointBeyondTheirRoom) {
  MarkedPoints marked;
  for (std::size_t i = 0; i < kMostMarkedPoints; ++i) add_point(marked, {MarkKind::Zero, "N", {}});
#ifdef NDEBUG
  add_point(marked, {MarkKind::Zero, "N", {}});
  EXPECT_EQ(marked.count, kMostMarkedPoints) << "a point written past the room";
#else
  EXPECT_DEATH(add_point(marked, {MarkKind::Zero, "N", {}}), "more marked points");
#endif
}

// Where a zero's floating-point guess strays from its proven digits by more than half their
// last place, the graph draws it at the digits: the page never marks a zero elsewhere than
// where its data says it is.
TEST(MarkedPoints, DrawEachZeroWithinHalfALastPlaceOfItsProvenDigits) {
  const Coefficients cases[] = {
      {0, -3, 0, 1},
      {1.659560571297456e-09, 6.513971337567625e-05, -5959789505.447019, 0.006602245055107714},
      {7.20414474576837e-13, -16.002306779062902, -219038164.31013602, -6.308651620035047e-12},
      {5.169957054786606e-09, -86.35026318670371, 1793203885.1963582, -6.550137426078637e-11},
      {7417869892607.294, -840348120522.6678, -6489745531369242.0, -113.20596465314436},
  };
  for (const Coefficients& f : cases) {
    const Analysis analysis = analyse(f);
    MarkTexts texts;
    const MarkedPoints marked = marked_points(analysis, examine(analysis), texts);
    for (std::size_t i = 0; i < marked.count; ++i) {
      const MarkedPoint& p = marked.points[i];
      if (p.kind != MarkKind::Zero) continue;
      const std::string digits(p.x_digits);
      // "-1.732051": a millionth; "1.23457e200": a hundred-thousandth of the leading power.
      const std::size_t e = digits.find('e');
      const double unit =
          e == std::string::npos ? 1e-6 : std::pow(10.0, std::stoi(digits.substr(e + 1)) - 5);
      EXPECT_LE(std::fabs(p.point.x - std::strtod(digits.c_str(), nullptr)), 0.51 * unit)
          << p.name << " of " << f.a0 << " " << f.a1 << " " << f.a2 << " " << f.a3 << ": drawn at "
          << p.point.x << ", digits " << digits;
    }
  }
}

}  // namespace
}  // namespace kurve
