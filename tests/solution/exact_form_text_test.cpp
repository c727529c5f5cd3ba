// The three writers of exact forms read back by the test's own readers: a small calculator
// for the data, a MathML evaluator over the markup's tree, and the plain text turned into
// calculator syntax by its symbols alone. Each must give the surd's value; a table holds
// the forms a textbook sets, with the fault each row catches.
#include "markup/exact_form_text.hpp"
#include "solution/showing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "support/xml_reader.hpp"

namespace kurve {
namespace {

using test_support::XmlElement;
using test_support::XmlReader;

// Calculator syntax as a pocket calculator reads it, and nothing else: digits, + - * /,
// parentheses, sqrt( ); unary minus binds tighter than * and /. nullopt for anything
// else, a blank or a missing parenthesis included.
class Calculator {
 public:
  static std::optional<long double> value(std::string_view text) {
    Calculator c{text};
    const std::optional<long double> v = c.sum();
    if (!v || c.at_ != text.size()) return std::nullopt;
    return v;
  }

 private:
  explicit Calculator(std::string_view text) : text_(text) {}
  bool take(std::string_view s) {
    if (text_.substr(at_, s.size()) != s) return false;
    at_ += s.size();
    return true;
  }
  std::optional<long double> sum() {
    std::optional<long double> v = product();
    while (v) {
      if (take("+")) {
        const auto w = product();
        v = w ? std::optional(*v + *w) : std::nullopt;
      } else if (take("-")) {
        const auto w = product();
        v = w ? std::optional(*v - *w) : std::nullopt;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<long double> product() {
    std::optional<long double> v = factor();
    while (v) {
      if (take("*")) {
        const auto w = factor();
        v = w ? std::optional(*v * *w) : std::nullopt;
      } else if (take("/")) {
        const auto w = factor();
        v = w && *w != 0 ? std::optional(*v / *w) : std::nullopt;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<long double> factor() {
    if (take("-")) {
      const auto v = factor();
      return v ? std::optional(-*v) : std::nullopt;
    }
    const bool root = take("sqrt(");
    if (root || take("(")) {
      const auto v = sum();
      if (!v || !take(")")) return std::nullopt;
      if (root) return *v < 0 ? std::nullopt : std::optional(std::sqrt(*v));
      return v;
    }
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    if (at_ == start) return std::nullopt;
    // strtod, not strtold: the C library for WebAssembly reads no long double.
    return std::stod(std::string(text_.substr(start, at_ - start)));
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

// The value of a MathML element as a reader sees it: <mn> a number, <msqrt> the root of
// its row, <mfrac> of exactly two children the quotient, a row a sum of terms, each term
// one or more factors side by side and signed by the <mo> before it. `plus_minus` is
// what ± stands for. nullopt for any other element or a malformed one.
std::optional<long double> math_value(const XmlElement& e, int plus_minus);

std::optional<long double> row_value(const std::vector<XmlElement>& children, int plus_minus) {
  long double total = 0;
  long double term = 1;
  int sign = 1;
  bool in_term = false;
  for (const XmlElement& child : children) {
    if (child.name == "mo") {
      if (in_term) total += sign * term;
      if (child.text == "+") {
        sign = 1;
      } else if (child.text == "\u2212") {
        sign = -1;
      } else if (child.text == "\u00b1") {
        sign = plus_minus;
      } else {
        return std::nullopt;  // a hyphen is not a minus
      }
      term = 1;
      in_term = false;
      continue;
    }
    const std::optional<long double> v = math_value(child, plus_minus);
    if (!v) return std::nullopt;
    term *= *v;
    in_term = true;
  }
  if (!in_term) return std::nullopt;  // an operator with nothing after it
  return total + sign * term;
}

std::optional<long double> math_value(const XmlElement& e, int plus_minus) {
  if (e.name == "mn") {
    if (e.text.empty() || e.text.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    return std::stod(e.text);
  }
  if (e.name == "mfrac") {
    if (e.children.size() != 2) return std::nullopt;
    const auto n = math_value(e.children[0], plus_minus);
    const auto d = math_value(e.children[1], plus_minus);
    if (!n || !d) return std::nullopt;
    return *n / *d;
  }
  if (e.name == "msqrt") {
    const auto v = row_value(e.children, plus_minus);
    if (!v || *v < 0) return std::nullopt;
    return std::sqrt(*v);
  }
  if (e.name == "mrow" || e.name == "math") return row_value(e.children, plus_minus);
  return std::nullopt;
}

std::optional<long double> markup_value(const std::string& markup, int plus_minus = 1) {
  const std::optional<XmlElement> root = XmlReader::parse(markup);
  if (!root) return std::nullopt;
  return math_value(*root, plus_minus);
}

// The plain text in calculator syntax, symbol by symbol: − is -, a factor before √ is
// multiplied, √ takes the digits after it, blanks go; ± becomes the sign asked for.
std::string calculator_of_text(const std::string& text, char plus_minus = '+') {
  std::string out;
  bool in_root = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = std::string_view(text).substr(i);
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (in_root && !digit) {
      out += ')';
      in_root = false;
    }
    if (rest.starts_with("\u2212")) {
      out += '-';
      i += 3;
    } else if (rest.starts_with("\u00b1")) {
      if (plus_minus == '-' || !out.empty()) out += plus_minus;  // no sign + in front
      i += 2;
    } else if (rest.starts_with("\u221a")) {
      if (!out.empty() && out.back() >= '0' && out.back() <= '9') out += '*';
      out += "sqrt(";
      in_root = true;
      i += 3;
    } else {
      if (text[i] != ' ') out += text[i];
      ++i;
    }
  }
  if (in_root) out += ')';
  return out;
}

ExactForm form(std::int64_t a, std::int64_t b, std::int64_t v, std::int64_t w) {
  return {BigInteger(a), BigInteger(b), BigInteger(v), BigInteger(w)};
}

// (a + b√v)/w, or with plus_minus ±1 the one of (a ± |b|√v)/w it picks.
long double value_of(const ExactForm& f, int plus_minus = 0) {
  const long double a = f.whole.approximate();
  long double b = f.root_factor.approximate();
  if (plus_minus != 0) b = plus_minus * std::fabs(b);
  const long double root = std::sqrt(static_cast<long double>(f.radicand.approximate()));
  return (a + b * root) / f.denominator.approximate();
}

::testing::AssertionResult near(std::optional<long double> got, long double expected) {
  if (!got) return ::testing::AssertionFailure() << "not read";
  if (std::fabs(*got - expected) <= 1e-12L * (1 + std::fabs(expected))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "read " << static_cast<double>(*got) << " for " << static_cast<double>(expected);
}

struct FormCase {
  const char* catches;
  ExactForm x;
  const char* data;
  const char* text;
};

const FormCase kForms[] = {
    {"parentheses around a surd's numerator missing", form(2, 1, 7, 3), "(2+sqrt(7))/3",
     "(2 + √7)/3"},
    {"a fraction's minus lost", form(-1, 0, 0, 3), "-1/3", "−1/3"},
    {"the root's minus written as + -", form(1, -1, 3, 1), "1-sqrt(3)", "1 − √3"},
    {"the factor before the root written without *, or as 2sqrt", form(0, 2, 3, 1), "2*sqrt(3)",
     "2√3"},
    {"a root's factor −1 written as -1*", form(0, -1, 3, 1), "-sqrt(3)", "−√3"},
    {"the factor of a root inside a numerator lost", form(1, 2, 3, 5), "(1+2*sqrt(3))/5",
     "(1 + 2√3)/5"},
    {"parentheses or 0+ around a lone root over a number", form(0, 1, 3, 3), "sqrt(3)/3", "√3/3"},
    {"a lone negative root over a number: the minus not before", form(0, -2, 3, 3), "-2*sqrt(3)/3",
     "−2√3/3"},
    {"two minuses in a numerator not taken before the bar", form(-1, -1, 3, 2), "-(1+sqrt(3))/2",
     "−(1 + √3)/2"},
    {"a sum of two negatives given parentheses it does not need", form(-1, -1, 3, 1), "-1-sqrt(3)",
     "−1 − √3"},
    {"the whole part's minus lost inside a numerator", form(-1, 1, 3, 2), "(-1+sqrt(3))/2",
     "(−1 + √3)/2"},
    {"a whole number given a denominator", form(5, 0, 0, 1), "5", "5"},
    {"zero written as nothing or −0", form(0, 0, 0, 1), "0", "0"},
    {"a negative whole number's minus lost", form(-12, 0, 0, 1), "-12", "−12"},
    {"a fraction in the textbook's W(2/3 | −7/27)", form(-7, 0, 0, 27), "-7/27", "−7/27"},
    {"a long radicand cut", form(1, 1, 1234567, 1), "1+sqrt(1234567)", "1 + √1234567"},
};

TEST(ExactFormText, WritesEachFormAsATextbookAndACalculatorDo) {
  for (const FormCase& c : kForms) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(exact_form_data(shown_form(c.x)), c.data);
    EXPECT_EQ(exact_form_text(shown_form(c.x)), c.text);
    // The three writers tell the same number.
    EXPECT_TRUE(near(Calculator::value(c.data), value_of(c.x)));
    EXPECT_EQ(calculator_of_text(c.text), c.data);
    Markup out;
    write_exact_form_math(out, shown_form(c.x));
    EXPECT_TRUE(near(markup_value(out.str()), value_of(c.x))) << out.str();
  }
}

TEST(ExactFormText, SetsMathMLAsOneElementWithTheMinusBeforeTheBar) {
  const struct {
    const char* catches;
    ExactForm x;
    RootSign sign;
    const char* math;
  } cases[] = {
      {"a surd's numerator not one row in one mfrac", form(2, 1, 7, 3), RootSign::AsItIs,
       "<mfrac><mrow><mn>2</mn><mo>+</mo><msqrt><mn>7</mn></msqrt></mrow><mn>3</mn></mfrac>"},
      {"the minus of a negative fraction inside its numerator", form(-2, 0, 0, 3), RootSign::AsItIs,
       "<mrow><mo>−</mo><mfrac><mn>2</mn><mn>3</mn></mfrac></mrow>"},
      {"a whole number wrapped in rows", form(5, 0, 0, 1), RootSign::AsItIs, "<mn>5</mn>"},
      {"a hyphen for the minus, or −√3 not one row", form(0, -1, 3, 1), RootSign::AsItIs,
       "<mrow><mo>−</mo><msqrt><mn>3</mn></msqrt></mrow>"},
      {"a factor before a root not side by side", form(0, 2, 3, 1), RootSign::AsItIs,
       "<mrow><mn>2</mn><msqrt><mn>3</mn></msqrt></mrow>"},
      {"± lost for the pair of zeros", form(2, -1, 7, 3), RootSign::PlusMinus,
       "<mfrac><mrow><mn>2</mn><mo>±</mo><msqrt><mn>7</mn></msqrt></mrow><mn>3</mn></mfrac>"},
      {"a lone root over a number given a row in the numerator", form(0, 1, 3, 3), RootSign::AsItIs,
       "<mfrac><msqrt><mn>3</mn></msqrt><mn>3</mn></mfrac>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    Markup out;
    write_exact_form(out, shown_form(c.x), c.sign);
    EXPECT_EQ(out.str(), c.math);
  }
  Markup out;
  write_exact_form_math(out, shown_form(form(0, 2, 3, 1)));
  EXPECT_EQ(out.str(),
            "<math displaystyle=\"true\"><mrow><mn>2</mn><msqrt><mn>3</mn></msqrt></mrow></math>");
}

TEST(ExactFormText, WritesBothZerosOfAQuadraticWithPlusMinus) {
  const struct {
    const char* catches;
    ExactForm x;
    const char* text;
  } cases[] = {
      {"the root factor's minus written before ±", form(2, -1, 7, 3), "(2 ± √7)/3"},
      {"± after a blank or a plus where the root comes first", form(0, 1, 3, 1), "±√3"},
      {"the minus taken before the bar as if one number", form(-1, -2, 3, 2), "(−1 ± 2√3)/2"},
      {"± written where there is no root", form(-2, 0, 0, 3), "−2/3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    EXPECT_EQ(exact_form_text(shown_form(c.x), RootSign::PlusMinus), c.text);
    Markup out;
    write_exact_form_math(out, shown_form(c.x), RootSign::PlusMinus);
    for (const int pm : {1, -1}) {
      const char sign = pm == 1 ? '+' : '-';
      EXPECT_TRUE(near(Calculator::value(calculator_of_text(c.text, sign)), value_of(c.x, pm)));
      EXPECT_TRUE(near(markup_value(out.str(), pm), value_of(c.x, pm))) << out.str();
    }
  }
}

// Every form the simplification makes of a small surd, read back three ways.
TEST(ExactFormText, ReadsBackAsTheSurdsValueForRandomSurds) {
  std::mt19937 random(20261222);
  for (int i = 0; i < 3000; ++i) {
    const auto pick = [&](int spread) {
      return static_cast<std::int64_t>(random() % static_cast<unsigned>(2 * spread + 1)) - spread;
    };
    std::int64_t w = pick(30);
    if (w == 0) w = 1;
    const QuadraticSurd s{pick(30), pick(30), pick(200) + 200, w};
    const long double expected = approximate(s);
    const ExactForm x = exact_form(s);
    const std::string data = exact_form_data(shown_form(x));
    SCOPED_TRACE(data);
    ASSERT_TRUE(near(Calculator::value(data), expected));
    ASSERT_EQ(calculator_of_text(exact_form_text(shown_form(x))), data);
    Markup out;
    write_exact_form_math(out, shown_form(x));
    ASSERT_TRUE(near(markup_value(out.str()), expected)) << out.str();
  }
}

TEST(ExactFormText, WritesHugeFormsWhole) {
  const BigInteger ten_300 = BigInteger::power_of_ten(300);
  const ExactForm x{-ten_300, BigInteger(3), BigInteger(7), ten_300 + BigInteger(1)};
  const std::string zeros(300, '0');
  EXPECT_EQ(exact_form_data(shown_form(x)),
            "(-1" + zeros + "+3*sqrt(7))/1" + zeros.substr(1) + "1");
  EXPECT_EQ(exact_form_text(shown_form(x)), "(−1" + zeros + " + 3√7)/1" + zeros.substr(1) + "1");
  EXPECT_EQ(x.bit_length(), (ten_300 + BigInteger(1)).bit_length());
}

}  // namespace
}  // namespace kurve
