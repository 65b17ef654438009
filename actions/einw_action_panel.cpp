// What the panels of the main sheet share, the two information panels, the
// panel of an action with its category, type, load-duration class and
// fatigue flag, and the sheet "Darstellungsoptionen".
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "actions/einw_editor.h"
#include "actions/einw_editor_pictures.h"
#include "actions/einw_model.h"
#include "actions/einw_panels.h"
#include "actions/einw_tree.h"
#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "platform/kav_win.h"

namespace {

constexpr int CATEGORIES = 7, TYPES = 11;
constexpr int LABEL_SIZE = 50;  // up to 49 characters a button

// Edit variables of the action panel.
struct Einw_Panel_Variables {
  double number;
  char name[EINW_NAME_LENGTH + 1];
  int category, type, fatigue, kled_auto, kled;
};
Einw_Panel_Variables v;

intptr_t number_field, name_field;
intptr_t category_button[CATEGORIES + 1], type_button[TYPES + 1];
intptr_t fatigue_box, fatigue_info, auto_box, kled_list, kled_info;
bool with_fatigue = false, with_kled = false;  // the controls exist in this run
int kled_row = 453;                            // r: 479 with the fatigue check box

char category_labels[CATEGORIES + 1][LABEL_SIZE];
char type_labels[TYPES + 1][LABEL_SIZE];

int inactive_grey = -1;
bool label_colours_fetched = false;
int special_red = 0, earthquake_blue = 0;

const char* const kled_names[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};

const int category_y[CATEGORIES + 1] = {0, 140, 155, 170, 185, 200, 215, 230};
const int type_y[TYPES + 1] = {0, 259, 273, 287, 304, 318, 332, 349, 366, 383, 400, 417};

// Labels of the category and type buttons per norm type 0..5 (" ": no
// meaning under that norm type).
const char* const category_names[CATEGORIES + 1][6] = {
    {},
    {"ständige Lasten", "ständige Lasten", "ständige Lasten", "ständige Lasten", "ständige Lasten", "ständige Lasten"},
    {"veränderliche Lasten", "veränderliche Lasten", "veränderliche Lasten", "veränderliche Lasten",
     "veränderliche Lasten", "veränderliche Lasten"},
    {"Flüssigkeitsdruck/Maschinenlasten", " ", " ", " ", " ", " "},
    {"Zwang", " ", " ", "Zwang", " ", " "},
    {"Vorspannung", " ", " ", " ", " ", "Vorspannung"},
    {"Sonderlast", "Sonderlast", "Sonderlast", " ", " ", "Sonderlast"},
    {"Erdbeben", " ", " ", " ", " ", " "},
};
const char* const type_names[TYPES + 1][2] = {
    {},
    {"Nutzlast: Wohn-, Büroräume", "- Wohn-, Büroräume"},
    {"Nutzlast: Versammlungs-, Verkaufsräume", "- Versammlungs-, Verkaufsräume"},
    {"Nutzlast: Lagerräume", "- Lagerräume"},
    {"Verkehrslast: Fahrzeug bis 30 kN", " "},
    {"Verkehrslast: Fahrzeug bis 160 kN", " "},
    {"Verkehrslast: Dachlasten", " "},
    {"Schneelast", "Schneelasten"},
    {"Windlast", "Windlasten"},
    {"Temperatur", " "},
    {"Baugrundsetzung", " "},
    {"sonstige Einwirkungen", "sonstige Einwirkungen"},
};

const char* const norm_type_names[6] = {"DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800",
                                        "DIN 1045 (1988)", "DIN 1052 (1988)", "DIN 1072 bzw. Brückenbau"};

int a() { return einw_sheet.panel_x; }
int b() { return einw_sheet.panel_y; }
bool drawing() { return einw_sheet.running != 0; }

// The lines of the bridge note, centred in the panel.
const char* const bridge_note[] = {"Bei den Nachweisen im Brückenbau",   "nach EC2-2, FB101/102 und DIN 1072/4227",
                                   "werden die überlagerungstechnischen", "Eigenschaften der Lastfälle allein",
                                   "über die Lastfallordner und deren",   "brückenbauspezifischen Typisierungen",
                                   "gesteuert."};
const char* const fatigue_text = "Schwingungserzeugend nach EC2";

void fetch_label_colours() {
  if (label_colours_fetched) return;
  label_colours_fetched = true;
  special_red = Nearest_Color_Index(200, 0, 0);
  earthquake_blue = Nearest_Color_Index(0, 0, 200);
}

Einw* current() { return load_structure.einw_current; }

void set_kled_automatically(Einw* e) {
  e->kled = Get_Auto_Kled(e);
  v.kled = e->kled;
  if (with_kled) Change_Activity_PS(kled_list, -1);
}

void message(const char* title, int symbol, std::initializer_list<const char*> lines) {
  Init_Message();
  if (title) Set_Message_Title(title);
  if (symbol) Set_Message_Symbol(2, 0, 0, 0);
  for (const char* line : lines) Fill_Message(line);
  Draw_Message();
}

// A changed number sorts the list by it.
void number_changed(Einw* e) {
  if (!Take_Einw_Panel_Number(&v.number, &e->number, number_field)) return;
  Sort_Einw_By_Number();
  End_Einw_Tree_Refresh(Begin_Einw_Tree_Refresh(&e->tree_item));
}

void name_changed(Einw* e) {
  if (Take_Einw_Panel_Name(v.name, e->name, EINW_NAME_LENGTH, name_field))
    End_Einw_Tree_Refresh(Begin_Einw_Tree_Refresh(&e->tree_item));
}

}  // namespace

