// The discussion's contract with the page, for hard cases and random coefficients of every
// size: well-formed markup, the ten steps in the school's order, the data the page's tests
// read, and never an "inf" or a "nan".
#include "discussion/discussion.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/fixed_format.hpp"
#include "console/number_reader.hpp"
#include "discussion/steps.hpp"
#include "solution/solve.hpp"
#include "support/memory_files.hpp"
#include "support/random_runs.hpp"
#include "support/xml_reader.hpp"

namespace kurve {
namespace {

using test_support::all_text;
using test_support::elements_named;
using test_support::InputFile;
using test_support::XmlElement;
using test_support::XmlReader;

// The step names in the order of the program's one list; the goldens hold the order itself.
std::vector<std::string> step_ids() {
  std::vector<std::string> ids;
  for (const Step step : kSteps) ids.emplace_back(step_id(step));
  return ids;
}

// Elements below root whose attribute key has the value.
std::vector<const XmlElement*> with_attribute(const XmlElement& root, const std::string& key) {
  // An element counts as soon as it carries the key, whatever the value. The hits come grouped by
  // element name in the order of this list, so front() is the first by name and not necessarily
  // the first on the page.
  std::vector<const XmlElement*> found;
  for (const char* name : {"section", "p", "li", "ul"}) {
    for (const XmlElement* e : elements_named(root, name)) {
      if (e->attributes.count(key) > 0) found.push_back(e);
    }
  }
  return found;
}

// Whether word stands in text on its own, not inside a word ("einfache" holds "inf").
bool holds_word(const std::string& text, const std::string& word) {
  // isalpha is undefined for a negative char, and the bytes of an umlaut are negative where char
  // is signed, hence the cast.
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  // The search moves on by one character after a rejected hit: in "einfache inf" the first "inf"
  // has letters around it, the second one is reported.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    // A digit, a sign or the edge of the text is no letter, so "-inf" and "(nan)" count as words
    // on their own.
    const bool before = at > 0 && letter(text[at - 1]);
    const bool after = at + word.size() < text.size() && letter(text[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// The zeros' data as the page reads it: "N1 -1.732051 1, N2 ...".
std::string zeros_data(const XmlElement& root) {
  std::string text;
  for (const XmlElement* e : elements_named(root, "li")) {
    if (e->attribute("class") != "zero") continue;
    if (!text.empty()) text += ", ";
    text += e->attribute("data-name") + " " + e->attribute("data-x") + " " +
            e->attribute("data-multiplicity");
  }
  return text;
}

// Data digits that stand for the coefficient as typed: within half of their last place of
// the double, six decimals or six significant digits.
bool near_the_typed(const std::string& data, double value) {
  // The last place follows from the notation. "1.23457e8" has the unit 10^(8-5) = 1000, so it may
  // stand for 123456789, which is 211 away and within 500; without an "e" the unit is 1e-6. The
  // factor 1 + 1e-9 leaves room for the rounding of this arithmetic itself.
  const double read = std::strtod(data.c_str(), nullptr);
  const std::size_t e = data.find('e');
  const double unit =
      e == std::string::npos ? 1e-6 : std::pow(10.0, std::stoi(data.substr(e + 1)) - 5);
  return std::fabs(read - value) <= 0.5 * unit * (1 + 1e-9);
}

// What the program's reader reads of text as one line, and whether it took all of it.
struct ReadBack {
  std::optional<double> value;
  bool whole = false;
};
ReadBack read_back(const std::string& text) {
  const InputFile file(text + "\n");
  InputStream in{file.get()};
  const std::optional<double> value = read_number(in);
  return {value, next_char(in) == '\n'};
}

// data-coefficients of the section: four words, each read back as one number whole with
// the bits of its coefficient.
void expect_coefficients(const XmlElement& root, Coefficients f) {
  const std::string data = root.attribute("data-coefficients");
  std::vector<std::string> words;
  std::istringstream split(data);
  for (std::string word; std::getline(split, word, ',');) words.push_back(word);
  ASSERT_EQ(words.size(), 4u) << data;
  const double values[] = {f.a0, f.a1, f.a2, f.a3};
  for (std::size_t i = 0; i < 4; ++i) {
    const ReadBack read = read_back(words[i]);
    ASSERT_TRUE(read.value.has_value()) << words[i];
    EXPECT_TRUE(read.whole) << words[i];
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*read.value), std::bit_cast<std::uint64_t>(values[i]))
        << words[i];
  }
}

// The markup's text in the order a reader reads it, tags dropped and MathML's numbers and
// operators run together: "x = <math>…2…3…</math>" reads "x = 23".
std::string reading_text(const std::string& html) {
  std::string text;
  bool in_tag = false;
  for (const char c : html) {
    if (c == '<') in_tag = true;
    if (!in_tag) text += c;
    if (c == '>') in_tag = false;
  }
  return text;
}

// What never stands right before "≈": a rounded number follows no relation sign, no
// operator, no root, is never put into a function and is no bound of an interval, or
// "x = ≈ 0.000001" reads as two relations, "(x + ≈ 0.000001)" or "√≈ 0.000001" as working
// done with rounded digits, and "[≈ −1.3·10⁻⁷; ∞[" as a set with a doubtful end.
constexpr const char* kNeverBeforeRounded[] = {
    "= ", "\u00b1", "\u221a",  "\u221b",  "\u00b7",  "+ ", "\u2212 ", "< ", "> ",
    "f(", "g(",     "\u2032(", "\u2033(", "\u2034(", "[",  "; ",      "{"};

void expect_contract(Coefficients f) {
  const Analysis analysis = analyse(f);
  const std::string html = discussion_html(solve(analysis, examine(analysis)));
  const std::optional<XmlElement> parsed = XmlReader::parse(html);
  ASSERT_TRUE(parsed.has_value()) << html;
  const XmlElement& root = *parsed;
  EXPECT_EQ(root.name, "section");
  EXPECT_EQ(root.attribute("id"), "discussion");
  ASSERT_FALSE(root.children.empty());
  EXPECT_EQ(root.children.front().name, "h2");
  EXPECT_EQ(root.children.front().text, "Kurvendiskussion");
  std::vector<std::string> steps;
  for (const XmlElement& child : root.children) {
    if (child.name == "section") steps.push_back(child.attribute("data-step"));
  }
  EXPECT_EQ(steps, step_ids());
  const std::string read = reading_text(html);
  for (const char* before : kNeverBeforeRounded) {
    const std::string doubled = std::string(before) + "\u2248";
    EXPECT_EQ(read.find(doubled), std::string::npos) << doubled << "\n" << read;
  }
  const std::string text = all_text(root);
  EXPECT_FALSE(holds_word(text, "nan") || holds_word(text, "inf") || holds_word(text, "NaN") ||
               holds_word(text, "Infinity"))
      << text;
  if (!std::isfinite(f.a0) || !std::isfinite(f.a1) || !std::isfinite(f.a2) ||
      !std::isfinite(f.a3)) {
    EXPECT_NE(text.find("unendlich"), std::string::npos);
    EXPECT_EQ(root.attributes.count("data-coefficients"), 0u) << "no link types infinity";
    return;
  }
  expect_coefficients(root, f);
  const std::set<std::string> symmetries = {"y-achse", "ursprung", "beide", "keine"};
  const auto symmetric = with_attribute(root, "data-symmetry");
  ASSERT_EQ(symmetric.size(), 1u);
  EXPECT_EQ(symmetries.count(symmetric.front()->attribute("data-symmetry")), 1u);
  const auto limits = with_attribute(root, "data-plus-infinity");
  ASSERT_EQ(limits.size(), 1u);
  for (const char* key : {"data-plus-infinity", "data-minus-infinity"}) {
    const std::string limit = limits.front()->attribute(key);
    EXPECT_TRUE(limit == "+inf" || limit == "-inf" || near_the_typed(limit, f.a0)) << limit;
  }
  const auto intercepts = with_attribute(root, "data-name");
  bool intercept_found = false;
  for (const XmlElement* e : intercepts) {
    if (e->attribute("data-name") != "Sy") continue;
    intercept_found = true;
    EXPECT_TRUE(near_the_typed(e->attribute("data-y"), f.a0)) << e->attribute("data-y");
    EXPECT_EQ(e->attribute("data-x"), "0.000000");
  }
  EXPECT_TRUE(intercept_found);
  const ZerosResult zeros = find_zeros(f);
  const auto no_list = with_attribute(root, "data-zeros");
  switch (zeros.set) {
    case ZeroSet::Everywhere:
    case ZeroSet::None:
      ASSERT_EQ(no_list.size(), 1u);
      EXPECT_EQ(no_list.front()->attribute("data-zeros"),
                zeros.set == ZeroSet::Everywhere ? "all" : "none");
      EXPECT_EQ(zeros_data(root), "");
      break;
    case ZeroSet::Listed: {
      EXPECT_TRUE(no_list.empty());
      std::string expected;
      for (std::size_t i = 0; i < zeros.zeros.size(); ++i) {
        const Zero& zero = zeros.zeros[i];
        if (!expected.empty()) expected += ", ";
        expected += "N" + std::to_string(i + 1) + " ";
        // The digits the report's writer would print, had it the exact zero.
        std::string digits = std::to_string(zero.shown.digits);
        if (zero.shown.exponent == -6) {
          if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
          digits.insert(digits.size() - 6, ".");
        } else {
          digits.insert(1, ".");
          digits += "e" + std::to_string(zero.shown.exponent + 5);
        }
        expected +=
            (zero.shown.negative ? "-" : "") + digits + " " + std::to_string(zero.multiplicity);
      }
      EXPECT_EQ(zeros_data(root), expected);
      break;
    }
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Discussion, KeepsItsContractForTheHardCases) {
  // Constant term first. Among them are a double zero, (x - 1)^2, a triple one, (1 - x)^3, zeros
  // at 5e-7, halfway between two values of six decimals, the constants 0 and 3, and coefficients
  // at both ends of the double's range.
  const Coefficients cases[] = {
      {0, -3, 0, 1},
      {4, 0, -1, 0},
      {1, -2, 1, 0},
      {1, -3, 3, -1},
      {1, 0, 1, 0},
      {-2, -2, 1, 0},
      {-1, 2000000, 0, 0},
      {-25, 0, 1e14, 0},
      {1e-9, 1, 0, 0},
      {0, 0, 0, 0},
      {3, 0, 0, 0},
      {5, 2, 0, 0},
      {0, 0.27, 0.9, 1},
      {0, 0.12, 0.6, 1},
      {0, 1, -1, 0.333333},
      {1e300, -3, 0, 1e-300},
      {1e308, 1e-308, -1e308, 1e-308},
      {4.9e-324, 0, 0, -0.0},
      {kInf, 0, 0, 1},
      {0, 0, 0, kInf},
      {-kInf, kInf, 0, 0},
      {1e300, 1e300, 1e300, 1e300},
      {1e-300, 1e-300, 1e-300, 1e-300},
  };
  for (const Coefficients& f : cases) {
    std::ostringstream trace;
    trace.precision(17);
    // Seventeen significant digits name a double uniquely, so a failing case can be typed in again
    // from the trace.
    trace << f.a0 << " " << f.a1 << " " << f.a2 << " " << f.a3;
    SCOPED_TRACE(trace.str());
    expect_contract(f);
  }
}

// The coefficients for the page's link, as short as JavaScript spells the double and read
// back by the program's reader as that double. Each stands for a0 of x³ − 3x + a0.
struct CoefficientsCase {
  const char* catches;
  double value;
  const char* data;
};
constexpr CoefficientsCase kCoefficients[] = {
    {"six decimals, as the graph's file name has them: 0", 1e-7, "1e-7"},
    {"six decimals: 1.234568", 1.23456789, "1.23456789"},
    {"a tiny number written out, 300 zeros", 1e-300, "1e-300"},
    {"the exponent's plus sign, which JavaScript writes", -1.5e300, "-1.5e300"},
    {"the sign of negative zero, which reads back as 0", -0.0, "-0"},
    {"15 or 16 digits, which read back as 0.3", 0.1 + 0.2, "0.30000000000000004"},
    {"17 digits where one reads back: the smallest subnormal", 5e-324, "5e-324"},
    {"the last digit rounded up, which reads as infinity", 1.7976931348623157e308,
     "1.7976931348623157e308"},
    {"an exponent from 10^-6 on, where JavaScript writes it plainly", 0.000001, "0.000001"},
    {"zeros after the digits left out below 10^21", 1.2345678901234568e20, "123456789012345680000"},
    {"22 digits written plainly at 10^21", 1e21, "1e21"},
};

TEST(Discussion, CarriesTheCoefficientsAsTheReaderReadsThem) {
  for (const CoefficientsCase& c : kCoefficients) {
    SCOPED_TRACE(c.catches);
    const Coefficients f{c.value, -3, 0, 1};
    const Analysis analysis = analyse(f);
    const std::optional<XmlElement> root =
        XmlReader::parse(discussion_html(solve(analysis, examine(analysis))));
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->attribute("data-coefficients"), std::string(c.data) + ",-3,0,1");
    expect_coefficients(*root, f);
  }
}

TEST(Discussion, KeepsItsContractForRandomCoefficientsOfEverySize) {
  std::mt19937_64 bits(8122026);
  // The top 53 bits times 2^-53 give a double in [0, 1) without rounding. The standard fixes the
  // engine's sequence but not that of its distributions, so this keeps the cases the same with any
  // library.
  const auto uniform = [&] { return static_cast<double>(bits() >> 11) * 0x1p-53; };
  const auto coefficient = [&] {
    const double kind = uniform();
    // A quarter of the draws are zero, which also yields lower degrees; 35 % are quarters from -10
    // to 10, 5 % reach binary exponents from -1000 to 999, and the rest are scaled by 10^-6 to
    // 10^6.
    if (kind < 0.25) return 0.0;
    if (kind < 0.6) return std::round((uniform() * 20 - 10) * 4) / 4;  // quarters
    if (kind < 0.65) return std::ldexp(uniform() - 0.5, static_cast<int>(uniform() * 2000) - 1000);
    return (uniform() * 20 - 10) * std::pow(10.0, static_cast<int>(uniform() * 13) - 6);
  };
  for (int i = 0; i < test_support::random_runs(2000); ++i) {
    // Braces evaluate their elements from left to right, so the draws belong to a0, a1, a2, a3 in
    // this order; a call with parentheses would not promise that.
    const Coefficients f{coefficient(), coefficient(), coefficient(), coefficient()};
    std::ostringstream trace;
    trace.precision(17);
    trace << f.a0 << " " << f.a1 << " " << f.a2 << " " << f.a3;
    SCOPED_TRACE(trace.str());
    expect_contract(f);
    // An ASSERT in expect_contract leaves that function alone, so the loop has to stop itself at
    // the first failing function.
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace kurve
