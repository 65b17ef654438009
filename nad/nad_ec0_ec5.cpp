// EN 1990 (load factors) and EN 1995 (timber) parts of a national-annex set.
#include "nad/nad_ec0_ec5.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "nad/nad_block_io.h"
#include "nad/nad_record.h"

namespace {

constexpr double ec0_tolerance = 0.0001;

// Visits the elements of two arrays of the same shape in pairs, however
// deeply nested.
template <class A, class B, class F>
void each_pair(A& a, B& b, F f) {
  if constexpr (std::is_array_v<A>) {
    for (std::size_t i = 0; i < std::extent_v<A>; ++i) each_pair(a[i], b[i], f);
  } else {
    f(a, b);
  }
}

template <class F>
void each_ec0_slot_pair(const EC0_Parameters& a, const EC0_Parameters& b, F f) {
  each_pair(a.building_gamma, b.building_gamma, f);
  each_pair(a.building_psi, b.building_psi, f);
  each_pair(a.bridge_gamma, b.bridge_gamma, f);
  each_pair(a.road_psi, b.road_psi, f);
  each_pair(a.footbridge_psi, b.footbridge_psi, f);
  each_pair(a.rail_psi, b.rail_psi, f);
  each_pair(a.rail_factor_a, b.rail_factor_a, f);
}

void set_pairs(double (&pairs)[7][2], std::initializer_list<double> values) {
  int i = 0;
  for (double value : values) {
    if (i >= 14) break;
    pairs[i / 2][i % 2] = value;
    ++i;
  }
}

template <int Rows, int Columns>
void set_rows(double (&rows)[Rows][Columns], std::initializer_list<double> values) {
  int i = 0;
  for (double value : values) {
    if (i >= Rows * Columns) break;
    rows[i / Columns][i % Columns] = value;
    ++i;
  }
}

// The triples (psi0, psi1, psi2) of the bridge tables in file order: road,
// pedestrian and rail bridges, then the track factors as the last triple.
double* bridge_triple(EC0_Parameters* p, int row) {
  if (row < 14) return p->road_psi[row];
  if (row < 21) return p->footbridge_psi[row - 14];
  if (row < 52) return p->rail_psi[row - 21];
  return p->rail_factor_a;
}
const double* bridge_triple(const EC0_Parameters* p, int row) {
  return bridge_triple(const_cast<EC0_Parameters*>(p), row);
}
constexpr int bridge_triple_count = 53;

}  // namespace

// ---------------------------------------------------------------- EC0

