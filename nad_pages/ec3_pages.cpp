// The EN 1993 edit page: the sections of EC3_1_Parameters (EN 1993-1-1 and
// -1-2) and of EC3_8_Parameters (EN 1993-1-8, -1-5, -1-9, -6). Their row
// groups are those of the EC3 print-outs (Set_EC3_Visible_Rows).
#include "nad_pages/ec3_pages.h"

#include <cstdio>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nad/nad_parts.h"
#include "nad_pages/ec3_print.h"
#include "nad_pages/nad_page_frame.h"
#include "platform/kav_win.h"

int ec3_1_1_open = 1, ec3_1_2_open = 0;
int ec3_1_8_open = 1, ec3_1_5_open = 0, ec3_1_9_open = 0, ec3_6_open = 0;

namespace {

NAD_Page_State ec3_1_page;  // EN 1993-1-1 and -1-2
NAD_Page_State ec3_8_page;  // EN 1993-1-8, -1-5, -1-9, -6
const NAD_Row_Style ec3_1_row_style = {10, 8, 0, 1};
const NAD_Row_Style ec3_8_row_style = {10, 0, 0, 1};

struct Module {
  NAD_Page_State* s;
  const NAD_Row_Style* style;

  void row(int area, int y, int height, const char* chapter = "") const {
    Add_NAD_Page_Row(area, s, style, y, height, chapter, "", "", s->row_font);
  }
  void expl(int area, int y, const char* text) const { Add_NAD_Small_Label(area, s, 206, y, text); }
  // γ with its index at (67, y), the field at (136, y) and the meaning.
  void value_row(int area, int y, const char* index, double* value, const char* meaning,
                 const char* chapter = "") const {
    row(area, y, 18, chapter);
    std::snprintf(s->index_text, sizeof s->index_text, "%s", index);
    Add_NAD_Symbol(area, s, 67, y, "└", 75, s->index_text);
    Add_NAD_Value_Field(area, s, 136, y, value, "%5.2f");
    expl(area, y, meaning);
  }
  // Heading at y; when open also the table head (its spacer row 6 high for
  // the first section of a module, else 11). The section's next y when closed.
  bool section(int area, int y, const char* title, int* section_switch, int spacer) const {
    Add_NAD_Section_Heading(area, s, y, title, section_switch);
    if (!*section_switch) return false;
    Add_NAD_Table_Head(area, s, style, y + 30, spacer);
    return true;
  }
};

const Module ec3_1 = {&ec3_1_page, &ec3_1_row_style};
const Module ec3_8 = {&ec3_8_page, &ec3_8_row_style};

// 6.3.2.2 and 6.3.2.3 from E - 10 to E + 210. The field of f is open only
// while f is given; the k_c choice and field only while it is not.
void add_lateral_torsional_buckling(int area, int E, EC3_1_Parameters* p, int light_grey) {
  const Module& m = ec3_1;
  NAD_Page_State* s = m.s;
  int* f_enabled = p->factor_f_given == 1 ? &s->editable : &s->never_enabled;
  int* choice_enabled = p->factor_f_given == 0 ? &s->editable : &s->never_enabled;
  int* kc_enabled =
      p->factor_f_given == 0 && p->kc_from_table == 0 ? &s->editable : &s->never_enabled;

  Add_NAD_Row_Boxes(area, s, E - 10, E + 30);
  m.row(area, E + 10, 18, "6.3.2.2");
  m.expl(area, E + 10, "Biegedrillknicken");
  m.row(area, E + 28, 23, "(2)");
  Add_NAD_Small_Label(area, s, 67, E + 23, "Faktor f zur Modifizierung");
  Add_NAD_Small_Label(area, s, 206, E + 23, "Allgemeiner Fall");
  Add_NAD_Small_Label(area, s, 67, E + 34, "von ╝      ansetzen");
  Add_NAD_Small_Label(area, s, 94, E + 35, "LT");
  Add_Check_Text_to_View_Area(area, NAD_Page_X(62), E + 28, "", s->small_font, BLACK_CI, &p->ltb_modify_chi,
                              &s->editable);
  m.row(area, E + 51, 18, "6.3.2.3");
  m.expl(area, E + 43, "Biegedrillknicken gewalzter oder");
  m.expl(area, E + 54, "gleichartig geschweißter Querschnitte");
  m.row(area, E + 69, 18, "(1)");
  Add_NAD_Symbol(area, s, 67, E + 69, "┼", 76, "LT,0");
  Add_NAD_Value_Field(area, s, 136, E + 69, &p->lambda_lt0, "%5.2f");
  m.expl(area, E + 69, "Schlankheitsgrad Gl. (6.57)");
  Add_NAD_Row_Boxes(area, s, E + 77, E + 110);
  Add_NAD_Row_Label(area, s, 67, E + 87, "╗");
  Add_NAD_Value_Field(area, s, 136, E + 87, &p->beta_lt, "%5.2f");
  m.expl(area, E + 87, "Korrekturfaktor Gl. (6.57)");
  m.row(area, E + 110, 18, "(2)");
  Add_NAD_Small_Label(area, s, 67, E + 110, "Faktor f vorgeben");
  Add_NAD_Small_Label(area, s, 206, E + 110, "Abminderungsfaktor ╝");
  Add_NAD_Small_Label(area, s, 309, E + 111, "LT");
  Add_Check_Text_to_View_Area(area, NAD_Page_X(67), E + 110, "", s->small_font, BLACK_CI, &p->factor_f_given,
                              &s->editable);
  Add_NAD_Row_Boxes(area, s, E + 118, E + 151);
  Add_NAD_Row_Label(area, s, 67, E + 128, "f");
  Add_NAD_Value_Field(area, s, 136, E + 128, &p->factor_f, "%5.3f", 0, f_enabled);
  m.row(area, E + 151, 36, "(2)");
  Add_NAD_Small_Label(area, s, 206, E + 151, "Abminderungsfaktor ╝");
  Add_NAD_Small_Label(area, s, 309, E + 152, "LT");
  Add_NAD_Small_Label(area, s, 206, E + 162, "Korrekturbeiwert k");
  Add_NAD_Small_Label(area, s, 294, E + 163, "c");
  Add_Radio_Text_to_View_Area(area, NAD_Page_X(67), E + 151, "aus Tabelle 6.6", s->small_font, BLACK_CI, 1,
                              &p->kc_from_table, choice_enabled);
  Add_Radio_Text_to_View_Area(area, NAD_Page_X(67), E + 169, "k   vorgeben", s->small_font, BLACK_CI, 0,
                              &p->kc_from_table, choice_enabled);
  Add_Label_to_View_Area(area, NAD_Page_X(67) + 6, E + 171, "c", s->small_font,
                         p->factor_f_given == 0 && s->editable ? BLACK_CI : light_grey, 0);
  Add_NAD_Row_Boxes(area, s, E + 177, E + 210);
  Add_NAD_Symbol(area, s, 67, E + 187, "k", 75, "c");
  Add_NAD_Value_Field(area, s, 136, E + 187, &p->k_c, "%5.3f", 0, kc_enabled);
}

}  // namespace

