// Where f rises, falls and bends, and its range: intervals answered against the true ones.
#include <vector>

#include "check/grading.hpp"

namespace kurve {
namespace {

// A true interval and what it says: a direction or a bend.
struct Piece {
  TrueInterval ends;
  int kind = 0;  // Direction or Bend, as int
};

// The answered item's true piece: index and match, -1 where none.
int matching(const Item& item, const std::vector<Piece>& pieces, Match& how) {
  int index = -1;
  how = Match::None;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Match m = interval_match(item, pieces[i].ends);
    if (m != Match::None && (index < 0 || worse(m, how) != m)) {
      index = static_cast<int>(i);
      how = m;
    }
  }
  return index;
}

// The hints of a wrong piece: on its kind (a direction, a bend), and on its ends.
struct Hints {
  std::string kind;
  std::string ends;
};

// Every answered interval matched with a true one of the wanted kind; a wrong one named,
// with a hint by whether its ends are those of a piece of another kind.
// halves: for each item, 0, or a half ended at a saddle (matched as the one piece ℝ), or -1
// for one left out (halves_at_saddle).
FieldCheck pieces_check(const Answer& answer, const std::vector<int>& halves,
                        const std::vector<Piece>& pieces, int wanted, bool bends,
                        std::string_view none_sentence, const Hints& hints) {
  const std::string& kind_hint = hints.kind;
  const std::string& ends_hint = hints.ends;
  FieldCheck check;
  std::vector<int> taken(pieces.size(), 0);
  int wanted_count = 0;
  for (const Piece& piece : pieces) wanted_count += piece.kind == wanted || bends ? 1 : 0;
  if (answer.none) {
    if (wanted_count > 0) add_finding(check, Verdict::Wrong, std::string(none_sentence), kind_hint);
    return check;
  }
  for (std::size_t i = 0; i < answer.items.size(); ++i) {
    const Item& item = answer.items[i];
    if (halves[i] < 0) continue;
    Match how = Match::Exact;
    const int index = halves[i] > 0 ? 0 : matching(item, pieces, how);
    const std::string name = quoted(item.text);
    if (index < 0) {
      add_finding(check, Verdict::Wrong, "Das Intervall " + name + " stimmt nicht.", ends_hint);
      continue;
    }
    const auto at = static_cast<std::size_t>(index);
    const int kind = bends ? static_cast<int>(item.bend) : wanted;
    if (pieces[at].kind != kind) {
      add_finding(check, Verdict::Wrong,
                  bends ? "Bei " + name + " stimmt die Kr\u00fcmmung nicht."
                        : "Auf " + name + " stimmt die Richtung nicht.",
                  kind_hint);
      continue;
    }
    if (taken[at]++ > 0) {
      add_finding(check, Verdict::Wrong, name + " steht zweimal.", "Nenne jedes Intervall einmal.");
      continue;
    }
    add_finding(check, verdict_of(how), {});
  }
  int missing = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    missing += taken[i] == 0 && (bends || pieces[i].kind == wanted) ? 1 : 0;
  }
  if (missing > 0) {
    add_finding(check, Verdict::Incomplete,
                missing_sentence(missing, "Ein Intervall", "Intervalle"), ends_hint);
  }
  return check;
}

// A cubic with a saddle point is monotonic on ℝ (f′ = 3a·(x − s)² keeps its sign), and a
// student who ends the intervals at s, ]−∞; s] and [s; ∞[ or x < s and x > s, is right:
// f is strictly monotonic on each. of says for each item whether it is such a half (1 below
// s, 2 above), matched as ℝ, or the other half after one (-1), left out; given which halves
// were given, at_saddle how their ends match s.
struct Halves {
  std::vector<int> of;
  int given = 0;
  Match at_saddle = Match::Exact;
};
Halves halves_at_saddle(const Answer& answer, const Examination& examination) {
  Halves halves;
  halves.of.assign(answer.items.size(), 0);
  const ExactReal* saddle = nullptr;
  for (const ExaminedPoint& point : examination.points) {
    if (point.kind == PointKind::Undecided) saddle = &point.x.value;
  }
  for (std::size_t i = 0; saddle != nullptr && i < answer.items.size(); ++i) {
    const Item& item = answer.items[i];
    if (item.kind != Item::Kind::Interval || item.low.infinite == item.high.infinite) continue;
    const Match at = match(item.low.infinite ? item.high.value : item.low.value, 0, *saddle);
    if (at == Match::None) continue;
    const int half = item.low.infinite ? 1 : 2;
    halves.of[i] = halves.given != 0 && (halves.given & half) == 0 ? -1 : half;
    halves.given |= half;
    halves.at_saddle = worse(halves.at_saddle, at);
  }
  return halves;
}

Match match_of(Verdict verdict) {
  return verdict == Verdict::Right     ? Match::Exact
         : verdict == Verdict::Rounded ? Match::Rounded
                                       : Match::Coarse;
}

}  // namespace

