// The check list shared by the user-defined dialogs and the generation
// dialog: drawing, hit test, mouse handling and popup commands.
#include <algorithm>
#include <cstdlib>
#include <cstdint>

#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

Nchw* udef_dialog_nchw = nullptr;
int check_list_basis = 0;
int check_list_rule_index = 0;
int check_list_variable_only = 0;
Check_List_Layout check_list_layout = {14, 0, 0, 0, 0, 0, 193, 68, 572, 309, -1, -1, -1, -1};

namespace {

int Popup_Select_All(void) {
  Select_All_Check_List();
  return 0;
}
int Popup_Deselect_All(void) {
  Deselect_All_Check_List();
  return 0;
}
int Popup_Invert(void) {
  Invert_Check_List();
  return 0;
}
Menue_Entry check_list_entries[3] = {{"alle auswählen", 1, 0, Popup_Select_All, nullptr},
                                     {"alle abwählen", 1, 0, Popup_Deselect_All, nullptr},
                                     {"invertieren", 1, 0, Popup_Invert, nullptr}};

void Resolve_Colours(void) {
  Check_List_Layout& l = check_list_layout;
  Keep_View_Area_Colour(&l.background, 255, 251, 240, Nearest_Color_Index);
  Keep_View_Area_Colour(&l.unselected_text, 144, 144, 144, Nearest_Color_Index);
  Keep_View_Area_Colour(&l.selected_box, 160, 224, 128, Nearest_Color_Index);
  Keep_View_Area_Colour(&l.legend, 90, 130, 170, Nearest_Color_Index);
}

void Init_Images(void) {
  Init_Tick_Box_Colours();
  Init_Empty_Box_Colours();
  Init_Down_Arrow_Colours();
  Init_Up_Arrow_Colours();
}

bool Is_Variable_Action(const Einw_Work_Entry& a) {
  return a.type == EINW_VARIABLE || a.type == EINW_LIQUID_OR_MACHINE || a.type == EINW_RESTRAINT;
}

// Walks the shown entries in their places, toggling and drawing each.
struct List_Painter {
  int x, y;
  int left, top, right, bottom;
  bool toggling;
  int rows, width;
  bool symbol_drawn = false;

  void Place(int k, int* tx, int* ty) const {
    *tx = x + 30 + (k / rows) * width;
    *ty = y + 21 + 16 * (k % rows);
  }
  bool Vertical_Hit(int ty) const { return bottom >= ty - 10 && top <= ty; }

  // An action or imperfection entry.
  void Plain(int k, int* selected, const char* label) const {
    int tx, ty;
    Place(k, &tx, &ty);
    int w = Get_Text_Width(label);
    if (toggling && Vertical_Hit(ty) && right >= tx - 18 && left <= tx + w) *selected = !*selected;
    Draw_Entry(tx, ty, w, *selected != 0, tx + w + 7, label);
  }

  // A load case: permanent ones may show their favourable/unfavourable
  // symbol, which a click right of the text flips.
  void Load_Case(int k, Load_Case_Work_Entry& lc) {
    int tx, ty;
    Place(k, &tx, &ty);
    int w = Get_Text_Width(lc.label);
    if (toggling) {
      if (Shows_Symbol(lc) && left > tx + w + 1) {
        if (Vertical_Hit(ty) && tx + w + 4 < left && left <= tx + w + 16) lc.in_use = !lc.in_use;
      } else if (Vertical_Hit(ty) && right >= tx - 18 && left <= tx + w + 1) {
        lc.selected = !lc.selected;
      }
    }
    bool symbol = Shows_Symbol(lc);
    int box_right = lc.selected && !symbol ? tx + w + 7 : tx + w + 20;
    Draw_Entry(tx, ty, w, lc.selected != 0, box_right, lc.label);
    if (symbol) {
      Draw_TreeViewImage(lc.in_use ? &down_arrow_image : &up_arrow_image, tx + w + 11, ty - 4,
                         check_list_layout.selected_box);
      symbol_drawn = true;
    }
  }

  static bool Shows_Symbol(const Load_Case_Work_Entry& lc) {
    return lc.selected && gen_calc_mode > 0 && check_list_rule_index != 3 &&
           check_list_rule_index != 4 && lc.action && lc.action->type == EINW_PERMANENT;
  }

