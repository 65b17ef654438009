// EN 1992 (concrete) print-outs of the active national-annex set: the
// tables of EN 1992-1-1, EN 1992-1-2 and EN 1992-2, and the 33 visibility
// flags that they share with the EC2 edit page.
#pragma once
#include <cstdio>

// Flag k is rule position k of Eurocode 2. The groups they govern:
//   0 2.4.2.4 (buildings with 30; bridges 2.4.2.4(1), 5.10.9(1)P)
//   1 fatigue, seismic and accidental gamma_c/gamma_s lines
//   2 3.1.6(1)P (with 30); bridges 3.1.6(101)P and 7.2
//   3 3.1.6(2)P (with 30); bridges 3.1.6(102)P
//   4 11.3.5   5 12.3.1(1)   6 cover 4.4.1.2, 4.4.1.3   7 5.5(4)
//   8 5.8.3.1(1)   9 5.8.6(3)
//  10 shear 6.2.2(6); with 30 also 6.2.2(1), 6.2.3; bridges 6.2.2(101), 6.2.3
//  11 6.3.2(4)  12 lightweight torsion  13 12.6.3(2)  14 11.6.1, 11.6.2(1)
//  15 6.2.4 (under 10)  16 6.2.5(1) (under 10)
//  17 6.8.4(1); with 30 also 6.8.7(1); bridges 6.8.7(101)
//  18 7.3.4(3)  19 7.4.2(2)  20 8.2(2)  21 9.2.1.1(1)  22 9.2.1.2(1)
//  23 9.2.1.4(1)  24 9.2.2(5)  25 9.5.2(2)  26 9.6.2(1)
//  27 the EN 1992-1-2 table  28 fire 6.4.2.1(3)  29 fire 6.4.2.2(2)
//  30 the building rows that the bridge table repeats or replaces
//  31 the EN 1992-2 table    32 5.2(6)
constexpr int EC2_FLAG_COUNT = 33;
extern int ec2_visible_rows[EC2_FLAG_COUNT];  // 0 at program start

// Names of the static systems of 7.4.2(2), the index of k_slenderness.
extern const char ec2_slenderness_systems[5][11];

// By the rule strings of Eurocode 2 (flag 30, or 31 for applications 114
// and 115, set when the rules leave both 0) or, without them, by the
// application number; all 33 become 1 in the latter case when the store's
// nad_no_filter is 1.
void Set_EC2_Visible_Rows(void);

// Driver: layout calls and the title table, then the flags and the three
// tables; nothing for a null stream.
void Print_EC2_Parameters(std::FILE* out);
// Each writes nothing for a null stream or without EC2 part. The building
// table recomputes the flags; the fire table (flag 27) and the bridge
// table (flag 31) use them as last computed.
void Print_EC2_Building_Parameters(std::FILE* out);
void Print_EC2_Fire_Parameters(std::FILE* out);
void Print_EC2_Bridge_Parameters(std::FILE* out);
