// The reader of school notation: what a student types, read into exact values, or the one
// sentence that says where it cannot be read.
#include "answers/answer.hpp"

#include <gtest/gtest.h>

#include "answers/answer_text.hpp"

namespace kurve {
namespace {

using test_support::answer_text;

// One row of the tables below. Readable and unreadable input share this type because answer_text
// turns either outcome into one string, so a single comparison serves both.
struct ReadCase {
  // Describes the error that would make the row fail, so many entries read as the opposite of what
  // is expected.
  const char* catches;
  const char* text;
  // The kind of answer asked for decides what may be read: "2x" is refused as a Number, while
  // terms with x are what a Polynomial expects.
  Expect expect;
  // "r" stands for the root and a digit after x for the power: "(2+1r19)/3" is (2 + √19)/3, and
  // "3x2" is 3x². A number after "~" counts the decimals typed.
  const char* read;  // answer_text: the values, or the sentence
};

// A typed decimal keeps both its exact value and its number of places: "0,67" gives 67/100~2. Once
// it is calculated with, the places are dropped, so 2·0,5 is plain 1. Roots are joined by value
// without making the radicand as small as possible: √8 − √2 equals √2 and is expected as √8/2. A
// surd in a denominator is cleared by its conjugate: 1/(1 + √2) = (1 − √2)/(1 − 2) = −1 + √2. In a
// chain such as 2/3 ≈ 0,67 the last number counts.
constexpr ReadCase kNumbers[] = {
    {"a whole number read as a decimal", "12", Expect::Number, "12"},
    {"the decimal comma taken for a separator", "0,67", Expect::Number, "67/100~2"},
    {"the decimal point not read", "1.5", Expect::Number, "3/2~1"},
    {"a fraction's sign lost (the typographic minus)", "\u22127/27", Expect::Number, "-7/27"},
    {"the hyphen-minus not read as a minus", "-7/27", Expect::Number, "-7/27"},
    {"a word processor's en dash not read as a minus", "\u20137/27", Expect::Number, "-7/27"},
    {"a fraction not in lowest terms, so unequal to its value", "4/6", Expect::Number, "2/3"},
    {"√ not read", "\u221a19", Expect::Number, "(0+1r19)"},
    {"sqrt() not read", "sqrt(19)", Expect::Number, "(0+1r19)"},
    {"a product without a sign not read", "2\u221a3", Expect::Number, "(0+2r3)"},
    {"the root of a square kept as a root", "\u221a16", Expect::Number, "4"},
    {"the root of a fraction: √(n/d) = √(nd)/d", "\u221a(3/4)", Expect::Number, "(0+1r12)/4"},
    {"a sum of a fraction and a root over the same denominator", "2/3 + \u221a19/3", Expect::Number,
     "(2+1r19)/3"},
    {"√8 and √2 not seen as one field", "\u221a8 \u2212 \u221a2", Expect::Number, "(0+1r8)/2"},
    {"a quotient by a surd not made rational", "1/(1 + \u221a2)", Expect::Number, "(-1+1r2)"},
    {"minus binding tighter than the power: −2² is −4", "\u22122\u00b2", Expect::Number, "-4"},
    {"a decimal times a whole number taken for a typed decimal", "2\u00b70,5", Expect::Number, "1"},
    {"a leading x = not skipped", "x\u2081 = \u2212\u221a3", Expect::Number, "(0-1r3)"},
    {"a chain read at its first number, not its last", "2/3 \u2248 0,67", Expect::Number,
     "67/100~2"},
    {"the point (0 | y) of Sᵧ not read", "S\u1d67(0 | 1,5)", Expect::Number, "Sy(0|3/2~1)"},
};

// Items keep the order typed, and ± yields the plus value first. A comma separates items where no
// decimal could continue, as before a name or ±, and in a point where a blank follows: H(−1, 2,5)
// has y = 2,5. Between plain numbers it is refused, see "1, 5" among the unreadable rows. A
// multiplicity belongs to the zero before it and appears as "*2". The empty set is the single word
// "none", which differs from a blank answer. A chain of points, like one of numbers, yields its
// last member but keeps the name from the first.
constexpr ReadCase kLists[] = {
    {"a pair (2 ± √7)/3 read as one number", "(2 \u00b1 \u221a7)/3", Expect::Numbers,
     "(2+1r7)/3 ; (2-1r7)/3"},
    {"± before a root alone", "x = \u00b1\u221a3", Expect::Numbers, "(0+1r3) ; (0-1r3)"},
    {"a list's order changed", "\u221a3; 0; \u2212\u221a3", Expect::Numbers,
     "(0+1r3) ; 0 ; (0-1r3)"},
    {"a decimal comma in a list split at the comma", "1,5; 2", Expect::Numbers, "3/2~1 ; 2"},
    {"each item's x₁ = not skipped", "x\u2081 = 1; x\u2082 = 2", Expect::Numbers, "1 ; 2"},
    {"a comma before a name refused as if a decimal could go on", "x\u2081 = \u22122, x\u2082 = 1",
     Expect::Numbers, "-2 ; 1"},
    {"a comma between points refused", "H(\u22121 | 2), T(1 | \u22122)", Expect::Points,
     "H(-1|2) ; T(1|-2)"},
    {"a comma before \u00b1 refused", "0, \u00b1\u221a3", Expect::Numbers, "0 ; (0+1r3) ; (0-1r3)"},
    {"a zero's point not read", "N\u2081(\u22121 | 0); N2(1;0)", Expect::Numbers,
     "N(-1|0) ; N(1|0)"},
    {"the multiplicity said after a zero lost", "1 doppelt; 2", Expect::Numbers, "1 *2 ; 2"},
    {"a multiplicity in brackets taken for a factor", "\u22121 (einfach); 2 (doppelt)",
     Expect::Numbers, "-1 *1 ; 2 *2"},
    {"a multiplicity as a number and \"fach\" not read", "2 (3-fach); 1 2fache Nullstelle",
     Expect::Numbers, "2 *3 ; 1 *2"},
    {"a set's braces not read", "L = {1; 2}", Expect::Numbers, "1 ; 2"},
    {"\"und\" not read as a separator", "1 und 2", Expect::Numbers, "1 ; 2"},
    {"\"keine\" not read as the empty set", "keine Nullstellen", Expect::Numbers, "none"},
    {"∅ not read as the empty set", "\u2205", Expect::Numbers, "none"},
    {"a point's name not read", "H(\u22121 | 2); T(1|-2)", Expect::Points, "H(-1|2) ; T(1|-2)"},
    {"a point's name in full not read", "Hochpunkt(\u22121; 2)", Expect::Points, "H(-1|2)"},
    {"a point's name before = or \u2248 skipped as a label",
     "H \u2248 (\u22121 | 2); T = (1 | \u22122)", Expect::Points, "H(-1|2) ; T(1|-2)"},
    {"a chain of points read at its first", "W(2/3 | 1) \u2248 (0,67 | 1)", Expect::Points,
     "W(67/100~2|1)"},
    {"a name in words before the point's name not read", "Hochpunkt H(\u22121 | 2)", Expect::Points,
     "H(-1|2)"},
    {"a point's index kept in its name", "T\u2081(1 | \u22122)", Expect::Points, "T(1|-2)"},
    {"a point as English books write it not read", "H(\u22121, 2,5)", Expect::Points,
     "H(-1|5/2~1)"},
};

// Terms come out by falling power with zero terms left out, so x(x − 1) is "1x2 -1x1". Unlike a
// product of two numbers, a factor x² leaves a coefficient's typed places intact: 0,5x² stays
// 1/2~1. With several equals signs the term after the last one counts, and what precedes it is
// taken as a label or working.
constexpr ReadCase kPolynomials[] = {
    {"x² not read", "3x\u00b2 \u2212 4x + 1", Expect::Polynomial, "3x2 -4x1 1"},
    {"x^2 and no blanks not read", "3x^2-4x+1", Expect::Polynomial, "3x2 -4x1 1"},
    {"f′(x) = not skipped", "f\u2032(x) = 6x \u2212 4", Expect::Polynomial, "6x1 -4"},
    {"an ASCII prime and * not read", "f'(x)=3*x^2 - 3", Expect::Polynomial, "3x2 -3"},
    {"a phone's apostrophe for the prime not read", "f\u2019(x) = 3x\u00b2", Expect::Polynomial,
     "3x2"},
    {"a German keyboard's accent for the prime not read", "f\u00b4(x) = 3x\u00b2",
     Expect::Polynomial, "3x2"},
    {"a double quote for f\u2033 not read", "f\"(x) = 6x", Expect::Polynomial, "6x1"},
    {"a phone's quote for f\u2033 not read", "f\u201d(x) = 6x", Expect::Polynomial, "6x1"},
    {"a typed decimal before x² forgotten", "0,5x\u00b2 + 1.25", Expect::Polynomial,
     "1/2~1x2 5/4~2"},
    {"a product of brackets not multiplied out", "x(x \u2212 1)", Expect::Polynomial, "1x2 -1x1"},
    {"the working before the last = taken", "t(x) = \u22123(x \u2212 0) + 0 = \u22123x",
     Expect::Polynomial, "-3x1"},
};

// German and English brackets end in one form, where "(" and ")" mean open: ]−∞; 2/3] and (−∞,
// 2/3] give the same text. The word "und" has two readings. For x > −1 und x < 1 the bounds
// overlap and form (−1;1); for x < −1 und x > 1 no x meets both, so two intervals are expected. In
// a curvature the word may stand before or after its interval, and alone it covers ℝ. A Range can
// also be a single number, as {5} for a constant.
constexpr ReadCase kIntervals[] = {
    {"the German interval with reversed brackets", "]\u2212\u221e; 2/3]", Expect::Intervals,
     "(-inf;2/3]"},
    {"the English interval with a comma", "(\u2212\u221e, 2/3]", Expect::Intervals, "(-inf;2/3]"},
    {"an inequality x < c", "x < 2/3", Expect::Intervals, "(-inf;2/3)"},
    {"x ≥ c closed at c", "x \u2265 -1", Expect::Intervals, "[-1;inf)"},
    {"a chain a ≤ x ≤ b", "\u22121 \u2264 x \u2264 1", Expect::Intervals, "[-1;1]"},
    {"a chain with > read the wrong way round", "1 > x > -1", Expect::Intervals, "(-1;1)"},
    {"∪ and inf not read", "]-inf; -1] \u222a [1; \u221e[", Expect::Intervals,
     "(-inf;-1] ; [1;inf)"},
    {"ℝ and R not read", "R", Expect::Intervals, "R"},
    {"two bounds joined by \"und\" read as two intervals", "x > \u22121 und x < 1",
     Expect::Intervals, "(-1;1)"},
    {"\"und\" between two intervals taken for both bounds", "x < \u22121 und x > 1",
     Expect::Intervals, "(-inf;-1) ; (1;inf)"},
    {"U for ∪, as a keyboard without ∪ writes it", "]-inf; -1] U [1; \u221e[", Expect::Intervals,
     "(-inf;-1] ; [1;inf)"},
    {"\"f\u00fcr\" before an interval not read", "f\u00fcr x < \u22121 und x > 1",
     Expect::Intervals, "(-inf;-1) ; (1;inf)"},
    {"x \u2208 before an interval not read", "x \u2208 ]\u22121; 1[", Expect::Intervals, "(-1;1)"},
    {"x \u2208 \u211d in a curvature not read", "links f\u00fcr x \u2208 \u211d", Expect::Curvature,
     "left R"},
    {"a surd as an end", "((2-\u221a7)/3; 1]", Expect::Intervals, "((2-1r7)/3;1]"},
    {"the range's y not read as the variable", "y \u2264 4", Expect::Range, "(-inf;4]"},
    {"the range of a constant {c}", "W_f = {5}", Expect::Range, "5"},
    {"curvature: word, für, inequality", "rechtsgekr\u00fcmmt f\u00fcr x < 0; links f\u00fcr x > 0",
     Expect::Curvature, "right (-inf;0) ; left (0;inf)"},
    {"curvature: inequality, colon, word", "x > 0: links", Expect::Curvature, "left (0;inf)"},
    {"curvature: two parts with a comma", "rechts f\u00fcr x < 0, links f\u00fcr x > 0",
     Expect::Curvature, "right (-inf;0) ; left (0;inf)"},
    {"curvature on ℝ by a word alone", "linksgekr\u00fcmmt", Expect::Curvature, "left R"},
};

// The sentences are compared character for character. "Nach" quotes what was read up to the
// trouble, "In" quotes the expression that cannot be evaluated, and "Am Anfang" is used where
// nothing came before. A long prefix is cut from the front behind "…", keeping the part next to
// the trouble. Several rows pin limits from just outside: x^5 exceeds the highest power 4, and the
// long number has 41 digits where 40 are allowed. The last row consists of blanks, including a
// no-break space, and must count as unanswered rather than as an error.
constexpr ReadCase kUnreadable[] = {
    {"a fraction without its denominator read as a number", "2/", Expect::Number,
     "Nach \u201e2/\u201c fehlt der Nenner."},
    {"an open bracket left open", "(2", Expect::Number,
     "Nach \u201e(2\u201c fehlt die schlie\u00dfende Klammer \u201e)\u201c."},
    {"a division by 0 taken for a number", "1/0", Expect::Number,
     "In \u201e1/0\u201c wird durch 0 geteilt."},
    {"two roots combined into a wrong one", "\u221a2 + \u221a3", Expect::Number,
     "In \u201e\u221a2 + \u221a3\u201c stehen zwei verschiedene Wurzeln, die sich nicht "
     "zusammenfassen lassen."},
    {"the root of a negative number", "\u221a(\u22123)", Expect::Number,
     "In \u201e\u221a(\u22123)\u201c steht eine negative Zahl unter der Wurzel."},
    {"a polynomial's degree unbounded", "x^5", Expect::Polynomial,
     "In \u201ex^5\u201c wird der Exponent h\u00f6her als 4."},
    {"a power that would grow without bound", "99^9^9", Expect::Number,
     "Nach \u201e99^9\u201c l\u00e4sst sich \u201e^\u201c nicht lesen."},
    {"1/x taken as a polynomial", "1/x", Expect::Polynomial,
     "In \u201e1/x\u201c wird durch einen Term mit x geteilt: das ist kein Polynom."},
    {"a term with x taken for a number", "2x", Expect::Number,
     "Am Anfang ist eine Zahl gefragt, kein Term mit x."},
    {"a power typed as x2 said only to be unreadable", "3x2 \u2212 3", Expect::Polynomial,
     "Nach \u201e3\u201c l\u00e4sst sich \u201ex2\u201c nicht lesen: schreibe x^2 oder x\u00b2."},
    {"x2 at the start said only to be no number", "x3 \u2212 3x", Expect::Polynomial,
     "Am Anfang fehlt eine Zahl, nicht \u201ex3\u201c: schreibe x^3 oder x\u00b3."},
    {"two points without \";\" said to be unreadable, not to lack it", "H(1 | 2) T(3 | 4)",
     Expect::Points, "Nach \u201eH(1 | 2)\u201c fehlt ein \u201e;\u201c."},
    {"two numbers without an operator multiplied", "1 2", Expect::Numbers,
     "Nach \u201e1\u201c fehlt ein Rechenzeichen oder ein \u201e;\u201c."},
    {"a comma between items read as a decimal comma", "1, 5", Expect::Numbers,
     "Nach \u201e1\u201c steht ein Komma: trenne die Angaben mit \u201e;\u201c, ein Komma steht "
     "nur in Dezimalzahlen."},
    {"a comma after a curvature's interval not said as after a list's item",
     "links f\u00fcr x < 1, 5", Expect::Curvature,
     "Nach \u201elinks f\u00fcr x < 1\u201c steht ein Komma: trenne die Angaben mit \u201e;\u201c, "
     "ein Komma steht nur in Dezimalzahlen."},
    {"a second ± read as the first", "\u00b11 \u00b1 \u221a2", Expect::Numbers,
     "Nach \u201e\u00b11\u201c steht ein zweites \u201e\u00b1\u201c: schreibe die Zahlen einzeln."},
    {"a point without its closing bracket", "(1 | 2", Expect::Points,
     "Nach \u201e(1 | 2\u201c fehlt die schlie\u00dfende Klammer \u201e)\u201c des Punkts."},
    {"an unknown name taken for a point's kind", "Q(1|2)", Expect::Points,
     "\u201eQ\u201c ist hier kein Name eines Punkts: H, T, S, W oder N."},
    {"[−∞ taken as an interval", "[\u2212\u221e; 2]", Expect::Intervals,
     "In \u201e[\u2212\u221e; 2]\u201c ist das Intervall bei \u221e geschlossen: es ist dort "
     "offen, "
     "]\u2212\u221e; \u2026 und \u2026; \u221e[."},
    {"a point's comma without a blank read one way of two", "(1,5,2)", Expect::Points,
     "Nach \u201e(1,5\u201c fehlt \u201e|\u201c zwischen x und y."},
    {"an equation f\u2032(x) = 0 read as the term 0", "3x\u00b2 \u2212 3 = 0", Expect::Polynomial,
     "Nach \u201e3x\u00b2 \u2212 3 =\u201c steht 0: gefragt ist der Term, keine Gleichung."},
    {"a bracketed decimal said to lack an interval after it", "(\u22122,1)", Expect::Intervals,
     "\u201e(\u22122,1)\u201c ist eine Zahl mit Dezimalkomma, kein Intervall: trenne die Grenzen "
     "mit \u201e;\u201c."},
    {"a decimal comma taken for the interval's separator", "(1,2]", Expect::Intervals,
     "Nach \u201e(1,2\u201c fehlt \u201e;\u201c zwischen den Grenzen."},
    {"two relations that point apart", "2 < x > 3", Expect::Intervals,
     "Nach \u201e2 < x\u201c zeigen die zwei Zeichen in verschiedene Richtungen."},
    {"a curvature without its word", "x < 0", Expect::Curvature,
     "Nach \u201ex < 0\u201c fehlt, ob der Graph links- oder rechtsgekr\u00fcmmt ist."},
    {"a number of more digits than the limit", "12345678901234567890123456789012345678901",
     Expect::Number, "Am Anfang steht eine Zahl mit mehr als 40 Ziffern."},
    {"a long prefix quoted whole", "1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9/", Expect::Number,
     "Nach \u201e\u2026+ 4 + 5 + 6 + 7 + 8 + 9/\u201c fehlt der Nenner."},
    {"nothing typed taken for an answer", "  \u00a0 ", Expect::Number, "blank"},
};

// Takes a pointer range because the tables differ in length; end is one past the last row and is
// not read.
void expect_reads(const ReadCase* begin, const ReadCase* end) {
  for (const ReadCase* c = begin; c != end; ++c) {
    // The two traces nest, so a failing row is reported with both its mistake and the typed text.
    // Without them each failure would point at the same comparison below.
    SCOPED_TRACE(c->catches);
    SCOPED_TRACE(c->text);
    // answer_text returns a std::string, so this compares characters, not the addresses of two
    // literals. EXPECT rather than ASSERT lets the remaining rows run after a failure.
    EXPECT_EQ(answer_text(read_answer(c->text, c->expect)), c->read);
  }
}

TEST(Reader, ReadsNumbersInEveryFormASchoolWrites) {
  // The bounds come from the array's type, so a row added to the table is tested without a change
  // here.
  expect_reads(std::begin(kNumbers), std::end(kNumbers));
}
TEST(Reader, ReadsListsPairsAndNamedPoints) {
  expect_reads(std::begin(kLists), std::end(kLists));
}
TEST(Reader, ReadsPolynomials) {
  expect_reads(std::begin(kPolynomials), std::end(kPolynomials));
}
// This table mixes Intervals, Range and Curvature; each row carries its own kind, so one loop can
// serve the three.
TEST(Reader, ReadsIntervalsInequalitiesAndCurvature) {
  expect_reads(std::begin(kIntervals), std::end(kIntervals));
}
// The wording is part of what is tested: a sentence changed in the reader needs the same change in
// its row.
TEST(Reader, SaysWhereItCannotRead) {
  expect_reads(std::begin(kUnreadable), std::end(kUnreadable));
}

// The limits that keep every answer's work bounded: its length, its numbers' length.
TEST(Reader, RefusesWhatWouldCostMoreThanAnAnswerMay) {
  // 301 characters is one more than the limit. The text also has far more than 40 digits, so
  // expecting the sentence about length shows that this limit is reported before the one on a
  // number's digits.
  std::string long_answer(301, '1');
  EXPECT_EQ(answer_text(read_answer(long_answer, Expect::Number)),
            "Die Antwort ist zu lang: h\u00f6chstens 300 Zeichen.");
  // 2^512 and more: (10^39)^9 is 1053 bits, refused on the way, not computed.
  EXPECT_EQ(answer_text(read_answer("(10^9)^9 \u00b7 (10^9)^9", Expect::Number)),
            "In \u201e(10^9)^9 \u00b7 (10^9)^9\u201c werden die Zahlen zu lang zum Pr\u00fcfen.");
}

}  // namespace
}  // namespace kurve
