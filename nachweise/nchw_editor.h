// The verification editor's main sheet and tree: what the data model and
// the factor selection call of it. The sheet itself is built separately;
// until then nchw_editor_placeholder.cpp stands in.
#pragma once
#include <cstdint>

#include "platform/kav_tree.h"

struct Nchw;
struct Extr;
struct Lkom;
struct Lkom_Gen_Rule;
struct Nchw_Editor_Args;

// The current objects of the editor (null: none). The panels set them; the
// data model clears them when it frees their records.
extern Nchw* current_nchw;
extern Extr* current_extr;
extern Lkom* current_lkom;
extern Lkom_Gen_Rule* current_gen_rule;
// The tree view of the open editor, 0 when none.
extern intptr_t nchw_tree;
// 1 while the editor's sheet is open (tree building enabled); the
// generator shows its progress only then.
extern int nchw_tree_enabled;
// The load collectives' tree picture.
extern Tree_Image lkom_tree_image;

// Runs the editor sheet; 1 when the user confirmed.
int Run_Nchw_Editor(Nchw_Editor_Args* args);
// Fills the tree from the verification list; recreate 1 makes a new tree view.
void Build_Nchw_Tree(int recreate);
// Removes all items but the root; redraw 1 redraws the tree.
void Clear_Nchw_Tree(int redraw);
// Hides the extremization-rule panel; no current rule afterwards.
void Clear_Extr_Panel(void);
// Fills the colour table of the load collectives' tree picture.
int Init_Lkom_Image_Colours(void);
// The 11 x 11 ticked and empty boxes of the check lists and the object
// selection; each initialiser fills its colour table on its first call.
extern Tree_Image tick_box_image;
extern Tree_Image empty_box_image;
int Init_Tick_Box_Colours(void);
int Init_Empty_Box_Colours(void);
// The 11 x 11 arrows behind the permanent load cases of the check lists:
// down (unfavourable) and up (favourable).
extern Tree_Image down_arrow_image;
extern Tree_Image up_arrow_image;
int Init_Down_Arrow_Colours(void);
int Init_Up_Arrow_Colours(void);
// Switches from the open editor's arguments: the type filter (null: every
// type is offered) and flag bit 0x800 (no new generation rules may be
// stored).
extern int (*nchw_type_filter)(int type_id);
extern int nchw_no_new_gen_rules;
