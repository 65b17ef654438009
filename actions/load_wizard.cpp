// The load-structuring wizard: the scheme table with the host's flags, the
// input records of the schemes and the two-page dialog around the panels.
#include "actions/load_wizard.h"

#include <cstdio>
#include <cstring>

#include "actions/einw_editor.h"
#include "actions/einw_model.h"
#include "actions/einw_tree.h"
#include "actions/load_wizard_generators.h"
#include "actions/load_wizard_panels.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "platform/kav_sheet.h"
#include "platform/kav_tree.h"
#include "platform/kav_win.h"

Load_Scheme load_schemes[LOAD_SCHEME_SLOTS];
Load_Wizard_State load_wizard_state;
Building_Scheme_Input building_scheme_input = Initial_Building_Scheme_Input();
Steel_Scheme_Input steel_scheme_input = Initial_Steel_Scheme_Input();
Bridge_Scheme_Input bridge_scheme_inputs[LOAD_SCHEME_FILLED_SLOTS];

namespace {

// Button and area codes of both pages.
constexpr int CODE_CANCEL = 1, CODE_NEXT = 2, CODE_LIST = 3;  // first page
constexpr int CODE_DONE = 2, CODE_BACK = 3, CODE_AREA = 4;    // second page

void empty_table() {
  for (Load_Scheme& s : load_schemes) {
    s.enabled = 0;
    std::strcpy(s.name, " ");
    s.panel = nullptr;
    s.generator = nullptr;
  }
}

void initial_inputs() {
  building_scheme_input = Initial_Building_Scheme_Input();
  steel_scheme_input = Initial_Steel_Scheme_Input();
  for (Bridge_Scheme_Input& b : bridge_scheme_inputs) b = Initial_Bridge_Scheme_Input();
}

// The table and the input records come up as after a reset.
struct Start_Values {
  Start_Values() { Reset_Load_Wizard(); }
} start_values;

void fill_slot(int slot, const char* name, void (*panel)(int, int), void (*generator)(void)) {
  Load_Wizard_State& w = load_wizard_state;
  if (w.filled[slot]) return;
  Load_Scheme& s = load_schemes[slot];
  std::snprintf(s.name, sizeof s.name, "%s", name);
  s.panel = panel;
  s.generator = generator;
  w.filled[slot] = 1;
}

bool available(const Load_Scheme& s) { return s.enabled && s.panel; }

int available_count() {
  int n = 0;
  for (const Load_Scheme& s : load_schemes) n += available(s);
  return n;
}

// The frame around the kept centre, moved onto the screen; the centre
// follows the correction.
struct Frame {
  int x0, y0, x1, y1;
};
Frame frame_at_centre() {
  Load_Wizard_State& w = load_wizard_state;
  Frame f{w.centre_x - Wizard_X(166), w.centre_y - 210, w.centre_x + Wizard_X(165), w.centre_y + 210};
  Check_Prop_Sheet_Frames(&f.x0, &f.y0, &f.x1, &f.y1);
  w.centre_x = f.x0 + Wizard_X(166);
  w.centre_y = f.y0 + 210;
  return f;
}

void define_sheet(const Frame& f) {
  Define_Prop_Sheet(f.x0, f.y0, f.x1, f.y1, 1, 0, "Assistent zur Laststrukturierung", 8, 1);
}

intptr_t button(int x, int y, int code, const char* text, int text_colour) {
  intptr_t b = Add_Single_Button_to_PS(x, y, 1, code, text, nullptr, 0);
  Set_TextStyle_of_Button_PS(b, 1, 1, text_colour, GetKAVColor(-5));
  return b;
}

void description(int ox, int oy, int slot) {
  struct Line {
    int dy;
    const char* text;
  };
  static const Line building[] = {
      {230, "Für Stahlbetonbauten oder gemischte Systeme"},
      {245, "mit Stahlbetonanteilen, die nach DIN 1055-100"},
      {260, "oder Eurocode überlagert werden müssen. Auch"},
      {275, "für Stahlbaukonstruktionen gemäß DIN 18800,"},
      {290, "die nach DIN 1055-100 überlagert werden sollen."},
  };
  static const Line steel[] = {
      {230, "Für Stahlkonstruktionen gemäß DIN 18800, die"},
      {245, "nach den Regeln der DIN 18800 überlagert wer-"},
      {260, "den sollen. Auch für Holzbauten und gemischte"},
      {275, "Systeme ohne Stahlbetontragglieder."},
  };
  const int x = ox + Wizard_X(30);
  if (slot == SCHEME_BUILDING)
    for (const Line& l : building) Draw_Funny_Text_to_PS(x, oy + l.dy, l.text, 0x1000, 2);
  if (slot == SCHEME_STEEL)
    for (const Line& l : steel) Draw_Funny_Text_to_PS(x, oy + l.dy, l.text, 0x1000, 2);
}

// Only the first three slots can have a description; the walk stops at the
// listed entry the position names.
void draw_description(int ox, int oy) {
  pxFgc(MENUE_CI);
  pxRect(ox + Wizard_X(5), oy + 210, ox + Wizard_X(327), oy + 310);
  int p = load_wizard_state.scheme_position;
  for (int slot = 0; slot <= 2; ++slot) {
    if (!available(load_schemes[slot])) continue;
    if (p == 0) {
      description(ox, oy, slot);
      return;
    }
    --p;
  }
}

// The page of the scheme list; gives 1 "abbrechen" or 2 "weiter".
int scheme_page() {
  Load_Wizard_State& w = load_wizard_state;
  const int kept = pxBuff(-1);
  const Frame f = frame_at_centre();
  define_sheet(f);
  struct Line {
    int dx, dy;
    const char* text;
  };
  static const Line intro[] = {
      {45, 66, "Es sind zur Zeit weder Einwirkungen noch"},
      {51, 82, "Lastfälle definiert. Dieser Assistent will"},
      {45, 98, "Ihnen dabei helfen, aus wenigen Angaben"},
      {51, 114, "eine Grundstruktur für die Belastung zu"},
      {54, 130, "generieren. Diese Struktur kann später"},
      {71, 146, "nach Belieben verändert werden."},
      {55, 180, "Wählen Sie ein Lastschema"},
  };
  for (const Line& l : intro)
    Draw_Funny_Text_to_PS(f.x0 + Wizard_X(l.dx), f.y0 + l.dy, l.text, 0x1000, 2);
  // A drop-down list (one line, five rows when open): the description
  // below it begins 23 pixels lower. 28 characters hold the longest name.
  intptr_t list = Add_Stringlist_to_PS(f.x0 + Wizard_X(45), f.y0 + 187, 0, CODE_LIST, 28, 5, 10,
                                       &w.scheme_position);
  for (const Load_Scheme& s : load_schemes)
    if (available(s)) Fill_Stringlist_of_PS(list, BLACK_CI, s.name);
  button(f.x0 + Wizard_X(44), f.y0 + 371, CODE_CANCEL, "abbrechen", Nearest_Color_Index(255, 0, 0));
  button(f.x0 + Wizard_X(196), f.y0 + 371, CODE_NEXT, "weiter   ", GetKAVColor(-7));
  Activate_Prop_Sheet();
  pxBuff(kept);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int ox = f.x0, oy = f.y0, r = 0;
  do {
    draw_description(ox, oy);
    r = Edit_Prop_Sheet();
    ox = f.x0 + dx;
    oy = f.y0 + dy;
  } while (r != CODE_CANCEL && r != CODE_NEXT);
  w.centre_x += dx;
  w.centre_y += dy;
  Undefine_Prop_Sheet();

  int position = -1;
  for (Load_Scheme& s : load_schemes) {
    if (!available(s)) continue;
    if (++position == w.scheme_position) {
      w.chosen = &s;
      break;
    }
  }
  return r;
}

// The page of the chosen scheme's counts; gives 1 "abbrechen", 2 "fertig"
// or 3 "zurück".
int count_page() {
  Load_Wizard_State& w = load_wizard_state;
  const int kept = pxBuff(-1);
  const Frame f = frame_at_centre();
  define_sheet(f);
  // Up to 3 pixels before the slider strip, as the slider is the library's.
  Add_Escape_Area_to_PS(f.x0 + Wizard_X(24), f.y0 + 53, f.x0 + Wizard_X(320) - 20, f.y0 + 363, 1,
                        CODE_AREA);
  const int area =
      Create_View_Area(f.x0 + Wizard_X(24), f.y0 + 53, f.x0 + Wizard_X(320), f.y0 + 363, 0, 1);
  w.chosen->panel(area, 1);
  button(f.x0 + Wizard_X(23), f.y0 + 378, CODE_CANCEL, "abbrechen", Nearest_Color_Index(255, 0, 0));
  button(f.x0 + Wizard_X(217), f.y0 + 378, CODE_DONE, "fertig   ", GetKAVColor(-7));
  button(f.x0 + Wizard_X(120), f.y0 + 378, CODE_BACK, "zurück   ", Nearest_Color_Index(0, 131, 255));
  Activate_Prop_Sheet();
  Finish_View_Area_Layout(area);
  pxBuff(kept);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int r = 0;
  for (;;) {
    r = Edit_Prop_Sheet();
    if (r == CODE_AREA) {
      Handle_View_Area_Event(area);
      w.chosen->panel(area, 0);
    } else if (r == CODE_CANCEL || r == CODE_DONE || r == CODE_BACK) {
      break;
    }
  }
  w.centre_x += dx;
  w.centre_y += dy;
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return r;
}

}  // namespace

