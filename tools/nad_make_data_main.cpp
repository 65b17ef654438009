// Writes the built-in national-annex sets into <DATA folder>/NAD.
//   nad_make_data data
#include <cstdio>

#include "nad/nad_builtin_sets.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DATA-Ordner\n", argv[0]);
    return 2;
  }
  if (Write_Builtin_NAD_Files(argv[1])) {
    std::fprintf(stderr, "%s: Schreibfehler in %s/NAD\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
