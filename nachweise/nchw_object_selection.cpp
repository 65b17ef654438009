// Verification objects: the host's object lists per kind, the selection
// dialog and the normalisation of stored subsets.
#include "nachweise/nchw_object_selection.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "common/memory.h"
#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_model.h"
#include "platform/kav_win.h"

Nchw_Object_Lists nchw_objects = {{}, 0, 0, 0, 0, 0, -1, -1, -1};

namespace {

constexpr int ROWS_PER_COLUMN = 20;
constexpr int DIALOG_WIDTH = 606;
constexpr int DIALOG_HEIGHT = 429;

enum { CODE_OK = 1, CODE_CANCEL = 2, CODE_ALL = 3, CODE_NONE = 4, CODE_INVERT = 5, CODE_AREA = 6 };

bool Valid_Kind(int kind) { return kind >= 0 && kind < NCHW_OBJECT_KIND_COUNT; }

Nchw_Object_Kind_List* Current_List(void) {
  return Valid_Kind(nchw_objects.current_kind) ? &nchw_objects.kind[nchw_objects.current_kind]
                                               : nullptr;
}

// Kept, and asked again only when the palette was set up anew.
void Resolve_Colours(void) {
  Keep_View_Area_Colour(&nchw_objects.background_colour, 255, 251, 240, Nearest_Color_Index);
  Keep_View_Area_Colour(&nchw_objects.unselected_text_colour, 144, 144, 144, Nearest_Color_Index);
  Keep_View_Area_Colour(&nchw_objects.selected_colour, 160, 224, 128, Nearest_Color_Index);
}

// Clears every mark of the current kind and marks, for each id of the list,
// the first entry with that id.
void Mark_List(const Nchw_Id_List* list) {
  Nchw_Object_Kind_List* l = Current_List();
  if (!l) return;
  for (int i = 0; i < l->count; ++i) l->entries[i].selected = 0;
  if (!list) return;
  for (int k = 0; k < list->count; ++k) {
    int index = 0;
    if (Find_Nchw_Object(list->ids[k], nchw_objects.current_kind, &index))
      l->entries[index].selected = 1;
  }
}

void Free_Id_List(Nchw_Id_List* list) {
  if (list) Free_Memory(__FILE__, __LINE__, "selection", list);
}

// ---- the dialog's state while it runs
struct Dialog {
  int x1, y1;            // sheet's top-left corner
  int ax1, ay1, ax2, ay2;  // the list's view on the screen
  intptr_t area;
};
Dialog dialog = {0, 0, 0, 0, 0, 0, 0};

// Draws the list into the dialog's view at the current scroll offset,
// toggling the entries that meet the rectangle (none: all four -1).
void Redraw_List(int x0, int y0, int x1, int y1) {
  int sx = 0, sy = 0;
  Inquire_Scrollable_Area_PS(dialog.area, &sx, &sy);
  int mode = pxBuff(-1);
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(dialog.ax1, dialog.ay1, dialog.ax2, dialog.ay2);
  Resolve_Colours();
  int colour = pxQFgc();
  pxFgc(nchw_objects.background_colour);
  pxRect(dialog.ax1, dialog.ay1, dialog.ax2, dialog.ay2);
  pxFgc(colour);
  nchw_objects.scroll_offset = sx;
  Draw_Nchw_Object_List(dialog.ax1 - sx, dialog.ay1, x0, y0, x1, y1);
  pxView(vx1, vy1, vx2, vy2);
  pxBuff(mode);
}

void Set_All(int mode) {  // 0 clear, 1 mark, 2 invert
  Nchw_Object_Kind_List* l = Current_List();
  if (!l) return;
  for (int i = 0; i < l->count; ++i)
    l->entries[i].selected = mode == 2 ? !l->entries[i].selected : mode;
}

// A press in the list: a drag of more than 8 pixels spans a rubber
// rectangle, whose entries flip; a click flips the entry under it.
void Handle_Press(void) {
  int px = M_XPOS, py = M_YPOS;
  int ex = px, ey = py;
  bool dragged = false;
  while (M_LEFT) {
    if (M_XPOS - px > 8 || px - M_XPOS > 8 || M_YPOS - py > 8 || py - M_YPOS > 8) {
      Pop_Mouse_Move_Restriction(dialog.ax1, dialog.ay1, dialog.ax2, dialog.ay2);
      ex = M_XPOS;
      ey = M_YPOS;
      Drag_Rubber_Rectangle(px, py, &ex, &ey);
      Push_Mouse_Move_Restriction();
      dragged = true;
      break;
    }
    GetKAVMessage(KAV_MSG_LEFT_UP | KAV_MSG_MOVE | KAV_MSG_TICK);
  }
  if (!dragged) {
    ex = px;
    ey = py;
  }
  Redraw_List(px < ex ? px : ex, py < ey ? py : ey, px < ex ? ex : px, py < ey ? ey : py);
}

}  // namespace

// ---------------------------------------------------------------- lists

