#include "material/stbmat.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "material/concrete_classes.h"
#include "material/concrete_formulas.h"
#include "nad/nad_active.h"
#include "nad/nad_ec2.h"
#include "nad/standard_names.h"

namespace {

// Computation types of concrete_classes.h.
constexpr int TYPE_OLD = 0;
constexpr int TYPE_DIN = 1;
constexpr int TYPE_AUSTRIAN = 3;
constexpr int TYPE_EUROCODE = 4;

// The values one save keeps for its restore: the first concrete, the two
// factors and every steel. One store for the whole library; it belongs to
// the set that saved it, and only that set may restore from it.
struct Kept_Steel {
  int class_index;
  double f_y, f_yk, f_tk, eps_s_design, eps_su, e_s, eps_s;
};

struct Keeping_Store {
  int kept;
  const Concrete_Material_Set* owner;
  int has_concrete;
  int class_index, mean_curve;
  double f_ck, alpha, eps_c2, eps_c2u, n, e_cm, density, f_ctm, f_cm;
  // not recomputed for a free concrete, nor ever for the shortening
  double f_cd, imposed_shortening;
  double concrete_factor, steel_factor;
  Kept_Steel* steels;
  int steel_count;
};

Keeping_Store keeping_store;

// A negative code names the old code; made 0 before anything reads it, so
// that the type and the normalisation agree on it.
void normalize_negative_code(Concrete_Material_Set* set) {
  if (set->standard_code < 0) set->standard_code = 0;
}

int computation_type(const Concrete_Material_Set* set) {
  if (set->standard_code == 0) return TYPE_OLD;
  if (set->eurocode || set->eurocode_bridges) return TYPE_EUROCODE;
  return set->oenorm ? TYPE_AUSTRIAN : TYPE_DIN;
}

void set_name(char (&name)[24], const char* text) {
  std::snprintf(name, sizeof name, "%s", text);
}

// A partial factor of the EC2 part where the set has none; never 0, so that
// the design values stay finite.
double fallback_factor(double value) { return value >= 0.001 ? value : 1.0; }

void normalize_density(Concrete_Material_Set* set, Concrete_Class_Entry* c) {
  // A density below 0.001 (or none at all) is not given: normal weight, not
  // the lightest lightweight concrete.
  const bool given = c->density >= 0.001;
  if (!given || c->density > 2200.0 || set->edition_2008 || set->eurocode_bridges) {
    c->lightweight = 0;
    c->density = 2200.0;
  } else if (c->density < 800.0) {
    c->lightweight = 1;
    c->density = 800.0;
  } else if (c->lightweight) {
    if (c->density > 2000.0) c->density = 2000.0;
  } else if (c->density < 2001.0) {
    c->lightweight = 1;
  } else {
    c->lightweight = 0;
    c->density = 2200.0;
  }
}

void normalize_alpha(Concrete_Material_Set* set, Concrete_Class_Entry* c) {
  if (c->alpha >= 0.001) return;
  const EC2_Parameters* ec2 = set->ec2;
  if (set->eurocode)
    c->alpha = ec2 ? (c->lightweight ? ec2->alpha_lcc : ec2->alpha_cc) : 0.85;
  else if (set->eurocode_bridges && ec2)
    c->alpha = ec2->bridge_alpha_cc;
  else
    c->alpha = 0.85;
}

void make_normal_weight(Concrete_Class_Entry* c) {
  c->lightweight = 0;
  c->density = 2200.0;
}

// EN 1992-1-1, 3.1.6(1)P: f_cd = alpha_cc f_ck / gamma_c.
double design_strength(double f_ck, double alpha, double gamma_c) {
  return f_ck * alpha / gamma_c;
}

// eta_1 of a lightweight entry (EN 1992-1-1, 11.3.1); the Austrian rules and
// the 2008 editions know normal-weight concrete only.
void set_lightweight_factor(const Concrete_Material_Set* set, Concrete_Class_Entry* c) {
  if (c->lightweight && !set->oenorm && !set->edition_2008) {
    c->eta_1 = EC2_Lightweight_Eta_1(c->density);
  } else {
    c->eta_1 = 1.0;
    c->lightweight = 0;
  }
}

// A B class (index 0..4): the standard parabola, normal weight and the
// class's table modulus.
void set_b_class_curve(Concrete_Class_Entry* c) {
  c->eps_c2 = -2.0;
  c->eps_c2u = -3.5;
  c->n = 2.0;
  make_normal_weight(c);
  c->eta_1 = 1.0;
  c->e_cm = Get_Concrete_Table_Modulus(c->class_index);
}

void compute_old_concrete(int type, Concrete_Class_Entry* c) {
  int k = c->class_index;
  set_name(c->name, Get_Concrete_Class_Name(k));
  c->f_ck = Get_Concrete_Class_Strength(type != TYPE_OLD, k);
  c->f_cd = Get_Old_Concrete_Design_Strength(k);
  set_b_class_curve(c);
  c->f_cm = Get_Concrete_Mean_Strength(type, c->f_ck, c->density);
  c->f_ctm = c->f_ctk_005 = DIN1045_Tensile_Strength(c->f_ck);
  c->mean_curve = 0;
}

void compute_newer_concrete(const Concrete_Material_Set* set, int type, Concrete_Class_Entry* c) {
  int k = c->class_index;
  double gamma_c = set->concrete_factor;
  if (k <= 4) {
    set_name(c->name, Get_Concrete_Class_Name(k));
    c->f_ck = Get_Concrete_Class_Strength(1, k);
    c->f_cd = design_strength(c->f_ck, c->alpha, gamma_c);
    set_b_class_curve(c);
    c->f_cm = c->f_ck < 12.0 ? c->f_ck : c->f_ck + 8.0;
    c->f_ctm = Get_Concrete_Tensile_Strength(type, k, c->f_ck, 2200.0, 0.0);
  } else if (k < CONCRETE_CLASS_FREE) {
    set_name(c->name, Get_Concrete_Class_Name(k));
    c->f_ck = Get_Concrete_Class_Strength(1, k);
    c->f_cd = design_strength(c->f_ck, c->alpha, gamma_c);
    c->eps_c2 = Get_Parabola_Strains(type, k, c->f_ck, c->density, &c->eps_c2u);
    c->n = Get_Parabola_Exponent(type, k, c->f_ck);
    set_lightweight_factor(set, c);
    c->e_cm = Get_Concrete_Modulus(type, k, c->f_ck, c->density, nullptr);
    c->f_cm = Get_Concrete_Mean_Strength(type, c->f_ck, c->density);
    c->f_ctm = Get_Concrete_Tensile_Strength(type, k, c->f_ck, c->density, 0.0);
  } else {
    // free concrete: what the caller gave stays, the rest is filled in
    set_name(c->name, " frei");
    set_lightweight_factor(set, c);
    if (c->e_cm < 0.001) c->e_cm = Get_Concrete_Modulus(type, k, c->f_ck, c->density, nullptr);
    if (c->f_ctm < 0.001)
      c->f_ctm = Get_Concrete_Tensile_Strength(type, k, c->f_ck, c->density, 0.0);
    if (c->f_cm < 0.001) c->f_cm = Get_Concrete_Mean_Strength(type, c->f_ck, c->density);
    if (c->f_cd < 0.001) c->f_cd = design_strength(c->f_ck, c->alpha, gamma_c);
  }
  c->f_ctk_005 = EC2_Tensile_Strength_5_Percent(c->f_ctm);
  c->mean_curve = 0;
}

void compute_steel(const Concrete_Material_Set* set, Steel_Class_Entry* s) {
  int k = s->class_index;
  double gamma_s = set->steel_factor;
  if (k <= 2) {
    set_name(s->name, Get_Steel_Class_Name(k, 0));
    s->f_yk = s->f_y = s->f_tk = Get_Steel_Yield_Strength(k);
    s->f_yd = s->f_td = s->f_yk / gamma_s;
    s->e_s = 210000.0;
    s->eps_su = 5.0;
  } else if (k < STEEL_CLASS_FREE) {
    set_name(s->name, Get_Steel_Class_Name(k, 0));
    s->f_yk = s->f_y = Get_Steel_Yield_Strength(k);
    s->e_s = Get_Steel_Modulus(k);
    s->f_yd = s->f_y / gamma_s;
    if (k == STEEL_CLASS_GLASS_FIBRE) {
      // linear elastic up to its design strength
      s->f_tk = s->f_y;
      s->eps_su = s->f_yd * 1000.0 / s->e_s;
      s->f_td = s->f_yd;
    } else if (k == STEEL_CLASS_LATTICE_GIRDER) {
      s->f_tk = s->f_y;
      s->eps_su = 25.0;
      s->f_td = s->f_yd;
    } else if (k == 11 || k == 12) {
      double eps_uk = 0.0;
      s->f_tk = Get_Steel_Tensile_Strength(k, s->f_y, &eps_uk);
      s->eps_su = eps_uk;
      s->f_td = s->f_tk / gamma_s;
    } else {
      // the design curve of DIN 1045-1 ends at 1.05 f_yk and 25 per mille
      s->f_tk = 1.05 * s->f_y;
      s->eps_su = 25.0;
      s->f_td = s->f_tk / gamma_s;
    }
  } else {
    set_name(s->name, " frei");
    if (s->e_s < 0.001) s->e_s = 200000.0;
    if (s->f_yk < 0.001 || s->f_yk > s->f_y) s->f_yk = s->f_y;
    if (s->f_tk < 0.001) s->f_tk = s->f_y;
    if (s->eps_s_design > s->eps_su) s->eps_su = s->eps_s_design;
    s->f_yd = s->f_y / gamma_s;
    s->f_td = s->f_tk / gamma_s;
  }
}

// Steel strain at the set's neutral-axis ratio, cut to eps_su. Returns 1
// when the cut exceeds 0.001.
int compute_design_strain(const Concrete_Material_Set* set, Steel_Class_Entry* s) {
  double yield_strain = s->e_s > 0.0 ? s->f_yd * 1000.0 / s->e_s : 0.0;
  double t;
  if (set->depth_ratio < 0.001)
    t = yield_strain;
  else if (set->depth_ratio > 0.999)
    t = 0.0;
  else if (set->concrete_count > 0)
    t = (1.0 - 1.0 / set->depth_ratio) * set->concretes[0].eps_c2u;
  else
    t = yield_strain;  // no concrete fixes the strain plane
  s->eps_s_design = t < s->eps_su ? t : s->eps_su;
  return t > s->eps_su + 0.001 ? 1 : 0;
}

void compute_depth_ratio(Concrete_Material_Set* set) {
  if (set->concrete_count <= 0 || set->steel_count <= 0) return;
  double cu = set->concretes[0].eps_c2u;
  const Steel_Class_Entry& s = set->steels[0];
  if (set->depth_ratio < 0.001 || s.eps_s_design == s.eps_su) {
    double denominator = cu - s.eps_s_design;
    // both strains 0 (a free concrete without strains beside a free steel
    // without strength): no strain plane, the ratio stays as it is
    if (std::fabs(denominator) > 1e-12) set->depth_ratio = cu / denominator;
  } else if (set->depth_ratio > 0.999) {
    set->depth_ratio = 1.0;
  }
}

// The uniform-factor step: one partial factor H for concrete and steel, the
// characteristic values scaled so that the design values stay.
void apply_uniform_factor(Concrete_Material_Set* set, int type) {
  double h = set->reinforcement_kind != 0 ? 1.1 : 1.3;
  double r_c = h / set->concrete_factor;
  double r_s = h / set->steel_factor;
  set->concrete_factor = set->steel_factor = h;
  for (int i = 0; i < set->concrete_count; ++i) {
    Concrete_Class_Entry* c = &set->concretes[i];
    c->f_ck *= r_c;
    c->eps_c2 = Get_Peak_Strains(type, c->class_index, c->f_ck, c->density, &c->eps_c2u);
    c->e_cm *= r_c;
    c->f_ctm *= r_c;
    c->f_cm *= r_c;
    c->f_cd = design_strength(c->f_ck, c->alpha, h);
  }
  for (int i = 0; i < set->steel_count; ++i) {
    Steel_Class_Entry* s = &set->steels[i];
    s->f_y *= r_s;
    s->f_tk *= r_s;
    s->f_yd = s->f_y / h;
    s->f_td = s->f_tk / h;
  }
}

void free_keeping_store() {
  if (keeping_store.steels)
    Free_Memory(__FILE__, __LINE__, "keeping_store.steels", keeping_store.steels);
  std::memset(&keeping_store, 0, sizeof keeping_store);
}

// A set that ends (or starts anew at the same place) takes its kept values
// with it: another set there must not restore them.
void drop_keeping_store_of(const Concrete_Material_Set* set) {
  if (keeping_store.kept && keeping_store.owner == set) free_keeping_store();
}

void free_set_arrays(Concrete_Material_Set* set) {
  if (set->concretes) Free_Memory(__FILE__, __LINE__, "set->concretes", set->concretes);
  if (set->steels) Free_Memory(__FILE__, __LINE__, "set->steels", set->steels);
  if (set->ec2) Free_Memory(__FILE__, __LINE__, "set->ec2", set->ec2);
  set->concretes = nullptr;
  set->steels = nullptr;
  set->ec2 = nullptr;
}

}  // namespace

