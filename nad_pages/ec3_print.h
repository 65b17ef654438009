// EN 1993 (steel) print-outs of the active national-annex set: the tables
// of EN 1993-1-1, -1-2, -1-8, -1-5, -1-9 and -6, and the visibility flags
// that they share with the EC3 edit pages.
#pragma once
#include <cstdio>

// Flag k is row group k of Eurocode 3:
//   0 EN 1993-1-1 6.1 partial factors (and, with 3, the joint table)
//   1 the gamma_M2 rows              2 gamma_M2 also for bolts, welds, plates
//   3 EN 1993-1-8 joints             4 accidental-situation rows
//   5 lateral-torsional buckling     6 EN 1993-1-5   7 EN 1993-1-9
//   8 EN 1993-6                      9 EN 1993-1-2  10 imperfections 5.3.2(3)b)
constexpr int EC3_FLAG_COUNT = 11;
extern int ec3_visible_rows[EC3_FLAG_COUNT];

// Fixed texts of the rows, shared with the edit pages: meanings of gamma_M0,
// gamma_M1, gamma_M2; of the six joint factors in field order (gamma_M3,
// M4, M5, M6,ser, M7, M3,ser); names of the buckling curves a0, a, b, c, d.
extern const char ec3_section_meanings[3][40];
extern const char ec3_joint_meanings[6][40];
extern const char ec3_buckling_curve_names[5][40];

// By the rule strings of Eurocode 3 or, without them, by the application
// number; all eleven 1 when the store's nad_no_filter is 1.
void Set_EC3_Visible_Rows(void);

// Driver: layout calls, title table, then the five table routines. Nothing
// when the stream is null or the active set has no EC3 part.
void Print_EC3_Parameters(std::FILE* out);
// The table routines fetch the EC3 part and recompute the flags themselves;
// each writes nothing for a null stream or without EC3 part.
void Print_EC3_1_Parameters(std::FILE* out);  // EN 1993-1-1, then EN 1993-1-2 (flag 9)
void Print_EC3_Joint_Parameters(std::FILE* out);           // flags 0 and 3
void Print_EC3_Plate_Buckling_Parameters(std::FILE* out);  // flag 6
void Print_EC3_Fatigue_Parameters(std::FILE* out);         // flag 7
void Print_EC3_Crane_Runway_Parameters(std::FILE* out);    // flag 8
