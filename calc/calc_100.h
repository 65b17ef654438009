// The design calculation of the wall: validates the model, derives the
// per-wall values and the material, runs every selected check for every
// design point in a fixed order, fills the model's Wall_Results and, when a
// log stream is given, writes the detailed calculation log.
#pragma once
#include <cstdio>

struct Wall_Model;

// 0 when the calculation ran to its end (whatever the checks found); 1 when
// the model is invalid or the material cannot be built, with one line in the
// error table saying why. errors may be null; log is null outside the
// detailed results mode. Writes only the model's results and the two streams;
// the user's input (options included) is left as it is.
int Calculate_Masonry_Wall(Wall_Model* model, std::FILE* errors, std::FILE* log);

// Frees the model's design options and sets its pointer to null.
void Free_Wall_Model_Options(Wall_Model* model);
