// The page's mode "Selbst rechnen" as its program runs it: the coefficients and the answers
// in, one verdict line a field out, in the order given, whatever the lines hold.
#include "dialogue/page_check.hpp"

#include <gtest/gtest.h>

#include "support/memory_files.hpp"

namespace kurve {
namespace {

// Runs check_answers over the input as a file in memory and returns everything it wrote as one
// string. The defaults are the page's own budget and settings, so a test names only what it
// varies. The file is a local declared before the stream, so it is still open while the stream
// reads from it.
std::string checked(const std::string& input, std::uint64_t budget = kPageExactWork,
                    const Settings& settings = kPageSettings) {
  const test_support::InputFile file(input);
  InputStream in{file.get()};
  return check_answers(in, budget, settings);
}

// The coefficients stand lowest power first: 0 -3 0 1 is x³ − 3x, with the zeros 0 and ±√3 and the
// derivative 3x² − 3, so the answer 3x^2 lacks only its constant. An output line has four parts
// split by tabs: field, verdict, sentence and hint. The tab before the hint stays even where the
// hint is empty.
TEST(PageCheck, WritesOneLineAFieldInTheOrderGiven) {
  const struct {
    const char* catches;
    const char* input;
    const char* output;
  } cases[] = {
      {"the fields sorted or merged", "0 -3 0 1\nzeros\t0; \u00b1\u221a3\nf1\t3x^2\n",
       "zeros\tright\tRichtig.\t\n"
       "f1\twrong\tDie Zahl ohne x stimmt nicht.\tPr\u00fcfe die Ableitung von \u22123x.\n"},
      {"a carriage return read as part of the field's name", "0 -3 0 1\r\nw\r\n",
       "w\tincomplete\tHier steht noch nichts.\t\n"},
      {"the coefficients' line read as a field", "0 -3 0 1 und mehr\nsy\t0\n",
       "sy\tright\tRichtig.\t\n"},
      {"an empty line given a verdict", "0 -3 0 1\n\nsy\t0\n\n", "sy\tright\tRichtig.\t\n"},
      {"an unknown field dropped", "0 -3 0 1\nf4\t1\n", "f4\tunreadable\tUnbekanntes Feld.\t\n"},
      {"a field without an answer given none", "0 -3 0 1\nw\n",
       "w\tincomplete\tHier steht noch nichts.\t\n"},
      {"a tab in the answer taken for the end of the field", "0 -3 0 1\nsy\t0\t1\n",
       "sy\tunreadable\tNach \u201e0\u201c fehlt ein Rechenzeichen oder ein \u201e;\u201c.\t\n"},
      {"the last line without its line end lost", "0 -3 0 1\nsy\t0", "sy\tright\tRichtig.\t\n"},
      {"the coefficients read from one line only, not as the program reads them",
       "1\n0\n0 0\nsy\t1\n", "sy\tright\tRichtig.\t\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // The whole output is compared, so a line too many or a lost tab fails as surely as a wrong
    // verdict.
    EXPECT_EQ(checked(c.input), c.output);
  }
}

// 6 -2 -1.5 0.5 has the derivative 1.5x² − 3x − 2, so the answer's 1,5x is wrong and the hint
// names −1.5x², the term it comes from. The first two cases share their input, typed with commas,
// so only the settings can change the hint's separator. 3 -4 1 0 is x² − 4x + 3 with the zeros 1
// and 3, so the answer 1 leaves one out.
TEST(PageCheck, WritesItsHintsInTheClassesSettings) {
  constexpr Settings kPoint{Settings::Separator::Point, 6};
  constexpr Settings kAbc{Settings::Separator::Comma, 2, Settings::Quadratic::Abc};
  const struct {
    const char* catches;
    Settings settings;
    const char* input;
    const char* output;
  } cases[] = {
      {"a hint's term with a point beside a solution with the comma", kPageSettings,
       "6 -2 -1.5 0.5\nf1\t1,5x^2 - 1,5x - 2\n",
       "f1\twrong\tDer Summand mit x stimmt nicht.\tPr\u00fcfe die Ableitung von "
       "\u22121,5x\u00b2.\n"},
      {"a hint's term with the comma where the class takes the point", kPoint,
       "6 -2 -1.5 0.5\nf1\t1,5x^2 - 1,5x - 2\n",
       "f1\twrong\tDer Summand mit x stimmt nicht.\tPr\u00fcfe die Ableitung von "
       "\u22121.5x\u00b2.\n"},
      {"the p-q formula named to a class that takes the Mitternachtsformel", kAbc,
       "3 -4 1 0\nzeros\t1\n",
       "zeros\tincomplete\tEine Nullstelle fehlt.\tSetze a, b und c in die "
       "Mitternachtsformel ein.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    // The budget is passed only to reach the settings, the parameter after it.
    EXPECT_EQ(checked(c.input, kPageExactWork, c.settings), c.output);
  }
}

TEST(PageCheck, HoldsNoMoreOfALineThanAnAnswerCanBe) {
  // 2^20 digits, far beyond the 300 characters allowed. The rest of the line must be consumed with
  // it: the output has one verdict for it, and the next sy is read as a field of its own.
  const std::string line(1 << 20, '1');
  EXPECT_EQ(checked("0 -3 0 1\nsy\t" + line + "\nsy\t0\n"),
            "sy\tunreadable\tDie Antwort ist zu lang: h\u00f6chstens 300 Zeichen.\t\n"
            "sy\tright\tRichtig.\t\n");
}

// With a budget of 1, f1 is still judged, but zeros is not, although 0 is a zero of x³ − 3x: the
// cut gives the verdict unreadable with its reason, not right, wrong or incomplete.
TEST(PageCheck, ChecksOnlyWhatNeedsNoExactWorkWhereItIsCut) {
  EXPECT_EQ(
      checked("0 -3 0 1\nf1\t3x^2 - 3\nzeros\t0\n", 1),
      "f1\tright\tRichtig.\t\n"
      "zeros\tunreadable\tF\u00fcr diese Funktion w\u00e4re die exakte Rechnung zu aufwendig: "
      "das l\u00e4sst sich hier nicht pr\u00fcfen.\t\n");
}

}  // namespace
}  // namespace kurve
