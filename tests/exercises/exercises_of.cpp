// exercises_of: reads a request "KIND,COUNT,SEED" as the page's form and the set's link give
// it, and writes the set's functions, one a line, each as its link spells the coefficients
// (a0,a1,a2,a3); where the kind cannot be met, a last line says how many were found. The
// golden sets (tests/exercises/NAME.out) are its output, the same bytes on every machine.
#include <cstdio>
#include <string>

#include "exercises/exercise_request.hpp"
#include "exercises/exercise_set.hpp"

int main() {
  char line[128] = {};
  if (std::fgets(line, sizeof line, stdin) == nullptr) return 1;
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const std::optional<kurve::ExerciseRequest> request = kurve::read_exercise_request(text);
  if (!request) {
    std::fputs("not a request\n", stderr);
    return 1;
  }
  const kurve::ExerciseSet set = kurve::exercise_set(request->kind, request->count, request->seed);
  for (const kurve::Exercise& exercise : set.exercises) {
    std::printf("%s\n", exercise.solution.coefficients.c_str());
  }
  if (!set.met()) std::printf("only %d of %d\n", static_cast<int>(set.exercises.size()), set.asked);
  return 0;
}