int Add_EC3_1_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                       const char* explanation, int font) {
  return Add_NAD_Page_Row(area, &ec3_1_page, &ec3_1_row_style, y, height, chapter, parameter,
                          explanation, font);
}

int Add_EC3_8_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                       const char* explanation, int font) {
  return Add_NAD_Page_Row(area, &ec3_8_page, &ec3_8_row_style, y, height, chapter, parameter,
                          explanation, font);
}

void Build_EC3_1_Edit_Section(int area, int* y, EC3_1_Parameters* p, int editable) {
  if (!y || !p) return;  // no record: nothing to bind the fields to
  const int light_grey = Nearest_RGB_Color(192, 192, 192);
  Set_EC3_Visible_Rows();
  const int* f = ec3_visible_rows;
  const Module& m = ec3_1;
  NAD_Page_State* s = m.s;
  Prepare_NAD_Page_State(s, editable);
  const int Y = *y;
  int D = Y + 30;

  if (m.section(area, Y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &ec3_1_1_open, 6)) {
    D = Y + 60;
    if (f[10]) {
      m.row(area, Y + 60, 23, "5.3.2");
      m.expl(area, Y + 55, "Imperfektionen für die");
      m.expl(area, Y + 66, "Tragwerksberechnung");
      m.row(area, Y + 83, 18, "(3)b)");
      m.expl(area, Y + 78, "eingeprägte Vorkrümmung von");
      m.expl(area, Y + 89, "Bauteilen");
      Add_NAD_Row_Label(area, s, 67, Y + 83, " elastisch   plastisch");
      m.row(area, Y + 101, 18);
      Add_NAD_Symbol(area, s, 87, Y + 101, "e  /L", 95, "0");
      Add_NAD_Symbol(area, s, 146, Y + 101, "e  /L", 154, "0");
      for (int i = 0; i < 5; ++i) {
        int row_y = Y + 119 + 18 * i;
        m.row(area, row_y, 18);
        m.expl(area, row_y, ec3_buckling_curve_names[i]);
        Add_NAD_Value_Field(area, s, 76, row_y, &p->bow_imperfection[i], "1/%-3.0f", 4096);
        Add_NAD_Value_Field(area, s, 136, row_y, &p->bow_imperfection[i + 5], "1/%-3.0f", 4096);
      }
      D = Y + 214;
    }
    if (f[0] || f[5]) {
      m.row(area, D, 23, "6.1");
      m.expl(area, D, "Allgemeines");
      int E = D + 23;
      if (f[0]) {
        m.row(area, E, 18, "(1)");
        if (!f[2]) {
          Add_NAD_Small_Label(area, s, 67, D + 18, "ständige und vorüber-");
          Add_NAD_Small_Label(area, s, 67, D + 29, "gehende Situation");
        }
        m.expl(area, D + 18, "Teilsicherheitsbeiwerte für");
        m.expl(area, D + 29, "Baustahl");
        E = D + 52;
        m.value_row(area, E, "M0", &p->gamma_m0, ec3_section_meanings[0]);
        E += 18;
        m.value_row(area, E, "M1", &p->gamma_m1, ec3_section_meanings[1]);
        E += 18;
        if (f[1]) {
          m.value_row(area, E, "M2", &p->gamma_m2, ec3_section_meanings[2]);
          if (f[2]) {
            // gamma_M2 also covers bolts, welds and plates in bearing.
            Add_EC3_1_Page_Row(area, E + 11, 18, "", "", "Beanspruchbarkeit von Schraube,",
                               s->small_font);
            Add_EC3_1_Page_Row(area, E + 22, 18, "", "", "Schweißnaht, Blech auf Lochleibung",
                               s->small_font);
            E += 40;
          } else {
            E += 18;
          }
        }
        if (f[4]) {
          m.row(area, E + 11, 18);
          Add_NAD_Small_Label(area, s, 67, E + 6, "außergewöhnliche");
          Add_NAD_Small_Label(area, s, 67, E + 17, "Situation");
          E += 40;
          m.value_row(area, E, "M0", &p->gamma_m0_acc, ec3_section_meanings[0]);
          m.value_row(area, E + 18, "M1", &p->gamma_m1_acc, ec3_section_meanings[1]);
          int last = E + 18;
          if (f[1]) {
            m.value_row(area, E + 36, "M2", &p->gamma_m2_acc, ec3_section_meanings[2]);
            last = E + 36;
          }
          E = last + 23;
        }
      }
      if (f[5]) {
        add_lateral_torsional_buckling(area, E, p, light_grey);
        E += 210;
      }
      D = E;
    }
    D += 30;
  }

  if (f[9]) {
    if (m.section(area, D, "EN 1993-1-2 (Eurocode 3, Brandfall)", &ec3_1_2_open, 11)) {
      m.row(area, D + 60, 18, "2.3");
      m.expl(area, D + 60, "Mechanisches Verhalten");
      m.row(area, D + 78, 18, "(1)");
      Add_NAD_Symbol(area, s, 67, D + 78, "└", 75, "M,fi");
      Add_NAD_Value_Field(area, s, 136, D + 78, &p->gamma_m_fi, "%5.2f");
      m.expl(area, D + 78, "Materialsicherheit (Brandfall)");
      D += 126;
    } else {
      D += 30;
    }
  }
  *y = D;
}

