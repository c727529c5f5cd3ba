// The points the discussion shows, checked along a second route: f as typed scaled to whole
// numbers in base 10^9 (tests/support/decimal_cells.hpp), and each shown digit's cell
// against the sign of a polynomial whose zero the shown number is: f'' for W's x, f' for the
// stationary points' x, and for their y the quadratic whose zeros are f's values where f' is
// 0; W's y and the tangent as fractions worked out here.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "discussion/discussion.hpp"
#include "solution/solve.hpp"
#include "support/decimal_cells.hpp"
#include "support/random_runs.hpp"
#include "support/xml_reader.hpp"

namespace kurve {
namespace {

using test_support::DecimalInteger;
using test_support::Polynomial;
using test_support::power_of_ten;
using test_support::rounded_of;
using test_support::typed_scaled;
using test_support::XmlElement;
using test_support::XmlReader;
using test_support::zero_in_cell;

DecimalInteger n(std::int64_t v) {
  return DecimalInteger(v);
}

DecimalInteger minus(const DecimalInteger& v) {
  return v.negated();
}

void collect(const XmlElement& e, std::map<std::string, const XmlElement*>& found) {
  const std::string name = e.attribute("data-name");
  if (!name.empty()) found[name] = &e;
  if (e.attribute("class") == "tangent") found["tangent"] = &e;
  for (const XmlElement& child : e.children) collect(child, found);
}

void expect_true_points(Coefficients f) {
  std::ostringstream trace;
  trace.precision(17);
  trace << f.a0 << " " << f.a1 << " " << f.a2 << " " << f.a3;
  SCOPED_TRACE(trace.str());
  const Analysis analysis = analyse(f);
  const std::optional<XmlElement> root =
      XmlReader::parse(discussion_html(solve(analysis, examine(analysis))));
  ASSERT_TRUE(root.has_value());
  std::map<std::string, const XmlElement*> shown;
  collect(*root, shown);
  const test_support::TypedPolynomial typed = typed_scaled(f);
  if (typed.p.size() != 4) return;  // the cubics: parabolas' vertices are fractions alike
  const DecimalInteger &c0 = typed.p[0], &c1 = typed.p[1], &c2 = typed.p[2], &c3 = typed.p[3];
  const DecimalInteger unit = power_of_ten(typed.decimals);  // f = P / unit
  const auto in_cell = [&](const Polynomial& p, const std::string& data, const char* what) {
    EXPECT_TRUE(zero_in_cell(p, rounded_of(data))) << what << " " << data;
  };
  // W: x = -c2 / e, y = w / (e^3 unit), the tangent's slope m / (e^2 unit).
  const DecimalInteger e = n(3) * c3;
  const DecimalInteger w =
      c0 * e * e * e + minus(c1 * c2 * e * e) + c2 * c2 * c2 * e + minus(c3 * c2 * c2 * c2);
  const DecimalInteger m = c1 * e * e + minus(n(2) * c2 * c2 * e) + n(3) * c3 * c2 * c2;
  ASSERT_TRUE(shown.count("W"));
  in_cell({n(2) * c2, n(6) * c3}, shown["W"]->attribute("data-x"), "W x");
  in_cell({minus(w), e * e * e * unit}, shown["W"]->attribute("data-y"), "W y");
  ASSERT_TRUE(shown.count("tangent"));
  in_cell({minus(m), e * e * unit}, shown["tangent"]->attribute("data-slope"), "slope");
  in_cell({minus(w + m * c2), e * e * e * unit}, shown["tangent"]->attribute("data-intercept"),
          "intercept");
  // The stationary points: two where c2^2 - 3 c3 c1 > 0, T1 the minimum, H2 the maximum.
  const int discriminant = (c2 * c2 + minus(n(3) * c3 * c1)).sign();
  EXPECT_EQ(shown.count("T1") + shown.count("H2"), discriminant > 0 ? 2u : 0u);
  EXPECT_EQ(shown.count("S"), discriminant == 0 ? 1u : 0u);
  if (discriminant <= 0 || !shown.count("T1") || !shown.count("H2")) return;
  const Polynomial slope = test_support::derivative(typed.p);
  // f = (a x + b) / (9 c3) where f' = 0; its values there are the zeros of q(y).
  const DecimalInteger a = n(6) * c1 * c3 + minus(n(2) * c2 * c2);
  const DecimalInteger b = n(9) * c0 * c3 + minus(c1 * c2);
  const DecimalInteger nine = n(9) * c3;
  const Polynomial q = {n(3) * c3 * b * b + minus(n(2) * c2 * a * b) + c1 * a * a,
                        (minus(n(6) * c3 * nine * b) + n(2) * c2 * a * nine) * unit,
                        n(3) * c3 * nine * nine * unit * unit};
  // Two zeros in one cell, or 0 and a tiny one beside it: the cell's ends cannot tell them.
  const auto apart = [&](const char* key) {
    std::string one = shown["T1"]->attribute(key);
    std::string other = shown["H2"]->attribute(key);
    if (one[0] == '-') one.erase(0, 1);
    if (other[0] == '-') other.erase(0, 1);
    return one != other;
  };
  const bool same_y = !apart("data-y");
  for (const char* name : {"T1", "H2"}) {
    if (apart("data-x")) in_cell(slope, shown[name]->attribute("data-x"), name);
    if (!same_y) in_cell(q, shown[name]->attribute("data-y"), name);
  }
}

TEST(ExactPointsProperty, AreTheTypedFunctionsForSchoolAndWideCoefficients) {
  std::mt19937_64 bits(18122026);
  const auto pick = [&](int k) { return static_cast<int>(bits() % static_cast<unsigned>(k)); };
  const auto coefficient = [&](bool wide) {
    if (pick(6) == 0) return 0.0;
    const double hundredths = (pick(1999) - 999) / 100.0;  // -9.99 .. 9.99, as typed
    if (!wide) return hundredths;
    std::ostringstream text;
    text << pick(2000) - 1000 << "e" << pick(41) - 20;
    return std::strtod(text.str().c_str(), nullptr);
  };
  for (int i = 0; i < test_support::random_runs(600); ++i) {
    const bool wide = i % 3 == 2;
    const Coefficients f{coefficient(wide), coefficient(wide), coefficient(wide), 0.0};
    expect_true_points({f.a0, f.a1, f.a2, pick(2) == 0 ? 1.0 : coefficient(wide)});
    if (::testing::Test::HasFailure()) break;
  }
  // The inputs the doubles get wrong.
  for (const Coefficients f : {Coefficients{0, 0.12, 0.6, 1}, Coefficients{0, 0.27, 0.9, 1},
                               Coefficients{976, 3.67, -21, 0.64},
                               Coefficients{1e15, 1e15, 1e15, 1e-15}, Coefficients{0, 1, 1, 1e-12},
                               Coefficients{0, -1e18, 0, 1}, Coefficients{0, -1.96, 2.8, -1}}) {
    expect_true_points(f);
  }
}

}  // namespace
}  // namespace kurve