Concrete_Material_Set* Init_Concrete_Material_Set(Concrete_Material_Set* set) {
  if (!set) return set;
  drop_keeping_store_of(set);
  set->concrete_count = set->steel_count = 0;
  set->concretes = nullptr;
  set->steels = nullptr;
  set->ec2 = nullptr;
  Clear_Concrete_Material_Set(set);
  return set;
}

int Alloc_Concrete_Material_Set(Concrete_Material_Set* set, int concrete_count, int steel_count) {
  if (!set || concrete_count < 0 || steel_count < 0) return 1;
  // the kept values stay: a restore takes no more steels than the set has
  free_set_arrays(set);
  set->concrete_count = concrete_count;
  set->steel_count = steel_count;
  int failed = 0;
  if (concrete_count > 0) {
    set->concretes = static_cast<Concrete_Class_Entry*>(Allocate_Cleared_Memory(
        __FILE__, __LINE__, "set->concretes", concrete_count, sizeof(Concrete_Class_Entry)));
    if (!set->concretes) failed = 1;
  }
  if (steel_count > 0) {
    set->steels = static_cast<Steel_Class_Entry*>(Allocate_Cleared_Memory(
        __FILE__, __LINE__, "set->steels", steel_count, sizeof(Steel_Class_Entry)));
    if (!set->steels) failed = 1;
  }
  set->ec2 = static_cast<EC2_Parameters*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "set->ec2", 1, sizeof(EC2_Parameters)));
  if (set->ec2)
    Set_EC2_Defaults_For_Standard(1, set->ec2);
  else
    failed = 1;
  if (failed) {
    // the counts must not promise entries that are not there
    if (!set->concretes) set->concrete_count = 0;
    if (!set->steels) set->steel_count = 0;
    return 1;
  }
  Clear_Concrete_Material_Set(set);
  return 0;
}

