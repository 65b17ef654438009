// Tree views of the graphics library, drawn into property sheets.
//
// A tree holds elements (opaque handles), each with the item record the
// caller handed over. Activated in a sheet (activateTreeView), it draws
// itself into the descriptor's rectangle; a click gives Edit_Prop_Sheet the
// result event_base + bits (1 selected, 2 opened or closed, 4 double click),
// which the sheet hands to updateTreeView, and that calls the descriptor's
// event function with the element and the bits.
#pragma once
#include <cstdint>

struct Mono_Picture;

// A layered picture: one one-colour mask per layer, drawn in the layer's
// palette colour (-1 leaves the layer undrawn).
struct Tree_Image {
  int layers;
  const int* colours;
  int reserved;
  const Mono_Picture* const* layer;
};

// The record handed to addTreeViewItem; the tree view owns it (and its text)
// from then on and frees both with free() when the element is removed.
// flags: 0x2 open; 0x10 a leaf.
struct TreeView_Item {
  char* text;
  int flags;
  void* object;
  int icon;
  int selected_icon;
  void* object2;
};

struct TreeView_Selection {
  TreeView_Item* item;
  intptr_t element;
  int position;  // line of the element among the visible lines, 0 based
};

typedef int (*TreeView_Event_Fct)(intptr_t tree, intptr_t element, int bits, intptr_t extra);

// Where and how a tree is placed. Bit 0 of flags: the reference point is
// kept inside the rectangle, else it becomes the centre. 0x8000: pictures set.
struct TreeView_Descriptor {
  int flags;
  int x1, y1, x2, y2;
  int cx, cy;
  int rx, ry;
  int event_base;
  int reserved[10];
  TreeView_Event_Fct event_fct;
  const int* state_map;  // set by setTreeViewImages: 4 entries an icon
  int icons;
  const Tree_Image* const* images;
  int image_count;
};

// Colours of all tree views; negative entries are environment colours
// (GetKAVColor). 0 background, 1 text, 2 area background, 3 selection bar,
// 4 selected text, 5 lines, 6 box of the open/close mark, 7 frame.
struct TreeView_Colours {
  int colour[12];
};

intptr_t newTreeView(void);
void deleteTreeView(intptr_t tree);
// parent 0: a top element. The new element, or 0.
intptr_t addTreeViewItem(intptr_t tree, intptr_t parent, TreeView_Item* item);
void removeTreeViewElement(intptr_t tree, intptr_t element);  // with its children
void setTreeViewSelection(intptr_t tree, const TreeView_Selection* selection);
int getTreeViewSelection(intptr_t tree, TreeView_Selection* selection);  // non-zero: selected
void clearTreeViewSelection(intptr_t tree);
intptr_t getTreeViewElementAtPosition(intptr_t tree, int line);  // 0 when none
// Opens the parents and scrolls the element into view; select 1 selects it.
void showTreeViewElement(intptr_t tree, intptr_t element, int select);
void redrawTreeView(intptr_t tree);
void redrawTreeViewEx(intptr_t tree, TreeView_Descriptor* descriptor);
// state_map: 4 image numbers an icon (normal, selected, open, open and selected).
void setTreeViewImages(TreeView_Descriptor* descriptor, int icons, const int* state_map,
                       int image_count, const Tree_Image* const* images);
void getTreeViewColours(TreeView_Colours* colours);
void setTreeViewColours(const TreeView_Colours* colours);
void activateTreeView(intptr_t tree, TreeView_Descriptor* descriptor);
void setTreeViewActivity(intptr_t tree, int on);
// Hands a result of Edit_Prop_Sheet to the tree; the event function's
// result, or 0 when the code is not the tree's.
int updateTreeView(intptr_t tree, int a, int b, int code);
// Opens or closes the element on bit 0x2; gives 0.
int Default_TreeView_Check_Event_Fct(intptr_t tree, intptr_t element, int bits, intptr_t extra);
// Draws the picture centred on (x, y); background is the colour behind it.
void Draw_TreeViewImage(const Tree_Image* image, int x, int y, int background);
