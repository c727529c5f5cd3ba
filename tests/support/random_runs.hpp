// How many random cases a test draws: all of them natively, a quarter where the tests run
// under an emulator (qemu-user, wine, Node's WASI), which runs the exact arithmetic some
// forty times slower than the machine itself. Every CI run draws them all natively too.
#pragma once

namespace kurve::test_support {

#ifdef KURVE_EMULATED
inline constexpr int kRandomRunDivisor = 4;
#else
inline constexpr int kRandomRunDivisor = 1;
#endif

constexpr int random_runs(int native) {
  return native / kRandomRunDivisor;
}

}  // namespace kurve::test_support
