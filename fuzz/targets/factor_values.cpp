// The factor overrides "nachweis.val" in the private data folder, read as
// the verification side reads them after the catalogue; every table must
// hold finite numbers afterwards.
#include <cmath>
#include <string>

#include "fuzz/fuzz_support.h"
#include "nachweise/nchw_factor_tables.h"

namespace {

std::string values_path;

void check_finite(const double* table, int size) {
  for (int i = 0; i < size; ++i) fuzz::Check(std::isfinite(table[i]), "a factor is not finite");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  values_path = fuzz::Environment().private_data + "/nachweis.val";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(values_path, data, size);
  Reset_Nchw_Factor_Tables();
  Read_Nchw_Val_File("");
  for (const double* table : {Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm, DIN1045_gamma_sup1_linear_norm,
                              DIN18800_gamma_sup1_spec, gamma_altenorm_allways_sup})
    check_finite(table, GAMMA_TABLE_SIZE);
  for (const double* table : {Eurocode_psi_0, Eurocode_psi_1, Eurocode_psi_2, DIN1045_psi_0, DIN1045_psi_2snow,
                              DIN18800_psi_H})
    check_finite(table, PSI_TABLE_SIZE);
  return 0;
}
