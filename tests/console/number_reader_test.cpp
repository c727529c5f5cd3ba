/*
 * Checks how read_number takes a decimal number from an input stream, both by the double it
 * returns and by the characters it leaves unread. Tables pair inputs with these results; read_from
 * makes one read on a fresh memory file, while the sequence test keeps one stream over several
 * reads. Table values are compared through bits, so that the sign of a zero counts. The later
 * tests turn to rounding and scaling with very long digit strings, and to the locale.
 */
#include "console/number_reader.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/bits.hpp"
#include "support/memory_files.hpp"
#include "support/unread_input.hpp"

namespace kurve {
namespace {

using kurve::test_support::bits;
using kurve::test_support::unread_input;

using kurve::test_support::InputFile;

struct Outcome {
  std::optional<double> value;
  std::string pending;
};

Outcome read_from(const std::string& input) {
  InputFile file(input);
  InputStream in{file.get()};
  Outcome outcome;
  outcome.value = read_number(in);
  // Asked of the stream rather than the file, so that characters the reader took back count too.
  // For "1e+x" it has to look past the e and the + to learn that no exponent follows, and both
  // must show up here again.
  outcome.pending = unread_input(in);
  return outcome;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
  const char* catches;
  // A std::string, not a C string: some inputs hold a NUL, and the length given with them keeps
  // the characters behind it.
  std::string input;
  double value;
  std::string pending;
};

// A value out of range is still a number read: "1e400" gives infinity and "1e-400" zero, not an
// empty result. What cannot continue the number stays pending, so "1e-+5" gives 1 and leaves
// "e-+5".
const ReadCase kNumbers[] = {
    {"white space of every kind not skipped", " \t\n\r\v\f3.25x", 3.25, "x"},
    {"empty lines not skipped", "\n\n\n7\n", 7.0, "\n"},
    {"decimal comma taken as a point", "1,5", 1.0, ",5"},
    {"letter after the number consumed", "2x", 2.0, "x"},
    {"leading plus or point rejected", "+.5", 0.5, ""},
    {"trailing point rejected", "5.\n", 5.0, "\n"},
    {"sign of zero lost", "-0", -0.0, ""},
    {"capital exponent letter rejected", "1E-3", 0.001, ""},
    {"carriage return of CRLF taken into the number", "2\r\n", 2.0, "\r\n"},
    {"tab after the number consumed", "\t-4.5\t", -4.5, "\t"},
    {"digits summed in floating point", "0.3", 0.3, ""},
    {"leading zeros counted as significant", "00012.50", 12.5, ""},
    {"zeros after the point not scaled", "0.000123", 0.000123, ""},
    {"exponent with explicit plus", "12.5e+2", 1250.0, ""},
    {"exponent letter without digits swallowed", "1e", 1.0, "e"},
    {"exponent sign without digits swallowed", "1e+x", 1.0, "e+x"},
    {"exponent minus without digits swallowed", "7E-\n", 7.0, "E-\n"},
    {"second exponent sign taken for the first", "1e++x", 1.0, "e++x"},
    {"exponent sign pair taken apart", "1e-+5", 1.0, "e-+5"},
    {"exponent ends at a letter", "1e5x", 1e5, "x"},
    {"exact expansion of 0.1 misrounded",
     "0.1000000000000000055511151231257827021181583404541015625", 0.1, ""},
    {"overflow not infinite", "1e400", kInf, ""},
    {"sign lost on overflow", "-1e400", -kInf, ""},
    {"underflow not zero", "1e-400", 0.0, ""},
    {"negative underflow loses sign", "-1e-400", -0.0, ""},
    {"subnormals flushed to zero", "4.9e-324", 4.9e-324, ""},
    {"largest double taken for an overflow", "1.7976931348623157e308", DBL_MAX, ""},
    {"huge written exponent overflows the counter", "1e99999999999999999999999999", kInf, ""},
    {"huge negative written exponent overflows the counter", "1e-99999999999999999999999999", 0.0,
     ""},
    {"NUL after the number consumed or taken for the end",
     std::string("8\0"
                 "9",
                 3),
     8.0,
     std::string("\0"
                 "9",
                 2)},
    {"hexadecimal read beyond its leading 0", "0x1p3", 0.0, "x1p3"},
};

TEST(NumberReader, ReadsPlainDecimals) {
  for (const auto& c : kNumbers) {
    SCOPED_TRACE(c.catches);
    const Outcome outcome = read_from(c.input);
    // Ends the test on a missing value, since the next line dereferences it.
    ASSERT_TRUE(outcome.value.has_value()) << c.input;
    // 0.0 == -0.0 holds, so a comparison by value would let "-0" or "-1e-400" lose the sign
    // unnoticed.
    EXPECT_EQ(bits(*outcome.value), bits(c.value)) << c.input;
    EXPECT_EQ(outcome.pending, c.pending) << c.input;
  }
}

// An input where no number starts. Here pending differs from input just by leading white space,
// which is skipped even when the read then fails.
struct FailCase {
  const char* catches;
  std::string input;
  std::string pending;
};

// The literals with a NUL or a high byte are split before the 1, because the escape would
// otherwise take the digit in: "\01" is one character, not two.
const FailCase kNoNumbers[] = {
    {"letter consumed", "x1", "x1"},
    {"end of input taken for a number", "", ""},
    {"white space alone taken for a number", " \n\t", ""},
    {"white space kept pending", "   ,5", ",5"},
    {"lone minus consumed", "-", "-"},
    {"minus before a letter consumed", "-x", "-x"},
    {"double point read as a number", "..5", "..5"},
    {"double sign read as a number", "--1", "--1"},
    {"sign and point without digits", "+.e1", "+.e1"},
    {"exponent without mantissa taken for a number", "e5", "e5"},
    {"NUL byte consumed",
     std::string("\0"
                 "1",
                 2),
     std::string("\0"
                 "1",
                 2)},
    {"high byte consumed",
     "\xC3\xA4"
     "1",
     "\xC3\xA4"
     "1"},
    {"inf taken for a number", "inf", "inf"},
    {"nan taken for a number", "nan", "nan"},
};

TEST(NumberReader, LeavesEverythingButWhiteSpacePendingWhenNoNumberStarts) {
  for (const auto& c : kNoNumbers) {
    SCOPED_TRACE(c.catches);
    const Outcome outcome = read_from(c.input);
    EXPECT_FALSE(outcome.value.has_value());
    EXPECT_EQ(outcome.pending, c.pending);
  }
}

// Several reads from one input, as the dialogue makes them: each read starts where the last
// one stopped, and a failed read leaves the input as it found it for the next.
struct SequenceCase {
  const char* catches;
  const char* input;
  std::vector<std::optional<double>> reads;
  const char* pending;
};

// In "2x 3" the first read gives 2 and stops at the x; the second and third both fail there, so
// the 3 is not reached. In "-.x" each read has to pass the sign and the point before it can fail,
// and must put them back in their order.
const SequenceCase kSequences[] = {
    {"typed-ahead numbers lost between reads", "0 -3\t0   1\n", {0.0, -3.0, 0.0, 1.0}, "\n"},
    {"the failing character consumed by a later read",
     "2x 3\n",
     {2.0, std::nullopt, std::nullopt},
     "x 3\n"},
    {"sign and point not taken back for the next read",
     "-.x",
     {std::nullopt, std::nullopt, std::nullopt},
     "-.x"},
};

TEST(NumberReader, ReadsOneAfterAnotherFromWhereTheLastStopped) {
  for (const auto& c : kSequences) {
    SCOPED_TRACE(c.catches);
    InputFile file(c.input);
    // One stream for all reads of a case: a new one on the same file would lose the characters
    // taken back.
    InputStream in{file.get()};
    for (const auto& expected : c.reads) {
      const std::optional<double> value = read_number(in);
      ASSERT_EQ(value.has_value(), expected.has_value());
      if (value) {
        EXPECT_EQ(bits(*value), bits(*expected));
      }
    }
    EXPECT_EQ(unread_input(in), c.pending);
  }
}

// Halfway points between two doubles whose exact decimal expansion is long: read exactly,
// each is a tie and goes to the even neighbour below; one more digit 1 after it tips it up.
// A reader that kept fewer digits than the tie has would cut the expansion and misjudge
// one of the two. Digits and neighbours worked out with exact fractions, outside the code.
struct LongTie {
  const char* catches;
  std::string tie;  // the exact halfway point
  double below;     // its even neighbour, where the tie itself goes
  double above;     // where the tie followed by a 1 goes
};

// The first tie by hand: 600000000 lies between 2^29 and 2^30, where doubles are 2^-23 apart, so
// the halfway point is 2^-24 = 0.000000059604644775390625 above it. The zeros right after the
// point in the other two set the scale and are not among the digits counted.
const LongTie kLongTies[] = {
    {"digits past the 20th dropped (a tie of 33 digits)", "600000000.000000059604644775390625",
     0x1.1e1a300000000p+29, 0x1.1e1a300000001p+29},
    {"digits past the 100th dropped (a tie of 158 digits)",
     "0." + std::string(44, '0') +
         "210194769648722576196097632146341687552199425731787967239190664386386495155670627197"
         "24281334277684026454955781428404239241647388780620531179010868072509765625",
     0x1.8p-149, 0x1.8000000000001p-149},
    {"the 768th digit dropped (the longest tie there is: 768 digits)",
     "0." + std::string(307, '0') +
         "222507385850720064199176395546258779936602667813027328296362349540005779643539444484"
         "102225369938322261431279727704724131030539099297686371887094685146802422296858397735"
         "918514102854036197547684430319581327346934820113042116530855453208314936760676083249"
         "201067093840472615434740825730172168377656439210106482391161721588524757602313035270"
         "771562002841775343298712758123539074213191978739083589771549597066404661620550578925"
         "994422322342444472859570416955675758542375241712413480599907313780801813381104948904"
         "668664894425583448890100825972149614710420439919855653569753100552319354486638980954"
         "850896040660352681852824502078615102443513620912377597978521535770387775045705684361"
         "475530270683064113556748943345076587312006145811358486831521563686919762403704226016"
         "998291015625",
     0x0.ffffffffffffep-1022, 0x0.fffffffffffffp-1022},
};

TEST(NumberReader, RoundsLongTiesByEveryDigit) {
  for (const auto& c : kLongTies) {
    SCOPED_TRACE(c.catches);
    // No expected value is negative, so -1.0 makes a failed read show up as a mismatch.
    EXPECT_EQ(bits(read_from(c.tie).value.value_or(-1.0)), bits(c.below));
    EXPECT_EQ(bits(read_from(c.tie + "1").value.value_or(-1.0)), bits(c.above));
  }
}

// A double is decided by at most 768 significant digits; the reader keeps 768 and must still
// notice a non-zero digit far beyond them. 2^53 + 1 is a tie between 2^53 and 2^53 + 2.
TEST(NumberReader, RoundsTiesDecidedByDigitsFarBeyondTheKeptOnes) {
  // 16 digits and 800 zeros make 816, so the 1 appended below is the 817th digit, past the 768
  // kept.
  const std::string tie = "9007199254740993." + std::string(800, '0');
  EXPECT_EQ(read_from(tie).value, 9007199254740992.0);
  EXPECT_EQ(read_from(tie + "1").value, 9007199254740994.0);
  EXPECT_EQ(read_from("-" + tie + "1").value, -9007199254740994.0);
}

// Digits that are not kept must still count towards the power of ten. A 1 with a million zeros is
// 10^1000000, which e-1000000 brings back to 1; 0.25 * 10^-1000000 times 10^1000001 is 2.5.
// Without an exponent such lengths overflow to infinity or vanish to 0.
TEST(NumberReader, ScalesByDigitsBeyondTheKeptOnes) {
  const std::string zeros(1000000, '0');
  EXPECT_EQ(read_from("1" + zeros + "e-1000000").value, 1.0);
  EXPECT_EQ(read_from("0." + zeros + "25e1000001").value, 2.5);
  EXPECT_EQ(read_from("1" + zeros).value, kInf);
  EXPECT_EQ(read_from("0." + zeros + "1").value, 0.0);
}

// The program never sets a locale, but the reader must not depend on one being set either.
TEST(NumberReader, IgnoresTheLocalesDecimalComma) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
  }
  const Outcome point = read_from("1.5");
  const Outcome comma = read_from("1,5");
  // Set back before the checks, since the locale belongs to the whole process and would reach
  // tests that run after this one.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(point.value, 1.5);
  EXPECT_EQ(point.pending, "");
  EXPECT_EQ(comma.value, 1.0);
  EXPECT_EQ(comma.pending, ",5");
}

}  // namespace
}  // namespace kurve