void Set_EC0_Defaults(EC0_Parameters* p) {
  if (!p) return;
  std::memset(p, 0, sizeof *p);
  set_pairs(p->building_gamma[0], {1.35, 1.0, 1.5, 0, 1.35, 0, 1.0, 0, 1.0, 1.0, 0, 0, 0, 0});
  set_pairs(p->building_gamma[1], {1.0, 1.0, 1.0, 0, 1.0, 0, 1.0, 0, 1.0, 1.0, 1.0, 1.0, 0, 0});
  set_pairs(p->building_gamma[2], {1.0, 1.0, 1.0, 0, 1.0, 0, 1.0, 0, 1.0, 1.0, 0, 0, 1.0, 1.0});
  set_pairs(p->building_gamma[3], {1.0, 1.0, 1.0, 0, 1.0, 0, 1.0, 0, 1.0, 1.0, 0, 0, 0, 0});
  set_rows(p->building_psi, {0.7, 0.5, 0.3, 0.3, 0.7, 0.7, 0.6, 0.6, 1.0, 0.9, 0.8, 0.8,
                             0.7, 0.7, 0.6, 0.6, 0.7, 0.5, 0.3, 0.3, 0,   0,   0,   0,
                             0.5, 0.2, 0,   0.5, 0.7, 0.5, 0.2, 0.5, 0.6, 0.2, 0,   0,
                             0.6, 0.5, 0,   0,   1.0, 1.0, 1.0, 1.0, 0.8, 0.7, 0.5, 0.5});
  const double persistent[15][2] = {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0},
                                    {1.35, 0},   {1.5, 0},   {1.5, 0},   {1.45, 0},  {1.2, 0},
                                    {1.5, 0},    {1.5, 0},   {1.5, 0},   {0, 0},     {0, 0}};
  std::memcpy(p->bridge_gamma[0], persistent, sizeof persistent);
  for (int situation = 1; situation < 4; ++situation)
    for (int kind = 0; kind < 15; ++kind) {
      p->bridge_gamma[situation][kind][0] = kind < 13 ? 1.0 : 0;
      p->bridge_gamma[situation][kind][1] = kind < 4 ? 1.0 : 0;
    }
  set_rows(p->road_psi, {0.75, 0.75, 0, 0.4, 0.4, 0, 0.4, 0.4, 0, 0,   0.75, 0,   0, 0,   0,
                         0,    0.4,  0, 0,   0,   0, 0,   0,   0, 0.6, 0.2,  0,   0.8, 0, 0,
                         1.0,  0,    0, 0.6, 0.6, 0.5, 0.8, 0, 0, 1.0, 0,    1.0});
  set_rows(p->footbridge_psi,
           {0.4, 0.4, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.2, 0, 0.6, 0.6, 0.5, 0.8, 0, 0, 1.0, 0, 1.0});
  set_rows(p->rail_psi, {0.8, -0.1, 0, 0.8, -0.1, 0, 0, 1.0, 0, 1.0, 0, 0, 1.0, 1.0, 0,
                         1.0, 0.8,  0, 0.8, 0.5,  0, 1.0, 1.0, 0, 0.8, -0.2, 0, 0.8, 0.5, 0});
  for (int row = 10; row < 23; ++row) {  // gr11 to gr17, then gr21 to gr27
    p->rail_psi[row][0] = 0.8;
    p->rail_psi[row][1] = row < 17 ? 0.8 : 0.7;
  }
  const double tail[8][3] = {{0.8, 0.6, 0}, {0.8, 0.5, 0},   {0.8, 0.5, 0}, {0.75, 0.5, 0},
                             {1.0, 0, 0},   {0.6, 0.6, 0.5}, {0.8, 0, 0},   {1.0, 0, 1.0}};
  std::memcpy(p->rail_psi[23], tail, sizeof tail);
  p->rail_factor_a[0] = 0.8;
  p->rail_factor_a[1] = 0.7;
  p->rail_factor_a[2] = 0.6;
}

int Write_EC0_Parameters(std::FILE* f, const EC0_Parameters* p) {
  if (!f || !p) return -1;
  NAD_Block_Writer w{f};
  for (const auto& situation : p->building_gamma)
    for (const auto& pair : situation) w.put(" %.2f %.2f\n", pair[0], pair[1]);
  for (const auto& psi : p->building_psi) w.put(" %.2f %.2f %.2f\n", psi[0], psi[1], psi[2]);
  w.put(" %d\n", EC0_RECORD_VERSION);
  for (const auto& situation : p->bridge_gamma)
    for (const auto& pair : situation) w.put(" %.2f %.2f\n", pair[0], pair[1]);
  for (int row = 0; row < bridge_triple_count; ++row) {
    const double* t = bridge_triple(p, row);
    w.put(" %.2f %.2f %.2f\n", t[0], t[1], t[2]);
  }
  // No line end: the separator in front of the next section ends the line.
  for (const auto& psi : p->building_psi) w.put(" %.2f", psi[3]);
  return w.result();
}

