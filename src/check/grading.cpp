/*
 * Ranks verdicts and matches by severity, so that a field's findings shrink to the worst one, and
 * words the result in German. Findings enter a check one by one through add_finding; closed
 * belongs after them, as it words the verdict reached by then. Intervals are judged end by end,
 * and the worse end decides.
 */
#include "check/grading.hpp"

namespace kurve {
namespace {

int weight(Verdict verdict) {
  switch (verdict) {
    case Verdict::Right:
      return 0;
    case Verdict::Rounded:
      return 1;
    case Verdict::Coarse:
      return 2;
    case Verdict::Incomplete:
      return 3;
    case Verdict::Wrong:
      return 4;
    case Verdict::Unreadable:
      return 5;
  }
  return 5;
}

int rank(Match match) {
  return match == Match::Exact ? 0 : match == Match::Rounded ? 1 : match == Match::Coarse ? 2 : 3;
}

// A null truth stands for an infinite end; its sign is not compared, so the caller must pair low
// with low and high with high.
Match end_match(const End& end, const ExactReal* truth) {
  if (end.infinite || truth == nullptr) {
    return end.infinite && truth == nullptr ? Match::Exact : Match::None;
  }
  return match(end.value, 0, *truth);
}

constexpr std::string_view kCounts[] = {"Eine", "Zwei", "Drei"};

}  // namespace

Verdict verdict_of(Match match) {
  switch (match) {
    case Match::Exact:
      return Verdict::Right;
    case Match::Rounded:
      return Verdict::Rounded;
    case Match::Coarse:
      return Verdict::Coarse;
    case Match::None:
      return Verdict::Wrong;
  }
  return Verdict::Wrong;
}

Match worse(Match a, Match b) {
  return rank(a) >= rank(b) ? a : b;
}

void add_finding(FieldCheck& check, Verdict verdict, std::string sentence, std::string hint) {
  // A Right finding never outweighs anything, so its sentence and hint are dropped even on a fresh
  // check.
  if (weight(verdict) <= weight(check.verdict)) return;
  check.verdict = verdict;
  check.sentence = std::move(sentence);
  check.hint = std::move(hint);
}

FieldCheck closed(FieldCheck check) {
  if (!check.sentence.empty()) return check;
  // Incomplete and Unreadable would also end as "Falsch.", so such findings need their own
  // sentence.
  check.sentence = check.verdict == Verdict::Right     ? "Richtig."
                   : check.verdict == Verdict::Rounded ? "Richtig gerundet."
                   : check.verdict == Verdict::Coarse
                       ? "Zu ungenau: runde auf mindestens zwei Nachkommastellen."
                       : "Falsch.";
  return check;
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the singular, then the plural
std::string missing_sentence(int count, std::string_view one, std::string_view many) {
  if (count <= 1) return std::string(one) + " fehlt.";
  // Count is at least 2 here, so the index stays in range: 2 takes kCounts[1], "Zwei"; 4 takes
  // "Mehrere".
  const std::string_view number = count <= 3 ? kCounts[count - 1] : "Mehrere";
  return std::string(number) + " " + std::string(many) + " fehlen.";
}

Match interval_match(const Item& item, const TrueInterval& truth) {
  if (item.kind == Item::Kind::Reals) {
    return truth.low == nullptr && truth.high == nullptr ? Match::Exact : Match::None;
  }
  if (item.kind != Item::Kind::Interval) return Match::None;
  return worse(end_match(item.low, truth.low), end_match(item.high, truth.high));
}

}  // namespace kurve
