// The verification-type chooser: the catalogue's type tree with groups
// that open and close, and the description of the chosen type.
#include <cstdint>
#include <cstdio>

#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "nachweise/nchw_dialog_pictures.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_files.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_new_objects.h"
#include "nachweise/nchw_type_texts.h"
#include "platform/kav_win.h"

Nchw_Structure_Node* chosen_type_node = nullptr;

namespace {

constexpr int LINE = 14;  // pixels per node line and per level
// Wider than first laid out, for our 8-pixel screen font: the
// description's longest values fit.
constexpr int EXTRA = 48;

struct Chooser {
  Dialog_Centre centre;
  intptr_t hit;  // the node a hot spot reported
} chooser = {};

bool In_Tree(const Nchw_Structure_Node* node, const Nchw_Structure_Node* wanted) {
  for (; node; node = node->next)
    if (node == wanted || In_Tree(node->first_child, wanted)) return true;
  return false;
}

bool Is_Selected_Type(const Nchw_Structure_Node* node) {
  return node == chosen_type_node && node->type_id != 0;
}

// Heading with its grey line 3 pixels below, from x to the end.
void Heading(int x, int y, const char* text, int line_end) {
  Draw_Dialog_Text(x, y, text, 4098);
  pxFgc(MGREY_CI);
  pxLine(x, y + 3, line_end, y + 3);
}

// The description of a type in the chooser's right-hand area.
void Describe(Nchw_Type* t, int x1, int y1) {
  const int x = x1 + 330;
  char line[80];
  Heading(x, y1 + 53, "BEZEICHNUNG:", x1 + 395);
  Draw_Dialog_Text(x, y1 + 68, Trim_Blanks(t->name));
  Draw_Dialog_Text(x, y1 + 79, t->description, 4098);
  std::snprintf(line, sizeof line, "interne Nummer = %d", t->id);
  Draw_Dialog_Text(x, y1 + 90, line, 4098);
  Heading(x, y1 + 108, "MATERIAL:", x1 + 380);
  Draw_Dialog_Text(x, y1 + 123, Nchw_Type_Material_Text(t));
  Heading(x, y1 + 141, "KOMBINATIONSTYPEN:", x1 + 430);
  Draw_Dialog_Text(x, y1 + 156, Nchw_Type_Extr_Text(t));
  Draw_Dialog_Text(x, y1 + 169, Nchw_Type_Lkom_Text(t));
  Heading(x, y1 + 187, "NACHWEISTYP:", x1 + 400);
  Draw_Dialog_Text(x, y1 + 202, Nchw_Type_Limit_State_Text(t));
  int y = y1 + 202;
  if (t->limit_state_mask == 2) {
    Heading(x, y1 + 221, "KOMBINATION:", x1 + 400);
    Draw_Dialog_Text(x, y1 + 236, Nchw_Type_Comb_Type_Text(t));
    y = y1 + 236;
  }
  Heading(x, y + 18, "KOMBINATIONSREGEL:", x1 + 400);
  Draw_Dialog_Text(x, y + 33, Nchw_Type_Rule_Text(t));
  Heading(x, y + 51, "OPTIONEN:", x1 + 400);
  Draw_Dialog_Text(x, y + 66, t->n_buttons == 0 ? "keine" : "einstellbar");
  Heading(x, y + 84, "RECHENMODUS:", x1 + 400);
  Draw_Dialog_Text(x, y + 99, Nchw_Type_Calc_Mode_Text(t));
}

void Blank_Description(int x1, int y1, bool describe) {
  int mode = pxBuff(-1);
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  int colour = pxQFgc();
  pxFgc(GetKAVColor(-1));
  pxRect(x1 + 330, y1 + 40, x1 + 584 + EXTRA, y1 + 350);
  pxView(x1 + 330, y1 + 40, x1 + 584 + EXTRA, y1 + 350);
  if (describe && chosen_type_node && chosen_type_node->type_id != 0)
    if (Nchw_Type* t = Find_Nchw_Type(chosen_type_node->type_id)) Describe(t, x1, y1);
  pxView(vx1, vy1, vx2, vy2);
  pxFgc(colour);
  pxBuff(mode);
}

}  // namespace

