// The block "#NACHWEISE" of the calculation input, the default writers of
// its records and the kmod lookups of the timber types.
#include "nachweise/nchw_calc_input.h"

#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_quoting.h"
#include "nachweise/nchw_object_selection.h"
#include "nachweise/nchw_print.h"
#include "nachweise/nchw_timber_export.h"
#include "nachweise/nchw_work_lists.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0_ec5.h"

const Nchw_Export_Callbacks nchw_default_export_callbacks = {
    Write_Extr_Calc_Input, Write_Lkom_Calc_Input, Write_Lkom_Gen_Rule_Calc_Input};

namespace {

int Type_Id(const Nchw* nchw) { return nchw && nchw->type ? nchw->type->id : 0; }

// The objects of one kind of the verification: every object of the kind
// (mode 0), the verification's list (mode 2) or none (mode 1).
int Object_Count(const Nchw* n, int i) {
  switch (n->selection_mode[i]) {
    case 0: return Count_Nchw_Objects(n->type->object_kind[i]);
    case 2: return n->selection[i] ? n->selection[i]->count : 0;
    default: return 0;
  }
}

void Write_Object_Lines(std::FILE* out, const Nchw* n) {
  for (int i = 0; i < Count_Nchw_Object_Kinds(n); ++i) {
    const int kind = n->type->object_kind[i];
    if (n->selection_mode[i] == 0) {
      for (int k = 0; k < Count_Nchw_Objects(kind); ++k)
        std::fprintf(out, "    %d %d /\n", Get_Nchw_Object(kind, k)->id, kind);
    } else if (n->selection_mode[i] == 2 && n->selection[i]) {
      for (int k = 0; k < n->selection[i]->count; ++k)
        std::fprintf(out, "    %d %d /\n", n->selection[i]->ids[k], kind);
    }
  }
}

bool Fits_Calc_Mode(const Nchw_Type* type, int linear, int nonlinear) {
  if (type->calc_mode == 1) return linear != 0;
  if (type->calc_mode == 2) return nonlinear != 0;
  return true;
}

const Einw_Work_Entry* Lkom_Row_Action(const Lkom_Row& row) {
  const Load_Case_Work_Entry* lc = row.number > 0 ? Find_Load_Case_Work_Entry(row.number) : nullptr;
  return lc ? lc->action : nullptr;
}

double Max_Kmod(int n_rows, const Lkom_Row* rows, bool ec5) {
  double best = 0;
  for (int i = 0; rows && i < n_rows; ++i) {
    const Einw_Work_Entry* action = Lkom_Row_Action(rows[i]);
    if (!action) continue;
    double kmod = action->kled > 4 ? 0 : ec5 ? Get_Kmod_Of_Kled(action) : Get_Einw_Kmod(action->kled);
    if (kmod > best) best = kmod;
  }
  return best;
}

}  // namespace

// ---------------------------------------------------------------- kmod

double Get_Einw_Kmod(int kled) { return kled >= 0 && kled < 5 ? nchw_settings.kmod[kled] : 0; }

double Get_Kmod_Of_Kled(const Einw_Work_Entry* action) {
  if (!action || action->kled < 0 || action->kled > 4) return 0;
  const EC5_Parameters* annex = Timber_Annex();
  int sc = nchw_settings.service_class;
  if (sc < 0 || sc > 2) sc = 0;
  // Table NA.1 index b of the German annex: for an automatically classed
  // wind action the mean of short and very short.
  if (action->kled_auto && annex->na1_index_b && action->type == EINW_VARIABLE &&
      action->psi_category == PSI_CATEGORY_WIND)
    return (annex->k_mod[3][sc] + annex->k_mod[4][sc]) / 2;
  return annex->k_mod[action->kled][sc];
}

double Max_Lkom_Kmod(int n_rows, const Lkom_Row* rows) { return Max_Kmod(n_rows, rows, false); }
double Max_Lkom_Kmod_Ec5(int n_rows, const Lkom_Row* rows) { return Max_Kmod(n_rows, rows, true); }

// ---------------------------------------------------------------- flags

int Extr_Export_Flags(const Extr* extr) {
  if (!extr) return 0;
  int flags = 0;
  if (extr->basis == 0) flags |= NCHW_EXPORT_BY_ACTIONS;
  if (extr->rule == NCHW_RULE_DIN18800) flags |= NCHW_EXPORT_DIN18800;
  // Earthquake first: a special load, found second, leaves its action in
  // kmod_action.
  if (Get_Extr_Earthquake_Kmod(extr)) flags |= NCHW_EXPORT_EARTHQUAKE;
  if (Get_Extr_Special_Kmod(extr)) flags |= NCHW_EXPORT_SPECIAL;
  return flags;
}