void Clear_Concrete_Material_Set(Concrete_Material_Set* set) {
  if (!set) return;
  int concrete_count = set->concrete_count, steel_count = set->steel_count;
  Concrete_Class_Entry* concretes = set->concretes;
  Steel_Class_Entry* steels = set->steels;
  EC2_Parameters* ec2 = set->ec2;
  std::memset(set, 0, sizeof *set);
  set->concrete_count = concrete_count;
  set->steel_count = steel_count;
  set->concretes = concretes;
  set->steels = steels;
  set->ec2 = ec2;
  if (concretes) std::memset(concretes, 0, sizeof *concretes * concrete_count);
  if (steels) std::memset(steels, 0, sizeof *steels * steel_count);
}

void Free_Concrete_Material_Set(Concrete_Material_Set* set) {
  if (!set) return;
  free_set_arrays(set);
  drop_keeping_store_of(set);
}

void Copy_Concrete_Material_Set(const Concrete_Material_Set* source,
                                Concrete_Material_Set* destination) {
  if (!source || !destination || source == destination) return;
  if (Alloc_Concrete_Material_Set(destination, source->concrete_count, source->steel_count))
    return;
  Concrete_Class_Entry* concretes = destination->concretes;
  Steel_Class_Entry* steels = destination->steels;
  EC2_Parameters* ec2 = destination->ec2;
  *destination = *source;
  destination->concretes = concretes;
  destination->steels = steels;
  destination->ec2 = ec2;
  if (source->concretes && concretes)
    std::memcpy(concretes, source->concretes, sizeof *concretes * source->concrete_count);
  if (source->steels && steels)
    for (int i = 0; i < source->steel_count; ++i) steels[i] = source->steels[i];
  if (source->ec2 && ec2) Copy_EC2_Parameters(ec2, source->ec2);
}

