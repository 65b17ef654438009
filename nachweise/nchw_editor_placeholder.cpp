// PLACEHOLDER until the verification editor's main sheet and tree are
// built: the editor's state exists, the sheet does not open (result 0), the
// tree and panel calls do nothing. Replace this file with the sheet.
#include "nachweise/nchw_editor.h"

#include "nachweise/nchw_model.h"

Nchw* current_nchw = nullptr;
Extr* current_extr = nullptr;
Lkom* current_lkom = nullptr;
Lkom_Gen_Rule* current_gen_rule = nullptr;
intptr_t nchw_tree = 0;
int nchw_tree_enabled = 0;
Tree_Image lkom_tree_image = {0, nullptr, 0, nullptr};

int Run_Nchw_Editor(Nchw_Editor_Args*) { return 0; }
void Build_Nchw_Tree(int) {}
void Clear_Nchw_Tree(int) {}
void Clear_Extr_Panel(void) { current_extr = nullptr; }
int Init_Lkom_Image_Colours(void) { return 0; }
