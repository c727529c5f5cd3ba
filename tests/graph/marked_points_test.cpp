#include "graph/marked_points.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "facts/examination.hpp"
#include "report/analysis.hpp"

namespace kurve {
namespace {

// The marked points of f as "data name:name as written=the data name of the first point it
// is one with", in order: "T1:T", "N2:N2=T1", "N1:N" for the only zero, "Sy:Sy".
std::string names_of(Coefficients f) {
  const Analysis analysis = analyse(f);
  MarkTexts texts;
  const MarkedPoints marked = marked_points(analysis, examine(analysis), texts);
  std::string names;
  for (std::size_t i = 0; i < marked.count; ++i) {
    const MarkedPoint& p = marked.points[i];
    names += (i == 0 ? "" : " ") + std::string(p.name) + ":" + std::string(p.letter) +
             std::string(p.index);
    if (p.same_as >= 0) {
      names += "=" + std::string(marked.points[static_cast<std::size_t>(p.same_as)].name);
    }
  }
  return names;
}

// Which points are one exactly, decided on f's exact numbers (never on the doubles, where
// 0.1·3³ − 0.6·3² + 0.9·3 is not 0), and each named as the discussion names it.
TEST(MarkedPoints, AreOnePointExactlyAndNamedAsTheDiscussionNamesThem) {
  const struct {
    const char* catches;
    Coefficients f;
    const char* names;
  } cases[] = {
      {"the worked example's W = N₂ = Sᵧ, or its order",
       {0, -3, 0, 1},
       "H2:H T1:T W:W N1:N1 N2:N2=W N3:N3 Sy:Sy=W"},
      {"T = N₂ at (3 | 0) taken for apart, as the doubles have it: f(3) is not 0 there",
       {0, 0.9, -0.6, 0.1},
       "H2:H T1:T W:W N1:N1 N2:N2=T1 Sy:Sy=N1"},
      {"the saddle point not marked or not named S; the only zero N1 where the text writes N",
       {-1, 3, -3, 1},
       "S:S W:W=S N1:N=S Sy:Sy"},
      {"x³: S = W = N = Sᵧ at the origin, not all of them one",
       {0, 0, 0, 1},
       "S:S W:W=S N1:N=S Sy:Sy=S"},
      {"T = Sᵧ on the y-axis and H = N₂ at the double zero",
       {-4, 0, 3, -1},
       "T1:T H2:H W:W N1:N1 N2:N2=H2 Sy:Sy=T1"},
      {"W on a zero that only enclosing sign changes find, (2 | 0) for (x − 1)(x − 2)(x − 3)",
       {-6, 11, -6, 1},
       "H2:H T1:T W:W N1:N1 N2:N2=W N3:N3 Sy:Sy"},
      {"the double zero of a Polynomdivision, (x − 1)²(x + 2), not one with T",
       {2, -3, 0, 1},
       "H2:H T1:T W:W N1:N1 N2:N2=T1 Sy:Sy=W"},
      {"a parabola's vertex on its double zero", {1, -2, 1, 0}, "T:T N1:N=T Sy:Sy"},
      {"N₂ close to W = Sᵧ taken for one with them",
       {1, -12, 0, 4},
       "H2:H T1:T W:W N1:N1 N2:N2 N3:N3 Sy:Sy=W"},
      {"T at x = −5·10⁻³⁰¹, 0 in doubles, taken for one with Sᵧ",
       {1, 1e-300, 1e300, 0},
       "T:T Sy:Sy"},
      {"f = 0, zero everywhere: no zero listed beside Sᵧ", {0, 0, 0, 0}, "Sy:Sy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(names_of(c.f), c.names);
  }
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
  // With NDEBUG the surplus point is dropped and the count stays at the limit.
  add_point(marked, {MarkKind::Zero, "N", {}});
  EXPECT_EQ(marked.count, kMostMarkedPoints) << "a point written past the room";
#else
  // Without NDEBUG the same call must end the process with this message; EXPECT_DEATH runs it in a
  // child process, so the test run goes on.
  EXPECT_DEATH(add_point(marked, {MarkKind::Zero, "N", {}}), "more marked points");
#endif
}

// Where a zero's floating-point guess strays from its proven digits by more than half their
// last place, the graph draws it at the digits: the page never marks a zero elsewhere than
// where its data says it is.
TEST(MarkedPoints, DrawEachZeroWithinHalfALastPlaceOfItsProvenDigits) {
  const Coefficients cases[] = {
      {0, -3, 0, 1},
      {1.659560571297456e-09, 6.513971337567625e-05, -5959789505.447019, 0.006602245055107714},
      {7.20414474576837e-13, -16.002306779062902, -219038164.31013602, -6.308651620035047e-12},
      {5.169957054786606e-09, -86.35026318670371, 1793203885.1963582, -6.550137426078637e-11},
      {7417869892607.294, -840348120522.6678, -6489745531369242.0, -113.20596465314436},
  };
  for (const Coefficients& f : cases) {
    const Analysis analysis = analyse(f);
    MarkTexts texts;
    const MarkedPoints marked = marked_points(analysis, examine(analysis), texts);
    for (std::size_t i = 0; i < marked.count; ++i) {
      const MarkedPoint& p = marked.points[i];
      if (p.kind != MarkKind::Zero) continue;
      const std::string digits(p.x_digits);
      // "-1.732051": a millionth; "1.23457e200": a hundred-thousandth of the leading power.
      const std::size_t e = digits.find('e');
      // For "1.23457e200" the exponent 200 less the five decimals gives a unit of 1e195; without
      // an "e" there are six decimals, so 1e-6.
      const double unit =
          e == std::string::npos ? 1e-6 : std::pow(10.0, std::stoi(digits.substr(e + 1)) - 5);
      // Slightly more than half a unit, which leaves room for rounding in strtod, pow and the
      // subtraction: 5.1e-7 for "-1.732051".
      EXPECT_LE(std::fabs(p.point.x - std::strtod(digits.c_str(), nullptr)), 0.51 * unit)
          << p.name << " of " << f.a0 << " " << f.a1 << " " << f.a2 << " " << f.a3 << ": drawn at "
          << p.point.x << ", digits " << digits;
    }
  }
}

}  // namespace
}  // namespace kurve
