// The design-loads sheet: three registers with a row list of design points
// each (ultimate limit state, rare and frequent serviceability) and a
// fourth with the other loads of the single checks. The sheet edits
// copies; only OK writes them into the model.
#include "frame/loads_sheet.h"

#include <algorithm>
#include <cstdint>

#include "common/row_list.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "frame/startup.h"
#include "model/model_100.h"
#include "platform/kav_win.h"

namespace {

constexpr int ROW = 21;  // pitch of the sheet's rows (the module's dialog row height)
constexpr int REGISTER_CODE = 10000;
constexpr int ESCAPE_CODE = 20;

// Kept for the run: the sheet reopens where and on the register the user
// left it.
int centre_x = -1, centre_y = -1;
int remembered_register = 1;
int picture_background = -1;
int shown_list = -1;

int enabled_on = 1, enabled_off = 0;

const Choice_List_Entry position_entries[4] = {
    {0, "----  "}, {0, "oben  "}, {0, "unten "}, {0, "mittig"}};

// The edit copies of one opening.
struct Other_Loads {
  double bearing_plate_load, tension_force_z, moment_z, moment_x;
  int loads_as_resultants;
};

void nonpositive_callback(void* value) { Force_Nonpositive(static_cast<double*>(value)); }
void nonnegative_callback(void* value) { Force_Nonnegative(static_cast<double*>(value)); }

Design_Point* points_of(Wall_Model* m, int kind) {
  return kind == 0 ? m->uls_points : kind == 1 ? m->sls_rare_points : m->sls_frequent_points;
}
const Design_Point* points_of(const Wall_Model* m, int kind) {
  return points_of(const_cast<Wall_Model*>(m), kind);
}
int* count_of(Wall_Model* m, int kind) {
  return kind == 0 ? &m->uls_count : kind == 1 ? &m->sls_rare_count : &m->sls_frequent_count;
}

// The rows of a list become the points of the model's list in row order.
void write_back_list(int list, Wall_Model* model, int kind) {
  Design_Point* points = points_of(model, kind);
  int n = 0;
  for (void* p = Get_First_Row_List_Record(list); p && n < kMaxDesignPoints; p = Get_Next_Row_List_Record(list), ++n) {
    const Design_Point_Row* r = static_cast<const Design_Point_Row*>(p);
    Design_Point& d = points[n];
    d.position = std::clamp(r->position, 0, 3);
    d.normal_force = r->normal_force;
    d.moment_in_plane = r->moment_in_plane;
    d.moment_perpendicular = r->moment_perpendicular;
    if (kind == 0) {  // serviceability points keep their shear values
      d.shear_in_plane = r->shear_in_plane;
      d.shear_perpendicular = r->shear_perpendicular;
    }
  }
  *count_of(model, kind) = n;
}

struct Colours {
  int blue, red, grey, box;
};

void label(int area, int x, int y, const char* text, int font, int colour) {
  Add_Label_to_View_Area(area, x, y, text, font, colour, 0);
}

// A symbol letter with its subscript two pixels lower in the note style.
void symbol(int area, int y, const char* letter, int sub_x, const char* subscript) {
  label(area, 40, y, letter, dialog_text_style, BLACK_CI);
  label(area, sub_x, y + 2, subscript, dialog_note_style, BLACK_CI);
}

void load_field(int area, int y, double* value, const char* unit, bool nonnegative) {
  Add_Float_Field_to_View_Area(area, 110, y, value, "%8.2f", dialog_text_style, BLACK_CI, &enabled_on);
  if (nonnegative) Set_View_Area_Item_Callback(area, nonnegative_callback);
  label(area, 188, y, unit, dialog_text_style, BLACK_CI);
}

void fill_other_loads(int area, int w, int pillar, Other_Loads* e, const Colours& c) {
  label(area, 20, 20, "Bemessungslast im Grenzzustand der Tragfähigkeit", dialog_heading_style, BLACK_CI);
  if (pillar) {
    label(area, 20, 37, "Nachweis der Teilflächenpressung", dialog_note_style, c.grey);
  } else {
    label(area, 20, 37, "Nachweis der Teilflächenpressung, Zug-/Biegezugnachweis", dialog_note_style, c.grey);
    label(area, 20, 52, "Lasten sind positiv einzugeben (als Druck- bzw. Zugkraft)", dialog_note_style, c.blue);
  }
  int y = 62 + ROW;
  label(area, 20, y, "Druckkraft auf der Lagerplatte (Nw. d. Teilflächenpressung)", dialog_text_style, BLACK_CI);
  y += ROW;
  symbol(area, y, "F", 47, "1d");
  load_field(area, y, &e->bearing_plate_load, "kN", true);
  if (pillar) return;
  y += ROW + 10;
  label(area, 20, y, "Zugnormalkraft bzw. Biegezugmomente in Wandmitte (Nw. d. Biegezugbeanspruchung)",
        dialog_text_style, BLACK_CI);
  y += ROW;
  symbol(area, y, "m", 50, "Ed,x");
  load_field(area, y, &e->moment_x, "kNm/m", false);
  label(area, 250, y, "Bruchebene parallel zur Lagerfuge", dialog_note_style, BLACK_CI);
  y += ROW;
  symbol(area, y, "m", 50, "Ed,z");
  load_field(area, y, &e->moment_z, "kNm/m", false);
  label(area, 250, y, "Bruchebene senkrecht zur Lagerfuge", dialog_note_style, BLACK_CI);
  y += ROW;
  symbol(area, y, "n", 48, "Ed,z");
  load_field(area, y, &e->tension_force_z, "kN/m", true);
  Add_Filled_Box_to_View_Area(area, w - 80, y - 13, w - 5, y + 5, c.box);
  label(area, w - 75, y, "nicht EC6", dialog_text_style, BLACK_CI);
  Add_Picture_File_to_View_Area(area, "bmp100\\klw_103_lst.bmp", 40, y + ROW, 355, y + ROW + 100,
                                picture_background);
}

void fill_point_register(int area, int reg, int pillar, Other_Loads* e, const Colours& c) {
  static const char* const headings[2] = {"Bemessungsgrößen im Grenzzustand der Tragfähigkeit",
                                          "Bemessungsgrößen im Grenzzustand der Gebrauchstauglichkeit"};
  label(area, 20, 20, headings[reg == 1 ? 0 : 1], dialog_heading_style, BLACK_CI);
  if (!pillar)
    Add_Check_Text_to_View_Area(area, 420, 20, "Eingabe in kN, kNm", dialog_text_style, BLACK_CI,
                                &e->loads_as_resultants, &enabled_on);
  int notes = 37;
  if (reg == 2 || reg == 3) {
    label(area, 20, 37,
          reg == 2 ? "seltene (charakteristische) Bemessungssituation" : "häufige Bemessungssituation",
          dialog_text_style, BLACK_CI);
    notes = 52;
  }
  label(area, 20, notes, "Normalkräfte sind negativ einzugeben (Druckkräfte)", dialog_note_style, c.blue);
  if (!pillar) label(area, 261, notes, ", alle Größen sind bezogen auf die Wandlänge", dialog_note_style, c.blue);
  label(area, 20, notes + 12, "parallel zur Wandebene (Scheibenwirkung), senkrecht zur Wandebene (Plattenwirkung)",
        dialog_note_style, c.blue);
  label(area, 20, notes + 24, "keine Schnittgrößenermittlung, B", dialog_note_style, c.red);
  label(area, 158, notes + 24, ", Bemessung der Eingabegrößen im Nachweispunkt", dialog_note_style, c.blue);
  const char* header;
  const char* wall = nullptr;
  bool totals = e->loads_as_resultants != 0;
  if (pillar) {
    header = reg == 2 ? "bmp100\\klw_101k_lst.bmp" : "bmp100\\klw_101_lst.bmp";
  } else if (reg == 2) {
    header = totals ? "bmp100\\klw_104k_lst.bmp" : "bmp100\\klw_100k_lst.bmp";
    wall = "bmp100\\klw_102k_lst.bmp";
  } else {
    header = totals ? "bmp100\\klw_104_lst.bmp" : "bmp100\\klw_100_lst.bmp";
    wall = reg == 1 ? "bmp100\\klw_102_lst.bmp" : "bmp100\\klw_102d_lst.bmp";
  }
  Add_Picture_File_to_View_Area(area, header, 20, 75, 496, 129, picture_background);
  if (wall) {
    Add_Picture_File_to_View_Area(area, wall, 120, 225, 535, 385, picture_background);
    label(area, 80, 275, "oben -", dialog_text_style, BLACK_CI);
    label(area, 80, 325, "mittig -", dialog_text_style, BLACK_CI);
    label(area, 80, 375, "unten -", dialog_text_style, BLACK_CI);
  }
}

}  // namespace

