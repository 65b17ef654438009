// PLACEHOLDER of the action tree until the editor's tree view is built: no
// tree view exists, so nothing is drawn and no picture is offered; removing
// the items only forgets the objects' item handles. Replace this file with
// the tree itself.
#include "actions/einw_tree.h"

#include "actions/einw_model.h"

void Build_Einw_Tree(int) {}

void Remove_Einw_Tree_Items(int) {
  for (Einw* e = load_structure.einw_head; e; e = e->next) e->tree_item = 0;
  for (Load_Case_Folder* f = load_structure.folder_head; f; f = f->next) f->tree_item = 0;
  for (Load_Case* l = load_structure.load_case_head; l; l = l->next) l->tree_item = 0;
  for (Imperfection* i = load_structure.imperfection_head; i; i = i->next) i->tree_item = 0;
}

intptr_t Get_Einw_Tree_View(void) { return 0; }

const Tree_Image* Get_Einw_Tree_Image(int) { return nullptr; }