int Read_EC0_Parameters(std::FILE* f, EC0_Parameters* p, int new_format) {
  if (!f || !p) return 0;
  int legacy_level = 1;
  if (!new_format && Find_Block_Keyword(f, " Lastfaktoren", "#NAD", &legacy_level) != 1) return 0;
  NAD_Block_Scanner s{f};
  for (int situation = 0; situation < 4; ++situation) {
    if (situation > 0 && legacy_level <= 0) break;
    for (auto& pair : p->building_gamma[situation]) s.real(&pair[0]) && s.real(&pair[1]);
  }
  for (auto& psi : p->building_psi) s.real(&psi[0]) && s.real(&psi[1]) && s.real(&psi[2]);
  if (s.ok) {
    p->version = 2;
    s.integer(&p->version);
  }
  if (s.ok) {
    if (p->version > 3) {
      for (auto& situation : p->bridge_gamma)
        for (auto& pair : situation) s.real(&pair[0]) && s.real(&pair[1]);
    } else {
      // Up to version 3 there was no pedestrian traffic: it takes the road
      // traffic factors.
      for (auto& situation : p->bridge_gamma) {
        for (int kind = 0; kind < 15; ++kind)
          if (kind != 7) s.real(&situation[kind][0]) && s.real(&situation[kind][1]);
        if (s.ok) {
          situation[7][0] = situation[6][0];
          situation[7][1] = situation[6][1];
        }
      }
    }
    for (int row = 0; row < bridge_triple_count; ++row) {
      double* t = bridge_triple(p, row);
      s.real(&t[0]) && s.real(&t[1]) && s.real(&t[2]);
    }
    if (p->version >= 5)
      for (auto& psi : p->building_psi) s.real(&psi[3]);
  }
  if (nad_verbose) {
    if (s.ok)
      std::printf(" EC0: version=%2d  (ok)\n", p->version);
    else
      std::printf(" EC0:            (failed)\n");
  }
  return s.ok ? 1 : 0;
}

int Compare_EC0_Parameters(const EC0_Parameters* a, const EC0_Parameters* b) {
  if (!a || !b) return 1;
  int differs = 0;
  each_ec0_slot_pair(*a, *b, [&](const double& x, const double& y) {
    if (std::fabs(x - y) > ec0_tolerance) differs = 1;
  });
  return differs;
}

void Copy_EC0_Parameters(EC0_Parameters* dst, const EC0_Parameters* src) {
  NAD_Copy_Keeping_Version(dst, src);
}

// ---------------------------------------------------------------- EC5

