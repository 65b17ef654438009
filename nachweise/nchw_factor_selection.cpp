// Selection of the factor tables and the building of factor rows.
#include "nachweise/nchw_factor_selection.h"

#include <initializer_list>

#include "common/memory.h"
#include "nachweise/bridge_factors.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_calc_input.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "nad/nad_active.h"
#include "platform/kav_win.h"

double special_kmod = 0;
double earthquake_kmod = 0;
Einw_Work_Entry* kmod_action = nullptr;

namespace {

// The four tables of one selection.
struct Tables {
  const double* gamma_sup;
  const double* gamma_inf;
  const double* psi_dom;
  const double* psi_sub;
};

template <typename T>
T* New_Rows(int count) {
  return static_cast<T*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "rows",
                                                 static_cast<std::size_t>(count), sizeof(T)));
}
void Free_Block(void* block) {
  if (block) Free_Memory(__FILE__, __LINE__, "rows", block);
}

bool Is_Annex_Rule_Type(int id) { return id == 214 || id == 224 || id == 81 || id == 82; }

// ---- messages
void Message(const char* title, std::initializer_list<const char*> lines,
             std::initializer_list<const char*> more = {}) {
  Init_Message();
  if (title) Set_Message_Title(title);
  for (const char* line : lines) Fill_Message(line);
  for (const char* line : more) Fill_Message(line);
  Draw_Message();
}

const std::initializer_list<const char*> S1 = {
    "Einwirkungen vom Typ \"Sonderlast\" bewirken", "eine \"außergewöhnliche Bemessungssituation\"!"};
const std::initializer_list<const char*> S2 = {
    "Einwirkungen vom Typ \"Sonderlast\" bewirken", "eine \"außergewöhnliche Kombination\"!"};
const std::initializer_list<const char*> E1 = {
    "Einwirkungen vom Typ \"Erdbeben\" bewirken", "eine \"Erdbeben-Bemessungssituation\"!"};
const std::initializer_list<const char*> M1 = {
    " ", "------- WARNUNG: -------", "Es sind mehrere", "Sonderlastfälle", "ausgewählt !?!",
    "-----------------------------"};
const std::initializer_list<const char*> M2 = {
    " ", "------- WARNUNG: -------", "Es sind mehr als eine", "Sonderlasteinwirkung",
    "ausgewählt !?!", "-----------------------------"};
const std::initializer_list<const char*> ME = {
    " ", "------- WARNUNG: -------", "Es sind mehrere", "Erdbebenlastfälle", "ausgewählt !?!",
    "-----------------------------"};
const std::initializer_list<const char*> W1 = {
    "Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"};
const std::initializer_list<const char*> W2 = {"Sonder- und Erdbebenlasten werden",
                                               "beim Gebrauchstauglichkeitsnachweis",
                                               "i.d.R. nicht angesetzt!"};
const std::initializer_list<const char*> W3 = {
    "Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis", "i.d.R. nicht angesetzt!"};

// A design-situation message, unless they are switched off.
void Situation_Message(const char* title, std::initializer_list<const char*> lines,
                       std::initializer_list<const char*> more = {}) {
  if (!factor_messages_off) Message(title, lines, more);
}

// ---- table groups
bool Din_Linear(int v, Tables& t) {
  double* sup[3] = {DIN1045_gamma_sup1_linear_norm, DIN1045_gamma_sup1_linear_nor1,
                    DIN1045_gamma_sup1_linear_nor2};
  double* inf[3] = {DIN1045_gamma_inf1_linear_norm, DIN1045_gamma_inf1_linear_nor1,
                    DIN1045_gamma_inf1_linear_nor2};
  if (v < 0 || v > 2) return false;
  t.gamma_sup = sup[v];
  t.gamma_inf = inf[v];
  return true;
}
bool Din_Nonlinear(int v, Tables& t) {
  double* sup[3] = {DIN1045_gamma_sup1_nonlin_norm, DIN1045_gamma_sup1_nonlin_nor1,
                    DIN1045_gamma_sup1_nonlin_nor2};
  if (!Din_Linear(v, t)) return false;
  t.gamma_sup = sup[v];
  return true;
}
bool Din_Special(int v, Tables& t) {
  double* sup[3] = {DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_sup1_linear_spe1,
                    DIN1045_gamma_sup1_linear_spe2};
  double* inf[3] = {DIN1045_gamma_inf1_linear_spec, DIN1045_gamma_inf1_linear_spe1,
                    DIN1045_gamma_inf1_linear_spe2};
  if (v < 0 || v > 2) return false;
  t.gamma_sup = sup[v];
  t.gamma_inf = inf[v];
  return true;
}
// gamma_g_variant 2 nor1, 3 nor2, any other norm.
int Variant_Of_Settings() {
  return nchw_settings.gamma_g_variant == 2 ? 1 : nchw_settings.gamma_g_variant == 3 ? 2 : 0;
}

