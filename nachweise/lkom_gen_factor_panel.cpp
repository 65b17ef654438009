// The factor panel of the generation dialog's register "Faktorisierung":
// standard or user-defined factors, the design situation of the standard
// factors or the basis of the user's, and one row of factors per action or
// load case (and per imperfection in the nonlinear calculation mode).
#include <cstdio>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nachweise/lkom_gen_dialog.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

namespace {

constexpr int RIGHT = 600;   // right end of boxes and lines (content)
constexpr int ROW = 18;      // rows of factors
constexpr int LABEL_X = 30;  // check texts; their box stands 20 pixels left
// The four factor columns: psi_dom, psi_sub, gamma_sup, gamma_inf.
constexpr int COLUMN_X[4] = {310, 380, 450, 520};
constexpr int BOLD = 0x11000;

// Enabled switches the items read through their pointers; they must
// outlive the area, so they live here.
int fields_enabled = 0;
int situation_enabled[3] = {1, 1, 1};

void Box(int area, int x1, int y1, int x2, int y2) {
  const int grey = GetKAVColor(-3);
  Add_Line_to_View_Area(area, x1, y1, x2, y1, grey);
  Add_Line_to_View_Area(area, x1, y2, x2, y2, grey);
  Add_Line_to_View_Area(area, x1, y1, x1, y2, grey);
  Add_Line_to_View_Area(area, x2, y1, x2, y2, grey);
}

void Double_Line(int area, int y) {
  Add_Line_to_View_Area(area, 4, y, RIGHT, y, BLACK_CI);
  Add_Line_to_View_Area(area, 4, y + 2, RIGHT, y + 2, BLACK_CI);
}

// A column head: the symbol byte (psi 0xB8, gamma 0xC0 of the symbol font),
// optionally a normal-size letter, and the small subscript.
void Head(int area, int x, int y, const char* symbol, const char* letter, const char* subscript) {
  Add_Label_to_View_Area(area, x, y, symbol, 4096, BLACK_CI, 0);
  int sx = x + 9;
  if (letter) {
    Add_Label_to_View_Area(area, sx, y, letter, 4096, BLACK_CI, 0);
    sx += 8;
  }
  Add_Label_to_View_Area(area, sx, y + 3, subscript, 4098, BLACK_CI, 0);
}

void Factor_Rows(int area, int* y, Gen_Factor_Entry* entries, int count, bool with_psi) {
  for (int i = 0; i < count; ++i) {
    Gen_Factor_Entry& f = entries[i];
    *y += ROW;
    Add_Check_Text_to_View_Area(area, LABEL_X, *y, f.label, 4096, BLACK_CI, &f.defined, nullptr);
    if (!f.defined) continue;
    double* values[4] = {&f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf};
    for (int c = with_psi ? 0 : 2; c < 4; ++c)
      Add_Float_Field_to_View_Area(area, COLUMN_X[c], *y, values[c], "%4.2f", 4096, BLACK_CI, &fields_enabled);
  }
}

}  // namespace

int Gen_Situation_Choice_Shown(void) {
  const Lkom_Gen_Work& w = lkom_gen_work;
  return ((w.rule_code == 0 || w.rule_code == 1) && w.limit_state == 0) || w.rule_code == 2;
}

int Settle_Gen_Design_Situation(void) {
  Lkom_Gen_Work& w = lkom_gen_work;
  const int before = w.design_situation;
  if (!Gen_Situation_Choice_Shown()) {
    // Without the choice only the persistent and transient situation is
    // meant; special actions must not enter a serviceability combination.
    situation_enabled[0] = situation_enabled[1] = situation_enabled[2] = 0;
    w.design_situation = 0;
  } else if (Situation_Excluded_Type(w.type)) {
    situation_enabled[0] = situation_enabled[2] = 0;
    situation_enabled[1] = 1;
    w.design_situation = 1;
  } else {
    situation_enabled[0] = 1;
    situation_enabled[1] = w.has_special_action ? 1 : 0;
    situation_enabled[2] = w.has_earthquake_action && (w.rule_code == 0 || w.rule_code == 1) ? 1 : 0;
    if (w.design_situation < 0 || w.design_situation > 2 || !situation_enabled[w.design_situation])
      w.design_situation = 0;
  }
  return w.design_situation != before;
}

