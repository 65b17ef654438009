// The main sheet of the module and the finish sheet.
#include "frame/main_sheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "calc/calc_print.h"
#include "calc/druck_100.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "common/work_files.h"
#include "frame/loads_sheet.h"
#include "frame/options_edit.h"
#include "frame/startup.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "nad/nad_active.h"
#include "nad/nad_sheets.h"
#include "nad/standard_names.h"
#include "platform/kav_win.h"

int dialog_row_height = 21;
int dialog_brown_colour = 0, dialog_blue_colour = 0;

namespace {

constexpr int HEADING = 0x11000, TEXT = 4096, NOTE = 4098;

// Edit copies of the model and the sheet's own state; they persist between
// the passes of the loop.
struct Main_Sheet_State {
  int standard, support, element_type;
  double height, length_m, length_cm, thickness;
  int nad_button;       // 1 after a click on the national-annex button
  intptr_t drawing_click;  // set by a click into the wall drawing
  int finish_choice;
};
Main_Sheet_State s;

char standard_names[2][64];
Choice_List_Entry code_entries[2];
Choice_List_Entry element_entries[2];
Choice_List_Entry wall_support_entries[4], pillar_support_entries[2];
int fields_enabled = 1;
int nad_button_enabled = 1;

int norm_of(int standard) { return standard == 1 ? 22 : 9; }

// The lengths in metres and centimetres say the same; which one the user
// edits depends on the element type.
void align_lengths(void) {
  if (s.element_type == 1)
    s.length_m = 0.01 * s.length_cm;
  else
    s.length_cm = 100.0 * s.length_m;
}

void load_copies(const Wall_Model* m) {
  s.standard = m->standard == 1 ? 1 : 0;
  s.support = m->support;
  s.element_type = m->element_type == 1 ? 1 : 0;
  s.height = m->height;
  s.length_m = m->length;
  s.length_cm = 100.0 * m->length;
  s.thickness = m->thickness;
  if (s.element_type == 1) {
    if (s.support > 1) s.support = 1;
    s.length_m = 0.01 * s.length_cm;
  }
}

// Written back after every return of the sheet's wait.
void write_back(Wall_Model* m) {
  EC6_Parameters* ec6 = m->standard == 1 ? Get_NAD_EC6_Parameters() : nullptr;
  if (s.element_type == 1 && s.support > 1) s.support = 1;
  align_lengths();
  m->standard = s.standard;
  m->support = s.support;
  m->element_type = s.element_type;
  m->height = s.height;
  m->length = s.length_m;
  m->thickness = s.thickness;
  int norm = norm_of(s.standard);
  Set_Masonry_Norm(norm);
  Set_Options_Norm_Id(norm);
  Set_Options_Element_Type(s.element_type);
  Set_Options_Wall_Size(s.length_m, s.thickness);
  // Without German annex tables only free strength values can describe the masonry.
  if (ec6 && ec6->variant == 0 && m->options) m->options->free_parameters = 1;
}

// The size fields take only what the model reader takes: a saved model
// always opens again. The pillar's width is edited in centimetres.
int height_ok(double m) { return Wall_Size_Is_Valid(WALL_SIZE_HEIGHT, m); }
int length_ok(double m) { return Wall_Size_Is_Valid(WALL_SIZE_LENGTH, m); }
int width_ok(double cm) { return Wall_Size_Is_Valid(WALL_SIZE_LENGTH, 0.01 * cm); }
int thickness_ok(double cm) { return Wall_Size_Is_Valid(WALL_SIZE_THICKNESS, cm); }

// A size field with its unit right of it.
void add_size_field(int area, int x, int y, double* value, const char* format, int (*check)(double),
                    const char* unit, int colour) {
  Add_Float_Field_to_View_Area(area, x, y, value, format, TEXT, colour, &fields_enabled);
  Set_Float_Field_Check(area, check);
  Add_Label_to_View_Area(area, x + 60, y, unit, TEXT, colour, 0);
}

void build_pass(int area, int background) {
  int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
  const bool pillar = s.element_type == 1;
  // A pillar has two supports; limited here already, since the list would
  // otherwise fall back to its first entry.
  if (pillar && s.support > 1) s.support = 1;
  Clear_View_Area(area);

  Add_Picture_File_to_View_Area(area, pillar ? "bmp100\\klw0_101.bmp" : "bmp100\\klw0_100.bmp", 0, -10, 710, 485,
                                background);
  if (pillar)
    Add_Hot_Spot_to_View_Area(area, 565, 120, 645, 180, 1, &s.drawing_click);
  else
    Add_Hot_Spot_to_View_Area(area, 530, 115, 655, 170, 1, &s.drawing_click);
  Set_Hot_Spot_Cursor(area, 18);
  Add_Label_to_View_Area(area, 530, 40, "DETAILNACHWEISE", HEADING, black, 0);
  Add_Label_to_View_Area(area, 530, 57, "FÜR MAUERWERK", HEADING, black, 0);
  Add_Label_to_View_Area(area, 530, 74, "punktweise Nachweisführung", TEXT, black, 0);

  // The fixed-width font needs the lists as wide as their longest entry.
  Add_Choice_List_to_View_Area(area, 40, 40, pillar ? pillar_support_entries : wall_support_entries, TEXT, 21,
                               pillar ? 2 : 4, &s.support, &fields_enabled);
  Add_Choice_List_to_View_Area(area, 250, 40, element_entries, TEXT, 7, 2, &s.element_type, &fields_enabled);
  if (!pillar) {
    static const char* const notes[] = {nullptr, "oben und unten gehalten", "oben, unten und eine Seite gehalten",
                                        "oben, unten und beide Seiten gehalten"};
    if (s.support >= 1 && s.support <= 3) Add_Label_to_View_Area(area, 40, 58, notes[s.support], NOTE, blue, 0);
  }

  add_size_field(area, pillar ? 200 : 40, 210, &s.height, "%6.3f", height_ok, "m", black);
  if (pillar) {
    add_size_field(area, 200, 400, &s.length_cm, "%6.1f", width_ok, "cm", black);
    add_size_field(area, 460, 375, &s.thickness, "%6.1f", thickness_ok, "cm", black);
  } else {
    add_size_field(area, 200, 400, &s.length_m, "%6.3f", length_ok, "m", black);
    add_size_field(area, 540, 425, &s.thickness, "%6.1f", thickness_ok, "cm", black);
  }

  Add_Label_to_View_Area(area, 40, 450, "Vorschrift", HEADING, black, 0);
  Add_Choice_List_to_View_Area(area, 130, 450, code_entries, TEXT, 19, 2, &s.standard, &fields_enabled);

  if (s.standard == 1) {
    if (s.nad_button) {
      Open_NAD_Selection_Sheet();
      s.nad_button = 0;
    }
    // The flag button and the name follow the label at its width.
    const char* label = "nationaler Anhang:";
    int flag_x = std::max(160, 40 + Get_Text_Advance_in_Font(label, TEXT) + 8);
    Add_Picture_Button_to_View_Area(area, flag_x, 460, 25, 19, nullptr, 0, Nearest_RGB_Color(255, 255, 255), 18,
                                    "Parameter der nationalen\nAnwendungsdokumente", 1, &s.nad_button,
                                    &nad_button_enabled);
    Add_Label_to_View_Area(area, 40, 473, label, TEXT, black, 0);
    Add_Drawn_Box_to_View_Area(area, flag_x, 460, flag_x + 25, 479, nullptr, Draw_Active_NAD_Flag_Callback);
    Add_Label_to_View_Area(area, flag_x + 30, 473, Get_Active_NAD_Name(), TEXT, black, 0);
  }
  Finish_View_Area_Layout(area);
}

void show_listing(int print) {
  if (Calculate_And_Print(&wall_model, 0) != 0) {
    Show_Write_Error_Because(Listing_Write_Failure());
    return;
  }
  char path[262];
  if (!Build_Work_File_Path(path, oli_file_name, 261)) return;
  if (print)
    Quick_OLI_Print(path, component_id);
  else
    Quick_OLI_View(path, component_id);
}

// The finish sheet keeps its place and nothing else between openings.
int finish_centre_x = -1, finish_centre_y = -1;

}  // namespace

