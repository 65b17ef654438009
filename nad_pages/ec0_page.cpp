// The EN 1990 edit page. The pictures (the installation's "NAD\NAD-Kbws.bmp"
// and the seven bridge pictures) show the tables; the fields sit on their
// rows.
#include "nad_pages/ec0_page.h"

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nad/applications.h"
#include "nad/nad_ec0_ec5.h"
#include "platform/kav_win.h"

int ec0_building_open = 1;
int ec0_bridge_open = 1;

namespace {

struct EC0_Page_State {
  int editable;
  int heading_colour;
  int heading_enabled;  // always 1
};
EC0_Page_State ec0_page = {0, 0, 1};

// Height the building section takes: closed and open.
constexpr int BUILDING_CLOSED_HEIGHT = 30;
constexpr int BUILDING_OPEN_HEIGHT = 1541;

void add_field(int area, int x, int y, double* value, const char* format) {
  Add_Float_Field_to_View_Area(area, x, y, value, format, 0, BLACK_CI, &ec0_page.editable);
}

// γsup and γinf of one action.
void add_gamma_pair(int area, int y, double* pair) {
  add_field(area, 262, y, &pair[0], "%5.2f");
  add_field(area, 321, y, &pair[1], "%5.2f");
}

void add_heading(int area, int dy, const char* title, int* section_switch) {
  Add_Filled_Box_to_View_Area(area, 10, 14 + dy, 350, 33 + dy, ec0_page.heading_colour);
  Add_Check_Text_to_View_Area(area, 35, 28 + dy, "                         ", 0, BLACK_CI,
                              section_switch, &ec0_page.heading_enabled);
  Add_Label_to_View_Area(area, 35, 29 + dy, title, 0x11004, BLACK_CI, 0);
}

void add_building_fields(int area, EC0_Parameters* p) {
  for (int a = 0; a < 5; ++a) add_gamma_pair(area, 124 + 22 * a, p->building_gamma[0][a]);
  for (int a = 0; a < 6; ++a) add_gamma_pair(area, 369 + 22 * a, p->building_gamma[1][a]);
  for (int a = 0; a < 5; ++a) add_gamma_pair(area, 613 + 22 * a, p->building_gamma[2][a]);
  add_gamma_pair(area, 745, p->building_gamma[2][6]);
  for (int a = 0; a < 5; ++a) add_gamma_pair(area, 861 + 22 * a, p->building_gamma[3][a]);
  // One free row of the picture after categories 2 and 5.
  static const int psi_rows[12] = {1113, 1135, 1157, 1201, 1223, 1245,
                                   1289, 1311, 1333, 1355, 1377, 1399};
  static const int psi_x[4] = {231, 281, 331, 381};
  for (int k = 0; k < 12; ++k)
    for (int j = 0; j < 4; ++j) add_field(area, psi_x[j], psi_rows[k], &p->building_psi[k][j], "%4.2f");
}

// ψ0, ψ1, ψ2 of a bridge row; without ψ1 where the table has the factor a.
void add_psi_row(int area, int y, double* row, bool with_psi1 = true) {
  add_field(area, 231, y, &row[0], "%4.2f");
  if (with_psi1) add_field(area, 281, y, &row[1], "%4.2f");
  add_field(area, 331, y, &row[2], "%4.2f");
}

void add_bridge_section(int area, int dy, EC0_Parameters* p, int white) {
  auto picture = [&](const char* file, int y1, int y2) {
    Add_Picture_File_to_View_Area(area, file, 0, y1 + dy, 381, y2 + dy, white);
  };
  // Situations 0 to 3; the action "Bauausführung" (11) has no field.
  picture("NAD\\NAD_bridge_str_b.bmp", 29, 404);
  for (int a = 0; a <= 10; ++a) add_gamma_pair(area, 123 + 22 * a + dy, p->bridge_gamma[0][a]);
  add_gamma_pair(area, 387 + dy, p->bridge_gamma[0][12]);
  picture("NAD\\NAD_bridge_ausser.bmp", 415, 815);
  for (int a = 0; a <= 10; ++a) add_gamma_pair(area, 509 + 22 * a + dy, p->bridge_gamma[1][a]);
  add_gamma_pair(area, 773 + dy, p->bridge_gamma[1][12]);
  add_gamma_pair(area, 795 + dy, p->bridge_gamma[1][13]);
  picture("NAD\\NAD_bridge_erdbeben.bmp", 823, 1223);
  for (int a = 0; a <= 10; ++a) add_gamma_pair(area, 917 + 22 * a + dy, p->bridge_gamma[2][a]);
  add_gamma_pair(area, 1181 + dy, p->bridge_gamma[2][12]);
  add_gamma_pair(area, 1203 + dy, p->bridge_gamma[2][14]);
  picture("NAD\\NAD_bridge_gebrauch.bmp", 1231, 1606);
  for (int a = 0; a <= 10; ++a) add_gamma_pair(area, 1325 + 22 * a + dy, p->bridge_gamma[3][a]);
  add_gamma_pair(area, 1589 + dy, p->bridge_gamma[3][12]);

  picture("NAD\\NAD_bridge_str_psi.bmp", 1617, 2017);
  for (int k = 0; k < 14; ++k) add_psi_row(area, 1692 + 22 * k + dy, p->road_psi[k]);
  picture("NAD\\NAD_bridge_fuss_psi.bmp", 2005, 2246);
  for (int k = 0; k < 7; ++k) add_psi_row(area, 2080 + 22 * k + dy, p->footbridge_psi[k]);
  picture("NAD\\NAD_bridge_bahn_psi.bmp", 2239, 3103);
  // "LM 71", "SW/0" and "Horizontaler Erddruck infolge" carry the factor a as ψ1.
  add_psi_row(area, 2314 + dy, p->rail_psi[0], false);
  add_psi_row(area, 2336 + dy, p->rail_psi[1], false);
  for (int k = 2; k <= 7; ++k) add_psi_row(area, 2358 + 22 * (k - 2) + dy, p->rail_psi[k]);
  add_psi_row(area, 2490 + dy, p->rail_psi[8], false);
  for (int k = 9; k <= 30; ++k) add_psi_row(area, 2530 + 22 * (k - 9) + dy, p->rail_psi[k]);
  for (int i = 0; i < 3; ++i) add_field(area, 281, 3044 + 22 * i + dy, &p->rail_factor_a[i], "%4.2f");
}

}  // namespace

int Build_EC0_Edit_Page(int area, EC0_Parameters* part, int editable) {
  if (!part) return 0;  // no record: nothing to bind the fields to
  ec0_page.editable = editable ? 1 : 0;
  ec0_page.heading_enabled = 1;
  Clear_View_Area(area);
  ec0_page.heading_colour = Nearest_RGB_Color(83, 217, 190);
  const int white = Nearest_RGB_Color(255, 255, 255);

  int dy = 0;
  if (Is_NAD_Rule_Shown(0, 0)) {
    add_heading(area, 0, "Faktoren für den Hochbau", &ec0_building_open);
    if (ec0_building_open) {
      Add_Picture_File_to_View_Area(area, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530, white);
      add_building_fields(area, part);
      dy = BUILDING_OPEN_HEIGHT;
    } else {
      dy = BUILDING_CLOSED_HEIGHT;
    }
  }
  if (Is_NAD_Rule_Shown(0, 1)) {
    add_heading(area, dy, "Faktoren für den Brückenbau", &ec0_bridge_open);
    if (ec0_bridge_open) add_bridge_section(area, dy, part, white);
  }
  return Finish_View_Area_Layout(area);
}
