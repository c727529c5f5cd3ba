// The note on coefficients typed as rounded fractions: which coefficient is near which simple
// fraction, and the least whole multiple of f the fractions would give.
#include "solution/near_fractions_of.hpp"

#include <gtest/gtest.h>

#include <string>

#include "solution/examined.hpp"

namespace kurve {
namespace {

using test_support::said;

// "typed fraction, …", then "k: k·f's terms" where there is a multiple.
std::string read(const NearFractionNote& note) {
  // Turns the whole note into one line, so that a row of the table can state it as one string and
  // a failure shows all of it.
  std::string t;
  // The two lists run in parallel: fractions[i] is the simple fraction near typed[i].
  EXPECT_EQ(note.typed.size(), note.fractions.size());
  for (std::size_t i = 0; i < note.typed.size(); ++i) {
    t += (t.empty() ? "" : ", ") + said(note.typed[i]) + " " + said(note.fractions[i]);
    // The fraction has to stand as its form, 1/3, and not as rounded digits, which would look like
    // the number typed.
    EXPECT_TRUE(note.fractions[i].shows_form);
  }
  // A note may name fractions and still offer no multiple; only a note without either reads
  // "none".
  if (!note.multiple) return t.empty() ? "none" : t;
  t += "; " + said(*note.multiple) + ":";
  for (const ShownTerm& term : note.whole) {
    // Terms with coefficient 0 are read too, so the expected strings list four powers, as in "=
    // 0x^0".
    t += " " + said(term.coefficient) + "x^" + std::to_string(term.power);
  }
  return t + " (degree " + std::to_string(note.degree) + ")";
}

// For {0, -3, -1, 0.333333} the third makes k = 3, and 3·f is x³ − 3x² − 9x. A coefficient that is
// exact counts for k without being listed: with −1/6 and 1.5 the denominators 6 and 2 give k = 6,
// hence 9x³ − x². With 0.0001 beside 1/3 the multiple would be 30000, above 1000, so only the pair
// is left.
TEST(NearFractionNote, FindsTheSimpleFractionsTypedRounded) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* note;
  } cases[] = {
      {"the third typed as 0.333333 not found, or 3·f not made whole",
       {0, -3, -1, 0.333333},
       "= 0.333333 1/3; = 3: = 1x^3 = −3x^2 = −9x^1 = 0x^0 (degree 3)"},
      {"only the first coefficient near a fraction taken",
       {0.666667, -3, -1, 0.333333},
       "= 0.333333 1/3, = 0.666667 2/3; = 3: = 1x^3 = −3x^2 = −9x^1 = 2x^0 (degree 3)"},
      {"a negative fraction's sign lost, or the multiple not the least of the denominators",
       {0, 0, -0.166667, 1.5},
       "= −0.166667 -1/6; = 6: = 9x^3 = −1x^2 = 0x^1 = 0x^0 (degree 3)"},
      {"a fraction above 1 missed, or the words for a cubic used for a line",
       {1, 2.142857, 0, 0},
       "= 2.142857 15/7; = 7: = 0x^3 = 0x^2 = 15x^1 = 7x^0 (degree 1)"},
      {"three decimals not enough, or the fraction of the least denominator not taken",
       {0, 0, 0, 0.667},
       "= 0.667 2/3; = 3: = 2x^3 = 0x^2 = 0x^1 = 0x^0 (degree 3)"},
      {"k·f offered for a constant", {0.333333, 0, 0, 0}, "= 0.333333 1/3"},
      {"a multiple beyond 1000 offered", {0, 0.0001, 0, 0.333333}, "= 0.333333 1/3"},
      {"two decimals taken for a rounded fraction: 0.45 is no 5/11", {0.45, 0.33, 0.17, 1}, "none"},
      {"a fraction's own decimal said to be near it", {0, 0, 0.125, 0.375}, "none"},
      {"a number within more than half a unit of its last decimal said near: 0.3334",
       {0, 0, 0, 0.3334},
       "none"},
      {"a fraction of seven digits called simple", {0, 0, 0, 422696.417}, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // near_fractions_of fills a note handed to it, so each row starts with a fresh one.
    NearFractionNote note;
    near_fractions_of(c.f, note);
    EXPECT_EQ(read(note), c.note);
  }
}

}  // namespace
}  // namespace kurve