void Set_Psi(Tables& t, const double* dom, const double* sub) {
  t.psi_dom = dom;
  t.psi_sub = sub;
}
void Set_Gamma(Tables& t, const double* sup, const double* inf) {
  t.gamma_sup = sup;
  t.gamma_inf = inf;
}

// Serviceability by combination type (DIN 1055-100 or Eurocode tables).
bool Din_Service(int ct, Tables& t) {
  Set_Gamma(t, gamma_sup_gebrauch_allways, gamma_inf_gebrauch_allways);
  switch (ct) {
    case NCHW_RARE: Set_Psi(t, DIN1045_psi_X, Din_Psi_0()); return true;
    case NCHW_FREQUENT: Set_Psi(t, Din_Psi_1(), Din_Psi_2()); return true;
    case NCHW_QUASI_PERMANENT: Set_Psi(t, Din_Psi_2(), Din_Psi_2()); return true;
    default: return false;
  }
}
bool Ec_Service(int ct, Tables& t) {
  Set_Gamma(t, Eurocode_gamma_sup1_service, Eurocode_gamma_inf1_service);
  switch (ct) {
    case NCHW_RARE: Set_Psi(t, Eurocode_psi_X, Eurocode_psi_0); return true;
    case NCHW_FREQUENT: Set_Psi(t, Eurocode_psi_1, Eurocode_psi_2); return true;
    case NCHW_QUASI_PERMANENT: Set_Psi(t, Eurocode_psi_2, Eurocode_psi_2); return true;
    default: return false;
  }
}
bool Valid_Comb_Type(int ct) {
  return ct == NCHW_RARE || ct == NCHW_FREQUENT || ct == NCHW_QUASI_PERMANENT;
}

void Old_Norm(int type_id, Tables& t) {
  t.gamma_sup = type_id == 1   ? gamma_altenorm_NCHW001_sup
                : type_id == 2 ? gamma_altenorm_NCHW002_sup
                               : gamma_altenorm_allways_sup;
  t.gamma_inf = gamma_altenorm_allways_inf;
  Set_Psi(t, DIN1045_psi_X, DIN1045_psi_X);
}

void Fatigue_Psi(int by_load_cases, Factor_Row* rows, int count) {
  for (int i = 0; i < count; ++i) {
    const Einw_Work_Entry* a = Find_Row_Action(by_load_cases, rows[i].number);
    if (a && a->fatigue) rows[i].psi_dom = rows[i].psi_sub = 1;
  }
}

Factor_Row* Build(int by_load_cases, const Tables& t, int* count, int keep_all) {
  return Build_Factor_Rows(by_load_cases, t.gamma_inf, t.gamma_sup, t.psi_dom, t.psi_sub, count,
                           keep_all);
}

}  // namespace

// ---------------------------------------------------------------- rows

Factor_Row* Build_Factor_Rows(int by_load_cases, const double* gamma_inf, const double* gamma_sup,
                              const double* psi_dom, const double* psi_sub, int* count,
                              int keep_all) {
  int n = by_load_cases ? load_case_work_list.count : einw_work_list.count;
  int selected = 0;
  for (int i = 0; i < n; ++i)
    if (by_load_cases ? load_case_work_list.entries[i].selected : einw_work_list.entries[i].selected)
      ++selected;
  if (selected == 0) return nullptr;
  Factor_Row* rows = New_Rows<Factor_Row>(selected);
  if (!rows) {
    if (count) *count = 0;
    return nullptr;
  }
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const Einw_Work_Entry* a;
    int number;
    if (by_load_cases) {
      const Load_Case_Work_Entry& c = load_case_work_list.entries[i];
      if (!c.selected) continue;
      a = c.action;
      number = c.number;
    } else {
      const Einw_Work_Entry& e = einw_work_list.entries[i];
      if (!e.selected) continue;
      a = &e;
      number = e.number;
    }
    if (!a) continue;
    const int c = a->type, k = a->psi_category;
    int index = c >= 1 && c <= 6 ? c - 1 : c >= 99 ? 5 : -1;
    if (index < 0 || k < 0 || k > 10) continue;
    Factor_Row r = {};
    r.number = number;
    r.defined = 0;
    r.gamma_sup = gamma_sup[index];
    r.gamma_inf = gamma_inf[index];
    const bool combined = c == EINW_VARIABLE || c == EINW_RESTRAINT;
    r.psi_dom = combined ? psi_dom[k] : 1;
    r.psi_sub = combined ? psi_sub[k] : 1;
    if (!keep_all) {
      if (combined && !(r.psi_dom > 0) && !(r.psi_sub > 0)) continue;
      bool counts = by_load_cases ? (r.gamma_sup > 0 || r.gamma_inf > 0) : r.gamma_sup > 0;
      if (!counts) continue;
    }
    rows[kept++] = r;
  }
  if (count) *count = kept;
  if (kept == 0) {
    Free_Block(rows);
    return nullptr;
  }
  return rows;
}