void Create_Nchw_Object_List(int kind, int capacity) {
  if (!Valid_Kind(kind)) return;
  Nchw_Object_Kind_List& l = nchw_objects.kind[kind];
  if (l.entries) Free_Memory(__FILE__, __LINE__, "objects", l.entries);
  l.entries = nullptr;
  l.capacity = l.count = l.widest_label = 0;
  if (capacity <= 0) return;
  l.entries = static_cast<Nchw_Object_Entry*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "objects", static_cast<std::size_t>(capacity), sizeof(Nchw_Object_Entry)));
  if (l.entries) l.capacity = capacity;
}

void Add_Nchw_Object(int kind, int id, const char* name) {
  if (!Valid_Kind(kind)) return;
  Nchw_Object_Kind_List& l = nchw_objects.kind[kind];
  if (!l.entries || l.count >= l.capacity) return;
  Nchw_Object_Entry& e = l.entries[l.count++];
  e.id = id;
  e.selected = 0;
  int used = std::snprintf(e.label, sizeof e.label, "%d: ", id);
  if (used < 0) used = 0;
  const char* trimmed = Trim_Blanks(name ? name : "");
  std::size_t k = static_cast<std::size_t>(used);
  if (k >= sizeof e.label) k = sizeof e.label - 1;
  while (k + 1 < sizeof e.label && *trimmed) e.label[k++] = *trimmed++;
  e.label[k] = 0;
  int width = Get_Text_Width_in_Font(e.label, 4096);
  if (width > l.widest_label) l.widest_label = width;
}

void Free_Nchw_Object_Lists(void) {
  for (int k = 0; k < NCHW_OBJECT_KIND_COUNT; ++k) Create_Nchw_Object_List(k, 0);
  nchw_objects.current_kind = 0;
  nchw_objects.scroll_offset = 0;
}

int Find_Nchw_Object(int id, int kind, int* index) {
  if (!Valid_Kind(kind)) return 0;
  const Nchw_Object_Kind_List& l = nchw_objects.kind[kind];
  for (int i = 0; i < l.count; ++i)
    if (l.entries[i].id == id) {
      if (index) *index = i;
      return 1;
    }
  return 0;
}

int Count_Nchw_Objects(int kind) { return Valid_Kind(kind) ? nchw_objects.kind[kind].count : 0; }

const Nchw_Object_Entry* Get_Nchw_Object(int kind, int index) {
  if (!Valid_Kind(kind) || index < 0 || index >= nchw_objects.kind[kind].count) return nullptr;
  return &nchw_objects.kind[kind].entries[index];
}

// ---------------------------------------------------------------- selections

Nchw_Id_List* Collect_Selected_Nchw_Objects(void) {
  const Nchw_Object_Kind_List* l = Current_List();
  if (!l) return nullptr;
  int count = 0;
  for (int i = 0; i < l->count; ++i)
    if (l->entries[i].selected) ++count;
  if (count == 0) return nullptr;
  Nchw_Id_List* list = Create_Nchw_Id_List(count);
  if (!list) return nullptr;
  int k = 0;
  for (int i = 0; i < l->count; ++i)
    if (l->entries[i].selected) list->ids[k++] = l->entries[i].id;
  return list;
}

Nchw_Id_List* Normalize_Nchw_Object_Selection(Nchw_Id_List* list, int kind) {
  if (!Valid_Kind(kind)) return list;
  nchw_objects.current_kind = kind;
  Mark_List(list);
  Free_Id_List(list);
  return Collect_Selected_Nchw_Objects();
}

// ---------------------------------------------------------------- drawing

void Draw_Nchw_Object_List(int x_origin, int y_origin, int x0, int y0, int x1, int y1) {
  Nchw_Object_Kind_List* l = Current_List();
  if (!l) return;
  Resolve_Colours();
  Init_Tick_Box_Colours();
  Init_Empty_Box_Colours();
  bool toggling = !(x0 == -1 && y0 == -1 && x1 == -1 && y1 == -1);
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  int colour = pxQFgc();
  Pop_RFont(4096);
  for (int i = 0; i < l->count; ++i) {
    Nchw_Object_Entry& e = l->entries[i];
    int column = i / ROWS_PER_COLUMN;
    int x = x_origin + 30 + column * (l->widest_label + 30);
    int y = y_origin + 16 + 16 * (i % ROWS_PER_COLUMN);
    int width = Get_Text_Width(e.label);
    if (toggling && x - 18 <= x1 && x + width >= x0 && y - 10 <= y1 && y >= y0)
      e.selected = !e.selected;
    pxFgc(e.selected ? nchw_objects.selected_colour : nchw_objects.background_colour);
    pxRect(x - 19, y - 11, x + width + 7, y + 3);
    Draw_TreeViewImage(e.selected ? &tick_box_image : &empty_box_image, x - 12, y - 4,
                       e.selected ? nchw_objects.selected_colour : nchw_objects.background_colour);
    pxFgc(e.selected ? BLACK_CI : nchw_objects.unselected_text_colour);
    pxText(x, y, e.label);
  }
  Push_RFont();
  pxFgc(colour);
}

