// The three words of a request.
#include "exercises/exercise_request.hpp"

namespace kurve {
namespace {

// The whole number of 1 to 15 digits, where it is at most largest.
std::optional<std::uint64_t> whole_number(std::string_view digits, std::uint64_t largest) {
  // The 15-digit limit keeps n below 10^15, so the loop cannot overflow 64 bits before n is
  // compared with largest. Leading zeros count as digits: "007" gives 7, but sixteen zeros give
  // none.
  if (digits.empty() || digits.size() > 15) return std::nullopt;
  std::uint64_t n = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    n = 10 * n + static_cast<std::uint64_t>(digit - '0');
  }
  if (n > largest) return std::nullopt;
  return n;
}

}  // namespace

std::optional<ExerciseRequest> read_exercise_request(std::string_view text) {
  const std::size_t first = text.find(',');
  const std::size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::optional<ExerciseKind> kind = kind_of_word(text.substr(0, first));
  const std::optional<std::uint64_t> count =
      whole_number(text.substr(first + 1, second - first - 1), kMostExercises);
  // Everything after the second comma is taken as the seed, so a third comma reaches whole_number
  // as a non-digit and the request is refused.
  const std::optional<std::uint64_t> seed = whole_number(text.substr(second + 1), kLargestSeed);
  // whole_number lets 0 through because it is a valid seed, so a count of 0 is refused here.
  if (!kind || !count || *count == 0 || !seed) return std::nullopt;
  return ExerciseRequest{*kind, static_cast<int>(*count), *seed};
}

}  // namespace kurve
