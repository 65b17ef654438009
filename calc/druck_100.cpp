// The print-control sheet "AUSDRUCKSTEUERUNG": what the listing of the
// wall contains, and the editor of the preliminary remarks, which the
// listing prints first.
#include "calc/druck_100.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/oli_para.h"
#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "common/user_comment.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "model/model_100.h"
#include "platform/kav_win.h"

namespace {

const char* const SOURCE = "druck_100";
constexpr int ROW = 21;             // pitch of the sheet's rows (the module's dialog row height)
constexpr int REMARKS_WIDTH = 110;  // the sheet breaks longer remarks lines at a blank
constexpr int MIN_REMARKS = 5;      // shorter remarks are dropped

// The sheet works on these; only Store_Print_Control writes the model.
Print_Control_Settings edit{};
int direction_first = 1, direction_second = 1;
int centre_x = -1, centre_y = -1;
int remarks_box_colour = -1;

void load_edit_values(const Print_Control_Settings* settings) {
  edit = *settings;
  direction_first = settings->direction_selector != 2;
  direction_second = settings->direction_selector != 1;
}

// The remarks editor: the switches edited so far are stored first, so that
// they stay when the sheet is cancelled afterwards, as the remarks do.
void edit_remarks(Print_Control_Settings* settings, char** remarks) {
  Store_Print_Control(settings);
  char* copy = nullptr;
  if (*remarks && **remarks) {
    copy = Duplicate_String(SOURCE, __LINE__, "copy", *remarks);
    if (!copy) Exit_on_Memory_Shortage();
  }
  Free_Memory(SOURCE, __LINE__, "remarks", *remarks);
  *remarks = nullptr;
  char* edited = Edit_User_Comment(copy, "Vorbemerkungen");
  std::size_t n = edited ? std::strlen(edited) : 0;
  if (n >= MIN_REMARKS) {
    char* kept = static_cast<char*>(Allocate_Cleared_Memory(SOURCE, __LINE__, "remarks", n + 1, 1));
    if (!kept) Exit_on_Memory_Shortage();
    std::memcpy(kept, edited, n);
    *remarks = kept;
  }
  Free_Memory(SOURCE, __LINE__, "edited", edited);
  load_edit_values(settings);
}

void add_check(int area, int y, const char* text, int* value, int* enabled) {
  Add_Check_Text_to_View_Area(area, 180, y, text, dialog_text_style, BLACK_CI, value, enabled);
}

}  // namespace

Print_Control_Settings* Store_Print_Control(Print_Control_Settings* settings) {
  if (!settings) return settings;
  if (!direction_first && !direction_second) direction_first = 1;
  int selector = direction_first && direction_second ? 0 : direction_first ? 1 : 2;
  *settings = edit;
  settings->direction_selector = selector;
  return settings;
}

int Wrap_Remarks_Lines(char* remarks) {
  if (!remarks) return 0;
  int breaks = 0;
  char* line = remarks;
  for (;;) {
    char* end = std::strchr(line, '\n');
    if (!end) break;  // the last line stays as it is
    if (end - line > REMARKS_WIDTH) {
      char* blank = nullptr;
      for (char* p = line; p < line + REMARKS_WIDTH; ++p)
        if (*p == ' ') blank = p;
      if (blank) {
        *blank = '\n';
        ++breaks;
        line = blank + 1;
        continue;
      }
    }
    ++breaks;
    line = end + 1;
  }
  return breaks;
}

void Print_Preliminary_Remarks(std::FILE* listing, const char* remarks) {
  if (!listing || !remarks || !*remarks) return;
  Print_OLI_Text(listing, "╬HVorbemerkungen\n");
  Print_User_Comment(listing, remarks);
  Add_OLI_Para_Spacing(0.3);
  End_OLI_Paragraph(listing);
}

int Edit_Print_Control(Print_Control_Settings* settings) {
  return Edit_Print_Control_with_Remarks(settings, &wall_model.remarks);
}