void Set_EC5_Defaults(EC5_Parameters* p) {
  if (!p) return;
  std::memset(p, 0, sizeof *p);
  p->variant = 0;
  p->version = EC5_BLOCK_VERSION;
  p->gamma_m_lvl = 1.2;
  p->gamma_m_particleboard = p->gamma_m_hard_fibreboard = p->gamma_m_medium_fibreboard =
      p->gamma_m_mdf = p->gamma_m_soft_fibreboard = p->gamma_m_connections = 1.3;
  p->gamma_m_punched_plates = 1.25;
  p->gamma_m_steel = 1.3;
  p->gamma_m_plasterboard = 1.3;
  p->fire_switch = 1;
  p->gamma_m_solid = p->gamma_m_glulam = 1.3;
  p->gamma_m_accidental = 1.0;
  p->gamma_m_fire = 1.0;
  const double k_mod[5][3] = {
      {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  std::memcpy(p->k_mod, k_mod, sizeof k_mod);
  p->k_def[0] = 0.6;
  p->k_def[1] = 0.8;
  p->k_def[2] = 2.0;
  const double limits[3][2] = {{300, 150}, {200, 100}, {300, 150}};
  std::memcpy(p->deflection_limit, limits, sizeof limits);
  p->kcr_choice = 1;
  p->sls_combination = 1;
  p->k_cr_solid = 0.67;
  p->k_cr_other = 1.0;
  p->k_shape_factor = 0.15;
  p->k_shape_max = 2.0;
  p->ltb_factor_glulam = 1.0;
  p->gamma_m_clt = 1.3;
}

void Set_EC5_Variant(EC5_Parameters* p, int variant) {
  if (p) p->variant = variant;
}

int Write_EC5_Parameters(std::FILE* f, const EC5_Parameters* p) {
  if (!f || !p) return 0;
  NAD_Block_Writer w{f};
  w.put(" %d\n", EC5_BLOCK_VERSION);
  w.put(" %d\n", p->variant);
  w.put(" %d\n", p->use_table_na1);
  w.put(" %d %lf %lf %lf\n", p->kcr_choice == 0 ? 1 : 0, p->k_cr_solid, p->k_cr_solid,
        p->k_cr_other);
  w.put(" %d\n", p->use_na11);
  w.put(" %lf %lf %lf %lf %lf %lf\n", p->gamma_m_solid, p->gamma_m_glulam, p->gamma_m_lvl,
        p->gamma_m_particleboard, p->gamma_m_hard_fibreboard, p->gamma_m_medium_fibreboard);
  w.put(" %lf %lf %lf %lf %lf\n", p->gamma_m_mdf, p->gamma_m_soft_fibreboard,
        p->gamma_m_connections, p->gamma_m_punched_plates, p->gamma_m_accidental);
  w.put(" %lf %lf\n", p->gamma_m_steel, p->gamma_m_plasterboard);
  w.put(" %d\n", p->use_table_na4);
  w.put(" %d\n", p->use_table_na15);
  w.put(" %d\n", p->threaded_rods_na);
  w.put(" %d %d\n", p->ltb_na, p->simplified_fastener_method);
  w.put(" %d %.2f %.2f %.2f\n", p->na1_index_b, p->gamma_m_solid, p->gamma_m_glulam,
        p->gamma_m_accidental);
  for (int service_class = 0; service_class < 3; ++service_class)
    w.put(" %.2f %.2f %.2f %.2f %.2f\n", p->k_mod[0][service_class], p->k_mod[1][service_class],
          p->k_mod[2][service_class], p->k_mod[3][service_class], p->k_mod[4][service_class]);
  w.put(" %.2f %.2f %.2f\n", p->k_def[0], p->k_def[1], p->k_def[2]);
  const double (*limit)[2] = p->deflection_limit;
  w.put(" %.0f %.0f %.0f", limit[0][0], limit[1][0], limit[2][0]);
  w.put(" %.0f %.0f %.0f", limit[0][1], limit[1][1], limit[2][1]);
  w.put(" %d %.2f %.2f", p->kcr_choice, p->k_cr_solid, p->k_cr_other);
  w.put(" %d", p->sls_combination);
  w.put(" %d %.2f\n", p->fire_switch, p->gamma_m_fire);
  for (int value : {p->na21_increase, p->na20_reduction, p->na816_tension, p->na86_bore})
    w.put(" %d  \n", value);
  w.put(" %f %f %f\n", p->k_shape_factor, p->k_shape_max, p->ltb_factor_glulam);
  w.put(" %lf \n", p->gamma_m_clt);
  return w.result();
}

int Read_EC5_Parameters(std::FILE* f, EC5_Parameters* p, int new_format) {
  if (!p) return 0;
  if (!f) {
    p->version = 0;
    return 0;
  }
  Set_EC5_Defaults(p);
  // Sets written before these fields existed were read with these values.
  p->na20_reduction = p->na21_increase = p->na816_tension = p->na86_bore = 1;
  p->k_shape_factor = 0.05;
  p->k_shape_max = 1.3;
  if (!new_format && Find_Block_Keyword(f, " EC5 Parameter", "#NAD", nullptr) != 1) return 0;

  NAD_Block_Scanner s{f};
  int v = 0, variant = 0;
  if (!s.integer(&v) || !s.integer(&variant)) return 0;
  p->variant = variant;
  p->version = v;
  double dropped = 0.0;
  int dropped_int = 0;
  if (v == 0) {
    s.real(&dropped);
  } else {
    s.integer(&p->use_table_na1);
    s.integer(&dropped_int) && s.real(&dropped) && s.real(&dropped) && s.real(&dropped);
    if (v >= 2) s.integer(&p->use_na11);
    if (v >= 3) {
      s.real(&dropped) && s.real(&dropped);
      for (double* value : {&p->gamma_m_lvl, &p->gamma_m_particleboard, &p->gamma_m_hard_fibreboard,
                            &p->gamma_m_medium_fibreboard, &p->gamma_m_mdf,
                            &p->gamma_m_soft_fibreboard, &p->gamma_m_connections,
                            &p->gamma_m_punched_plates})
        s.real(value);
      s.real(&dropped);
      s.real(&p->gamma_m_steel) && s.real(&p->gamma_m_plasterboard);
      s.integer(&p->use_table_na4);
    }
    if (v >= 4) s.integer(&p->use_table_na15);
    if (v >= 5) s.integer(&p->threaded_rods_na);
    if (v >= 6) s.integer(&p->ltb_na) && s.integer(&p->simplified_fastener_method);
    if (v >= 7) {
      s.integer(&p->na1_index_b) && s.real(&p->gamma_m_solid) && s.real(&p->gamma_m_glulam) &&
          s.real(&p->gamma_m_accidental);
      for (int service_class = 0; service_class < 3; ++service_class)
        for (int duration = 0; duration < 5; ++duration) s.real(&p->k_mod[duration][service_class]);
      s.reals(p->k_def);
      for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 3; ++row) s.real(&p->deflection_limit[row][column]);
    }
    if (v >= 8) s.integer(&p->kcr_choice) && s.real(&p->k_cr_solid) && s.real(&p->k_cr_other);
    if (v >= 9) s.integer(&p->sls_combination);
    if (v >= 10) s.integer(&p->fire_switch) && s.real(&p->gamma_m_fire);
    if (v >= 11) s.integer(&p->na21_increase);
    if (v >= 12) s.integer(&p->na20_reduction);
    if (v >= 13) s.integer(&p->na816_tension);
    if (v >= 14) s.integer(&p->na86_bore);
    if (v >= 15) s.real(&p->k_shape_factor) && s.real(&p->k_shape_max);
    if (v >= 16) s.real(&p->ltb_factor_glulam);
    if (v >= 17) s.real(&p->gamma_m_clt);
  }
  if (nad_verbose) {
    if (s.ok)
      std::printf(" EC5: version=%2d  (ok)\n", v);
    else
      std::printf(" EC5:              (failed)\n");
  }
  return s.ok ? 1 : 0;
}

int Compare_EC5_Parameters(const EC5_Parameters* a, const EC5_Parameters* b) {
  if (!a || !b) return 1;
  if (a->version <= 9 || b->version <= 9) return 0;
  // version, fire_switch and gamma_m_fire are left out.
  const EC5_Parameters& x = *a;
  const EC5_Parameters& y = *b;
  const int ints_x[] = {x.variant, x.use_table_na1, x.use_na11, x.use_table_na4, x.use_table_na15,
                        x.threaded_rods_na, x.ltb_na, x.simplified_fastener_method, x.na1_index_b,
                        x.kcr_choice, x.sls_combination, x.na20_reduction, x.na21_increase,
                        x.na816_tension, x.na86_bore};
  const int ints_y[] = {y.variant, y.use_table_na1, y.use_na11, y.use_table_na4, y.use_table_na15,
                        y.threaded_rods_na, y.ltb_na, y.simplified_fastener_method, y.na1_index_b,
                        y.kcr_choice, y.sls_combination, y.na20_reduction, y.na21_increase,
                        y.na816_tension, y.na86_bore};
  for (std::size_t i = 0; i < sizeof ints_x / sizeof ints_x[0]; ++i)
    if (ints_x[i] != ints_y[i]) return 1;
  int differs = 0;
  auto exact = [&](const double& u, const double& w) {
    if (u != w) differs = 1;
  };
  for (auto field : {&EC5_Parameters::gamma_m_lvl, &EC5_Parameters::gamma_m_particleboard,
                     &EC5_Parameters::gamma_m_hard_fibreboard,
                     &EC5_Parameters::gamma_m_medium_fibreboard, &EC5_Parameters::gamma_m_mdf,
                     &EC5_Parameters::gamma_m_soft_fibreboard, &EC5_Parameters::gamma_m_connections,
                     &EC5_Parameters::gamma_m_punched_plates, &EC5_Parameters::gamma_m_steel,
                     &EC5_Parameters::gamma_m_plasterboard, &EC5_Parameters::gamma_m_solid,
                     &EC5_Parameters::gamma_m_glulam, &EC5_Parameters::gamma_m_accidental,
                     &EC5_Parameters::k_cr_solid, &EC5_Parameters::k_cr_other,
                     &EC5_Parameters::k_shape_factor, &EC5_Parameters::k_shape_max,
                     &EC5_Parameters::ltb_factor_glulam, &EC5_Parameters::gamma_m_clt})
    exact(x.*field, y.*field);
  each_pair(x.k_mod, y.k_mod, exact);
  each_pair(x.k_def, y.k_def, exact);
  each_pair(x.deflection_limit, y.deflection_limit, exact);
  return differs;
}

void Copy_EC5_Parameters(EC5_Parameters* dst, const EC5_Parameters* src) {
  NAD_Copy_Keeping_Version(dst, src);
}