// ---- shared by the panels

int Einw_Inactive_Grey(void) {
  if (inactive_grey < 0) inactive_grey = Nearest_Color_Index(140, 140, 140);
  return inactive_grey;
}

void Remember_Einw_Selection(int einw_id, int load_case_id, int imperfection_id) {
  einw_editor_settings.selected_einw_id = einw_id;
  einw_editor_settings.selected_load_case_id = load_case_id;
  einw_editor_settings.selected_imperfection_id = imperfection_id;
}

int Clamp_Panel_Number(double value, int lowest) {
  // Held to the range before rounding, so that no value wraps; a value that
  // is no number at all gives the lowest.
  if (!(value >= lowest)) return lowest;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int>(std::lround(value));
}

bool Take_Einw_Panel_Number(double* field_value, int* number, intptr_t field) {
  if (*field_value == *number) return false;
  if (!(*field_value > 0)) {
    *field_value = *number;
    Change_Activity_PS(field, 1);
    return false;
  }
  const int taken = Clamp_Panel_Number(*field_value, 1);
  *field_value = taken;
  if (taken == *number) return false;
  *number = taken;
  return true;
}

bool Take_Einw_Panel_Name(char* field_text, char* name, int length, intptr_t field) {
  char typed[FOLDER_NAME_LENGTH + 1];
  if (length > FOLDER_NAME_LENGTH) length = FOLDER_NAME_LENGTH;
  Set_Clean_Name(typed, field_text, length);
  Replace_Apostrophes(typed);
  const bool changed = std::strcmp(typed, name) != 0;
  if (changed) std::memcpy(name, typed, static_cast<std::size_t>(length) + 1);
  // The field shows the name as stored, also where only the cleaning
  // changed what was typed.
  if (std::strcmp(field_text, name) != 0) {
    Set_Padded_Name(field_text, name, length);
    Change_Activity_PS(field, 1);
  }
  return changed;
}

