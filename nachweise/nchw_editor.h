// The verification editor's main sheet "Verwaltung der Nachweise": the
// command bar along the top, the tree of all verifications with their
// extremization rules, load collectives and generation rules on the left,
// and on the right the panel of the object chosen in the tree
// (nchw_panels.h). The editor works in place on the one verification list:
// leaving by "Nachweisbearbeitung abbrechen" undoes nothing.
//
// Also here: the tree (built, emptied, its events), the deletion of the
// current object, the clearing of the four panels, the introductory panel,
// and the layered pictures of the tree and of the check lists.
#pragma once
#include <cstdint>

#include "nachweise/nchw_dialog_tools.h"
#include "platform/kav_tree.h"

struct Nchw;
struct Extr;
struct Lkom;
struct Lkom_Gen_Rule;
struct Nchw_Editor_Args;

// The current objects of the editor (null: none). Showing a panel makes its
// object current and clears the other three; the data model clears them
// when it frees their records.
extern Nchw* current_nchw;
extern Extr* current_extr;
extern Lkom* current_lkom;
extern Lkom_Gen_Rule* current_gen_rule;
// The tree view of the open editor, 0 when none.
extern intptr_t nchw_tree;
// 1 while the editor's sheet is open (tree building enabled); the
// generator shows its progress only then.
extern int nchw_tree_enabled;

// Result codes of the main sheet.
enum {
  NCHW_CODE_NEW_NCHW = 1,
  NCHW_CODE_NEW_EXTR = 2,
  NCHW_CODE_NEW_LKOM = 3,
  NCHW_CODE_SETTINGS = 4,
  NCHW_CODE_GENERATE = 5,
  NCHW_CODE_DELETE = 6,
  NCHW_CODE_CHECK = 7,
  NCHW_CODE_CANCEL = 8,  // "Nachweisbearbeitung abbrechen" and the close box
  NCHW_CODE_KEY = 9,
  NCHW_CODE_HELP = 10,
  NCHW_CODE_OK = 11,  // "Ende Nachweise" and the OK short key
  NCHW_CODE_MOVED = 12,
  NCHW_CODE_REMARKS = 14,
  NCHW_CODE_FIRST_PANEL = 13,  // 13..46: the panels' controls
  NCHW_CODE_LAST_PANEL = 46,
  NCHW_CODE_FIRST_HOST = 47,  // 47..50: the host's buttons
  NCHW_TREE_EVENT_BASE = 51
};

// Flag bits of Nchw_Editor_Args.flags.
enum {
  NCHW_ARG_NO_NEW_NCHW = 0x2,
  NCHW_ARG_NO_NEW_EXTR = 0x4,
  NCHW_ARG_NO_NEW_LKOM = 0x8,
  NCHW_ARG_NO_GENERATION = 0x20,
  NCHW_ARG_NO_SNOW = 0x40,
  NCHW_ARG_SELECTION_LOCKED = 0x80,
  NCHW_ARG_NO_NEW_GEN_RULE = 0x800,
  NCHW_ARG_FULL_SCREEN = 0x1000
};

// The platform's font is wider than the one the layout was drawn for (8
// pixels a character): the sheet, the panel area, the type view and the
// panels' rules are this much wider to the right, so that every text fits.
constexpr int NCHW_PANEL_EXTRA = 88;

// The sheet's module-wide state.
struct Nchw_Sheet_State {
  int running;              // the sheet is open
  int defined_left, defined_top;  // as defined (top -30 full screen)
  int left, top, right;     // the defined origin plus the displacement
  int dx, dy;               // the displacement, kept by the platform
  int panel_x;              // left + 80
  int delete_locked;        // bar button 6 inactive
  int no_new_nchw, no_new_extr, no_new_lkom;  // flag bits 1 to 3
  int no_new_gen_rule;      // flag bit 11 (kept after the sheet closes)
  int selection_locked;     // flag bit 7
  int (*type_filter)(int type_id);
  // The remembered selection (-1 none).
  int selected_nchw_number, selected_extr_number, selected_lkom_number, selected_gen_rule_number;
  Dialog_Centre centre;     // kept for the run
  int type_view;            // view area of the verification panel, -1 none
};
extern Nchw_Sheet_State nchw_sheet;

// Runs the sheet; 1 when the user left by "Ende Nachweise" or the OK short
// key (args then receive the remembered verification, rule and collective
// numbers in words 1 to 3), else 0.
int Run_Nchw_Editor(Nchw_Editor_Args* args);
// Fills the tree from the verification list; recreate 1 makes a new tree view.
void Build_Nchw_Tree(int recreate);
// Removes all items but the root; redraw 1 redraws the tree.
void Clear_Nchw_Tree(int redraw);
// The tree's event function.
int Nchw_Tree_Event(intptr_t tree, intptr_t element, int bits, intptr_t extra);
// The panel of the tree item's object; the introductory panel for the root
// or no item.
void Show_Nchw_Item_Panel(const TreeView_Item* item);
// Deletes the current object after asking.
void Delete_Current_Nchw_Object(void);
// Hide the panel's controls, blank the panel area, no current object of
// that kind.
void Clear_Nchw_Panel(void);
void Clear_Extr_Panel(void);
void Clear_Lkom_Panel(void);
void Clear_Gen_Rule_Panel(void);
// The panel shown when nothing is chosen.
void Show_Nchw_Intro_Panel(void);

// ---- the tree after a change (the caller has sorted what it should):
// drawing held back, items removed, built and drawn again, the item (its
// tree_item field; null for none) shown and selected. The caller shows the
// panel it should, then ends with the kept drawing mode.
int Begin_Nchw_Tree_Refresh(const intptr_t* item);
void End_Nchw_Tree_Refresh(int kept);
// The sheet was moved: the tree's rectangle follows.
void Move_Nchw_Tree(void);
// Places the tree in the sheet and activates it.
void Place_Nchw_Tree(void);
void Install_Nchw_Tree_Colours(void);
void Restore_Nchw_Tree_Colours(void);

// ---- pictures: the four tree pictures (icons 0 to 3, 22 x 19) and the
// four 11 x 11 boxes of the check lists and the object selection.
extern Tree_Image nchw_tree_image;
extern Tree_Image extr_tree_image;
extern Tree_Image lkom_tree_image;
extern Tree_Image gen_rule_tree_image;
extern Tree_Image tick_box_image;
extern Tree_Image empty_box_image;
extern Tree_Image down_arrow_image;
extern Tree_Image up_arrow_image;
// The colour initialisers: the verification picture and the four boxes
// fill their table on the first call only, the other three on every call;
// the Ensure_ forms fill a table that has not been filled yet.
int Init_Nchw_Image_Colours(void);
int Init_Extr_Image_Colours(void);
int Init_Lkom_Image_Colours(void);
int Init_Gen_Rule_Image_Colours(void);
int Init_Tick_Box_Colours(void);
int Init_Empty_Box_Colours(void);
int Init_Down_Arrow_Colours(void);
int Init_Up_Arrow_Colours(void);
int Ensure_Extr_Image_Colours(void);
int Ensure_Lkom_Image_Colours(void);
int Ensure_Gen_Rule_Image_Colours(void);
