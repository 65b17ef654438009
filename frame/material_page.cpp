// The option page "Baustoff".
#include "frame/material_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "frame/options_edit.h"
#include "frame/options_page_items.h"
#include "material/masonry_material.h"
#include "material/unit_catalogue.h"
#include "nad/standard_names.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

namespace {

const char* const strength_texts[] = {"2", "4", "6", "8", "10", "12", "16", "20", "28", "36", "48", "60"};
const char* const mortar_group_texts[] = {"I", "II", "IIa", "III", "IIIa", "DM", "LM21", "LM36"};
const char* const unit_kind_texts[] = {"Mauerziegel", "Kalksandstein", "Leichtbetonstein", "Betonstein",
                                       "Porenbetonstein"};
const char* const unit_form_texts[] = {"Hohlblockstein", "Hochlochstein", "Vollstein"};
const char* const mortar_type_texts[] = {"Normalmauermörtel", "Leichtmauermörtel", "Dünnbettmörtel   "};
const char* const normal_mortar_texts[] = {"I", "II", "IIa", "III", "IIIa"};
const char* const light_mortar_texts[] = {"LM21", "LM36"};
const char* const thin_mortar_texts[] = {"DM"};

// The entries must live as long as the area that shows them.
Choice_List_Entry strength_entries[12], mortar_group_entries[8], unit_kind_entries[5],
    unit_form_entries[3], mortar_type_entries[3], mortar_entries[5], catalogue_entries[40];

int strength_fields_enabled = 0;  // free parameters only
int unmortared_enabled = 0;

// Right end of a text at x: where the next item on the line may start
// (the fixed-width font is wider than the page was laid out for).
int end_of(int x, const char* text) { return x + Get_Text_Width_of_Chars(text, static_cast<int>(std::strlen(text))); }
int at_least(int x, int minimum) { return x < minimum ? minimum : x; }

// Columns of the typed-masonry lines: the choices right of the longest
// label ("Steinfestigkeitsklasse"), the check texts right of the choices.
constexpr int TYPED_CHOICE_X = 202, TYPED_CHECK_X = 345;

// A choice list as wide as its longest entry (at least the characters
// given), and where the next item of its line may stand.
int choice_characters(const char* const* texts, int count, int at_least_characters) {
  int n = at_least_characters;
  for (int i = 0; i < count; ++i) n = std::max(n, static_cast<int>(std::strlen(texts[i])));
  return n;
}
int choice_end(int x, int characters) { return x + characters * (RFONT_SPACE + RFONT_WIDTH) + 25 + 12; }

void fill(Choice_List_Entry* entries, const char* const* texts, int count, int colour) {
  for (int i = 0; i < count; ++i) entries[i] = {colour, texts[i]};
}

}  // namespace

