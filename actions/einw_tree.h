// The action tree of the editor's main sheet: one tree view with the root
// "Gesamte Belastung", one item per action, folder, load case and
// imperfection, and the group nodes "Imperfektionen" and "Lastfälle ohne
// Nachweis".
//
// Every change that touches the tree removes all items and builds the whole
// tree again from the four lists; the objects keep the handle of their item
// in tree_item (0: none). The tree view itself, its root and the colour
// tables of its pictures live from the first build to the end of the process.
#pragma once
#include <cstdint>

#include "platform/kav_tree.h"

struct Load_Case_Folder;

// The record handed to addTreeViewItem (text, flags, object, icon, selected
// icon, object again); the tree view owns it and its text from then on.
using Einw_Tree_Item = TreeView_Item;

// Pictures of the tree (index = icon of the item).
enum {
  EINW_PICTURE_ACTION = 0,
  EINW_PICTURE_LOAD_CASE = 1,
  EINW_PICTURE_IMPERFECTION = 2,
  EINW_PICTURE_ROOT = 3,
  EINW_PICTURE_UNASSIGNED_LOAD_CASE = 4,  // load case without action
  EINW_PICTURE_FOLDER = 5,
  EINW_PICTURE_UNUSED = 6,
  EINW_PICTURE_IMPERFECTION_NODE = 7,  // group node "Imperfektionen"
  EINW_PICTURE_UNASSIGNED_NODE = 8,    // group node "Lastfälle ohne Nachweis"
  EINW_PICTURE_MARKED_LOAD_CASE = 9,
  EINW_PICTURE_COUNT = 10
};
constexpr int EINW_PICTURE_WIDTH = 22, EINW_PICTURE_HEIGHT = 19;
constexpr int EINW_TREE_EVENT_BASE = 48;  // first result code of the tree's events

// Builds the items from the lists and selects the remembered objects; with
// recreate (or without a tree view) a new tree view with its root is made
// first. Callers remove the old items first and redraw afterwards.
void Build_Einw_Tree(int recreate);
// Adds the folder's item under parent, then its subfolders and its load
// cases (both in list order).
void Add_Folder_Subtree(intptr_t tree, intptr_t parent, Load_Case_Folder* folder);
// Clears the selection and removes the items of every load case, action and
// imperfection and the two group nodes (the root stays); the objects'
// tree_item become 0. With redraw the tree is drawn again.
void Remove_Einw_Tree_Items(int redraw);
// The tree view's event function: selected or opened items show their
// object's panel; opening and closing an action or folder is kept in its
// tree_state.
int Handle_Einw_Tree_Event(intptr_t tree, intptr_t element, int bits, intptr_t extra);
// The panel of the item's object; for the group node "Lastfälle ohne
// Nachweis" its information panel (and unassigned_selected set), for the
// root and the other group node the intro panel.
void Show_Einw_Tree_Item_Panel(const Einw_Tree_Item* item);

// The tree view (0 while there is none).
intptr_t Get_Einw_Tree_View(void);

// Colour table of one picture: the nearest palette entry of each colour
// (-1 stays the transparent layer), filled once per process.
void Prepare_Tree_Image_Colours(int picture);
int Get_Tree_Image_Colours(int picture);  // fills it when not yet; non-zero
// The picture, its colour table prepared first; null for another index.
const Tree_Image* Get_Einw_Tree_Image(int picture);

// ---- placing the tree in the main sheet
// Saves the platform's tree colours and installs the editor's (background
// of the sheet's panel colour); Restore puts the saved ones back.
void Install_Einw_Tree_Colours(void);
void Restore_Einw_Tree_Colours(void);
// The descriptor through which the sheet places the tree: style 0x4AC60,
// the pictures, the event function, first event code 48, the rectangle and
// its centre as position. The sheet then activates the tree with it.
void Place_Einw_Tree(int x1, int y1, int x2, int y2);
TreeView_Descriptor* Get_Einw_Tree_Descriptor(void);
// The sheet was moved: the tree's rectangle follows.
void Move_Einw_Tree(int x1, int y1, int x2, int y2);

// ---- the tree after a change of an object: drawing held back, items
// removed, the tree built and drawn again, the object's item (item: its
// tree_item field, null for none) shown and selected. The caller shows the
// object's panel where it should, then ends the refresh with the kept
// drawing mode.
int Begin_Einw_Tree_Refresh(const intptr_t* item);
void End_Einw_Tree_Refresh(int kept);
