#include "fuzz/structure_file.h"

#include <cstdlib>

#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "actions/einw_print.h"
#include "actions/einw_queries.h"
#include "fuzz/fuzz_support.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_work_lists.h"

namespace fuzz {

void Reset_Structure_State() {
  Free_Einw_Structure();
  for (int g = 0; g < ALT_GROUP_COUNT; ++g) Set_Alt_Group_Name(g, "");
  load_structure.norm_type = 0;
  load_structure.imperfection_types = 3;
  Reset_Einw_Editor_Settings();
  Reset_Einw_Hooks();
  Free_All_Nchw();
  Reset_Lkom_Generator();
  Free_Nchw_Work_Lists();
  Set_Nchw_Global_Defaults(&nchw_settings);
  Set_Nchw_Snow_Setting(0);
}

void Use_Load_Structure() {
  Export_Einw_Structure(0);
  Discard([](std::FILE* out) { Print_Einw_Structure(out); });
  for (const Load_Case* l = load_structure.load_case_head; l; l = l->next) {
    int number = 0, superposition = 0, group = 0, einw_number = 0;
    char name[32], einw_name[32], type_text[EINW_TYPE_TEXT_SIZE];
    Describe_Load_Case(l->id, &number, name, &superposition, &group, &einw_number, einw_name, type_text);
    char* label = nullptr;
    int kind = 0;
    Get_Load_Case_Info(l->id, &label, &number, &kind, &group);
  }
}

std::FILE* Open_For_Reading(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "r");
  Check(f != nullptr, "the structure file does not open");
  return f;
}

void Check_Sections_Round_Trip(const std::string& bytes, const Sections_Read& first,
                               const Read_And_Write& read_and_write, const char* const names[3]) {
  Sections_Read second;
  const std::string again = read_and_write(bytes, &second);
  const std::string section(names[0]);
  if (first.main_present && !second.main_complete) Report((section + " does not read back whole").c_str(), bytes, "");
  if (first.args != second.args) Report((std::string(names[1]) + " does not read back").c_str(), bytes, "");
  if (first.state != second.state) Report((std::string(names[2]) + " does not read back").c_str(), bytes, "");
  auto through_file = [&](const std::string& form) {
    Sections_Read third;
    return read_and_write(form, &third);
  };
  if (!Same_Record(bytes, again, through_file)) Report("the sections read back differently", bytes, again);
}

}  // namespace fuzz
