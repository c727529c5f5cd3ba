// One count for the run: the page's program does one run at a time, on one thread.
#include "exact/exact_work.hpp"

#include <limits>

namespace kurve {
namespace {

std::uint64_t work_done = 0;
std::uint64_t work_allowed = std::numeric_limits<std::uint64_t>::max();

}  // namespace

void begin_exact_work(std::uint64_t budget) {
  work_done = 0;
  work_allowed = budget;
}

void count_exact_work(std::uint64_t word_products) {
  work_done += word_products;
}

bool exact_work_spent() {
  return work_done > work_allowed;
}

std::uint64_t exact_work_done() {
  return work_done;
}

}  // namespace kurve
