// Check 1 of the calculation, the prerequisites of the checks ("Voraussetzungen"),
// and the conclusion ("Fazit") that closes every results listing. Both only
// read the model and its results; the slab-bearing flag they show is
// Effective_Slab_Full_Bearing of the options (calc/calc_run.h).
#pragma once
#include <cstdio>

struct Wall_Model;

// The prerequisites block; nothing for a null stream. The caller writes the
// heading " ╬H╬NVoraussetzungen\n" before it and "\n" after it.
void Print_Prerequisites(std::FILE* log, Wall_Model* model);
// The conclusion table, its "#SHOWTABLE" head and "#END_OF_TEXT\n" included.
void Print_Conclusion(std::FILE* log, Wall_Model* model);
