// EN 1992 (concrete) part of a national-annex set.
#include "nad/nad_ec2.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "nad/nad_block_io.h"
#include "nad/nad_record.h"
#include "nad/standard_names.h"

namespace {

constexpr double ec2_tolerance = 0.0001;

const char* const exposure_defaults[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                           "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
const char* const roughness_defaults[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
const char* const situation_defaults[4] = {"ständig/veränderlich", "Ermüdung", "Erdbeben",
                                           "außergewöhnlich"};

// The doubles that the comparison looks at: every one from c_min_dur to
// prestress_r_inf, in record order.
constexpr int compared_double_count = 135;
static_assert(offsetof(EC2_Parameters, prestress_r_inf) + 2 * sizeof(double) -
                      offsetof(EC2_Parameters, c_min_dur) ==
                  compared_double_count * sizeof(double),
              "the compared doubles of the EC2 part must be listed whole");

struct Double_List {
  const double* items[compared_double_count + 8];
  int count = 0;
  void add(const double& value) {
    if (count < compared_double_count + 8) items[count++] = &value;
  }
  template <int N>
  void add(const double (&values)[N]) {
    for (const double& value : values) add(value);
  }
};

Double_List compared_doubles(const EC2_Parameters& p) {
  Double_List l;
  l.add(p.c_min_dur);
  l.add(p.delta_c_dur_gamma);
  l.add(p.gamma_c);
  l.add(p.gamma_s);
  for (const double* v : {&p.gamma_c_sls, &p.gamma_s_sls, &p.delta_c_dev, &p.delta_c_dur_st,
                          &p.delta_c_dur_add, &p.alpha_cc, &p.alpha_ct, &p.alpha_cc_pl,
                          &p.alpha_ct_pl, &p.alpha_lcc, &p.alpha_lct, &p.gamma_ce, &p.as_min_beam,
                          &p.as_min_column, &p.as_vmin_wall, &p.as_min_beam_lower,
                          &p.as_min_column_ac})
    l.add(*v);
  l.add(p.k_redistribution);
  for (const double* v : {&p.factor_v12, &p.c_rd_c, &p.v_min, &p.k1_shear, &p.nu_v, &p.nu_t,
                          &p.c_lrd_c, &p.v_l_min, &p.k_l1, &p.nu_l, &p.nu_l_torsion,
                          &p.cot_theta_min, &p.cot_theta_max, &p.nu_1, &p.nu_1l, &p.alpha_cw,
                          &p.k_flange})
    l.add(*v);
  l.add(p.joint_c);
  l.add(p.joint_mu);
  l.add(p.joint_nu);
  for (const double* v : {&p.rho_w_min, &p.cot_theta_f_tension, &p.cot_theta_f_compression,
                          &p.k_p, &p.k3_crack, &p.k4_crack, &p.k1_fatigue, &p.gamma_f_fat})
    l.add(*v);
  l.add(p.k_slenderness);
  for (const double* v : {&p.k1_bar_spacing, &p.beta_1, &p.beta_2, &p.theta_0, &p.gamma_m_fi,
                          &p.lambda_c_factor, &p.k_fire, &p.k_m_fire, &p.lambda_lim})
    l.add(*v);
  l.add(p.bridge_gamma_c);
  l.add(p.bridge_gamma_s);
  for (const double* v : {&p.bridge_alpha_cc, &p.bridge_alpha_ct, &p.bridge_c_rd_c,
                          &p.bridge_v_min, &p.bridge_k1_shear, &p.bridge_cot_theta_min,
                          &p.bridge_cot_theta_max, &p.bridge_alpha_cw, &p.bridge_nu_1,
                          &p.bridge_k1_fatigue})
    l.add(*v);
  l.add(p.bridge_k_stress);
  l.add(p.bridge_as_min_column);
  l.add(p.bridge_as_min_column_ac);
  l.add(p.prestress_r_sup);
  l.add(p.prestress_r_inf);
  return l;
}

// The method ints that must be 1 or 2 (null behind the last).
template <class Record>
auto method_fields(Record* p, int index) -> decltype(&p->k2_method) {
  decltype(&p->k2_method) fields[] = {&p->as_min_beam_method,  &p->as_min_column_method, &p->as_vmin_wall_method,
                   &p->k2_method,           &p->k4_method,            &p->v_min_method,
                   &p->nu_v_method,         &p->v_l_min_method,       &p->nu_l_method,
                   &p->nu_1_method,         &p->nu_1l_method,         &p->rho_w_min_method,
                   &p->lambda_lim_method,   &p->bridge_as_min_column_method,
                   &p->bridge_v_min_method, &p->bridge_nu_1_method};
  return index < static_cast<int>(sizeof fields / sizeof fields[0]) ? fields[index] : nullptr;
}

void copy_names(EC2_Parameters* p) {
  for (int i = 0; i < 12; ++i)
    std::snprintf(p->exposure_class[i], sizeof p->exposure_class[i], "%s", exposure_defaults[i]);
  for (int i = 0; i < 4; ++i) {
    std::snprintf(p->roughness_class[i], sizeof p->roughness_class[i], "%s",
                  roughness_defaults[i]);
    std::snprintf(p->situation_name[i], sizeof p->situation_name[i], "%s", situation_defaults[i]);
  }
}

// Items 1 to 6 of the block and the block version; false when a value did
// not scan.
bool read_leading_items(NAD_Block_Scanner& s, EC2_Parameters* p, char* word, int* version) {
  s.integer(&p->k2_method) && s.integer(&p->k4_method);
  s.integer(&p->as_min_beam_method) && s.integer(&p->v_min_method);
  s.integer(&p->nu_v_method) && s.integer(&p->v_l_min_method);
  s.integer(&p->nu_l_method) && s.integer(&p->nu_1_method);
  s.integer(&p->rho_w_min_method) && s.real(&p->delta_c_dev);
  s.real(&p->delta_c_dur_st) && s.real(&p->delta_c_dur_add);
  s.real(&p->gamma_f_fat) && s.real(&p->alpha_ct);

  s.real(&p->as_min_beam) && s.real(&p->rho_w_min);
  s.real(&p->cot_theta_f_tension) && s.real(&p->cot_theta_f_compression);
  s.real(&p->k_redistribution[0]) && s.real(&p->k_redistribution[1]);
  s.real(&p->k_redistribution[2]) && s.real(&p->k_redistribution[3]);

  s.real(&p->k_redistribution[4]) && s.real(&p->k_redistribution[5]);
  s.real(&p->nu_t) && s.real(&p->c_rd_c);
  s.real(&p->v_min) && s.real(&p->k1_shear);
  s.real(&p->nu_v) && s.real(&p->c_lrd_c);
  s.real(&p->v_l_min) && s.real(&p->k_l1);

  s.real(&p->nu_l) && s.real(&p->cot_theta_min);
  s.real(&p->cot_theta_max) && s.word(word);
  s.real(&p->nu_1) && s.real(&p->alpha_cw);
  s.real(&p->k_flange) && s.real(&p->k1_fatigue);
  s.real(&p->k3_crack) && s.real(&p->k4_crack);

  for (int i = 0; i < 4; ++i) s.real(&p->joint_c[i]) && s.real(&p->joint_mu[i]);
  s.reals(p->c_min_dur);
  s.reals(p->delta_c_dur_gamma);
  s.integer(version);
  return s.ok;
}

// The values of block version v behind the version line.
void read_versioned_items(NAD_Block_Scanner& s, EC2_Parameters* p, int v) {
  char dropped[512];
  if (v >= 1) {
    s.integer(&p->nu_1l_method) && s.real(&p->nu_1l);
    if (v == 12)
      s.word(dropped);  // version 12 wrote no number here
    else
      s.real(&p->value_v1);
  }
  if (v >= 2)
    s.integer(&p->as_min_column_method) && s.real(&p->as_min_column) &&
        s.integer(&p->as_vmin_wall_method) && s.real(&p->as_vmin_wall);
  if (v >= 3)
    s.integer(&p->lambda_c_choice) && s.real(&p->lambda_c_factor) && s.integer(&p->steel_class_x);
  if (v == 19) s.real(&p->gamma_m_fi);  // version 19 wrote it here, later ones last
  if (v >= 4) s.reals(p->k_slenderness);
  if (v >= 5) s.real(&p->alpha_cc) && s.real(&p->alpha_cc_pl) && s.real(&p->alpha_ct_pl);
  if (v >= 6) s.real(&p->k_p);
  if (v >= 7) {
    s.real(&p->beta_1) && s.real(&p->nu_l_torsion) && s.real(&p->k1_bar_spacing) &&
        s.real(&p->beta_2);
    if (v == 12) {
      s.word(dropped) && s.word(dropped);  // the serviceability factors keep their defaults
    } else {
      s.real(&p->gamma_c_sls) && s.real(&p->gamma_s_sls);
    }
    s.real(&p->as_min_column_ac) && s.real(&p->as_min_beam_lower);
    for (int i = 0; i < 4; ++i) s.real(&p->gamma_c[i]) && s.real(&p->gamma_s[i]);
    s.integer(&p->choice_v7) && s.integer(&p->variant);
    s.reals(p->joint_nu);
    s.real(&p->alpha_lcc) && s.real(&p->alpha_lct);
  }
  if (v >= 8) s.integer(&p->hsc_class) && s.real(&p->k_fire);
  if (v >= 9) s.real(&p->gamma_ce);
  if (v >= 10) s.real(&p->k_m_fire);
  if (v >= 11) s.integer(&p->lambda_lim_method) && s.real(&p->lambda_lim);
  if (v >= 12) s.real(&p->factor_v12);
  if (v >= 15) {
    for (double* value :
         {&p->bridge_alpha_cc, &p->bridge_alpha_ct, &p->bridge_c_rd_c, &p->bridge_v_min,
          &p->bridge_k1_shear, &p->bridge_cot_theta_min, &p->bridge_cot_theta_max,
          &p->bridge_alpha_cw, &p->bridge_nu_1, &p->bridge_k1_fatigue, &p->bridge_as_min_column,
          &p->bridge_as_min_column_ac})
      s.real(value);
    s.integer(&p->bridge_as_min_column_method) && s.integer(&p->bridge_v_min_method) &&
        s.integer(&p->bridge_nu_1_method);
  }
  if (v >= 16) s.reals(p->bridge_k_stress);
  if (v >= 17) {
    for (int i = 0; i < 4; ++i) s.real(&p->bridge_gamma_c[i]) && s.real(&p->bridge_gamma_s[i]);
    for (int i = 0; i < 2; ++i) s.real(&p->prestress_r_sup[i]) && s.real(&p->prestress_r_inf[i]);
  }
  if (v >= 18) s.real(&p->theta_0);
  if (v >= 20) s.real(&p->gamma_m_fi);
}

}  // namespace

void Set_EC2_Defaults(EC2_Parameters* p) {
  if (!p) return;
  std::memset(p, 0, sizeof *p);
  p->variant = 0;
  p->version = EC2_BLOCK_VERSION;
  copy_names(p);
  NAD_Set_Values(p->c_min_dur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
  NAD_Set_Values(p->gamma_c, {1.5, 1.5, 1.5, 1.2});
  NAD_Set_Values(p->gamma_s, {1.15, 1.15, 1.15, 1.0});
  p->gamma_c_sls = p->gamma_s_sls = 1.0;
  p->delta_c_dev = 1.0;
  p->alpha_cc = p->alpha_ct = 1.0;
  p->alpha_cc_pl = p->alpha_ct_pl = 0.8;
  p->alpha_lcc = p->alpha_lct = 0.85;
  p->gamma_ce = 1.2;
  p->as_min_beam = 0.26;
  p->as_min_column = 0.1;
  p->as_vmin_wall = 0.002;
  p->as_min_beam_lower = 0.0013;
  p->as_min_column_ac = 0.002;
  NAD_Set_Values(p->k_redistribution, {0.44, 1.25, 0.54, 1.25, 0.7, 0.8});
  p->factor_v12 = 0.7;
  p->c_rd_c = 0.18;
  p->v_min = 0.0525;
  p->k1_shear = 0.15;
  p->nu_v = p->nu_t = 0.6;
  p->c_lrd_c = 0.15;
  p->v_l_min = 0.042;
  p->k_l1 = 0.15;
  p->nu_l = p->nu_l_torsion = 0.5;
  p->cot_theta_min = 1.0;
  p->cot_theta_max = 2.5;
  p->nu_1 = 0.6;
  p->nu_1l = 0.5;
  p->alpha_cw = 1.0;
  p->k_flange = 0.4;
  NAD_Set_Values(p->joint_c, {0.5, 0.4, 0.2, 0.05});
  NAD_Set_Values(p->joint_mu, {0.9, 0.7, 0.6, 0.5});
  NAD_Set_Values(p->joint_nu, {0.6, 0.6, 0.6, 0.6});
  p->rho_w_min = 0.08;
  p->cot_theta_f_tension = 1.0;
  p->cot_theta_f_compression = 1.2;
  p->k_p = 1.5;
  p->k3_crack = 3.4;
  p->k4_crack = 0.425;
  p->k1_fatigue = 0.85;
  p->gamma_f_fat = 1.0;
  NAD_Set_Values(p->k_slenderness, {1.0, 1.3, 1.5, 1.2, 0.4});
  p->k1_bar_spacing = 1.0;
  p->beta_1 = 0.15;
  p->beta_2 = 0.25;
  p->theta_0 = 200;
  p->gamma_m_fi = 1.0;
  p->lambda_c_factor = 0.5;
  p->k_fire = 1.1;
  p->k_m_fire = 0.95;
  p->lambda_lim = 10.78;
  NAD_Set_Values(p->bridge_gamma_c, {1.5, 1.5, 1.5, 1.2});
  NAD_Set_Values(p->bridge_gamma_s, {1.15, 1.15, 1.15, 1.0});
  p->bridge_alpha_cc = 0.85;
  p->bridge_alpha_ct = 1.0;
  p->bridge_c_rd_c = 0.18;
  p->bridge_v_min = 0.0525;
  p->bridge_k1_shear = 0.15;
  p->bridge_cot_theta_min = 1.0;
  p->bridge_cot_theta_max = 2.5;
  p->bridge_alpha_cw = 1.0;
  p->bridge_nu_1 = 0.6;
  p->bridge_k1_fatigue = 0.85;
  NAD_Set_Values(p->bridge_k_stress, {0.6, 0.45, 0.8, 1.0, 0.65});
  p->bridge_as_min_column = 0.1;
  p->bridge_as_min_column_ac = 0.002;
  NAD_Set_Values(p->prestress_r_sup, {1.05, 1.1});
  NAD_Set_Values(p->prestress_r_inf, {0.9, 0});
  for (int i = 0; int* method = method_fields(p, i); ++i) *method = 2;
  p->lambda_c_choice = 1;
  p->steel_class_x = 0;
  p->hsc_class = 1;
}

void Set_EC2_Defaults_For_Standard(int standard_code, EC2_Parameters* p) {
  if (!p) return;
  Set_EC2_Defaults(p);
  if (standard_code == 4 || standard_code == 21) return;
  // DIN 1045-1
  NAD_Set_Values(p->c_min_dur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
  NAD_Set_Values(p->delta_c_dur_gamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
  p->gamma_c[3] = 1.3;
  p->delta_c_dev = 1.5;
  p->alpha_cc = 0.85;
  p->alpha_cc_pl = 0.85;
  p->alpha_ct_pl = 1.0;
  p->alpha_lcc = 0.75;
  p->alpha_lct = 1.0;
  p->gamma_ce = 1.5;
  p->as_min_beam = 1.0;
  p->as_min_column = 0.15;
  p->as_vmin_wall = 0.0015;
  p->as_min_beam_lower = 0;
  p->as_min_column_ac = 0;
  NAD_Set_Values(p->k_redistribution, {0.64, 0.8, 0.72, 0.8, 0.7, 0.85});
  p->factor_v12 = 0.8;
  p->c_rd_c = 0.15;
  p->v_min = 0;
  p->k1_shear = 0.12;
  p->nu_v = p->nu_t = 0.75;
  p->v_l_min = 0;
  p->k_l1 = 0.12;
  p->nu_l = p->nu_l_torsion = 0.75;
  p->cot_theta_min = 0.5773503;
  p->cot_theta_max = 3.0;
  p->nu_1 = 0.75;
  p->nu_1l = 0.75;
  p->k_flange = 0;
  if (Get_Standard_Edition_Switch()) {
    NAD_Set_Values(p->joint_c, {2.4, 2.0, 1.4, 0});
    p->joint_mu[0] = 1.0;
    NAD_Set_Values(p->joint_nu, {0.75, 0.75, 0.75, 0.75});
  } else {
    NAD_Set_Values(p->joint_nu, {0.7, 0.5, 0.2, 0});
  }
  p->rho_w_min = 0.16;
  p->k_p = 1.0;
  p->k3_crack = 0;
  p->k4_crack = 1.0 / 3.6;
  p->k1_fatigue = 1.0;
  NAD_Set_Values(p->k_slenderness, {1.0, 0.8, 0.6, 0.7, 2.4});
  p->beta_1 = 0.25;
  p->lambda_c_factor = 0;
  p->k_fire = 1.0;
  p->k_m_fire = 1.0;
  p->lambda_lim = 16.0;
  p->bridge_gamma_c[3] = 1.3;
  NAD_Set_Values(p->bridge_gamma_s, {1.5, 1.5, 1.5, 1.3});
  p->bridge_c_rd_c = 0.15;
  p->bridge_v_min = 0;
  p->bridge_k1_shear = 0.12;
  p->bridge_cot_theta_min = 0.5773503;
  p->bridge_cot_theta_max = 3.0;
  p->bridge_nu_1 = 0.75;
  p->bridge_k1_fatigue = 1.0;
  NAD_Set_Values(p->bridge_k_stress, {0, 0, 0, 0, 0});
  p->bridge_as_min_column = 0.15;
  p->bridge_as_min_column_ac = 0;
  NAD_Set_Values(p->prestress_r_sup, {0, 0});
  NAD_Set_Values(p->prestress_r_inf, {0, 0});
  p->k2_method = p->k4_method = 1;
}

void Load_EC2_Germany_Defaults(EC2_Parameters* p) {
  static NAD_Record germany;  // large; loaded once per run
  static bool loaded = false;
  if (!p) return;
  bool first = !loaded;
  if (!loaded) {
    Set_EC2_Defaults(&germany.ec2);
    Load_NAD(0, "Deutschland", &germany);
    loaded = true;
  }
  Copy_EC2_Parameter_Fields(p, &germany.ec2);
  if (first) {
    p->value_v1 = 0;
    p->value_word = 0;
    p->version = EC2_BLOCK_VERSION;
  }
}

void Set_EC2_Variant(EC2_Parameters* p, int variant) {
  if (!p) return;
  p->variant = variant;
  // What the variant fixes holds for the record from now on, as after a
  // complete read: a block read with another variant, or cut short, would
  // otherwise load differently once it is saved with this one.
  Normalize_EC2_Choices(p, 0);
}

int Write_EC2_Parameters(std::FILE* f, const EC2_Parameters* p) {
  if (!f || !p) return 0;
  NAD_Block_Writer w{f};
  const double* k = p->k_redistribution;
  w.put(" %d %d", p->k2_method, p->k4_method);
  w.put(" %d %d", p->as_min_beam_method, p->v_min_method);
  w.put(" %d %d", p->nu_v_method, p->v_l_min_method);
  w.put(" %d %d", p->nu_l_method, p->nu_1_method);
  w.put(" %d %lf", p->rho_w_min_method, p->delta_c_dev);
  w.put(" %lf %lf", p->delta_c_dur_st, p->delta_c_dur_add);
  w.put(" %lf %lf\n", p->gamma_f_fat, p->alpha_ct);

  w.put(" %lf %lf", p->as_min_beam, p->rho_w_min);
  w.put(" %lf %lf", p->cot_theta_f_tension, p->cot_theta_f_compression);
  w.put(" %lf %lf", k[0], k[1]);
  w.put(" %lf %lf\n", k[2], k[3]);

  w.put(" %lf %lf", k[4], k[5]);
  w.put(" %lf %lf", p->nu_t, p->c_rd_c);
  w.put(" %lf %lf", p->v_min, p->k1_shear);
  w.put(" %lf %lf", p->nu_v, p->c_lrd_c);
  w.put(" %lf %lf\n", p->v_l_min, p->k_l1);

  w.put(" %lf %lf", p->nu_l, p->cot_theta_min);
  w.put(" %lf %lf", p->cot_theta_max, p->value_word);
  w.put(" %lf %lf", p->nu_1, p->alpha_cw);
  w.put(" %lf %lf", p->k_flange, p->k1_fatigue);
  w.put(" %lf %lf\n", p->k3_crack, p->k4_crack);

  for (int i = 0; i < 4; ++i) w.put(" %lf %lf", p->joint_c[i], p->joint_mu[i]);
  w.put("\n");
  for (double value : p->c_min_dur) w.put(" %lf", value);
  w.put("\n");
  for (double value : p->delta_c_dur_gamma) w.put(" %lf", value);
  w.put("\n");

  w.put(" %d\n", EC2_BLOCK_VERSION);
  w.put(" %d %lf %lf\n", p->nu_1l_method, p->nu_1l, p->value_v1);
  w.put(" %d %lf %d %lf\n", p->as_min_column_method, p->as_min_column, p->as_vmin_wall_method,
        p->as_vmin_wall);
  w.put(" %d %lf %d\n", p->lambda_c_choice, p->lambda_c_factor, p->steel_class_x);
  for (double value : p->k_slenderness) w.put(" %lf", value);
  w.put("\n");
  w.put(" %lf %lf %lf\n", p->alpha_cc, p->alpha_cc_pl, p->alpha_ct_pl);
  w.put(" %lf\n", p->k_p);
  w.put(" %lf %lf %lf %lf %lf %lf %lf %lf\n", p->beta_1, p->nu_l_torsion, p->k1_bar_spacing,
        p->beta_2, p->gamma_c_sls, p->gamma_s_sls, p->as_min_column_ac, p->as_min_beam_lower);
  for (int i = 0; i < 4; ++i) w.put(" %lf %lf", p->gamma_c[i], p->gamma_s[i]);
  w.put("\n");
  w.put(" %d %d\n", p->choice_v7, p->variant);
  for (double value : p->joint_nu) w.put(" %lf", value);
  w.put("\n");
  w.put(" %lf %lf\n", p->alpha_lcc, p->alpha_lct);
  w.put(" %d %lf\n", p->hsc_class, p->k_fire);
  w.put(" %lf\n", p->gamma_ce);
  w.put(" %lf\n", p->k_m_fire);
  w.put(" %d %lf\n", p->lambda_lim_method, p->lambda_lim);
  w.put(" %lf\n", p->factor_v12);
  w.put(" %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", p->bridge_alpha_cc,
        p->bridge_alpha_ct, p->bridge_c_rd_c, p->bridge_v_min, p->bridge_k1_shear,
        p->bridge_cot_theta_min, p->bridge_cot_theta_max, p->bridge_alpha_cw, p->bridge_nu_1,
        p->bridge_k1_fatigue, p->bridge_as_min_column, p->bridge_as_min_column_ac);
  w.put(" %d %d %d\n", p->bridge_as_min_column_method, p->bridge_v_min_method,
        p->bridge_nu_1_method);
  const double* s = p->bridge_k_stress;
  w.put(" %lf  %lf  %lf  %lf %lf\n", s[0], s[1], s[2], s[3], s[4]);
  for (int i = 0; i < 4; ++i) w.put(" %lf %lf", p->bridge_gamma_c[i], p->bridge_gamma_s[i]);
  w.put("\n");
  w.put(" %lf %lf", p->prestress_r_sup[0], p->prestress_r_inf[0]);
  w.put(" %lf %lf", p->prestress_r_sup[1], p->prestress_r_inf[1]);
  w.put("\n");
  w.put(" %lf", p->theta_0);
  w.put(" %lf\n", p->gamma_m_fi);
  return w.result();
}

int Read_EC2_Parameters(std::FILE* f, EC2_Parameters* p) {
  if (!f || !p) return 0;
  Set_EC2_Defaults(p);
  NAD_Block_Scanner s{f};
  char word[512] = "";
  int v = 0;
  bool complete = read_leading_items(s, p, word, &v);
  if (complete && v != 12) {
    double value = 0.0;
    complete = std::sscanf(word, "%lf", &value) == 1 && std::isfinite(value);
    if (complete) p->value_word = value;
  }
  if (complete && v > 0) {
    read_versioned_items(s, p, v);
    complete = s.ok;
  }
  if (complete) {
    p->version = v;
    Normalize_EC2_Choices(p, 0);
  }
  if (nad_verbose) {
    if (complete)
      std::printf(" EC2: version=%2d  (ok)\n", v);
    else
      std::printf(" EC2:              (failed)\n");
  }
  return complete ? 1 : 0;
}

int Normalize_EC2_Choices(EC2_Parameters* p, int repair) {
  if (!p) return 0;
  p->gamma_m_fi = 1.0;
  if (p->variant != 0) p->k_fire = p->k_m_fire = 1.0;
  int invalid = 0;
  for (int i = 0; int* method = method_fields(p, i); ++i)
    if (*method != 1 && *method != 2) {
      ++invalid;
      if (repair) *method = 2;
    }
  if (p->steel_class_x != 0 && p->steel_class_x != 1) {
    ++invalid;
    if (repair) p->steel_class_x = 0;
  }
  if (p->hsc_class < 1 || p->hsc_class > 3) {
    ++invalid;
    if (repair) p->hsc_class = 1;
  }
  return invalid;
}

int Compare_EC2_Parameters(const EC2_Parameters* a, const EC2_Parameters* b) {
  if (!a || !b) return 1;
  if (a->version <= 0 || b->version <= 0) return 0;
  if (a->variant != b->variant || a->choice_v7 != b->choice_v7 ||
      a->lambda_c_choice != b->lambda_c_choice || a->steel_class_x != b->steel_class_x ||
      a->hsc_class != b->hsc_class)
    return 1;
  for (int i = 0; const int* method = method_fields(a, i); ++i)
    if (*method != *method_fields(b, i)) return 1;
  Double_List da = compared_doubles(*a), db = compared_doubles(*b);
  for (int i = 0; i < da.count; ++i)
    if (std::fabs(*da.items[i] - *db.items[i]) > ec2_tolerance) return 1;
  return 0;
}

void Copy_EC2_Parameter_Fields(EC2_Parameters* dst, const EC2_Parameters* src) {
  if (!dst || !src || dst == src) return;
  int version = dst->version;
  double value_v1 = dst->value_v1, value_word = dst->value_word;
  *dst = *src;
  dst->version = version;
  dst->value_v1 = value_v1;
  dst->value_word = value_word;
}

void Copy_EC2_Parameters(EC2_Parameters* dst, const EC2_Parameters* src) {
  if (dst && src) Copy_EC2_Parameter_Fields(dst, src);
}
