// The class set: every exercise of its kind and nice as promised, read the way the page reads
// it (the coefficients as the link spells them, the method as data-method names it, the
// points as the solution writes them); none alike another; the same seed the same set; a
// kind that cannot be met said so; and the check that refuses what is not nice, row by row.
#include "exercises/exercise_set.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "exercises/exercise_check.hpp"
#include "solution/solve.hpp"

namespace kurve {
namespace {

// The coefficients a0, a1, a2, a3 of the link "a0,a1,a2,a3".
std::vector<double> link_numbers(const std::string& link) {
  std::vector<double> numbers;
  const char* at = link.c_str();
  while (*at != '\0') {
    char* end = nullptr;
    numbers.push_back(std::strtod(at, &end));
    at = *end == ',' ? end + 1 : end;
    if (end == at && *at != '\0') break;
  }
  return numbers;
}

// Read through std::optional, which cppcheck does not follow.
struct Fraction {
  // cppcheck-suppress unusedStructMember
  long numerator;
  // cppcheck-suppress unusedStructMember
  long denominator;
};

// A number the solution writes exactly as a fraction (or a whole number): its form without a
// root; none for a root or a rounded number.
std::optional<Fraction> fraction_shown(const ShownValue& v) {
  if (!v.form || v.form->has_root() || !v.writes_exactly) return std::nullopt;
  return Fraction{v.form->whole_sign * std::stol(v.form->whole), std::stol(v.form->denominator)};
}

bool nice(const ShownValue& v, long denominator) {
  const std::optional<Fraction> f = fraction_shown(v);
  return f && f->denominator <= denominator;
}

bool whole(const ShownValue& v) {
  return nice(v, 1);
}

// What each kind promises, as a teacher reads it off the page.
struct Promise {
  ExerciseKind kind;
  AxesMethod method;  // data-method
  int zero_mask;      // the coefficients that are 0 (bit k for a_k)
  int free_mask;      // those that may be 0 or not
};

constexpr Promise kPromises[] = {
    {ExerciseKind::Factoring, AxesMethod::Factoring, 1, 2},
    {ExerciseKind::Pq, AxesMethod::Pq, 8, 0},
    {ExerciseKind::Division, AxesMethod::Division, 0, 0},
    {ExerciseKind::DoubleZero, AxesMethod::Division, 0, 0},
    {ExerciseKind::Saddle, AxesMethod::Division, 0, 0},
    {ExerciseKind::Approximation, AxesMethod::Approximation, 0, 0},
    {ExerciseKind::Quadratic, AxesMethod::Pq, 8, 0},
};

// What is wrong with one exercise of the promise, or "" where nothing is.
std::string flaw(const Promise& promise, const Solution& s) {
  const std::vector<double> a = link_numbers(s.coefficients);
  if (a.size() != 4) return "not four coefficients: " + s.coefficients;
  for (std::size_t k = 0; k < 4; ++k) {
    if (2 * a[k] != static_cast<double>(static_cast<long>(2 * a[k]))) return "not a half";
    if (a[k] > 50 || a[k] < -50) return "beyond 50";
    const bool zero = a[k] == 0;
    if ((promise.free_mask >> k & 1) == 0 && zero != ((promise.zero_mask >> k & 1) == 1)) {
      return "a coefficient 0 that is not the kind's, or one not 0 that is";
    }
  }
  if (s.axes.method != promise.method) return "data-method";
  const ExerciseKind kind = promise.kind;
  const bool parabola = kind == ExerciseKind::Pq || kind == ExerciseKind::Quadratic;
  // The zeros.
  const std::vector<ListedZero>& zeros = s.axes.zeros;
  int counted = 0;
  int doubles = 0;
  for (const ListedZero& zero : zeros) {
    counted += zero.multiplicity == Multiplicity::Simple   ? 1
               : zero.multiplicity == Multiplicity::Double ? 2
                                                           : 3;
    doubles += zero.multiplicity == Multiplicity::Double ? 1 : 0;
    const ShownValue& x = zero.point.x;
    if (kind == ExerciseKind::Pq) {
      if (!x.form || !x.form->has_root()) return "a zero of pq that is not a root";
    } else if (kind == ExerciseKind::Approximation) {
      if (x.writes_exactly) return "a zero of naeherung written exactly";
    } else if (!nice(x, 12)) {
      return "a zero not whole nor a fraction of a denominator up to 12";
    }
  }
  if (zeros.empty()) return "no zero";
  if ((kind == ExerciseKind::Factoring || kind == ExerciseKind::Division) && counted != 3) {
    return "not three zeros";
  }
  if (kind == ExerciseKind::Factoring &&
      (!fraction_shown(zeros[0].point.x) && !fraction_shown(zeros[1].point.x))) {
    return "no zero 0";
  }
  if (kind == ExerciseKind::Division && zeros.size() != 3) return "not three simple zeros";
  if (kind == ExerciseKind::DoubleZero && (zeros.size() != 2 || doubles != 1)) {
    return "not a double zero beside a simple one";
  }
  if (parabola && zeros.size() != 2) return "not two zeros";
  if (kind == ExerciseKind::Approximation) {
    if (s.axes.enclosures.size() != zeros.size()) return "a zero not enclosed";
    for (const SignChange& c : s.axes.enclosures) {
      if (c.kind != SignChange::Kind::Enclosed || !whole(c.left) || !whole(c.right)) {
        return "a zero not enclosed between two whole numbers";
      }
    }
  }
  // The stationary points.
  const std::vector<StationarySolution>& points = s.extrema.points;
  const std::size_t count = parabola || kind == ExerciseKind::Saddle ? 1 : 2;
  if (points.size() != count) return "the number of stationary points";
  for (const StationarySolution& p : points) {
    if ((p.kind == StationaryKind::Saddle) != (kind == ExerciseKind::Saddle)) return "a saddle";
    if (!nice(p.point.x, 12)) return "an extreme point's x not whole nor a fraction up to 12";
  }
  if (count == 2 && points[0].kind == points[1].kind) return "not a Hochpunkt and a Tiefpunkt";
  // W.
  if (parabola) {
    return s.inflection.kind == InflectionSolution::Kind::Turns ? "a W of a parabola" : "";
  }
  if (s.inflection.kind != InflectionSolution::Kind::Turns) return "no W";
  const std::optional<Fraction> y = fraction_shown(s.inflection.w.y);
  if (!nice(s.inflection.w.x, 12) || !y || y->denominator > 108) {
    return "W not a simple fraction";
  }
  return "";
}

// One a multiple of the other: the same zeros, extreme points' x and W's x.
bool alike(const std::vector<double>& a, const std::vector<double>& b) {
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      if (a[i] * b[j] != a[j] * b[i]) return false;
    }
  }
  return true;
}