Building_Scheme_Input Initial_Building_Scheme_Input(void) {
  Building_Scheme_Input in{};
  for (int l = 0; l < WIZARD_MAX_LANES; ++l) {
    in.lane_alternative_30kN[l] = 1;
    in.lane_alternative_160kN[l] = 1;
  }
  in.roof_alternative = in.snow_alternative = in.wind_alternative = 1;
  return in;
}

Steel_Scheme_Input Initial_Steel_Scheme_Input(void) {
  Steel_Scheme_Input in{};
  for (double& p : in.runway_positions) p = 10;
  in.roof_alternative = in.snow_alternative = in.wind_alternative = 1;
  return in;
}

Bridge_Scheme_Input Initial_Bridge_Scheme_Input(void) {
  Bridge_Scheme_Input in{};
  in.main_girders = 1;
  in.bearing_axes = 3;
  in.spans = 2;
  in.lanes = 2;
  for (int l = 0; l < WIZARD_MAX_LANES; ++l) in.positions_a[l] = in.positions_b[l] = in.positions_c[l] = 20;
  in.with_g1 = in.with_g2 = 1;
  in.with_prestress_subsequent = 1;
  in.with_probable_settlement = 1;
  in.with_temperature = 1;
  in.with_footway = 1;
  in.prestress_count = 1;
  in.prestress_shown = 1;
  in.drawn_lanes = 2;
  return in;
}