int Edit_Print_Control_with_Remarks(Print_Control_Settings* settings, char** remarks) {
  if (!settings || !remarks) return 0;
  Keep_View_Area_Colour(&remarks_box_colour, 255, 255, 196, Nearest_Color_Index);
  // Room for 500 pixels of content, or a scrolled view on small screens.
  int w = std::min(NPIXEL_X, 540);
  int area_height = 500, extra = 0, top_offset = -292, slider = 0;
  if (NPIXEL_Y <= 604) {
    w -= 57;
    area_height = NPIXEL_Y - 105;
    extra = 17;
    top_offset = -(NPIXEL_Y - 20) / 2;
    slider = 1;
  } else {
    w -= 40;
  }
  if (centre_x < 0) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
  }
  int width = w + extra + 20;
  int left = centre_x - width / 2, right = left + width;
  int top = centre_y + top_offset, bottom = top + area_height + 84;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  centre_x = (left + right) / 2;
  centre_y = top - top_offset;

  int buffered = pxBuff(-1);
  if (Define_Prop_Sheet(left, top, right, bottom, 1, 1, "AUSDRUCKSTEUERUNG", 10, 1) != 0) {
    pxBuff(buffered);
    return 0;
  }
  intptr_t cancel = Add_Single_Button_to_PS(left + 30, bottom - 28, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(right - 50, bottom - 28, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS((left + right) / 2 - 10, bottom - 28, 1, 0, 0, "klw100_druck");
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  intptr_t escape = Add_Escape_Area_to_PS(left + 10, top + 40, left + w + 10, top + area_height + 40, 1, 20);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  int area = Create_View_Area(left + 10, top + 40, left + w + extra + 10, top + area_height + 40, 0, slider);
  load_edit_values(settings);
  Activate_Prop_Sheet();
  pxBuff(buffered);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  // The items keep pointers to these while the area lives.
  intptr_t remarks_clicked = 0;
  int on = 1, groups_enabled = 0, information_enabled = 0;
  int result = -1;
  while (result < 0) {
    if (remarks_clicked) {
      remarks_clicked = 0;
      edit_remarks(settings, remarks);
    }
    int lines = Wrap_Remarks_Lines(*remarks);
    groups_enabled = edit.results_mode == 2;
    information_enabled = edit.results_mode != 1;
    Clear_View_Area(area);
    Add_Filled_Box_to_View_Area(area, 155, 36, 175, 55, remarks_box_colour);
    Add_Label_to_View_Area(area, 180, 50, "Vorbemerkungen", dialog_text_style, BLACK_CI, 0);
    Add_Picture_File_to_View_Area(area, "act_but.bmp", 160, 41, 173, 54, remarks_box_colour);
    Add_Hot_Spot_to_View_Area(area, 160, 41, 257, 54, 1, &remarks_clicked);
    Set_Hot_Spot_Cursor(area, 18);
    Set_Hot_Spot_Tooltip(area, "Vorbemerkungen", 266246, BLACK_CI, 0);
    char count[32];
    std::snprintf(count, sizeof count, "(%d Zeilen)", lines);
    Add_Label_to_View_Area(area, 300, 50, count, dialog_text_style, BLACK_CI, 0);

    Add_Label_to_View_Area(area, 160, ROW + 50, "Eingabedaten", dialog_heading_style, BLACK_CI, 0);
    int y = 2 * ROW + 55;
    add_check(area, y, "Wandabmessungen", &edit.wall_dimensions, &on);
    add_check(area, y += ROW, "Materialangaben", &edit.material_data, &on);
    add_check(area, y += ROW, "Nachweisparameter", &edit.check_parameters, &on);
    add_check(area, y += ROW, "Bemessungsgrößen", &edit.design_values, &on);

    y += ROW + 10;
    Add_Label_to_View_Area(area, 160, y, "Nachweisergebnisse", dialog_heading_style, BLACK_CI, 0);
    y += ROW + 5;
    Add_Radio_Text_to_View_Area(area, 180, y, "standard", dialog_text_style, BLACK_CI, 0, &edit.results_mode, &on);
    Add_Radio_Text_to_View_Area(area, 180, y += ROW, "ausführlich", dialog_text_style, BLACK_CI, 1,
                                &edit.results_mode, &on);
    direction_first = direction_second = 1;
    Add_Radio_Text_to_View_Area(area, 180, y += ROW, "Einzelnachweis am", dialog_text_style, BLACK_CI, 2,
                                &edit.results_mode, &on);
    Add_Check_Text_to_View_Area(area, 200, y += ROW, "Kopf (oben)", dialog_text_style, BLACK_CI, &edit.at_head,
                                &groups_enabled);
    Add_Check_Text_to_View_Area(area, 200, y += ROW, "Fuß (unten)", dialog_text_style, BLACK_CI, &edit.at_foot,
                                &groups_enabled);
    Add_Check_Text_to_View_Area(area, 200, y += ROW, "Mitte (mittig)", dialog_text_style, BLACK_CI,
                                &edit.at_middle, &groups_enabled);
    add_check(area, y += ROW + 5, "mit Informationen", &edit.with_information, &information_enabled);
    add_check(area, y += ROW + 20, "Parameter des nationalen Anhangs", &edit.annex_parameters, &on);
    add_check(area, y += ROW, "Vorschriften", &edit.regulations, &on);
    Finish_View_Area_Layout(area);

    int code = Edit_Prop_Sheet();
    if (code == 2) {
      Store_Print_Control(settings);
      result = 1;
    } else if (code == 1) {
      result = 0;
    } else if (code == 20) {
      Handle_View_Area_Event(area);
    }
  }
  centre_x += dx;
  centre_y += dy;
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}
