// Built-in catalogue of masonry units ("Mauersteine"), by unit kind.
// The design options keep a row as (masonry_unit_kind, catalogue_unit); the
// material page, the print-outs, the material library and the calculation
// look the row up here.
#pragma once

// Unit kinds: 0 "Mauerziegel", 1 "Kalksandstein", 2 "Leichtbetonstein",
// 3 "Betonstein", 4 "Porenbetonstein".
enum { MASONRY_UNIT_KIND_COUNT = 5 };

struct Masonry_Unit_Row {
  char name[60];          // full name, at most 59 characters
  char abbreviation[20];  // short designation, at most 19 characters
  char standard[21];      // product standard or approval number, at most 20
  int form;               // 0 hollow block, 1 perforated, 2 solid (as masonry_unit_form)
  int approved;           // 1: values from a building-authority approval
};

// Copies the row into the current row and returns it; the pointer stays valid
// (and its contents unchanged) until the next call. A kind outside 0..4 or a
// row the kind does not have (also -1, none) gives the name "???", empty
// abbreviation and standard, form 0 and approved 0.
const Masonry_Unit_Row* Get_Masonry_Unit(int kind, int index);

// The constant row itself, or null for a kind or row outside the catalogue;
// leaves the current row of Get_Masonry_Unit alone, so that library code can
// look rows up while a caller holds that pointer.
const Masonry_Unit_Row* Find_Masonry_Unit(int kind, int index);

// The row's approved flag; 0 for rows outside the catalogue.
int Is_Approved_Masonry_Unit(int kind, int index);

// 1 for the clay units (kind 0) whose walls count as walls of planar elements
// under the German annex: the plan units PMz, PHLzA, PHLzB, PHLzE, PHLzT, PKMz
// and the approved units Plan-T to S10 (rows 13 to 26); rows outside the
// catalogue give 0.
int Is_Flagged_Clay_Unit(int kind, int index);

// Number of rows of a unit kind (28, 16, 5, 6, 7); 0 outside 0..4.
int Get_Masonry_Unit_Count(int kind);

// Name of a unit kind ("Mauerziegel" ... "Porenbetonstein"); "???" outside 0..4.
const char* Get_Masonry_Unit_Kind_Name(int kind);
