// EN 1996-1-1 print-out of the active national-annex set, appended to a
// listing (the masonry listing ends with it).
#pragma once
#include <cstdio>

// Row groups of the EC6 parameters shown by the print-out and the edit page:
// group 0 the partial factors, group 1 the accidental and seismic rows.
// Recomputed at every call from the store's application filter.
void Compute_EC6_Visibility(int* show_partial_factor_rows, int* show_accidental_rows);

// Appends the title, standard and parameter tables of the active set's EC6
// part at the listing's current position; nothing when out is null or the
// store has no EC6 part (the store is asked first in either case).
void Print_EC6_Parameters(std::FILE* out);
