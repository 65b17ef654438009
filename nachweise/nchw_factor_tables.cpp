// The factor tables, their start values, nachweis.val and the copy from the
// national annex.
#include "nachweise/nchw_factor_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_host.h"
#include "nad/nad_active.h"
#include "platform/kav_env.h"

double gamma_sup_gebrauch_allways[6], gamma_inf_gebrauch_allways[6];
double gamma_altenorm_allways_inf[6], gamma_altenorm_allways_sup[6];
double gamma_altenorm_NCHW001_sup[6], gamma_altenorm_NCHW002_sup[6];
double DIN1045_gamma_inf1_linear_norm[6], DIN1045_gamma_sup1_linear_norm[6],
    DIN1045_gamma_sup1_nonlin_norm[6], DIN1045_gamma_inf1_linear_spec[6],
    DIN1045_gamma_sup1_linear_spec[6];
double DIN1045_gamma_inf1_linear_nor1[6], DIN1045_gamma_sup1_linear_nor1[6],
    DIN1045_gamma_sup1_nonlin_nor1[6], DIN1045_gamma_inf1_linear_spe1[6],
    DIN1045_gamma_sup1_linear_spe1[6];
double DIN1045_gamma_inf1_linear_nor2[6], DIN1045_gamma_sup1_linear_nor2[6],
    DIN1045_gamma_sup1_nonlin_nor2[6], DIN1045_gamma_inf1_linear_spe2[6],
    DIN1045_gamma_sup1_linear_spe2[6];
double DIN1045_gamma_sup1_linear_mued[6], DIN1045_gamma_inf1_linear_mued[6];
double Eurocode_gamma_inf1_norm[6], Eurocode_gamma_sup1_norm[6];
double Eurocode_gamma_inf1_spec[6], Eurocode_gamma_sup1_spec[6];
double Eurocode_gamma_sup1_seismic[6], Eurocode_gamma_inf1_seismic[6];
double Eurocode_gamma_sup1_service[6], Eurocode_gamma_inf1_service[6];
double DIN18800_gamma_inf1_norm[6], DIN18800_gamma_sup1_norm[6];
double DIN18800_gamma_inf1_spec[6], DIN18800_gamma_sup1_spec[6];
double DIN1045_psi_X[11], DIN1045_psi_0[11], DIN1045_psi_1[11], DIN1045_psi_2[11];
double DIN1045_psi_0snow[11], DIN1045_psi_1snow[11], DIN1045_psi_2snow[11];
double DIN1045_psi_mued[11];
double Eurocode_psi_X[11], Eurocode_psi_0[11], Eurocode_psi_1[11], Eurocode_psi_2[11];
double Eurocode_psi_2_seismic[11];
double DIN18800_psi_N[11], DIN18800_psi_H[11];

