// Settings, hooks and callbacks of the actions editor, its configuration
// record and the export of the load structure to the verification side.
#include "actions/einw_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actions/einw_links.h"
#include "actions/einw_model.h"
#include "actions/einw_tree.h"
#include "actions/load_wizard.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "nachweise/nchw_work_lists.h"

namespace {

const Einw_Editor_Settings start_settings = {
    .selected_einw_id = -1,
    .selected_load_case_id = -1,
    .selected_imperfection_id = -1,
    .protected_einw_id = -1,
    .protected_load_case_id = -1,
    .protected_imperfection_id = -1,
    .help_id = "XEINW_GLOBAL",
    .einw_remarks = 0,
    .folder_remarks = 0,
    .load_case_remarks = 0,
    .imperfection_remarks = 0,
    .fatigue_switch = 0,
    .kled_switch = 0,
    .load_case_limit = -1,
    .program_name = "",
    .import_callback = nullptr,
    .load_image_callback = nullptr,
};

void no_section(std::FILE*) {}
void* no_user_data(void) { return nullptr; }
void free_user_data(void* data) { std::free(data); }

// Copies at most max characters of text into buffer (max + 1 bytes at
// least); the texts are written quoted, so the bytes a quoted text cannot
// carry become blanks.
void copy_text(char* buffer, const char* text, int max) {
  int n = 0;
  if (text)
    for (; n < max && text[n]; ++n) buffer[n] = text[n];
  buffer[n] = '\0';
  Blank_Unquotable_Bytes(buffer, 0);
}

}  // namespace

Einw_Editor_Settings einw_editor_settings = start_settings;

const Einw_Editor_Args default_einw_editor_args = {0, -1, -1, -1, -1, -1, -1,
                                                   0, nullptr, 0, nullptr, 0, nullptr};

void (*Notify_No_Einw_Section)(std::FILE*) = no_section;
void* (*Create_Load_Case_User_Data)(void) = no_user_data;
void* (*Create_Imperfection_User_Data)(void) = no_user_data;
void (*Free_Load_Case_User_Data)(void*) = free_user_data;
void (*Free_Imperfection_User_Data)(void*) = free_user_data;

void Reset_Einw_Hooks(void) {
  Notify_No_Einw_Section = no_section;
  Create_Load_Case_User_Data = no_user_data;
  Create_Imperfection_User_Data = no_user_data;
  Free_Load_Case_User_Data = free_user_data;
  Free_Imperfection_User_Data = free_user_data;
}

void Reset_Einw_Editor_Settings(void) { einw_editor_settings = start_settings; }

// ---- settings

void Set_Einw_Norm_And_Imperfection_Types(int norm_type, int types) {
  load_structure.norm_type = norm_type;
  load_structure.imperfection_types = types;
}

void Set_Einw_Help_Id(const char* text) {
  if (text) copy_text(einw_editor_settings.help_id, text, EINW_HELP_ID_SIZE - 1);
}

void Set_Remark_Switches(int einw, int folder, int load_case, int imperfection) {
  einw_editor_settings.einw_remarks = einw;
  einw_editor_settings.folder_remarks = folder;
  einw_editor_settings.load_case_remarks = load_case;
  einw_editor_settings.imperfection_remarks = imperfection;
}

void Set_Fatigue_Switch(int on) { einw_editor_settings.fatigue_switch = on; }
void Set_Kled_Switch(int on) { einw_editor_settings.kled_switch = on; }

void Set_Load_Case_Limit_And_Program_Name(int limit, const char* name) {
  einw_editor_settings.load_case_limit = limit;
  copy_text(einw_editor_settings.program_name, name, EINW_PROGRAM_NAME_SIZE - 1);
}

namespace {
int exchange(int* slot, int value) {
  int previous = *slot;
  *slot = value;
  return previous;
}
}  // namespace

int Set_Selected_Einw_Id(int id) { return exchange(&einw_editor_settings.selected_einw_id, id); }
int Set_Selected_Load_Case_Id(int id) {
  return exchange(&einw_editor_settings.selected_load_case_id, id);
}
int Set_Selected_Imperfection_Id(int id) {
  return exchange(&einw_editor_settings.selected_imperfection_id, id);
}
int Get_Selected_Einw_Id(void) { return einw_editor_settings.selected_einw_id; }
int Get_Selected_Load_Case_Id(void) { return einw_editor_settings.selected_load_case_id; }
int Get_Selected_Imperfection_Id(void) { return einw_editor_settings.selected_imperfection_id; }

void Set_Load_Case_Import_Callback(void (*callback)(void)) {
  einw_editor_settings.import_callback = callback;
}

void Set_Load_Image_Count_Callback(int (*callback)(int)) {
  einw_editor_settings.load_image_callback = callback;
}

