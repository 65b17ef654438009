// Entry points of the verification side for a host program: switches and
// names, the editor configuration, counts and the refresh.
#pragma once

#include "nachweise/nchw_model.h"
#include "platform/kav_tree.h"

constexpr int NCHW_MAX_EXTRA_BUTTONS = 4;

struct Nchw_Extra_Button {
  char bitmap[51];   // file of the picture shown on the button
  char tooltip[88];
  void (*function)(void);
};

// Switches and names set by the host.
struct Nchw_Host_Settings {
  int export_extr;          // extremization rules in the calculation input
  int remarks_enabled;      // remarks command of the editor
  int auto_gen_rule;        // a new verification gets a standard generation rule
  int max_lkoms;            // load-collective limit, negative: none
  char program_name[44];    // named in the limit warning
  char def_file_name[64];   // type catalogue in the private data path
  char val_file_name[64];   // factor overrides in the private data path
  char global_help_key[50]; // help key of the settings sheet
  int print_options, print_tables, print_objects;
  int print_lkom_overview;
  int bookmarks_on;
  char bookmark_prefix[44];
  int n_extra_buttons;
  Nchw_Extra_Button extra_buttons[NCHW_MAX_EXTRA_BUTTONS];
};
extern Nchw_Host_Settings nchw_host;
// The start values (tools and tests that run several sessions).
void Reset_Nchw_Host_Settings(void);

int Edit_Nchw(void);
int Refresh_Nchw(void);
int Get_Nchw_Editor_Config(Nchw_Editor_Config* config);
int Set_Nchw_Editor_Config(const Nchw_Editor_Config* config);
void Set_Nchw_Settings_Flags(int flags);
void Set_Nchw_Export_Extr_Switch(int on);
void Set_Nchw_Remarks_Enabled(int on);
void Set_Nchw_Auto_Gen_Rule(int on);
// The texts a host sets here (the program name, the help key, the bookmark
// prefix, also through Set_Nchw_Editor_Config) are written quoted or into
// lines of the listing: the bytes a quoted text cannot carry, line breaks
// among them, become blanks.
void Set_Lkom_Limit_And_Program_Name(int limit, const char* name);
// File names of at most 63 characters in the private data folder; null
// restores the default. A longer name is refused (the previous one stays):
// a cut name would name another file; so is an empty one, one with a byte
// a quoted text cannot carry, or one that Check_File_Name refuses (one that
// names a folder: a separator / or \, a drive's colon, "." or ".."; or one
// with * ? " < > |). 1 taken, 0 refused.
int Set_Nchw_Def_File_Name(const char* name);
int Set_Nchw_Val_File_Name(const char* name);
const char* Get_Nchw_Def_File_Name(void);
const char* Get_Nchw_Val_File_Name(void);
void Set_Nchw_Global_Help_Id(const char* key);
void Set_Nchw_Print_Switches(int options, int tables, int objects);
void Set_Nchw_Print_Lkom_Switch(int on);
void Set_Nchw_Bookmark_Prefix(int on, const char* prefix);
void Add_Nchw_Extra_Button(const char* bitmap, const char* tooltip, void (*function)(void));
void Get_Timber_Material_Factors(double* persistent, double* seismic, double* accidental);
Tree_Image* Get_Lkom_Tree_Image(void);
// Shows the extremization-rule panel again for the current rule.
void Refresh_Current_Extr_Panel(void);
// Warns when the collectives of all verifications exceed the host's limit.
void Check_Lkom_Limit(void);
// The number Check_Lkom_Limit compares with the limit.
int Count_Nchw_Lkoms_For_Limit(void);
