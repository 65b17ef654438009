// The selection sheet and the warning sheet of the national-annex store.
#include "nad/nad_sheets.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/memory.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "nad/applications.h"
#include "nad/nad_active.h"
#include "nad/nad_record.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

namespace {

const char* const button_strip = "NAD\\Buttons.bmp";

struct Remembered_Centre {
  int x = -1, y = -1;
  void first_opening() {
    if (x >= 0) return;
    x = NPIXEL_X / 2;
    y = NPIXEL_Y / 2;
  }
};
Remembered_Centre selection_centre, warning_centre, display_options_centre;

// A click on a list entry: its catalogue index + 1 (0: no click pending).
intptr_t clicked_entry = 0;
int toolbar_picture_enabled = 0, edit_button_enabled = 1, edit_request = 0;
int list_white = -1, list_dark_red = -1, list_blue = -1;

char* copy_name(const char* name) {
  char* copy = Duplicate_String(__FILE__, __LINE__, "active_nad_name", name ? name : "");
  if (!copy) Exit_on_Memory_Shortage();
  return copy;
}

// The name shortened with "..." until it fits into the width.
std::string fitted_name(const char* name, int width) {
  std::string text = name ? name : "";
  auto text_width = [](const std::string& s) { return Get_Text_Width_of_Chars(s.c_str(), static_cast<int>(s.size())); };
  if (text_width(text) <= width) return text;
  std::string base = text;
  while (!base.empty()) {
    base.pop_back();
    if (text_width(base + "...") <= width) return base + "...";
  }
  return "...";
}

// Starts the editor program in the EXEC folder with the active name.
void run_nad_editor(void) {
  const char* exec = KAVGetEnv("EXEC");
  if (!exec || !*exec) return;
  std::string program = std::string(exec) + "/" + NAD_EDITOR_PROGRAM;
  std::string name = active_nad_name ? active_nad_name : "";
  char* argv[] = {program.data(), name.data(), nullptr};
  KAVSpawnv(0, program.c_str(), argv);
}

}  // namespace

void Draw_Active_NAD_Flag(int x, int y) {
  const char* data = KAVGetEnv("DATA");
  if (!data || !*data) return;
  std::string file = std::string(data) + "\\NAD\\EuroFlags.bmp";
  int k = Get_Active_NAD_Flag_Index();
  pxDrawPartialTransparentDIB(file.c_str(), 0, 19 * k, 25, 19 * k + 18, x, y, x + 24, y + 18, 201, -1, 255,
                              251, 240);
}

void Draw_Active_NAD_Flag_Callback(int x1, int y1, int, int, void*) { Draw_Active_NAD_Flag(x1, y1); }

void Draw_NAD_List_Flag(int x1, int y1, int, int, void* flag_index) {
  const char* data = KAVGetEnv("DATA");
  if (!data || !*data || !flag_index) return;
  std::string file = std::string(data) + "\\NAD\\EuroFlags.bmp";
  int k = *static_cast<const int*>(flag_index);
  pxDrawPartialTransparentDIB(file.c_str(), 0, 19 * k, 25, 19 * k + 18, x1, y1, x1 + 24, y1 + 18, 201, -1, 255,
                              251, 240);
}

