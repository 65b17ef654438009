// The sheet "Allgemeine Nachweiseinstellungen": one scrollable view of up
// to seven foldable sections, rebuilt after every click from copies of the
// settings; OK stores the copies, cancel drops them.
#include "nachweise/nchw_global_sheet.h"

#include <cstdint>

#include "common/mono_bits.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_panels.h"
#include "platform/kav_win.h"

int nchw_settings_open[7] = {1, 1, 1, 0, 0, 0, 0};

void Reset_Nchw_Settings_Folds(void) {
  const int start[7] = {1, 1, 1, 0, 0, 0, 0};
  for (int i = 0; i < 7; ++i) nchw_settings_open[i] = start[i];
}

namespace {

// The platform's font draws 8 pixels a character, wider than the one the
// layout was drawn for: the sheet is this much wider, so that the longest
// lines fit, and what follows a text on its line moves right (FIELDS: the
// number columns of DIN 1045-1 and DIN 1052:2008 with their heads).
constexpr int EXTRA = 150;
constexpr int FIELDS = 47;

enum { AUTO = 0, SNOW, SERVICE_CLASS, DIN18800, DIN1045, DIN1052, DIN1055 };
const int section_flag[7] = {0x20, 0x01, 0x10, 0x02, 0x04, 0x10, 0x08};
const char* const section_heading[7] = {"Tragfähigkeitsnachweise nach Eurocode", "Höhe über NN:", "Holzbau",
                                        "DIN 18800 (Stahlbau):", "DIN 1045-1 (Stahlbeton):",
                                        "DIN 1052:2008 (Holzbau)", "DIN 1055-100"};
const int open_height[7] = {260, 101, 50, 131, 165, 430, 108};

// The copies the sheet edits.
struct Copies {
  int auto_bit[4];  // bits 1, 2, 4, 8
  int snow;         // radio: 1 above NN + 1000 m, 2 up to it
  int service_class;
  int principle;    // radio: 1 DIN 18800, 2 DIN 1055-100
  int gamma_g;
  int din1045_standard;
  double gamma_c[4], gamma_s[4];  // persistent, fatigue, earthquake, accidental
  int timber_standard;
  double gamma_m[3];  // persistent, earthquake, accidental
  int kmod_standard;
  double kmod[5];
  double kdef;
  int deflection_standard;
  double limit[6];
};
Copies c;
// Enabled switches of the fields (the opposite of their standard switch).
int always = 1;
int din1045_free, timber_free, kmod_free, deflection_free;
intptr_t fold_request = 0;  // section + 1 of the hot spot clicked

int blue = -1, white = -1, grey = -1;

constexpr auto minus_bits = Draw_Mono_Bits<10, 10>([](int x, int y) {
  return x == 0 || y == 0 || x == 9 || y == 9 || (y >= 4 && y <= 5 && x >= 2 && x <= 7);
});
constexpr auto plus_bits = Draw_Mono_Bits<10, 10>([](int x, int y) {
  return x == 0 || y == 0 || x == 9 || y == 9 || (y >= 4 && y <= 5 && x >= 2 && x <= 7) ||
         (x >= 4 && x <= 5 && y >= 2 && y <= 7);
});
const Mask_Bitmap minus_mask = {10, 10, 2, minus_bits.bits.data()};
const Mask_Bitmap plus_mask = {10, 10, 2, plus_bits.bits.data()};

const Choice_List_Entry class_entries[3] = {{0, "1"}, {0, "2"}, {0, "3"}};

void take_copies(void) {
  const Nchw_Global_Settings& s = nchw_settings;
  const int bits[4] = {1, 2, 4, 8};
  for (int i = 0; i < 4; ++i) c.auto_bit[i] = (s.auto_extr_bits & bits[i]) ? 1 : 0;
  c.snow = s.snow_above_1000 == 1 ? 1 : s.snow_above_1000 == 0 ? 2 : 0;
  c.service_class = s.service_class;
  c.principle = s.din18800_principle == 4 ? 1 : 2;
  c.gamma_g = s.gamma_g_variant;
  c.din1045_standard = 0;
  c.gamma_c[0] = s.gamma_c_persistent;
  c.gamma_s[0] = s.gamma_s_persistent;
  c.gamma_c[1] = s.gamma_c_fatigue;
  c.gamma_s[1] = s.gamma_s_fatigue;
  c.gamma_c[2] = s.gamma_c_seismic;
  c.gamma_s[2] = s.gamma_s_seismic;
  c.gamma_c[3] = s.gamma_c_accidental;
  c.gamma_s[3] = s.gamma_s_accidental;
  c.timber_standard = s.timber_factors_standard;
  c.gamma_m[0] = s.gamma_m_persistent;
  c.gamma_m[1] = s.gamma_m_seismic;
  c.gamma_m[2] = s.gamma_m_accidental;
  c.kmod_standard = s.kmod_standard;
  for (int i = 0; i < 5; ++i) c.kmod[i] = s.kmod[i];
  c.kdef = s.kdef;
  c.deflection_standard = s.deflection_standard;
  const double limits[6] = {s.limit_rare_q, s.limit_rare_q_cantilever, s.limit_rare_fin,
                            s.limit_rare_fin_cantilever, s.limit_qp, s.limit_qp_cantilever};
  for (int i = 0; i < 6; ++i) c.limit[i] = limits[i];
}

void store_copies(void) {
  Nchw_Global_Settings& s = nchw_settings;
  const int bits[4] = {1, 2, 4, 8};
  s.auto_extr_bits = 0;
  for (int i = 0; i < 4; ++i)
    if (c.auto_bit[i]) s.auto_extr_bits += bits[i];
  s.snow_above_1000 = c.snow == 2 ? 0 : 1;
  s.service_class = c.service_class;
  s.din18800_principle = c.principle == 1 ? 4 : 1;
  s.gamma_g_variant = c.gamma_g;
  s.gamma_c_persistent = c.gamma_c[0];
  s.gamma_s_persistent = c.gamma_s[0];
  s.gamma_c_fatigue = c.gamma_c[1];
  s.gamma_s_fatigue = c.gamma_s[1];
  s.gamma_c_seismic = c.gamma_c[2];
  s.gamma_s_seismic = c.gamma_s[2];
  s.gamma_c_accidental = c.gamma_c[3];
  s.gamma_s_accidental = c.gamma_s[3];
  s.timber_factors_standard = c.timber_standard;
  s.gamma_m_persistent = c.gamma_m[0];
  s.gamma_m_seismic = c.gamma_m[1];
  s.gamma_m_accidental = c.gamma_m[2];
  s.kmod_standard = c.kmod_standard;
  for (int i = 0; i < 5; ++i) s.kmod[i] = c.kmod[i];
  s.kdef = c.kdef;
  s.deflection_standard = c.deflection_standard;
  s.limit_rare_q = c.limit[0];
  s.limit_rare_q_cantilever = c.limit[1];
  s.limit_rare_fin = c.limit[2];
  s.limit_rare_fin_cantilever = c.limit[3];
  s.limit_qp = c.limit[4];
  s.limit_qp_cantilever = c.limit[5];
}

// The values a standard switch forces while it is on.
void apply_standards(void) {
  if (c.din1045_standard) {
    const double gc[4] = {1.5, 1.5, 1.5, 1.3}, gs[4] = {1.15, 1.15, 1.15, 1.0};
    for (int i = 0; i < 4; ++i) {
      c.gamma_c[i] = gc[i];
      c.gamma_s[i] = gs[i];
    }
  }
  if (c.timber_standard) {
    c.gamma_m[0] = 1.3;
    c.gamma_m[1] = 1.3;
    c.gamma_m[2] = 1.0;
  }
  if (c.kmod_standard) {
    const double normal[5] = {0.6, 0.7, 0.8, 0.9, 1.1}, wet[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
    const bool class3 = c.service_class == 2;
    for (int i = 0; i < 5; ++i) c.kmod[i] = class3 ? wet[i] : normal[i];
    c.kdef = class3 ? 2.0 : c.service_class == 1 ? 0.8 : 0.6;
  }
  if (c.deflection_standard) {
    const double limits[6] = {300, 150, 200, 100, 200, 100};
    for (int i = 0; i < 6; ++i) c.limit[i] = limits[i];
  }
  din1045_free = !c.din1045_standard;
  timber_free = !c.timber_standard;
  kmod_free = !c.kmod_standard;
  deflection_free = !c.deflection_standard;
}

// ---- building the view

struct Builder {
  int area;
  void label(int x, int y, const char* t, int font = 4096) const { Add_Label_to_View_Area(area, x, y, t, font, BLACK_CI, 0); }
  void blue_label(int x, int y, const char* t, int font = 4096) const {
    Add_Label_to_View_Area(area, x, y, t, font, blue, 0);
  }
  void field(int x, int y, double* v, int* enabled, const char* format = "%5.2f") const {
    Add_Float_Field_to_View_Area(area, x, y, v, format, 4096, BLACK_CI, enabled);
  }
  void heading(int section, int y) const {
    Add_Filled_Box_to_View_Area(area, 15, y - 11, 310 + EXTRA, y + 3, blue);
    Add_Label_to_View_Area(area, 38, y, section_heading[section], 0x11000, white, 0);
    Add_Mask_to_View_Area(area, 20, y - 9, nchw_settings_open[section] ? &minus_mask : &plus_mask, white);
    Add_Hot_Spot_to_View_Area(area, 20, y - 9, 29, y, section + 1, &fold_request);
  }
};

void auto_section(const Builder& b) {
  b.blue_label(20, 40, "automatische Einrichtung von Extremalbildungs-", 0x21003);
  b.blue_label(20, 55, "vorschriften bei linearer Schnittgrößenermittlung:", 0x21003);
  static const struct {
    int y;
    const char* text;
    const char* lines[3];
  } boxes[4] = {
      {73, "ständige und vorübergeh. Bemessungssituation",
       {"Standardnachweis, unverzichtbarer Normalfall,", "Sonderlasten bleiben unberücksichtigt", nullptr}},
      {117, "außergewöhnliche Bemessungssituation",
       {"nur relevant (dann aber unverzichtbar) wenn Lastfälle", "vom Typ Sonderlast definiert sind. Diese werden mit",
        "abgeminderten Sicherheitsfaktoren nachgewiesen."}},
      {173, "Sonderfall: Norddeutsche Tiefebene",
       {"außergewöhnliche Bemessungssituation für Orte der", "Norddeutschen Tiefebene mit 2,3-fachen Schneelasten",
        "und abgeminderten Sicherheitsfaktoren."}},
      {229, "Erdbeben", {"nur relevant (dann aber unverzichtbar) wenn Lastfälle", "vom Typ Erdbeben definiert sind.", nullptr}},
  };
  for (int i = 0; i < 4; ++i) {
    Add_Check_Text_to_View_Area(b.area, 40, boxes[i].y, boxes[i].text, 0x41003, BLACK_CI, &c.auto_bit[i], &always);
    b.label(40, boxes[i].y, boxes[i].text, 0x21003);
    for (int k = 0; k < 3 && boxes[i].lines[k]; ++k)
      Add_Label_to_View_Area(b.area, 40, boxes[i].y + 14 + 12 * k, boxes[i].lines[k], 0x41006, grey, 0);
  }
}

void snow_section(const Builder& b, int y) {
  b.blue_label(20, y + 20, "Zur Festlegung der Kombinationsbeiwerte für");
  b.blue_label(20, y + 35, "Schneeeinwirkungen nach DIN 1055-100.");
  b.label(20, y + 55, "Das Bauwerk wird erstellt");
  Add_Radio_Text_to_View_Area(b.area, 252, y + 55, "über NN + 1000m", 4096, BLACK_CI, 1, &c.snow, &always);
  Add_Radio_Text_to_View_Area(b.area, 252, y + 71, "bis  NN + 1000m", 4096, BLACK_CI, 2, &c.snow, &always);
}

void service_class_section(const Builder& b, int y) {
  b.label(20, y + 23, "Nutzungsklasse des Bauwerks:");
  Add_Choice_List_to_View_Area(b.area, 252, y + 23, class_entries, 4096, 2, 3, &c.service_class, &always);
}

void din18800_section(const Builder& b, int y) {
  b.label(20, y + 20, "Bei Nachweisen nach DIN 18800 werden die");
  b.label(20, y + 36, "Schnittgrößen kombiniert nach den Regeln");
  Add_Radio_Text_to_View_Area(b.area, 40, y + 53, "gemäß DIN 18800", 4096, BLACK_CI, 1, &c.principle, &always);
  b.blue_label(40, y + 68, "Prinzip: Haupt- und Nebenkombinationen");
  Add_Radio_Text_to_View_Area(b.area, 40, y + 86, "gemäß DIN 1055-100", 4096, BLACK_CI, 2, &c.principle, &always);
  b.blue_label(40, y + 101, "Prinzip: führende und nichtführ. Einwirkungen");
}

void din1045_section(const Builder& b, int y) {
  b.blue_label(20, y + 20, "Für Tragfähigkeitsnachweise nach DIN 1045-1");
  Add_Check_Text_to_View_Area(b.area, 40, y + 40, "standard", 4096, BLACK_CI, &c.din1045_standard, &always);
  b.label(20, y + 60, "Bemessungssituation");
  b.label(200 + FIELDS, y + 58, "└c");
  b.label(254 + FIELDS, y + 58, "└s");
  static const char* const rows[4] = {"ständig u. vorübergehend", "Ermüdungsnachweis", "Erdbeben", "außergewöhnlich"};
  for (int i = 0; i < 4; ++i) {
    const int yy = y + 78 + 18 * i;
    b.label(20, yy, rows[i]);
    b.field(185 + FIELDS, yy, &c.gamma_c[i], &din1045_free);
    b.field(239 + FIELDS, yy, &c.gamma_s[i], &din1045_free);
  }
}

void din1052_section(const Builder& b, int y) {
  b.blue_label(20, y + 20, "Materialsicherheitsbeiwerte:", 0x11000);
  Add_Check_Text_to_View_Area(b.area, 272, y + 20, "standard", 4096, BLACK_CI, &c.timber_standard, &always);
  b.label(20, y + 38, "Bemessungssituation");
  b.label(200 + FIELDS, y + 36, "└");
  b.label(208 + FIELDS, y + 39, "M", 4098);
  static const char* const situations[3] = {"ständig u. vorübergehend", "Erdbeben", "außergewöhnlich"};
  for (int i = 0; i < 3; ++i) {
    b.label(20, y + 56 + 18 * i, situations[i]);
    b.field(185 + FIELDS, y + 56 + 18 * i, &c.gamma_m[i], &timber_free);
  }
  b.blue_label(20, y + 114, "Modifikationsbeiwerte:");
  Add_Check_Text_to_View_Area(b.area, 272, y + 114, "standard", 4096, BLACK_CI, &c.kmod_standard, &always);
  b.label(20, y + 132, "Lasteinwirkungsdauer");
  b.label(196 + FIELDS, y + 130, "k");
  b.label(204 + FIELDS, y + 132, "mod", 4098);
  static const char* const durations[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  for (int i = 0; i < 5; ++i) {
    b.label(120, y + 150 + 18 * i, durations[i]);
    b.field(185 + FIELDS, y + 150 + 18 * i, &c.kmod[i], &kmod_free);
  }
  b.blue_label(20, y + 244, "Verform.-beiwert:");
  b.label(172, y + 244, "k     =");
  b.label(180, y + 246, "def", 4098);
  b.field(185 + FIELDS, y + 244, &c.kdef, &kmod_free);
  b.blue_label(20, y + 269, "Grenzwerte für Gebrauchstauglichkeitsnachweise:");
  Add_Check_Text_to_View_Area(b.area, 40, y + 291, "nach Norm empfohlene Richtwerte verwenden", 4096, BLACK_CI,
                              &c.deflection_standard, &always);
  b.blue_label(20, y + 311, "für seltene Bemessungssituation:");
  // The indices stand each behind its own letter (the index font is as
  // wide as the text font here).
  auto limit_line = [&](int yy, int first) {
    b.label(152, yy, "¾  l  /");
    b.label(184, yy + 2, "v", 4098);
    b.field(212, yy, &c.limit[first], &deflection_free, "%3.0f");
    b.label(262, yy, "Kragarm: l  /");
    b.label(342, yy + 2, "v", 4098);
    b.field(372, yy, &c.limit[first + 1], &deflection_free, "%3.0f");
  };
  b.label(20, y + 333, "w");
  b.label(28, y + 335, "Q,inst", 4098);
  limit_line(y + 333, 0);
  b.label(20, y + 353, "w    - w");
  b.label(28, y + 355, "fin", 4098);
  b.label(84, y + 355, "G,inst", 4098);
  limit_line(y + 353, 2);
  b.blue_label(20, y + 378, "für quasiständige Bemessungssituation:");
  b.label(20, y + 400, "w     -  w");
  b.label(28, y + 402, "fin", 4098);
  b.label(100, y + 402, "0", 4098);
  limit_line(y + 400, 4);
}

void din1055_section(const Builder& b, int y) {
  b.blue_label(20, y + 20, "Teilsicherheitsbeiwerte └");
  b.blue_label(220, y + 22, "G", 4098);
  b.blue_label(20, y + 38, "für die Standardkombination nach DIN 1055-100");
  // γG,sup / γG,inf = : each index behind its own γ.
  b.blue_label(20, y + 58, "└", 0);
  b.blue_label(28, y + 60, "G,sup", 4098);
  b.blue_label(72, y + 58, "/", 0);
  b.blue_label(84, y + 58, "└", 0);
  b.blue_label(92, y + 60, "G,inf", 4098);
  b.blue_label(138, y + 58, "=", 0);
  Add_Radio_Text_to_View_Area(b.area, 180, y + 58, "1.35 / 1.00", 0, BLACK_CI, 1, &c.gamma_g, &always);
  Add_Radio_Text_to_View_Area(b.area, 180, y + 73, "1.10 / 0.90", 0, BLACK_CI, 2, &c.gamma_g, &always);
  Add_Radio_Text_to_View_Area(b.area, 180, y + 88, "1.05 / 0.95", 0, BLACK_CI, 3, &c.gamma_g, &always);
}

void fill_view(int area) {
  const Builder b{area};
  const int flags = nchw_settings.settings_flags;
  int y = 20;
  for (int s = AUTO; s <= DIN1055; ++s) {
    if (!(flags & section_flag[s])) {
      if (s == AUTO)
        for (int& bit : c.auto_bit) bit = 0;
      continue;
    }
    b.heading(s, y);
    if (nchw_settings_open[s]) {
      switch (s) {
        case AUTO: auto_section(b); break;
        case SNOW: snow_section(b, y); break;
        case SERVICE_CLASS: service_class_section(b, y); break;
        case DIN18800: din18800_section(b, y); break;
        case DIN1045: din1045_section(b, y); break;
        case DIN1052: din1052_section(b, y); break;
        case DIN1055: din1055_section(b, y); break;
        default: break;
      }
      y += open_height[s];
    } else {
      y += 20;
    }
  }
}

}  // namespace

void Edit_Nchw_Global_Settings(void) {
  Nchw_Global_Settings& s = nchw_settings;
  if (s.settings_flags == 0) return;
  int x1 = NPIXEL_X / 2 - 180 - EXTRA / 2, y1 = NPIXEL_Y / 2 - 250;
  int x2 = NPIXEL_X / 2 + 179 + EXTRA / 2, y2 = NPIXEL_Y / 2 + 249;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  int kept = pxBuff(-1);
  blue = Nearest_Color_Index(0, 128, 255);
  white = Nearest_Color_Index(255, 255, 255);
  grey = Nearest_RGB_Color(100, 100, 100);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Allgemeine Nachweiseinstellungen", 11, 1);
  Add_Single_Button_to_PS(x2 - 35, y2 - 28, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x1 + 15, y2 - 28, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x1 + x2) / 2 - 15, y2 - 28, 1, 0, 0, nchw_host.global_help_key);
  Add_Escape_Area_to_PS(x1 + 9, y1 + 41, x2 - 29, y2 - 40, 1, 3);
  const int area = Create_View_Area(x1 + 9, y1 + 41, x2 - 9, y2 - 40, 0, 1);
  if (s.snow_above_1000 == -1) s.snow_above_1000 = 0;
  if ((s.settings_flags & 0x20) && nchw_list.count == 0) s.auto_extr_bits = 11;
  take_copies();
  fold_request = 0;
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  msStCu(x1 + 40, y2 - 38);
  Activate_Prop_Sheet();
  pxBuff(kept);

  for (;;) {
    if (area >= 0) {
      Clear_View_Area(area);
      if (fold_request >= 1 && fold_request <= 7) nchw_settings_open[fold_request - 1] ^= 1;
      fold_request = 0;
      apply_standards();
      fill_view(area);
      Finish_View_Area_Layout(area);
    }
    const int code = Edit_Prop_Sheet();
    if (code == 2) {
      if (area >= 0) Destroy_View_Area(area);
      Undefine_Prop_Sheet();
      return;
    }
    if (code == 3 && area >= 0) Handle_View_Area_Event(area);
    if (code == 1) break;
  }
  if (area >= 0) Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  store_copies();
  Update_Nchw_Derived_Data();
  if (current_extr) Show_Extr_Panel(current_extr);
  if (current_nchw) Show_Nchw_Type_Panel();
}
