// The EN 1995 edit page. Its sections follow the row groups that the EC5
// print-out shows (Set_EC5_Visible_Rows); the pictures of the tables and
// sketches are the installation's.
#include "nad_pages/ec5_page.h"

#include <cstdint>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nad/nad_ec0_ec5.h"
#include "nad_pages/ec5_print.h"
#include "nad_pages/nad_page_frame.h"
#include "platform/kav_win.h"

int ec5_section_open[EC5_SECTION_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

struct EC5_Page_State {
  NAD_Page_State page;
  EC5_Parameters* part;  // the record being edited (for the k_cr callback)
  int kcr_enabled;       // enabled int of the two k_cr fields of the crack section
  int kcr_value;         // value of the k_cr check box of the chapter table
  int tiles[9];          // 1 .. 9: the data of the picture boxes
};
EC5_Page_State ec5_page = {{}, nullptr, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}};

const NAD_Row_Style ec5_row_style = {10, 0, 1, 1};

const char* const ec5_tile_file = "NAD\\EC5WendoNads.bmp";
const int tile_width[9] = {368, 368, 368, 368, 368, 376, 376, 376, 376};
const int tile_height[9] = {130, 95, 60, 105, 123, 157, 129, 112, 109};
const int tile_top[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};

constexpr int NOTE_FONT = 266246;     // font 4102, 10 % shadow
constexpr int TITLE_FONT = 135172;    // font 4100, 35 % shadow
constexpr int CLOSED_SECTION = 25;   // pixels a closed section takes

void draw_tile(int x1, int y1, int x2, int y2, void* data) {
  Draw_EC5_Picture_Tile(x1, y1, x2, y2, static_cast<int*>(data));
}

void kcr_changed(void* value) {
  Set_EC5_Kcr_Choice(static_cast<int>(reinterpret_cast<intptr_t>(value)));
}

void picture(int area, int tile, int x1, int y1, int x2, int y2) {
  Add_Drawn_Box_to_View_Area(area, x1, y1, x2, y2, &ec5_page.tiles[tile - 1], draw_tile);
}

// A field over a picture tile: at the tile's own x, which the columns of
// the table do not move.
void field(int area, int x, int y, double* value, const char* format, int* enabled = nullptr) {
  Add_Float_Field_to_View_Area(area, x, y, value, format, 0, BLACK_CI, enabled ? enabled : &ec5_page.page.editable);
}

void note(int area, int y, const char* text) {
  Add_Label_to_View_Area(area, 16, y, text, NOTE_FONT, BLACK_CI, 0);
}

void check(int area, int x, int y, const char* text, int font, int* value) {
  Add_Check_Text_to_View_Area(area, x, y, text, font, BLACK_CI, value, &ec5_page.page.editable);
}

// The heading of section k at Y; true when the section is open.
bool section(int area, int Y, int k, const char* title) {
  Add_NAD_Section_Heading(area, &ec5_page.page, Y, title, &ec5_section_open[k]);
  return ec5_section_open[k] != 0;
}

