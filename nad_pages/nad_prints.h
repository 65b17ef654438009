// Print-outs of the national-annex parameters of the active set, one per
// Eurocode part, appended to a listing at its current position (the EC6
// print-out is declared in ec6_print.h). The store's print dispatchers call
// them for the Eurocodes that have active verifications.
#pragma once
#include <cstdio>

// EN 1990 load-factor tables; 0 when the active set has no EC0 part, else
// the result of the last write.
int Print_EC0_Parameters(std::FILE* out);
// EN 1992 parameters: building, fire and bridge tables as shown.
void Print_EC2_Parameters(std::FILE* out);
// EN 1993 tables; nothing when the active set has no EC3 part.
void Print_EC3_Parameters(std::FILE* out);
// EN 1995 tables; nothing when the set has no EC5 part or no row group is shown.
void Print_EC5_Parameters(std::FILE* out);
// EN 1999 table; nothing for a null stream or without EC9 part, else the
// result of the last write.
int Print_EC9_Parameters(std::FILE* out);
