// EN 1995 (timber) print-out of the active national-annex set and the
// visibility flags that it shares with the EC5 edit page.
#pragma once
#include <cstdio>

// Flag k is row group k of Eurocode 5 (page section / print-out table):
//   0 lateral-torsional buckling (and the two-column layout of the first tables)
//   1 material factors   2 modification factors   3 deformation factors
//   4 deflection limits  5 crack factor            6 net final deflection
//   7 the chapter table of EN 1995-1-1              8 torsion
constexpr int EC5_FLAG_COUNT = 9;
extern int ec5_visible_rows[EC5_FLAG_COUNT];  // 1 at program start

// By the rule strings of Eurocode 5; without them all 1 when the store's
// nad_no_filter is 1, else by the application number (220: 0 to 6; 242: 0
// to 6 and 8; 73 to 76: only 7; any other: all).
void Set_EC5_Visible_Rows(void);

// Appends the EC5 tables of the active set; nothing for a null stream or
// without EC5 part.
void Print_EC5_Parameters(std::FILE* out);
