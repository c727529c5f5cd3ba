#include "graph/marked_points.hpp"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace kurve