void Draw_Nchw_Type_Subtree(int area, int x, int* y, Nchw_Structure_Node* first) {
  for (Nchw_Structure_Node* node = first; node; node = node->next) {
    const int line_y = *y;
    const bool selected = Is_Selected_Type(node);
    Add_Filled_Box_to_View_Area(area, 0, line_y - 10, 295, line_y + 3,
                                selected ? node->colours[3] : node->colours[2]);
    Add_Label_to_View_Area(area, 34 + x, line_y, node->title, node->font,
                           selected ? WHITE_CI : node->colours[0], 0);
    Add_Mask_to_View_Area(area, 21 + x, line_y - 8, Type_Tree_Circle(),
                          selected ? WHITE_CI : node->colours[1]);
    if (node->type_id == 0) {
      Add_Filled_Box_to_View_Area(area, 6 + x, line_y - 8, 15 + x, line_y, WHITE_CI);
      Add_Mask_to_View_Area(area, 6 + x, line_y - 8, node->expanded ? Type_Tree_Minus() : Type_Tree_Plus(),
                            BLACK_CI);
    }
    Add_Hot_Spot_to_View_Area(area, 0, line_y - 10, 295, line_y + 3, reinterpret_cast<intptr_t>(node),
                              &chooser.hit);
    *y += LINE;
    if (node->expanded && node->first_child) Draw_Nchw_Type_Subtree(area, x + LINE, y, node->first_child);
  }
}

void Draw_Nchw_Type_Tree(int area) {
  Clear_View_Area(area);
  Add_Label_to_View_Area(area, 6, 20, "Auswahl der Nachweistypen", 4096, BLACK_CI, 0);
  Add_Line_to_View_Area(area, 6, 24, 170, 24, BLACK_CI);
  int y = 43;
  if (nchw_structure_root) Draw_Nchw_Type_Subtree(area, 0, &y, nchw_structure_root->first_child);
  Finish_View_Area_Layout(area);
}

Nchw_Type* Choose_Nchw_Type(void) {
  // A node of a structure read anew since the last call is forgotten.
  if (chosen_type_node && !(nchw_structure_root && In_Tree(nchw_structure_root, chosen_type_node)))
    chosen_type_node = nullptr;
  int x1, y1, x2, y2;
  Place_Dialog(&chooser.centre, 295, 193, 590 + EXTRA, 386, &x1, &y1, &x2, &y2);

  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "einen neuen Nachweis hinzufügen", 13, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Add_Single_Button_to_PS(x1 + 8, y1 + 357, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  intptr_t ok = Add_Single_Button_to_PS(x1 + 552 + EXTRA, y1 + 357, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS(x1 + 280 + EXTRA / 2, y1 + 357, 1, 0, 0, "XNCHW_GLOBAL");
  Add_Escape_Area_to_PS(x1 + 8, y1 + 39, x1 + 302, y1 + 344, 1, 3);
  Set_Windows_Break_Button(2);
  int area = Create_View_Area(x1 + 8, y1 + 39, x1 + 322, y1 + 344, 0, 1);
  msStCu(x1 + 16, y1 + 365);
  Activate_Prop_Sheet();
  Blank_Description(x1, y1, true);
  pxBuff(mode);

  Nchw_Type* result = nullptr;
  bool redraw = true;
  for (;;) {
    if (redraw) Draw_Nchw_Type_Tree(area);
    redraw = false;
    Change_Activity_PS(ok, chosen_type_node && chosen_type_node->type_id != 0 ? 1 : -1);
    int code = Edit_Prop_Sheet();
    int x = x1 + dx, y = y1 + dy;
    if (code == 1 || code == 2) {
      if (code == 1 && chosen_type_node && chosen_type_node->type_id != 0)
        result = Find_Nchw_Type(chosen_type_node->type_id);
      break;
    }
    if (code != 3) continue;
    chooser.hit = 0;
    if (!Handle_View_Area_Event(area)) continue;
    if (chooser.hit) chosen_type_node = reinterpret_cast<Nchw_Structure_Node*>(chooser.hit);
    Blank_Description(x, y, true);
    if (chosen_type_node && chosen_type_node->type_id == 0)
      chosen_type_node->expanded = !chosen_type_node->expanded;
    redraw = true;
  }
  Move_Dialog_Centre(&chooser.centre, dx, dy);
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}
