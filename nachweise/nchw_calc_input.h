// The calculation input of the verifications: the block "#NACHWEISE" of the
// calculation kernel's input file, a list-directed text in which every
// record is a line of blank-separated values closed by " /" and names stand
// in single quotes. For every active verification: its type, option values,
// extremization tables, load collectives, generated load collectives and
// the objects to check.
//
// A host may replace the writers of extremization rules, load collectives
// and generation rules by its own. The default writers hold the special
// forms of the timber types (nchw_timber_export.h).
#pragma once
#include <cstdio>

struct Nchw;
struct Extr;
struct Lkom;
struct Lkom_Row;
struct Lkom_Gen_Rule;
struct Einw_Work_Entry;

// Flags handed to the writers (a sum).
enum {
  NCHW_EXPORT_BY_ACTIONS = 1,     // the extremization rule's basis is actions
  NCHW_EXPORT_DIN18800 = 16,      // the extremization rule's rule is DIN 18800
  NCHW_EXPORT_SPECIAL = 256,      // a special load (action type 99) is involved
  NCHW_EXPORT_EARTHQUAKE = 512    // an earthquake (action type 100) is involved
};

struct Nchw_Export_Callbacks {
  int (*extr)(std::FILE* out, Nchw* nchw, Extr* extr, int flags);
  int (*lkom)(std::FILE* out, Nchw* nchw, Lkom* lkom, int flags);
  int (*gen_rule)(std::FILE* out, Nchw* nchw, Lkom_Gen_Rule* rule, int flags);
};
// Write_Extr_Calc_Input, Write_Lkom_Calc_Input, Write_Lkom_Gen_Rule_Calc_Input.
extern const Nchw_Export_Callbacks nchw_default_export_callbacks;

// The block; verifications of calculation mode 1 only with linear, of mode
// 2 only with nonlinear, all others always. Null callbacks (or a null entry
// of the table) take the default writers.
void Write_Nchw_Calc_Input(std::FILE* out, int linear, int nonlinear,
                           const Nchw_Export_Callbacks* callbacks);
void Write_Nchw_Calc_Input_Default(std::FILE* out, int linear, int nonlinear);
// The option line: positions 1 up to the highest option id, then " /".
void Write_Nchw_Option_Values(const Nchw* nchw, std::FILE* out);

// The default writers (timber types take their special forms); 1.
int Write_Extr_Calc_Input(std::FILE* out, Nchw* nchw, Extr* extr, int flags);
int Write_Lkom_Calc_Input(std::FILE* out, Nchw* nchw, Lkom* lkom, int flags);
// A header line, then the generated collectives.
int Write_Lkom_Gen_Rule_Calc_Input(std::FILE* out, Nchw* nchw, Lkom_Gen_Rule* rule, int flags);
// Runs the generator for the rule and writes its collectives; how many
// (0: nothing written).
int Write_Generated_Lkoms_Calc_Input(Nchw* nchw, Lkom_Gen_Rule* rule, std::FILE* out);
// Host entry point: the rule at a 0-based place of the verification at a
// 0-based place of the list; 0 for a place out of range or no file.
int Write_Generated_Lkoms_By_Index(int nchw_index, int rule_index, std::FILE* out);
// The row writers' flags for a collective: special load and earthquake.
int Lkom_Export_Flags(const Lkom* lkom);
// The same for an extremization rule, with its basis and rule bits.
int Extr_Export_Flags(const Extr* extr);

// Host entry point: the addresses of the timber and deflection settings of
// the global verification settings, in this order.
void Get_Deflection_Settings(int** service_class, int** timber_factors_standard,
                             int** kmod_standard, int** deflection_standard,
                             double** gamma_m_persistent, double** gamma_m_seismic,
                             double** gamma_m_accidental, double** kmod, double** kdef,
                             double** limit_rare_q, double** limit_rare_q_cantilever,
                             double** limit_rare_fin, double** limit_rare_fin_cantilever,
                             double** limit_qp, double** limit_qp_cantilever);

// ---- kmod
// kmod of a load-duration class 0..4 from the global settings (DIN 1052),
// else 0.
double Get_Einw_Kmod(int kled);
// EN 1995 kmod of an action from the active annex and the service class;
// 0 for no action or a class outside 0..4.
double Get_Kmod_Of_Kled(const Einw_Work_Entry* action);
// The largest kmod of the rows whose load case and action are found; 0
// when none.
double Max_Lkom_Kmod(int n_rows, const Lkom_Row* rows);
double Max_Lkom_Kmod_Ec5(int n_rows, const Lkom_Row* rows);