Factor_Row* Select_Nchw_Factor_Rows(Nchw* nchw, int* count, int* code_out, int* basis_out,
                                    int* limit_state_out, int* comb_type_out) {
  if (count) *count = 0;
  if (!nchw || !nchw->type) return nullptr;
  const Nchw_Type* type = nchw->type;
  if (!(type->extr_mask & (1 << nchw_editor_mode))) return nullptr;
  const int code = type->std_rule, ls = type->std_limit_state, ct = type->std_comb_type;
  const int id = type->id;
  auto outputs = [&](int basis) {
    if (code_out) *code_out = code;
    if (basis_out) *basis_out = basis;
    if (limit_state_out) *limit_state_out = ls;
    if (comb_type_out) *comb_type_out = ct;
  };
  Tables t = {};
  switch (code) {
    case NCHW_RULE_DIN1055:
      if (ls == NCHW_ULTIMATE) {
        if (id == 33) {
          Set_Gamma(t, DIN1045_gamma_sup1_linear_mued, DIN1045_gamma_inf1_linear_mued);
          Set_Psi(t, DIN1045_psi_mued, DIN1045_psi_mued);
        } else if (id == 71 || id == 72 || id == 124) {
          Set_Gamma(t, DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec);
          Set_Psi(t, Din_Psi_1(), Din_Psi_2());
        } else if (id == 81 || id == 82) {
          Set_Gamma(t, DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec);
          Set_Psi(t, Din_Psi_2(), Din_Psi_2());
        } else {
          Din_Linear(Variant_Of_Settings(), t);
          Set_Psi(t, DIN1045_psi_X, Din_Psi_0());
        }
      } else if (ls != NCHW_SERVICEABILITY || !Din_Service(ct, t)) {
        return nullptr;
      }
      break;
    case NCHW_RULE_EUROCODE:
      if (id == 43) {
        // Fatigue: everything but special and earthquake actions.
        for (int i = 0; i < einw_work_list.count; ++i)
          einw_work_list.entries[i].selected = einw_work_list.entries[i].type <= 98 ? 1 : 0;
        outputs(0);
        Set_Gamma(t, Eurocode_gamma_sup1_service, Eurocode_gamma_inf1_service);
        Set_Psi(t, Eurocode_psi_1, Eurocode_psi_2);
        Factor_Row* rows = Build(0, t, count, 1);
        if (rows) Fatigue_Psi(0, rows, *count);
        return rows;
      }
      if (ls == NCHW_ULTIMATE) {
        if (Is_Annex_Rule_Type(id)) {
          Set_Gamma(t, Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec);
          Set_Psi(t, Eurocode_psi_1, Eurocode_psi_2);
        } else {
          Set_Gamma(t, Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm);
          Set_Psi(t, Eurocode_psi_X, Eurocode_psi_0);
        }
      } else if (ls != NCHW_SERVICEABILITY || !Ec_Service(ct, t)) {
        return nullptr;
      }
      break;
    case NCHW_RULE_DIN18800:
      Set_Gamma(t, DIN18800_gamma_sup1_norm, DIN18800_gamma_inf1_norm);
      Set_Psi(t, DIN18800_psi_N, DIN18800_psi_H);
      break;
    case NCHW_RULE_CHARACTERISTIC:
      Old_Norm(id, t);
      break;
    case NCHW_RULE_DIN1072:
    case NCHW_RULE_BRIDGE: {
      for (int i = 0; i < load_case_work_list.count; ++i) load_case_work_list.entries[i].selected = 1;
      outputs(1);
      return Select_Bridge_Factor_Rows(nchw, count, 0);
    }
    default:
      outputs(0);
      return nullptr;
  }
  // Special and earthquake actions take part only in the characteristic
  // combination.
  for (int i = 0; i < einw_work_list.count; ++i) {
    Einw_Work_Entry& a = einw_work_list.entries[i];
    a.selected = a.type >= 99 && code != NCHW_RULE_CHARACTERISTIC ? 0 : 1;
  }
  outputs(0);
  Factor_Row* rows = Build(0, t, count, 0);
  if (rows && Is_Annex_Rule_Type(id)) Apply_Nad_Psi_Rule(0, rows, *count);
  return rows;
}

