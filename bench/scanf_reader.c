/* Reads one number with scanf("%lf"): the yardstick for how fast blanks are skipped. */
#include <stdio.h>

int main(void) {
  double value = 0;
  if (scanf("%lf", &value) != 1) return 1;
  printf("%f\n", value);
  return 0;
}
