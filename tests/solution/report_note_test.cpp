// The note on the report as a record: what differs, in the report's order, with the report's
// names and digits as it printed them and f's own points.
#include "solution/report_note_of.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "solution/examined.hpp"

namespace kurve {
namespace {

using test_support::examined;
using test_support::said;
using Kind = ReportNoteSolution::Kind;
using What = ReportNoteSolution::Difference::What;

// A point as the report printed it: its name and digits, "" for none.
struct Printed {
  // The report's own name, which can carry a number, such as "T1" or "H2".
  const char* name;
  // False where the report has no finite digits to give; x and y are then empty.
  bool printable;
  // Plain report digits with an ASCII minus, compared as strings, so a changed last decimal shows.
  const char* x;
  const char* y;
};

// f's true point: its name in the text and in the page's data, its numbers as said.
struct True {
  // The text says "T" where the page's data, and the report, say "T1"; the two names are compared
  // separately.
  const char* name;
  const char* data_name;
  // Written with its relation, "= " or "≈ ", so a row also fixes whether the number counts as
  // exact.
  const char* x;
  const char* y;
};

// One expected entry of the note: what the report said first, then what f has. The order of the
// fields matters, because the rows fill them by position.
struct Difference {
  What what;
  Kind reported;
  Printed report;
  Kind truth;
  True point;
};

// Read through std::optional, which cppcheck does not follow.
struct Inflection {
  // cppcheck-suppress unusedStructMember
  Printed report;
  // cppcheck-suppress unusedStructMember
  True point;
};

// Compares without stopping, so one run shows each field of the point that is wrong.
void expect_printed(const PrintedPoint& p, const Printed& expected) {
  EXPECT_EQ(p.name, expected.name);
  EXPECT_EQ(p.printable, expected.printable);
  EXPECT_EQ(p.x, expected.x);
  EXPECT_EQ(p.y, expected.y);
}

// said() puts the relation sign before the digits, so a rounded number passed off as exact fails
// here even if its digits agree.
void expect_true(const NamedPoint& p, const True& expected) {
  EXPECT_EQ(p.name, expected.name);
  EXPECT_EQ(p.data_name, expected.data_name);
  EXPECT_EQ(said(p.x), expected.x);
  EXPECT_EQ(said(p.y), expected.y);
}

// The rows pair an f with a flaw of computing in doubles. For x³ + 0.9x² + 0.27x the derivative is
// 3(x + 0.3)², so the one point is a saddle: the report's digits are right and only the kind
// differs. For x² + 10¹⁰x − 1 the least value is −25000000000000000001, and the report loses the
// last 1. For −10²⁰⁰x + 10⁻²⁰⁰x² the vertex lies at 5·10³⁹⁹, which no double holds.
TEST(ReportNoteSolution, SaysWhatTheReportPrintedAndWhatFHas) {
  const struct {
    const char* catches;
    Coefficients f;
    // Whether the note appears at all; where the report is right it is false and the other fields
    // are empty.
    bool shown;
    // Set where the numbers of points disagree. With all coefficients 1e-300, f′ has a negative
    // discriminant, so f has 0 points while the report found 1; no pair is then listed under
    // points.
    std::optional<ReportNoteSolution::Counts> counts;
    // In the order in which the note lists them, since the loop compares by index.
    std::vector<Difference> points;
    std::optional<Inflection> inflection;
  } cases[] = {
      {"a note where the report is right", {0, -3, 0, 1}, false, std::nullopt, {}, std::nullopt},
      {"a saddle the report calls a Tiefpunkt taken for a point of other digits",
       {0, 0.27, 0.9, 1},
       true,
       std::nullopt,
       {{What::Kind,
         Kind::Minimum,
         {"T", true, "-0.300000", "-0.027000"},
         Kind::Saddle,
         {"S", "S", "= \u22120.3", "= \u22120.027"}}},
       std::nullopt},
      {"a constant's value lost to cancellation, digits from 10⁹ on rounded",
       {-1, 10000000000, 1, 0},
       true,
       std::nullopt,
       {{What::Digits,
         Kind::Minimum,
         {"T", true, "-5000000000.000000", "-25000000000000000000.000000"},
         Kind::Minimum,
         {"T", "T", "= \u22125\u00b710\u2079", "\u2248 \u22122.50000\u00b710\u00b9\u2079"}}},
       std::nullopt},
      {"a point lost to cancellation left out, the report's names T1 and H2 taken for the text's",
       {0, 1, 0.1, 1e-20},
       true,
       std::nullopt,
       {{What::Digits,
         Kind::Minimum,
         {"T1", true, "0.000000", "0.000000"},
         Kind::Minimum,
         {"T", "T1", "\u2248 \u22125.000000", "\u2248 \u22122.500000"}},
        {What::Digits,
         Kind::Maximum,
         {"H2", true, "-6666666666666668032.000000",
          "1481481481481482156485488333499138048.000000"},
         Kind::Maximum,
         {"H", "H2", "\u2248 \u22126.66667\u00b710\u00b9\u2078",
          "\u2248 1.48148\u00b710\u00b3\u2076"}}},
       Inflection{{"W", true, "-3333333333333334016.000000",
                   "740740740740741078242744166749569024.000000"},
                  {"W", "W", "\u2248 \u22123.33333\u00b710\u00b9\u2078",
                   "\u2248 7.40741\u00b710\u00b3\u2075"}}},
      {"a point f does not have matched to one it has",
       {1e-300, 1e-300, 1e-300, 1e-300},
       true,
       ReportNoteSolution::Counts{1, 0},
       {},
       std::nullopt},
      {"\"nicht moeglich\" taken for a kind of its own",
       {0, -1e200, 1e-200, 0},
       true,
       std::nullopt,
       {{What::Undecided,
         Kind::Saddle,
         {"", false, "", ""},
         Kind::Minimum,
         {"T", "T", "= 5\u00b710\u00b3\u2079\u2079", "= \u22122.5\u00b710\u2075\u2079\u2079"}}},
       std::nullopt},
      {"inf printed as digits",
       {0, 1e150, -1e-150, 0},
       true,
       std::nullopt,
       {{What::Digits,
         Kind::Maximum,
         {"H", false, "", ""},
         Kind::Maximum,
         {"H", "H", "= 5\u00b710\u00b2\u2079\u2079", "= 2.5\u00b710\u2074\u2074\u2079"}}},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // Kept whole, because report_note_of needs the analysis and the examination of the same f.
    const test_support::Examined e = examined(c.f);
    const ReportNoteSolution s = report_note_of(e.analysis, e.examination);
    EXPECT_EQ(s.shown, c.shown);
    // Both sides must agree on having counts before they are read, so the row's own flag below is
    // enough to guard both. ASSERT ends the test here, as going on would read an empty optional.
    ASSERT_EQ(s.counts.has_value(), c.counts.has_value());
    if (c.counts) {
      EXPECT_EQ(s.counts->found, c.counts->found);
      EXPECT_EQ(s.counts->has, c.counts->has);
    }
    // The loop indexes both lists with one i, which needs equal lengths.
    ASSERT_EQ(s.points.size(), c.points.size());
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      const ReportNoteSolution::Difference& d = s.points[i];
      EXPECT_EQ(d.what, c.points[i].what);
      // An undecided point has no kind from the report to compare; the Kind::Saddle in that row
      // only fills the place.
      if (d.what != What::Undecided) {
        EXPECT_EQ(d.reported, c.points[i].reported);
      }
      expect_printed(d.report, c.points[i].report);
      EXPECT_EQ(d.truth, c.points[i].truth);
      expect_true(d.point, c.points[i].point);
    }
    // As with the counts, this makes the check of the row's optional hold for the record's as
    // well.
    ASSERT_EQ(s.inflection.has_value(), c.inflection.has_value());
    if (c.inflection) {
      expect_printed(s.inflection->report, c.inflection->report);
      expect_true(s.inflection->point, c.inflection->point);
    }
  }
}

}  // namespace
}  // namespace kurve