int Lkom_Export_Flags(const Lkom* lkom) {
  return (Lkom_Has_Special_Load(lkom) ? NCHW_EXPORT_SPECIAL : 0) |
         (Lkom_Has_Earthquake_Load(lkom) ? NCHW_EXPORT_EARTHQUAKE : 0);
}

// ---------------------------------------------------------------- writers

void Write_Nchw_Option_Values(const Nchw* nchw, std::FILE* out) {
  if (!out) return;
  int values[100] = {};
  bool set_by_radio[100] = {};
  int highest = 0;
  const Nchw_Type* type = nchw ? nchw->type : nullptr;
  int n = type ? type->n_buttons : 0;
  if (n > NCHW_MAX_BUTTONS) n = NCHW_MAX_BUTTONS;
  for (int j = 0; j < n; ++j) {
    const Nchw_Option_Button& b = type->buttons[j];
    if (b.id < 1 || b.id > 99) continue;
    if (b.kind == 1) {
      values[b.id] = nchw->options[j];
    } else if (b.kind == 2) {
      // The first radio button of an option gives its value.
      if (set_by_radio[b.id]) continue;
      set_by_radio[b.id] = true;
      values[b.id] = nchw->options[j];
    } else {
      continue;
    }
    if (b.id > highest) highest = b.id;
  }
  for (int position = 1; position <= highest; ++position) std::fprintf(out, " %d", values[position]);
  std::fprintf(out, " /\n");
}

int Write_Extr_Calc_Input(std::FILE* out, Nchw* nchw, Extr* extr, int flags) {
  if (!out || !extr) return 1;
  switch (Type_Id(nchw)) {
    case 121: return Write_Extr_Kmod_Calc_Input(out, nchw, extr, flags);
    case 122: return Write_Extr_Deflection_Calc_Input(out, nchw, extr, flags);
    case 123: return Write_Extr_Creep_Calc_Input(out, nchw, extr, flags);
    case 221: return Write_Extr_Kmod_Calc_Input_Ec5(out, nchw, extr, flags);
    case 222: return Write_Extr_Deflection_Calc_Input_Ec5(out, nchw, extr, flags);
    case 224: return Write_Extr_Fire_Calc_Input_Ec5(out, nchw, extr, flags);
    default: break;
  }
  std::fprintf(out, "    %d %d %d '%s' /\n", extr->number, flags, extr->n_rows,
               Calc_Input_Text(extr->name, NCHW_RULE_NAME_LENGTH).text);
  for (int i = 0; extr->rows && i < extr->n_rows; ++i) {
    const Factor_Row& r = extr->rows[i];
    std::fprintf(out, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup,
                 r.gamma_inf);
  }
  return 1;
}

int Write_Lkom_Calc_Input(std::FILE* out, Nchw* nchw, Lkom* lkom, int flags) {
  if (!out || !lkom) return 1;
  switch (Type_Id(nchw)) {
    case 121:
    case 125: return Write_Lkom_Kmod_Calc_Input(out, nchw, lkom, flags);
    case 221:
    case 225: return Write_Lkom_Kmod_Calc_Input_Ec5(out, nchw, lkom, flags);
    case 224: return Write_Lkom_Fire_Calc_Input_Ec5(out, nchw, lkom, flags);
    default: break;
  }
  std::fprintf(out, "    %d %d %d '%s' /\n", lkom->number, flags, lkom->n_rows,
               Calc_Input_Text(lkom->name, NCHW_RULE_NAME_LENGTH).text);
  for (int i = 0; lkom->rows && i < lkom->n_rows; ++i)
    std::fprintf(out, "        %d %f %f /\n", lkom->rows[i].number, lkom->rows[i].psi,
                 lkom->rows[i].gamma);
  return 1;
}

int Write_Lkom_Gen_Rule_Calc_Input(std::FILE* out, Nchw* nchw, Lkom_Gen_Rule* rule, int flags) {
  if (!out || !rule) return 1;
  std::fprintf(out, "    %d %d %d '%s' /\n", rule->number, flags, 0,
               Calc_Input_Text(rule->name, NCHW_RULE_NAME_LENGTH).text);
  Write_Generated_Lkoms_Calc_Input(nchw, rule, out);
  return 1;
}

int Write_Generated_Lkoms_Calc_Input(Nchw* nchw, Lkom_Gen_Rule* rule, std::FILE* out) {
  if (!nchw || !rule || !out) return 0;
  Run_Stored_Lkom_Gen_Rule(rule);
  int generated = N_GENERATED_LKOMS_EXIST;
  if (generated > 0) {
    // After the slash of the count the kernel reads no further: room to say
    // that a set that ended early, at the limit or otherwise, is not complete.
    if (lkom_gen_work.incomplete)
      std::fprintf(out, " %d / %s\n", generated, Incomplete_Generation_Text());
    else
      std::fprintf(out, " %d /\n", generated);
    for (Lkom* k = Generated_Lkom_Owner.lkom_head; k; k = k->next)
      Write_Lkom_Calc_Input(out, nchw, k, Lkom_Export_Flags(k));
  } else {
    generated = 0;
  }
  Store_Lkom_Gen_Rule(nchw, rule);
  Reset_Generation_State();
  return generated;
}