Factor_Row* Select_Factor_Rows(Nchw* nchw, int* count, int code, int basis, int ls, int ct,
                               int v) {
  if (count) *count = 0;
  if (!nchw || !nchw->type) return nullptr;
  const Nchw_Type* type = nchw->type;
  if (type->std_rule == NCHW_RULE_DIN1072 || type->std_rule == NCHW_RULE_BRIDGE)
    return Select_Bridge_Factor_Rows(nchw, count, 1);
  const int id = type->id;
  const int by_load_cases = basis != 0 ? 1 : 0;
  int n_special = 0, n_earthquake = 0;
  const int n = by_load_cases ? load_case_work_list.count : einw_work_list.count;
  for (int i = 0; i < n; ++i) {
    const Einw_Work_Entry* a;
    if (by_load_cases) {
      const Load_Case_Work_Entry& c = load_case_work_list.entries[i];
      if (!c.selected) continue;
      a = c.action;
    } else {
      a = &einw_work_list.entries[i];
      if (!a->selected) continue;
    }
    if (!a) continue;
    if (a->type == EINW_SPECIAL) ++n_special;
    if (a->type == EINW_EARTHQUAKE) ++n_earthquake;
  }
  const bool forced = force_accidental_situation && !by_load_cases;
  if (forced) n_special = n_earthquake = 0;  // the counts are not used then
  Tables t = {};
  switch (code) {
    case NCHW_RULE_DIN1055:
      if (ls == NCHW_ULTIMATE) {
        if (forced || n_special > 0) {
          if (!Din_Special(v, t)) return nullptr;
          Situation_Message(nullptr, S1, n_special > 1 ? M1 : std::initializer_list<const char*>{});
          Set_Psi(t, Din_Psi_1(), Din_Psi_2());
        } else if (n_earthquake > 0) {
          if (!Din_Special(v, t)) return nullptr;
          Situation_Message(nullptr, E1, n_earthquake > 1 ? ME : std::initializer_list<const char*>{});
          Set_Psi(t, Din_Psi_2(), Din_Psi_2());
        } else if (type->std_comb_type == 1) {
          Set_Gamma(t, DIN1045_gamma_sup1_linear_mued, DIN1045_gamma_inf1_linear_mued);
          Set_Psi(t, DIN1045_psi_mued, DIN1045_psi_mued);
        } else if (id == 71 || id == 72 || id == 124) {
          Set_Gamma(t, DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec);
          Set_Psi(t, Din_Psi_1(), Din_Psi_2());
        } else if (id == 81 || id == 82) {
          Set_Gamma(t, DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec);
          Set_Psi(t, Din_Psi_2(), Din_Psi_2());
        } else {
          if (!Din_Linear(v, t)) return nullptr;
          Set_Psi(t, DIN1045_psi_X, Din_Psi_0());
        }
      } else if (ls == NCHW_SERVICEABILITY && Valid_Comb_Type(ct)) {
        if (n_special > 0 || forced) Situation_Message("Warnung", W1);
        Din_Service(ct, t);
      } else {
        return nullptr;
      }
      break;
    case NCHW_RULE_EUROCODE:
      if (ls == NCHW_ULTIMATE) {
        if (id == 43) {
          if (n_special + n_earthquake > 0 || forced) Situation_Message("Warnung", W3);
          Set_Gamma(t, Eurocode_gamma_sup1_service, Eurocode_gamma_inf1_service);
          Set_Psi(t, Eurocode_psi_1, Eurocode_psi_2);
          Factor_Row* rows = Build(by_load_cases, t, count, 1);
          if (rows) Fatigue_Psi(by_load_cases, rows, *count);
          return rows;
        }
        if (forced || n_special > 0) {
          Situation_Message(nullptr, S1, n_special > 1 ? M2 : std::initializer_list<const char*>{});
          Set_Gamma(t, Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec);
          Set_Psi(t, Eurocode_psi_1, Eurocode_psi_2);
        } else if (n_earthquake > 0) {
          Situation_Message(nullptr, E1, n_earthquake > 1 ? ME : std::initializer_list<const char*>{});
          Set_Gamma(t, Eurocode_gamma_sup1_seismic, Eurocode_gamma_inf1_seismic);
          Set_Psi(t, Eurocode_psi_2_seismic, Eurocode_psi_2_seismic);
        } else if (id == 71 || id == 72 || id == 124 || Is_Annex_Rule_Type(id)) {
          Set_Gamma(t, Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec);
          Set_Psi(t, Eurocode_psi_1, Eurocode_psi_2);
        } else {
          Set_Gamma(t, Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm);
          Set_Psi(t, Eurocode_psi_X, Eurocode_psi_0);
        }
      } else if (ls == NCHW_SERVICEABILITY && Valid_Comb_Type(ct)) {
        if (n_special + n_earthquake > 0 || forced) Situation_Message("Warnung", W2);
        Ec_Service(ct, t);
      } else {
        return nullptr;
      }
      break;
    case NCHW_RULE_DIN18800:
      if (forced || n_special > 0) {
        Situation_Message(nullptr, S2, n_special > 1 ? M1 : std::initializer_list<const char*>{});
        Set_Gamma(t, DIN18800_gamma_sup1_spec, DIN18800_gamma_inf1_spec);
        Set_Psi(t, DIN18800_psi_H, DIN18800_psi_H);
      } else {
        Set_Gamma(t, DIN18800_gamma_sup1_norm, DIN18800_gamma_inf1_norm);
        Set_Psi(t, DIN18800_psi_N, DIN18800_psi_H);
      }
      break;
    case NCHW_RULE_CHARACTERISTIC:
      Old_Norm(id, t);
      break;
    default:
      return nullptr;
  }
  Factor_Row* rows = Build(by_load_cases, t, count, 1);
  if (rows && Is_Annex_Rule_Type(id)) Apply_Nad_Psi_Rule(by_load_cases, rows, *count);
  return rows;
}