void Set_Load_Scheme_Flags(const int flags[], int slot, int count) {
  if (!flags || count <= 0) return;
  if (count > LOAD_SCHEME_SLOTS) count = LOAD_SCHEME_SLOTS;
  for (int k = 0; k < count; ++k) load_schemes[k].enabled = flags[k];
  if (slot >= 0 && slot < count) {
    int position = -1;
    for (int k = 0; k <= slot; ++k)
      if (flags[k]) ++position;
    load_wizard_state.scheme_position = position;
  }
}

void Get_Load_Scheme_Flags(int flags_out[], int* slot_out, int* count_out, int max) {
  if (slot_out) *slot_out = 0;
  if (max > LOAD_SCHEME_SLOTS) max = LOAD_SCHEME_SLOTS;
  int position = -1;
  for (int k = 0; k < max; ++k) {
    if (flags_out) flags_out[k] = load_schemes[k].enabled;
    if (load_schemes[k].enabled) ++position;
    if (position == load_wizard_state.scheme_position && slot_out) *slot_out = k;
  }
  if (count_out) *count_out = LOAD_SCHEME_SLOTS;
}

void Register_Building_Scheme(void) {
  fill_slot(SCHEME_BUILDING, "DIN 1055-100 / Eurocode", Draw_Building_Scheme_Panel,
            Generate_Building_Loads);
}
void Register_Road_Bridge_Ec_Scheme(void) {
  fill_slot(SCHEME_ROAD_BRIDGE_EC, "Straßenbrücken (EC1/FB101)", Draw_Road_Bridge_Ec_Panel,
            Generate_Road_Bridge_Loads_Ec);
}
void Register_Steel_Scheme(void) {
  fill_slot(SCHEME_STEEL, "Stahlbau nach DIN 18800", Draw_Steel_Scheme_Panel, Generate_Steel_Loads);
}
void Register_Rail_Bridge_Ec_Scheme(void) {
  fill_slot(SCHEME_RAIL_BRIDGE_EC, "Eisenbahnbrücken (EC1/FB101)", Draw_Rail_Bridge_Ec_Panel,
            Generate_Rail_Bridge_Loads_Ec);
}
void Register_Road_Bridge_Din_Scheme(void) {
  fill_slot(SCHEME_ROAD_BRIDGE_DIN, "Straßenbrücken (DIN 1072)", Draw_Road_Bridge_Din_Panel,
            Generate_Road_Bridge_Loads_Din);
}
void Register_Footbridge_Din_Scheme(void) {
  fill_slot(SCHEME_FOOTBRIDGE_DIN, "Gehwegbrücken (DIN 1072)", Draw_Footbridge_Din_Panel,
            Generate_Footbridge_Loads_Din);
}
void Register_Footbridge_Ec_Scheme(void) {
  fill_slot(SCHEME_FOOTBRIDGE_EC, "Gehwegbrücken (EC1/FB101)", Draw_Footbridge_Ec_Panel,
            Generate_Footbridge_Loads_Ec);
}
void Register_Rail_Bridge_Din_Scheme(void) {
  fill_slot(SCHEME_RAIL_BRIDGE_DIN, "Eisenbahnbrücken (DIN 1072)", Draw_Rail_Bridge_Din_Panel,
            Generate_Rail_Bridge_Loads_Din);
}