void Draw_NAD_Selection_List(int area) {
  Keep_View_Area_Colour(&list_white, 255, 255, 255, Nearest_RGB_Color);
  Keep_View_Area_Colour(&list_dark_red, 150, 0, 0, Nearest_RGB_Color);
  Keep_View_Area_Colour(&list_blue, 0, 100, 150, Nearest_RGB_Color);
  if (clicked_entry > 0 && clicked_entry <= nad_catalogue.count)
    Set_Active_NAD_Name(nad_catalogue.names[clicked_entry - 1]);
  clicked_entry = 0;

  Clear_View_Area(area);
  int black = Nearest_RGB_Color(0, 0, 0);
  int active_bottom = -1;
  for (int i = 0; i < nad_catalogue.count; ++i) {
    int b = 5 + 25 * i;
    const char* name = nad_catalogue.names[i];
    if (active_nad_name && name && std::strcmp(name, active_nad_name) == 0) {
      Add_Filled_Box_to_View_Area(area, 2, b - 1, 240, b + 23, list_white);
      Add_Line_to_View_Area(area, 2, b - 1, 240, b - 1, black);
      Add_Line_to_View_Area(area, 240, b - 1, 240, b + 23, black);
      Add_Line_to_View_Area(area, 2, b + 23, 240, b + 23, black);
      Add_Line_to_View_Area(area, 2, b - 1, 2, b + 23, black);
      active_bottom = b + 23;
    }
    Add_Drawn_Box_to_View_Area(area, 5, b + 2, 220, b + 27, &nad_catalogue.flag_indices[i], Draw_NAD_List_Flag);
    std::string shown = fitted_name(name, 180);
    Add_Label_to_View_Area(area, 37, b + 14, shown.c_str(), 0x11000, i < 2 ? list_blue : black, 0);
    Add_Hot_Spot_to_View_Area(area, 2, b - 1, 220, b + 23, i + 1, &clicked_entry);
  }
  // The active entry in view, with some room around it.
  int width = 0, height = 0, content_width = 0, content_height = 0;
  Get_View_Area_Size(area, &width, &height);
  Get_View_Area_Content_Size(area, &content_width, &content_height);
  int range = content_height - height;
  if (range > 0) {
    int top = 0;
    if (active_bottom >= 0) {
      int band_top = active_bottom - 35, band_bottom = active_bottom + 35;
      int sx = 0, sy = 0;
      Get_View_Area_Scroll_Position(area, &sx, &sy);
      top = sy;
      if (band_top < sy) top = band_top;
      else if (band_bottom > sy + height) top = band_bottom - height;
      if (top < 0) top = 0;
      if (top > range) top = range;
    }
    Scroll_View_Area_to_Fraction(area, -1, (top + 0.5) / range);
  }
  Finish_View_Area_Layout(area);
}