int Einw_Panel_Extra_Width(void) {
  static int extra = -1;
  if (extra >= 0) return extra;
  // Texts that run to the layout's right edge (537) and texts before a
  // control that moves with the right part: each needs its width in the
  // font and a gap.
  const int gap = 10;
  int need = Object_Panels_Extra_Width();
  auto before = [&](int x, const char* text, int font, int until) {
    need = std::max(need, x + Get_Text_Width_in_Font(text, font) + gap - until);
  };
  for (int norm = 0; norm < 6; ++norm)
    for (int k = 1; k <= CATEGORIES; ++k) before(300, category_names[k][norm], 0x11000, 537);
  for (int k = 1; k <= TYPES; ++k)
    for (int n = 0; n < 2; ++n) before(300, type_names[k][n], 0x11000, 537);
  for (const char* line : bridge_note) before(279, line, 0x1000, 537);
  before(300, fatigue_text, 0x1000, 500);
  extra = std::max(0, need);
  return extra;
}

int Einw_Panel_X(int x) { return x > 340 ? x + Einw_Panel_Extra_Width() : x; }

void Clear_Einw_Panel_Area(int bottom) {
  if (!drawing()) return;
  pxFgc(GetKAVColor(-1));
  pxRect(a() + 263, b() + 73, a() + Einw_Panel_X(545), b() + bottom);
}

void Draw_Einw_Panel_Frame(void) {
  if (drawing()) Draw_Funny_Area_to_PS(4, a() + 261, b() + 71, a() + Einw_Panel_X(547), b() + 520, 0);
}

void Einw_Panel_Text(int x, int y, const char* text) {
  if (drawing()) Draw_Funny_Text_to_PS(a() + Einw_Panel_X(x), b() + y, text, 0x1000, 2);
}

void Einw_Panel_Bold_Text(int x, int y, const char* text) {
  Einw_Panel_Text(x, y, text);
  Einw_Panel_Text(x + 1, y, text);
}

void Einw_Panel_Small_Text(int x, int y, const char* text) {
  if (drawing()) Draw_Funny_Text_to_PS(a() + Einw_Panel_X(x), b() + y, text, 0x1002, 2);
}

void Einw_Panel_Coloured_Text(int x, int y, const char* text, int colour) {
  if (!drawing()) return;
  Pop_RFont(0x1000);
  pxFgc(colour);
  pxText(a() + Einw_Panel_X(x), b() + y, text, static_cast<int>(std::strlen(text)));
  Push_RFont();
}

void Einw_Panel_Separator(int y) {
  if (drawing()) Draw_Funny_Line_to_PS(2, a() + 274, b() + y, a() + Einw_Panel_X(537), b() + y);
}

void Hide_Other_Einw_Panels(int keep) {
  const Load_Structure& s = load_structure;
  if (keep != EINW_PANEL_EINW && s.einw_current) Hide_Einw_Panel();
  if (keep != EINW_PANEL_LOAD_CASE && s.load_case_current) Hide_Load_Case_Panel();
  if (keep != EINW_PANEL_IMPERFECTION && s.imperfection_current) Hide_Imperfection_Panel();
  if (keep != EINW_PANEL_FOLDER && s.folder_current) Hide_Folder_Panel();
}

void Handle_Einw_Panel_Event(int code) {
  switch (code) {
    case 19: case 20: case 21: case 22: case 23: case 33: case 37: case 38: case 42: break;
    default: Handle_Object_Panel_Event(code); return;
  }
  Einw* e = current();
  if (!e) return;
  switch (code) {
    case 19: number_changed(e); break;
    case 20: name_changed(e); break;
    case 21: Apply_Einw_Category_Choice(); break;
    case 22: Apply_Einw_Type_Choice(); break;
    case 23: e->fatigue = v.fatigue; break;
    case 33: Show_Fatigue_Info(); break;
    case 37:
      if (v.kled >= 0 && v.kled <= 4) e->kled = v.kled;
      break;
    case 38: Show_Kled_Info(); break;
    case 42: Apply_Kled_Auto_Choice(); break;
  }
}

// ---- information panels

