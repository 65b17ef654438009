// PLACEHOLDER for the three EC2 operations the material set calls, until the
// EC2 part of the national-annex store lands. Only the fields the material
// library reads are set: partial factors, alpha_cc, alpha_lcc and alpha_cc of
// bridges.
#include <cstring>

#include "material/stbmat_ec2.h"
#include "nad/nad_ec2.h"

namespace {
void fill_factors(EC2_Parameters* p, double gamma_c_accidental, double alpha_cc,
                  double alpha_lcc) {
  Set_EC2_Defaults(p);
  for (int i = 0; i < 3; ++i) {
    p->gamma_c[i] = 1.5;
    p->gamma_s[i] = 1.15;
  }
  p->gamma_c[3] = gamma_c_accidental;
  p->gamma_s[3] = 1.0;
  p->gamma_c_sls = p->gamma_s_sls = 1.0;
  p->alpha_cc = alpha_cc;
  p->alpha_lcc = alpha_lcc;
  p->bridge_alpha_cc = 0.85;
}
}  // namespace

void Set_EC2_Defaults_For_Standard(int standard_code, EC2_Parameters* p) {
  if (!p) return;
  if (standard_code == 4 || standard_code == 21)
    fill_factors(p, 1.2, 1.0, 0.85);
  else
    fill_factors(p, 1.3, 0.85, 0.75);
}

void Load_EC2_Germany_Defaults(EC2_Parameters* p) {
  if (!p) return;
  fill_factors(p, 1.3, 0.85, 0.75);
  p->variant = 1;
}

void Copy_EC2_Parameters(EC2_Parameters* destination, const EC2_Parameters* source) {
  if (destination && source && destination != source)
    std::memcpy(destination, source, sizeof *destination);
}