void chapter_table(int area, int Y, EC5_Parameters* p) {
  NAD_Page_State* s = &ec5_page.page;
  const int row = s->row_font, small = s->small_font;
  auto R = [&](int dy, int height, const char* chapter = "", const char* parameter = "",
               const char* explanation = "", int font = -1) {
    Add_EC5_Page_Row(area, Y + dy, height, chapter, parameter, explanation, font < 0 ? row : font);
  };
  auto expl = [&](int dy, const char* text) { Add_NAD_Small_Label(area, s, 206, Y + dy, text); };
  auto label = [&](int dy, const char* text) { Add_NAD_Small_Label(area, s, 67, Y + dy, text); };
  auto switch_box = [&](int dy, int* value) { check(area, NAD_Page_X(62), Y + dy, "", small, value); };
  auto gamma_row = [&](int dy, double* value) {
    Add_NAD_Symbol(area, s, 67, Y + dy, "└", 75, "M");
    Add_NAD_Value_Field(area, s, 136, Y + dy, value, "%5.2f");
  };

  R(34, 11);
  R(45, 30, "Kapitel", "Parameter", "Erläuterung", s->heading_font);
  Add_Line_to_View_Area(area, 4, Y + 51, NAD_Page_X(382), Y + 51, BLACK_CI);
  R(75, 23, "2.3.1.2");
  expl(75, "Zuordnung von Einwirkungen zu");
  R(98, 18, "(2)P");
  R(98, 20, "", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer", small);
  switch_box(98, &p->use_table_na1);
  R(121, 23, "2.4.1");
  expl(121, "Teilsicherheitsbeiwerte");
  R(144, 18, "Tab. 2.3", "", "", small);
  R(144, -1, "", "", "Vollholz", small);
  gamma_row(144, &p->gamma_m_solid);
  struct Factor {
    const char* name;
    double* value;
  };
  const Factor factors[] = {
      {"Brettschichtholz", &p->gamma_m_glulam},
      {"Brettsperrholz", &p->gamma_m_clt},
      {"LVL, Sperrholz, OSB", &p->gamma_m_lvl},
      {"Spanplatten", &p->gamma_m_particleboard},
      {"Harte Faserplatten", &p->gamma_m_hard_fibreboard},
      {"Mittelharte Faserplatten", &p->gamma_m_medium_fibreboard},
      {"MDF-Faserplatten", &p->gamma_m_mdf},
      {"Weiche Faserplatten", &p->gamma_m_soft_fibreboard},
      {"Verbindungen", &p->gamma_m_connections},
      {"Nagelplatten", &p->gamma_m_punched_plates},
      {"Außergewöhnliche Kombinationen", &p->gamma_m_accidental},
  };
  int dy = 162;
  for (const Factor& f : factors) {
    R(dy, 18, "", "", f.name, small);
    gamma_row(dy, f.value);
    dy += 18;
  }

  if (p->variant) {
    // The switches of the German national annex.
    R(360, 18, "", "", "Stahl in Verbindungen", small);
    gamma_row(360, &p->gamma_m_steel);
    R(378, 18, "", "", "Gipskarton, etc.", small);
    gamma_row(378, &p->gamma_m_plasterboard);
    R(396, 23, "3.1.3");
    expl(396, "Modifikationsbeiwerte");
    R(419, 18);
    label(419, "Tabelle NA.4 anwenden");
    switch_box(419, &p->use_table_na4);
    R(437, 23, "8.3.2");
    expl(437, "fax, fhead für profilierte Nägel");
    R(460, 18);
    label(460, "Tabelle NA.15 anwenden");
    switch_box(460, &p->use_table_na15);
    R(478, 23, "8.3.1.2");
    expl(478, "Holz-Holz-Nagelverbindungen");
    R(501, 18, "(2)P");
    R(501, 20, "", "NA.11 anwenden", "Einschlagtiefen > 4 d", small);
    switch_box(501, &p->use_na11);
    R(524, 23, "6.1.7");
    expl(524, "GZT: Schub");
    R(547, 18, "(2)");
    Add_NAD_Row_Label(area, s, 67, Y + 545, "k");
    label(547, "   cr nach NA-DE anwenden");
    ec5_page.kcr_value = p->kcr_choice == 2 ? 1 : 0;
    switch_box(547, &ec5_page.kcr_value);
    Set_View_Area_Item_Callback(area, kcr_changed);
    R(565, 23, "8.5.3");
    expl(565, "Gewindestangen zulassen");
    R(588, 18, "(2)");
    label(588, "Gewindestangen nach NA-DE");
    switch_box(588, &p->threaded_rods_na);
    R(606, 23, "6.3.3");
    expl(606, "Biegedrillknicknachweis");
    R(629, 18, "(7)");
    label(629, "Biegedrillknicken nach NA-DE");
    switch_box(629, &p->ltb_na);
    R(647, 23, "8.2.4");
    expl(647, "Verbindungsmittel");
    R(670, 18, "(1)");
    label(670, "Vereinfachtes Verfahren nach NA-DE");
    switch_box(670, &p->simplified_fastener_method);
    R(688, 23, "9.2.4.2");
    expl(688, "Wandscheiben Verfahren A");
    struct Switch {
      const char* parameter;
      const char* explanation;
      int* value;
    };
    const Switch switches[] = {
        {"NA.20 anwenden", "Abminderung d. Tragfähigkeit", &p->na20_reduction},
        {"NA.21 anwenden", "Erhöhung d. Tragfähigkeit", &p->na21_increase},
        {"NA.8.1.6 anwenden", "Zugverbindungen", &p->na816_tension},
        {"NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &p->na86_bore},
    };
    dy = 711;
    for (const Switch& w : switches) {
      R(dy, 18);
      R(dy, 20, "", w.parameter, w.explanation, small);
      switch_box(dy, w.value);
      dy += 23;
    }
  } else {
    R(360, 23, "8.3.1.2");
    expl(360, "Holz-Holz-Nagelverbindungen");
    R(383, 18, "(2)");
    R(383, -1, "", "", "Voll- und Brettschichtholz", small);
    Add_NAD_Symbol(area, s, 67, Y + 383, "k", 75, "cr");
    Add_NAD_Value_Field(area, s, 136, Y + 383, &p->k_cr_solid, "%5.2f");
    R(401, 18, "", "", "Andere", small);
    Add_NAD_Symbol(area, s, 67, Y + 401, "k", 75, "cr");
    Add_NAD_Value_Field(area, s, 136, Y + 401, &p->k_cr_other, "%5.2f");
  }
}

}  // namespace

void Add_EC5_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                      const char* explanation, int font) {
  Add_NAD_Page_Row(area, &ec5_page.page, &ec5_row_style, y, height, chapter, parameter,
                   explanation, font);
}