Factor_Row* Select_Bridge_Factor_Rows(Nchw* nchw, int* count, int mode) {
  if (count) *count = 0;
  if (!nchw || !nchw->type) return nullptr;
  int counted = 0, n_earthquake = 0, n_accidental = 0;
  for (int i = 0; i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry& c = load_case_work_list.entries[i];
    if (!c.selected) continue;
    if (!c.folder || c.folder->kind <= 100) {
      ++counted;
      continue;
    }
    int cls = Classify_Bridge_Kind(c.folder->kind);
    if (cls == 0 || (mode & 1)) {
      ++counted;
      if (cls == 2) ++n_earthquake;
      if (cls == 1) ++n_accidental;
    } else {
      c.selected = 0;
    }
  }
  if (counted == 0) return nullptr;
  int variant = 0;
  if (n_earthquake == 0 && n_accidental > 0) {
    Message(nullptr, {"Die aktuelle Auswahl bewirkt eine ", "außergewöhnliche Bemessungssituation."});
    variant = 1;
  } else if (n_earthquake > 0 && n_accidental > 0) {
    Message("Warnung", {"Die aktuelle Auswahl enthält sowohl Sonderlasten als",
                        "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
                        "ist von der Norm nicht abgedeckt. Sie wird hier als",
                        "außergewöhnliche Bemessungssituation behandelt!"});
    variant = 1;
  } else if (n_earthquake > 0) {
    Message(nullptr, {"Die aktuelle Auswahl bewirkt eine ",
                      "Bemessungssituation vom Typ \"Erdbeben\"."});
    variant = 2;
  }
  Set_Factor_Variant(variant);
  int selected = 0;
  for (int i = 0; i < load_case_work_list.count; ++i)
    if (load_case_work_list.entries[i].selected) ++selected;
  Factor_Row* rows = selected > 0 ? New_Rows<Factor_Row>(selected) : nullptr;
  if (!rows) return nullptr;
  int kept = 0;
  for (int i = 0; i < load_case_work_list.count; ++i) {
    const Load_Case_Work_Entry& c = load_case_work_list.entries[i];
    if (!c.selected) continue;
    const bool bridge_kind = c.folder && c.folder->kind > 100;
    if (!mode && !bridge_kind) continue;
    Factor_Row r = {};
    r.number = c.number;
    if (bridge_kind)
      Get_Combination_Factors(nchw->type->id, c.folder->kind, nchw->options, &r.psi_dom,
                              &r.psi_sub, &r.gamma_sup, &r.gamma_inf);
    if (!mode && !((r.psi_dom > 0 || r.psi_sub > 0) && (r.gamma_sup > 0 || r.gamma_inf > 0)))
      continue;
    rows[kept++] = r;
  }
  if (count) *count = kept;
  if (kept == 0) {
    Free_Block(rows);
    return nullptr;
  }
  return rows;
}

