// Per-load-case factor sets: to each active load case a combination
// coefficient psi, a partial factor gamma_F and their product, the factor
// with which the load case enters a combination. A set is of the standard
// type (its factors come from the two tables by bridge load kind that the
// host sets, and cannot be edited) or user-defined. Here: the set record,
// its file lines, the working array the dialog edits (one entry per load
// case of the work list; a load case is active in the set while its work
// entry's selected flag is 1), the recomputation and the dialog.
//
// Nothing in the library calls these; they are entry points for a host.
#pragma once
#include <cstdio>

constexpr int BRIDGE_KIND_TABLE_SIZE = 30;  // kind codes 101 to 130

struct Load_Case_Factor {
  int number;     // load-case number
  double psi;     // the coefficient ("Beiwert")
  double gamma;   // the partial factor gamma_F
  double factor;  // psi * gamma_F
};

struct Load_Case_Factor_Set {
  int count;
  int type;  // 0 user-defined, 1 standard
  Load_Case_Factor* entries;  // owned; null when count is 0
};

// The module's state (one for the process).
struct Load_Case_Factor_State {
  Load_Case_Factor* work;  // one per load case of the work list, in list order
  int n_work;
  int type;       // current set type
  int edit_mode;  // 0 "Beiwerte editieren", 1 "Faktoren editieren"
  int view_mode;  // 0 all load cases, 1 only active ones
  int drawn_view_mode;
  int centre_x, centre_y;  // of the dialog; x < 0 before the first use
  // The standard factors by bridge load kind (code - 101), written only by
  // Set_Bridge_Kind_Tables.
  double coefficients[BRIDGE_KIND_TABLE_SIZE];
  double factors[BRIDGE_KIND_TABLE_SIZE];
  int kind_tables_set;
  int standard_factor_switch;  // 0 none, 1 the standard set, other: user sets only
};
extern Load_Case_Factor_State lc_factor_state;

// The dialog; the new set on OK, the prepared set on Break. The caller owns
// the result and no longer owns the set it passed in.
Load_Case_Factor_Set* Edit_Load_Case_Factors(const char* title, Load_Case_Factor_Set* set);
// Rebuilds the work lists and brings the set and the working array up to
// date (the set passed in is used up).
Load_Case_Factor_Set* Prepare_Load_Case_Factor_Set(Load_Case_Factor_Set* set);
void Init_Load_Case_Factor_Array(const Load_Case_Factor_Set* set);
// A new set of the current type from the active load cases; the old set is
// freed (kept and given back when no memory is left for the new one).
Load_Case_Factor_Set* Make_Load_Case_Factor_Set(Load_Case_Factor_Set* old);
void Recompute_Load_Case_Factors(void);
void Draw_Load_Case_Factors(int view_area);
// The menu entries' codes 1 to 8 (see the dialog).
void Handle_Load_Case_Factor_Menu(int code);
// " %d %d\n" (count, type), then " %d %.2f %.2f\n" per entry.
void Write_Load_Case_Factors(std::FILE* file, const Load_Case_Factor_Set* set);
// Frees the old set; null when the first line lacks its two numbers or an
// entry cannot be read.
Load_Case_Factor_Set* Read_Load_Case_Factors(std::FILE* file, Load_Case_Factor_Set* old);
void Free_Load_Case_Factor_Set(Load_Case_Factor_Set* set);
void Set_Bridge_Kind_Tables(int n, const double* coefficients, const double* factors);
// Null before Set_Bridge_Kind_Tables.
Load_Case_Factor_Set* Build_Standard_Factor_Set(void);
Load_Case_Factor_Set* Reset_Load_Case_Factor_Set(Load_Case_Factor_Set* set, int standard);
void Print_Main_Lane_Note_If_Standard(int view_area, int* y);
// Back to program start (tests and hosts that begin anew).
void Reset_Load_Case_Factor_State(void);
