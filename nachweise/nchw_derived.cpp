// Automatic extremization rules and the rebuild of derived data.
#include "nachweise/nchw_derived.h"

#include "actions/einw_model.h"
#include "common/memory.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_object_selection.h"
#include "nachweise/nchw_work_lists.h"

bool Needs_Automatic_Extr(const Nchw* nchw) {
  if (!(nchw_settings.settings_flags & 0x20) || !nchw || !nchw->type) return false;
  const Nchw_Type* t = nchw->type;
  if (t->limit_state_mask != 1 || t->rule_mask != 2 || !(t->calc_mode & 1)) return false;
  if (t->id == 81 || t->id == 82 || t->id == 43 || t->id == 224) return false;
  return nchw_settings.auto_extr_bits != 0;
}

namespace {

// Selects the actions of categories 1 to 5 and, when given, one more
// category code; the others are deselected. True when an action of the
// extra code exists.
bool Mark_Actions(int extra_code) {
  bool found = false;
  for (int i = 0; i < einw_work_list.count; ++i) {
    Einw_Work_Entry& a = einw_work_list.entries[i];
    bool basic = a.type >= 1 && a.type <= 5;
    bool extra = extra_code != 0 && a.type == extra_code;
    a.selected = basic || extra ? 1 : 0;
    if (extra) found = true;
  }
  return found;
}

void Free_Rows(Factor_Row* rows) {
  if (rows) Free_Memory(__FILE__, __LINE__, "rows", rows);
}

Extr* Make_Automatic_Rule(Nchw* nchw, int bit, const char* name) {
  Extr* e = Prepend_Extr(nchw);
  if (!e) return nullptr;
  ++nchw->n_extr;
  Set_Padded_Name(e->name, name, NCHW_RULE_NAME_LENGTH);
  e->kind = EXTR_STANDARD;
  e->auto_bit = bit;
  e->rule = e->std_rule = NCHW_RULE_EUROCODE;
  e->basis = e->std_basis = 0;
  e->limit_state = e->std_limit_state = NCHW_ULTIMATE;
  e->comb_type = e->std_comb_type = 0;
  e->situation = e->std_situation = 0;
  e->tree_item = 0;
  int count = 0;
  e->rows = Select_Factor_Rows(nchw, &count, NCHW_RULE_EUROCODE, 0, NCHW_ULTIMATE, 0, 0);
  e->n_rows = e->rows ? count : 0;
  return e;
}

}  // namespace

void Build_Automatic_Extr(Nchw* nchw) {
  if (!nchw) return;
  if (current_extr) Clear_Extr_Panel();
  for (Extr* e = nchw->extr_head; e;) {
    Extr* next = e->next;
    if (e->kind == EXTR_STANDARD) Free_Extr(e);
    e = next;
  }
  factor_messages_off = 1;
  const int bits = nchw_settings.auto_extr_bits;
  const bool actions = einw_work_list.count > 0;
  // Each rule goes to the head, so the last made (persistent) stands first.
  if (bits & AUTO_EXTR_EARTHQUAKE) {
    if (actions && Mark_Actions(EINW_EARTHQUAKE))
      Make_Automatic_Rule(nchw, AUTO_EXTR_EARTHQUAKE, "automatisch (Erdbeben)");
  }
  if (bits & AUTO_EXTR_NDT) {
    int snow = 0;
    bool found = false;
    if (actions) {
      Mark_Actions(0);
      for (int i = 0; i < einw_work_list.count; ++i) {
        const Einw_Work_Entry& a = einw_work_list.entries[i];
        if (a.type == EINW_VARIABLE && a.psi_category == PSI_CATEGORY_SNOW) {
          snow = a.number;
          found = true;
        }
      }
    }
    if (found) {
      // Snow in the North German Plain counts as an accidental action.
      force_accidental_situation = 1;
      Extr* e = Make_Automatic_Rule(nchw, AUTO_EXTR_NDT, "automatisch (NdT)");
      force_accidental_situation = 0;
      if (e)
        for (int i = 0; i < e->n_rows; ++i)
          if (e->rows[i].number == snow) {
            e->rows[i].psi_dom = 1.0;
            e->rows[i].psi_sub = 1.0;
            e->rows[i].gamma_sup = 2.3;
            e->rows[i].gamma_inf = 0;
          }
    }
  }
  if (bits & AUTO_EXTR_ACCIDENTAL) {
    if (actions && Mark_Actions(EINW_SPECIAL))
      Make_Automatic_Rule(nchw, AUTO_EXTR_ACCIDENTAL, "automatisch (ag Bs)");
  }
  if (bits & AUTO_EXTR_PERSISTENT) {
    if (actions) Mark_Actions(0);
    Make_Automatic_Rule(nchw, AUTO_EXTR_PERSISTENT, "automatisch (suv Bs)");
  }
  int number = 0;
  for (Extr* e = nchw->extr_head; e; e = e->next) e->number = ++number;
}

namespace {

int Refresh_Derived_Data(bool run_generation_rules) {
  if (load_case_work_list.count == 0) return 0;
  Clear_Nchw_Tree(0);
  int changed = 0;
  for (Nchw* n = nchw_list.head; n; n = n->next) {
    if (Needs_Automatic_Extr(n)) {
      Build_Automatic_Extr(n);
    } else if (n->type) {
      for (Extr* e = n->extr_head; e; e = e->next) {
        if (e->kind != EXTR_STANDARD) continue;
        int count = 0, code = e->rule, basis = 0, limit_state = 0, comb_type = 0;
        Factor_Row* rows =
            Select_Nchw_Factor_Rows(n, &count, &code, &basis, &limit_state, &comb_type);
        if (!rows) count = 0;
        if (!changed && Compare_Factor_Rows(e->rows, e->n_rows, rows, count)) changed = 1;
        Free_Rows(e->rows);
        e->rows = rows;
        e->n_rows = count;
        e->rule = e->std_rule = code;
      }
    }
    for (Lkom_Gen_Rule* g = n->gen_head; g && run_generation_rules; g = g->next) {
      Run_Stored_Lkom_Gen_Rule(g);
      Store_Lkom_Gen_Rule(n, g);
      Reset_Generation_State();
      changed = 1;
    }
    const int kinds = Count_Nchw_Object_Kinds(n);
    for (int i = 0; i < kinds; ++i)
      if (n->selection_mode[i] == 2)
        n->selection[i] = Normalize_Nchw_Object_Selection(n->selection[i], n->type->object_kind[i]);
  }
  Build_Nchw_Tree(0);
  if (nchw_tree) redrawTreeView(nchw_tree);
  return changed;
}

}  // namespace

int Update_Nchw_Derived_Data(void) { return Refresh_Derived_Data(true); }

void Prepare_Nchw_Output(void) {
  Copy_Nad_Psi_Tables();
  Refresh_Derived_Data(false);
  Refresh_Current_Extr_Panel();
}