void Copy_Steel_Class_Entry(const Steel_Class_Entry* source, Steel_Class_Entry* destination) {
  if (source && destination) *destination = *source;
}

int Normalize_Concrete_Material_Set(Concrete_Material_Set* set) {
  if (!set) return 0;
  normalize_negative_code(set);
  if (set->standard_code != 0) {
    if (set->edition_2008) Set_Standard_Edition_Switch(0);
    set->standard_code = 1;
    bool eurocode = (set->eurocode || set->eurocode_bridges) && set->ec2;
    if (set->concrete_factor < 0.001)
      set->concrete_factor = eurocode ? fallback_factor(set->ec2->gamma_c_sls) : 1.0;
    if (set->steel_factor < 0.001)
      set->steel_factor = eurocode ? fallback_factor(set->ec2->gamma_s_sls) : 1.0;
  }
  bool old_code = set->standard_code == 0;
  if (old_code) {
    set->eurocode_bridges = set->eurocode = set->oenorm = set->edition_2008 = 0;
    set->concrete_factor = set->steel_factor = 1.0;
  }

  for (int i = 0; i < set->concrete_count && set->concretes; ++i) {
    Concrete_Class_Entry* c = &set->concretes[i];
    if (c->class_index < 0) c->class_index = 0;
    if (old_code) {
      make_normal_weight(c);
      c->alpha = 1.0;
      if (c->class_index > 4) c->class_index = 1;
    } else if (set->oenorm) {
      c->alpha = 1.0;
      if (c->class_index > CONCRETE_CLASS_FREE) c->class_index = 22;
      if (c->class_index >= 14 && c->class_index <= 19) c->class_index = 29;
      make_normal_weight(c);
    } else {
      if (c->class_index > CONCRETE_CLASS_FREE) {
        c->class_index = 7;
        make_normal_weight(c);
      } else {
        normalize_density(set, c);
      }
      normalize_alpha(set, c);
    }
    if (c->n < 1.0) c->n = 1.0;
  }

  for (int i = 0; i < set->steel_count && set->steels; ++i) {
    Steel_Class_Entry* s = &set->steels[i];
    if (s->class_index < 0) s->class_index = 0;
    if (old_code) {
      if (s->class_index > 2) s->class_index = 2;
      continue;
    }
    if (set->oenorm) {
      if (s->class_index > STEEL_CLASS_FREE) s->class_index = 12;
      if (s->class_index == STEEL_CLASS_LATTICE_GIRDER) s->class_index = 11;
    } else if (s->class_index > STEEL_CLASS_FREE) {
      s->class_index = 3;
    }
    // glass-fibre bars: one factor 2.0 for all reinforcement of the set
    if (s->class_index == STEEL_CLASS_GLASS_FIBRE && set->reinforcement_kind <= 1) {
      set->reinforcement_kind = 2;
      set->steel_factor = 2.0;
    }
  }
  return 0;
}

