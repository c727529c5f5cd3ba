// The run: greeting, prompts, the order of analyses and report sections, the closing wait.
#include "dialogue/dialogue.hpp"

#include "console/message_writer.hpp"
#include "console/number_reader.hpp"

namespace kurve {
namespace {

double read_coefficient(Console& console, MessageFormat<0> prompt) {
  write_message(console.out, prompt);
  return read_number(console.in).value_or(0.0);
}

// Prompts for a0, a1, a2 and a3 in turn and reads each. A coefficient whose read finds no
// number, or the end of input, stays 0.0; nothing is reported and nothing asked again.
Coefficients read_coefficients(Console& console) {
  Coefficients c{};
  c.a0 = read_coefficient(console, "Bitte geben Sie a0 ein:\n");
  c.a1 = read_coefficient(console, "Bitte geben Sie a1 ein:\n");
  c.a2 = read_coefficient(console, "Bitte geben Sie a2 ein:\n");
  c.a3 = read_coefficient(console, "Bitte geben Sie a3 ein:\n");
  return c;
}

}  // namespace

void print_polynomial(std::FILE* out, Coefficients c) {
  write_message(out, "Die Parabel: f(x) = %f + %f*x + %f*x*x + %f*x*x*x\n", c.a0, c.a1, c.a2, c.a3);
}

void wait_for_enter(Console& console) {
  write_message(console.out, "\n\nBitte Programm beenden mit ENTER\n");
  discard_line(console.in);
  next_char(console.in);
}

Analysis run_report(Console& console) {
  write_message(console.out, "Dieses Programm berechnet die Extrempunkte und die Wendepunkte\n");
  // Meant as printed: two blanks after "a0*x", and "a3f". Users and transcripts know it so.
  write_message(console.out, "der Parabel: f(x) = a0*x  + a1*x + a2*x*x + a3f*x*x*x\n");
  const Analysis analysis = analyse(read_coefficients(console));
  print_polynomial(console.out, analysis.coefficients);
  print_extrema(console.out, analysis.extrema);
  print_inflection(console.out, analysis.inflection);
  return analysis;
}

int run_dialogue(Console& console) {
  run_report(console);
  wait_for_enter(console);
  return 0;
}

}  // namespace kurve
