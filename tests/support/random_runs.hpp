// How many random cases a test draws: all of them in an optimised native build, a quarter
// under an emulator (qemu-user, wine, Node's WASI) or the sanitizers (unoptimised), which run
// the exact arithmetic some forty times slower. Every CI run draws them all natively too.
#pragma once

namespace kurve::test_support {

#ifdef KURVE_FEWER_RANDOM_CASES
inline constexpr int kRandomRunDivisor = 4;
#else
inline constexpr int kRandomRunDivisor = 1;
#endif

constexpr int random_runs(int native) {
  return native / kRandomRunDivisor;
}

}  // namespace kurve::test_support
