// Selection of factor rows: picks the upper and lower partial factor tables
// and the combination factors as leading and as accompanying action for a
// code, limit state, combination type, design situation and gamma(G)
// variant, and turns the current selection of the work lists into rows of
// an extremization rule (Factor_Row) or of a load collective (Lkom_Row).
// Bridge codes take their factors from the bridge factor catalogue.
//
// A selection returns a heap array (the caller frees it) and its count; no
// array means no rows and a count of 0. The selection functions set *count
// to 0 on entry; the row builders leave it untouched when nothing is
// selected.
#pragma once

#include "nachweise/nchw_model.h"
#include "nachweise/nchw_work_lists.h"

// Rows for the selected actions (by_load_cases 0) or load cases.
Factor_Row* Build_Factor_Rows(int by_load_cases, const double* gamma_inf, const double* gamma_sup,
                              const double* psi_dom, const double* psi_sub, int* count,
                              int keep_all);
// The rows of a standard rule of the verification by its type's settings;
// marks the work lists. The outputs (code, basis 1 for bridge codes else 0,
// limit state, combination type) are written when the type passes the mask
// test and its code and limit state are known.
Factor_Row* Select_Nchw_Factor_Rows(Nchw* nchw, int* count, int* code, int* basis,
                                    int* limit_state, int* combination_type);
// Rows of the current selection for explicit settings; variant_index 0, 1,
// 2 = gamma(G) 1.35/1.00, 1.10/0.90, 1.05/0.95.
Factor_Row* Select_Factor_Rows(Nchw* nchw, int* count, int code, int basis, int limit_state,
                               int combination_type, int variant_index);
// Rows of the selected load cases from the bridge factor catalogue. Mode
// bit 0: keep accidental and earthquake load cases selected; mode non-zero:
// one row for every selected load case.
Factor_Row* Select_Bridge_Factor_Rows(Nchw* nchw, int* count, int mode);
// The national annex's rule: where the annex says so, the leading factor
// of a variable action or restraint is its accompanying one.
void Apply_Nad_Psi_Rule(int basis, Factor_Row* rows, int count);
// Rows of one user-defined load collective; leading is the work-list index
// of the leading action (code 4: 1 main, else secondary combination).
Lkom_Row* Select_Lkom_Factor_Rows(Nchw_Type* type, int* count, int code, int leading,
                                  int limit_state, int combination_type, int variant_index);
Lkom_Row* Build_User_Lkom_Rows(int code, int leading, const double* gamma_inf,
                               const double* gamma_sup, const double* psi_dom,
                               const double* psi_sub, int* count, double multiplier);
Lkom_Row* Build_Bridge_Lkom_Rows(Nchw_Type* type, int* count, int leading);
// 1 when a row of the rule belongs to a special (earthquake) action; its
// kmod is left in special_kmod (earthquake_kmod) and the action in
// kmod_action.
int Get_Extr_Special_Kmod(const Extr* extr);
int Get_Extr_Earthquake_Kmod(const Extr* extr);
extern double special_kmod;
extern double earthquake_kmod;
extern Einw_Work_Entry* kmod_action;
