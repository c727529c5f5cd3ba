// What every field's check shares: how findings make one verdict, the sentences that close
// it, and intervals against the true ones.
#pragma once

#include <string>
#include <string_view>

#include "answers/answer.hpp"
#include "check/check.hpp"
#include "check/matching.hpp"

namespace kurve {

// Right, Rounded and Coarse for a match; Wrong for none.
Verdict verdict_of(Match match);
// The worse of two matches: None worst, then Coarse, Rounded, Exact.
Match worse(Match a, Match b);

// Keeps the finding whose verdict weighs more (Wrong over Incomplete over Coarse over
// Rounded over Right), the first of two that weigh alike; a check starts as Right.
void add_finding(FieldCheck& check, Verdict verdict, std::string sentence, std::string hint = {});
// check with its closing sentence where it has none: "Richtig.", "Richtig gerundet.", …
FieldCheck closed(FieldCheck check);

// "Eine Nullstelle fehlt." / "Zwei Nullstellen fehlen.": one is "Eine Nullstelle", many
// "Nullstellen".
std::string missing_sentence(int count, std::string_view one, std::string_view many);

// An interval's ends, nullptr for −∞ or ∞.
struct TrueInterval {
  const ExactReal* low = nullptr;
  const ExactReal* high = nullptr;
};
// How an interval answered (or ℝ) stands to a true one: the worse of its ends' matches, None
// where an end is infinite on one side only. Whether an end at a number is closed is not
// weighed: f is monotonic on ]−∞; −1] and on ]−∞; −1[ alike.
Match interval_match(const Item& item, const TrueInterval& truth);

// The checks by kind, each over the answer read for its field.
FieldCheck check_zeros(const Answer& answer, const Examination& examination,
                       const Settings& settings);
FieldCheck check_points(Field field, const Answer& answer, const Examination& examination,
                        const Settings& settings);
FieldCheck check_monotonicity(bool increasing, const Answer& answer,
                              const Examination& examination);
FieldCheck check_curvature(const Answer& answer, const Examination& examination);
FieldCheck check_range(const Answer& answer, const Examination& examination);

}  // namespace kurve