void Apply_Nad_Psi_Rule(int basis, Factor_Row* rows, int count) {
  const EC1_Table_Set* ec1 = Get_NAD_EC1_Tables();
  if (!ec1 || !rows) return;
  for (int i = 0; i < count; ++i) {
    const Einw_Work_Entry* a = Find_Row_Action(basis, rows[i].number);
    if (!a || (a->type != EINW_VARIABLE && a->type != EINW_RESTRAINT)) continue;
    int value = a->psi_category == PSI_CATEGORY_WIND ? ec1->data_b : ec1->data_a;
    if (value == 2) rows[i].psi_dom = rows[i].psi_sub;
  }
}

// ---------------------------------------------------------------- collectives

Lkom_Row* Build_User_Lkom_Rows(int code, int leading, const double* gamma_inf,
                               const double* gamma_sup, const double* psi_dom,
                               const double* psi_sub, int* count, double x) {
  const bool imperfections = gen_calc_mode == 2;
  int selected = 0;
  for (int i = 0; i < load_case_work_list.count; ++i)
    if (load_case_work_list.entries[i].selected) ++selected;
  if (imperfections)
    for (int i = 0; i < imperfection_work_list.count; ++i)
      if (imperfection_work_list.entries[i].selected) ++selected;
  if (selected == 0) return nullptr;
  Lkom_Row* rows = New_Rows<Lkom_Row>(selected);
  if (!rows) {
    if (count) *count = 0;
    return nullptr;
  }
  int written = 0;
  for (int i = 0; i < load_case_work_list.count; ++i) {
    const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (!lc.selected || !lc.action) continue;
    const int c = lc.action->type, k = lc.action->psi_category, index = lc.action->index;
    if (!((c >= 1 && c <= 6) || c >= 99) || k < 0 || k > 10) continue;
    Lkom_Row r = {};
    r.number = lc.number;
    if (c == EINW_PERMANENT) {
      r.unfavourable = lc.in_use;
      r.gamma = lc.in_use ? gamma_sup[0] : gamma_inf[0];
      r.psi = 1;
    } else {
      r.unfavourable = 1;
      r.gamma = c >= 99 ? gamma_sup[5] : gamma_sup[c - 1];
      if (code == NCHW_RULE_DIN1055 || code == NCHW_RULE_EUROCODE) {
        if (c == EINW_VARIABLE || c == EINW_RESTRAINT) r.psi = index == leading ? psi_dom[k] : psi_sub[k];
        else r.psi = 1;
      } else if (code == NCHW_RULE_DIN18800) {
        r.psi = c == EINW_SPECIAL ? 1 : leading == 1 ? psi_dom[k] : psi_sub[k];
      } else {
        r.psi = 1;
      }
    }
    r.gamma *= x;
    const bool known = code == NCHW_RULE_DIN1055 || code == NCHW_RULE_EUROCODE ||
                       code == NCHW_RULE_DIN18800;
    r.factor = known ? r.psi * r.gamma : r.gamma;
    rows[written++] = r;
  }
  if (imperfections)
    for (int i = 0; i < imperfection_work_list.count; ++i) {
      const Imperfection_Work_Entry& imp = imperfection_work_list.entries[i];
      if (!imp.selected) continue;
      rows[written++] = Lkom_Row{-imp.number, 0, 1, 1, 1};
    }
  if (count) *count = written;
  if (written == 0) {
    Free_Block(rows);
    return nullptr;
  }
  return rows;
}