int Compute_Concrete_Material_Set(Concrete_Material_Set* set, int use_active_annex) {
  if (!set) return 0;
  normalize_negative_code(set);
  const int type = computation_type(set);
  if (type != TYPE_EUROCODE) {
    if (set->ec2) Set_EC2_Defaults_For_Standard(1, set->ec2);
  } else if (use_active_annex && set->ec2) {
    const EC2_Parameters* active = Get_NAD_EC2_Parameters();
    if (active)
      Copy_EC2_Parameters(set->ec2, active);
    else
      Load_EC2_Germany_Defaults(set->ec2);
  }
  Normalize_Concrete_Material_Set(set);
  bool old_code = set->standard_code == 0;

  for (int i = 0; i < set->concrete_count && set->concretes; ++i) {
    if (old_code)
      compute_old_concrete(type, &set->concretes[i]);
    else
      compute_newer_concrete(set, type, &set->concretes[i]);
  }

  int cut = 0;
  for (int i = 0; i < set->steel_count && set->steels; ++i) {
    Steel_Class_Entry* s = &set->steels[i];
    compute_steel(set, s);
    if (old_code)
      s->eps_s_design = 3.0;
    else
      cut |= compute_design_strain(set, s);
    s->eps_s = 0.0;
  }

  if (old_code) {
    set->depth_ratio = 0.0;
  } else {
    if (set->concretes && set->steels) compute_depth_ratio(set);
    if (set->uniform_factor && set->concrete_factor > 1.01) apply_uniform_factor(set, type);
  }
  return cut;
}