int Edit_Finish_Sheet(void) {
  if (finish_centre_x < 0) {
    finish_centre_x = NPIXEL_X / 2;
    finish_centre_y = NPIXEL_Y / 2;
  }
  int b = NPIXEL_X < 280 ? NPIXEL_X : 280;
  bool compact = NPIXEL_Y < 175;
  int a = compact ? NPIXEL_Y - 20 : 155;
  int area_height = compact ? NPIXEL_Y - 105 : 70;
  int content_width = compact ? b - 57 : b - 40;
  int slider = compact ? VIEW_AREA_SLIDER_STRIP : 0;
  int top_offset = compact ? -a / 2 : -77;
  int w = content_width + slider + 20;
  int left = finish_centre_x - w / 2, right = left + w - 1;
  int top = finish_centre_y + top_offset, bottom = top + a - 1;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  finish_centre_x = left + w / 2;
  finish_centre_y = top - top_offset;

  Define_Prop_Sheet(left, top, right, bottom, 1, 1, "BEARBEITUNG BEENDEN", 10, 1);
  Add_Single_Button_to_PS(left + 30, bottom - 28, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  intptr_t ok = Add_Single_Button_to_PS(right - 50, bottom - 28, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS((left + right) / 2 - 10, bottom - 28, 1, 0, 0, "FINISH_QRN_000");
  Move_Mouse_Cursor_to_Button_of_PS(ok, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  int x1 = left + 10, y1 = top + 40;
  int x2 = x1 + content_width + slider - 1, y2 = y1 + area_height - 1;
  intptr_t escape = Add_Escape_Area_to_PS(x1, y1, x2 - slider, y2, 1, 20);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  int area = Create_View_Area(x1, y1, x2, y2, 0, slider ? 1 : 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Activate_Prop_Sheet();
  s.finish_choice = 1;

  int black = Nearest_RGB_Color(0, 0, 0);
  int result = -1;
  for (;;) {
    Clear_View_Area(area);
    Add_Label_to_View_Area(area, 20, 20, "Bearbeitungszustand", HEADING, black, 0);
    Add_Radio_Text_to_View_Area(area, 40, 38, "speichern und beenden", TEXT, black, 1, &s.finish_choice, nullptr);
    Add_Radio_Text_to_View_Area(area, 40, 56, "beenden ohne zu speichern", TEXT, black, 0, &s.finish_choice, nullptr);
    Finish_View_Area_Layout(area);
    int code = Edit_Prop_Sheet();
    if (code == 2) {
      result = s.finish_choice == 1 ? 1 : 0;
      break;
    }
    if (code == 1) break;
    if (code == 20) Handle_View_Area_Event(area);
  }
  finish_centre_x += dx;
  finish_centre_y += dy;
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}

int Edit_Wall_Main_Sheet(void) {
  // 1. Preparation.
  std::snprintf(standard_names[0], sizeof standard_names[0], "%s", Get_Standard_Name(9, 1, 1));
  std::snprintf(standard_names[1], sizeof standard_names[1], "%s", Get_Standard_Name(22, 1, 1));
  int black = Nearest_RGB_Color(0, 0, 0);
  code_entries[0] = {black, standard_names[0]};
  code_entries[1] = {black, standard_names[1]};
  element_entries[0] = {black, " Wand  "};
  element_entries[1] = {black, "Pfeiler"};
  static const char* const wall_supports[] = {"    freistehende    ", "zweiseitig gehaltene", "dreiseitig gehaltene",
                                              "vierseitig gehaltene"};
  for (int i = 0; i < 4; ++i) wall_support_entries[i] = {black, wall_supports[i]};
  pillar_support_entries[0] = {black, "    freistehender    "};
  pillar_support_entries[1] = {black, "zweiseitig gelagerter"};
  int background = Nearest_Color_Index(252, 250, 236);
  dialog_brown_colour = Nearest_RGB_Color(128, 64, 0);
  dialog_blue_colour = Nearest_RGB_Color(4, 2, 252);
  dialog_row_height = 21;
  int saved_buffer = pxBuff(-1);

  pxDrawTransparentDIB("bmp100\\klw_100_buts.bmp", 7, 3, 425, 43, 201, -1, 192, 192, 192);
  static const struct {
    int id;
    const char* comment;
  } faces[] = {{2, "Material"}, {1, "Belastung"}, {4, "Nachweisparameter"}, {3, "Ausdrucksteuerung"}};
  for (const auto& face : faces) {
    Snap_Colored_Layout_of_Single_Button(main_button[face.id]);
    Set_Comment_to_Button_PS(main_button[face.id], face.comment);
  }
  intptr_t escape = Add_Escape_Area_to_PS(5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 1, 20);
  int area = Create_View_Area(5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 0, 0);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  load_copies(&wall_model);
  s.nad_button = 0;
  s.drawing_click = 0;
  Activate_Prop_Sheet();
  pxBuff(saved_buffer);

  for (;;) {
    build_pass(area, background);
    int code = Edit_Prop_Sheet();
    write_back(&wall_model);
    const int norm = norm_of(wall_model.standard);
    switch (code) {
      case 1: Edit_Design_Loads_Sheet(&wall_model, s.element_type); break;
      case 2:
        Edit_Material_Sheet(norm, &wall_model.options);
        align_lengths();
        break;
      case 3: Edit_Print_Control(&wall_model.print_control); break;
      case 4: Edit_Check_Parameters_Sheet(norm, &wall_model.options); break;
      case 5:
      case 6: show_listing(code == 6); break;
      case 7: Helpview("global_klw_100"); break;
      case 8: {
        int choice = Edit_Finish_Sheet();
        if (choice == -1) break;
        Destroy_View_Area(area);
        Undefine_Prop_Sheet();
        return choice;
      }
      case 20:
        if (Handle_View_Area_Event(area)) {
          align_lengths();
          if (s.drawing_click) {
            s.drawing_click = 0;
            Edit_Design_Loads_Sheet(&wall_model, s.element_type);
          }
        }
        break;
      default: break;
    }
  }
}