Lkom_Row* Build_Bridge_Lkom_Rows(Nchw_Type* type, int* count, int leading) {
  int selected = 0;
  for (int i = 0; i < load_case_work_list.count; ++i)
    if (load_case_work_list.entries[i].selected) ++selected;
  if (selected == 0 || !type) return nullptr;
  Lkom_Row* rows = New_Rows<Lkom_Row>(selected);
  if (!rows) {
    if (count) *count = 0;
    return nullptr;
  }
  const int* options = udef_dialog_nchw ? udef_dialog_nchw->options : nullptr;
  int written = 0;
  for (int i = 0; i < load_case_work_list.count; ++i) {
    const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (!lc.selected) continue;
    Lkom_Row r = {};
    r.number = lc.number;
    if (lc.folder && lc.folder->kind > 100) {
      double dom = 0, sub = 0, sup = 0, inf = 0;
      Get_Combination_Factors(type->id, lc.folder->kind, options, &dom, &sub, &sup, &inf);
      r.unfavourable = 1;
      r.gamma = sup;
      if (lc.action && lc.action->type == EINW_PERMANENT && lc.in_use == 0) {
        r.unfavourable = 0;
        r.gamma = inf;
      }
      r.psi = lc.action && lc.action->index == leading ? dom : sub;
      r.factor = r.psi * r.gamma;
    }
    rows[written++] = r;
  }
  if (count) *count = written;
  return rows;
}

