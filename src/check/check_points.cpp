// The zeros and the points (extreme points, saddle points, W) against f's own: each answered
// item matched with the true one it stands for, then what is missing, extra or wrong in it.
#include <vector>

#include "check/grading.hpp"

namespace kurve {
namespace {

// The true one that number stands for best, an index into truths, and how; none where no
// true one matches. Of equal matches, one not yet taken.
struct Found {
  // Has to be tested for < 0 before it is used as an index into truths or taken.
  int index = -1;
  Match how = Match::None;
};
// taken must be as long as truths. If the true values 1/3 and 0.334 both match a typed 0,33 as
// rounded, the first 0,33 gets index 0; once that is taken, a second 0,33 gets index 1 instead of
// counting as a repeat.
Found best_of(const Value& number, const std::vector<const ExactReal*>& truths,
              const std::vector<int>& taken) {
  Found found;
  for (std::size_t i = 0; i < truths.size(); ++i) {
    const Match how = match(number, 0, *truths[i]);
    if (how == Match::None) continue;
    // worse(how, found.how) != how holds only where how is strictly the better match, so an exact
    // match replaces a rounded one found earlier. The test for index < 0 comes first and keeps
    // taken from being read at -1.
    const bool better =
        found.index < 0 || worse(how, found.how) != how ||
        (how == found.how && taken[static_cast<std::size_t>(found.index)] > 0 && taken[i] == 0);
    if (better) found = {static_cast<int>(i), how};
  }
  return found;
}

// How the class solves f(x) = 0, in the method it has chosen for a quadratic.
std::string method_hint(ZeroMethod method, const Settings& settings) {
  // Only the Quadratic and Division hints depend on this choice, as both end in a quadratic
  // equation.
  const bool abc = settings.quadratic == Settings::Quadratic::Abc;
  switch (method) {
    case ZeroMethod::Linear:
      return "L\u00f6se f(x) = 0 nach x auf.";
    case ZeroMethod::Quadratic:
      return abc ? "Setze a, b und c in die Mitternachtsformel ein."
                 : "Teile f(x) = 0 durch den Faktor vor x\u00b2 und setze p und q in die "
                   "p-q-Formel ein.";
    case ZeroMethod::FactorX:
      return "Klammere x aus: ein Produkt ist 0, wenn einer seiner Faktoren 0 ist.";
    case ZeroMethod::FactorXSquared:
      return "Klammere x\u00b2 aus: ein Produkt ist 0, wenn einer seiner Faktoren 0 ist.";
    case ZeroMethod::PureCube:
      return "Stelle f(x) = 0 nach x\u00b3 um und ziehe die dritte Wurzel.";
    case ZeroMethod::Division:
      return std::string(
                 "Finde eine Nullstelle durch Probieren (Teiler der Zahl ohne x), teile f "
                 "durch (x \u2212 x\u2081) und l\u00f6se den Quotienten mit der ") +
             (abc ? "Mitternachtsformel." : "p-q-Formel.");
    case ZeroMethod::Approximated:
      return "f hat keine rationale Nullstelle: n\u00e4here jede an, etwa durch "
             "Intervallhalbierung, auf mindestens zwei Nachkommastellen.";
    // check_zeros asks for the hint before it looks at the set of zeros, so this is reached for f
    // = 0 as well, where the hint then goes unused.
    case ZeroMethod::Everywhere:
    case ZeroMethod::Constant:
      break;
  }
  return "f ist konstant.";
}

}  // namespace

// Each item runs through the tests in order, and the first one it fails gives its finding and ends
// its turn; the zeros no item has taken are counted afterwards.
FieldCheck check_zeros(const Answer& answer, const Examination& examination,
                       const Settings& settings) {
  FieldCheck check;
  const ZerosResult& zeros = examination.zeros;
  const std::string hint = method_hint(zeros.method, settings);
  // Settled before answer.none and the matching, since f = 0 has no list of zeros to compare with:
  // one item ℝ is the only answer accepted.
  if (zeros.set == ZeroSet::Everywhere) {
    const bool reals = answer.items.size() == 1 && answer.items[0].kind == Item::Kind::Reals;
    if (!reals) {
      add_finding(check, Verdict::Wrong, "F\u00fcr f = 0 ist jede Zahl eine Nullstelle.",
                  "Schreibe \u211d.");
    }
    return check;
  }
  // Pointers into examination.zeros, in the same order, so an index from best_of also finds the
  // Zero with its multiplicity.
  std::vector<const ExactReal*> truths;
  for (const Zero& zero : zeros.zeros) truths.push_back(&zero.x);
  if (answer.none) {
    if (!truths.empty()) add_finding(check, Verdict::Wrong, "Falsch: f hat Nullstellen.", hint);
    return check;
  }
  std::vector<int> taken(truths.size(), 0);
  for (const Item& item : answer.items) {
    if (item.kind == Item::Kind::Reals) {
      add_finding(check, Verdict::Wrong, "Nicht jede Zahl ist eine Nullstelle.", hint);
      continue;
    }
    // A zero may be given as a point, but then its y has to be exactly 0; after that only its x is
    // matched.
    if (item.kind == Item::Kind::Point && match(item.y, 0, Rational{}) != Match::Exact) {
      add_finding(check, Verdict::Wrong,
                  "Eine Nullstelle liegt auf der x-Achse, " + quoted(item.text) + " nicht.",
                  "Der Punkt einer Nullstelle x\u2080 ist (x\u2080 | 0).");
      continue;
    }
    const Found found = best_of(item.x, truths, taken);
    if (found.index < 0) {
      // A search with the sign turned round, for the hint only: it takes nothing. If 2 is a zero
      // and −2 is not, the answer −2 is told to check the sign.
      const Found mirrored = best_of(negated(item.x), truths, taken);
      add_finding(check, Verdict::Wrong, quoted(item.text) + " ist keine Nullstelle.",
                  mirrored.index >= 0 ? "Pr\u00fcfe das Vorzeichen." : hint);
      continue;
    }
    const auto index = static_cast<std::size_t>(found.index);
    const Zero& zero = zeros.zeros[index];
    // A multiple zero may be listed more than once: for f = x²·(x − 3) the answer "0; 0; 3"
    // passes, while "0; 3; 3" is told that 3 stands there twice.
    if (taken[index] > 0 && zero.multiplicity == 1) {
      add_finding(check, Verdict::Wrong, quoted(item.text) + " steht zweimal.",
                  "Nenne jede Nullstelle einmal.");
      continue;
    }
    // Counted before the multiplicity is judged, so that a zero with a wrong multiplicity is not
    // reported as missing too.
    ++taken[index];
    // A multiplicity of 0 means that none was given, and none is demanded.
    if (item.multiplicity > 0 && item.multiplicity != zero.multiplicity) {
      add_finding(check, Verdict::Wrong,
                  "Die Vielfachheit von " + quoted(item.text) + " stimmt nicht.",
                  "Z\u00e4hle, wie oft der Linearfaktor (x \u2212 x\u2080) in f steckt.");
      continue;
    }
    add_finding(check, verdict_of(found.how), {});
  }
  int missing = 0;
  for (const int count : taken) missing += count == 0 ? 1 : 0;
  if (missing > 0) {
    add_finding(check, Verdict::Incomplete,
                missing_sentence(missing, "Eine Nullstelle", "Nullstellen"), hint);
  }
  // x or x² factored out and 0 found: what is left to solve is the factor in the bracket.
  const bool factored =
      zeros.method == ZeroMethod::FactorX || zeros.method == ZeroMethod::FactorXSquared;
  // Replaces only the general hint; a more specific one, such as that on the sign, stays. With x
  // factored out of x³ − 3x and only 0 answered, the advice to factor out x would be of no more
  // use, so the hint moves on to x² − 3 = 0. The change also ends the loop, as check.hint then
  // differs from hint.
  for (std::size_t i = 0; factored && check.hint == hint && i < truths.size(); ++i) {
    if (taken[i] > 0 && compare(*truths[i], Rational{}) == 0) {
      check.hint = "Setze den Faktor in der Klammer gleich 0 und l\u00f6se diese Gleichung.";
    }
  }
  return check;
}

namespace {

// One true point and what the hints compare a wrong y with.
struct TruePoint {
  ExactReal x;
  ExactReal y;
  PointKind kind = PointKind::Undecided;
  // One of the two is 0 by the nature of the point: f′ at an extreme or saddle point, f″ at W.
  // check_points fills in that 0 itself and takes the other from the examination.
  ExactReal slope{Rational{}};      // f′ there
  ExactReal curvature{Rational{}};  // f″ there
};

struct Task {
  std::string_view one;      // "Ein Extrempunkt"
  std::string_view many;     // "Extrempunkte"
  std::string_view none;     // "Falsch: f hat Extrempunkte."
  // Begins with a space, because it is joined directly to the quoted answer.
  std::string_view not_one;  // "ist kein Extrempunkt."
  std::string_view find;     // the hint for a point missing or an x wrong
};

constexpr Task kExtrema{"Ein Extrempunkt", "Extrempunkte", "Falsch: f hat Extrempunkte.",
                        " ist kein Extrempunkt.",
                        "Pr\u00fcfe die L\u00f6sungen von f\u2032(x) = 0 und f\u2033 dort."};
// The same where the class decides by the sign change of f′.
constexpr Task kExtremaBySignChange{
    "Ein Extrempunkt", "Extrempunkte", "Falsch: f hat Extrempunkte.", " ist kein Extrempunkt.",
    "Pr\u00fcfe die L\u00f6sungen von f\u2032(x) = 0 und den Vorzeichenwechsel von f\u2032 dort."};

// What tells a Hochpunkt from a Tiefpunkt, by the class's sufficient condition.
struct KindHints {
  std::string_view unnamed;  // the kind not said
  std::string_view wrong;    // the kind said wrongly
  std::string_view saddle;   // a saddle's x given as an extreme point
  std::string_view turn;     // an extreme point's x given as a saddle
};
// The texts are matched to the members by position, and neighbouring literals without a comma
// between them form one text: the second and third literal together are the member wrong.
constexpr KindHints kBySecondDerivative{
    "f\u2033(x) < 0 hei\u00dft Hochpunkt, f\u2033(x) > 0 Tiefpunkt.",
    "Pr\u00fcfe das Vorzeichen von f\u2033(x): f\u2033(x) < 0 hei\u00dft Hochpunkt, "
    "f\u2033(x) > 0 Tiefpunkt.",
    "An dieser Stelle ist f\u2033(x) = 0: pr\u00fcfe, ob f\u2032 dort das Vorzeichen wechselt.",
    "An dieser Stelle ist f\u2033(x) \u2260 0."};
constexpr KindHints kBySignChange{
    "Wechselt f\u2032 von + nach \u2212, ist es ein Hochpunkt, von \u2212 nach + ein "
    "Tiefpunkt.",
    "Pr\u00fcfe den Vorzeichenwechsel von f\u2032: von + nach \u2212 hei\u00dft Hochpunkt, "
    "von \u2212 nach + Tiefpunkt.",
    "Pr\u00fcfe, ob f\u2032 an dieser Stelle das Vorzeichen wechselt.",
    "An dieser Stelle wechselt f\u2032 das Vorzeichen."};
constexpr Task kSaddles{"Ein Sattelpunkt", "Sattelpunkte", "Falsch: f hat einen Sattelpunkt.",
                        " ist kein Sattelpunkt.",
                        "Ein Sattelpunkt liegt bei einer L\u00f6sung von f\u2032(x) = 0, an der "
                        "f\u2032 das Vorzeichen nicht wechselt."};
constexpr Task kInflection{"Der Wendepunkt", "Wendepunkte", "Falsch: f hat einen Wendepunkt.",
                           " ist kein Wendepunkt.",
                           "Pr\u00fcfe die L\u00f6sung von f\u2033(x) = 0."};

// Undecided stands for a saddle here. A point belongs to the field where both sides agree:
// Undecided with saddle true, or an extreme point with saddle false.
bool is_stationary_kind(PointKind kind, bool saddle) {
  return (kind == PointKind::Undecided) == saddle;
}

}  // namespace

// An item is first matched by its x alone; only then are its y and, for an extreme point, its kind
// judged. So the finding names the first part that is wrong.
FieldCheck check_points(Field field, const Answer& answer, const Examination& examination,
                        const Settings& settings) {
  FieldCheck check;
  const bool sign_change = settings.sufficient == Settings::Sufficient::SignChange;
  const KindHints& kinds = sign_change ? kBySignChange : kBySecondDerivative;
  const Task& task = field == Field::Extrema  ? (sign_change ? kExtremaBySignChange : kExtrema)
                     : field == Field::Saddle ? kSaddles
                                              : kInflection;
  // The true points of this field, and those of the other stationary kind, for a hint.
  std::vector<TruePoint> points;
  // Stays empty for W, which has no counterpart among the stationary points.
  std::vector<TruePoint> others;
  if (field == Field::W) {
    const Curvature& curvature = examination.curvature;
    if (curvature.turns) {
      points.push_back(
          {curvature.x, curvature.y, PointKind::Undecided, curvature.slope, Rational{}});
    }
  } else {
    for (const ExaminedPoint& point : examination.points) {
      TruePoint truth{point.x.value, point.y.value, point.kind, Rational{}, point.curvature.value};
      if (is_stationary_kind(point.kind, field == Field::Saddle)) {
        points.push_back(std::move(truth));
      } else {
        others.push_back(std::move(truth));
      }
    }
  }
  // The pointers are taken only now that both vectors are complete: a later push_back could move
  // the points and leave the pointers dangling.
  std::vector<const ExactReal*> xs;
  std::vector<const ExactReal*> other_xs;
  xs.reserve(points.size());
  other_xs.reserve(others.size());
  for (const TruePoint& point : points) xs.push_back(&point.x);
  for (const TruePoint& point : others) other_xs.push_back(&point.x);
  if (answer.none) {
    if (!points.empty())
      add_finding(check, Verdict::Wrong, std::string(task.none), std::string(task.find));
    return check;
  }
  std::vector<int> taken(points.size(), 0);
  // Stays all 0, since the other points are only looked up for a hint and are not used up.
  const std::vector<int> none_taken(others.size(), 0);
  for (const Item& item : answer.items) {
    const std::string name = quoted(item.text);
    const Found found = best_of(item.x, xs, taken);
    if (found.index < 0) {
      std::string hint(task.find);
      // For f = x³ the answer T(0 | 0) as an extreme point finds no true x, but 0 is the x of the
      // saddle, so the hint speaks of the saddle and not of f′(x) = 0 in general.
      if (field != Field::W && best_of(item.x, other_xs, none_taken).index >= 0) {
        hint = field == Field::Extrema ? kinds.saddle : kinds.turn;
      }
      add_finding(check, Verdict::Wrong, name + std::string(task.not_one), std::move(hint));
      continue;
    }
    const auto index = static_cast<std::size_t>(found.index);
    const TruePoint& truth = points[index];
    if (taken[index] > 0) {
      add_finding(check, Verdict::Wrong, name + " steht zweimal.", "Nenne jeden Punkt einmal.");
      continue;
    }
    // Counted as soon as the x is right, so that a point with a wrong y or kind is not reported as
    // missing as well.
    ++taken[index];
    const Match y = match(item.y, 0, truth.y);
    if (y == Match::None) {
      // Three common slips, tried in the order slope, bend, sign. For f = x³ − 3x the true point
      // is H(−1 | 2), with f′ = 0 and f″ = −6 there: the y-value 0 is taken for f′(x), −6 for
      // f″(x), and −2 for a sign error.
      const bool slope = match(item.y, 0, truth.slope) != Match::None;
      const bool bend = match(item.y, 0, truth.curvature) != Match::None;
      const bool sign = match(negated(item.y), 0, truth.y) != Match::None;
      add_finding(check, Verdict::Wrong,
                  "Bei " + name + " stimmt die x-Koordinate, die y-Koordinate nicht.",
                  slope  ? "Setze x in f ein, nicht in f\u2032."
                  : bend ? "Setze x in f ein, nicht in f\u2033."
                  : sign ? "Setze x in f ein und pr\u00fcfe die Vorzeichen."
                         : "Setze x in f ein und rechne Summand f\u00fcr Summand.");
      continue;
    }
    if (field == Field::Extrema) {
      // A parabola has no saddle: its S is the Scheitelpunkt, which says no kind.
      const bool parabola = examination.derivatives[0].c[3].sign() == 0;
      // With the label taken as None, an S on a parabola is asked for its kind; on a cubic an S
      // stays a saddle and is wrong for an extreme point.
      const Label said = parabola && item.label == Label::Saddle ? Label::None : item.label;
      // points holds no Undecided point for this field, so what is not a maximum is a minimum.
      const Label kind = truth.kind == PointKind::Maximum ? Label::Maximum : Label::Minimum;
      if (said == Label::None) {
        add_finding(check, Verdict::Incomplete,
                    "Schreibe zu " + name + ", ob es ein Hochpunkt (H) oder ein Tiefpunkt (T) ist.",
                    std::string(kinds.unnamed));
        continue;
      }
      if (said != kind) {
        add_finding(check, Verdict::Wrong, "Bei " + name + " stimmt die Art des Punkts nicht.",
                    std::string(kinds.wrong));
        continue;
      }
    }
    // The point is only as good as its weaker coordinate: an exact x with a rounded y counts as
    // rounded.
    add_finding(check, verdict_of(worse(found.how, y)), {});
  }
  int missing = 0;
  for (const int count : taken) missing += count == 0 ? 1 : 0;
  if (missing > 0) {
    add_finding(check, Verdict::Incomplete, missing_sentence(missing, task.one, task.many),
                std::string(task.find));
  }
  return check;
}

}  // namespace kurve
