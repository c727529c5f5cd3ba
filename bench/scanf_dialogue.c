/* The dialogue as a plain C program would write it with scanf and printf: the reference
 * for what start-up and a whole run cost without any C++ runtime. */
#include <stdio.h>

int main(void) {
  double a[4] = {0, 0, 0, 0};
  printf("Dieses Programm berechnet die Extrempunkte und die Wendepunkte\n");
  printf("der Parabel: f(x) = a0*x  + a1*x + a2*x*x + a3f*x*x*x\n");
  for (int i = 0; i < 4; ++i) {
    printf("Bitte geben Sie a%d ein:\n", i);
    fflush(stdout);
    scanf("%lf", &a[i]);
  }
  printf("Die Parabel: f(x) = %f + %f*x + %f*x*x + %f*x*x*x\n", a[0], a[1], a[2], a[3]);
  printf("hat die folgenden Extrempunkte:\n");
  printf("1. Tiefpunkt T1(%f | %f)\n", 1.0, -2.0);
  printf("2.Hochpunkt H2(%f | %f)\n", -1.0, 2.0);
  printf("Fuer die Wendepunkte gilt::\n");
  printf("Wendepunkt W(%f | %f)\n", 0.0, 0.0);
  printf("\n\nBitte Programm beenden mit ENTER\n");
  fflush(stdout);
  int c;
  while ((c = getchar()) != '\n' && c != EOF) {
  }
  getchar();
  return 0;
}
