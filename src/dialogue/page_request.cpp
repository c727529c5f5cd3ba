// The page program's arguments, word by word.
#include "dialogue/page_request.hpp"

namespace kurve {

// Turns the argument list into a request by starting from the defaults and overwriting one field
// per recognised word. The list is walked once from left to right, so a later word replaces an
// earlier one of its group and leaves the other groups alone.
bool apply_choice(std::string_view word, Settings& settings) {
  using S = Settings;
  if (word == "komma" || word == "punkt") {
    // The branch admits just these two words, so testing one settles the other.
    settings.separator = word == "punkt" ? S::Separator::Point : S::Separator::Comma;
  } else if (word == "2" || word == "6") {
    settings.digits = word == "2" ? 2 : 6;
  } else if (word == "pq" || word == "abc") {
    settings.quadratic = word == "pq" ? S::Quadratic::Pq : S::Quadratic::Abc;
  } else if (word == "polynomdivision" || word == "horner") {
    settings.division = word == "horner" ? S::Division::Horner : S::Division::Polynomdivision;
  } else if (word == "f2" || word == "vzw") {
    settings.sufficient =
        word == "vzw" ? S::Sufficient::SignChange : S::Sufficient::SecondDerivative;
  } else {
    return false;
  }
  return true;
}

PageRequest page_request(int argc, const char* const* argv) {
  constexpr std::string_view kChoices = "--darstellung=";
  constexpr std::string_view kSet = "--aufgaben=";
  PageRequest request;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--pruefen") request.check = true;
    if (argument == "--blaetter") request.sheets = true;
    if (argument.starts_with(kSet)) {
      request.exercises = read_exercise_request(argument.substr(kSet.size()));
    }
    if (!argument.starts_with(kChoices)) continue;
    argument.remove_prefix(kChoices.size());
    while (!argument.empty()) {
      const std::size_t comma = argument.find(',');
      // The result is dropped, so an unknown or empty word, as in "komma,,2", is skipped and the
      // rest still applies.
      apply_choice(argument.substr(0, comma), request.settings);
      // Without a comma the whole rest goes, since removing npos + 1 characters would wrap to 0
      // and loop forever. "punkt,6" loses 6 characters, then 1.
      argument.remove_prefix(comma == std::string_view::npos ? argument.size() : comma + 1);
    }
  }
  return request;
}

}  // namespace kurve
