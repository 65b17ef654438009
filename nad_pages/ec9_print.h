// EN 1999-1-1 (aluminium) print-out of the active national-annex set and
// the visibility flags that it shares with the EC9 edit page.
#pragma once
#include <cstdio>

// Row groups of the EC9 page and print-out, recomputed by
// Set_EC9_Visible_Rows at every build and print.
struct EC9_Visible_Rows {
  int show_connection_rows;       // rule 2: section 8 (only with rule 0)
  int show_tension_fracture_row;  // rule 1: the gamma_M2 row
  int show_partial_factor_rows;   // rule 0: the 6.1.3(1) rows
};
extern EC9_Visible_Rows ec9_visible_rows;

// Meanings of the 6.1.3 rows, by row (gamma_M0, gamma_M1, gamma_M2), and of
// the six connection factors (gamma_Mp, Mw, Ms,ser, Ms,ult, Ma, Mp,ser).
extern const char ec9_section_meanings[3][40];
extern const char ec9_connection_meanings[6][40];
// Indices of the connection factors' symbols.
extern const char ec9_connection_indices[6][8];

// All three flags 0, then by the rule strings of Eurocode 9; without rule
// strings all three are 1 (EC9 has no table by application number).
void Set_EC9_Visible_Rows(void);

// Appends the standard table and the parameter table of the active set's
// EC9 part (no title table). Nothing for a null stream or without EC9 part
// (0 then); otherwise the result of the last write.
int Print_EC9_Parameters(std::FILE* out);