void Refresh_Load_Image_Counts(void) {
  int (*callback)(int) = einw_editor_settings.load_image_callback;
  if (!callback) return;
  for (Load_Case* l = load_structure.load_case_head; l; l = l->next)
    l->load_images = callback(l->id);
}

int Get_Einw_Editor_Config(Einw_Editor_Config* config) {
  if (!config) return 0;
  const Einw_Editor_Settings& s = einw_editor_settings;
  std::memset(config, 0, sizeof *config);
  config->norm_type = load_structure.norm_type;
  config->imperfection_types = load_structure.imperfection_types;
  Get_Load_Scheme_Flags(config->scheme_flags, &config->selected_scheme, &config->scheme_count,
                        EINW_SCHEME_FLAG_COUNT);
  config->einw_remarks = s.einw_remarks;
  config->folder_remarks = s.folder_remarks;
  config->load_case_remarks = s.load_case_remarks;
  config->imperfection_remarks = s.imperfection_remarks;
  config->fatigue_switch = s.fatigue_switch;
  config->kled_switch = s.kled_switch;
  copy_text(config->help_id, s.help_id, EINW_CONFIG_TEXT_SIZE - 1);
  config->load_case_limit = s.load_case_limit;
  copy_text(config->program_name, s.program_name, EINW_CONFIG_TEXT_SIZE - 1);
  return 1;
}

int Set_Einw_Editor_Config(const Einw_Editor_Config* config) {
  if (!config) return 0;
  Einw_Editor_Settings& s = einw_editor_settings;
  load_structure.norm_type = config->norm_type;
  load_structure.imperfection_types = config->imperfection_types;
  int count = config->scheme_count;
  if (count > EINW_SCHEME_FLAG_COUNT) count = EINW_SCHEME_FLAG_COUNT;
  Set_Load_Scheme_Flags(config->scheme_flags, config->selected_scheme, count);
  Set_Remark_Switches(config->einw_remarks, config->folder_remarks, config->load_case_remarks,
                      config->imperfection_remarks);
  s.fatigue_switch = config->fatigue_switch;
  s.kled_switch = config->kled_switch;
  // The record's texts may come unterminated from a host: copy_text reads
  // no further than the shorter setting.
  static_assert(EINW_HELP_ID_SIZE <= EINW_CONFIG_TEXT_SIZE &&
                EINW_PROGRAM_NAME_SIZE <= EINW_CONFIG_TEXT_SIZE);
  copy_text(s.help_id, config->help_id, EINW_HELP_ID_SIZE - 1);
  s.load_case_limit = config->load_case_limit;
  copy_text(s.program_name, config->program_name, EINW_PROGRAM_NAME_SIZE - 1);
  return 1;
}

const Tree_Image* Get_Einw_Tree_Icon(void) { return Get_Einw_Tree_Image(0); }
const Tree_Image* Get_Marked_Load_Case_Tree_Icon(void) { return Get_Einw_Tree_Image(9); }

void Free_Einw_Args(Einw_Editor_Args* args) {
  if (args) Free_Memory(__FILE__, __LINE__, "Einw_Editor_Args", args);
}

// ---- export

int Export_Einw_Structure(int only_with_load_images) {
  Load_Structure& s = load_structure;
  Refresh_Load_Image_Counts();
  // The places of the actions, asked for every folder and load case.
  Einw_Links links;
  Build_Einw_Links(&links);

  Create_Einw_Work_List(s.einw_count);
  for (const Einw* e = s.einw_head; e; e = e->next) {
    int code = e->category <= 5 ? e->category : e->category == 6 ? 99 : 100;
    Append_Einw_Work_Entry(e->number, e->name, code, Add_Held_To_Int(e->type, -1), e->fatigue,
                           e->kled, e->kled_auto);
  }

  Number_Folders_In_List_Order();
  Create_Folder_Work_List(s.folder_count);
  for (const Load_Case_Folder* f = s.folder_head; f; f = f->next)
    Append_Folder_Work_Entry(f->name, Einw_Link_Place(links, f->einw),
                             f->parent ? f->parent->seq - 1 : -1, Get_Folder_Kind_Code(f),
                             f->seq - 1);

  Create_Load_Case_Work_List(s.load_case_count);
  for (const Load_Case* l = s.load_case_head; l; l = l->next) {
    if (!l->einw) continue;
    if (only_with_load_images && l->load_images == 0) continue;
    int group = l->folder                                     ? -l->folder->seq
                : l->superposition == SUPERPOSITION_ALTERNATIVE ? l->alt_group
                                                                : 0;
    Append_Load_Case_Work_Entry(l->number, l->name, Einw_Link_Place(links, l->einw), group);
  }

  Create_Imperfection_Work_List(s.imperfection_count);
  for (const Imperfection* i = s.imperfection_head; i; i = i->next)
    Append_Imperfection_Work_Entry(i->number, i->name);

  return Link_Work_List_Folders();
}
