// The report's stationary points as one list: its numbers, its slots and its order.
#include "report/report_points.hpp"

#include <gtest/gtest.h>

#include <string>

#include "report/analysis.hpp"

namespace kurve {
namespace {

// "T1(1|-2) H2(-1|2)": kind, number and point of each.
std::string listed(Coefficients f) {
  // Runs the whole analysis, not a result made by hand, so the list is checked together with the
  // slots that the analysis really fills.
  const Analysis analysis = analyse(f);
  std::string text;
  for (const ReportPoint& p : report_points(analysis.extrema)) {
    const char* kind = p.kind == PointKind::Minimum   ? "T"
                       : p.kind == PointKind::Maximum ? "H"
                                                      : "?";
    // Number 0 marks an only point, which is written without a number. The casts cut off decimals
    // and turn -0 into 0, so the cases need points at whole numbers.
    text += std::string(kind) + (p.number == 0 ? "" : std::to_string(p.number)) + "(" +
            std::to_string(static_cast<int>(p.point.x)) + "|" +
            std::to_string(static_cast<int>(p.point.y)) + ") ";
  }
  return text;
}

TEST(ReportPoints, AreTheReportsSlotsInItsOrder) {
  const struct {
    const char* catches;
    Coefficients f;
    // Each point ends with a space, the last one too; an empty string means that nothing was
    // listed. 4 - x^2 has one point and gives "H(0|4) ".
    const char* expected;
  } cases[] = {
      {"two points swapped or numbered alike", {0, -3, 0, 1}, "T1(1|-2) H2(-1|2) "},
      {"the slots of a maximum and a minimum mixed up", {0, 3, 0, -1}, "T1(-1|-2) H2(1|2) "},
      {"the only point numbered", {4, 0, -1, 0}, "H(0|4) "},
      {"an undecided point left out or given a slot", {0, 0, 0, 1}, "?(0|0) "},
      {"a point listed where f' = 0 has no solution", {0, 1, 0, 1}, ""},
      {"a point listed where f' = 0 everywhere", {5, 0, 0, 0}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(listed(c.f), c.expected);
  }
}

}  // namespace
}  // namespace kurve
