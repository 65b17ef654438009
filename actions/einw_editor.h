// The actions editor's main sheet "Verwaltung der Einwirkungen": a row of
// command buttons along the top, the action tree on the left and the panel
// of the selected object on the right. It works directly on the one load
// structure: every change takes effect at once, and leaving tells the host
// only whether the user confirmed.
#pragma once

#include "actions/einw_host.h"

struct Einw;
struct Load_Case_Folder;
struct Load_Case;
struct Imperfection;

// Result codes of the sheet's controls.
enum {
  EINW_CODE_SCHEMES = 1,          // "speichern und laden"
  EINW_CODE_NEW_EINW = 2,
  EINW_CODE_NEW_LOAD_CASE = 3,
  EINW_CODE_NEW_IMPERFECTION = 4,
  EINW_CODE_DELETE = 5,           // "Objekt löschen"
  EINW_CODE_RENUMBER = 6,
  EINW_CODE_NEW_FOLDER = 7,
  EINW_CODE_OVERVIEW = 8,
  EINW_CODE_CHECK = 9,
  EINW_CODE_CANCEL = 10,          // "Bearbeitung abbrechen" and the close box
  EINW_CODE_HELP = 11,
  EINW_CODE_OK = 12,              // "Bearbeitung beenden" and the OK short key
  EINW_CODE_IMPORT = 13,          // "Lastfälle importieren"
  EINW_CODE_GROUP_NAMES = 14,
  EINW_CODE_MOVED = 15,
  EINW_CODE_KEY = 16,
  EINW_CODE_VIEW_OPTIONS = 17,
  EINW_CODE_REMARKS = 18,
  EINW_CODE_FIRST_PANEL = 19,     // 19..47: controls of the panels
  EINW_CODE_LAST_PANEL = 47
};

// Flag bits of Einw_Editor_Args.
enum {
  EINW_ARG_NO_SCHEMES = 0x1,
  EINW_ARG_NO_NEW_EINW = 0x2,
  EINW_ARG_NO_NEW_LOAD_CASES = 0x4,
  EINW_ARG_NO_NEW_IMPERFECTIONS = 0x8,
  EINW_ARG_NORM_LIST = 0x20,
  EINW_ARG_SUPERPOSITION_LIST = 0x40,
  EINW_ARG_LOAD_CASES_NEED_EINW = 0x80,
  EINW_ARG_PROTECTED_IDS = 0x200,
  EINW_ARG_NO_NEW_FOLDERS = 0x400,
  EINW_ARG_FOLDER_KIND_LIST = 0x800,
  EINW_ARG_FULL_SCREEN = 0x1000
};

// The sheet's module-wide state; kept between runs unless said otherwise.
struct Einw_Sheet_State {
  Einw_Editor_Args args;  // the run's copy (lists without their flag: the defaults)
  int running;            // the sheet is open
  int left, top, right, bottom;  // the sheet as defined (top -30 full screen)
  int dx, dy;             // its displacement since, kept by the platform
  int panel_x, panel_y;   // panel origin: left + 72 + dx, top + dy
  int delete_locked;      // "Objekt löschen" inactive
  int unassigned_selected;  // the node "Lastfälle ohne Nachweis" is selected
  int remembered_new_einw_type;      // start 11
  int remembered_new_superposition;  // start 1
  int remembered_new_alt_group;      // start 1
  int remembered_new_folder_kind;    // start 0
  int eigenwert_hint_shown;          // once per process
  int centre_set, centre_x, centre_y;
};
extern Einw_Sheet_State einw_sheet;

// Runs the sheet; 1 after "Bearbeitung beenden" (args then receive the
// selected action, load-case and imperfection ids), 0 after "Bearbeitung
// abbrechen" or the close box. The structure is changed in either case.
int Run_Einw_Editor(Einw_Editor_Args* args);
int Edit_Einw(void);  // Run_Einw_Editor without arguments

// Deletes the selected object after asking.
void Delete_Current_Einw_Object(void);
// 1 when the current load case may be deleted (asked, with its load images).
int Confirm_Delete_Load_Case(void);

// The run's allowed values and the index of a value in them (-1 absent).
int Find_Allowed_Value(const int* list, int count, int value);
// Position of an action for a panel: 0-based place, 0 for none, -1 when it
// is not in the list.
int Einw_Panel_Position(const Einw* einw);