void Force_Nonpositive(double* value) {
  if (value && *value > 0) *value = -*value;
}

void Force_Nonnegative(double* value) {
  if (value && *value < 0) *value = -*value;
}

int Edit_Design_Point_Row(int, int area, int x, int y, void* record) {
  auto* r = static_cast<Design_Point_Row*>(record);
  if (!r) return 1;
  int kind = r->list_kind;
  int* uls_only = kind == 0 ? &enabled_on : &enabled_off;
  int* not_frequent = kind == 2 ? &enabled_off : &enabled_on;
  int text = dialog_text_style;
  Add_Float_Field_to_View_Area(area, x + 55, y + 10, &r->normal_force, "%7.2f", text, BLACK_CI, &enabled_on);
  Set_View_Area_Item_Callback(area, nonpositive_callback);
  Add_Float_Field_to_View_Area(area, x + 129, y + 10, &r->moment_in_plane, "%7.2f", text, BLACK_CI, &enabled_on);
  Add_Float_Field_to_View_Area(area, x + 203, y + 10, &r->shear_in_plane, "%7.2f", text, BLACK_CI, uls_only);
  Add_Float_Field_to_View_Area(area, x + 277, y + 10, &r->moment_perpendicular, "%7.2f", text, BLACK_CI,
                               not_frequent);
  Add_Float_Field_to_View_Area(area, x + 351, y + 10, &r->shear_perpendicular, "%7.2f", text, BLACK_CI, uls_only);
  Add_Choice_List_to_View_Area(area, x + 425, y + 10, position_entries, text, 4, 4, &r->position, &enabled_on);
  return 1;
}