  static void Draw_Entry(int tx, int ty, int w, bool selected, int box_right, const char* label) {
    (void)w;
    const Check_List_Layout& l = check_list_layout;
    int box = selected ? l.selected_box : l.background;
    pxFgc(box);
    pxRect(tx - 19, ty - 11, box_right, ty + 3);
    Draw_TreeViewImage(selected ? &tick_box_image : &empty_box_image, tx - 12, ty - 4, box);
    pxFgc(selected ? BLACK_CI : l.unselected_text);
    pxText(tx, ty, label);
  }

  void Legend(int k) const {
    int r = k % rows;
    int lx, top_y;
    if (rows - r < 10) {
      lx = x + 30 + (k / rows + 1) * width;
      top_y = y + 21;
    } else {
      lx = x + 30 + (k / rows) * width;
      top_y = y + 21 + 16 * r + 16;
    }
    pxFgc(check_list_layout.legend);
    pxLine(lx - 10, top_y - 8, lx - 10, top_y + 110);
    pxLine(lx - 11, top_y - 8, lx - 11, top_y + 110);
    pxText(lx, top_y, "Das Symbol hinter den");
    pxText(lx, top_y + 14, "Eigengewichtslastfällen");
    pxText(lx, top_y + 28, "bedeutet:");
    int background = check_list_layout.background;
    Draw_TreeViewImage(&down_arrow_image, lx + 6, top_y + 44, background);
    pxFgc(check_list_layout.legend);
    pxText(lx + 18, top_y + 48, "ungünstig wirkend");
    Draw_TreeViewImage(&up_arrow_image, lx + 6, top_y + 58, background);
    pxFgc(check_list_layout.legend);
    pxText(lx + 18, top_y + 62, "günstig wirkend");
    pxText(lx, top_y + 82, "Sie können den aktuellen");
    pxText(lx, top_y + 96, "Zustand des Symbols durch");
    pxText(lx, top_y + 110, "Anklicken verändern.");
  }
};

// The list into its screen rectangle at the remembered scroll offset,
// toggling the entries that meet (left, top, right, bottom).
void Paint_List_In(int x1, int y1, int x2, int y2, int left, int top, int right, int bottom) {
  Resolve_Colours();
  Init_Images();
  int mode = pxBuff(-1);
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  int colour = pxQFgc();
  pxView(x1, y1, x2, y2);
  pxFgc(check_list_layout.background);
  pxRect(x1, y1, x2, y2);
  Draw_Check_List(x1 - check_list_layout.scroll_offset, y1 - check_list_layout.scroll_offset_y, left,
                  top, right, bottom);
  pxView(vx1, vy1, vx2, vy2);
  pxFgc(colour);
  pxBuff(mode);
}

void Redraw_At_Sheet(void) {
  const Check_List_Layout& l = check_list_layout;
  Redraw_Check_List(l.sheet_x + l.list_x1, l.sheet_y + l.list_y1, l.sheet_x + l.list_x2,
                    l.sheet_y + l.list_y2);
}

// Every flag of the list's basis: 1 set, 0 clear, 2 flip.
void Set_All(int mode) {
  auto apply = [mode](int& flag) { flag = mode == 2 ? !flag : mode; };
  if (check_list_basis == 0) {
    for (int i = 0; i < einw_work_list.count; ++i) apply(einw_work_list.entries[i].selected);
  } else {
    for (int i = 0; i < load_case_work_list.count; ++i) apply(load_case_work_list.entries[i].selected);
    for (int i = 0; i < imperfection_work_list.count; ++i)
      apply(imperfection_work_list.entries[i].selected);
  }
  Redraw_At_Sheet();
}

}  // namespace

Menue check_list_menu = {nullptr, nullptr, 3, check_list_entries};