void Draw_Lkom_Factor_Panel(int area) {
  Lkom_Gen_Work& w = lkom_gen_work;
  if (!gen_dialog.nchw) w.factor_mode = 2;
  if (w.factor_mode == 1) {
    w.basis = 1;
    if (Settle_Gen_Design_Situation()) Rebuild_Standard_Gen_Factors();
  } else if (w.basis != 2) {
    w.basis = 1;
  }
  fields_enabled = w.factor_mode == 2;

  Clear_View_Area(area);
  int y = 4;
  Box(area, 4, y, RIGHT, y + 24);
  Add_Label_to_View_Area(area, 12, y + 16, "Definition:", BOLD, BLACK_CI, 0);
  Add_Radio_Text_to_View_Area(area, 160, y + 16, "standard", 4096, BLACK_CI, 1, &w.factor_mode, nullptr);
  Add_Radio_Text_to_View_Area(area, 300, y + 16, "benutzerdefiniert", 4096, BLACK_CI, 2, &w.factor_mode, nullptr);
  y += 30;
  if (w.factor_mode == 1 && Gen_Situation_Choice_Shown()) {
    static const char* const texts[3] = {"ständige und vorübergehende Bemessungssituation",
                                         "außergewöhnliche Bemessungssituation", "Erdbeben-Bemessungssituation"};
    Box(area, 4, y, RIGHT, y + 56);
    for (int k = 0; k < 3; ++k)
      Add_Radio_Text_to_View_Area(area, LABEL_X, y + 16 + 17 * k, texts[k], 4096, BLACK_CI, k, &w.design_situation,
                                  &situation_enabled[k]);
    y += 62;
  } else if (w.factor_mode == 2) {
    Box(area, 4, y, RIGHT, y + 24);
    Add_Label_to_View_Area(area, 12, y + 16, "Basis:", BOLD, BLACK_CI, 0);
    Add_Radio_Text_to_View_Area(area, 160, y + 16, "Einwirkungen", 4096, BLACK_CI, 1, &w.basis, nullptr);
    Add_Radio_Text_to_View_Area(area, 300, y + 16, "Lastfälle", 4096, BLACK_CI, 2, &w.basis, nullptr);
    y += 30;
  }

  // The heads of the factor columns.
  y += 18;
  const bool with_psi = w.rule_code != 3;
  Add_Label_to_View_Area(area, 10, y, w.basis == 2 ? "Lastfall" : "Einwirkung", BOLD, BLACK_CI, 0);
  if (with_psi) {
    const bool din18800 = w.rule_code == 2;
    Head(area, COLUMN_X[0] + 4, y, "©", nullptr, din18800 ? "NK" : "dom");
    Head(area, COLUMN_X[1] + 4, y, "©", nullptr, din18800 ? "HK" : "sub");
  }
  Head(area, COLUMN_X[2] + 4, y, "└", "F", "sup");
  Head(area, COLUMN_X[3] + 4, y, "└", "F", "inf");
  y += 7;
  Double_Line(area, y);
  y += 2;
  if (w.basis == 2) Factor_Rows(area, &y, w.load_case_factors, w.n_load_case_factors, with_psi);
  else Factor_Rows(area, &y, w.action_factors, w.n_action_factors, with_psi);

  // Imperfections take part only in the nonlinear calculation mode: one
  // sign factor each.
  if (gen_calc_mode == 2 && w.n_imperfection_factors > 0) {
    y += 30;
    Add_Label_to_View_Area(area, 10, y, "Imperfektion", BOLD, BLACK_CI, 0);
    Add_Label_to_View_Area(area, COLUMN_X[2], y, "Faktor", BOLD, BLACK_CI, 0);
    y += 7;
    Double_Line(area, y);
    y += 2;
    for (int i = 0; i < w.n_imperfection_factors; ++i) {
      Gen_Factor_Entry& f = w.imperfection_factors[i];
      y += ROW;
      Add_Check_Text_to_View_Area(area, LABEL_X, y, f.label, 4096, BLACK_CI, &f.defined, nullptr);
      if (f.defined)
        Add_Float_Field_to_View_Area(area, COLUMN_X[2], y, &f.gamma_sup, "%4.2f", 4096, BLACK_CI, &fields_enabled);
    }
  }
  Set_View_Area_Activity(area, 1);
  Finish_View_Area_Layout(area);
}