// A thousand exercises of the kind, from the sets of 40 of the seeds 1 to 25.
void expect_a_thousand_nice(const Promise& promise) {
  int seen = 0;
  for (std::uint64_t seed = 1; seed <= 25; ++seed) {
    const ExerciseSet set = exercise_set(promise.kind, kMostExercises, seed);
    ASSERT_TRUE(set.met()) << "seed " << seed;
    for (std::size_t i = 0; i < set.exercises.size(); ++i) {
      const Solution& s = set.exercises[i].solution;
      EXPECT_EQ(flaw(promise, s), "") << s.coefficients << ", seed " << seed;
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(alike(link_numbers(s.coefficients),
                           link_numbers(set.exercises[j].solution.coefficients)))
            << s.coefficients << " and " << set.exercises[j].solution.coefficients;
      }
      ++seen;
    }
  }
  EXPECT_EQ(seen, 1000);
}

TEST(ExerciseSet, AThousandOfAusklammernEachNice) {
  expect_a_thousand_nice(kPromises[0]);
}
TEST(ExerciseSet, AThousandOfPqEachNice) {
  expect_a_thousand_nice(kPromises[1]);
}
TEST(ExerciseSet, AThousandOfPolynomdivisionEachNice) {
  expect_a_thousand_nice(kPromises[2]);
}
TEST(ExerciseSet, AThousandOfDoppeltEachNice) {
  expect_a_thousand_nice(kPromises[3]);
}
TEST(ExerciseSet, AThousandOfSattelEachNice) {
  expect_a_thousand_nice(kPromises[4]);
}
TEST(ExerciseSet, AThousandOfNaeherungEachNice) {
  expect_a_thousand_nice(kPromises[5]);
}
TEST(ExerciseSet, AThousandOfQuadratischEachNice) {
  expect_a_thousand_nice(kPromises[6]);
}

std::vector<std::string> links(const ExerciseSet& set) {
  std::vector<std::string> all;
  for (const Exercise& e : set.exercises) all.push_back(e.solution.coefficients);
  return all;
}

TEST(ExerciseSet, TheSameSeedGivesTheSameSetAndAnotherSeedAnother) {
  for (const ExerciseKind kind : kExerciseKinds) {
    SCOPED_TRACE(kind_word(kind));
    const std::vector<std::string> first = links(exercise_set(kind, 12, 77));
    EXPECT_EQ(links(exercise_set(kind, 12, 77)), first) << "state kept from one set to the next";
    EXPECT_NE(links(exercise_set(kind, 12, 78)), first) << "the seed ignored";
    // A smaller set of the same seed is the larger one's beginning: the link's count does not
    // change the exercises a class already has.
    const std::vector<std::string> fewer = links(exercise_set(kind, 5, 77));
    EXPECT_EQ(fewer, std::vector<std::string>(first.begin(), first.begin() + 5));
    // The class's notation and methods write the set's numbers, but choose no other set: the
    // set's link names no notation.
    const Settings other{Settings::Separator::Comma, 2, Settings::Quadratic::Abc,
                         Settings::Division::Horner, Settings::Sufficient::SignChange};
    EXPECT_EQ(links(exercise_set(kind, 12, 77, other)), first) << "the notation chose the set";
  }
}