Lkom_Row* Select_Lkom_Factor_Rows(Nchw_Type* type, int* count, int code, int leading, int ls,
                                  int ct, int v) {
  if (count) *count = 0;
  if (!type || !(type->lkom_mask & (1 << nchw_editor_mode))) return nullptr;
  const int id = type->id;
  // Special (m) and earthquake (o) load cases, counted up to 2.
  int m = 0, o = 0;
  for (int i = 0; i < load_case_work_list.count && m < 2 && o < 2; ++i) {
    const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (!lc.selected || !lc.action) continue;
    if (lc.action->type == EINW_SPECIAL) ++m;
    if (lc.action->type == EINW_EARTHQUAKE) ++o;
  }
  const auto no_more = std::initializer_list<const char*>{};
  Tables t = {};
  double x = 1;
  switch (code) {
    case NCHW_RULE_DIN1055:
      if (ls == NCHW_ULTIMATE) {
        if (m > 0) {
          if (!Din_Special(v, t)) return nullptr;
          Situation_Message(nullptr, S1, m == 2 ? M2 : no_more);
          Set_Psi(t, Din_Psi_1(), Din_Psi_2());
        } else if (o > 0) {
          if (!Din_Special(v, t)) return nullptr;
          Situation_Message(nullptr, E1);
          Set_Psi(t, Din_Psi_2(), Din_Psi_2());
        } else if (type->std_comb_type == 1) {
          Set_Gamma(t, DIN1045_gamma_sup1_linear_mued, DIN1045_gamma_inf1_linear_mued);
          Set_Psi(t, DIN1045_psi_mued, DIN1045_psi_mued);
        } else if (id == 71 || id == 72 || id == 124) {
          Set_Gamma(t, DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec);
          Set_Psi(t, Din_Psi_1(), Din_Psi_2());
        } else if (id == 81 || id == 82) {
          Set_Gamma(t, DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec);
          Set_Psi(t, Din_Psi_2(), Din_Psi_2());
        } else {
          // Nonlinear analysis takes the nonlinear upper factors.
          if (!(gen_calc_mode == 2 ? Din_Nonlinear(v, t) : Din_Linear(v, t))) return nullptr;
          Set_Psi(t, DIN1045_psi_X, Din_Psi_0());
        }
      } else if (ls == NCHW_SERVICEABILITY && Valid_Comb_Type(ct)) {
        if (m > 0) Situation_Message("Warnung", W1);
        Din_Service(ct, t);
      } else {
        return nullptr;
      }
      break;
    case NCHW_RULE_EUROCODE:
      if (ls == NCHW_ULTIMATE) {
        if (id == 43) {
          if (m > 0 || o > 0) Situation_Message("Warnung", W3);
          Lkom_Row* rows = Build_User_Lkom_Rows(NCHW_RULE_EUROCODE, leading,
                                                Eurocode_gamma_inf1_service,
                                                Eurocode_gamma_sup1_service, Eurocode_psi_1,
                                                Eurocode_psi_2, count, 1);
          for (int i = 0; rows && i < *count; ++i) {
            const Load_Case_Work_Entry* lc = Find_Load_Case_Work_Entry(rows[i].number);
            if (rows[i].number > 0 && lc && lc->action && lc->action->fatigue) {
              rows[i].psi = 1;
              rows[i].factor = rows[i].gamma;
            }
          }
          return rows;
        }
        if (Is_Annex_Rule_Type(id)) {
          Set_Gamma(t, Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec);
          Set_Psi(t, Eurocode_psi_1, Eurocode_psi_2);
        } else if (m > 0) {
          Situation_Message(nullptr, S1, m == 2 ? M2 : no_more);
          Set_Gamma(t, Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec);
          Set_Psi(t, Eurocode_psi_1, Eurocode_psi_2);
        } else if (o > 0) {
          Situation_Message(nullptr, E1);
          Set_Gamma(t, Eurocode_gamma_sup1_seismic, Eurocode_gamma_inf1_seismic);
          Set_Psi(t, Eurocode_psi_2_seismic, Eurocode_psi_2_seismic);
        } else {
          Set_Gamma(t, Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm);
          Set_Psi(t, Eurocode_psi_X, Eurocode_psi_0);
        }
      } else if (ls == NCHW_SERVICEABILITY && Valid_Comb_Type(ct)) {
        if (m > 0) Situation_Message("Warnung", W1);
        Ec_Service(ct, t);
      } else {
        return nullptr;
      }
      break;
    case NCHW_RULE_DIN18800:
      if (m > 0) {
        Situation_Message(nullptr, S2, m == 2 ? M2 : no_more);
        Set_Gamma(t, DIN18800_gamma_sup1_spec, DIN18800_gamma_inf1_spec);
        Set_Psi(t, DIN18800_psi_H, DIN18800_psi_H);
      } else {
        Set_Gamma(t, DIN18800_gamma_sup1_norm, DIN18800_gamma_inf1_norm);
        Set_Psi(t, DIN18800_psi_N, DIN18800_psi_H);
      }
      break;
    case NCHW_RULE_CHARACTERISTIC:
      t.gamma_sup = id == 2                ? gamma_altenorm_NCHW002_sup
                    : id == 1 || id == 9   ? gamma_altenorm_NCHW001_sup
                                           : gamma_altenorm_allways_sup;
      t.gamma_inf = gamma_altenorm_allways_inf;
      Set_Psi(t, DIN1045_psi_X, DIN1045_psi_X);
      x = type->scale;
      break;
    case NCHW_RULE_DIN1072:
    case NCHW_RULE_BRIDGE:
      return udef_dialog_nchw ? Build_Bridge_Lkom_Rows(type, count, leading) : nullptr;
    default:
      return nullptr;
  }
  Lkom_Row* rows = Build_User_Lkom_Rows(code, leading, t.gamma_inf, t.gamma_sup, t.psi_dom,
                                        t.psi_sub, count, x);
  if (!rows) return nullptr;
  if (Is_Annex_Rule_Type(id)) {
    if (const EC1_Table_Set* ec1 = Get_NAD_EC1_Tables()) {
      for (int i = 0; i < *count; ++i) {
        const Load_Case_Work_Entry* lc = Find_Load_Case_Work_Entry(rows[i].number);
        if (rows[i].number <= 0 || !lc || !lc->action) continue;
        const Einw_Work_Entry* a = lc->action;
        if (a->index != leading || (a->type != EINW_VARIABLE && a->type != EINW_RESTRAINT) ||
            a->psi_category < 0 || a->psi_category > 10)
          continue;
        int value = a->psi_category == PSI_CATEGORY_WIND ? ec1->data_b : ec1->data_a;
        if (value == 2) rows[i].psi = t.psi_sub[a->psi_category];
        rows[i].factor = rows[i].psi * rows[i].gamma;
      }
    }
  }
  for (int i = 0; i < *count; ++i)
    if (rows[i].factor == 0) {
      Message(nullptr, {"Gemäß Anwendung der aktuellen Norm", "ergeben sich einige Faktoren zu 0!",
                        " ", "Bitte überprüfen Sie die entsprechenden Zeilen."});
      break;
    }
  return rows;
}

// ---------------------------------------------------------------- kmod

namespace {

int Extr_Kmod(const Extr* extr, int category, double& kmod) {
  if (!extr || !extr->rows) return 0;
  for (int i = 0; i < extr->n_rows; ++i) {
    const Einw_Work_Entry* a = Find_Row_Action(extr->basis, extr->rows[i].number);
    if (a && a->type == category) {
      kmod_action = const_cast<Einw_Work_Entry*>(a);
      kmod = Get_Einw_Kmod(a->kled);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int Get_Extr_Special_Kmod(const Extr* extr) { return Extr_Kmod(extr, EINW_SPECIAL, special_kmod); }
int Get_Extr_Earthquake_Kmod(const Extr* extr) {
  return Extr_Kmod(extr, EINW_EARTHQUAKE, earthquake_kmod);
}
