// The steps of the curve discussion, in the order of the exercise book: the one list that
// the writer, the note for a function that is not finite, the tests and the docs take.
#pragma once

#include <string_view>

namespace kurve {

enum class Step {
  Definitionsbereich,
  Symmetrie,
  Unendlich,
  Achsen,
  Ableitungen,
  Extrempunkte,
  Monotonie,
  Wendepunkt,
  Wertebereich,
  Wertetabelle,
};

inline constexpr Step kSteps[] = {
    Step::Definitionsbereich, Step::Symmetrie,    Step::Unendlich, Step::Achsen,
    Step::Ableitungen,        Step::Extrempunkte, Step::Monotonie, Step::Wendepunkt,
    Step::Wertebereich,       Step::Wertetabelle,
};

// What the page's section of a step carries as data-step.
constexpr std::string_view step_id(Step step) {
  switch (step) {
    case Step::Definitionsbereich:
      return "definitionsbereich";
    case Step::Symmetrie:
      return "symmetrie";
    case Step::Unendlich:
      return "unendlich";
    case Step::Achsen:
      return "achsen";
    case Step::Ableitungen:
      return "ableitungen";
    case Step::Extrempunkte:
      return "extrempunkte";
    case Step::Monotonie:
      return "monotonie";
    case Step::Wendepunkt:
      return "wendepunkt";
    case Step::Wertebereich:
      return "wertebereich";
    case Step::Wertetabelle:
      return "wertetabelle";
  }
  return "";
}

// The step's heading.
constexpr std::string_view step_title(Step step) {
  switch (step) {
    case Step::Definitionsbereich:
      return "Definitionsbereich";
    case Step::Symmetrie:
      return "Symmetrie";
    case Step::Unendlich:
      return "Verhalten im Unendlichen";
    case Step::Achsen:
      return "Schnittpunkte mit den Achsen";
    case Step::Ableitungen:
      return "Ableitungen";
    case Step::Extrempunkte:
      return "Extrempunkte";
    case Step::Monotonie:
      return "Monotonie";
    case Step::Wendepunkt:
      return "Wendepunkt";
    case Step::Wertebereich:
      return "Wertebereich";
    case Step::Wertetabelle:
      return "Wertetabelle";
  }
  return "";
}

}  // namespace kurve
