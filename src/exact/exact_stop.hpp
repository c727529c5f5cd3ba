// Where a number cannot be: a fraction with the denominator 0, a division by 0, a fraction of
// a double that is not finite, the root of a negative number. As mini-gmp's gmp_die, the
// exact arithmetic then stops the program in every build, with a word on standard error,
// rather than go on with a number made up. Its callers see to it first: the exact analysis
// runs only on finite coefficients (Examination::finite), and what it divides by is not 0.
#pragma once

namespace kurve {

// Writes "exact arithmetic: " and what cannot be on standard error, and aborts.
//   exact_stop("a division by 0") -> "exact arithmetic: a division by 0", then SIGABRT
[[noreturn]] void exact_stop(const char* what);

}  // namespace kurve