int Write_Generated_Lkoms_By_Index(int nchw_index, int rule_index, std::FILE* out) {
  if (!out || nchw_index < 0 || rule_index < 0) return 0;
  Nchw* n = nchw_list.head;
  for (int i = 0; n && i < nchw_index; ++i) n = n->next;
  if (!n) return 0;
  Lkom_Gen_Rule* g = n->gen_head;
  for (int i = 0; g && i < rule_index; ++i) g = g->next;
  if (!g) return 0;
  return Write_Generated_Lkoms_Calc_Input(n, g, out);
}

void Write_Nchw_Calc_Input(std::FILE* out, int linear, int nonlinear,
                           const Nchw_Export_Callbacks* callbacks) {
  if (!out) return;
  const Nchw_Export_Callbacks& d = nchw_default_export_callbacks;
  auto extr_writer = callbacks && callbacks->extr ? callbacks->extr : d.extr;
  auto lkom_writer = callbacks && callbacks->lkom ? callbacks->lkom : d.lkom;
  auto gen_writer = callbacks && callbacks->gen_rule ? callbacks->gen_rule : d.gen_rule;
  Prepare_Nchw_Output();
  std::fprintf(out, "\n#NACHWEISE\n");
  for (Nchw* n = nchw_list.head; n; n = n->next) {
    if (!(n->flags & 1) || !n->type || !Fits_Calc_Mode(n->type, linear, nonlinear)) continue;
    const int rules = nchw_host.export_extr ? n->n_extr : 0;
    if (rules == 0 && n->n_lkom == 0 && n->n_gen_rules == 0) continue;
    int objects = 0;
    for (int i = 0; i < Count_Nchw_Object_Kinds(n); ++i) objects += Object_Count(n, i);
    std::fprintf(out, " %d %d %d %d %d '%s' %d /\n /\n", n->number, n->type->id, rules, n->n_lkom,
                 objects, Calc_Input_Text(n->name, NCHW_NAME_LENGTH).text, n->n_gen_rules);
    Write_Nchw_Option_Values(n, out);
    if (rules > 0)
      for (Extr* e = n->extr_head; e; e = e->next) extr_writer(out, n, e, Extr_Export_Flags(e));
    for (Lkom* k = n->lkom_head; k; k = k->next) lkom_writer(out, n, k, Lkom_Export_Flags(k));
    for (Lkom_Gen_Rule* g = n->gen_head; g; g = g->next) gen_writer(out, n, g, 0);
    Write_Object_Lines(out, n);
  }
  std::fprintf(out, " 0 /\n");
}

void Write_Nchw_Calc_Input_Default(std::FILE* out, int linear, int nonlinear) {
  Write_Nchw_Calc_Input(out, linear, nonlinear, &nchw_default_export_callbacks);
}

// ---------------------------------------------------------------- settings

void Get_Deflection_Settings(int** service_class, int** timber_factors_standard,
                             int** kmod_standard, int** deflection_standard,
                             double** gamma_m_persistent, double** gamma_m_seismic,
                             double** gamma_m_accidental, double** kmod, double** kdef,
                             double** limit_rare_q, double** limit_rare_q_cantilever,
                             double** limit_rare_fin, double** limit_rare_fin_cantilever,
                             double** limit_qp, double** limit_qp_cantilever) {
  Nchw_Global_Settings& s = nchw_settings;
  if (service_class) *service_class = &s.service_class;
  if (timber_factors_standard) *timber_factors_standard = &s.timber_factors_standard;
  if (kmod_standard) *kmod_standard = &s.kmod_standard;
  if (deflection_standard) *deflection_standard = &s.deflection_standard;
  if (gamma_m_persistent) *gamma_m_persistent = &s.gamma_m_persistent;
  if (gamma_m_seismic) *gamma_m_seismic = &s.gamma_m_seismic;
  if (gamma_m_accidental) *gamma_m_accidental = &s.gamma_m_accidental;
  if (kmod) *kmod = s.kmod;
  if (kdef) *kdef = &s.kdef;
  if (limit_rare_q) *limit_rare_q = &s.limit_rare_q;
  if (limit_rare_q_cantilever) *limit_rare_q_cantilever = &s.limit_rare_q_cantilever;
  if (limit_rare_fin) *limit_rare_fin = &s.limit_rare_fin;
  if (limit_rare_fin_cantilever) *limit_rare_fin_cantilever = &s.limit_rare_fin_cantilever;
  if (limit_qp) *limit_qp = &s.limit_qp;
  if (limit_qp_cantilever) *limit_qp_cantilever = &s.limit_qp_cantilever;
}
