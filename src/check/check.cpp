// The fields by name, and the checks of the polynomials (f′, f″, f‴, the tangent) and of Sᵧ;
// the zeros and points are in check_points.cpp, the intervals in check_intervals.cpp.
#include "check/check.hpp"

#include "check/grading.hpp"
#include "solution/working.hpp"

namespace kurve {
namespace {

// Ties the name of a field to its Field and to the kind of text read_answer is told to expect;
// field_named, field_name and check_field all search this one table.
struct Named {
  std::string_view name;
  Field field;
  Expect expect;
};

// A Field without a row here gets an empty name from field_name and is read as Expect::Number in
// check_field, so a new Field needs its row, with a name not used before.
constexpr Named kFields[] = {
    {"f1", Field::F1, Expect::Polynomial},
    {"f2", Field::F2, Expect::Polynomial},
    {"f3", Field::F3, Expect::Polynomial},
    {"zeros", Field::Zeros, Expect::Numbers},
    {"sy", Field::Sy, Expect::Number},
    {"extrema", Field::Extrema, Expect::Points},
    {"saddle", Field::Saddle, Expect::Points},
    {"w", Field::W, Expect::Points},
    {"tangent", Field::Tangent, Expect::Polynomial},
    {"increasing", Field::Increasing, Expect::Intervals},
    {"decreasing", Field::Decreasing, Expect::Intervals},
    {"curvature", Field::Curvature, Expect::Curvature},
    {"range", Field::Range, Expect::Range},
};

// Indexed by the order of the derivative: kPrimes[order], with f itself at 0, but kTimes[order -
// 1], since only the orders 1 to 3 are asked for.
constexpr std::string_view kTimes[] = {"einmal", "zweimal", "dreimal"};
constexpr std::string_view kPrimes[] = {"f", "f\u2032", "f\u2033", "f\u2034"};

// "mit x²", "mit x", "ohne x": which summand of a polynomial.
std::string summand(int power) {
  if (power == 0) return "Die Zahl ohne x";
  return "Der Summand mit x" + (power > 1 ? superscript(power) : std::string());
}

// The term of the given power as the solution writes it, "−2x²"; empty where it is 0.
std::string term_text(const std::vector<Term>& terms, int power) {
  // A term marked zero counts as absent, so the caller can tell from the empty result that nothing
  // stands at this power.
  for (const Term& term : terms) {
    if (term.power == power && !term.zero) return formula_of({term}).text;
  }
  return {};
}

// Only exact matches count, so a rounded coefficient makes the two unequal. p.c is read up to x³;
// the x⁴ of the value has to be 0.
bool equals(const Value& value, const ExactPolynomial& p) {
  for (int i = 0; i <= kMaxDegree; ++i) {
    if (match(value, i, i < 4 ? p.c[i] : Rational{}) != Match::Exact) return false;
  }
  return true;
}

// Looks for the highest wrong power, then whether the whole answer is another of f to f‴, and only
// then blames a single term. For f = x³ − 3x and order 1, the answer 3x² + 3 differs at power 0,
// so the hint names −3x, the term of f one power higher.
FieldCheck derivative(int order, const Value& value, const Examination& examination) {
  FieldCheck check;
  const ExactPolynomial& truth = examination.derivatives[order];
  int differs = -1;  // the highest power whose coefficient is not the true one
  for (int i = kMaxDegree; i >= 0 && differs < 0; --i) {
    if (match(value, i, i < 4 ? truth.c[i] : Rational{}) != Match::Exact) differs = i;
  }
  if (differs < 0) return closed(check);
  // The answer is known to be wrong by now, so a match here is a mix-up. With f = x³ − 3x and f′
  // asked for, 6x equals f″ (2 > 1) and the hint says to differentiate only once; f itself (0 < 1)
  // brings the hint to differentiate f.
  for (int other = 0; other < 4; ++other) {
    if (other == order || !equals(value, examination.derivatives[other])) continue;
    add_finding(check, Verdict::Wrong,
                "Das ist " + std::string(kPrimes[other]) + ", gefragt ist " +
                    std::string(kPrimes[order]) + ".",
                other < order ? "Leite " + std::string(kPrimes[order - 1]) + " ab."
                              : "Leite f nur " + std::string(kTimes[order - 1]) + " ab.");
    return check;
  }
  // The term of f, f′ or f″ that this one is the derivative of.
  const std::string from =
      term_text(polynomial_terms(examination.derivatives[order - 1]), differs + 1);
  // With no source term the true coefficient is 0. At power 0, as in 3x² + 2 for f = x³ + 2, a
  // number was left standing; at a higher power only the general rule on exponents can be given.
  std::string hint = !from.empty()  ? "Pr\u00fcfe die Ableitung von " + from + "."
                     : differs == 0 ? "Die Ableitung einer Zahl allein ist 0."
                                    : "Beim Ableiten sinkt jeder Exponent um 1.";
  add_finding(check, Verdict::Wrong, summand(differs) + " stimmt nicht.", std::move(hint));
  return check;
}

FieldCheck check_intercept(const Item& item, const Examination& examination) {
  FieldCheck check;
  const std::string hint = "Setze x = 0 in f ein.";
  if (item.kind == Item::Kind::Point && match(item.x, 0, Rational{}) != Match::Exact) {
    add_finding(check, Verdict::Wrong, "S\u1d67 liegt auf der y-Achse: dort ist x = 0.", hint);
    return check;
  }
  // A bare number is held in item.x, though here it means the y-value f(0).
  const Value& y = item.kind == Item::Kind::Point ? item.y : item.x;
  const Match found = match(y, 0, examination.derivatives[0].c[0]);
  if (found == Match::None) {
    add_finding(check, Verdict::Wrong, "S\u1d67 stimmt nicht.", hint);
  } else {
    add_finding(check, verdict_of(found), {});
  }
  return closed(check);
}

FieldCheck tangent(const Answer& answer, const Examination& examination) {
  FieldCheck check;
  const Curvature& curvature = examination.curvature;
  // Without an inflection point "none" is the one right answer, and it leaves check without a
  // finding.
  if (!curvature.turns) {
    if (!answer.none) {
      add_finding(check, Verdict::Wrong, "Ohne Wendepunkt gibt es keine Wendetangente.",
                  "Pr\u00fcfe, ob f\u2033(x) = 0 eine L\u00f6sung hat.");
    }
    return closed(check);
  }
  const std::string line_hint =
      "Stelle t(x) = m\u00b7(x \u2212 x_W) + y_W auf, mit m = f\u2032(x_W).";
  if (answer.none) {
    add_finding(check, Verdict::Wrong, "f hat einen Wendepunkt und dort eine Wendetangente.",
                line_hint);
    return check;
  }
  const Value& t = answer.items[0].x;
  // Has to come before the matches below: they read only the powers 1 and 0 and would pass over an
  // x² term.
  if (t.degree() > 1) {
    add_finding(check, Verdict::Wrong, "Eine Tangente ist eine Gerade: t(x) = m\u00b7x + b.",
                line_hint);
    return check;
  }
  // The slope is judged first, because b = y_W − m·x_W depends on it. For f = x³ − 3x², W is (1 |
  // −2), m = −3 and b = 1; the answer −3x − 2 has only its intercept wrong.
  const Match slope = match(t, 1, curvature.slope);
  const Match intercept = match(t, 0, curvature.intercept);
  if (slope == Match::None) {
    add_finding(check, Verdict::Wrong, "Die Steigung stimmt nicht.",
                "Die Steigung ist m = f\u2032(x_W): setze x_W in f\u2032 ein.");
  } else if (intercept == Match::None) {
    add_finding(check, Verdict::Wrong, "Die Steigung stimmt, der y-Achsenabschnitt nicht.",
                "t geht durch W: setze x_W und y_W in t(x) = m\u00b7(x \u2212 x_W) + y_W ein.");
  } else {
    add_finding(check, verdict_of(worse(slope, intercept)), {});
  }
  return closed(check);
}

}  // namespace

std::optional<Field> field_named(std::string_view name) {
  for (const Named& named : kFields) {
    if (named.name == name) return named.field;
  }
  return std::nullopt;
}

std::string_view field_name(Field field) {
  for (const Named& named : kFields) {
    if (named.field == field) return named.name;
  }
  return {};
}

std::string_view verdict_name(Verdict verdict) {
  switch (verdict) {
    case Verdict::Right:
      return "right";
    case Verdict::Rounded:
      return "rounded";
    case Verdict::Coarse:
      return "coarse";
    case Verdict::Wrong:
      return "wrong";
    case Verdict::Incomplete:
      return "incomplete";
    case Verdict::Unreadable:
      return "unreadable";
  }
  return {};
}

FieldCheck check_field(Field field, std::string_view answer_text, const Examination& examination,
                       const Settings& settings) {
  Expect expect = Expect::Number;
  for (const Named& named : kFields) {
    if (named.field == field) expect = named.expect;
  }
  const Answer answer = read_answer(answer_text, expect);
  FieldCheck check;
  // Blank and unreadable answers are settled before the state of the examination is looked at, so
  // a student hears about the typing first.
  if (answer.blank) {
    check.verdict = Verdict::Incomplete;
    check.sentence = "Hier steht noch nichts.";
    return check;
  }
  if (!answer.read) {
    check.verdict = Verdict::Unreadable;
    check.sentence = answer.problem;
    return check;
  }
  // The tangent is read as a polynomial too, but it is checked against examination.curvature and
  // not against f's derivatives, so a cut examination stops it.
  const bool polynomial = expect == Expect::Polynomial && field != Field::Tangent;
  if (!examination.finite || (examination.cut && !polynomial && field != Field::Sy)) {
    check.verdict = Verdict::Unreadable;
    check.sentence = examination.finite
                         ? "F\u00fcr diese Funktion w\u00e4re die exakte Rechnung zu aufwendig: "
                           "das l\u00e4sst sich hier nicht pr\u00fcfen."
                         : "Ohne endliche Koeffizienten l\u00e4sst sich nichts pr\u00fcfen.";
    return check;
  }
  switch (field) {
    case Field::F1:
    case Field::F2:
    case Field::F3:
      // The derivative of a constant is the term 0, so "none" is not accepted in its place.
      if (answer.none) {
        return {Verdict::Wrong, "Gefragt ist ein Term, auch 0.", {}};
      }
      return derivative(field == Field::F1   ? 1
                        : field == Field::F2 ? 2
                                             : 3,
                        answer.items[0].x, examination);
    case Field::Sy:
      if (answer.none) {
        return {Verdict::Wrong, "Jede ganzrationale Funktion schneidet die y-Achse.",
                "Setze x = 0 in f ein."};
      }
      return check_intercept(answer.items[0], examination);
    case Field::Tangent:
      return tangent(answer, examination);
    case Field::Zeros:
      // check_zeros and check_points return without calling closed, so it is applied here;
      // derivative, check_intercept and tangent call it themselves where no mistake was found.
      return closed(check_zeros(answer, examination, settings));
    case Field::Extrema:
    case Field::Saddle:
    case Field::W:
      return closed(check_points(field, answer, examination, settings));
    case Field::Increasing:
    case Field::Decreasing:
      return closed(check_monotonicity(field == Field::Increasing, answer, examination));
    case Field::Curvature:
      return closed(check_curvature(answer, examination));
    case Field::Range:
      return closed(check_range(answer, examination));
  }
  return check;
}

}  // namespace kurve