void Set_Concrete_Material_Values(Concrete_Material_Set* set, int what, int index, double x1,
                                  double x2, double x3, double x4, double x5, double x6,
                                  double x7) {
  if (!set) return;
  if (what == 0) {
    if (set->concrete_count <= 0 || !set->concretes) return;
    Concrete_Class_Entry* c = &set->concretes[0];
    c->f_ck = x1;
    // x2 is alpha f_ck; without an f_ck alpha is not given (the
    // normalisation supplies it), not x2 over almost nothing
    c->alpha = x1 >= 0.001 ? x2 / x1 : 0.0;
    c->eps_c2 = x3;
    c->eps_c2u = x4;
    c->n = x5;
    c->e_cm = x6;
    c->f_ctm = x7;
    c->f_cd = 0.0;
    c->f_cm = 0.0;
  } else if (what == 1) {
    if (index < 0 || index >= set->steel_count || !set->steels) return;
    Steel_Class_Entry* s = &set->steels[index];
    s->f_y = s->f_yk = x1;
    s->f_tk = x2;
    s->eps_su = x4;
    s->e_s = x5;
    s->eps_s = s->f_yd = s->f_td = 0.0;
  }
}

int Save_Concrete_Material_Set(Concrete_Material_Set* set, double gamma_c, double gamma_s,
                               int serviceability) {
  if (!set) return 0;
  int steel_count = set->steels ? set->steel_count : 0;
  // The store is sized by this save's steel count; what an earlier save kept
  // stays until the new store is there.
  Kept_Steel* steels = static_cast<Kept_Steel*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "keeping_store.steels", steel_count > 0 ? steel_count : 1,
      sizeof(Kept_Steel)));
  if (!steels) return 0;
  free_keeping_store();
  keeping_store.steels = steels;
  keeping_store.owner = set;

  int type = computation_type(set);
  Concrete_Class_Entry* c = set->concrete_count > 0 && set->concretes ? &set->concretes[0]
                                                                      : nullptr;
  keeping_store.has_concrete = c != nullptr;
  if (c) {
    keeping_store.class_index = c->class_index;
    keeping_store.mean_curve = c->mean_curve;
    keeping_store.f_ck = c->f_ck;
    keeping_store.alpha = c->alpha;
    keeping_store.eps_c2 = c->eps_c2;
    keeping_store.eps_c2u = c->eps_c2u;
    keeping_store.n = c->n;
    keeping_store.e_cm = c->e_cm;
    keeping_store.density = c->density;
    keeping_store.f_ctm = c->f_ctm;
    keeping_store.f_cm = c->f_cm;
    keeping_store.f_cd = c->f_cd;
    keeping_store.imposed_shortening = c->imposed_shortening;
  }
  keeping_store.concrete_factor = set->concrete_factor;
  keeping_store.steel_factor = set->steel_factor;
  for (int i = 0; i < steel_count; ++i) {
    const Steel_Class_Entry& s = set->steels[i];
    keeping_store.steels[i] = {s.class_index, s.f_y,    s.f_yk, s.f_tk,
                               s.eps_s_design, s.eps_su, s.e_s, s.eps_s};
  }
  keeping_store.steel_count = steel_count;
  keeping_store.kept = 1;

  double g_c = gamma_c, g_s = gamma_s;
  if (serviceability) {
    bool eurocode = set->standard_code != 0 && (set->eurocode || set->eurocode_bridges) && set->ec2;
    g_c = eurocode ? set->ec2->gamma_c_sls : 1.0;
    g_s = eurocode ? set->ec2->gamma_s_sls : 1.0;
    if (c) c->alpha = 1.0;
  }

  if (set->analysis_kind != 4) {
    for (int i = 0; i < steel_count; ++i) {
      Steel_Class_Entry* s = &set->steels[i];
      s->f_yd = s->f_y / g_s;
      if (s->class_index == 4) {
        // B500B with its full ductility: eps_uk 50, k 1.08
        s->eps_su = 50.0;
        s->f_tk = 1.08 * s->f_y;
      }
      s->f_td = s->f_tk / g_s;
      s->eps_s_design = s->e_s > 0.0 ? s->f_yd * 1000.0 / s->e_s : 0.0;
    }
    if (c) {
      double e = c->e_cm / g_c;
      c->f_ctm /= g_c;
      int kind = set->analysis_kind;
      if (kind == 2 || kind == 3) {
        // linear-elastic curve up to f_cd
        c->f_cd = c->alpha * c->f_ck / g_c;
        bool from_ratio = kind == 3 && set->modular_ratio > 0.001 && steel_count > 0 &&
                          set->steels[0].e_s > 0.0;
        bool from_modulus = kind == 2 && c->e_cm > 0.001;
        if (from_ratio) e = set->steels[0].e_s / (set->modular_ratio * g_c);
        if (from_ratio || from_modulus) {
          double limit = -c->f_cd / e * 1000.0;
          if (limit > c->eps_c2u) c->eps_c2 = limit;
          else c->eps_c2 = c->eps_c2u;
        } else {
          c->eps_c2 = Get_Bilinear_Strains(type, c->class_index, c->f_ck, c->density, &c->eps_c2u);
          e = c->eps_c2 != 0.0 ? c->f_cd / std::fabs(c->eps_c2) * 1000.0 : 0.0;
        }
        c->e_cm = e;
        c->n = 1.0;
        c->class_index = CONCRETE_CLASS_FREE;
        c->mean_curve = 0;
      } else if (kind == 1) {
        // EN 1992-1-1, 3.1.5: the curve of the mean values
        c->f_cd = c->f_cm / g_c;
        c->e_cm = e;
        if (c->class_index < CONCRETE_CLASS_FREE) {
          c->eps_c2 = Get_Peak_Strains(type, c->class_index, c->f_ck, c->density, &c->eps_c2u);
          c->n = Get_Curve_Exponent_K(type, c->f_cm / g_c, e, c->eps_c2);
        }
        c->class_index = CONCRETE_CLASS_FREE;
        c->mean_curve = 1;
      } else {
        c->f_cd = c->alpha * c->f_ck / g_c;
        c->e_cm = e;
        c->class_index = CONCRETE_CLASS_FREE;
        c->mean_curve = 0;
      }
      double phi = c->creep_coefficient;
      if (phi > 0.001) {
        // creep as an effective modulus E / (1 + phi) with strains to match
        c->eps_c2 *= 1.0 + phi;
        c->eps_c2u *= 1.0 + phi;
        c->e_cm /= 1.0 + phi;
      }
      c->imposed_shortening = c->imposed_strain < -0.001 ? -c->imposed_strain : 0.0;
    }
  }
  set->concrete_factor = g_c;
  set->steel_factor = g_s;
  return 1;
}

