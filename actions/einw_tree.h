// The action tree of the editor's main sheet: one tree view with the root
// "Gesamte Belastung", one item per action, folder, load case and
// imperfection, and the group nodes "Imperfektionen" and "Lastfälle ohne
// Nachweis".
#pragma once
#include <cstdint>

struct Tree_Image;

// Builds the items from the lists and selects the remembered objects; with
// recreate (or without a tree view) a new tree view is made first.
void Build_Einw_Tree(int recreate);
// Removes the items of every load case, action and imperfection and the two
// group nodes (the root stays) and clears the objects' tree_item; with
// redraw the tree is drawn again.
void Remove_Einw_Tree_Items(int redraw);
// The tree view (0 while there is none).
intptr_t Get_Einw_Tree_View(void);
// Picture index of the tree (0 action ... 9 marked load case), its colour
// table prepared first; null for another index.
const Tree_Image* Get_Einw_Tree_Image(int index);
