// The EN 1999-1-1 edit page. Its rows follow the rule groups that the EC9
// print-out shows (Set_EC9_Visible_Rows).
#include "nad_pages/ec9_page.h"

#include <cstdio>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nad/nad_parts.h"
#include "nad_pages/ec9_print.h"
#include "nad_pages/nad_page_frame.h"
#include "platform/kav_win.h"

namespace {

NAD_Page_State ec9_page;
const NAD_Row_Style ec9_row_style = {5, 0, 0, 0};

void add_row(int area, int y, int height, const char* chapter) {
  Add_EC9_Page_Row(area, y, height, chapter, "", "", ec9_page.row_font);
}

// γ with its index, the meaning and the field of one factor.
void add_value_row(int area, int y, const char* index, const char* meaning, double* value) {
  NAD_Page_State* s = &ec9_page;
  add_row(area, y, 18, "");
  Add_NAD_Small_Label(area, s, 206, y, meaning);
  std::snprintf(s->index_text, sizeof s->index_text, "%s", index);
  Add_NAD_Symbol(area, s, 67, y, "└", 75, s->index_text);
  Add_NAD_Value_Field(area, s, 136, y, value, "%5.2f");
}

}  // namespace

void Add_EC9_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                      const char* explanation, int font) {
  Add_NAD_Page_Row(area, &ec9_page, &ec9_row_style, y, height, chapter, parameter, explanation,
                   font);
}

int Build_EC9_Edit_Page(int area, EC9_Parameters* part, int editable) {
  if (!part) return 0;  // no record: nothing to bind the fields to
  Set_EC9_Visible_Rows();
  const EC9_Visible_Rows& show = ec9_visible_rows;
  NAD_Page_State* s = &ec9_page;
  Prepare_NAD_Page_State(s, editable);
  Clear_View_Area(area);

  Add_NAD_Table_Head(area, s, &ec9_row_style, 30, 6);
  add_row(area, 60, 23, "6.1.3");
  Add_NAD_Small_Label(area, s, 206, 60, "Teilsicherheitsbeiwerte");
  int y = 83;
  if (show.show_partial_factor_rows) {
    add_row(area, 83, 18, "(1)");
    Add_NAD_Explanation(area, s, 78, "Teilsicherheitsbeiwerte für", "Querschnitte / Bauteile");
    double* values[3] = {&part->gamma_m0, &part->gamma_m1, &part->gamma_m2};
    const char* indices[3] = {"M0", "M1", "M2"};
    int rows = show.show_tension_fracture_row ? 3 : 2;
    int row_y = 105;
    for (int i = 0; i < rows; ++i, row_y += 18)
      add_value_row(area, row_y, indices[i], ec9_section_meanings[i], values[i]);
    y = row_y + 3;  // 144 or 162
  }
  add_row(area, y, 23, "6.2");
  Add_NAD_Small_Label(area, s, 206, y, "Beanspruchbarkeit der Querschnitte");
  add_row(area, y + 23, 18, "(5)");
  Add_NAD_Small_Label(area, s, 206, y + 23, "Konstante C, Gleichnung 6.15");
  Add_NAD_Row_Label(area, s, 67, y + 23, "C");
  Add_NAD_Value_Field(area, s, 136, y + 23, &part->constant_c, "%5.2f");
  if (show.show_partial_factor_rows && show.show_connection_rows) {
    add_row(area, y + 41, 23, "8");
    Add_NAD_Small_Label(area, s, 206, y + 41, "Bemessung von Anschlüssen");
    add_row(area, y + 64, 23, "8.1.1");
    Add_NAD_Small_Label(area, s, 206, y + 64, "Einführung");
    add_row(area, y + 87, 18, "(2)");
    Add_NAD_Explanation(area, s, y + 82, "Teilsicherheitsbeiwerte für", "Anschlüsse");
    double* values[6] = {&part->gamma_mp,     &part->gamma_mw, &part->gamma_ms_ser,
                         &part->gamma_ms_ult, &part->gamma_ma, &part->gamma_mp_ser};
    for (int i = 0; i < 6; ++i)
      add_value_row(area, y + 109 + 18 * i, ec9_connection_indices[i], ec9_connection_meanings[i],
                    values[i]);
  }
  return Finish_View_Area_Layout(area);
}
