#include "common/check_sheet.h"

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

void Add_Check_Sheet_Legend(int area, int status_colour, int hint_colour) {
  Add_Picture_File_to_View_Area(area, "checkpic.bmp", 8, 15, 80, 70,
                                Nearest_Color_Index(255, 255, 0));
  Add_Label_to_View_Area(area, 70, 20,
                         "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)",
                         CHECK_SHEET_BOLD_FONT, BLACK_CI, 0);
  Add_Label_to_View_Area(area, 80, 35,
                         "normal gesetzte Meldungen (weisen auf aussergewöhnliche Zustände hin)",
                         CHECK_SHEET_NORMAL_FONT, BLACK_CI, 0);
  Add_Label_to_View_Area(area, 90, 50,
                         "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)",
                         CHECK_SHEET_NORMAL_FONT, status_colour, 0);
  Add_Label_to_View_Area(area, 100, 63,
                         "blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)",
                         CHECK_SHEET_HINT_FONT, hint_colour, 0);
  Add_Line_to_View_Area(area, 10, 73, 510, 73, BLACK_CI);
}

void Add_Check_Sheet_All_Clear(int area, int y, int status_colour) {
  Add_Label_to_View_Area(area, 10, y + 10, "keine auf Fehler hinweisende Datenzustände entdeckt.",
                         CHECK_SHEET_BOLD_FONT, status_colour, 0);
}

int Open_Check_Sheet(Check_Sheet_Centre* centre, int width, int height, const char* title) {
  if (!centre->set) {
    centre->x = NPIXEL_X / 2;
    centre->y = NPIXEL_Y / 2;
    centre->set = true;
  }
  int x1 = centre->x - width / 2, y1 = centre->y - height / 2;
  int x2 = x1 + width - 1, y2 = y1 + height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  centre->x = x1 + width / 2;
  centre->y = y1 + height / 2;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 10, 1);
  int area = Create_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 1, 1);
  Set_Windows_Break_Button(1);
  return area;
}

void Run_Check_Sheet(Check_Sheet_Centre* centre, int area) {
  Activate_Prop_Sheet();
  Finish_View_Area_Layout(area);
  while (Edit_Prop_Sheet() != 1) {
  }
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  centre->x += dx;
  centre->y += dy;
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
}
