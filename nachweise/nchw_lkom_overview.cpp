// The read-only overview of the load collectives of a verification: one row
// per collective, one column per load case (and imperfection in the
// nonlinear calculation mode) with the collective's factor.
#include <algorithm>
#include <cstdio>

#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

namespace {

constexpr int COLUMN = 35;
constexpr int ROW = 18;
constexpr int BOLD = 0x11000;
constexpr int NORMAL = 4096;

struct Overview_State {
  Dialog_Centre centre;
  int dark_blue = -1, red = -1, light_grey = -1;
} overview;

void Centred(int area, int x, int y, const char* text, int font, int colour) {
  Add_Label_to_View_Area(area, x + (COLUMN - Get_Text_Width_in_Font(text, font)) / 2, y, text, font, colour, 0);
}

// One column of a load case (number) or an imperfection (-number): its
// head, its right edge and the factor of every collective.
void Add_Column(int area, int x, int number, const char* head, int head_colour, const Nchw* v,
                int bottom) {
  Centred(area, x, 38, head, BOLD, head_colour);
  Add_Line_to_View_Area(area, x + COLUMN, 25, x + COLUMN, bottom, BLACK_CI);
  int i = 0;
  for (const Lkom* k = v->lkom_head; k; k = k->next, ++i) {
    int y = 59 + ROW * i;
    if (const Lkom_Row* r = Find_Lkom_Row(k, number)) {
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", r->factor);
      Centred(area, x, y, text, NORMAL, overview.dark_blue);
    } else {
      Add_Line_to_View_Area(area, x + 10, y - 4, x + 25, y - 4, overview.light_grey);
    }
  }
}

}  // namespace

void Show_Lkom_Overview(void) {
  if (!current_lkom || !current_lkom->owner) return;
  const Nchw* v = current_lkom->owner;
  Keep_View_Area_Colour(&overview.dark_blue, 0, 0, 100, Nearest_Color_Index);
  Keep_View_Area_Colour(&overview.red, 200, 0, 0, Nearest_Color_Index);
  Keep_View_Area_Colour(&overview.light_grey, 200, 200, 200, Nearest_Color_Index);
  const bool with_imperfections = v->type && v->type->calc_mode == 2;
  const int n_cases = load_case_work_list.count;
  const int n_imperfections = with_imperfections ? imperfection_work_list.count : 0;
  int n_lkom = 0;
  for (const Lkom* k = v->lkom_head; k; k = k->next) ++n_lkom;

  char title[160];
  if (v->number < 1)
    std::snprintf(title, sizeof title, "%s",
                  "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen");
  else
    std::snprintf(title, sizeof title, "Übersicht über alle Lastkollektive zum Nachweis: %s",
                  Trim_Blanks(v->name));
  int width = COLUMN * n_cases + 150;
  if (width < 450) width = 550;
  width += COLUMN * n_imperfections;
  // Our screen font is wider than the one the window was sized for: the
  // title must fit beside the close box.
  width = std::max(width, Get_Text_Width_in_Font(title, BOLD) + 56);
  width = std::min(width, NPIXEL_X - 15);
  int height = std::min(load_case_work_list.widest_label + 135 + ROW * n_lkom, NPIXEL_Y - 15);
  int x1, y1, x2, y2;
  Place_Dialog(&overview.centre, width / 2, height / 2, width, height, &x1, &y1, &x2, &y2);

  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 4, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Set_Windows_Break_Button(1);
  int area = Create_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);

  Add_Label_to_View_Area(area, 15, 35, "Faktoren", NORMAL, overview.dark_blue, 0);
  // The name column also holds the head "Faktoren".
  int m = Get_Text_Width_in_Font("Faktoren", NORMAL) + 5, i = 0;
  for (const Lkom* k = v->lkom_head; k; k = k->next, ++i) {
    const char* name = Trim_Blanks(k->name);
    m = std::max(m, Get_Text_Width_in_Font(name, BOLD));
    Add_Label_to_View_Area(area, 10, 59 + ROW * i, name, BOLD, BLACK_CI, 0);
  }
  const int first = m + 20;
  const int last_y = n_lkom > 0 ? 59 + ROW * (n_lkom - 1) : 41;
  const int bottom = last_y + 7;
  const int imperfections_x = first + COLUMN * n_cases;
  const int right = imperfections_x + COLUMN * n_imperfections;
  if (n_cases > 2) Add_Label_to_View_Area(area, m + 33, 19, "Lastfälle ....", BOLD, MGREY_CI, 0);
  for (int c = 0; c < n_cases; ++c) {
    const Load_Case_Work_Entry& lc = load_case_work_list.entries[c];
    char head[16];
    std::snprintf(head, sizeof head, "%d", lc.number);
    Add_Column(area, first + COLUMN * c, lc.number, head, BLACK_CI, v, bottom);
  }
  if (n_imperfections > 0) {
    if (n_cases > 2)
      Add_Label_to_View_Area(area, imperfections_x + 13, 19, "Imperfektionen ....", BOLD, MGREY_CI, 0);
    for (int c = 0; c < n_imperfections; ++c) {
      const Imperfection_Work_Entry& e = imperfection_work_list.entries[c];
      char head[16];
      std::snprintf(head, sizeof head, "-%d", e.number);
      Add_Column(area, imperfections_x + COLUMN * c, -e.number, head, overview.red, v, bottom);
    }
  }
  // Grid: light lines between the rows, double lines under the head and at
  // the bottom, the edges of the name column and of the two column groups.
  for (int r = 0; r + 1 < n_lkom; ++r)
    Add_Line_to_View_Area(area, 10, 64 + ROW * r, right, 64 + ROW * r, overview.light_grey);
  for (int y : {43, 44, last_y + 6, last_y + 7}) Add_Line_to_View_Area(area, 5, y, right, y, BLACK_CI);
  Add_Line_to_View_Area(area, 5, 25, 5, bottom, BLACK_CI);
  Add_Line_to_View_Area(area, first, 25, first, bottom, BLACK_CI);
  if (n_imperfections > 0) Add_Line_to_View_Area(area, imperfections_x, 25, imperfections_x, bottom, BLACK_CI);
  Add_Line_to_View_Area(area, right, 25, right, bottom, BLACK_CI);
  Add_Line_to_View_Area(area, first, 25, right, 25, BLACK_CI);
  // The labels below the columns, turned to read downwards.
  for (int c = 0; c < n_cases; ++c)
    Add_Rotated_Label_to_View_Area(area, first + COLUMN * c + 15, last_y + 13,
                                   load_case_work_list.entries[c].label, NORMAL, BLACK_CI, 270);
  for (int c = 0; c < n_imperfections; ++c)
    Add_Rotated_Label_to_View_Area(area, imperfections_x + COLUMN * c + 15, last_y + 13,
                                   imperfection_work_list.entries[c].label, NORMAL, overview.red, 270);
  Activate_Prop_Sheet();
  Finish_View_Area_Layout(area);
  pxBuff(mode);
  while (Edit_Prop_Sheet() != 1) {
  }
  Move_Dialog_Centre(&overview.centre, dx, dy);
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
}