void Hide_All_Einw_Panels(void) {
  if (!drawing()) {
    Hide_Other_Einw_Panels(-1);
    return;
  }
  Hide_Einw_Panel();
  Hide_Folder_Panel();
  Hide_Load_Case_Panel();
  Hide_Imperfection_Panel();
}

void Show_Einw_Intro_Panel(void) {
  Hide_All_Einw_Panels();
  Clear_Einw_Panel_Area(478);
  Draw_Einw_Panel_Frame();
  Einw_Panel_Text(325, 145, "Klicken Sie auf den nebenstehend");
  Einw_Panel_Text(325, 160, "dargestellten Button, um eine");
  Einw_Panel_Text(325, 175, "neue Einwirkung zu erzeugen.");
  if (drawing()) {
    Draw_TreeViewImage(Get_Einw_Tree_Image(EINW_PICTURE_ACTION), a() + 305, b() + 145, GetKAVColor(-1));
    pxFgc(BLACK_CI);
    pxLine(a() + 286, b() + 136, a() + 293, b() + 136);
    pxLine(a() + 286, b() + 137, a() + 293, b() + 137);
    pxLine(a() + 289, b() + 133, a() + 289, b() + 140);
    pxLine(a() + 290, b() + 133, a() + 290, b() + 140);
  }
  if (load_structure.einw_count > 0) {
    Einw_Panel_Text(325, 220, "Klicken Sie im Baumfenster auf");
    Einw_Panel_Text(325, 235, "eine der bereits eingerichteten");
    Einw_Panel_Text(325, 250, "Einwirkungen, um ihre Eigenschaften");
    Einw_Panel_Text(325, 265, "zu bearbeiten.");
    if (drawing()) {
      pxFgc(BLACK_CI);
      pxLine(a() + 270, b() + 217, a() + 315, b() + 217);
      pxLine(a() + 270, b() + 217, a() + 279, b() + 214);
      pxLine(a() + 270, b() + 217, a() + 279, b() + 220);
    }
  }
  Remember_Einw_Selection(-1, -1, -1);
  einw_sheet.delete_locked = 1;
}

void Show_Unassigned_Info_Panel(void) {
  Hide_All_Einw_Panels();
  Clear_Einw_Panel_Area(478);
  Draw_Einw_Panel_Frame();
  if (drawing())
    Draw_TreeViewImage(Get_Einw_Tree_Image(EINW_PICTURE_UNASSIGNED_NODE), a() + 290, b() + 145, GetKAVColor(-1));
  const char* const lines[] = {"Dieser Ordner enthält Lastfälle",       "ohne Einwirkungszuordnung. Diese",
                               "werden von den Nachweisen ignoriert.",   "Klicken Sie auf das Mülleimersymbol,",
                               "um den Ordner mit all seinen Last-",     "fällen zu löschen. Bedenken Sie, dass",
                               "dabei gegebenenfalls auch die den",      "Lastfällen zugeordneten Lastbilder",
                               "verloren gehen."};
  const int ys[] = {145, 160, 175, 220, 235, 250, 265, 280, 295};
  for (int k = 0; k < 9; ++k) Einw_Panel_Text(310, ys[k], lines[k]);
  Remember_Einw_Selection(-1, -1, -1);
  einw_sheet.delete_locked = 0;
}

// ---- the action panel

