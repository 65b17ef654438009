// Host entry points of the verification side.
#include "nachweise/nchw_host.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "common/text_tools.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_panels.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

namespace {

const char* const default_def_file = "nachweis.def";
const char* const default_val_file = "nachweis.val";

Nchw_Host_Settings Start_Host_Settings() {
  Nchw_Host_Settings s;
  std::memset(&s, 0, sizeof s);
  s.export_extr = 1;
  s.max_lkoms = -1;
  std::snprintf(s.def_file_name, sizeof s.def_file_name, "%s", default_def_file);
  std::snprintf(s.val_file_name, sizeof s.val_file_name, "%s", default_val_file);
  std::snprintf(s.global_help_key, sizeof s.global_help_key, "%s", "XNCHW_GLOBAL");
  s.print_options = s.print_tables = s.print_objects = 1;
  s.print_lkom_overview = 1;
  return s;
}

// A text the host hands over, kept in its field (size bytes): it is written
// quoted (the state section) or into a line of the listing, so the bytes a
// quoted text cannot carry, line breaks among them, become blanks, as they
// do in the texts read from the sections.
void Copy_Host_Text(const char* text, char* field, std::size_t size) {
  Copy_Trimmed_String(text, field, static_cast<int>(size), 0);
  Blank_Unquotable_Bytes(field, 0);
}

// A name of a file in the private data folder: the name alone, which the
// reader puts behind the folder. One the file-name check refuses (a
// separator, a drive's colon, "." or ".."), one with a byte a quoted text
// cannot carry, or none at all, is refused and the current one stays; so
// is one longer than the field.
bool Is_Plain_File_Name(const char* name) {
  if (!*name || !Check_File_Name(name, 0)) return false;
  for (const char* p = name; *p; ++p)
    if (Is_Unquotable_Byte(static_cast<unsigned char>(*p), 0)) return false;
  return true;
}

int Set_File_Name(char* field, std::size_t size, const char* name, const char* fallback) {
  if (!name) name = fallback;
  if (!Is_Plain_File_Name(name) || std::strlen(name) > size - 1) return 0;
  std::snprintf(field, size, "%s", name);
  return 1;
}

}  // namespace

Nchw_Host_Settings nchw_host = Start_Host_Settings();

void Reset_Nchw_Host_Settings(void) { nchw_host = Start_Host_Settings(); }

int Edit_Nchw(void) { return Run_Nchw_Editor(nullptr); }
int Refresh_Nchw(void) { return Update_Nchw_Derived_Data(); }

int Get_Nchw_Editor_Config(Nchw_Editor_Config* c) {
  if (!c) return 0;
  std::memset(c, 0, sizeof *c);
  c->settings_flags = nchw_settings.settings_flags;
  Get_Lkom_Count_Limits(&c->lkom_limits[0], &c->lkom_limits[1], &c->lkom_limits[2],
                        &c->lkom_limits[3]);
  c->remarks_enabled = nchw_host.remarks_enabled;
  Get_Gen_Defaults(&c->gen_defaults[0], &c->gen_defaults[1], &c->gen_defaults[2],
                   &c->gen_defaults[3], &c->gen_defaults[4]);
  c->auto_gen_rule = nchw_host.auto_gen_rule;
  Copy_Trimmed_String(nchw_host.def_file_name, c->def_file_name, sizeof c->def_file_name, 0);
  Copy_Trimmed_String(nchw_host.val_file_name, c->val_file_name, sizeof c->val_file_name, 0);
  c->export_extr = nchw_host.export_extr;
  Copy_Trimmed_String(nchw_host.global_help_key, c->global_help_key, sizeof c->global_help_key, 0);
  c->max_lkoms = nchw_host.max_lkoms;
  Copy_Trimmed_String(nchw_host.program_name, c->program_name, sizeof c->program_name, 0);
  return 1;
}

int Set_Nchw_Editor_Config(const Nchw_Editor_Config* c) {
  if (!c) return 0;
  nchw_settings.settings_flags = c->settings_flags;
  Set_Lkom_Count_Limits(c->lkom_limits[0], c->lkom_limits[1], c->lkom_limits[2],
                        c->lkom_limits[3]);
  nchw_host.remarks_enabled = c->remarks_enabled;
  Set_Gen_Defaults(c->gen_defaults[0], c->gen_defaults[1], c->gen_defaults[2],
                   c->gen_defaults[3], c->gen_defaults[4]);
  nchw_host.auto_gen_rule = c->auto_gen_rule;
  // The record's names need not be terminated within their fields: the
  // copies read no further than they keep.
  char name[sizeof c->def_file_name];
  Copy_Trimmed_String(c->def_file_name, name, sizeof name, 0);
  Set_Nchw_Def_File_Name(name);
  Copy_Trimmed_String(c->val_file_name, name, sizeof name, 0);
  Set_Nchw_Val_File_Name(name);
  nchw_host.export_extr = c->export_extr;
  Copy_Host_Text(c->global_help_key, nchw_host.global_help_key, sizeof nchw_host.global_help_key);
  nchw_host.max_lkoms = c->max_lkoms;
  Copy_Host_Text(c->program_name, nchw_host.program_name, sizeof nchw_host.program_name);
  return 1;
}

