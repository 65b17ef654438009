#include "common/check_sheet.h"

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
