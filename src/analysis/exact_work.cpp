// One count for the run: the page's program does one run at a time, on one thread.
#include "analysis/exact_work.hpp"

#include <limits>

namespace kurve {
namespace {

std::uint64_t done = 0;
std::uint64_t budget = std::numeric_limits<std::uint64_t>::max();

}  // namespace

void begin_exact_work(std::uint64_t allowed) {
  done = 0;
  budget = allowed;
}

void count_exact_work(std::uint64_t word_products) {
  done += word_products;
}

bool exact_work_spent() {
  return done > budget;
}

std::uint64_t exact_work_done() {
  return done;
}

}  // namespace kurve