int Get_Nchw_Snow_Setting(void) { return nchw_settings.snow_above_1000; }
void Set_Nchw_Snow_Setting(int above_1000) { nchw_settings.snow_above_1000 = above_1000; }

void Set_Nchw_Settings_Flags(int flags) { nchw_settings.settings_flags = flags; }
void Set_Nchw_Export_Extr_Switch(int on) { nchw_host.export_extr = on; }
void Set_Nchw_Remarks_Enabled(int on) { nchw_host.remarks_enabled = on; }
void Set_Nchw_Auto_Gen_Rule(int on) { nchw_host.auto_gen_rule = on; }

void Set_Lkom_Limit_And_Program_Name(int limit, const char* name) {
  nchw_host.max_lkoms = limit;
  Copy_Host_Text(name, nchw_host.program_name, sizeof nchw_host.program_name);
}

int Set_Nchw_Def_File_Name(const char* name) {
  return Set_File_Name(nchw_host.def_file_name, sizeof nchw_host.def_file_name, name,
                       default_def_file);
}
int Set_Nchw_Val_File_Name(const char* name) {
  return Set_File_Name(nchw_host.val_file_name, sizeof nchw_host.val_file_name, name,
                       default_val_file);
}
const char* Get_Nchw_Def_File_Name(void) { return nchw_host.def_file_name; }
const char* Get_Nchw_Val_File_Name(void) { return nchw_host.val_file_name; }

void Set_Nchw_Global_Help_Id(const char* key) {
  if (key) Copy_Host_Text(key, nchw_host.global_help_key, sizeof nchw_host.global_help_key);
}

void Set_Nchw_Print_Switches(int options, int tables, int objects) {
  nchw_host.print_options = options;
  nchw_host.print_tables = tables;
  nchw_host.print_objects = objects;
}
void Set_Nchw_Print_Lkom_Switch(int on) { nchw_host.print_lkom_overview = on; }

void Set_Nchw_Bookmark_Prefix(int on, const char* prefix) {
  nchw_host.bookmarks_on = on;
  Copy_Host_Text(prefix, nchw_host.bookmark_prefix, sizeof nchw_host.bookmark_prefix);
}

void Add_Nchw_Extra_Button(const char* bitmap, const char* tooltip, void (*function)(void)) {
  if (nchw_host.n_extra_buttons >= NCHW_MAX_EXTRA_BUTTONS) return;
  Nchw_Extra_Button& b = nchw_host.extra_buttons[nchw_host.n_extra_buttons++];
  Copy_Trimmed_String(bitmap, b.bitmap, sizeof b.bitmap, 0);
  Copy_Trimmed_String(tooltip, b.tooltip, sizeof b.tooltip, 0);
  b.function = function;
}

void Get_Timber_Material_Factors(double* persistent, double* seismic, double* accidental) {
  if (persistent) *persistent = nchw_settings.gamma_m_persistent;
  if (seismic) *seismic = nchw_settings.gamma_m_seismic;
  if (accidental) *accidental = nchw_settings.gamma_m_accidental;
}

Tree_Image* Get_Lkom_Tree_Image(void) {
  static bool colours_resolved = false;
  if (!colours_resolved) {
    Init_Lkom_Image_Colours();
    colours_resolved = true;
  }
  return &lkom_tree_image;
}

void Refresh_Current_Extr_Panel(void) {
  if (current_extr) Show_Extr_Panel(current_extr);
}

int Count_Nchw_Lkoms_For_Limit(void) {
  int count = 0;
  for (const Nchw* n = nchw_list.head; n; n = n->next) {
    count += n->n_lkom + 1;
    // A rule stored above the generation limit keeps its count negated; it
    // gives at least that many collectives.
    for (const Lkom_Gen_Rule* g = n->gen_head; g; g = g->next)
      count += g->n_generated < 0 ? -g->n_generated : g->n_generated;
  }
  return count;
}

void Check_Lkom_Limit(void) {
  int limit = nchw_host.max_lkoms;
  if (limit < 0 || !nchw_list.head) return;
  int count = Count_Nchw_Lkoms_For_Limit();
  if (limit >= count) return;
  char line[128];
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 10, 20);
  std::snprintf(line, sizeof line, "Das Programm %s beschränkt die mögliche Anzahl der Lastkollektive",
                nchw_host.program_name);
  Fill_Message(line);
  std::snprintf(line, sizeof line, "auf insgesamt %d. Es sind aktuell %d Lastkollektive definiert.",
                limit, count);
  Fill_Message(line);
  Fill_Message("Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen");
  Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
  Draw_Message();
}