void Set_Load_Wizard_Editor_Flags(int flags) { load_wizard_state.editor_flags = flags; }

int Load_Wizard_Offers_Imperfections(void) {
  return !(load_wizard_state.editor_flags & EINW_ARG_NO_NEW_IMPERFECTIONS) && load_structure.imperfection_types != 0;
}

void Reset_Load_Wizard(void) {
  empty_table();
  initial_inputs();
  load_wizard_state = Load_Wizard_State{};
}

void Run_Load_Structuring_Wizard(void) {
  Load_Wizard_State& w = load_wizard_state;
  if (!w.centre_set) {
    w.centre_x = NPIXEL_X / 2;
    w.centre_y = NPIXEL_Y / 2;
    w.centre_set = 1;
  }
  Register_Building_Scheme();
  Register_Road_Bridge_Ec_Scheme();
  Register_Steel_Scheme();
  Register_Rail_Bridge_Ec_Scheme();
  Register_Road_Bridge_Din_Scheme();
  Register_Footbridge_Din_Scheme();
  Register_Footbridge_Ec_Scheme();
  Register_Rail_Bridge_Din_Scheme();
  if (available_count() == 0) return;

  for (;;) {
    if (scheme_page() != CODE_NEXT) return;
    // "weiter" without a listed scheme (none selected, and none chosen in
    // an earlier run that is still offered) keeps the user on the list.
    if (!w.chosen || !available(*w.chosen) || !w.chosen->generator) continue;
    const int r = count_page();
    if (r == CODE_CANCEL) return;
    if (r == CODE_BACK) continue;
    w.chosen->generator();
    Remove_Einw_Tree_Items(0);
    Build_Einw_Tree(0);
    redrawTreeView(Get_Einw_Tree_View());
    return;
  }
}