void Add_Einw_Panel_Controls(int pa, int pb) {
  fetch_label_colours();
  const int grey = Einw_Inactive_Grey();
  with_fatigue = einw_editor_settings.fatigue_switch != 0;
  with_kled = einw_editor_settings.kled_switch != 0;
  kled_row = with_fatigue ? 479 : 453;
  const int r = kled_row;
  number_field = Add_Float_to_PS(pa + 271, pb + 101, 0, 19, &v.number, 3, "%3.0f");
  name_field = Add_Text_to_PS(pa + 329, pb + 101, 0, 20, v.name, EINW_NAME_LENGTH);
  for (int k = 1; k <= CATEGORIES; ++k)
    category_button[k] =
        Add_Alternativ_Button_to_PS(pa + 281, pb + category_y[k], 0, 21, 1, k, nullptr, RADIO_BUTTON_LAYOUT, &v.category);
  for (int k = 1; k <= TYPES; ++k)
    type_button[k] = Add_Alternativ_Button_to_PS(pa + 281, pb + type_y[k], 0, 22, 2, k, nullptr, RADIO_BUTTON_LAYOUT, &v.type);
  fatigue_box = fatigue_info = auto_box = kled_list = kled_info = 0;
  if (with_fatigue) {
    fatigue_box = Add_Logical_Button_to_PS(pa + 281, pb + 453, 0, 23, &v.fatigue, nullptr, 0, CHBOX_BUTTON_LAYOUT,
                                           CHBOX_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(fatigue_box, pa + 300, pb + 464, fatigue_text, 0x1000, 0, BLACK_CI,
                                               grey, 0);
    fatigue_info = Add_Single_Button_to_PS(pa + Einw_Panel_X(500), pb + 452, 0, 33, nullptr, Get_Einw_Info_Symbol(), 0);
    Change_Action_State_PS(fatigue_info, 0);
    Reset_Button_Frame(fatigue_info);
  }
  if (with_kled) {
    auto_box = Add_Logical_Button_to_PS(pa + 331, pb + r, 0, 42, &v.kled_auto, nullptr, 0, CHBOX_BUTTON_LAYOUT,
                                        CHBOX_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(auto_box, pa + 350, pb + r + 11, "auto", 0x1000, 0, BLACK_CI, grey, 0);
    kled_list = Add_Stringlist_to_PS(pa + Einw_Panel_X(384), pb + r - 2, 0, 37, 7, 5, 5, &v.kled);
    for (const char* name : kled_names) Fill_Stringlist_of_PS(kled_list, BLACK_CI, name);
    Change_Activity_PS(kled_list, 0);
    kled_info = Add_Single_Button_to_PS(pa + Einw_Panel_X(500), pb + r - 1, 0, 38, nullptr, Get_Einw_Info_Symbol(), 0);
    Change_Action_State_PS(kled_info, 0);
    Reset_Button_Frame(kled_info);
  }
  Set_Einw_Class_Labels(1);
  Clear_Einw_Panel_Area(478);
  load_structure.einw_current = nullptr;
}

intptr_t Get_Einw_Panel_Name_Field(int panel) {
  return panel == EINW_PANEL_EINW ? name_field : Get_Object_Panel_Name_Field(panel);
}

void Set_Einw_Class_Labels(int connect) {
  const int norm = load_structure.norm_type;
  if (norm >= 0 && norm <= 5) {
    for (int k = 1; k <= CATEGORIES; ++k) {
      std::strncpy(category_labels[k], category_names[k][norm], LABEL_SIZE - 1);
      category_labels[k][LABEL_SIZE - 1] = 0;
    }
    for (int k = 1; k <= TYPES; ++k) {
      const char* name = norm == 0 ? type_names[k][0] : norm == 1 ? type_names[k][1] : " ";
      std::strncpy(type_labels[k], name, LABEL_SIZE - 1);
      type_labels[k][LABEL_SIZE - 1] = 0;
    }
  }
  if (!connect) return;
  fetch_label_colours();
  const int grey = Einw_Inactive_Grey();
  const int pa = einw_sheet.panel_x, pb = einw_sheet.panel_y;
  for (int k = 1; k <= CATEGORIES; ++k) {
    int bold = k == 1 || k == 2 || k == 6 || k == 7;
    int colour = k == 6 ? special_red : k == 7 ? earthquake_blue : BLACK_CI;
    Add_Connected_Text_to_Button_of_PS(category_button[k], pa + 300, pb + category_y[k] + 11, category_labels[k],
                                       0x1000, bold, colour, grey);
  }
  for (int k = 1; k <= TYPES; ++k)
    Add_Connected_Text_to_Button_of_PS(type_button[k], pa + 300, pb + type_y[k] + 11, type_labels[k], 0x1000,
                                       k >= 7, BLACK_CI, grey);
}

const char* Get_Einw_Category_Label(int category) {
  return category >= 1 && category <= CATEGORIES ? category_labels[category] : "";
}
const char* Get_Einw_Type_Label(int type) { return type >= 1 && type <= TYPES ? type_labels[type] : ""; }

void Show_Einw_Panel(Einw* e) {
  if (!e) return;
  const int grey = Einw_Inactive_Grey();
  Hide_Other_Einw_Panels(EINW_PANEL_EINW);
  v.number = e->number;
  Set_Padded_Name(v.name, e->name, EINW_NAME_LENGTH);
  v.category = e->category;
  v.type = e->type;
  einw_sheet.remembered_new_einw_type = e->type;
  v.fatigue = e->fatigue;
  v.kled = e->kled;
  v.kled_auto = e->kled_auto;

  Clear_Einw_Panel_Area(478);
  Draw_Einw_Panel_Frame();
  Change_Activity_PS(number_field, 1);
  Change_Activity_PS(name_field, 1);
  Einw_Panel_Text(270, 92, "Einwirkung   (Nummer und Bezeichnung)");
  Einw_Panel_Text(271, 92, "Einwirkung");
  Change_Activity_PS(category_button[1], 1);
  Change_Activity_PS(category_button[2], 1);
  const int norm = load_structure.norm_type;
  const int r = kled_row;
  if (norm == NORM_DIN_1072_BRIDGES) {
    // Centred between the panel's left edge and its right edge.
    int left = 270, right = Einw_Panel_X(537);
    for (int k = 0; k < 7; ++k) {
      int x = (left + right - Get_Text_Width_in_Font(bridge_note[k], 0x1000)) / 2;
      if (drawing()) Draw_Funny_Text_to_PS(a() + x, b() + 294 + 21 * k, bridge_note[k], 0x1000, 2);
    }
    Einw_Panel_Separator(241);
    Change_Activity_PS(category_button[5], 1);
    Change_Activity_PS(category_button[6], 1);
  } else {
    const int c = e->category;
    auto on = [](bool yes) { return yes ? 1 : -1; };
    Change_Activity_PS(category_button[3], on(norm == 0));
    Change_Activity_PS(category_button[4], on(norm == 0 || norm == 3));
    Change_Activity_PS(category_button[5], on(norm == 0));
    Change_Activity_PS(category_button[6], on(norm == 0 || norm == 1 || norm == 2));
    Change_Activity_PS(category_button[7], on(norm == 0));
    for (int t = 1; t <= TYPES; ++t) {
      int state = -1;
      const bool basic = t == 1 || t == 2 || t == 3 || t == 7 || t == 8;
      if (norm == 0) {
        if (t >= 1 && t <= 8)
          state = on(c == 2);
        else
          state = on(c == 2 || c == 4);
      } else if (norm == 1 && (basic || t == 11)) {
        state = on(!(c == 1 || c == 6));
      }
      Change_Activity_PS(type_button[t], state);
    }
    Einw_Panel_Separator(253);
    Einw_Panel_Separator(128);
    if (with_fatigue || with_kled) Einw_Panel_Separator(440);
    if (with_fatigue) {
      Change_Activity_PS(fatigue_box, 1);
      Change_Activity_PS(fatigue_info, 1);
    }
    if (with_kled) {
      Einw_Panel_Text(282, r + 11, "KLED:");
      Change_Activity_PS(auto_box, 1);
      Change_Activity_PS(kled_list, v.kled_auto ? -1 : 1);
      Change_Activity_PS(kled_info, 1);
    }
    if (norm == 0) {
      int colour = c == 2 ? BLACK_CI : grey;
      Einw_Panel_Coloured_Text(301, 270, "Nutzlast:", colour);
      Einw_Panel_Coloured_Text(301, 315, "Verkehrslast:", colour);
    } else if (norm == 1) {
      Einw_Panel_Coloured_Text(301, 270, "Nutzlast", c == 1 || c == 6 ? grey : BLACK_CI);
    }
    if (norm >= 1 && norm <= 4) {
      if (norm == 2) {
        Einw_Panel_Small_Text(457, 164, "Einstellungen zur");
        Einw_Panel_Small_Text(465, 175, "Festlegung der");
        Einw_Panel_Small_Text(427, 186, "Teilsicherheitsbeiwerte");
      }
      if (norm == 3) Einw_Panel_Small_Text(472, 144, "DIN 1045 ('88)");
      if (norm == 4) Einw_Panel_Small_Text(472, 144, "DIN 1052 ('88)");
      Einw_Panel_Small_Text(431, 204, "nicht gekennzeichnete");
      Einw_Panel_Small_Text(427, 215, "Einträge verhalten sich");
      Einw_Panel_Small_Text(417, 226, "wie veränderliche Lasten!");
      if (norm >= 2) {
        Einw_Panel_Small_Text(350, 340, norm == 2   ? "nach DIN 18800 ist"
                                        : norm == 3 ? "nach DIN 1045 ('88) ist"
                                                    : "nach DIN 1052 ('88) ist");
        Einw_Panel_Small_Text(350, 351, "eine Klassifizierung ");
        Einw_Panel_Small_Text(350, 362, "veränderlicher Lasten");
        Einw_Panel_Small_Text(350, 373, "nicht erforderlich.");
      }
    }
  }
  load_structure.einw_current = e;
  Remember_Einw_Selection(e->id, -1, -1);
  einw_sheet.delete_locked = (einw_sheet.args.flags & EINW_ARG_NO_NEW_EINW) || e->id == einw_editor_settings.protected_einw_id;
}

void Hide_Einw_Panel(void) {
  Change_Activity_PS(number_field, 0);
  Change_Activity_PS(name_field, 0);
  for (int k = 1; k <= CATEGORIES; ++k) Change_Activity_PS(category_button[k], 0);
  for (int k = 1; k <= TYPES; ++k) Change_Activity_PS(type_button[k], 0);
  if (with_fatigue) {
    Change_Activity_PS(fatigue_box, 0);
    Change_Activity_PS(fatigue_info, 0);
  }
  if (with_kled) {
    Change_Activity_PS(auto_box, 0);
    Change_Activity_PS(kled_list, 0);
    Change_Activity_PS(kled_info, 0);
  }
  Clear_Einw_Panel_Area(518);
  load_structure.einw_current = nullptr;
}

void Apply_Einw_Category_Choice(void) {
  Einw* e = current();
  if (!e || v.category == e->category) return;
  e->category = v.category;
  Show_Einw_Panel(e);
  const int norm = load_structure.norm_type;
  if (norm >= 0 && norm <= 2) {
    if (e->category == 6)
      message(nullptr, 1,
              {"Sonderlasten sind der Untersuchung", "von Katastrophenzuständen vorbehalten!", " ",
               "Werden Sonderlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
               "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
               "außergewöhnliche Bemessungssituation!"});
    else if (e->category == 7)
      message(nullptr, 1,
              {"Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
               "Werden Erdbebenlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
               "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
               "Erdbebenbemessungssituation!"});
  }
  if (v.kled_auto) set_kled_automatically(e);
}

void Apply_Einw_Type_Choice(void) {
  Einw* e = current();
  if (!e || v.type == e->type) return;
  e->type = v.type;
  einw_sheet.remembered_new_einw_type = v.type;
  if (v.kled_auto) set_kled_automatically(e);
}

void Apply_Kled_Auto_Choice(void) {
  Einw* e = current();
  if (!e) return;
  e->kled_auto = v.kled_auto;
  if (e->kled_auto) {
    set_kled_automatically(e);
  } else if (with_kled) {
    Change_Activity_PS(kled_list, 1);
  }
}

void Show_Fatigue_Info(void) {
  message("Ermüdungsrelevanz nach Eurocode 2", 0,
          {"Die Festlegung ist nur für den Ermüdungsnachweis", "nach Eurocode 2 (EN 1992-1) relevant!", " ",
           "Aktivieren Sie das Kontrollkästchen, wenn die", "aktuell ausgewählte Einwirkung zu den zyklischen,",
           "zur Ermüdung führenden Einwirkungen gehört."});
}

void Show_Kled_Info(void) {
  message("Klasse der Lasteinwirkungsdauer", 0,
          {"Die Festlegung ist nur für den Tragfähigkeitsnachweis",
           "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!", " ",
           "Ordnen Sie der aktuell ausgewählten Einwirkung die", "Klasse der Lasteinwirkungsdauer (KLED) zu."});
}

// ---- display options

void Edit_Einw_View_Options(void) {
  static Dialog_Centre centre{};
  // Laid out in the font: the lines centred, the list as wide as its
  // longest entry and as high as its entries, the sheet around them.
  const char* const lines[3] = {"Die Eigenschaften der Einwirkungen", "werden dargestellt, wie sie nach",
                                "berücksichtigt werden."};
  const Einw_Editor_Args& args = einw_sheet.args;
  auto name_of = [](int norm) { return norm >= 0 && norm <= 5 ? norm_type_names[norm] : "?????"; };
  int characters = 21;
  for (int k = 0; k < args.norm_count; ++k)
    characters = std::max(characters, static_cast<int>(std::strlen(name_of(args.norms[k]))));
  const int rows = std::clamp(args.norm_count, 1, 6);
  const int list_width = characters * 8 + 10 + 17, list_height = rows * 13 + 5;  // the string list's box
  int width = std::max(255, list_width + 54);
  for (const char* line : lines) width = std::max(width, Get_Text_Width_in_Font(line, 0x1000) + 40);
  const int list_top = 92, last_line = list_top + list_height + 18, buttons = last_line + 15;
  const int height = buttons + 29;
  int left = 0, top = 0, right = 0, bottom = 0;
  Place_Dialog(&centre, width / 2, 95, width, height, &left, &top, &right, &bottom);
  int kept = pxBuff(-1);
  Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Darstellungsoptionen", 4, 1);
  const int line_y[3] = {63, 79, last_line};
  for (int k = 0; k < 3; ++k)
    Draw_Funny_Text_to_PS(left + (width - Get_Text_Width_in_Font(lines[k], 0x1000)) / 2, top + line_y[k], lines[k],
                          0x1000, 2);
  int choice = Find_Allowed_Value(args.norms, args.norm_count, load_structure.norm_type);
  if (choice < 0) choice = 0;
  intptr_t list = Add_Stringlist_to_PS(left + (width - list_width) / 2, top + list_top, 1, 0, characters, rows, 10,
                                       &choice);
  for (int k = 0; k < args.norm_count; ++k) Fill_Stringlist_of_PS(list, BLACK_CI, name_of(args.norms[k]));
  Add_Single_Button_to_PS(left + 16, top + buttons, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(left + width / 2 - 12, top + buttons, 1, 0, 0, "XEINW_VIEW");
  Add_Single_Button_to_PS(right - 40, top + buttons, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  msStCu(left + 24, top + buttons + 8);
  Activate_Prop_Sheet();
  pxBuff(kept);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int code = Edit_Prop_Sheet();
  Move_Dialog_Centre(&centre, dx, dy);
  Undefine_Prop_Sheet();
  if (code != 1) return;
  load_structure.norm_type = choice >= 0 && choice < args.norm_count ? args.norms[choice] : 0;
  Set_Einw_Class_Labels(0);
  if (Einw* e = current()) {
    Hide_Einw_Panel();
    Show_Einw_Panel(e);
  }
}
