// The curve discussion's text: each step's result and working, from the report's doubles and
// the exact facts of the examination, never from printed text. Texts are appended piece by
// piece into the markup: in the page, every temporary string would cost code.
#include "discussion/discussion.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "console/fixed_format.hpp"
#include "markup/formula_text.hpp"
#include "markup/markup.hpp"
#include "markup/number_text.hpp"

namespace kurve {
namespace {

using Pieces = std::initializer_list<std::string_view>;

constexpr std::string_view kSubscripts[] = {"\u2081", "\u2082", "\u2083"};
constexpr std::string_view kApprox = "\u2248 ";

// What every step reads.
struct Facts {
  const Analysis& analysis;
  const Examination& exam;
  Coefficients f;
};

std::string ascii_digits(double value) {
  return std::string(format_fixed(value).view());
}

// In descending powers, as formulas are written; f(-x) changes the odd powers' signs.
std::vector<Term> terms_of(Coefficients f, bool mirrored = false) {
  const double values[4] = {f.a0, f.a1, f.a2, f.a3};
  std::vector<Term> terms;
  for (int i = 3; i >= 0; --i) {
    const double value = mirrored && i % 2 == 1 ? -values[i] : values[i];
    terms.push_back({coefficient_number(value), values[i] == 0, i});
  }
  return terms;
}

std::vector<Term> terms_of(const ExactPolynomial& p) {
  std::vector<Term> terms;
  for (int i = 3; i >= 0; --i) terms.push_back({exact_number(p.c[i]), p.c[i].sign() == 0, i});
  return terms;
}

void paragraph(Markup& out, Pieces pieces) {
  out.open("p").text(pieces).close("p").line();
}

void item(Markup& out, Pieces pieces) {
  out.open("li").text(pieces).close("li").line();
}

// A number after a relation or a bound: "≈ 1.732051" when rounded, "1.5" when exact.
void number(Markup& out, const ShownNumber& n) {
  out.text({n.exact ? "" : kApprox, n.text});
}

// "T₁(1 | −2)"; "T₁ ≈ (1.162278 | 0.094306)" when both are rounded; "T₁(1 | ≈ 0.333333)".
void point(Markup& out, std::string_view name, const ShownNumber& x, const ShownNumber& y) {
  if (!x.exact && !y.exact) {
    out.text({name, " ", kApprox, "(", x.text, " | ", y.text, ")"});
    return;
  }
  out.text({name, "("});
  number(out, x);
  out.text(" | ");
  number(out, y);
  out.text(")");
}

void open_step(Markup& out, std::string_view step, std::string_view title) {
  out.open("section", {{"class", "step"}, {"data-step", step}}).element("h3", {}, title).line();
}

void close_step(Markup& out) {
  out.close("section").line();
}

// A number the report prints, or, where the report could only print inf or nan, the exact
// value it stands for.
ShownNumber report_number(double printed, bool exact, const Rational& truth) {
  if (std::isfinite(printed)) return printed_number(printed, exact);
  return exact_number(truth);
}

// Where the report prints inf or nan and no exact value is known either.
const ShownNumber kNotShown{"nicht darstellbar", true};

// The x of a stationary point of the report: its digits, or the true point it stands for.
ShownNumber stationary_x(double x, const PrintedPoint& checked) {
  if (std::isfinite(x)) return printed_number(x, checked.x_exact);
  if (checked.truth) return rounded_number(round_fixed(*checked.truth));
  return kNotShown;
}

// f or one of its derivatives at the report's x, as the report computed it, or exactly where
// the report could only print inf or nan.
ShownNumber value_at_point(double printed, bool exact, const ExactPolynomial& p, double x) {
  if (std::isfinite(printed)) return small_number(printed, exact);
  if (std::isfinite(x)) return exact_number(value_at(p, Rational::of(x)));
  return kNotShown;
}

ShownNumber inflection_x(const Facts& facts) {
  return report_number(facts.analysis.inflection.w.x, facts.exam.inflection.x_exact,
                       facts.exam.curvature.x);
}

ShownNumber inflection_y(const Facts& facts) {
  return report_number(facts.analysis.inflection.w.y, facts.exam.inflection.y_exact,
                       facts.exam.curvature.y);
}

void definition(Markup& out) {
  open_step(out, "definitionsbereich", "Definitionsbereich");
  paragraph(out, {"D = \u211d: f ist f\u00fcr jede reelle Zahl x definiert."});
  close_step(out);
}

std::string_view symmetry_value(Symmetry s) {
  switch (s) {
    case Symmetry::YAxis:
      return "y-achse";
    case Symmetry::Origin:
      return "ursprung";
    case Symmetry::Both:
      return "beide";
    case Symmetry::None:
      break;
  }
  return "keine";
}

// The vertex of a parabola as the report prints its one point, or exactly.
ShownNumber vertex_x(const Facts& facts) {
  const ExtremaResult& e = facts.analysis.extrema;
  const Rational vertex = -Rational::of(facts.f.a1) /
                          (Rational{BigInteger(2), BigInteger(1)} * Rational::of(facts.f.a2));
  if (e.count == RootCount::One && e.kind1 != PointKind::Undecided) {
    return report_number(facts.exam.stationary.x1, facts.exam.first.x_exact, vertex);
  }
  return exact_number(vertex);
}

void symmetry(Markup& out, const Facts& facts) {
  const Symmetry s = facts.exam.symmetry;
  out.open("section",
           {{"class", "step"}, {"data-step", "symmetrie"}, {"data-symmetry", symmetry_value(s)}})
      .element("h3", {}, "Symmetrie")
      .line();
  const Formula mirrored = formula_of(terms_of(facts.f, true));
  std::string_view equals = ": weder f(x) noch \u2212f(x)";
  std::string_view result = "Der Graph hat keine Symmetrie zum Koordinatensystem.";
  switch (s) {
    case Symmetry::Both:
      equals = " = f(x) = \u2212f(x)";
      result = "Der Graph ist achsensymmetrisch zur y-Achse und punktsymmetrisch zum Ursprung.";
      break;
    case Symmetry::YAxis:
      equals = " = f(x)";
      result = "Der Graph ist achsensymmetrisch zur y-Achse.";
      break;
    case Symmetry::Origin:
      equals = " = \u2212f(x)";
      result = "Der Graph ist punktsymmetrisch zum Ursprung.";
      break;
    case Symmetry::None:
      break;
  }
  paragraph(out, {"f(\u2212x) ", relation_sign(mirrored.exact), mirrored.text, equals});
  paragraph(out, {result});
  if (facts.f.a3 != 0) {
    out.open("p").text(
        "Wie jede Funktion dritten Grades ist er punktsymmetrisch zum "
        "Wendepunkt ");
    point(out, "W", inflection_x(facts), inflection_y(facts));
    out.text(".").close("p").line();
  } else if (facts.f.a2 != 0) {
    const ShownNumber x = vertex_x(facts);
    paragraph(out, {"Als Parabel ist er achsensymmetrisch zur Geraden x ", relation_sign(x.exact),
                    x.text, " durch den Scheitelpunkt."});
  }
  close_step(out);
}

std::string_view limit_value(Limit limit) {
  return limit == Limit::PlusInfinity ? "+inf" : "-inf";
}

std::string_view limit_text(Limit limit) {
  return limit == Limit::PlusInfinity ? "+\u221e" : "\u2212\u221e";
}

void limits(Markup& out, const Facts& facts) {
  const EndBehaviour& ends = facts.exam.ends;
  if (ends.degree <= 0) {
    const std::string constant = ascii_digits(facts.f.a0);
    out.open("section", {{"class", "step"},
                         {"data-step", "unendlich"},
                         {"data-plus-infinity", constant},
                         {"data-minus-infinity", constant}})
        .element("h3", {}, "Verhalten im Unendlichen")
        .line();
    const ShownNumber a0 = coefficient_number(facts.f.a0);
    paragraph(out, {"f ist konstant: f(x) ", relation_sign(a0.exact), a0.text,
                    " f\u00fcr jedes x, also auch f\u00fcr x \u2192 +\u221e und x \u2192 "
                    "\u2212\u221e."});
    close_step(out);
    return;
  }
  out.open("section", {{"class", "step"},
                       {"data-step", "unendlich"},
                       {"data-plus-infinity", limit_value(ends.plus)},
                       {"data-minus-infinity", limit_value(ends.minus)}})
      .element("h3", {}, "Verhalten im Unendlichen")
      .line();
  const double values[4] = {facts.f.a0, facts.f.a1, facts.f.a2, facts.f.a3};
  const Formula leading =
      formula_of({{coefficient_number(values[ends.degree]), false, ends.degree}});
  paragraph(out, {"Der Summand mit der h\u00f6chsten Potenz, ", leading.text, ", bestimmt es:"});
  out.open("ul").line();
  item(out, {"f\u00fcr x \u2192 +\u221e gilt f(x) \u2192 ", limit_text(ends.plus)});
  item(out, {"f\u00fcr x \u2192 \u2212\u221e gilt f(x) \u2192 ", limit_text(ends.minus)});
  out.close("ul").line();
  close_step(out);
}

std::string_view multiplicity_words(int multiplicity) {
  switch (multiplicity) {
    case 1:
      return "einfache Nullstelle";
    case 2:
      return "doppelte Nullstelle: der Graph ber\u00fchrt die x-Achse (Ber\u00fchrpunkt)";
    default:
      return "dreifache Nullstelle: der Graph schneidet die x-Achse waagerecht (Sattelpunkt)";
  }
}

// x^2 + p x + q = 0 and the p-q formula, for the quadratic left to solve.
void pq_working(Markup& out, const ZerosResult& zeros, std::string_view lead) {
  const ShownNumber p = exact_number(zeros.p);
  const ShownNumber q = exact_number(zeros.q);
  const Formula normal = formula_of(
      {{{"1", true}, false, 2}, {p, zeros.p.sign() == 0, 1}, {q, zeros.q.sign() == 0, 0}});
  paragraph(out, {lead, normal.text, " = 0 mit p ", relation_sign(p.exact), p.text, " und q ",
                  relation_sign(q.exact), q.text, " (p-q-Formel):"});
  const Rational half = -zeros.p * Rational{BigInteger(1), BigInteger(2)};
  const Rational radicand = half * half - zeros.q;
  const ShownNumber centre = exact_number(half);
  const ShownNumber root = exact_number(radicand);
  const bool bracketed = radicand.sign() < 0 || root.text.find("\u00b7") != std::string::npos;
  out.open("p").text({"x\u2081,\u2082 = \u2212p/2 \u00b1 \u221a((p/2)\u00b2 \u2212 q) ",
                      relation_sign(centre.exact && root.exact)});
  out.text({half.sign() == 0 ? "" : centre.text,
            half.sign() == 0 ? "\u00b1\u221a" : " \u00b1 \u221a", bracketed ? "(" : "", root.text,
            bracketed ? ")" : ""});
  if (radicand.sign() < 0) out.text(": keine L\u00f6sung, da (p/2)\u00b2 \u2212 q < 0");
  if (radicand.sign() == 0) out.text(": eine doppelte L\u00f6sung");
  out.close("p").line();
}

// Where the p-q formula needs x^2 alone: what the equation is divided by.
void divided(Markup& out, double leading) {
  if (leading == 1) {
    out.text(":");
    return;
  }
  out.text({"; geteilt durch ", coefficient_number(leading).text, ":"});
}

void zeros_working(Markup& out, const Facts& facts) {
  const ZerosResult& zeros = facts.exam.zeros;
  const Formula f = formula_of(terms_of(facts.f));
  switch (zeros.method) {
    case ZeroMethod::Everywhere:
    case ZeroMethod::Constant:
      return;
    case ZeroMethod::Linear:
      paragraph(out, {"f(x) = 0 \u21d4 ", f.text, " = 0, eine lineare Gleichung."});
      return;
    case ZeroMethod::Quadratic:
      if (facts.f.a2 == 1) {
        pq_working(out, zeros, "f(x) = 0 \u21d4 ");
        return;
      }
      out.open("p").text({"f(x) = 0 \u21d4 ", f.text, " = 0"});
      divided(out, facts.f.a2);
      out.close("p").line();
      pq_working(out, zeros, "");
      return;
    case ZeroMethod::FactorX: {
      const Formula rest = formula_of({{coefficient_number(facts.f.a3), false, 2},
                                       {coefficient_number(facts.f.a2), facts.f.a2 == 0, 1},
                                       {coefficient_number(facts.f.a1), false, 0}});
      out.open("p").text(
          {"f(x) = 0 \u21d4 x\u00b7(", rest.text, ") = 0 \u21d4 x = 0 oder ", rest.text, " = 0"});
      divided(out, facts.f.a3);
      out.close("p").line();
      pq_working(out, zeros, "");
      return;
    }
    case ZeroMethod::FactorXSquared: {
      if (facts.f.a2 == 0) {
        paragraph(out, {"f(x) = 0 \u21d4 ", f.text, " = 0 \u21d4 x = 0."});
        return;
      }
      const Formula rest = formula_of(
          {{coefficient_number(facts.f.a3), false, 1}, {coefficient_number(facts.f.a2), false, 0}});
      paragraph(out, {"f(x) = 0 \u21d4 x\u00b2\u00b7(", rest.text,
                      ") = 0 \u21d4 x = 0 (doppelt) oder ", rest.text, " = 0."});
      return;
    }
    case ZeroMethod::PureCube: {
      const ShownNumber right = exact_number(-Rational::of(facts.f.a0) / Rational::of(facts.f.a3));
      paragraph(out, {"f(x) = 0 \u21d4 x\u00b3 ", relation_sign(right.exact), right.text,
                      " \u21d4 x = \u221b(", right.text, ")."});
      return;
    }
    case ZeroMethod::Repeated:
      paragraph(out, {"f(x) = 0 \u21d4 ", f.text,
                      " = 0: die Diskriminante dieser Gleichung dritten Grades ist 0, f hat also "
                      "eine mehrfache Nullstelle. Alle Nullstellen sind dann Br\u00fcche und "
                      "exakt berechnet."});
      return;
    case ZeroMethod::Approximated:
      paragraph(out, {"f(x) = 0 \u21d4 ", f.text,
                      " = 0 l\u00e4sst sich nicht durch Ausklammern oder eine Formel der "
                      "Schule l\u00f6sen: die Nullstellen sind n\u00e4herungsweise berechnet "
                      "(Intervallhalbierung)."});
      return;
  }
}

void zero_list(Markup& out, const ZerosResult& zeros) {
  out.open("ul", {{"class", "zeros"}}).line();
  bool rounded = false;
  for (std::size_t i = 0; i < zeros.zeros.size(); ++i) {
    const Zero& zero = zeros.zeros[i];
    const std::string name = "N" + std::to_string(i + 1);
    rounded = rounded || !zero.shown.exact;
    out.open("li", {{"class", "zero"},
                    {"data-name", name},
                    {"data-x", data_digits(zero.shown)},
                    {"data-multiplicity", std::to_string(zero.multiplicity)}});
    point(out, "N" + std::string(kSubscripts[i]), rounded_number(zero.shown), {"0", true});
    out.text({": ", multiplicity_words(zero.multiplicity)}).close("li").line();
  }
  out.close("ul").line();
  // A zero too large for six decimals shows its leading digits instead.
  bool decimals = true;
  for (const Zero& zero : zeros.zeros) decimals = decimals && zero.shown.exponent == -6;
  const char* places = decimals ? "der sechsten Nachkommastelle" : "den gezeigten Stellen";
  for (std::size_t i = 1; i < zeros.zeros.size(); ++i) {
    const RoundedDecimal& a = zeros.zeros[i - 1].shown;
    const RoundedDecimal& b = zeros.zeros[i].shown;
    if (a.digits == b.digits && a.exponent == b.exponent && a.negative == b.negative) {
      paragraph(out, {"N", kSubscripts[i - 1], " und N", kSubscripts[i],
                      " sind zwei verschiedene Nullstellen; sie unterscheiden sich erst nach ",
                      places, "."});
    }
  }
  if (rounded) {
    paragraph(out, {"Die gerundeten Nullstellen sind ",
                    decimals ? "auf sechs Nachkommastellen" : "in allen gezeigten Stellen",
                    " richtig: ihre Stellen sind mit ganzen Zahlen exakt nachgerechnet, an den "
                    "halben Einheiten der letzten Stelle neben jeder Nullstelle."});
  }
}

void axes(Markup& out, const Facts& facts) {
  open_step(out, "achsen", "Schnittpunkte mit den Achsen");
  const ShownNumber a0 = coefficient_number(facts.f.a0);
  out.open("p", {{"class", "intercept"}, {"data-name", "Sy"}, {"data-y", ascii_digits(facts.f.a0)}})
      .text({"Mit der y-Achse: f(0) ", relation_sign(a0.exact), a0.text, ", also S"})
      .element("sub", {}, "y");
  point(out, "", {"0", true}, a0);
  out.text(".").close("p").line();
  const ZerosResult& zeros = facts.exam.zeros;
  zeros_working(out, facts);
  switch (zeros.set) {
    case ZeroSet::Everywhere:
      out.element("p", {{"class", "zeros"}, {"data-zeros", "all"}},
                  "f(x) = 0 f\u00fcr jedes x: jede reelle Zahl ist Nullstelle.")
          .line();
      break;
    case ZeroSet::None:
      out.open("p", {{"class", "zeros"}, {"data-zeros", "none"}});
      if (facts.exam.ends.degree == 0) {
        out.text({"f(x) ", relation_sign(a0.exact), a0.text,
                  " \u2260 0 f\u00fcr jedes x: keine Nullstellen."});
      } else {
        out.text("Es gibt keine Nullstellen.");
      }
      out.close("p").line();
      break;
    case ZeroSet::Listed:
      zero_list(out, zeros);
      break;
  }
  close_step(out);
}

void derivatives(Markup& out, const Facts& facts) {
  open_step(out, "ableitungen", "Ableitungen");
  static constexpr std::string_view kNames[] = {"f\u2032(x) ", "f\u2033(x) ", "f\u2034(x) "};
  out.open("ul").line();
  for (int order = 1; order <= 3; ++order) {
    const Formula derivative = formula_of(terms_of(facts.exam.derivatives[order]));
    item(out, {kNames[order - 1], relation_sign(derivative.exact), derivative.text});
  }
  out.close("ul").line();
  close_step(out);
}

// One stationary point of the report: its x, and its slots.
struct ReportPoint {
  double x;
  PointKind kind;
  Point maximum;
  Point minimum;
  const PrintedPoint* checked;
  int number;  // 1 or 2; 0 for the only one
};

std::string numbered(std::string_view letter, int number) {
  return std::string(letter) + (number == 0 ? "" : std::string(kSubscripts[number - 1]));
}

void sufficient_line(Markup& out, const Facts& facts, const ReportPoint& p) {
  const ShownNumber x = stationary_x(p.x, *p.checked);
  const double curvature = second_derivative(facts.f, p.x);
  const ShownNumber s =
      value_at_point(curvature, p.checked->curvature_exact, facts.exam.derivatives[2], p.x);
  out.open("li").text({"f\u2033(", x.text, ") ", relation_sign(s.exact), s.text});
  switch (p.kind) {
    case PointKind::Undecided: {
      out.text(
          ": die hinreichende Bedingung entscheidet hier nichts (im Bericht: \u201enicht "
          "moeglich\u201c).");
      // f' has a double zero where its discriminant is exactly 0: f rises or falls through
      // it, a saddle point, which is the inflection point with a flat tangent.
      const Curvature& c = facts.exam.curvature;
      if (facts.exam.monotonicity.turns.empty() && c.turns && c.slope.sign() == 0) {
        out.text(
            " f\u2032 wechselt dort das Vorzeichen nicht: kein Extrempunkt, sondern ein "
            "Sattelpunkt ");
        point(out, "S", exact_number(c.x), exact_number(c.y));
        out.text(".");
      }
      break;
    }
    case PointKind::Minimum:
      out.text(" > 0 \u21d2 Tiefpunkt ");
      point(out, numbered("T", p.number), x,
            value_at_point(p.minimum.y, p.checked->y_exact, facts.exam.derivatives[0], p.x));
      break;
    case PointKind::Maximum:
      out.text({curvature < 0 ? " < 0" : "", " \u21d2 Hochpunkt "});
      point(out, numbered("H", p.number), x,
            value_at_point(p.maximum.y, p.checked->y_exact, facts.exam.derivatives[0], p.x));
      break;
  }
  out.close("li").line();
}

// "Hinweis: ... wechselt f' bei x ≈ ... und bei x ≈ ... das Vorzeichen": where the exact
// turns are, when the report's rounded arithmetic found others.
void disagreement(Markup& out, const Monotonicity& m) {
  out.open("p", {{"class", "note"}})
      .text(
          "Hinweis: Der Bericht rechnet mit gerundeten Gleitkommazahlen. Exakt gerechnet "
          "wechselt f\u2032 ");
  if (m.turns.empty()) out.text("nirgends");
  for (std::size_t i = 0; i < m.turns.size(); ++i) {
    const ShownNumber turn = rounded_number(round_fixed(m.turns[i]));
    out.text({i == 0 ? "bei x " : " und bei x ", relation_sign(turn.exact), turn.text});
  }
  out.text({" das Vorzeichen: f hat ", m.turns.empty() ? "keinen Extrempunkt" : "dort Extrempunkte",
            ". Die Monotonie unten ist exakt bestimmt."})
      .close("p")
      .line();
}

void extreme_points(Markup& out, const Facts& facts) {
  open_step(out, "extrempunkte", "Extrempunkte");
  const Examination& e = facts.exam;
  const ExtremaResult& extrema = facts.analysis.extrema;
  const Formula slope = formula_of(terms_of(e.derivatives[1]));
  switch (extrema.count) {
    case RootCount::Everywhere:
      paragraph(out, {"f\u2032(x) = 0 f\u00fcr jedes x: f ist konstant, es gibt keine "
                      "Extrempunkte."});
      break;
    case RootCount::None:
      paragraph(out, {"Notwendige Bedingung: f\u2032(x) = 0 \u21d4 ", slope.text,
                      " = 0 hat keine L\u00f6sung. Es gibt keine Extrempunkte."});
      break;
    case RootCount::One:
    case RootCount::Two: {
      const bool two = extrema.count == RootCount::Two;
      std::vector<ReportPoint> points{
          {e.stationary.x1, extrema.kind1, extrema.h1, extrema.t1, &e.first, two ? 1 : 0}};
      if (two) {
        points.push_back({e.stationary.x2, extrema.kind2, extrema.h2, extrema.t2, &e.second, 2});
      }
      out.open("p").text(
          {"Notwendige Bedingung: f\u2032(x) = 0 \u21d4 ", slope.text, " = 0 \u21d2 "});
      for (std::size_t i = 0; i < points.size(); ++i) {
        const ShownNumber x = stationary_x(points[i].x, *points[i].checked);
        out.text({i == 0 ? "" : ", ", numbered("x", points[i].number), " ", relation_sign(x.exact),
                  x.text});
      }
      out.close("p").line();
      paragraph(out, {"Hinreichende Bedingung: f\u2032(x) = 0 und f\u2033(x) \u2260 0."});
      out.open("ul").line();
      for (const ReportPoint& p : points) sufficient_line(out, facts, p);
      out.close("ul").line();
      break;
    }
  }
  if (!e.report_agrees) disagreement(out, e.monotonicity);
  close_step(out);
}

// The report's decided extreme points' x, ascending, as it prints them.
std::vector<ShownNumber> report_turns(const Facts& facts) {
  const ExtremaResult& extrema = facts.analysis.extrema;
  const Examination& e = facts.exam;
  std::vector<std::pair<double, ShownNumber>> turns;
  const auto add = [&](PointKind kind, double x, const PrintedPoint& checked) {
    if (kind != PointKind::Undecided) turns.push_back({x, stationary_x(x, checked)});
  };
  if (extrema.count == RootCount::One || extrema.count == RootCount::Two) {
    add(extrema.kind1, e.stationary.x1, e.first);
  }
  if (extrema.count == RootCount::Two) add(extrema.kind2, e.stationary.x2, e.second);
  if (turns.size() == 2 && turns[1].first < turns[0].first) std::swap(turns[0], turns[1]);
  std::vector<ShownNumber> shown;
  shown.reserve(turns.size());
  for (const auto& turn : turns) shown.push_back(turn.second);
  return shown;
}

void monotonicity(Markup& out, const Facts& facts) {
  open_step(out, "monotonie", "Monotonie");
  const Monotonicity& m = facts.exam.monotonicity;
  if (m.directions.front() == Direction::Constant) {
    paragraph(out, {"f\u2032(x) = 0 f\u00fcr jedes x: f ist konstant, weder steigend noch "
                    "fallend."});
    close_step(out);
    return;
  }
  std::vector<ShownNumber> bounds;
  if (facts.exam.report_agrees) {
    bounds = report_turns(facts);
  } else {
    for (const ExactReal& turn : m.turns) bounds.push_back(rounded_number(round_fixed(turn)));
  }
  paragraph(out, {m.turns.empty() ? "f\u2032 wechselt nirgends das Vorzeichen:"
                                  : "f\u2032 wechselt an den Extremstellen das Vorzeichen:"});
  out.open("ul").line();
  for (std::size_t i = 0; i < m.directions.size(); ++i) {
    out.open("li").text({"streng monoton ",
                         m.directions[i] == Direction::Rising ? "steigend" : "fallend", " auf "});
    if (m.turns.empty()) {
      out.text("\u211d");
    } else {
      if (i == 0) {
        out.text("]\u2212\u221e");
      } else {
        out.text("[");
        number(out, bounds[i - 1]);
      }
      out.text("; ");
      if (i == m.turns.size()) {
        out.text("\u221e[");
      } else {
        number(out, bounds[i]);
        out.text("]");
      }
    }
    out.close("li").line();
  }
  out.close("ul").line();
  close_step(out);
}

std::string_view bend_words(Bend bend) {
  switch (bend) {
    case Bend::Left:
      return "linksgekr\u00fcmmt";
    case Bend::Right:
      return "rechtsgekr\u00fcmmt";
    case Bend::Straight:
      break;
  }
  return "nicht gekr\u00fcmmt";
}

void inflection(Markup& out, const Facts& facts) {
  open_step(out, "wendepunkt", "Wendepunkt");
  const Examination& e = facts.exam;
  const Curvature& c = e.curvature;
  const Formula second = formula_of(terms_of(e.derivatives[2]));
  if (!c.turns) {
    if (c.before == Bend::Straight) {
      paragraph(out, {"f\u2033(x) = 0 f\u00fcr jedes x: der Graph ist eine Gerade ohne "
                      "Kr\u00fcmmung und hat keinen Wendepunkt."});
    } else {
      paragraph(out, {"f\u2033(x) ", relation_sign(second.exact), second.text,
                      " \u2260 0 f\u00fcr jedes x: kein Wendepunkt. Der Graph ist \u00fcberall ",
                      bend_words(c.before), "."});
    }
    close_step(out);
    return;
  }
  const ShownNumber x = inflection_x(facts);
  const ShownNumber third = exact_number(e.derivatives[3].c[0]);
  paragraph(out, {"Notwendige Bedingung: f\u2033(x) = 0 \u21d4 ", second.text, " = 0 \u21d2 x ",
                  relation_sign(x.exact), x.text});
  out.open("p").text({"Hinreichende Bedingung: f\u2034(", x.text, ") ", relation_sign(third.exact),
                      third.text, " \u2260 0 \u21d2 Wendepunkt "});
  point(out, "W", x, inflection_y(facts));
  out.close("p").line();
  out.open("p").text("Kr\u00fcmmung: f\u00fcr x < ");
  number(out, x);
  out.text({" ist der Graph ", bend_words(c.before), ", f\u00fcr x > "});
  number(out, x);
  out.text({" ", bend_words(c.after), "."}).close("p").line();
  const Formula tangent = formula_of({{exact_number(c.slope), c.slope.sign() == 0, 1},
                                      {exact_number(c.intercept), c.intercept.sign() == 0, 0}});
  paragraph(out, {"Wendetangente: t(x) ", relation_sign(tangent.exact), tangent.text});
  if (c.slope.sign() == 0) {
    paragraph(out, {"Die Wendetangente ist waagerecht (f\u2032 = 0 in W): W ist ein "
                    "Sattelpunkt."});
  }
  close_step(out);
}

void value_range(Markup& out, const Facts& facts) {
  open_step(out, "wertebereich", "Wertebereich");
  const ValueRange& range = facts.exam.range;
  const ExtremaResult& extrema = facts.analysis.extrema;
  out.open("p");
  switch (range.kind) {
    case RangeKind::AllReals:
      out.text(facts.f.a3 != 0 ? "Als Funktion dritten Grades nimmt f jeden Wert an: "
                               : "Als Gerade, die steigt oder f\u00e4llt, nimmt f jeden Wert an: ")
          .text("W")
          .element("sub", {}, "f")
          .text(" = \u211d.");
      break;
    case RangeKind::UpFrom:
    case RangeKind::DownFrom: {
      const bool up = range.kind == RangeKind::UpFrom;
      const bool decided = extrema.count == RootCount::One && extrema.kind1 != PointKind::Undecided;
      const double printed = up ? extrema.t1.y : extrema.h1.y;
      const ShownNumber bound = decided
                                    ? report_number(printed, facts.exam.first.y_exact, range.bound)
                                    : exact_number(range.bound);
      out.text(up ? "Die Parabel ist nach oben ge\u00f6ffnet, ihr kleinster Wert ist der des "
                    "Tiefpunkts: "
                  : "Die Parabel ist nach unten ge\u00f6ffnet, ihr gr\u00f6\u00dfter Wert ist der "
                    "des Hochpunkts: ")
          .text("W")
          .element("sub", {}, "f")
          .text(up ? " = [" : " = ]\u2212\u221e; ");
      number(out, bound);
      out.text(up ? "; \u221e[." : "].");
      break;
    }
    case RangeKind::Single:
      out.text("f ist konstant: W").element("sub", {}, "f").text(" = {");
      number(out, coefficient_number(facts.f.a0));
      out.text("}.");
      break;
  }
  out.close("p").line();
  close_step(out);
}

// Every step, each with a short note why it has no meaning here.
void not_finite(Markup& out) {
  static constexpr std::string_view kSteps[][2] = {
      {"definitionsbereich", "Definitionsbereich"},
      {"symmetrie", "Symmetrie"},
      {"unendlich", "Verhalten im Unendlichen"},
      {"achsen", "Schnittpunkte mit den Achsen"},
      {"ableitungen", "Ableitungen"},
      {"extrempunkte", "Extrempunkte"},
      {"monotonie", "Monotonie"},
      {"wendepunkt", "Wendepunkt"},
      {"wertebereich", "Wertebereich"},
  };
  for (const auto& step : kSteps) {
    open_step(out, step[0], step[1]);
    out.element("p", {{"class", "note"}}, "Entf\u00e4llt: ein Koeffizient ist unendlich.").line();
    close_step(out);
  }
}

}  // namespace

std::string discussion_html(const Analysis& analysis, const Examination& examination) {
  Markup out;
  out.open("section", {{"id", "discussion"}, {"aria-labelledby", "discussion-title"}})
      .line()
      .element("h2", {{"id", "discussion-title"}}, "Kurvendiskussion")
      .line();
  if (!examination.finite) {
    out.element("p", {{"class", "note"}},
                "Ein Koeffizient ist zu gro\u00df f\u00fcr eine Gleitkommazahl und wurde als "
                "unendlich gelesen: f ist keine reelle Funktion, eine Kurvendiskussion ist "
                "nicht m\u00f6glich.")
        .line();
    not_finite(out);
    out.close("section").line();
    return out.str();
  }
  const Facts facts{analysis, examination, analysis.coefficients};
  const Formula f = formula_of(terms_of(facts.f));
  out.open("p", {{"class", "function"}})
      .text({"f(x) ", relation_sign(f.exact), f.text})
      .close("p")
      .line();
  out.element("p", {{"class", "legend"}},
              "Nach \u201e=\u201c stehen exakte Zahlen, nach \u201e\u2248\u201c auf sechs "
              "Nachkommastellen gerundete.")
      .line();
  if (!f.exact) {
    out.element("p", {{"class", "note"}},
                "Nicht jede eingegebene Zahl ist als Gleitkommazahl genau darstellbar (0.1 "
                "etwa nicht): gerechnet wird mit dem Wert, den das Programm gelesen hat.")
        .line();
  }
  definition(out);
  symmetry(out, facts);
  limits(out, facts);
  axes(out, facts);
  derivatives(out, facts);
  extreme_points(out, facts);
  monotonicity(out, facts);
  inflection(out, facts);
  value_range(out, facts);
  out.close("section").line();
  return out.str();
}

}  // namespace kurve
