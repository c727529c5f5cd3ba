// The long arithmetic of one run of the page, counted and limited. A product of two big
// integers costs about the product of their lengths in words, and so do a division and a
// gcd; a bound's operation costs as much as a product of four words by four. Every machine
// counts alike, so a run whose exact work is spent stops it at the same point everywhere, and
// the page says so rather than keep the student waiting.
#pragma once

#include <cstdint>

namespace kurve {

// Starts counting anew with `budget` word products allowed; until the first call, any amount.
void begin_exact_work(std::uint64_t budget);

// Adds word products done.
void count_exact_work(std::uint64_t word_products);

// Whether more than the budget has been done since begin_exact_work.
bool exact_work_spent();

// The word products done since begin_exact_work.
std::uint64_t exact_work_done();

}  // namespace kurve
