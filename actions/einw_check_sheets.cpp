// The check sheet and the load-case overview window.
#include "actions/einw_check_sheets.h"

#include <cstdio>

#include "actions/einw_checks.h"
#include "actions/einw_model.h"
#include "actions/einw_type_names.h"
#include "common/check_sheet.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

namespace {

Check_Sheet_Centre check_centre = {0, 0, false};
Check_Sheet_Centre overview_centre = {0, 0, false};

const char* const overview_norms[5] = {"(DIN 1055-100)", "(Eurocode)", "(DIN 18800)",
                                       "(DIN 1045 '88)", "(DIN 1052 '88)"};

}  // namespace

void Show_Einw_Check_Sheet(void) {
  int width = NPIXEL_X < 566 ? NPIXEL_X - 15 : 550;
  int height = NPIXEL_Y < 366 ? NPIXEL_Y - 15 : 350;
  int area = Open_Check_Sheet(&check_centre, width, height, "Überpüfung des aktuellen Zustandes");
  Prepare_Einw_Check_Colours();
  int green = Get_Einw_Status_Colour();
  int blue = Get_Einw_Hint_Colour();
  Add_Check_Sheet_Legend(area, green, blue);
  int y = 105;
  int found = Check_Object_Numbering(area, &y);
  found += Check_Einw_Without_Load_Cases(area, &y);
  found += Check_Load_Cases_Without_Einw(area, &y);
  found += Check_Alt_Groups(area, &y);
  found += Check_Imperfection_Lkoms(area, &y);
  if (found == 0) Add_Check_Sheet_All_Clear(area, y, green);
  Run_Check_Sheet(&check_centre, area);
}

int Fill_Load_Case_Overview(int area) {
  const Load_Structure& s = load_structure;
  Add_Label_to_View_Area(area, 10, 22, "Lastfall", 0x11000, BLACK_CI, 0);
  Add_Line_to_View_Area(area, 10, 28, 600, 28, BLACK_CI);

  // The column border: the widest name plus 50, at least 85.
  Pop_RFont(0x1000);
  int widest = 0;
  for (const Load_Case* l = s.load_case_head; l; l = l->next) {
    int w = Get_Text_Width(Trim_Blanks(l->name));
    if (w > widest) widest = w;
  }
  Push_RFont();
  int border = widest + 50 < 85 ? 85 : widest + 50;

  int y = 42;
  char text[200];
  for (const Load_Case* l = s.load_case_head; l; l = l->next, y += 17) {
    std::snprintf(text, sizeof text, "%3d", l->number);
    Add_Label_to_View_Area(area, 22, y, text, 0x11000, BLACK_CI, 1);
    Add_Label_to_View_Area(area, 35, y, Trim_Blanks(l->name), 0x1000, BLACK_CI, 0);
    if (l->superposition == SUPERPOSITION_ALTERNATIVE)
      std::snprintf(text, sizeof text, "%c", l->alt_group + 64);
    else
      std::snprintf(text, sizeof text, "-");
    Add_Label_to_View_Area(area, border + 8, y, text, 0, BLACK_CI, 0);
    if (l->einw) {
      char name[EINW_NAME_LENGTH + 1];
      std::snprintf(name, sizeof name, "%s", Trim_Blanks(l->einw->name));
      std::snprintf(text, sizeof text, "%d: %s (%s)", l->einw->number, name,
                    Get_Einw_Type_Name(l->einw->category, l->einw->type));
      Add_Label_to_View_Area(area, border + 33, y, text, 0x1000, BLACK_CI, 0);
    } else {
      Add_Label_to_View_Area(area, border + 33, y,
                             "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)",
                             0x1000, RED_CI, 0);
    }
  }
  int line_end = s.load_case_head ? y - 13 : 46;
  Add_Label_to_View_Area(area, border - 22, 22, "Gruppe", 0x1000, BLACK_CI, 0);
  Add_Line_to_View_Area(area, border, 28, border, line_end, BLACK_CI);
  Add_Line_to_View_Area(area, border + 22, 12, border + 22, line_end, BLACK_CI);
  Add_Label_to_View_Area(area, border + 33, 22, "Einwirkungszuordnung", 0x1000, BLACK_CI, 0);
  if (s.norm_type >= 0 && s.norm_type <= 4)
    Add_Label_to_View_Area(area, border + 343, 22, overview_norms[s.norm_type], 0x1000, BLACK_CI, 0);
  return y;
}

void Show_Load_Case_Overview(void) {
  int width = NPIXEL_X < 716 ? NPIXEL_X - 15 : 700;
  int height = 105 + 17 * load_structure.load_case_count;
  if (height > NPIXEL_Y - 15) height = NPIXEL_Y - 15;
  int area = Open_Check_Sheet(&overview_centre, width, height, "Übersicht über alle definierten Lastfälle");
  Fill_Load_Case_Overview(area);
  Run_Check_Sheet(&overview_centre, area);
}
