// Timber verification types in the calculation input and the listing:
// DIN 1052 type ids 121 to 125, EN 1995 type ids 221 to 225.
//
//   type  extremization rule                     load collective
//   121   Write_Extr_Kmod_Calc_Input             Write_Lkom_Kmod_Calc_Input
//   122   Write_Extr_Deflection_Calc_Input       default
//   123   Write_Extr_Creep_Calc_Input            default
//   125   default                                Write_Lkom_Kmod_Calc_Input
//   221   Write_Extr_Kmod_Calc_Input_Ec5         Write_Lkom_Kmod_Calc_Input_Ec5
//   222   Write_Extr_Deflection_Calc_Input_Ec5   default
//   224   Write_Extr_Fire_Calc_Input_Ec5         Write_Lkom_Fire_Calc_Input_Ec5
//   225   default                                Write_Lkom_Kmod_Calc_Input_Ec5
//
// The kmod of a table row comes from the row's action (basis actions) or
// the action of its load case (basis load cases, and always for load
// collectives): DIN types take the global settings' kmod of its load-
// duration class, EN 1995 types the annex's (Get_Kmod_Of_Kled); a class
// above 4 gives 0, a row whose action is not found 0.01.
#pragma once
#include <cstdio>

struct Nchw;
struct Extr;
struct Lkom;
struct EC5_Parameters;

// The writers take the flags of the calculation input (NCHW_EXPORT_*); 1.
int Write_Extr_Kmod_Calc_Input(std::FILE* out, Nchw* nchw, Extr* extr, int flags);
int Write_Extr_Kmod_Calc_Input_Ec5(std::FILE* out, Nchw* nchw, Extr* extr, int flags);
int Write_Extr_Deflection_Calc_Input(std::FILE* out, Nchw* nchw, Extr* extr, int flags);
int Write_Extr_Creep_Calc_Input(std::FILE* out, Nchw* nchw, Extr* extr, int flags);
int Write_Extr_Deflection_Calc_Input_Ec5(std::FILE* out, Nchw* nchw, Extr* extr, int flags);
int Write_Extr_Fire_Calc_Input_Ec5(std::FILE* out, Nchw* nchw, Extr* extr, int flags);
int Write_Lkom_Kmod_Calc_Input(std::FILE* out, Nchw* nchw, Lkom* lkom, int flags);
int Write_Lkom_Kmod_Calc_Input_Ec5(std::FILE* out, Nchw* nchw, Lkom* lkom, int flags);
int Write_Lkom_Fire_Calc_Input_Ec5(std::FILE* out, Nchw* nchw, Lkom* lkom, int flags);

// ---- listing: the body of a rule's table (groups of equal kmod, each with
// its rows) and its end line.
void Print_Extr_Kmod_Groups(std::FILE* out, const Extr* extr);
void Print_Extr_Kmod_Groups_Ec5(std::FILE* out, const Extr* extr);
// Whole tables of the deflection and creep checks; number is the
// verification's, options its option values.
void Print_Extr_Deflection_Din(std::FILE* out, const Extr* extr, int number);
void Print_Extr_Creep_Din(std::FILE* out, const Extr* extr, int number);
void Print_Extr_Deflection_Ec5(std::FILE* out, const Extr* extr, int number, const int* options);

// The EN 1995 part of the active annex; the store's defaults when there is
// no active record (never null).
const EC5_Parameters* Timber_Annex(void);
// True when the type id is one of the timber types that print a service
// class (121 to 125, 221, 222, 224, 225).
bool Is_Timber_Type(int type_id);