int Build_Design_Point_Table(int area, int right_x, const Wall_Model* model, int list_kind) {
  if (!model || list_kind < 0 || list_kind > 2) return -1;
  int list = Create_Row_List(area, 135, 20, right_x, 22, sizeof(Design_Point_Row), Edit_Design_Point_Row);
  if (list < 0) return -1;
  Design_Point_Row row{list_kind, 0, 0, 0, 0, 0, 0};
  Set_Row_List_Template(list, &row);
  Set_Row_List_Decoration(list, ROW_LIST_DELETE, 0, -2);
  Set_Row_List_Decoration(list, ROW_LIST_DUPLICATE, 19, -2);
  Set_Row_List_Decoration(list, ROW_LIST_APPEND, 3, -2);
  const Design_Point* points = points_of(model, list_kind);
  int count = list_kind == 0 ? model->uls_count : list_kind == 1 ? model->sls_rare_count : model->sls_frequent_count;
  count = Bounded_Point_Count(count);
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = points[i];
    row = Design_Point_Row{list_kind, p.position, p.normal_force, p.moment_in_plane, p.moment_perpendicular, 0, 0};
    if (list_kind == 0) {
      row.shear_in_plane = p.shear_in_plane;
      row.shear_perpendicular = p.shear_perpendicular;
    }
    Append_Row_List_Row(list, &row);
  }
  return list;
}