void Draw_Material_Page(int area, int* px, int* py, int w) {
  Update_Masonry_Material_Edits();
  Options_Edit_State& e = options_edit;
  Options_Page p = Begin_Options_Page(area, *px, w);
  const int x0 = p.x0, y0 = *py;
  const bool en = e.norm_id == 22;
  const bool en0 = en && !Options_Edit_Has_German_Annex();
  const bool approved = e.material_source == 1 && e.masonry_unit_kind == 0 &&
                        Is_Approved_Masonry_Unit(0, e.catalogue_index) != 0;
  const int app = CurOb_Application_Number();
  const int black = Options_Page_Colour(OPTIONS_BLACK), blue = Options_Page_Colour(OPTIONS_BLUE);

  fill(strength_entries, strength_texts, 12, black);
  fill(mortar_group_entries, mortar_group_texts, 8, black);
  mortar_group_entries[0].colour = Options_Page_Colour(OPTIONS_DARK_GREY);
  fill(unit_kind_entries, unit_kind_texts, 5, black);
  fill(unit_form_entries, unit_form_texts, 3, black);
  fill(mortar_type_entries, mortar_type_texts, 3, black);
  int mortar_count = 1;
  if (e.mortar_type == 0) {
    fill(mortar_entries, normal_mortar_texts, 5, black);
    mortar_count = 5;
  } else if (e.mortar_type == 1) {
    fill(mortar_entries, light_mortar_texts, 2, black);
    mortar_count = 2;
  } else {
    fill(mortar_entries, thin_mortar_texts, 1, black);
  }
  int catalogue_count = Get_Masonry_Unit_Count(e.masonry_unit_kind);
  if (catalogue_count > 40) catalogue_count = 40;
  for (int i = 0; i < catalogue_count; ++i) {
    const Masonry_Unit_Row* row = Find_Masonry_Unit(e.masonry_unit_kind, i);
    catalogue_entries[i] = {black, row ? row->abbreviation : ""};
  }
  strength_fields_enabled = e.material_source == 2;
  unmortared_enabled = e.material_source == 2;
  char standard[80];
  std::snprintf(standard, sizeof standard, "(%s)", Get_Standard_Name(static_cast<unsigned>(e.norm_id), 0, 1));

  // 1. Heading.
  Add_Options_Heading(p, y0, "Baustoff", OPTIONS_HEADING_BOX);
  Add_Label_to_View_Area(area, x0 + at_least(60, end_of(0, "Baustoff") + 9), y0, standard, OPTIONS_TEXT_STYLE,
                         p.highlight, 0);

  // 2. A catalogue unit or a unit kind with its classes.
  int line = y0 + 23;
  Add_Radio_Text_to_View_Area(area, x0 + 20, line, "spezifiziertes Mauerwerk", OPTIONS_TEXT_STYLE, p.highlight, 1,
                              &e.material_source, nullptr);
  if (en && e.material_source == 1)
    Add_Options_Note(p, line, "nur für deutsche Normen verfügbar", black, end_of(20, "spezifiziertes Mauerwerk") + 10);

  // 3.
  if (e.material_source == 1) {
    line = y0 + 46;
    // Each choice behind the one before, as wide as its entries need.
    const int kinds = choice_characters(unit_kind_texts, 5, 13);
    const int types = choice_characters(mortar_type_texts, 3, 13);
    const int second_x = at_least(166, choice_end(25, std::max(kinds, types)));
    Add_Choice_List_to_View_Area(area, x0 + 25, line, unit_kind_entries, OPTIONS_TEXT_STYLE, kinds, 5,
                                 &e.masonry_unit_kind, nullptr);
    Add_Choice_List_to_View_Area(area, x0 + second_x, line, catalogue_entries, OPTIONS_TEXT_STYLE, 11, catalogue_count,
                                 &e.catalogue_index, nullptr);
    const int sfk_x = at_least(286, choice_end(second_x, 11));
    Add_Label_to_View_Area(area, x0 + sfk_x, line, "SFK", OPTIONS_TEXT_STYLE, p.highlight, 0);
    Add_Choice_List_to_View_Area(area, x0 + at_least(318, end_of(sfk_x, "SFK") + 12), line, strength_entries,
                                 OPTIONS_TEXT_STYLE, 2, 12, &e.strength_class, nullptr);
    line = y0 + 67;
    Add_Label_to_View_Area(area, x0 + second_x, line, Get_Masonry_Unit(e.masonry_unit_kind, e.catalogue_index)->name,
                           OPTIONS_NOTE_STYLE, black, 0);
    if (en) {
      line = y0 + 90;
      Add_Check_Text_to_View_Area(area, x0 + 250, line, "Verbandsmauerwerk", OPTIONS_TEXT_STYLE, p.highlight,
                                  &e.bonded_masonry, nullptr);
      e.masonry_unit_group_index = 0;
    }
    if (approved) {
      // The yellow box holds both lines, as wide as the longer one needs.
      static const char approval[] = "Mauerwerk nach allgemeiner bauaufsichtlicher Zulassung";
      static const char check_values[] = "Bitte überprüfen Sie die vorgeschlagenen Parameter !";
      const int box_right = std::min(p.right, at_least(300, std::max(end_of(25, approval), end_of(25, check_values)) + 10));
      Add_Filled_Box_to_View_Area(area, x0 + 15, line + 8, x0 + box_right, line + 39,
                                  Options_Page_Colour(OPTIONS_YELLOW));
      Add_Label_to_View_Area(area, x0 + 25, line + 20, approval, OPTIONS_NOTE_STYLE, blue, 0);
      Add_Label_to_View_Area(area, x0 + 25, line + 34, check_values, OPTIONS_NOTE_STYLE, blue, 0);
      line += 39;
    } else {
      line += 23;
      Add_Choice_List_to_View_Area(area, x0 + 25, line, mortar_type_entries, OPTIONS_TEXT_STYLE, types, 3,
                                   &e.mortar_type, nullptr);
      Add_Choice_List_to_View_Area(area, x0 + second_x, line, mortar_entries, OPTIONS_TEXT_STYLE, 4, mortar_count,
                                   &e.mortar_index, nullptr);
      Add_Check_Text_to_View_Area(area, x0 + at_least(250, choice_end(second_x, 4) + 20), line,
                                  "Stoßfuge unvermörtelt", OPTIONS_TEXT_STYLE, p.highlight, &e.head_joints_unmortared,
                                  nullptr);
      line += 18;
      Add_Label_to_View_Area(area, x0 + 25, line, "Es erfolgt keine Plausibilitätsüberprüfung der Eingabewerte",
                             OPTIONS_NOTE_STYLE, blue, 0);
    }
  }

  // 4., 5. Typed masonry.
  line += 23;
  Add_Radio_Text_to_View_Area(area, x0 + 20, line, "typisiertes Mauerwerk", OPTIONS_TEXT_STYLE, p.highlight, 0,
                              &e.material_source, nullptr);
  if (e.material_source == 0) {
    if (en) Add_Options_Note(p, line, "nur für deutsche Normen verfügbar", black, end_of(20, "typisiertes Mauerwerk") + 10);
    struct Row {
      const char* label;
      Choice_List_Entry* entries;
      int width, count;
      int* value;
    } rows[] = {{"Steinsorte", unit_kind_entries, choice_characters(unit_kind_texts, 5, 12), 5, &e.masonry_unit_kind},
                {"Steinart", unit_form_entries, choice_characters(unit_form_texts, 3, 12), 3, &e.masonry_unit_form},
                {"Steinfestigkeitsklasse", strength_entries, 6, 12, &e.strength_class},
                {"Mörtelgruppe", mortar_group_entries, 6, 8, &e.mortar_group}};
    int check_x = TYPED_CHECK_X;
    for (const Row& r : rows) check_x = at_least(check_x, choice_end(TYPED_CHOICE_X, r.width) + 20);
    for (int i = 0; i < 4; ++i) {
      line += 23;
      Add_Label_to_View_Area(area, x0 + 20, line, rows[i].label, OPTIONS_TEXT_STYLE, p.highlight, 0);
      Add_Choice_List_to_View_Area(area, x0 + TYPED_CHOICE_X, line, rows[i].entries, OPTIONS_TEXT_STYLE, rows[i].width,
                                   rows[i].count, rows[i].value, nullptr);
      if (i == 0 && en)
        Add_Check_Text_to_View_Area(area, x0 + check_x, line, "Verbandsmauerwerk", OPTIONS_TEXT_STYLE, p.highlight,
                                    &e.bonded_masonry, nullptr);
      if (i == 3)
        Add_Check_Text_to_View_Area(area, x0 + check_x, line, "Stoßfuge unvermörtelt", OPTIONS_TEXT_STYLE,
                                    p.highlight, &e.head_joints_unmortared, nullptr);
    }
    line += 18;
    Add_Label_to_View_Area(area, x0 + 25, line, "Es erfolgt keine Plausibilitätsüberprüfung der Eingabewerte",
                           OPTIONS_NOTE_STYLE, blue, 0);
    if (en) e.masonry_unit_group_index = 0;
  }

  // 6. Free parameters.
  line += 23;
  Add_Radio_Text_to_View_Area(area, x0 + 20, line, "freie Parameter", OPTIONS_TEXT_STYLE, p.highlight, 2,
                              &e.material_source, nullptr);
  if (en0 && e.material_source == 2) {
    // Left of the note column, further left where the page is too narrow
    // for it in the font, never over the radio's text.
    static const char required[] = "Eingabe für nicht-deutsche Normen erforderlich !";
    const int x = at_least(std::min(p.box_x - 60, p.right - (end_of(0, required) + 5)),
                           end_of(20, "freie Parameter") + 10);
    Add_Options_Note_At(p, x, line, required, black);
  }

  // 7. The strengths.
  struct Strength {
    const char* label;
    const char* letter;
    const char* subscript;
    double* value;
    const char* format;
  } strengths[] = {{"Mauerwerksdruckfestigkeit", "f", "k", &e.f_k, "%8.2f"},
                   {"Elastizitätsmodul", "E", "M", &e.e_modulus, "%8.1f"},
                   {"Steindruckfestigkeit", "f", "bk", &e.f_bk, "%8.2f"},
                   {"Steinzugfestigkeit", "f", "bz", &e.f_bz, "%8.2f"},
                   {"Haftscherfestigkeit", "f", "vk0", &e.f_vk0, "%8.2f"},
                   {"Biegefestigkeit (Bruch parallel)", "f", "xk1", &e.f_xk1, "%8.2f"},
                   {"Biegefestigkeit (Bruch senkrecht)", "f", "xk2", &e.f_xk2, "%8.2f"}};
  const int label_colour = approved ? blue : p.highlight;
  // One column of symbols, fields and units right of the longest label
  // shown (the flexural strengths' labels are longer than the others).
  const int shown_strengths = en0 ? 7 : 5;
  int symbol_x = 230;
  for (int i = 0; i < shown_strengths; ++i) symbol_x = at_least(symbol_x, end_of(20, strengths[i].label) + 12);
  int unit_end = 0;
  auto strength_line = [&](const Strength& s) {
    line += 23;
    Add_Label_to_View_Area(area, x0 + 20, line, s.label, OPTIONS_TEXT_STYLE, label_colour, 0);
    Add_Options_Symbol(p, symbol_x, line, s.letter, s.subscript, label_colour);
    Add_Float_Field_to_View_Area(area, x0 + symbol_x + 50, line, s.value, s.format, OPTIONS_TEXT_STYLE, black,
                                 &strength_fields_enabled);
    Add_Label_to_View_Area(area, x0 + symbol_x + 128, line, "MN/m²", OPTIONS_TEXT_STYLE, label_colour, 0);
    unit_end = end_of(symbol_x + 128, "MN/m²");
  };
  for (int i = 0; i < 5; ++i) strength_line(strengths[i]);

  // 8.
  if (e.material_source == 2 || approved) {
    line += 23;
    Add_Check_Text_to_View_Area(area, x0 + 250, line, "Stoßfuge unvermörtelt", OPTIONS_TEXT_STYLE, p.highlight,
                                &e.head_joints_unmortared, &unmortared_enabled);
  }
  // 9. The flexural strengths are given only where no German tables hold.
  if (en0) {
    for (int i = 5; i < shown_strengths; ++i) {
      strength_line(strengths[i]);
      Add_Options_Mark(p, line, "nicht NA-DE", unit_end + 6);
    }
  } else {
    e.f_xk1 = 0.0;
    e.f_xk2 = 0.0;
  }

  // 10., 11. The partial safety factor.
  const int h = line + 30;
  Add_Options_Heading(p, h, "Materialsicherheit", OPTIONS_SAFETY_BOX);
  Add_Label_to_View_Area(area, x0 + at_least(110, end_of(0, "Materialsicherheit") + 9), h, standard,
                         OPTIONS_TEXT_STYLE, p.highlight, 0);
  int last;
  if (app == 100) {
    static const char* const combination[] = {"ständige und veränderliche", "ständige/veränderl. und außergewöhnl.",
                                              "ständige/veränderliche und Erdbeben-", "sämtliche eingegebenen"};
    int choice = e.safety_factor_choice >= 0 && e.safety_factor_choice <= 3 ? e.safety_factor_choice : 3;
    Add_Label_to_View_Area(area, x0, h + 23, "Einwirkungen", OPTIONS_TEXT_STYLE, p.highlight, 0);
    const int radio_x = at_least(110, end_of(0, "Einwirkungen") + 30);
    Add_Filled_Box_to_View_Area(area, x0 + p.box_x, h + 23 - 11, x0 + p.right, h + 61 + 4,
                                Options_Page_Colour(OPTIONS_NOTE_BOX));
    Add_Label_to_View_Area(area, x0 + p.note_x, h + 23, "Bei der Extremierung werden", OPTIONS_NOTE_STYLE, black, 0);
    Add_Label_to_View_Area(area, x0 + p.note_x, h + 42, combination[choice], OPTIONS_NOTE_STYLE, black, 0);
    Add_Label_to_View_Area(area, x0 + p.note_x, h + 61, "Einwirkungen berücksichtigt", OPTIONS_NOTE_STYLE, black, 0);
    Add_Radio_Text_to_View_Area(area, x0 + radio_x, h + 23, "normal", OPTIONS_TEXT_STYLE, p.highlight, 0,
                                &e.safety_factor_choice, nullptr);
    Add_Radio_Text_to_View_Area(area, x0 + radio_x, h + 44, "außergewöhnlich", OPTIONS_TEXT_STYLE, p.highlight, 1,
                                &e.safety_factor_choice, nullptr);
    Add_Radio_Text_to_View_Area(area, x0 + radio_x, h + 65, "selbstdefiniert", OPTIONS_TEXT_STYLE, p.highlight, 3,
                                &e.safety_factor_choice, nullptr);
    last = h + 65;
  } else {
    Add_Radio_Text_to_View_Area(area, x0 + 110, h + 23, "automatisch", OPTIONS_TEXT_STYLE, p.highlight, 0,
                                &e.safety_factor_choice, nullptr);
    Add_Radio_Text_to_View_Area(area, x0 + 110, h + 44, "selbstdefiniert", OPTIONS_TEXT_STYLE, p.highlight, 3,
                                &e.safety_factor_choice, nullptr);
    last = h + 44;
  }

  // 12. User-defined factors.
  line = last;
  if (e.safety_factor_choice == 3) {
    line += 23;
    Add_Options_Symbol(p, 40, line, "└", en0 ? "M" : "M0", p.highlight);
    Add_Float_Field_to_View_Area(area, x0 + 90, line, &e.gamma_m, "%8.2f", OPTIONS_TEXT_STYLE, black, nullptr);
    if (en0) {
      Add_Options_Note(p, line, "Sicherheitsbeiwert", black, 160);
      *py = line + 23;
      return;
    }
    Add_Options_Note(p, line, "Sicherheitsbeiwert (Grundwert)", black, 160);
    line += 23;
    Add_Options_Symbol(p, 40, line, "┴", nullptr, p.highlight);
    Add_Float_Field_to_View_Area(area, x0 + 90, line, &e.zeta, "%8.3f", OPTIONS_TEXT_STYLE, black, nullptr);
    Set_View_Area_Item_Callback(area, Options_Field_Callback(Clamp_Min_Zeta));
    static const char reduction[] = "Abminderungsbeiwert (0.85 ¾ ┴ ¾ 1.0)";
    if (en) {
      // The note ends before the mark that follows it on the line.
      Add_Options_Note(p, line, reduction, black, 160, Options_Mark_X(p, "nur NA-DE") - 5);
      Add_Options_Mark(p, line, "nur NA-DE");
      *py = line + 23;
      return;
    }
    Add_Options_Note(p, line, reduction, black, 160);
    if (app == 56 || app == 101) {
      *py = line + 23;
      return;
    }
  } else if (app == 56 || app == 101 || en) {
    // 13.
    *py = line + 23;
    return;
  }

  // 14. The short-wall factor of DIN 1053-100.
  line += 23;
  Add_Options_Symbol(p, 40, line, "k", "0", p.highlight);
  Add_Float_Field_to_View_Area(area, x0 + 90, line, &e.k0, "%8.2f", OPTIONS_TEXT_STYLE, black, nullptr);
  Set_View_Area_Item_Callback(area, Options_Field_Callback(Clamp_K0));
  static const char short_wall[] = "bei kurzen Wänden:  1.0 ¾ k   ¾ 1.25";
  static const char by_norm[] = "wenn k   = 0  ê  k   nach Norm";
  Add_Options_Note(p, line, short_wall, black, 160);
  Add_Options_Note_Subscript(p, line, short_wall, "k", 1, "0", black, 160);
  Add_Options_Note(p, line + 19, by_norm, black, 160);
  Add_Options_Note_Subscript(p, line + 19, by_norm, "k", 1, "0", black, 160);
  Add_Options_Note_Subscript(p, line + 19, by_norm, "k", 2, "0", black, 160);
  *py = line + 44;
}
