// The design-loads sheet: three registers with a row list of design points
// each (ultimate limit state, rare and frequent serviceability) and a
// fourth with the other loads of the single checks. The sheet edits
// copies; only OK writes them into the model.
#include "frame/loads_sheet.h"

#include <algorithm>
#include <cstdint>

#include "common/row_list.h"
#include "common/text_tools.h"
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

const char* const point_headings[2] = {"Bemessungsgrößen im Grenzzustand der Tragfähigkeit",
                                       "Bemessungsgrößen im Grenzzustand der Gebrauchstauglichkeit"};
const char* const resultants_text = "Eingabe in kN, kNm";
const char* const sign_note = "Normalkräfte sind negativ einzugeben (Druckkräfte)";
const char* const length_note = ", alle Größen sind bezogen auf die Wandlänge";
const char* const direction_note = "parallel zur Wandebene (Scheibenwirkung), senkrecht zur Wandebene (Plattenwirkung)";
const char* const no_analysis_note = "keine Schnittgrößenermittlung, B";
const char* const point_note = ", Bemessung der Eingabegrößen im Nachweispunkt";
const char* const tension_heading = "Zugnormalkraft bzw. Biegezugmomente in Wandmitte (Nw. d. Biegezugbeanspruchung)";

int width_in(const char* text, int font) { return Get_Text_Width_in_Font(text, font); }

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
  {
    View_Area_Text_Run run{tension_heading, dialog_text_style, BLACK_CI};
    Add_Text_Runs_to_View_Area(area, 20, w - 30, &y, 15, &run, 1);
  }
  y += ROW;
  symbol(area, y, "m", 50, "Ed,x");
  load_field(area, y, &e->moment_x, "kNm/m", false);
  int note_x = 188 + Get_Text_Advance_in_Font("kNm/m", dialog_text_style) + 16;
  label(area, std::max(250, note_x), y, "Bruchebene parallel zur Lagerfuge", dialog_note_style, BLACK_CI);
  y += ROW;
  symbol(area, y, "m", 50, "Ed,z");
  load_field(area, y, &e->moment_z, "kNm/m", false);
  label(area, std::max(250, note_x), y, "Bruchebene senkrecht zur Lagerfuge", dialog_note_style, BLACK_CI);
  y += ROW;
  symbol(area, y, "n", 48, "Ed,z");
  load_field(area, y, &e->tension_force_z, "kN/m", true);
  int mark = width_in("nicht EC6", dialog_text_style);
  Add_Filled_Box_to_View_Area(area, std::min(w - 80, w - 15 - mark), y - 13, w - 5, y + 5, c.box);
  label(area, std::min(w - 75, w - 10 - mark), y, "nicht EC6", dialog_text_style, BLACK_CI);
  Add_Picture_File_to_View_Area(area, "bmp100\\klw_103_lst.bmp", 40, y + ROW, 355, y + ROW + 100,
                                picture_background);
}


// Where the check text "Eingabe in kN, kNm" stands: at the right edge of
// the content, on the heading's line when the heading leaves room for it.
struct Resultants_Place {
  int x, y;
  bool own_line;
};
Resultants_Place resultants_place(int w, const char* heading) {
  int x = w - 15 - width_in(resultants_text, dialog_text_style);
  bool own_line = 20 + width_in(heading, dialog_heading_style) + 16 > x - 20;
  return {x, own_line ? 20 + ROW - 4 : 20, own_line};
}

// The content width the texts of the registers need: the widest line and
// the heading beside its check text.
int needed_content_width(void) {
  int widest = 0;
  const char* lines[] = {direction_note, tension_heading};
  for (const char* l : lines) widest = std::max(widest, width_in(l, l == tension_heading ? dialog_text_style : dialog_note_style));
  widest = std::max(widest, width_in(sign_note, dialog_note_style) + Get_Text_Advance_in_Font(length_note, dialog_note_style));
  for (const char* h : point_headings)
    widest = std::max(widest, width_in(h, dialog_heading_style) + 36 + width_in(resultants_text, dialog_text_style));
  return 20 + widest + 15;
}