FieldCheck check_monotonicity(bool increasing, const Answer& answer,
                              const Examination& examination) {
  const Halves halves = halves_at_saddle(answer, examination);
  const Monotonicity& monotonicity = examination.monotonicity;
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < monotonicity.directions.size(); ++i) {
    Piece piece;
    if (i > 0) piece.ends.low = &monotonicity.turns[i - 1];
    if (i < monotonicity.turns.size()) piece.ends.high = &monotonicity.turns[i];
    piece.kind = static_cast<int>(monotonicity.directions[i]);
    pieces.push_back(piece);
  }
  const Direction wanted = increasing ? Direction::Rising : Direction::Falling;
  FieldCheck check =
      pieces_check(answer, halves.of, pieces, static_cast<int>(wanted), false,
                   increasing ? "Falsch: f steigt streng monoton auf einem Intervall."
                              : "Falsch: f f\u00e4llt streng monoton auf einem Intervall.",
                   {"Pr\u00fcfe das Vorzeichen von f\u2032 dort: f\u2032(x) > 0 hei\u00dft "
                    "steigend, f\u2032(x) < 0 fallend.",
                    "Die Grenzen sind die Stellen, an denen f\u2032 das Vorzeichen wechselt."});
  const bool right = check.verdict == Verdict::Right || check.verdict == Verdict::Rounded ||
                     check.verdict == Verdict::Coarse;
  if (halves.given == 0 || !right) return check;
  const std::string saddle = "Am Sattelpunkt wechselt f\u2032 das Vorzeichen nicht";
  if (halves.given != 3) {
    add_finding(check, Verdict::Incomplete, "Ein Intervall fehlt.",
                saddle + ": dort endet kein Intervall.");
    return check;
  }
  const Verdict verdict = verdict_of(worse(match_of(check.verdict), halves.at_saddle));
  check = closed({verdict, {}, {}});
  if (verdict != Verdict::Coarse) {
    check.sentence += " " + saddle + ": f " + (increasing ? "steigt" : "f\u00e4llt") +
                      " auch \u00fcber ihn hinweg streng monoton.";
  }
  return check;
}

FieldCheck check_curvature(const Answer& answer, const Examination& examination) {
  const Curvature& curvature = examination.curvature;
  const ExactReal turn(curvature.x);
  std::vector<Piece> pieces;
  // As BendWord counts them: Left 1, Right 2.
  const auto bend = [](Bend b) { return b == Bend::Left ? 1 : b == Bend::Right ? 2 : 0; };
  if (curvature.turns) {
    pieces.push_back({{nullptr, &turn}, bend(curvature.before)});
    pieces.push_back({{&turn, nullptr}, bend(curvature.after)});
  } else if (curvature.before != Bend::Straight) {
    pieces.push_back({{nullptr, nullptr}, bend(curvature.before)});
  }
  return pieces_check(answer, std::vector<int>(answer.items.size(), 0), pieces, 0, true,
                      "Falsch: der Graph ist gekr\u00fcmmt.",
                      {"Pr\u00fcfe das Vorzeichen von f\u2033: f\u2033(x) > 0 hei\u00dft "
                       "linksgekr\u00fcmmt, f\u2033(x) < 0 rechtsgekr\u00fcmmt.",
                       "Die Grenze ist die Wendestelle, die L\u00f6sung von f\u2033(x) = 0."});
}

FieldCheck check_range(const Answer& answer, const Examination& examination) {
  FieldCheck check;
  const ValueRange& range = examination.range;
  const ExactReal bound(range.bound);
  const std::string ends_hint =
      range.kind == RangeKind::AllReals ? "Pr\u00fcfe das Verhalten im Unendlichen."
      : range.kind == RangeKind::Single
          ? "f ist konstant."
          : "Die Grenze ist der y-Wert des Scheitelpunkts; pr\u00fcfe, ob die Parabel "
            "nach oben oder nach unten ge\u00f6ffnet ist.";
  if (answer.none || answer.items.size() != 1) {
    add_finding(check, Verdict::Wrong,
                answer.none ? "f nimmt Werte an: W_f ist nicht leer."
                            : "W_f ist eine Menge: gib sie als ein Intervall an.",
                ends_hint);
    return check;
  }
  const Item& item = answer.items[0];
  const std::string name = quoted(item.text);
  if (range.kind == RangeKind::Single) {
    const bool number = item.kind == Item::Kind::Number;
    const Match how = number
                          ? match(item.x, 0, bound)
                          : worse(interval_match(item, {&bound, &bound}),
                                  item.low.closed && item.high.closed ? Match::Exact : Match::None);
    if (how == Match::None) {
      add_finding(check, Verdict::Wrong, name + " stimmt nicht.", ends_hint);
    } else {
      add_finding(check, verdict_of(how), {});
    }
    return check;
  }
  TrueInterval truth;
  if (range.kind == RangeKind::UpFrom) truth.low = &bound;
  if (range.kind == RangeKind::DownFrom) truth.high = &bound;
  const Match how = item.kind == Item::Kind::Number ? Match::None : interval_match(item, truth);
  if (how == Match::None) {
    add_finding(check, Verdict::Wrong, name + " stimmt nicht.", ends_hint);
    return check;
  }
  const bool closed_at_bound = range.kind == RangeKind::UpFrom     ? item.low.closed
                               : range.kind == RangeKind::DownFrom ? item.high.closed
                                                                   : true;
  if (!closed_at_bound) {
    add_finding(check, Verdict::Wrong,
                "Der y-Wert des Scheitelpunkts geh\u00f6rt zu W_f: dort ist die Klammer "
                "geschlossen.",
                "f nimmt den Wert am Scheitelpunkt an.");
    return check;
  }
  add_finding(check, verdict_of(how), {});
  return check;
}

}  // namespace kurve