int Restore_Concrete_Material_Set(Concrete_Material_Set* set) {
  if (!set || !keeping_store.kept || keeping_store.owner != set) return 0;
  if (keeping_store.has_concrete && set->concrete_count > 0 && set->concretes) {
    Concrete_Class_Entry* c = &set->concretes[0];
    c->class_index = keeping_store.class_index;
    c->mean_curve = keeping_store.mean_curve;
    c->f_ck = keeping_store.f_ck;
    c->alpha = keeping_store.alpha;
    c->eps_c2 = keeping_store.eps_c2;
    c->eps_c2u = keeping_store.eps_c2u;
    c->n = keeping_store.n;
    c->e_cm = keeping_store.e_cm;
    c->density = keeping_store.density;
    c->f_ctm = keeping_store.f_ctm;
    c->f_cm = keeping_store.f_cm;
    c->f_cd = keeping_store.f_cd;
    c->imposed_shortening = keeping_store.imposed_shortening;
  }
  set->concrete_factor = keeping_store.concrete_factor;
  set->steel_factor = keeping_store.steel_factor;
  // the smaller of the kept and the present steel count: the set may have
  // been reallocated since the save
  int count = set->steels ? set->steel_count : 0;
  if (count > keeping_store.steel_count) count = keeping_store.steel_count;
  for (int i = 0; i < count; ++i) {
    Steel_Class_Entry* s = &set->steels[i];
    const Kept_Steel& k = keeping_store.steels[i];
    s->class_index = k.class_index;
    s->f_y = k.f_y;
    s->f_yk = k.f_yk;
    s->f_tk = k.f_tk;
    s->eps_s_design = k.eps_s_design;
    s->eps_su = k.eps_su;
    s->e_s = k.e_s;
    s->eps_s = k.eps_s;
  }
  Compute_Concrete_Material_Set(set, 0);
  free_keeping_store();
  return 1;
}

int Is_Concrete_Material_Set_Saved(void) { return keeping_store.kept; }

double Limit_Depth_Ratio(const Concrete_Material_Set* set, double ratio) {
  if (!set || set->standard_code == 0 || set->concrete_count <= 0 || !set->concretes)
    return ratio;
  const Concrete_Class_Entry& c = set->concretes[0];
  double limit;
  // x/d without a check of the rotation capacity (EN 1992-1-1, 5.6.3(2);
  // bridges by EN 1992-2 with 0.30 and 0.23)
  if (set->eurocode_bridges)
    limit = c.f_ck >= 54.9 ? 0.23 : (c.lightweight ? 0.23 : 0.30);
  else
    limit = c.f_ck >= 54.9 ? 0.35 : (c.lightweight ? 0.35 : 0.45);
  if (ratio < 0.001 || ratio > limit) return limit;
  return ratio;
}
