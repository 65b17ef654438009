// The EN 1996-1-1 edit page.
#include "nad_pages/ec6_page.h"

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nad/nad_parts.h"
#include "nad_pages/ec6_print.h"
#include "nad_pages/nad_page_frame.h"
#include "platform/kav_win.h"

int ec6_section_open = 1;

namespace {

struct EC6_Page_State {
  NAD_Page_State page;
  int show_accidental_rows;      // row group 1
  int show_partial_factor_rows;  // row group 0
};
EC6_Page_State ec6_page;

const NAD_Row_Style ec6_row_style = {5, 0, 0, 0};

// A gamma_M below 1.0 is no design's (the calculation refuses the set): the
// field takes the least value it can be instead, as its note says.
void refuse_implausible_factor(void* value) {
  double* factor = static_cast<double*>(value);
  if (factor && !Is_Plausible_EC6_Factor(*factor)) *factor = EC6_MIN_PARTIAL_FACTOR;
}

void add_factor_field(int area, NAD_Page_State* s, int y, double* factor) {
  Add_NAD_Value_Field(area, s, 106, y, factor, "%5.2f");
  Set_View_Area_Item_Callback(area, refuse_implausible_factor);
}

}  // namespace

int Add_EC6_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                     const char* explanation, int font) {
  return Add_NAD_Page_Row(area, &ec6_page.page, &ec6_row_style, y, height, chapter, parameter,
                          explanation, font);
}

int Build_EC6_Edit_Page(int area, EC6_Parameters* part, int editable) {
  if (!part) return 0;  // no record: nothing to bind the fields to
  // The same rule as the print-out, so both show the same rows.
  Compute_EC6_Visibility(&ec6_page.show_partial_factor_rows, &ec6_page.show_accidental_rows);
  NAD_Page_State* s = &ec6_page.page;
  Prepare_NAD_Page_State(s, editable);
  const int row = s->row_font, small = s->small_font;

  Clear_View_Area(area);
  Add_NAD_Section_Heading(area, s, 20, "EN 1996-1-1 (Eurocode 6)", &ec6_section_open);
  if (ec6_section_open) {
    Add_NAD_Table_Head(area, s, &ec6_row_style, 50, 11);
    if (ec6_page.show_partial_factor_rows) {
      Add_EC6_Page_Row(area, 80, 23, "2.4.3", "", "", row);
      Add_NAD_Explanation(area, s, 75, "Materialsicherheitsbeiwerte",
                          "im Grenzzustand der Tragfähigkeit");
      Add_EC6_Page_Row(area, 103, 24, "(1)", "", "", row);
      Add_NAD_Symbol(area, s, 127, 103, "└", 135, "M");
      Add_NAD_Small_Label(area, s, 206, 109, "Bemessungssituation:");
      Add_Line_to_View_Area(area, NAD_Page_X(67), 110, NAD_Page_X(186), 110, s->grey_colour);
      Add_EC6_Page_Row(area, 127, 18, "", "", "ständig und vorübergehend", small);
      add_factor_field(area, s, 127, &part->gamma_m_persistent);
      int y = 145;
      if (ec6_page.show_accidental_rows) {
        Add_EC6_Page_Row(area, 145, 18, "", "", "außergewöhnlich", small);
        add_factor_field(area, s, 145, &part->gamma_m_accidental);
        Add_EC6_Page_Row(area, 163, 18, "", "", "Erdbeben", small);
        add_factor_field(area, s, 163, &part->gamma_m_seismic);
        y = 181;
      }
      Add_EC6_Page_Row(area, y, 7, "", "", "", row);
      Add_EC6_Page_Row(area, y + 7, 23, "2.4.4", "", "", row);
      Add_NAD_Explanation(area, s, y + 2, "Materialsicherheitsbeiwert",
                          "im Grenzzustand der Gebrauchstaugl.");
      add_factor_field(area, s, y + 7, &part->gamma_m_sls);
      Add_EC6_Page_Row(area, y + 25, 7, "", "", "", row);
      Add_EC6_Page_Row(area, y + 32, 18, "", "", "Werte unter 1,00 werden nicht angenommen", small);
      Add_EC6_Page_Row(area, y + 50, 7, "", "", "", row);
    }
  }
  return Finish_View_Area_Layout(area);
}