void Draw_Nchw_Object_Area(int, int scroll_x, int, int x1, int y1, int x2, int y2, intptr_t) {
  Resolve_Colours();
  int colour = pxQFgc();
  pxFgc(nchw_objects.background_colour);
  pxRect(x1, y1, x2, y2);
  pxFgc(colour);
  Draw_Nchw_Object_List(x1 - scroll_x, y1, -1, -1, -1, -1);
  nchw_objects.scroll_offset = scroll_x;
}

// ---------------------------------------------------------------- the dialog

Nchw_Id_List* Select_Nchw_Objects(int kind, const char* kind_name, Nchw_Id_List* current) {
  if (!Valid_Kind(kind)) return nullptr;
  const char* name = kind_name ? kind_name : "";
  Nchw_Object_Kind_List& l = nchw_objects.kind[kind];
  if (l.count == 0) {
    Init_Message();
    Fill_Message("Es existieren aktuell keine");
    Fill_Message("Nachweisobjekte vom Typ");
    Fill_Message(name);
    Draw_Message();
    return nullptr;
  }
  nchw_objects.current_kind = kind;
  int columns = (l.count + ROWS_PER_COLUMN - 1) / ROWS_PER_COLUMN;
  int column_width = l.widest_label + 30;
  Mark_List(current);

  if (!nchw_objects.centre_set) {
    nchw_objects.centre_x = NPIXEL_X / 2;
    nchw_objects.centre_y = NPIXEL_Y / 2;
    nchw_objects.centre_set = 1;
  }
  int x1 = nchw_objects.centre_x - DIALOG_WIDTH / 2, y1 = nchw_objects.centre_y - DIALOG_HEIGHT / 2;
  int x2 = x1 + DIALOG_WIDTH - 1, y2 = y1 + DIALOG_HEIGHT - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  nchw_objects.centre_x = x1 + DIALOG_WIDTH / 2;
  nchw_objects.centre_y = y1 + DIALOG_HEIGHT / 2;

  char title[80];
  std::snprintf(title, sizeof title, "Auswahl der %s", name);
  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 20, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Draw_Funny_Area_to_PS(2, x1 + 9, y1 + 69, x1 + 597, y1 + 401, 0);
  Add_Escape_Area_to_PS(x1 + 11, y1 + 71, x1 + 595, y1 + 399, 1, CODE_AREA);
  dialog = {x1, y1, x1 + 11, y1 + 71, x1 + 595, y1 + 399, 0};
  dialog.area = Add_Scrollable_Area_to_PS(x1 + 11, y1 + 71, x1 + 595, y1 + 399, 1, 0, 10, 10,
                                          Draw_Nchw_Object_Area, 0, 0);
  Add_HSlider_to_Scrollable_Area(dialog.area, 0, 0, 0, 0);
  Resize_Origin_of_Scrollable_Area_PS(dialog.area, columns * column_width + 15,
                                      dialog.ay2 - dialog.ay1 + 1);
  Set_Scrollable_Area_PS(dialog.area, nchw_objects.scroll_offset, 0);
  Add_Single_Button_to_PS(x1 + 461, y1 + 39, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x1 + 399, y1 + 39, 1, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x1 + 9, y1 + 39, 1, CODE_ALL, "alle auswählen", nullptr, 0);
  Add_Single_Button_to_PS(x1 + 143, y1 + 39, 1, CODE_NONE, "alle abwählen", nullptr, 0);
  Add_Single_Button_to_PS(x1 + 269, y1 + 39, 1, CODE_INVERT, "invertieren", nullptr, 0);
  Add_Help_to_PS(x1 + 431, y1 + 39, 1, 0, 0, "XNCHW_OBJSELECT");
  // The close box and Esc cancel.
  Set_Windows_Break_Button(CODE_CANCEL);
  Activate_Prop_Sheet();
  pxBuff(mode);
  msStCu(x1 + 283, y1 + 47);

  Nchw_Id_List* result = current;
  for (;;) {
    int code = Edit_Prop_Sheet();
    // The view follows the sheet when the user moved it.
    dialog.ax1 = x1 + dx + 11;
    dialog.ay1 = y1 + dy + 71;
    dialog.ax2 = x1 + dx + 595;
    dialog.ay2 = y1 + dy + 399;
    if (code == CODE_ALL || code == CODE_NONE || code == CODE_INVERT) {
      Set_All(code == CODE_ALL ? 1 : code == CODE_NONE ? 0 : 2);
      Redraw_List(-1, -1, -1, -1);
    } else if (code == CODE_AREA) {
      if (M_LEFT && M_XPOS >= dialog.ax1 && M_XPOS <= dialog.ax2 && M_YPOS >= dialog.ay1 &&
          M_YPOS <= dialog.ay2)
        Handle_Press();
    } else if (code == CODE_OK) {
      Free_Id_List(current);
      result = Collect_Selected_Nchw_Objects();
      break;
    } else if (code == CODE_CANCEL) {
      break;
    }
  }
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  nchw_objects.centre_x += dx;
  nchw_objects.centre_y += dy;
  Undefine_Prop_Sheet();
  return result;
}
