// What the page asks of its program, read from the program's arguments: the class's choices
// of the panel "Darstellung" and of a link's suffix (docs/page.md). The one place where the
// page program's arguments are read: a new kind of request is a field here and a prefix in
// page_request.cpp. What is not known is ignored, as the link's suffix is: the program runs
// as ever.
#pragma once

#include <optional>
#include <string_view>

#include "exercises/exercise_request.hpp"
#include "solution/settings.hpp"

namespace kurve {

// The page's own way where no choice is named, as an exercise book writes: the decimal comma
// and two decimals (web/notation.js has the same defaults). Settings{} is the calculator's
// notation of the report, a point and six decimals, which the rooms' own tests take.
inline constexpr Settings kPageSettings{Settings::Separator::Comma, 2};

struct PageRequest {
  Settings settings = kPageSettings;  // from "--darstellung=WORD,WORD,…"
  bool check = false;                 // "--pruefen": answers checked, no report (page_check.hpp)
  // A class set instead of the dialogue, from "--aufgaben=KIND,COUNT,SEED"; with "--blaetter"
  // each variant's discussion and graph on squared paper too, for its sheets.
  std::optional<ExerciseRequest> exercises;
  bool sheets = false;
};

// One word of the choices applied to settings: komma, punkt; 2, 6; pq, abc; polynomdivision,
// horner; f2, vzw (the panel's values). False for a word that names none; settings unchanged.
bool apply_choice(std::string_view word, Settings& settings);

// The request of the arguments after the program's name. "--darstellung=komma,2,abc" names
// three choices; one argument a choice ("--darstellung=komma" "--darstellung=2") does the
// same; a later word of the same choice wins; any other argument or word is ignored, and so
// is a set's request that read_exercise_request refuses.
//   {"kurvendiskussion", "--darstellung=punkt,6"} -> a point, 6 digits, the rest the page's
//   {"kurvendiskussion", "--aufgaben=sattel,5,1", "--blaetter"} -> five saddles, with sheets
PageRequest page_request(int argc, const char* const* argv);

}  // namespace kurve
