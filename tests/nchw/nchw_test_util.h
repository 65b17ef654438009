// Fixture helpers of the verification tests: a clean verification side and
// national-annex store for every test, work lists filled as an export of
// the actions editor fills them, and verification types.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "actions/einw_model.h"
#include "common/memory.h"
#include "nachweise/bridge_factors.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "nachweise/nchw_work_lists.h"
#include "nad/nad_active.h"

// A bridge-specific folder of the kind code (101 + its type) holding count
// load cases in the load structure, for the catalogue's counts.
inline void Add_Load_Cases_Of_Kind(int kind_code, int count) {
  Load_Case_Folder* folder = Create_Load_Case_Folder();
  folder->kind = FOLDER_BRIDGE;
  folder->bridge_type = kind_code - 101;
  for (int i = 0; i < count; ++i) {
    Load_Case* c = Create_Load_Case();
    c->id = ++load_structure.load_case_last_id;
    c->number = c->id;
    c->folder = folder;
  }
}

struct Test_Action {
  int number;
  int type;  // category code 1..5, 99, 100
  int psi_category;
  int fatigue = 0;
  int kled = 2;
};
struct Test_Folder {
  const char* name;
  int action_index;
  int parent_code;
  int kind;
};
struct Test_Load_Case {
  int number;
  int action_index;
  int group_code;  // >= 0 user group; ~k the folder with own code k
};

inline void Export_Test_Structure(const std::vector<Test_Action>& actions,
                                  const std::vector<Test_Folder>& folders = {},
                                  const std::vector<Test_Load_Case>& load_cases = {},
                                  const std::vector<int>& imperfections = {}) {
  Create_Einw_Work_List(static_cast<int>(actions.size()));
  for (const Test_Action& a : actions)
    Append_Einw_Work_Entry(a.number, "Einwirkung", a.type, a.psi_category, a.fatigue, a.kled, 1);
  Create_Folder_Work_List(static_cast<int>(folders.size()));
  for (std::size_t i = 0; i < folders.size(); ++i)
    Append_Folder_Work_Entry(folders[i].name, folders[i].action_index, folders[i].parent_code,
                             folders[i].kind, static_cast<int>(i));
  Create_Load_Case_Work_List(static_cast<int>(load_cases.size()));
  for (const Test_Load_Case& c : load_cases)
    Append_Load_Case_Work_Entry(c.number, "Lastfall", c.action_index, c.group_code);
  Create_Imperfection_Work_List(static_cast<int>(imperfections.size()));
  for (int number : imperfections) Append_Imperfection_Work_Entry(number, "Imperfektion");
  Link_Work_List_Folders();
}

inline Nchw_Type* Add_Test_Type(int id, int std_rule, int std_limit_state = 1,
                                int std_comb_type = 1) {
  auto* t = static_cast<Nchw_Type*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "type", 1, sizeof(Nchw_Type)));
  t->id = id;
  t->extr_mask = t->lkom_mask = 1;
  t->std_rule = t->rule_mask = std_rule;
  t->std_limit_state = t->limit_state_mask = std_limit_state;
  t->std_comb_type = t->comb_type_mask = std_comb_type;
  t->calc_mode = 1;
  t->scale = 1;
  t->prev = nchw_types.tail;
  if (nchw_types.tail) nchw_types.tail->next = t;
  else nchw_types.head = t;
  nchw_types.tail = t;
  ++nchw_types.count;
  nchw_types.loaded = 1;
  return t;
}

inline Nchw* Add_Test_Nchw(Nchw_Type* type, int number = 1, int flags = 1) {
  Nchw* n = Create_Nchw();
  n->type = type;
  n->number = number;
  n->flags = flags;
  Set_Padded_Name(n->name, "Nachweis", NCHW_NAME_LENGTH);
  return n;
}

// Everything the verification side keeps, back to program start; the
// store reads the shipped "Deutschland" set.
class Nchw_Test : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    Free_Nchw_Types();
    Free_Nchw_Work_Lists();
    Reset_Nchw_Factor_Tables();
    Set_Nchw_Global_Defaults(&nchw_settings);
    Reset_Nchw_Host_Settings();
    Reset_Bridge_Factor_State();
    Free_Einw_Structure();
    factor_messages_off = 0;
    force_accidental_situation = 0;
    gen_calc_mode = 0;
    nchw_editor_mode = 0;
    udef_dialog_nchw = nullptr;
    Reset_NAD_Store();
    Set_NAD_Quiet_Mode(1);
    setenv("DATA", (std::string(TORVA_SOURCE_DIR) + "/data").c_str(), 1);
    unsetenv("VEVU");
    unsetenv("EXEC");
    unsetenv("KAV_APPLICATION");
    unsetenv("KAV_PRIVATE_DATAPATH");
  }
};

// What a call writes to standard error (the headless message boxes).
template <typename Call>
std::string Messages_Of(Call call) {
  testing::internal::CaptureStderr();
  call();
  return testing::internal::GetCapturedStderr();
}