void Draw_Check_List(int x, int y, int left, int top, int right, int bottom) {
  Pop_RFont(4096);
  Resolve_Colours();
  List_Painter p{x, y, left, top, right, bottom, !(left == -1 && top == -1 && right == -1 && bottom == -1),
                 std::max(1, check_list_layout.rows_per_column), check_list_layout.column_width};
  if (p.left > p.right) std::swap(p.left, p.right);
  if (p.top > p.bottom) std::swap(p.top, p.bottom);
  int colour = pxQFgc();
  int k = 0;
  if (check_list_basis == 0) {
    for (int i = 0; i < einw_work_list.count; ++i) {
      Einw_Work_Entry& a = einw_work_list.entries[i];
      if (check_list_variable_only && !Is_Variable_Action(a)) continue;
      p.Plain(k++, &a.selected, a.label);
    }
  } else {
    for (int i = 0; i < load_case_work_list.count; ++i) p.Load_Case(k++, load_case_work_list.entries[i]);
    if (gen_calc_mode == 2 && imperfection_work_list.count > 0) {
      int r = k % p.rows;
      int heading = r >= 10 ? (k / p.rows + 1) * p.rows : r == 0 ? k : k + 1;
      int tx, ty;
      p.Place(heading, &tx, &ty);
      pxFgc(BLACK_CI);
      pxText(tx - 20, ty, "Imperfektionen:");
      pxText(tx - 19, ty, "Imperfektionen:");
      k = heading + 1;
      for (int i = 0; i < imperfection_work_list.count; ++i) {
        Imperfection_Work_Entry& e = imperfection_work_list.entries[i];
        p.Plain(k++, &e.selected, e.label);
      }
    }
  }
  if (p.symbol_drawn) p.Legend(k);
  pxFgc(colour);
  Push_RFont();
}

void Check_List_Draw_Callback(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                              intptr_t) {
  check_list_layout.scroll_offset = scroll_x;
  check_list_layout.scroll_offset_y = scroll_y;
  Paint_List_In(x1, y1, x2, y2, -1, -1, -1, -1);
}

void Redraw_Check_List(int x1, int y1, int x2, int y2) {
  Check_List_Layout& l = check_list_layout;
  if (gen_calc_mode > 0) l.column_width = load_case_work_list.widest_label + 40;
  else if (check_list_basis == 1) l.column_width = load_case_work_list.widest_label + 30;
  else l.column_width = einw_work_list.widest_label + 30;
  Paint_List_In(x1, y1, x2, y2, -1, -1, -1, -1);
}

void Handle_Check_List_Event(int x1, int y1, int x2, int y2) {
  int sx = M_XPOS, sy = M_YPOS;
  int ex = sx, ey = sy;
  bool dragged = false;
  while (M_LEFT) {
    if (std::abs(M_XPOS - sx) > 8 || std::abs(M_YPOS - sy) > 8) {
      Pop_Mouse_Move_Restriction(x1, y1, x2, y2);
      ex = M_XPOS;
      ey = M_YPOS;
      Drag_Rubber_Rectangle(sx, sy, &ex, &ey);
      Push_Mouse_Move_Restriction();
      dragged = true;
      break;
    }
    GetKAVMessage(KAV_MSG_LEFT_UP | KAV_MSG_MOVE);
  }
  if (!dragged) {
    ex = sx;
    ey = sy;
  }
  Paint_List_In(x1, y1, x2, y2, std::min(sx, ex), std::min(sy, ey), std::max(sx, ex),
                std::max(sy, ey));
}

void Select_All_Check_List(void) { Set_All(1); }
void Deselect_All_Check_List(void) { Set_All(0); }
void Invert_Check_List(void) { Set_All(2); }

void Report_Not_Allowed_Entry(const Nchw_Type* type) {
  Show_Message_Lines({"Rot dargestellte Listenelemente", "sind im aktuellen Nachweis",
                      Trim_Blanks(type ? type->name : ""), "nicht erlaubt!"});
}

bool Refuse_Not_Allowed_Entry(const Nchw_Type* type, int mask, intptr_t list, int* index, int fallback) {
  if (*index >= 0 && *index < 31 && (mask & (1 << *index))) return true;
  Report_Not_Allowed_Entry(type);
  *index = fallback;
  // The list shows the index again in the state it has.
  Change_Activity_PS(list, Inquire_Activity_PS(list));
  return false;
}

const char* Gamma_G_Variant_Text(int index) {
  static const char* const texts[3] = {"└(G) = 1.00 / 1.35", "└(G) = 0.90 / 1.10",
                                       "└(G) = 0.95 / 1.05"};
  return texts[index >= 0 && index < 3 ? index : 0];
}

int Bit_Index(int bits) {
  for (int i = 0; i < 31; ++i)
    if (bits == (1 << i)) return i;
  return 0;
}
