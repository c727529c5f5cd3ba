#pragma once

#include <string>

namespace kurve::test_support {

inline const std::string kGreeting =
    "Dieses Programm berechnet die Extrempunkte und die Wendepunkte\n"
    "der Parabel: f(x) = a0*x  + a1*x + a2*x*x + a3f*x*x*x\n";

inline std::string prompt(int i) {
  return "Bitte geben Sie a" + std::to_string(i) + " ein:\n";
}

inline const std::string kAllPrompts = prompt(0) + prompt(1) + prompt(2) + prompt(3);

inline const std::string kClosing = "\n\nBitte Programm beenden mit ENTER\n";

// What follows the prompts for f(x) = x^3 - 3x, up to and including the closing prompt.
inline const std::string kCubicReport =
    "Die Parabel: f(x) = 0.000000 + -3.000000*x + 0.000000*x*x + 1.000000*x*x*x\n"
    "hat die folgenden Extrempunkte:\n"
    "1. Tiefpunkt T1(1.000000 | -2.000000)\n"
    "2.Hochpunkt H2(-1.000000 | 2.000000)\n"
    "Fuer die Wendepunkte gilt::\n"
    "Wendepunkt W(0.000000 | 0.000000)\n" +
    kClosing;

// What follows the prompts when there are neither extreme points nor an inflection point.
inline std::string report_of_nothing(const std::string& echo_line) {
  return echo_line +
         "hat die folgenden Extrempunkte:\n"
         "Es gibt keine Extrempunkte\n"
         "Fuer die Wendepunkte gilt::\n"
         "Es gibt keine Wendepunkte\n" +
         kClosing;
}

}  // namespace kurve::test_support