void Build_EC3_8_Edit_Section(int area, int* y, EC3_8_Parameters* p, int editable) {
  if (!y || !p) return;  // no record: nothing to bind the fields to
  Set_EC3_Visible_Rows();
  const int* f = ec3_visible_rows;
  const Module& m = ec3_8;
  NAD_Page_State* s = m.s;
  Prepare_NAD_Page_State(s, editable);
  int Y = *y;

  // The joint section needs flag 2 as well, unlike the joint print-out.
  if (f[0] && f[2] && f[3]) {
    if (m.section(area, Y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &ec3_1_8_open, 6)) {
      m.row(area, Y + 60, 23, "2.2");
      m.expl(area, Y + 60, "Allgemeine Anforderungen");
      m.row(area, Y + 83, 18, "(2)");
      m.expl(area, Y + 78, "Teilsicherheitsbeiwerte für");
      m.expl(area, Y + 89, "Anschlüsse");
      // Meanings in field order: M3, M4, M5, M6,ser, M7, M3,ser.
      m.value_row(area, Y + 106, "M3", &p->gamma_m3, ec3_joint_meanings[0]);
      m.value_row(area, Y + 124, "M3,ser", &p->gamma_m3_ser, ec3_joint_meanings[5]);
      m.value_row(area, Y + 142, "M4", &p->gamma_m4, ec3_joint_meanings[1]);
      m.value_row(area, Y + 160, "M6,ser", &p->gamma_m6_ser, ec3_joint_meanings[3]);
      m.value_row(area, Y + 178, "M7", &p->gamma_m7, ec3_joint_meanings[4]);
      m.value_row(area, Y + 196, "M5", &p->gamma_m5, ec3_joint_meanings[2]);
      m.value_row(area, Y + 214, "Mu", &p->gamma_mu, "Verankerung");
      m.row(area, Y + 232, 7);
      Y += 269;
    } else {
      Y += 30;
    }
  }
  if (f[6]) {
    if (m.section(area, Y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &ec3_1_5_open, 11)) {
      m.row(area, Y + 60, 18, "3.3");
      m.expl(area, Y + 60, "Schubverzerrungen");
      m.row(area, Y + 78, 30, "(1)");
      m.expl(area, Y + 78, "Anmerkungen");
      Add_NAD_Row_Label(area, s, 67, Y + 78, "Anmerk.");
      Add_Radio_Text_to_View_Area(area, NAD_Page_X(142), Y + 78, "2", s->row_font, BLACK_CI, 2,
                                  &p->shear_lag_note, &s->editable);
      Add_Radio_Text_to_View_Area(area, NAD_Page_X(182), Y + 78, "3", s->row_font, BLACK_CI, 3,
                                  &p->shear_lag_note, &s->editable);
      m.row(area, Y + 108, 18, "5.1");
      m.expl(area, Y + 108, "Schubbeulen");
      m.row(area, Y + 126, 18, "(2)");
      m.expl(area, Y + 126, "Beiwert");
      Add_NAD_Row_Label(area, s, 67, Y + 126, "┴");
      Add_NAD_Value_Field(area, s, 136, Y + 126, &p->eta, "%5.2f");
      Y += 174;
    } else {
      Y += 30;
    }
  }
  if (f[7]) {
    if (m.section(area, Y, "EN 1993-1-9 (Eurocode 3, Ermüdung)", &ec3_1_9_open, 11)) {
      m.row(area, Y + 60, 23, "3");
      m.expl(area, Y + 60, "Bemessungskonzepte");
      m.row(area, Y + 83, 25, "(7)");
      m.expl(area, Y + 78, "Teilsicherheitsbeiwerte für");
      m.expl(area, Y + 89, "die Ermüdungsfestigkeit");
      Add_NAD_Small_Label(area, s, 67, Y + 78, "     Schadensfolgen       ");
      Add_NAD_Small_Label(area, s, 67, Y + 89, "  niedrig             hoch");
      // Columns: low and high consequence; rows: damage tolerant, safe life.
      m.row(area, Y + 108, 18);
      Add_NAD_Value_Field(area, s, 67, Y + 108, &p->gamma_mf[0], "%5.2f");
      Add_NAD_Value_Field(area, s, 136, Y + 108, &p->gamma_mf[2], "%5.2f");
      m.expl(area, Y + 108, "Schadenstoleranz");
      m.row(area, Y + 126, 18);
      Add_NAD_Value_Field(area, s, 67, Y + 126, &p->gamma_mf[1], "%5.2f");
      Add_NAD_Value_Field(area, s, 136, Y + 126, &p->gamma_mf[3], "%5.2f");
      m.expl(area, Y + 126, "Versagen ohne Vorankündigung");
      Add_NAD_Symbol(area, s, 37, Y + 117, "└", 45, "Mf");
      Y += 174;
    } else {
      Y += 30;
    }
  }
  if (f[8]) {
    if (m.section(area, Y, "EN 1993-6 (Eurocode 3, Kranbahnen)", &ec3_6_open, 11)) {
      m.row(area, Y + 60, 18, "7.5");
      m.expl(area, Y + 60, "Elastisches Verhalten");
      m.value_row(area, Y + 78, "M,ser", &p->gamma_m_ser, "Materialsicherheit (GZG)", "(1)");
      Y += 126;
    } else {
      Y += 30;
    }
  }
  *y = Y;
}

int Build_EC3_Edit_Page(int area, EC3_Parameters* part, int editable) {
  if (!part) return 0;  // no record: nothing to bind the fields to
  int y = 20;
  Clear_View_Area(area);
  Build_EC3_1_Edit_Section(area, &y, &part->ec3_1, editable);
  Build_EC3_8_Edit_Section(area, &y, &part->ec3_8, editable);
  return Finish_View_Area_Layout(area);
}