// Lays the register's texts out from y, wrapped to the content width w;
// gives the y below the last line.
int point_notes(int area, int w, int y, int pillar, const Colours& c) {
  const int note = dialog_note_style, step = 12;
  View_Area_Text_Run runs[] = {{sign_note, note, c.blue},
                               {pillar ? "" : length_note, note, c.blue},
                               {"\n", note, c.blue},
                               {direction_note, note, c.blue},
                               {"\n", note, c.blue},
                               {no_analysis_note, note, c.red},
                               {point_note, note, c.blue}};
  Add_Text_Runs_to_View_Area(area, 20, w - 30, &y, step, runs, static_cast<int>(sizeof runs / sizeof runs[0]));
  return y + step;
}

// The table's top (the row list's first row) below what stands above it.
int fill_point_register(int area, int w, int reg, int pillar, int rows, Other_Loads* e, const Colours& c) {
  const char* heading = point_headings[reg == 1 ? 0 : 1];
  label(area, 20, 20, heading, dialog_heading_style, BLACK_CI);
  int y = 37;
  if (!pillar) {
    Resultants_Place r = resultants_place(w, heading);
    Add_Check_Text_to_View_Area(area, r.x, r.y, resultants_text, dialog_text_style, BLACK_CI, &e->loads_as_resultants,
                                &enabled_on);
    if (r.own_line) y = r.y + 17;
  }
  if (reg == 2 || reg == 3) {
    label(area, 20, y,
          reg == 2 ? "seltene (charakteristische) Bemessungssituation" : "häufige Bemessungssituation",
          dialog_text_style, BLACK_CI);
    y += 15;
  }
  int header_top = point_notes(area, w, y, pillar, c) + 2;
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
  // Where the notes end at their own width, the header and the table follow.
  header_top = std::max(header_top, 75);
  Add_Picture_File_to_View_Area(area, header, 20, header_top, 496, header_top + 54, picture_background);
  int table_top = header_top + 60;
  if (wall) {
    // The wall sketch below the table and its append row, never under them.
    int top = std::max(225, table_top + 22 * (rows + 1) + 10), dy = top - 225;
    Add_Picture_File_to_View_Area(area, wall, 120, top, 535, top + 160, picture_background);
    // The labels right-aligned before the sketch's left edge.
    Add_Label_to_View_Area(area, 114, 275 + dy, "oben -", dialog_text_style, BLACK_CI, 1);
    Add_Label_to_View_Area(area, 114, 325 + dy, "mittig -", dialog_text_style, BLACK_CI, 1);
    Add_Label_to_View_Area(area, 114, 375 + dy, "unten -", dialog_text_style, BLACK_CI, 1);
  }
  return table_top;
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
  // As wide as the longest entry ("mittig"), so that none is cut.
  Add_Choice_List_to_View_Area(area, x + 425, y + 10, position_entries, text, 6, 4, &r->position, &enabled_on);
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

void Reset_Design_Loads_Sheet(void) {
  centre_x = centre_y = -1;
  remembered_register = 1;
  picture_background = -1;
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
  // The width grows to what the registers' texts need in the font, as far
  // as the screen allows; where it does not, the notes wrap.
  bool tall = NPIXEL_Y > 640;
  int slider = VIEW_AREA_SLIDER_STRIP;
  int w = std::min(NPIXEL_X, 640) - (tall ? 40 : 57);
  w = std::max(w, std::min(needed_content_width(), NPIXEL_X - 52 - slider));
  int content_height = tall ? 500 : NPIXEL_Y - 141;
  int sheet_height = tall ? 621 : NPIXEL_Y - 20;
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
  intptr_t reg = Add_Register_to_PS(left + 10, top + 40, left + w + 22 + slider, top + 76 + content_height, top + 64);
  // Each tab as wide as its caption needs, 120 pixels at least.
  for (int i = 0, x = left + 10; i < 4; ++i) {
    int tab = std::max(120, Get_Text_Width_in_Font(captions[i], 0x1000) + 16);
    Draw_Funny_Text_to_PS(x + 8, top + 56, captions[i], 0x1000, 2);
    Add_Member_to_Register(reg, x, x + tab, REGISTER_CODE + 1 + i, nullptr);
    x += tab;
  }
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
        shown_list = lists[shown - 1];
        int table_top = fill_point_register(area, w, shown, pillar, Get_Row_List_Row_Count(shown_list), &e, colours);
        Move_Row_List(shown_list, table_top, 20);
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