int Edit_Design_Loads_Sheet(Wall_Model* model, int element_type) {
  if (!model) return 0;
  int pillar = element_type == 1;
  if (centre_x < 0) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
  }
  if (picture_background < 0) picture_background = dialog_white;
  Colours colours{Nearest_RGB_Color(4, 2, 252), Nearest_RGB_Color(128, 64, 0), DGREY_CI,
                  Nearest_Color_Index(234, 244, 215)};
  int buffered = pxBuff(-1);

  // Size: a fixed content area on tall screens, else one filling the
  // screen's height. The view always has its vertical slider (shown only
  // when the rows exceed the view): a table of 100 points is far higher
  // than any screen, and without the slider its lower rows and the append
  // button could never be reached.
  bool tall = NPIXEL_Y > 640;
  int w = std::min(NPIXEL_X, 640) - (tall ? 40 : 57);
  int content_height = tall ? 500 : NPIXEL_Y - 141;
  int sheet_height = tall ? 621 : NPIXEL_Y - 20;
  int slider = VIEW_AREA_SLIDER_STRIP;
  int width = w + 32 + slider;
  int left = centre_x - width / 2, top = centre_y - sheet_height / 2;
  int right = left + width, bottom = top + sheet_height;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  centre_x = (left + right) / 2;
  centre_y = (top + bottom) / 2;

  if (Define_Prop_Sheet(left, top, right, bottom, 1, 1, "BEMESSUNGSGRÖßEN AN MAßGEBENDEN PUNKTEN", 10, 1) != 0) {
    pxBuff(buffered);
    return 0;
  }
  static const char* const captions[4] = {"Bemessung (GZT)", "seltene EWK (GZG)", "häufige EWK (GZG)",
                                          "Sonstiges"};
  for (int i = 0; i < 4; ++i) Draw_Funny_Text_to_PS(left + 18 + 120 * i, top + 56, captions[i], 0x1000, 2);
  intptr_t reg = Add_Register_to_PS(left + 10, top + 40, left + w + 22 + slider, top + 76 + content_height, top + 64);
  for (int i = 0; i < 4; ++i)
    Add_Member_to_Register(reg, left + 10 + 120 * i, left + 10 + 120 * (i + 1), REGISTER_CODE + 1 + i, nullptr);
  remembered_register = std::clamp(remembered_register, 1, 4);
  Set_Selected_Register_Member(reg, remembered_register);
  intptr_t cancel = Add_Single_Button_to_PS(left + 30, bottom - 28, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(right - 50, bottom - 28, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS((left + right + 1) / 2 - 10, bottom - 28, 1, 0, 0, "klw100_last");
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  int vx1 = left + 16, vy1 = top + 70, vx2 = vx1 + w + slider, vy2 = vy1 + content_height;
  intptr_t escape = Add_Escape_Area_to_PS(vx1, vy1, vx2 - slider, vy2, 1, ESCAPE_CODE);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  int area = Create_View_Area(vx1, vy1, vx2, vy2, 0, 1);

  Other_Loads e{model->bearing_plate_load, model->tension_force_z, model->moment_z, model->moment_x,
                model->loads_as_resultants};
  int lists[3];
  for (int k = 0; k < 3; ++k) {
    lists[k] = Build_Design_Point_Table(area, w - 15, model, k);
    Set_Row_List_Max_Rows(lists[k], kMaxDesignPoints);
  }
  Activate_Prop_Sheet();
  pxBuff(buffered);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  int shown = 0, result = -1;
  while (result < 0) {
    if (shown != remembered_register) {
      shown = remembered_register;
      Clear_View_Area(area);
      if (shown == 4) {
        fill_other_loads(area, w, pillar, &e, colours);
        shown_list = -1;
      } else {
        fill_point_register(area, shown, pillar, &e, colours);
        shown_list = lists[shown - 1];
        Draw_Row_List(shown_list);
      }
      Change_Activity_PS(escape, 1);
      Finish_View_Area_Layout(area);
    }
    int code = Edit_Prop_Sheet();
    if (code > REGISTER_CODE && code <= REGISTER_CODE + 4) {
      remembered_register = code - REGISTER_CODE;
    } else if (code == ESCAPE_CODE) {
      int r = shown_list >= 0 ? Handle_Row_List_Event(shown_list) : 0;
      if (r == 0) Handle_View_Area_Event(area);
      shown = 0;  // values, rows and pictures show at once
    } else if (code == 2) {
      for (int k = 0; k < 3; ++k) write_back_list(lists[k], model, k);
      model->bearing_plate_load = e.bearing_plate_load;
      model->tension_force_z = e.tension_force_z;
      model->moment_z = e.moment_z;
      model->moment_x = e.moment_x;
      model->loads_as_resultants = e.loads_as_resultants;
      result = 1;
    } else if (code == 1) {
      result = 0;
    }
  }
  centre_x += dx;
  centre_y += dy;
  for (int list : lists) Destroy_Row_List(list);
  shown_list = -1;
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}