TEST(ExerciseSet, AKindThatCannotBeMetSaysSo) {
  // With every coefficient at most 1 in size, no cubic has three nice zeros and two nice
  // extreme points; with at most 2, few.
  NiceRanges narrow;
  narrow.coefficient = 1;
  const ExerciseSet none = exercise_set(ExerciseKind::Division, 10, 1, {}, narrow);
  EXPECT_FALSE(none.met());
  EXPECT_TRUE(none.exercises.empty());
  narrow.coefficient = 3;
  const ExerciseSet few = exercise_set(ExerciseKind::Division, 40, 1, {}, narrow);
  EXPECT_FALSE(few.met());
  EXPECT_EQ(few.asked, 40);
  EXPECT_GT(few.exercises.size(), 0u) << "x³ − 3x² ... within 3: some there are";
  for (const Exercise& e : few.exercises) EXPECT_EQ(flaw(kPromises[2], e.solution), "");
}

// The check, for functions of each kind and beside them: whether it offers f.
struct CheckCase {
  const char* catches;
  ExerciseKind kind;
  Coefficients f;
  bool offered;
};

const CheckCase kChecks[] = {
    {"x³ + x² − 16x − 16 refused: zeros −4, −1, 4, x 2 and −8/3, W(−1/3 | −286/27)",
     ExerciseKind::Division,
     {-16, -16, 1, 1},
     true},
    {"a double zero not asked for", ExerciseKind::DoubleZero, {-16, -16, 1, 1}, false},
    {"a coefficient 0 that the kind does not need (x³ − 7x + 6)",
     ExerciseKind::Division,
     {6, -7, 0, 1},
     false},
    {"a coefficient beyond 50 (4x³ + 4x² − 64x − 64)",
     ExerciseKind::Division,
     {-64, -64, 4, 4},
     false},
    {"a coefficient of thirds",
     ExerciseKind::Division,
     {-16.0 / 3, -16.0 / 3, 1.0 / 3, 1.0 / 3},
     false},
    {"W's y of a denominator 243: −1144/243", ExerciseKind::Division, {24, 46, 16, 1.5}, false},
    {"extreme points at roots, (1 ± √7)/3", ExerciseKind::Factoring, {0, -2, -1, 1}, false},
    {"x² factored out refused", ExerciseKind::Factoring, {0, 0, -6, 1}, true},
    {"x³ − 4x: a2 = 0 not needed", ExerciseKind::Factoring, {0, -4, 0, 1}, false},
    {"zeros −2 ± √7 after factoring out x", ExerciseKind::Factoring, {0, -3, 4, 1}, false},
    {"a Berührpunkt refused: 2x³ − 9x² + 12x − 4 = (x − 2)²(2x − 1)",
     ExerciseKind::DoubleZero,
     {-4, 12, -9, 2},
     true},
    {"W's y 8192/81, too long for the text to write it as a fraction",
     ExerciseKind::DoubleZero,
     {5, -29, 39, 9},
     false},
    {"a rational zero taken for naeherung", ExerciseKind::Approximation, {-4, 12, -9, 2}, false},
    {"naeherung refused: no rational zero, each between two whole numbers",
     ExerciseKind::Approximation,
     {9, -9, 6, -1},
     true},
    {"two zeros between 1 and 2, which no sign change of whole numbers parts",
     ExerciseKind::Approximation,
     {-0.5, 18, -24, 8},
     false},
    {"a saddle point with its zero refused: (x − 1)³ + 8",
     ExerciseKind::Saddle,
     {7, 3, -3, 1},
     true},
    {"a saddle point whose zero 1 − ∛2 is not rational",
     ExerciseKind::Saddle,
     {1, 3, -3, 1},
     false},
    {"extreme points where a saddle point is asked for",
     ExerciseKind::Saddle,
     {-16, -16, 1, 1},
     false},
    {"pq refused: 2 ± √3", ExerciseKind::Pq, {1, -4, 1, 0}, true},
    {"whole zeros taken for roots", ExerciseKind::Pq, {6, -5, 1, 0}, false},
    {"quadratisch refused: 2 and 3", ExerciseKind::Quadratic, {6, -5, 1, 0}, true},
    {"roots taken for fractions", ExerciseKind::Quadratic, {1, -4, 1, 0}, false},
    {"x² = 3 solved without p-q: a1 = 0", ExerciseKind::Pq, {-3, 0, 1, 0}, false},
    {"a cubic taken for a parabola", ExerciseKind::Quadratic, {-16, -16, 1, 1}, false},
};

TEST(ExerciseCheck, OffersWhatIsOfItsKindAndNiceAndNothingElse) {
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(c.catches);
    const Analysis analysis = analyse(c.f);
    const Examination e = examine(analysis);
    EXPECT_EQ(offered(c.kind, e, solve(analysis, e), {}), c.offered) << kind_word(c.kind);
  }
}

}  // namespace
}  // namespace kurve