void Draw_EC5_Picture_Tile(int x, int y, int, int, int* tile) {
  if (!tile || *tile < 1 || *tile > 9) return;
  int t = *tile - 1;
  pxDrawPartialTransparentDIB(ec5_tile_file, 0, tile_top[t], tile_width[t],
                              tile_top[t] + tile_height[t], x, y, x + tile_width[t],
                              y + tile_height[t], 201, -1, 255, 251, 240);
}

void Set_EC5_Kcr_Choice(int value) {
  if (ec5_page.part) ec5_page.part->kcr_choice = value ? 2 : 1;
}

int Build_EC5_Edit_Page(int area, EC5_Parameters* part, int editable) {
  if (!part) return 0;  // no record: nothing to bind the fields to
  NAD_Page_State* s = &ec5_page.page;
  Prepare_NAD_Page_State(s, editable);
  Set_EC5_Visible_Rows();
  const int* f = ec5_visible_rows;
  ec5_page.part = part;
  Clear_View_Area(area);

  int Y = 20;
  if (f[0]) {
    Add_Label_to_View_Area(area, 6, 20, "Parameter für alle velt-Stabwerksprogramme", TITLE_FONT,
                           BLACK_CI, 0);
    Y = 45;
  }
  if (f[1]) {
    if (section(area, Y, 0, "Materialsicherheitsbeiwerte")) {
      picture(area, 5, 16, Y + 13, 410, Y + 153);
      field(area, 201, Y + 49, &part->gamma_m_solid, "%4.2f");
      field(area, 201, Y + 71, &part->gamma_m_glulam, "%4.2f");
      field(area, 201, Y + 125, &part->gamma_m_accidental, "%4.2f");
      picture(area, 8, 17, Y + 148, 410, Y + 288);
      field(area, 201, Y + 183, &part->gamma_m_fire, "%4.2f");
      Y += 263;
    } else {
      Y += CLOSED_SECTION;
    }
  }
  if (f[2]) {
    if (section(area, Y, 1, "Modifikationsbeiwerte")) {
      note(area, Y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
      picture(area, 1, 16, Y + 35, 410, Y + 175);
      for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
          field(area, 94 + 54 * j, Y + 86 + 18 * i, &part->k_mod[i][j], "%4.2f");
      note(area, Y + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
      picture(area, 2, 16, Y + 195, 410, Y + 285);
      check(area, 38, Y + 208, "                                   ", 0, &part->na1_index_b);
      Y += 310;
    } else {
      Y += CLOSED_SECTION;
    }
  }
  if (f[3]) {
    if (section(area, Y, 2, "Verformungsbeiwerte")) {
      note(area, Y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
      picture(area, 3, 16, Y + 35, 410, Y + 175);
      for (int i = 0; i < 3; ++i) field(area, 92 + 54 * i, Y + 87, &part->k_def[i], "%4.2f");
      Y += 120;
    } else {
      Y += CLOSED_SECTION;
    }
  }
  if (f[4]) {
    if (section(area, Y, 3, "Verformungsgrenzwerte")) {
      note(area, Y + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:");
      picture(area, 4, 16, Y + 35, 410, Y + 140);
      // w_inst, w_fin, w_net,fin: normal span and cantilever.
      for (int i = 0; i < 3; ++i) {
        field(area, 106, Y + 90 + 21 * i, &part->deflection_limit[i][0], "%3.0f");
        field(area, 170, Y + 90 + 21 * i, &part->deflection_limit[i][1], "%3.0f");
      }
      Y += 165;
    } else {
      Y += CLOSED_SECTION;
    }
  }
  if (f[5]) {
    if (section(area, Y, 4, "Tragfähigkeit: Rissfaktor")) {
      picture(area, 6, 16, Y + 10, 410, Y + 170);
      Add_Radio_Text_to_View_Area(area, 114, Y + 73, "        ", 0, BLACK_CI, 1, &part->kcr_choice,
                                  &s->editable);
      Add_Radio_Text_to_View_Area(area, 114, Y + 116, "        ", 0, BLACK_CI, 2, &part->kcr_choice,
                                  &s->editable);
      // The values of the standard can be edited only while they are chosen.
      ec5_page.kcr_enabled = s->editable && part->kcr_choice == 1 ? 1 : 0;
      field(area, 187, Y + 72, &part->k_cr_solid, "%4.2f", &ec5_page.kcr_enabled);
      field(area, 187, Y + 90, &part->k_cr_other, "%4.2f", &ec5_page.kcr_enabled);
      Y += 185;
    } else {
      Y += CLOSED_SECTION;
    }
  }
  if (f[8]) {
    if (section(area, Y, 5, "Tragfähigkeit: Nachweis der Torsionsspannungen")) {
      picture(area, 9, 16, Y + 10, 410, Y + 170);
      field(area, 290, Y + 90, &part->k_shape_factor, "%4.2f");
      field(area, 290, Y + 108, &part->k_shape_max, "%4.2f");
      Y += 140;
    } else {
      Y += CLOSED_SECTION;
    }
  }
  if (f[6]) {
    if (section(area, Y, 6, "Gebrauchstauglichkeit: 3. Teilnachweis")) {
      picture(area, 7, 16, Y + 10, 410, Y + 140);
      Add_Radio_Text_to_View_Area(area, 160, Y + 94, "                  ", 0, BLACK_CI, 1,
                                  &part->sls_combination, &s->editable);
      Add_Radio_Text_to_View_Area(area, 160, Y + 115, "                  ", 0, BLACK_CI, 2,
                                  &part->sls_combination, &s->editable);
      Y += 160;
    } else {
      Y += CLOSED_SECTION;
    }
  }
  if (f[0]) {
    if (section(area, Y, 7, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit")) {
      note(area, Y + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)");
      Add_Label_to_View_Area(area, 16, Y + 45, "Faktor                   (nur für Brettschichtholz)",
                             4096, BLACK_CI, 0);
      field(area, 76, Y + 45, &part->ltb_factor_glulam, "%4.2f");
      Y += 65;
    } else {
      Y += CLOSED_SECTION;
    }
  }
  if (f[7]) {
    // Its heading stands 15 pixels lower than the others'.
    if (section(area, Y + 15, 8, "EN 1995-1-1 (Eurocode 5, Grundnorm)")) chapter_table(area, Y, part);
  }
  return Finish_View_Area_Layout(area);
}
