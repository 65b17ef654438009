// Objects of the host's structure that verifications apply to (members,
// cross-sections, nodes, ...): per object kind 0 to 8 the list the host
// hands over, the dialog "Auswahl der %s" in which the user picks a subset
// for a verification, and the normalisation of stored subsets after the
// host's objects changed.
//
// A verification's subset is an Nchw_Id_List (count and ids) in the order
// of the object list; the verification owns it.
#pragma once
#include <cstdint>

struct Nchw_Id_List;

constexpr int NCHW_OBJECT_KIND_COUNT = 9;  // kinds 0..8
constexpr int NCHW_OBJECT_LABEL_LENGTH = 30;

struct Nchw_Object_Entry {
  int id;  // the host's object number
  int selected;
  char label[NCHW_OBJECT_LABEL_LENGTH + 1];  // "%d: %s", name trimmed, cut to 30
};

struct Nchw_Object_Kind_List {
  Nchw_Object_Entry* entries;
  int capacity, count;
  int widest_label;  // pixels in the normal font
};

struct Nchw_Object_Lists {
  Nchw_Object_Kind_List kind[NCHW_OBJECT_KIND_COUNT];
  int current_kind;  // of the selection functions
  int centre_x, centre_y, centre_set;  // of the dialog
  int scroll_offset;                   // the dialog's last horizontal scroll position
  // Resolved on the first drawing (-1 until then): background, text of
  // unselected entries, background of selected entries.
  int background_colour, unselected_text_colour, selected_colour;
};
extern Nchw_Object_Lists nchw_objects;

// ---- host entry points
// Frees the kind's old list and makes room for capacity entries; a kind
// outside 0..8 is ignored.
void Create_Nchw_Object_List(int kind, int capacity);
// Appends an unselected entry; ignored for a kind outside 0..8, a kind
// without list or a full list.
void Add_Nchw_Object(int kind, int id, const char* name);
// Frees every list (hosts and tests that end a session).
void Free_Nchw_Object_Lists(void);

// ---- lookups
// 1 and the 0-based index in *index (may be null) when the kind's list
// holds the id, else 0.
int Find_Nchw_Object(int id, int kind, int* index);
// Entries of a kind; 0 for a kind outside 0..8.
int Count_Nchw_Objects(int kind);
// The entry at a 0-based place, null outside the list.
const Nchw_Object_Entry* Get_Nchw_Object(int kind, int index);

// ---- selections
// The selected entries of the current kind in list order; null when none
// is selected or no memory is left.
Nchw_Id_List* Collect_Selected_Nchw_Objects(void);
// Frees the old list and gives the list of those of its ids that the
// kind's list still holds, in the order of the object list (null when none
// is left). A kind outside 0..8 has no list to check against: the old list
// comes back unchanged.
Nchw_Id_List* Normalize_Nchw_Object_Selection(Nchw_Id_List* list, int kind);
// The dialog "Auswahl der <kind name>". OK frees the current list and gives
// the new selection; cancel gives the current list back unchanged. A kind
// outside 0..8 or without objects gives null (after a message box for an
// empty kind) and leaves the current list to the caller.
Nchw_Id_List* Select_Nchw_Objects(int kind, const char* kind_name, Nchw_Id_List* current);

// ---- drawing of the dialog's list
// Draws the current kind's entries with the list origin at (x, y); every
// entry that meets the rectangle (x0, y0)-(x1, y1) is toggled first. All
// four -1: nothing is toggled.
void Draw_Nchw_Object_List(int x, int y, int x0, int y0, int x1, int y1);
// The draw callback of the dialog's scrollable area.
void Draw_Nchw_Object_Area(int unused, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                           intptr_t data);