namespace {

struct Table_Entry {
  const char* keyword;  // with its colon; null: the file cannot set the table
  double* table;
  int size;
  double start[11];
};

// In the order in which nachweis.val keywords are tried; the tables without
// a keyword follow.
const Table_Entry tables[] = {
    {"gamma_sup_gebrauch_allways:", gamma_sup_gebrauch_allways, 6, {1, 1, 1, 1, 1, 0}},
    {"gamma_inf_gebrauch_allways:", gamma_inf_gebrauch_allways, 6, {1, 0, 0, 0, 1, 0}},
    {"gamma_altenorm_allways_inf:", gamma_altenorm_allways_inf, 6, {1, 0, 0, 0, 0, 0}},
    {"gamma_altenorm_allways_sup:", gamma_altenorm_allways_sup, 6, {1, 1, 1, 1, 1, 1}},
    {"gamma_altenorm_NCHW001_sup:", gamma_altenorm_NCHW001_sup, 6, {1, 1, 1, 0.5714, 1, 1}},
    {"gamma_altenorm_NCHW002_sup:", gamma_altenorm_NCHW002_sup, 6, {1, 0.8, 0.8, 1, 1, 0.8}},
    {"DIN1045_gamma_inf1_linear_norm:", DIN1045_gamma_inf1_linear_norm, 6, {1, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_norm:", DIN1045_gamma_sup1_linear_norm, 6,
     {1.35, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_sup1_nonlin_norm:", DIN1045_gamma_sup1_nonlin_norm, 6,
     {1.35, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_inf1_linear_spec:", DIN1045_gamma_inf1_linear_spec, 6, {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_linear_spec:", DIN1045_gamma_sup1_linear_spec, 6, {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_nor1:", DIN1045_gamma_inf1_linear_nor1, 6,
     {0.9, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor1:", DIN1045_gamma_sup1_linear_nor1, 6,
     {1.1, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_sup1_nonlin_nor1:", DIN1045_gamma_sup1_nonlin_nor1, 6,
     {1.1, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_inf1_linear_spe1:", DIN1045_gamma_inf1_linear_spe1, 6, {1, 0, 1, 0, 1, 1}},
    {"DIN1045_gamma_sup1_linear_spe1:", DIN1045_gamma_sup1_linear_spe1, 6, {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_inf1_linear_nor2:", DIN1045_gamma_inf1_linear_nor2, 6,
     {0.95, 0, 0, 0, 1, 0}},
    {"DIN1045_gamma_sup1_linear_nor2:", DIN1045_gamma_sup1_linear_nor2, 6,
     {1.05, 1.5, 1.35, 1, 1, 0}},
    {"DIN1045_gamma_sup1_nonlin_nor2:", DIN1045_gamma_sup1_nonlin_nor2, 6,
     {1.05, 1.5, 1.35, 1.5, 1, 0}},
    {"DIN1045_gamma_inf1_linear_spe2:", DIN1045_gamma_inf1_linear_spe2, 6, {1, 0, 0, 0, 1, 1}},
    {"DIN1045_gamma_sup1_linear_spe2:", DIN1045_gamma_sup1_linear_spe2, 6, {1, 1, 1, 1, 1, 1}},
    {"DIN1045_gamma_sup1_linear_mued:", DIN1045_gamma_sup1_linear_mued, 6, {1, 1, 0, 1, 1, 0}},
    {"DIN1045_gamma_inf1_linear_mued:", DIN1045_gamma_inf1_linear_mued, 6, {1, 0, 0, 1, 1, 0}},
    {"Eurocode_gamma_inf1_norm:", Eurocode_gamma_inf1_norm, 6, {1, 0, 0, 0, 1, 0}},
    {"Eurocode_gamma_sup1_norm:", Eurocode_gamma_sup1_norm, 6, {1.35, 1.5, 1.35, 1, 1, 0}},
    {"Eurocode_gamma_inf1_spec:", Eurocode_gamma_inf1_spec, 6, {1, 0, 1, 0, 1, 1}},
    {"Eurocode_gamma_sup1_spec:", Eurocode_gamma_sup1_spec, 6, {1, 1, 1, 1, 1, 1}},
    {"DIN18800_gamma_inf1_norm:", DIN18800_gamma_inf1_norm, 6, {1, 0, 0, 0, 1, 0}},
    {"DIN18800_gamma_sup1_norm:", DIN18800_gamma_sup1_norm, 6, {1.35, 1.5, 1.5, 1.5, 1.2, 0}},
    {"DIN18800_gamma_inf1_spec:", DIN18800_gamma_inf1_spec, 6, {1, 0, 0, 0, 1, 0}},
    {"DIN18800_gamma_sup1_spec:", DIN18800_gamma_sup1_spec, 6, {1, 1, 1, 1, 1, 1}},
    {"DIN1045_psi_X:", DIN1045_psi_X, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN1045_psi_0:", DIN1045_psi_0, 11, {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_1:", DIN1045_psi_1, 11, {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_2:", DIN1045_psi_2, 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {"DIN1045_psi_0snow:", DIN1045_psi_0snow, 11,
     {0.7, 0.7, 1, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1, 0.8}},
    {"DIN1045_psi_1snow:", DIN1045_psi_1snow, 11,
     {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1, 0.7}},
    {"DIN1045_psi_2snow:", DIN1045_psi_2snow, 11,
     {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1, 0.5}},
    {"DIN1045_psi_mued:", DIN1045_psi_mued, 11, {1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0}},
    {"Eurocode_psi_X:", Eurocode_psi_X, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"Eurocode_psi_0:", Eurocode_psi_0, 11, {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8}},
    {"Eurocode_psi_1:", Eurocode_psi_1, 11, {0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1, 0.7}},
    {"Eurocode_psi_2:", Eurocode_psi_2, 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1, 0.5}},
    {"DIN18800_psi_N:", DIN18800_psi_N, 11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"DIN18800_psi_H:", DIN18800_psi_H, 11,
     {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}},
    // Set only from the national annex.
    {nullptr, Eurocode_gamma_sup1_seismic, 6, {1, 1, 1, 1, 1, 1}},
    {nullptr, Eurocode_gamma_inf1_seismic, 6, {1, 0, 1, 0, 1, 1}},
    {nullptr, Eurocode_gamma_sup1_service, 6, {1, 1, 1, 1, 1, 0}},
    {nullptr, Eurocode_gamma_inf1_service, 6, {1, 0, 1, 0, 1, 0}},
    {nullptr, Eurocode_psi_2_seismic, 11, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1, 0.5}},
};

const bool tables_ready = (Reset_Nchw_Factor_Tables(), true);

// Up to count finite numbers from text; the number read.
int Scan_Values(const char* text, double* values, int count) {
  int n = 0;
  while (n < count) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text || !std::isfinite(v)) break;
    values[n++] = v;
    text = end;
  }
  return n;
}

int Parse_Table_Line(const char* line, const char* keyword, double* table, int count) {
  if (!line || !keyword) return 0;
  std::size_t length = std::strlen(keyword);
  if (std::strncmp(line, keyword, length) != 0) return 0;
  double values[PSI_TABLE_SIZE];
  if (count > PSI_TABLE_SIZE) count = PSI_TABLE_SIZE;
  if (count > 0 && Scan_Values(line + length, values, count) == count) {
    for (int i = 0; i < count; ++i) table[i] = values[i];
  } else {
    std::printf("Formatfehler in NACHWEIS.VAL bei Steuerwort %s\n", keyword);
  }
  return 1;
}

}  // namespace

void Reset_Nchw_Factor_Tables(void) {
  (void)tables_ready;
  for (const Table_Entry& t : tables)
    for (int i = 0; i < t.size; ++i) t.table[i] = t.start[i];
}

const double* Din_Psi_0(void) { return nchw_settings.snow_above_1000 ? DIN1045_psi_0snow : DIN1045_psi_0; }
const double* Din_Psi_1(void) { return nchw_settings.snow_above_1000 ? DIN1045_psi_1snow : DIN1045_psi_1; }
const double* Din_Psi_2(void) { return nchw_settings.snow_above_1000 ? DIN1045_psi_2snow : DIN1045_psi_2; }

// ---------------------------------------------------------------- nachweis.val

int Parse_Gamma_Line(const char* line, const char* keyword, double* table) {
  return Parse_Table_Line(line, keyword, table, GAMMA_TABLE_SIZE);
}

int Parse_Psi_Line(const char* line, const char* keyword, double* table, int count) {
  return Parse_Table_Line(line, keyword, table, count);
}

int Read_Nchw_Val_File(const char* /*component_id*/) {
  const char* folder = CurOb_Privat_Datapath();
  char path[260];
  int n = std::snprintf(path, sizeof path, "%s\\%s", folder ? folder : "",
                        Get_Nchw_Val_File_Name());
  // A cut path would name another file.
  if (n < 0 || n >= static_cast<int>(sizeof path)) return 0;
  std::FILE* f = KAV_fopen(path, "r");
  if (!f) return 0;
  char line[299];  // pieces of at most 298 characters
  while (std::fgets(line, sizeof line, f)) {
    for (const Table_Entry& t : tables) {
      if (!t.keyword) break;
      if (Parse_Table_Line(line, t.keyword, t.table, t.size)) break;
    }
  }
  std::fclose(f);
  return 1;
}

// ---------------------------------------------------------------- annex

namespace {

void Copy_Gamma(double* sup, double* inf, const double (*pairs)[2], double index5_sup,
                double index5_inf) {
  for (int i = 0; i < 5; ++i) {
    sup[i] = pairs[i][0];
    inf[i] = pairs[i][1];
  }
  sup[5] = index5_sup;
  inf[5] = index5_inf;
}

}  // namespace

void Copy_Nad_Psi_Factors(void) {
  Copy_Nad_Psi_Tables();
  Update_Nchw_Derived_Data();
  Refresh_Current_Extr_Panel();
}

void Copy_Nad_Psi_Tables(void) {
  double* psi[4] = {Eurocode_psi_0, Eurocode_psi_1, Eurocode_psi_2, Eurocode_psi_2_seismic};
  const int snow = nchw_settings.snow_above_1000 ? 1 : 0;
  if (const EC0_Parameters* ec0 = Get_NAD_EC0_Parameters()) {
    const auto& g = ec0->building_gamma;
    Copy_Gamma(Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm, g[0], 0, 0);
    Copy_Gamma(Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec, g[1], g[1][5][0], g[1][5][0]);
    Copy_Gamma(Eurocode_gamma_sup1_seismic, Eurocode_gamma_inf1_seismic, g[2], g[2][6][0],
               g[2][6][0]);
    Copy_Gamma(Eurocode_gamma_sup1_service, Eurocode_gamma_inf1_service, g[3], 0, 0);
    // Rows of the annex: six imposed-load categories, snow up to and above
    // NN + 1000 m, wind, temperature, settlements, other actions.
    for (int column = 0; column < 4; ++column) {
      for (int k = 0; k < 6; ++k) psi[column][k] = ec0->building_psi[k][column];
      psi[column][6] = ec0->building_psi[6 + snow][column];
      for (int k = 7; k < 11; ++k) psi[column][k] = ec0->building_psi[k + 1][column];
    }
  } else {
    const double snow_values[2][4] = {{0.5, 0.2, 0, 0.5}, {0.7, 0.5, 0.2, 0.5}};
    for (int column = 0; column < 4; ++column) psi[column][6] = snow_values[snow][column];
  }
}

// ---------------------------------------------------------------- rows

int Compare_Factor_Rows(const Factor_Row* a, int count_a, const Factor_Row* b, int count_b) {
  if (count_a != count_b) return 1;
  for (int i = 0; i < count_a; ++i) {
    if (a[i].number != b[i].number || a[i].gamma_sup != b[i].gamma_sup ||
        a[i].gamma_inf != b[i].gamma_inf || a[i].psi_dom != b[i].psi_dom ||
        a[i].psi_sub != b[i].psi_sub)
      return 1;
  }
  return 0;
}

namespace {

double Single_Psi(const Einw_Work_Entry* action, const double* table) {
  if (!action) return 1;
  int c = action->type, k = action->psi_category;
  bool applies = c == EINW_VARIABLE || (c == EINW_RESTRAINT && k >= 8 && k <= 10);
  if (applies && k >= 0 && k <= 10) return table[k];
  return 1;
}

}  // namespace

double Get_Einw_Psi2_Din(const Einw_Work_Entry* action) { return Single_Psi(action, Din_Psi_2()); }
double Get_Einw_Psi2_Ec(const Einw_Work_Entry* action) { return Single_Psi(action, Eurocode_psi_2); }
double Get_Einw_Psi1_Ec(const Einw_Work_Entry* action) { return Single_Psi(action, Eurocode_psi_1); }
