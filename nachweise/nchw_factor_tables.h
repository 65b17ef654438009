// Partial-safety and combination factor tables per code, design situation
// and factor kind, the override file nachweis.val and the copy of the
// active national annex's EN 1990 values into the Eurocode tables.
//
// A gamma table holds 6 factors by the action's category code: 0 permanent,
// 1 variable, 2 liquid pressure or machine loads, 3 restraint, 4 prestress,
// 5 every code of 99 and above (special load, earthquake). A psi table holds
// 11 factors by psi category: 0 residential and office rooms, 1 assembly and
// sales rooms, 2 storage rooms, 3 vehicles up to 30 kN, 4 vehicles up to
// 160 kN, 5 roofs, 6 snow and ice, 7 wind, 8 temperature, 9 settlements,
// 10 other actions.
#pragma once

#include "nachweise/nchw_model.h"
#include "nachweise/nchw_work_lists.h"

constexpr int GAMMA_TABLE_SIZE = 6;
constexpr int PSI_TABLE_SIZE = 11;

// Serviceability and "alte Norm".
extern double gamma_sup_gebrauch_allways[6], gamma_inf_gebrauch_allways[6];
extern double gamma_altenorm_allways_inf[6], gamma_altenorm_allways_sup[6];
extern double gamma_altenorm_NCHW001_sup[6], gamma_altenorm_NCHW002_sup[6];
// DIN 1055-100 (with DIN 1045-1): endings norm 1.35/1.00, nor1 1.10/0.90,
// nor2 1.05/0.95; the endings _spec, _spe1, _spe2 hold the accidental situation.
extern double DIN1045_gamma_inf1_linear_norm[6], DIN1045_gamma_sup1_linear_norm[6],
    DIN1045_gamma_sup1_nonlin_norm[6], DIN1045_gamma_inf1_linear_spec[6],
    DIN1045_gamma_sup1_linear_spec[6];
extern double DIN1045_gamma_inf1_linear_nor1[6], DIN1045_gamma_sup1_linear_nor1[6],
    DIN1045_gamma_sup1_nonlin_nor1[6], DIN1045_gamma_inf1_linear_spe1[6],
    DIN1045_gamma_sup1_linear_spe1[6];
extern double DIN1045_gamma_inf1_linear_nor2[6], DIN1045_gamma_sup1_linear_nor2[6],
    DIN1045_gamma_sup1_nonlin_nor2[6], DIN1045_gamma_inf1_linear_spe2[6],
    DIN1045_gamma_sup1_linear_spe2[6];
extern double DIN1045_gamma_sup1_linear_mued[6], DIN1045_gamma_inf1_linear_mued[6];
// EN 1990: persistent and transient (_norm), accidental (_spec), seismic,
// serviceability and fatigue (service).
extern double Eurocode_gamma_inf1_norm[6], Eurocode_gamma_sup1_norm[6];
extern double Eurocode_gamma_inf1_spec[6], Eurocode_gamma_sup1_spec[6];
extern double Eurocode_gamma_sup1_seismic[6], Eurocode_gamma_inf1_seismic[6];
extern double Eurocode_gamma_sup1_service[6], Eurocode_gamma_inf1_service[6];
// DIN 18800.
extern double DIN18800_gamma_inf1_norm[6], DIN18800_gamma_sup1_norm[6];
extern double DIN18800_gamma_inf1_spec[6], DIN18800_gamma_sup1_spec[6];

extern double DIN1045_psi_X[11], DIN1045_psi_0[11], DIN1045_psi_1[11], DIN1045_psi_2[11];
extern double DIN1045_psi_0snow[11], DIN1045_psi_1snow[11], DIN1045_psi_2snow[11];
extern double DIN1045_psi_mued[11];
extern double Eurocode_psi_X[11], Eurocode_psi_0[11], Eurocode_psi_1[11], Eurocode_psi_2[11];
extern double Eurocode_psi_2_seismic[11];
extern double DIN18800_psi_N[11], DIN18800_psi_H[11];

// DIN1045_psi_0, _1, _2 or their snow twin when the site lies above
// NN + 1000 m (snow_above_1000).
const double* Din_Psi_0(void);
const double* Din_Psi_1(void);
const double* Din_Psi_2(void);

// Reads nachweis.val from the private data folder (missing: nothing);
// returns 1 when the file was read, 0 when there was none.
int Read_Nchw_Val_File(const char* component_id);
// 0 when the line does not start with the keyword; otherwise 1, whether or
// not the values were taken.
int Parse_Gamma_Line(const char* line, const char* keyword, double* table);
int Parse_Psi_Line(const char* line, const char* keyword, double* table, int count);
// The Eurocode tables take the active annex's EN 1990 values; then the
// derived data and the open rule panel are refreshed.
void Copy_Nad_Psi_Factors(void);
// Only the copy into the Eurocode tables.
void Copy_Nad_Psi_Tables(void);
// 0 when both arrays are equal, 1 otherwise.
int Compare_Factor_Rows(const Factor_Row* a, int count_a, const Factor_Row* b, int count_b);
// Quasi-permanent and frequent combination factors of one action.
double Get_Einw_Psi2_Din(const Einw_Work_Entry* action);
double Get_Einw_Psi2_Ec(const Einw_Work_Entry* action);
double Get_Einw_Psi1_Ec(const Einw_Work_Entry* action);
// Back to the start values (tools and tests that run several sessions).
void Reset_Nchw_Factor_Tables(void);
