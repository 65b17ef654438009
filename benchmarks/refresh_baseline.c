/* The least a refresh run can cost: a C program that starts, reads the wall
   model and writes a file of the listing's size, then ends. The refresh
   benchmark measures the real run against it.
     refresh_baseline MODEL OUTPUT BYTES */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  char model[65536];
  FILE* in = fopen(argv[1], "r");
  if (!in) return 2;
  size_t n = fread(model, 1, sizeof model, in);
  fclose(in);
  if (n == 0) return 2;
  long bytes = strtol(argv[3], NULL, 10);
  FILE* out = fopen(argv[2], "w");
  if (!out) return 2;
  /* The model's lines, over and over, as the listing's text would be. */
  for (long i = 0; i < bytes; ++i) fputc(model[i % (long)n], out);
  return fclose(out) == 0 ? 0 : 2;
}
