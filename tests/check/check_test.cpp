// A student's answers checked, step by step: answers right in several forms, rounded, too
// coarse, of the wrong sign or order, with a zero missing or one too many, and unreadable,
// each with its verdict, its sentence and its hint.
#include "check/check.hpp"

#include <gtest/gtest.h>

#include "report/analysis.hpp"

namespace kurve {
namespace {

// Coefficients run from the constant upwards, so the index is the power: {0, −3, 0, 1} is 0 − 3x +
// 0x² + 1x³.
constexpr Coefficients kCubic{0, -3, 0, 1};  // x³ − 3x: ±√3, 0; H(−1 | 2), T(1 | −2)
// f′ = 3x² − 4x − 5 and f″ = 6x − 4, so the inflection point is W(2/3 | 56/27). The extreme points
// are irrational while the zeros −2, 1 and 3 are whole, which lets one function serve exact,
// rounded and coarse answers.
constexpr Coefficients kThreeRoots{6, -5, -2, 1};  // (x + 2)(x − 1)(x − 3); f′ = 0 at (2 ± √19)/3
// Here f″ = 2 has no zero, so there is neither an inflection point nor a tangent through one.
constexpr Coefficients kParabola{0, -2, 1, 0};  // x² − 2x: T(1 | −1), W_f = [−1; ∞[
// f′ = 3x² is 0 at x = 0 but positive on both sides, so f rises on the whole of ℝ.
constexpr Coefficients kCube{0, 0, 0, 1};       // x³: the saddle S(0 | 0)
// The candidates for a rational zero are ±1 and ±5, and f gives −6, −4, 110 and −120 there. The
// zero lies between f(2) = −1 and f(3) = 16.
constexpr Coefficients kIrrational{-5, -2, 0,
                                   1};  // x³ − 2x − 5: one zero ≈ 2.0945515, not rational
constexpr Coefficients kEightCube{-8, 0, 0, 1};     // x³ − 8: its zero 2, found as x³ = 8
constexpr Coefficients kSquare{1, -2, 1, 0};        // (x − 1)²: the double zero 1
constexpr Coefficients kNoZero{1, 0, 1, 0};         // x² + 1
// Its derivative is 0.5x + 0.5, whose coefficients are decimals but must still compare exactly.
constexpr Coefficients kDecimals{0, 0.5, 0.25, 0};  // 0.25x² + 0.5x
constexpr Coefficients kConstant{5, 0, 0, 0};

// One answer to one field of one function, with the three texts the check must give back. Plain
// pointers keep the rows constexpr, so the tables are built at compile time.
struct CheckCase {
  // Says what would have gone wrong if the row fails; it is printed with the failure and takes no
  // part in the comparison.
  const char* catches;
  Coefficients f;
  Field field;
  const char* answer;
  // The verdict as verdict_name spells it: right, rounded, coarse, wrong, incomplete or
  // unreadable.
  const char* verdict;
  const char* sentence;
  // Empty in the rows whose verdict is right, rounded, coarse or unreadable; a wrong or incomplete
  // answer expects a hint on how to go on.
  const char* hint;
};

// Takes the way from coefficients to verdict in one call: analyse solves f, examine prepares that
// result for checking, and check_field weighs the typed answer against it. The function is
// analysed afresh for each answer, so no row depends on the one before. Without a fourth argument
// the hints follow the default settings.
FieldCheck checked(Coefficients f, Field field, const char* answer, const Settings& settings = {}) {
  const Analysis analysis = analyse(f);
  const Examination examination = examine(analysis);
  return check_field(field, answer, examination, settings);
}

// Takes a pair of pointers so that tables of different lengths can share it; end is one past the
// last row. It passes no settings on, so rows that need another choice must call checked
// themselves.
void expect_checks(const CheckCase* begin, const CheckCase* end) {
  for (const CheckCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->catches);
    // The answer is traced as well, because it is what identifies the input when a verdict
    // differs.
    SCOPED_TRACE(c->answer);
    const FieldCheck check = checked(c->f, c->field, c->answer);
    // EXPECT rather than ASSERT: a wrong verdict still shows its sentence and hint, and the rows
    // after it still run.
    EXPECT_EQ(verdict_name(check.verdict), c->verdict);
    EXPECT_EQ(check.sentence, c->sentence);
    EXPECT_EQ(check.hint, c->hint);
  }
}

// The usual sentence for a right answer, though not the sole one: intervals that end at a saddle
// are right with an explanation of their own.
constexpr const char* kRight = "Richtig.";
constexpr const char* kRoundedRight = "Richtig gerundet.";
// Given for answers whose digits are correct but too few: one decimal place is coarse, two are
// enough.
constexpr const char* kTooCoarse = "Zu ungenau: runde auf mindestens zwei Nachkommastellen.";

// With kThreeRoots, f′ = 3x² − 4x − 5, f″ = 6x − 4 and f‴ = 6. An answer is compared as a
// polynomial, so order and unmultiplied products do not matter. An answer that equals another
// derivative is named as that one; otherwise the sentence names a term that differs and the hint
// the term it comes from: 3x² + 4x − 5 differs at x, which is the derivative of −2x². In 3x² − 4x
// + 1 the 1 is −5 + 6, f's constant carried along.
constexpr CheckCase kDerivatives[] = {
    {"f′ compared as a string", kThreeRoots, Field::F1, "3x^2-4x-5", "right", kRight, ""},
    {"f′ in another order", kThreeRoots, Field::F1, "f\u2032(x) = \u22125 \u2212 4x + 3x\u00b2",
     "right", kRight, ""},
    {"a product not multiplied out", kThreeRoots, Field::F1, "3\u00b7x\u00b7x \u2212 4x \u2212 5",
     "right", kRight, ""},
    {"a typed decimal's f′ not exact", kDecimals, Field::F1, "0,5x + 0,5", "right", kRight, ""},
    {"the wrong sign's term not named", kThreeRoots, Field::F1, "3x\u00b2 + 4x \u2212 5", "wrong",
     "Der Summand mit x stimmt nicht.", "Pr\u00fcfe die Ableitung von \u22122x\u00b2."},
    {"f's constant kept in f′", kThreeRoots, Field::F1, "3x\u00b2 \u2212 4x + 1", "wrong",
     "Die Zahl ohne x stimmt nicht.", "Pr\u00fcfe die Ableitung von \u22125x."},
    {"the exponents not lowered", kThreeRoots, Field::F1, "3x\u00b3 \u2212 4x\u00b2 \u2212 5x",
     "wrong", "Der Summand mit x\u00b3 stimmt nicht.", "Beim Ableiten sinkt jeder Exponent um 1."},
    {"f″ taken for f′", kThreeRoots, Field::F1, "6x \u2212 4", "wrong",
     "Das ist f\u2033, gefragt ist f\u2032.", "Leite f nur einmal ab."},
    {"f′ taken for f″", kThreeRoots, Field::F2, "3x\u00b2 \u2212 4x \u2212 5", "wrong",
     "Das ist f\u2032, gefragt ist f\u2033.", "Leite f\u2032 ab."},
    {"f‴ compared wrongly", kThreeRoots, Field::F3, "6", "right", kRight, ""},
    {"f‴ of 0 for a cubic", kThreeRoots, Field::F3, "0", "wrong", "Die Zahl ohne x stimmt nicht.",
     "Pr\u00fcfe die Ableitung von 6x."},
    {"an unfinished f′ given a verdict", kThreeRoots, Field::F1, "3x^2 - 4x -", "unreadable",
     "Nach \u201e3x^2 - 4x -\u201c fehlt eine Zahl.", ""},
};

// Rounding is weighed digit by digit. √3 = 1.73205…, so 1,73 and 1,732 are rounded, 1,7 is coarse
// and 1,74 wrong; the zero 2.0945515… accepts 2,09 and 2,095 but not 2,094, which is merely cut
// off. The hint follows the function's own way of solution: factor out x for kCubic, try divisors
// for kThreeRoots, approximate for kIrrational. A 2 in place of −2 gets the sign's hint, while 6,
// the negative of no zero, gets the general one. A double zero may be listed once or twice, a
// simple one once.
constexpr CheckCase kAxes[] = {
    {"exact zeros in another form", kCubic, Field::Zeros,
     "x\u2081 = \u2212sqrt(3); x\u2082 = 0; x\u2083 = sqrt(3)", "right", kRight, ""},
    {"a pair ±√3 not read as two", kCubic, Field::Zeros, "0; \u00b1\u221a3", "right", kRight, ""},
    {"the order of the zeros weighed", kCubic, Field::Zeros, "\u221a3; \u2212\u221a3; 0", "right",
     kRight, ""},
    {"zeros as points on the x-axis", kCubic, Field::Zeros,
     "N(0 | 0); N(\u221a3 | 0); N(\u2212\u221a3|0)", "right", kRight, ""},
    {"two decimals of a root not taken as rounded", kCubic, Field::Zeros, "\u22121,73; 0; 1,73",
     "rounded", kRoundedRight, ""},
    {"three decimals with the point", kCubic, Field::Zeros, "-1.732; 0; 1.732", "rounded",
     kRoundedRight, ""},
    {"one decimal taken as rounded enough", kCubic, Field::Zeros, "\u22121,7; 0; 1,7", "coarse",
     kTooCoarse, ""},
    {"a digit rounded the wrong way taken as rounded", kCubic, Field::Zeros, "\u22121,74; 0; 1,74",
     "wrong", "\u201e\u22121,74\u201c ist keine Nullstelle.",
     "Setze den Faktor in der Klammer gleich 0 und l\u00f6se diese Gleichung."},
    {"x factored out again where 0 is found and the bracket is left", kCubic, Field::Zeros,
     "0; \u00b13", "wrong", "\u201e\u00b13\u201c ist keine Nullstelle.",
     "Setze den Faktor in der Klammer gleich 0 und l\u00f6se diese Gleichung."},
    {"a zero of the wrong sign without the sign's hint", kThreeRoots, Field::Zeros, "2; 1; 3",
     "wrong", "\u201e2\u201c ist keine Nullstelle.", "Pr\u00fcfe das Vorzeichen."},
    {"a missing zero not said", kThreeRoots, Field::Zeros, "1; 3", "incomplete",
     "Eine Nullstelle fehlt.",
     "Finde eine Nullstelle durch Probieren (Teiler der Zahl ohne x), teile f durch "
     "(x \u2212 x\u2081) und l\u00f6se den Quotienten mit der p-q-Formel."},
    {"an extra zero not said", kThreeRoots, Field::Zeros, "\u22122; 1; 3; 6", "wrong",
     "\u201e6\u201c ist keine Nullstelle.",
     "Finde eine Nullstelle durch Probieren (Teiler der Zahl ohne x), teile f durch "
     "(x \u2212 x\u2081) und l\u00f6se den Quotienten mit der p-q-Formel."},
    {"a simple zero counted twice", kThreeRoots, Field::Zeros, "1; 1; 3; \u22122", "wrong",
     "\u201e1\u201c steht zweimal.", "Nenne jede Nullstelle einmal."},
    {"a double zero listed once taken as missing one", kSquare, Field::Zeros, "1", "right", kRight,
     ""},
    {"a double zero listed twice taken for a zero said twice", kSquare, Field::Zeros, "1; 1",
     "right", kRight, ""},
    {"a double zero's multiplicity not weighed", kSquare, Field::Zeros, "1 einfach", "wrong",
     "Die Vielfachheit von \u201e1 einfach\u201c stimmt nicht.",
     "Z\u00e4hle, wie oft der Linearfaktor (x \u2212 x\u2080) in f steckt."},
    {"a zero that is no fraction rounded compared in floating point", kIrrational, Field::Zeros,
     "2,09", "rounded", kRoundedRight, ""},
    {"a cubic's zero rounded to three decimals", kIrrational, Field::Zeros, "2,095", "rounded",
     kRoundedRight, ""},
    {"a cubic's zero cut off, not rounded", kIrrational, Field::Zeros, "2,094", "wrong",
     "\u201e2,094\u201c ist keine Nullstelle.",
     "f hat keine rationale Nullstelle: n\u00e4here jede an, etwa durch Intervallhalbierung, auf "
     "mindestens zwei Nachkommastellen."},
    {"a root taken for a cubic's zero", kIrrational, Field::Zeros, "\u221a3", "wrong",
     "\u201e\u221a3\u201c ist keine Nullstelle.",
     "f hat keine rationale Nullstelle: n\u00e4here jede an, etwa durch Intervallhalbierung, auf "
     "mindestens zwei Nachkommastellen."},
    {"an isolated zero not compared exactly with a fraction", kEightCube, Field::Zeros, "2",
     "right", kRight, ""},
    {"no zeros said where there are none", kNoZero, Field::Zeros, "keine", "right", kRight, ""},
    {"\"keine\" where there are zeros", kThreeRoots, Field::Zeros, "keine", "wrong",
     "Falsch: f hat Nullstellen.",
     "Finde eine Nullstelle durch Probieren (Teiler der Zahl ohne x), teile f durch "
     "(x \u2212 x\u2081) und l\u00f6se den Quotienten mit der p-q-Formel."},
    {"a zero's point off the x-axis", kCubic, Field::Zeros, "(\u221a3 | 1); 0; \u2212\u221a3",
     "wrong", "Eine Nullstelle liegt auf der x-Achse, \u201e(\u221a3 | 1)\u201c nicht.",
     "Der Punkt einer Nullstelle x\u2080 ist (x\u2080 | 0)."},
    {"an unfinished list given a verdict", kCubic, Field::Zeros, "\u221a3; 0;", "unreadable",
     "Nach \u201e\u221a3; 0;\u201c fehlt eine Zahl.", ""},
    {"Sᵧ as a number", kThreeRoots, Field::Sy, "6", "right", kRight, ""},
    {"Sᵧ as a point", kThreeRoots, Field::Sy, "S_y(0 | 6)", "right", kRight, ""},
    {"Sᵧ's coordinates swapped", kThreeRoots, Field::Sy, "(6 | 0)", "wrong",
     "S\u1d67 liegt auf der y-Achse: dort ist x = 0.", "Setze x = 0 in f ein."},
    {"Sᵧ of the wrong sign", kThreeRoots, Field::Sy, "\u22126", "wrong", "S\u1d67 stimmt nicht.",
     "Setze x = 0 in f ein."},
};

// The extreme points of kThreeRoots are about (2.1196 | −4.0607) and (−0.7863 | 8.2088), which
// gives the rounded and the coarse rows. When x is right and y wrong, the hint depends on where
// the y came from. On kCubic at x = −1, f is 2, f′ is 0 and f″ is −6: y = 0 points to f′, −6 to
// f″, −2 to a sign, and 3 to plain arithmetic. T(0 | 0) is refused on both functions with
// different hints: f′(0) is −3 for kCubic, but for kCube f′ and f″ are both 0, so the sign change
// has to decide.
constexpr CheckCase kExtrema[] = {
    {"exact points compared as rounded", kThreeRoots, Field::Extrema,
     "T((2+\u221a19)/3 | (56\u221238\u221a19)/27); H((2\u2212\u221a19)/3 | (56+38\u221a19)/27)",
     "right", kRight, ""},
    {"a sum of parts not equal to the fraction's form", kThreeRoots, Field::Extrema,
     "H(2/3 \u2212 \u221a19/3 | 56/27 + 38/27\u00b7\u221a19); Tiefpunkt(2/3 + \u221a19/3 ; 56/27 "
     "\u2212 38\u221a19/27)",
     "right", kRight, ""},
    {"rounded points taken as wrong", kThreeRoots, Field::Extrema,
     "T(2,12 | \u22124,06); H(\u22120,79 | 8,21)", "rounded", kRoundedRight, ""},
    {"points to one decimal taken as rounded", kThreeRoots, Field::Extrema,
     "T(2,1 | \u22124,1); H(\u22120,8 | 8,2)", "coarse", kTooCoarse, ""},
    {"H and T swapped not said", kThreeRoots, Field::Extrema,
     "H(2,12 | \u22124,06); T(\u22120,79 | 8,21)", "wrong",
     "Bei \u201eH(2,12 | \u22124,06)\u201c stimmt die Art des Punkts nicht.",
     "Pr\u00fcfe das Vorzeichen von f\u2033(x): f\u2033(x) < 0 hei\u00dft Hochpunkt, f\u2033(x) > "
     "0 "
     "Tiefpunkt."},
    {"y put into f′", kCubic, Field::Extrema, "H(\u22121 | 0); T(1 | \u22122)", "wrong",
     "Bei \u201eH(\u22121 | 0)\u201c stimmt die x-Koordinate, die y-Koordinate nicht.",
     "Setze x in f ein, nicht in f\u2032."},
    {"y put into f″", kCubic, Field::Extrema, "H(\u22121 | \u22126); T(1 | \u22122)", "wrong",
     "Bei \u201eH(\u22121 | \u22126)\u201c stimmt die x-Koordinate, die y-Koordinate nicht.",
     "Setze x in f ein, nicht in f\u2033."},
    {"y of the wrong sign without the sign's hint", kCubic, Field::Extrema,
     "H(\u22121 | \u22122); T(1 | \u22122)", "wrong",
     "Bei \u201eH(\u22121 | \u22122)\u201c stimmt die x-Koordinate, die y-Koordinate nicht.",
     "Setze x in f ein und pr\u00fcfe die Vorzeichen."},
    {"y wrong for another reason", kCubic, Field::Extrema, "H(\u22121 | 3); T(1 | \u22122)",
     "wrong", "Bei \u201eH(\u22121 | 3)\u201c stimmt die x-Koordinate, die y-Koordinate nicht.",
     "Setze x in f ein und rechne Summand f\u00fcr Summand."},
    {"a point without its kind taken as right", kCubic, Field::Extrema,
     "(\u22121 | 2); T(1 | \u22122)", "incomplete",
     "Schreibe zu \u201e(\u22121 | 2)\u201c, ob es ein Hochpunkt (H) oder ein Tiefpunkt (T) ist.",
     "f\u2033(x) < 0 hei\u00dft Hochpunkt, f\u2033(x) > 0 Tiefpunkt."},
    {"a missing extreme point not said", kCubic, Field::Extrema, "T(1 | \u22122)", "incomplete",
     "Ein Extrempunkt fehlt.", "Pr\u00fcfe die L\u00f6sungen von f\u2032(x) = 0 und f\u2033 dort."},
    {"an extra point not said", kCubic, Field::Extrema, "H(\u22121 | 2); T(1 | \u22122); T(0 | 0)",
     "wrong", "\u201eT(0 | 0)\u201c ist kein Extrempunkt.",
     "Pr\u00fcfe die L\u00f6sungen von f\u2032(x) = 0 und f\u2033 dort."},
    {"a saddle taken for an extreme point", kCube, Field::Extrema, "T(0 | 0)", "wrong",
     "\u201eT(0 | 0)\u201c ist kein Extrempunkt.",
     "An dieser Stelle ist f\u2033(x) = 0: pr\u00fcfe, ob f\u2032 dort das Vorzeichen wechselt."},
    {"no extreme point said rightly", kCube, Field::Extrema, "keine", "right", kRight, ""},
    {"a parabola's Scheitelpunkt S taken for a saddle", kParabola, Field::Extrema, "S(1 | \u22121)",
     "incomplete",
     "Schreibe zu \u201eS(1 | \u22121)\u201c, ob es ein Hochpunkt (H) oder ein Tiefpunkt (T) ist.",
     "f\u2033(x) < 0 hei\u00dft Hochpunkt, f\u2033(x) > 0 Tiefpunkt."},
    {"the word Scheitelpunkt not read", kParabola, Field::Extrema, "Scheitelpunkt (1 | \u22121)",
     "incomplete",
     "Schreibe zu \u201eScheitelpunkt (1 | \u22121)\u201c, ob es ein Hochpunkt (H) oder ein "
     "Tiefpunkt (T) ist.",
     "f\u2033(x) < 0 hei\u00dft Hochpunkt, f\u2033(x) > 0 Tiefpunkt."},
    {"the saddle point", kCube, Field::Saddle, "S(0 | 0)", "right", kRight, ""},
    {"a saddle point denied", kCube, Field::Saddle, "keine", "wrong",
     "Falsch: f hat einen Sattelpunkt.",
     "Ein Sattelpunkt liegt bei einer L\u00f6sung von f\u2032(x) = 0, an der f\u2032 das "
     "Vorzeichen nicht wechselt."},
    {"an extreme point taken for a saddle", kCubic, Field::Saddle, "S(1 | \u22122)", "wrong",
     "\u201eS(1 | \u22122)\u201c ist kein Sattelpunkt.",
     "An dieser Stelle ist f\u2033(x) \u2260 0."},
};

// For kCubic f′ = 3x² − 3 is positive outside [−1; 1]. Whether the ends belong to an interval is
// not weighed, so x < −1 and ]−∞; −1] are equally right. An interval with the right ends in the
// wrong field is told about its direction, one with wrong ends about where f′ changes sign. At the
// saddle of kCube nothing ends: ℝ is the answer, its two halves together are right with a note,
// and one half alone is incomplete.
constexpr CheckCase kMonotonicity[] = {
    {"German intervals", kCubic, Field::Increasing, "]\u2212\u221e; \u22121]; [1; \u221e[", "right",
     kRight, ""},
    {"inequalities, open at the turns", kCubic, Field::Increasing, "x < \u22121; x > 1", "right",
     kRight, ""},
    {"English intervals joined by ∪", kCubic, Field::Increasing,
     "(\u2212\u221e, \u22121] \u222a [1, \u221e)", "right", kRight, ""},
    {"an open interval taken as wrong", kCubic, Field::Decreasing, "]\u22121; 1[", "right", kRight,
     ""},
    {"rounded ends at surds", kThreeRoots, Field::Increasing,
     "]\u2212\u221e; \u22120,79]; [2,12; \u221e[", "rounded", kRoundedRight, ""},
    {"rising and falling swapped", kCubic, Field::Increasing, "[\u22121; 1]", "wrong",
     "Auf \u201e[\u22121; 1]\u201c stimmt die Richtung nicht.",
     "Pr\u00fcfe das Vorzeichen von f\u2032 dort: f\u2032(x) > 0 hei\u00dft steigend, f\u2032(x) < "
     "0 "
     "fallend."},
    {"a missing interval", kCubic, Field::Increasing, "x > 1", "incomplete", "Ein Intervall fehlt.",
     "Die Grenzen sind die Stellen, an denen f\u2032 das Vorzeichen wechselt."},
    {"wrong ends", kCubic, Field::Decreasing, "[\u22122; 2]", "wrong",
     "Das Intervall \u201e[\u22122; 2]\u201c stimmt nicht.",
     "Die Grenzen sind die Stellen, an denen f\u2032 das Vorzeichen wechselt."},
    {"a saddle taken for a turn", kCube, Field::Increasing, "\u211d", "right", kRight, ""},
    {"intervals ended at a saddle taken as wrong", kCube, Field::Increasing,
     "]\u2212\u221e; 0]; [0; \u221e[", "right",
     "Richtig. Am Sattelpunkt wechselt f\u2032 das Vorzeichen nicht: f steigt auch \u00fcber ihn "
     "hinweg streng monoton.",
     ""},
    {"half of ℝ ended at a saddle taken as wrong, not as incomplete", kCube, Field::Increasing,
     "x < 0", "incomplete", "Ein Intervall fehlt.",
     "Am Sattelpunkt wechselt f\u2032 das Vorzeichen nicht: dort endet kein Intervall."},
    {"nowhere falling said rightly", kCube, Field::Decreasing, "keine", "right", kRight, ""},
};

// At x_W = 2/3 kThreeRoots has f = 56/27, f′ = −19/3 and f″ = 0, so the two wrong y values show
// which function x was put into. The tangent is −19/3·(x − 2/3) + 56/27; multiplied out, the
// constant is 38/9 + 56/27 = 170/27 ≈ 6.296, hence 6,30. Slope and intercept are judged apart, the
// slope first. A point without its letter is enough here, unlike for extreme points, since the
// field asks for one kind. For curvature, f″ = 6x is negative left of 0: a right-hand bend.
constexpr CheckCase kInflection[] = {
    {"W exact", kThreeRoots, Field::W, "W(2/3 | 56/27)", "right", kRight, ""},
    {"W rounded", kThreeRoots, Field::W, "W(0,67 | 2,07)", "rounded", kRoundedRight, ""},
    {"W too coarse", kThreeRoots, Field::W, "(0,7 | 2,1)", "coarse", kTooCoarse, ""},
    {"W's y put into f′", kThreeRoots, Field::W, "W(2/3 | \u221219/3)", "wrong",
     "Bei \u201eW(2/3 | \u221219/3)\u201c stimmt die x-Koordinate, die y-Koordinate nicht.",
     "Setze x in f ein, nicht in f\u2032."},
    {"W's y put into f″", kThreeRoots, Field::W, "W(2/3 | 0)", "wrong",
     "Bei \u201eW(2/3 | 0)\u201c stimmt die x-Koordinate, die y-Koordinate nicht.",
     "Setze x in f ein, nicht in f\u2033."},
    {"a parabola given a W", kParabola, Field::W, "W(1 | \u22121)", "wrong",
     "\u201eW(1 | \u22121)\u201c ist kein Wendepunkt.",
     "Pr\u00fcfe die L\u00f6sung von f\u2033(x) = 0."},
    {"the tangent", kThreeRoots, Field::Tangent, "t(x) = \u221219/3x + 170/27", "right", kRight,
     ""},
    {"the tangent in point-slope form", kThreeRoots, Field::Tangent,
     "\u221219/3\u00b7(x \u2212 2/3) + 56/27", "right", kRight, ""},
    {"the tangent rounded", kThreeRoots, Field::Tangent, "\u22126,33x + 6,30", "rounded",
     kRoundedRight, ""},
    {"the slope's sign", kThreeRoots, Field::Tangent, "19/3x + 170/27", "wrong",
     "Die Steigung stimmt nicht.", "Die Steigung ist m = f\u2032(x_W): setze x_W in f\u2032 ein."},
    {"the intercept taken as y_W", kThreeRoots, Field::Tangent, "\u221219/3x + 56/27", "wrong",
     "Die Steigung stimmt, der y-Achsenabschnitt nicht.",
     "t geht durch W: setze x_W und y_W in t(x) = m\u00b7(x \u2212 x_W) + y_W ein."},
    {"no tangent without W", kParabola, Field::Tangent, "keine", "right", kRight, ""},
    {"the curvature", kCubic, Field::Curvature,
     "rechtsgekr\u00fcmmt f\u00fcr x < 0; linksgekr\u00fcmmt f\u00fcr x > 0", "right", kRight, ""},
    {"the curvature in another order and form", kCubic, Field::Curvature,
     "x > 0: links; ]\u2212\u221e; 0[: rechts", "right", kRight, ""},
    {"the curvature swapped", kCubic, Field::Curvature,
     "links f\u00fcr x < 0; rechts f\u00fcr x > 0", "wrong",
     "Bei \u201elinks f\u00fcr x < 0\u201c stimmt die Kr\u00fcmmung nicht.",
     "Pr\u00fcfe das Vorzeichen von f\u2033: f\u2033(x) > 0 hei\u00dft linksgekr\u00fcmmt, "
     "f\u2033(x) < 0 "
     "rechtsgekr\u00fcmmt."},
    {"half the curvature", kCubic, Field::Curvature, "links f\u00fcr x > 0", "incomplete",
     "Ein Intervall fehlt.", "Die Grenze ist die Wendestelle, die L\u00f6sung von f\u2033(x) = 0."},
    {"a parabola's curvature on ℝ", kParabola, Field::Curvature, "links auf \u211d", "right",
     kRight, ""},
};

// A cubic takes every real value; [−2; 2] is merely the span between the two local extreme values
// of kCubic. Unlike in the monotonicity rows, an end that is left out counts here: kParabola takes
// −1 at x = 1, so ]−1; ∞[ loses a value and is wrong. A constant has a single value, written as
// the set {5}.
constexpr CheckCase kRange[] = {
    {"ℝ for a cubic", kCubic, Field::Range, "W_f = \u211d", "right", kRight, ""},
    {"ℝ as an interval", kCubic, Field::Range, "]\u2212\u221e; \u221e[", "right", kRight, ""},
    {"a cubic bounded", kCubic, Field::Range, "[\u22122; 2]", "wrong",
     "\u201e[\u22122; 2]\u201c stimmt nicht.", "Pr\u00fcfe das Verhalten im Unendlichen."},
    {"a parabola's range", kParabola, Field::Range, "[\u22121; \u221e[", "right", kRight, ""},
    {"a parabola's range as an inequality", kParabola, Field::Range, "y \u2265 \u22121", "right",
     kRight, ""},
    {"the vertex's value left out", kParabola, Field::Range, "]\u22121; \u221e[", "wrong",
     "Der y-Wert des Scheitelpunkts geh\u00f6rt zu W_f: dort ist die Klammer geschlossen.",
     "f nimmt den Wert am Scheitelpunkt an."},
    {"a parabola's range taken for ℝ", kParabola, Field::Range, "\u211d", "wrong",
     "\u201e\u211d\u201c stimmt nicht.",
     "Die Grenze ist der y-Wert des Scheitelpunkts; pr\u00fcfe, ob die Parabel nach oben oder nach "
     "unten ge\u00f6ffnet ist."},
    {"a constant's range as a set", kConstant, Field::Range, "{5}", "right", kRight, ""},
};

// A class that decides by the sign change of f′ is told of f′'s sign, not of f″.
constexpr CheckCase kBySignChange[] = {
    {"the kind's hint by f\u2033 to a class that takes the sign change", kCubic, Field::Extrema,
     "H(1 | \u22122); T(\u22121 | 2)", "wrong",
     "Bei \u201eH(1 | \u22122)\u201c stimmt die Art des Punkts nicht.",
     "Pr\u00fcfe den Vorzeichenwechsel von f\u2032: von + nach \u2212 hei\u00dft Hochpunkt, von "
     "\u2212 nach + Tiefpunkt."},
    {"an unnamed kind's hint by f\u2033", kCubic, Field::Extrema, "(\u22121 | 2); T(1 | \u22122)",
     "incomplete",
     "Schreibe zu \u201e(\u22121 | 2)\u201c, ob es ein Hochpunkt (H) oder ein Tiefpunkt (T) ist.",
     "Wechselt f\u2032 von + nach \u2212, ist es ein Hochpunkt, von \u2212 nach + ein "
     "Tiefpunkt."},
    {"a missing point's hint by f\u2033", kCubic, Field::Extrema, "T(1 | \u22122)", "incomplete",
     "Ein Extrempunkt fehlt.",
     "Pr\u00fcfe die L\u00f6sungen von f\u2032(x) = 0 und den Vorzeichenwechsel von f\u2032 "
     "dort."},
    {"an extreme point's hint for a saddle by f\u2033", kCubic, Field::Saddle, "S(1 | \u22122)",
     "wrong", "\u201eS(1 | \u22122)\u201c ist kein Sattelpunkt.",
     "An dieser Stelle wechselt f\u2032 das Vorzeichen."},
};

// Runs its own loop because expect_checks has no place for settings. Three of the four answers
// also stand in kExtrema, with the same verdicts and sentences but hints that argue by f″; the
// setting changes the advice, not the judgement.
TEST(Check, HintsByTheSignChangeOfTheFirstDerivative) {
  Settings settings;
  // Must be set before the loop, since checked hands these settings to check_field for each row.
  settings.sufficient = Settings::Sufficient::SignChange;
  for (const CheckCase& c : kBySignChange) {
    SCOPED_TRACE(c.catches);
    const FieldCheck check = checked(c.f, c.field, c.answer, settings);
    EXPECT_EQ(verdict_name(check.verdict), c.verdict);
    EXPECT_EQ(check.sentence, c.sentence);
    EXPECT_EQ(check.hint, c.hint);
  }
}

TEST(Check, Derivatives) {
  // The bounds come from the array itself, so a row added to the table is run without a change
  // here.
  expect_checks(std::begin(kDerivatives), std::end(kDerivatives));
}
// Both kinds of axis intercept share a table, and each row names its own field.
TEST(Check, ZerosAndTheYIntercept) {
  expect_checks(std::begin(kAxes), std::end(kAxes));
}
TEST(Check, ExtremeAndSaddlePoints) {
  expect_checks(std::begin(kExtrema), std::end(kExtrema));
}
TEST(Check, Monotonicity) {
  expect_checks(std::begin(kMonotonicity), std::end(kMonotonicity));
}
// These fields are tested together because they rest on f″: its zero gives W and the point the
// tangent touches, its sign the curvature.
TEST(Check, InflectionPointTangentAndCurvature) {
  expect_checks(std::begin(kInflection), std::end(kInflection));
}
TEST(Check, Range) {
  expect_checks(std::begin(kRange), std::end(kRange));
}

// Goes from name to field and back, so the two mappings cannot drift apart: a field that came back
// under another name would fail here.
TEST(Check, NamesItsFieldsAsThePageDoes) {
  for (const char* name : {"f1", "f2", "f3", "zeros", "sy", "extrema", "saddle", "w", "tangent",
                           "increasing", "decreasing", "curvature", "range"}) {
    SCOPED_TRACE(name);
    const std::optional<Field> field = field_named(name);
    // Ends the test on an unknown name, because *field below needs a value.
    ASSERT_TRUE(field);
    EXPECT_EQ(field_name(*field), name);
  }
  // An unknown name yields an empty optional, not some default field whose check would then answer
  // for it.
  EXPECT_FALSE(field_named("f4"));
}

// A blank field is told apart from an unreadable one: nothing typed counts as incomplete, even
// though kCubic has three zeros to name.
TEST(Check, AnEmptyFieldIsNotYetAnswered) {
  // The answer is a single space, not an empty string, so blanks alone must count as nothing
  // typed.
  const FieldCheck check = checked(kCubic, Field::Zeros, " ");
  EXPECT_EQ(check.verdict, Verdict::Incomplete);
  EXPECT_EQ(check.sentence, "Hier steht noch nichts.");
}

}  // namespace
}  // namespace kurve