int Show_NAD_Selection_Sheet(void) {
  // Nobody could answer the sheet: the set stays as it is.
  if (!Grafik_Mode_Active()) return Apply_Active_NAD();
  selection_centre.first_opening();
  Build_NAD_Catalogue();
  char* previous = copy_name(active_nad_name);

  int button_colour = Nearest_RGB_Color(212, 208, 200);
  int saved_buffer = pxBuff(-1);
  int left = selection_centre.x - 145, top = selection_centre.y - 145;
  int right = selection_centre.x + 145, bottom = selection_centre.y + 144;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  selection_centre.x = left + 145;
  selection_centre.y = top + 145;
  Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Nationale Anwendungsdokumente", 16, 1);

  intptr_t break_button = Add_Single_Button_to_PS(left + 16, top + 261, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(left + 133, top + 261, 1, 0, 0, "NAD_SELECTION_SHEET");
  Add_Single_Button_to_PS(left + 250, top + 261, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(left + 237, top + 113, 0, 4, nullptr, SYMBOLIC_MORE_RASTER, 0);

  Add_Escape_Area_to_PS(left + 12, top + 60, left + 260, bottom - 37, 1, 1);
  int list = Create_View_Area(left + 12, top + 60, left + 275, bottom - 37, 0, 1);
  intptr_t toolbar_escape = Add_Escape_Area_to_PS(left + 12, top + 35, left + 275, top + 50, 1, 4);
  Set_Escape_Area_to_MouseMoveEvent(toolbar_escape, 1);
  int toolbar = Create_View_Area(left + 12, top + 35, left + 275, top + 50, 0, 0);

  Set_View_Area_Colour(toolbar, GetKAVColor(-1));
  Set_View_Area_Frame(toolbar, 0);
  Clear_View_Area(toolbar);
  Add_Label_to_View_Area(toolbar, 3, 13, "Auswahl:", 0x1000, Nearest_RGB_Color(0, 0, 0), 0);
  toolbar_picture_enabled = 0;
  edit_button_enabled = 1;
  edit_request = 0;
  Add_Picture_Button_to_View_Area(toolbar, 206, 6, 42, 8, button_strip, 577, button_colour, 0, nullptr, 0,
                                  nullptr, &toolbar_picture_enabled);
  Add_Picture_Button_to_View_Area(toolbar, 251, 7, 9, 7, button_strip, 587, button_colour, 18,
                                  "Anwendungs-\ndokumente\nbearbeiten", 1, &edit_request, &edit_button_enabled);
  Finish_View_Area_Layout(toolbar);
  clicked_entry = 0;
  Draw_NAD_Selection_List(list);

  Move_Mouse_Cursor_to_Button_of_PS(break_button, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(saved_buffer);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  for (;;) {
    int code = Edit_Prop_Sheet();
    if (code == 1) {
      if (Handle_View_Area_Event(list)) Draw_NAD_Selection_List(list);
    } else if (code == 4) {
      if (Handle_View_Area_Event(toolbar) && edit_request) {
        run_nad_editor();
        Build_NAD_Catalogue();
        Draw_NAD_Selection_List(list);
        edit_request = 0;
      }
    } else if (code == 2 || code == 3) {
      selection_centre.x += dx;
      selection_centre.y += dy;
      Destroy_View_Area(list);
      Destroy_View_Area(toolbar);
      Undefine_Prop_Sheet();
      if (code == 3) Set_Active_NAD_Name(previous);
      break;
    }
  }
  Free_Memory(__FILE__, __LINE__, "previous", previous);
  if (nad_verbose) std::printf("\nSELECT: Preparing %s ...\n", active_nad_name ? active_nad_name : "");
  return Apply_Active_NAD();
}

int Open_NAD_Selection_Sheet(void) { return Show_NAD_Selection_Sheet(); }

int Show_NAD_Warning_Sheet(const char* requested_name) {
  const char* requested = requested_name ? requested_name : "";
  const char* active = active_nad_name ? active_nad_name : "";
  if (!Grafik_Mode_Active()) {
    std::fprintf(stderr,
                 "Das mit dem Programm verknüpfte NAD \"%s\" kann nicht gefunden werden; "
                 "es wird auf das NAD \"%s\" umgeschaltet.\n",
                 requested, active);
    return 0;
  }
  warning_centre.first_opening();
  static const char* const lines[] = {"Das mit dem Programm verknüpfte NAD", "kann nicht gefunden werden.",
                                      "Um die Stabilität des Programms zu", "gewährleisten, wird auf das NAD",
                                      "umgeschaltet. Wenn Sie dies", "nicht wünschen, wählen Sie",
                                      "bitte ein anderes NAD aus."};
  // The sheet and its button make room for the texts in the fixed-width
  // font (the layout was made for a narrower one).
  auto width_of = [](const char* t) { return Get_Text_Width_of_Chars(t, static_cast<int>(std::strlen(t))); };
  int widest = 0, widest_last = 0;
  for (int i = 0; i < 7; ++i) {
    int w = width_of(lines[i]) + 1;
    if (w > widest) widest = w;
    if (i >= 4 && w > widest_last) widest_last = w;
  }
  int button_x = 173 > 10 + widest_last + 10 ? 173 : 10 + widest_last + 10;
  int content = 10 + widest + 10 > button_x + 40 + 10 ? 10 + widest + 10 : button_x + 50;
  int half = content + 20 > 260 ? (content + 21) / 2 : 130;
  int box_right = 230 > content - 10 ? 230 : content - 10;
  int saved_buffer = pxBuff(-1);
  int left = warning_centre.x - half, top = warning_centre.y - 112;
  int right = warning_centre.x + half, bottom = warning_centre.y + 112;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  warning_centre.x = left + half;
  warning_centre.y = top + 112;
  Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Warnung", 16, 1);
  intptr_t escape = Add_Escape_Area_to_PS(left + 10, top + 40, right - 10, bottom - 10, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  int area = Create_View_Area(left + 10, top + 40, right - 10, bottom - 10, 0, 0);

  int black = Nearest_RGB_Color(0, 0, 0), yellow = Nearest_RGB_Color(232, 232, 0);
  const int text = 0x41003, name_font = 0x11003;
  Clear_View_Area(area);
  Add_Label_to_View_Area(area, 10, 20, lines[0], text, black, 0);
  Add_Filled_Box_to_View_Area(area, 10, 27, box_right, 42, yellow);
  Add_Label_to_View_Area(area, 14, 38, requested, name_font, black, 0);
  Add_Label_to_View_Area(area, 10, 56, lines[1], text, black, 0);
  Add_Label_to_View_Area(area, 10, 79, lines[2], text, black, 0);
  Add_Label_to_View_Area(area, 10, 95, lines[3], text, black, 0);
  Add_Filled_Box_to_View_Area(area, 10, 102, box_right, 117, yellow);
  Add_Label_to_View_Area(area, 14, 113, active, name_font, black, 0);
  Add_Label_to_View_Area(area, 10, 131, lines[4], text, black, 0);
  Add_Label_to_View_Area(area, 10, 147, lines[5], text, black, 0);
  Add_Label_to_View_Area(area, 10, 163, lines[6], text, black, 0);
  static int picture_enabled = 1;
  int pressed = 0;
  Add_Picture_Button_to_View_Area(area, button_x, 124, 40, 41, button_strip, 598, Get_View_Area_Colour(area), 18,
                                  "Anwendungs-\ndokument\nauswählen", 1, &pressed, &picture_enabled);
  Finish_View_Area_Layout(area);
  Set_Windows_OK_Button(2);
  Activate_Prop_Sheet();
  pxBuff(saved_buffer);

  for (;;) {
    int code = Edit_Prop_Sheet();
    if (code == 2) break;
    if (code == 1 && Handle_View_Area_Event(area) && pressed == 1) break;
  }
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return pressed == 1 ? 1 : 0;
}

namespace {

// The choices of the display options while the sheet is open; the items
// of its areas point at them.
int options_filter_on = 0, options_chosen_entry = 0, options_button = 0;
int options_grey = -1, options_background = -1;
int always_enabled = 1;

// Width of a text in the font of a font word; bold is drawn one pixel wider.
int text_width(const char* text, int font) {
  return Get_Text_Width_in_Font(text, font & 0xFFFF) + ((font & 0x10000) ? 1 : 0);
}

}  // namespace

int Show_Display_Options_Sheet(void) {
  if (!Grafik_Mode_Active()) return 0;
  Read_Application_Catalogue();  // the entries to choose from
  const Application_Catalogue* catalogue = Get_Application_Catalogue();
  display_options_centre.first_opening();
  Keep_View_Area_Colour(&options_grey, 150, 150, 150, Nearest_RGB_Color);
  Keep_View_Area_Colour(&options_background, 255, 251, 240, Nearest_RGB_Color);

  options_filter_on = filter_on && catalogue->count > 0 ? 1 : 0;
  options_chosen_entry = chosen_entry >= 0 && chosen_entry < catalogue->count ? chosen_entry : 0;
  options_button = 0;

  // The service texts stand in one column right of the widest name, and the
  // sheet is wide enough for the widest of them: texts are laid out from the
  // font, so that none runs into the next.
  const int text_font = 0x41003, name_font = 0x11000;
  const int name_x = 50, gap = 8;
  int service_x = 120;
  for (int i = 0; i < catalogue->count; ++i) {
    int right = name_x + text_width(catalogue->entries[i].app_name, name_font) + gap;
    if (right > service_x) service_x = right;
  }
  int content_right = 30 + text_width("Darstellung optimieren für", text_font);
  std::vector<std::string> services(catalogue->count);
  for (int i = 0; i < catalogue->count; ++i) {
    services[i] = "(" + std::string(catalogue->entries[i].service_text) + ")";
    int right = service_x + text_width(services[i].c_str(), text_font);
    if (right > content_right) content_right = right;
  }
  // 320 pixels as laid out for short texts; else the option area (the sheet
  // less 10 pixels on each side and its slider of 17) holds the content,
  // which reaches 10 pixels past the widest text.
  int width = content_right + 10 + 17 + 21 > 320 ? content_right + 10 + 17 + 21 : 320;
  int half = width / 2;

  int height = 130 + 18 * catalogue->count;
  if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
  int left = display_options_centre.x - half, top = display_options_centre.y - height / 2;
  int right = left + width - 1, bottom = top + height - 1;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  display_options_centre.x = left + half;
  display_options_centre.y = top + height / 2;
  Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Darstellungsoptionen", 12, 1);

  intptr_t options_escape = Add_Escape_Area_to_PS(left + 10, top + 39, right - 30, bottom - 35, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(options_escape, 1);
  int options = Create_View_Area(left + 10, top + 39, right - 10, bottom - 35, 0, 1);
  intptr_t buttons_escape = Add_Escape_Area_to_PS(left + 10, bottom - 29, right - 30, bottom - 5, 1, 2);
  Set_Escape_Area_to_MouseMoveEvent(buttons_escape, 1);
  int buttons = Create_View_Area(left + 10, bottom - 28, right - 25, bottom - 7, 0, 0);
  Set_View_Area_Frame(buttons, 0);
  Set_Windows_Break_Button(9);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  const int black = Nearest_RGB_Color(0, 0, 0);
  Clear_View_Area(options);
  Add_Radio_Text_to_View_Area(options, 30, 20, "alle Regeln darstellen", text_font, black, 0,
                              &options_filter_on, &always_enabled);
  Add_Radio_Text_to_View_Area(options, 30, 38, "Darstellung optimieren für", text_font, black, 1,
                              &options_filter_on, &always_enabled);
  for (int i = 0; i < catalogue->count; ++i) {
    int y = 58 + 18 * i;
    Add_Radio_Text_to_View_Area(options, name_x, y, catalogue->entries[i].app_name, name_font, black, i,
                                &options_chosen_entry, &options_filter_on);
    Add_Label_to_View_Area(options, service_x, y, services[i].c_str(), text_font, options_grey, 0);
  }
  Finish_View_Area_Layout(options);

  // The two buttons keep to the right edge of a widened sheet.
  int shift = width - 320;
  Clear_View_Area(buttons);
  Add_Picture_Button_to_View_Area(buttons, 240 + shift, 1, 20, 20, button_strip, 435, options_background,
                                  18, "abbrechen", 1, &options_button, &always_enabled);
  Add_Picture_Button_to_View_Area(buttons, 262 + shift, 1, 20, 21, button_strip, 458, options_background,
                                  18, "ok", 2, &options_button, &always_enabled);
  Finish_View_Area_Layout(buttons);

  for (;;) {
    int code = Edit_Prop_Sheet();
    if (code == 1) {
      if (Handle_View_Area_Event(options)) Repaint_View_Area(options);  // names follow the filter switch
    } else if (code == 2) {
      Handle_View_Area_Event(buttons);
      if (options_button) break;
    } else if (code == 9) {
      break;
    }
  }
  display_options_centre.x += dx;
  display_options_centre.y += dy;
  Destroy_View_Area(options);
  Destroy_View_Area(buttons);
  Undefine_Prop_Sheet();
  if (options_button != 2) return 0;

  filter_on = options_filter_on;
  chosen_entry = options_chosen_entry;
  cached_app_number = filter_on ? catalogue->entries[chosen_entry].app_number : 0;
  nad_no_filter = filter_on ? 0 : 1;
  return 1;
}
