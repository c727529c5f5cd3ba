// The step Verhalten im Unendlichen as a record: the leading term and the ends, or a constant.
#include "solution/limits_of.hpp"

#include <gtest/gtest.h>

#include "solution/examined.hpp"

namespace kurve {
namespace {

using test_support::examined;
using test_support::said;
using test_support::written;
using Tends = LimitsSolution::Tends;

// Coefficients stand from the constant up, so {0, -3, 0, 1} is x³ − 3x. The ends follow from the
// highest power whose coefficient is not 0: {4, 0, -1, 0} has no cubic term, so −x² leads, and an
// even power with a negative coefficient sends both ends to −∞.
TEST(LimitsSolution, TakesTheEndsFromTheHighestPowerOrTheConstant) {
  const struct {
    const char* catches;
    Coefficients f;
    bool constant;
    const char* leading;  // or the constant, as the text says it
    // In the constant rows the two ends only fill the places and are not compared, since the loop
    // leaves before it reaches them.
    Tends plus;
    Tends minus;
    // Left empty and unread in the rows with a leading term.
    const char* data;  // the constant's, for either end
  } cases[] = {
      {"a cubic's ends the wrong way round",
       {0, -3, 0, 1},
       false,
       "= x\u00b3",
       Tends::PlusInfinity,
       Tends::MinusInfinity,
       ""},
      {"a falling cubic's ends taken from a rising one",
       {0, 3, 0, -1},
       false,
       "= \u2212x\u00b3",
       Tends::MinusInfinity,
       Tends::PlusInfinity,
       ""},
      {"a parabola's ends taken as a cubic's",
       {4, 0, -1, 0},
       false,
       "= \u2212x\u00b2",
       Tends::MinusInfinity,
       Tends::MinusInfinity,
       ""},
      {"a line's term of a lower power",
       {1, 2.5, 0, 0},
       false,
       "= 2.5x",
       Tends::PlusInfinity,
       Tends::MinusInfinity,
       ""},
      {"a tiny leading coefficient taken for 0",
       {1, 0, 0, 1e-300},
       false,
       "= 10\u207b\u00b3\u2070\u2070\u00b7x\u00b3",
       Tends::PlusInfinity,
       Tends::MinusInfinity,
       ""},
      {"a constant given infinite ends",
       {-2.5, 0, 0, 0},
       true,
       "= \u22122.5",
       Tends::PlusInfinity,
       Tends::MinusInfinity,
       "-2.500000"},
      {"f = 0 given a term",
       {0, 0, 0, 0},
       true,
       "= 0",
       Tends::PlusInfinity,
       Tends::MinusInfinity,
       "0.000000"},
      {"a constant from 10⁹ on without its power of ten",
       {1234567891, 0, 0, 0},
       true,
       "= 1.234567891\u00b710\u2079",
       Tends::PlusInfinity,
       Tends::MinusInfinity,
       "1.23457e9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // The ends need no exact work: the same without it.
    for (const bool exact_work : {true, false}) {
      // Coefficients as far apart as 1 and 1e-300 must give the same record with and without the
      // exact work.
      const LimitsSolution s = limits_of(examined(c.f, exact_work).examination);
      EXPECT_EQ(s.constant, c.constant);
      // The record's own flag picks the branch, so a wrong flag is reported above and the fields
      // that go with the record's claim are still compared.
      if (s.constant) {
        EXPECT_EQ(said(s.value), c.leading);
        EXPECT_EQ(s.value.data, c.data);
        continue;
      }
      // written() takes a list of terms, so the one leading term is passed as a list of one.
      EXPECT_EQ(written({s.leading}), c.leading);
      EXPECT_EQ(s.plus, c.plus);
      EXPECT_EQ(s.minus, c.minus);
    }
  }
}

}  // namespace
}  // namespace kurve
