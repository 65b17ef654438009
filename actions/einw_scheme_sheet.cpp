// The sheet "Import / Export" of the saved load schemes: four tabs to save
// the current structure, load, rename or delete a saved one.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "actions/einw_model.h"
#include "actions/einw_panels.h"
#include "actions/einw_schemes.h"
#include "actions/einw_tree.h"
#include "common/error_boxes.h"
#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "platform/kav_win.h"

namespace {

constexpr int TAB_SAVE = 1, TAB_LOAD = 2, TAB_RENAME = 3, TAB_DELETE = 4;
constexpr int CODE_SAVE = 101, CODE_LOAD = 201, CODE_RENAME = 301, CODE_RENAME_ROW = 302,
              CODE_DELETE = 401, CODE_CLOSE = 500;
constexpr int CODE_TAB = 10000;  // + tab

// Kept between openings.
int selected_tab = TAB_SAVE;
Dialog_Centre centre{};

struct Scheme_Sheet {
  int left, top;
  int width;  // as wide as the pages' texts need in the font (310 at least)
  intptr_t reg;
  intptr_t name_field, save_button;
  intptr_t load_list, load_button;
  intptr_t rename_list, rename_field;
  intptr_t delete_list, delete_button;
  int load_selection, rename_selection, delete_selection;
  char name[SAVED_SCHEME_NAME_LENGTH + 1];
  char new_name[SAVED_SCHEME_NAME_LENGTH + 1];
  int drawn_tab;
};

void fill_list(intptr_t list) {
  Truncate_Stringlist_of_PS(list, 0, 10);
  Resize_Stringlist_of_PS(list, saved_load_scheme_count);
  for (int k = 0; k < saved_load_scheme_count; ++k)
    Fill_Stringlist_of_PS(list, BLACK_CI, saved_load_schemes[k].name);
}

void keep_in_rows(int* selection) {
  if (*selection >= saved_load_scheme_count) *selection = saved_load_scheme_count - 1;
  if (*selection < 0) *selection = 0;
}

void fill_lists(Scheme_Sheet* s) {
  keep_in_rows(&s->load_selection);
  keep_in_rows(&s->rename_selection);
  keep_in_rows(&s->delete_selection);
  fill_list(s->load_list);
  fill_list(s->rename_list);
  fill_list(s->delete_list);
}

void row_name_into(char* field, int row) {
  const char* name = row >= 0 && row < saved_load_scheme_count ? saved_load_schemes[row].name : "";
  Set_Padded_Name(field, name, SAVED_SCHEME_NAME_LENGTH);
}

void text(const Scheme_Sheet* s, int x, int y, const char* line) {
  Draw_Funny_Text_to_PS(s->left + x, s->top + y, line, 0x1000, 2);
}

// A line whose word is set bold over it, where the word stands in the
// line in the sheet's font.
void emphasised(const Scheme_Sheet* s, int x, int y, const char* line, const char* word) {
  text(s, x, y, line);
  const char* at = std::strstr(line, word);
  if (!at) return;
  char prefix[80];
  std::snprintf(prefix, sizeof prefix, "%.*sx", static_cast<int>(at - line), line);
  int advance = Get_Text_Width_in_Font(prefix, 0x1000) - Get_Text_Width_in_Font("x", 0x1000);
  Draw_Funny_Text_to_PS(s->left + x + advance, s->top + y, word, 0x11000, 2);
}

// The texts of the tabs' pages; a line with a word sets it bold over itself.
struct Page_Line {
  int tab, x, y;
  const char* text;
  const char* bold_word;
};
const Page_Line page_lines[] = {
    {TAB_SAVE, 24, 114, "Sie können die aktuellen Defintionen", nullptr},
    {TAB_SAVE, 24, 129, "von Einwirkungen und Lastfällen", nullptr},
    {TAB_SAVE, 24, 144, "schreibtischbezogen speichern.", "speichern"},
    {TAB_SAVE, 23, 174, "Bezeichnung", nullptr},
    {TAB_LOAD, 26, 118, "Sie können bereits gespeicherte", nullptr},
    {TAB_LOAD, 26, 133, "Defintionen laden. Hierdurch werden", "laden"},
    {TAB_LOAD, 26, 148, "die aktuellen Definitionen überschrieben.", nullptr},
    {TAB_RENAME, 31, 105, "Sie können bereits gespeicherte", nullptr},
    {TAB_RENAME, 31, 120, "Defintionen umbenennen.", "umbenennen"},
    {TAB_RENAME, 31, 149, "Auswahl", nullptr},
    {TAB_RENAME, 31, 199, "aktuelle Bezeichnung", nullptr},
    {TAB_DELETE, 28, 112, "Sie können gespeicherte Definitionen", nullptr},
    {TAB_DELETE, 28, 127, "löschen, wenn Sie sie nicht mehr benötigen.", "löschen"},
};

// As wide as the longest line of a page needs in the font, 310 at least.
int sheet_width(void) {
  int width = 310;
  for (const Page_Line& l : page_lines) width = std::max(width, l.x + Get_Text_Width_in_Font(l.text, 0x1000) + 25);
  return width;
}

// The page of the selected tab: its texts and its controls; the other
// tabs' controls are hidden.
void draw_tab(Scheme_Sheet* s) {
  if (s->drawn_tab == selected_tab) return;
  s->drawn_tab = selected_tab;
  const int tab = selected_tab;
  int rows = saved_load_scheme_count > 0 ? 1 : -1;
  for (intptr_t control : {s->name_field, s->save_button, s->load_list, s->load_button, s->rename_list,
                           s->rename_field, s->delete_list, s->delete_button})
    Change_Activity_PS(control, 0);
  // The page below the tab row, and what the texts of another tab left
  // beyond its right edge; then the register's frame again.
  pxFgc(GetKAVColor(-1));
  pxRect(s->left + 10, s->top + 76, s->left + s->width - 12, s->top + 244);
  Change_Activity_PS(s->reg, 1);
  for (const Page_Line& l : page_lines)
    if (l.tab == tab) {
      if (l.bold_word)
        emphasised(s, l.x, l.y, l.text, l.bold_word);
      else
        text(s, l.x, l.y, l.text);
    }
  switch (tab) {
    case TAB_SAVE:
      Change_Activity_PS(s->name_field, 1);
      Change_Activity_PS(s->save_button, 1);
      break;
    case TAB_LOAD:
      Change_Activity_PS(s->load_list, rows);
      Change_Activity_PS(s->load_button, rows);
      break;
    case TAB_RENAME:
      Change_Activity_PS(s->rename_list, rows);
      Change_Activity_PS(s->rename_field, rows);
      break;
    case TAB_DELETE:
      Change_Activity_PS(s->delete_list, rows);
      Change_Activity_PS(s->delete_button, rows);
      break;
  }
}

bool confirm_load(void) {
  if (load_structure.einw_count == 0 && load_structure.load_case_count == 0) return true;
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 5, 5);
  for (const char* line :
       {"Es sind bereits Einwirkungen und/oder Lastfälle", "definiert! Das gespeicherte Belastungsschema",
        "wird die aktuellen Definitionen überschreiben!", " ",
        "Wenn bereits Lastbilder definiert sind, werden",
        "diese entweder gelöscht oder falsch zugeordnet.", " ", "Wollen Sie das wirklich?"})
    Fill_Message(line);
  return Answer_is_Yes(1) != 0;
}

void close_sheet(void) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Move_Dialog_Centre(&centre, dx, dy);
  Undefine_Prop_Sheet();
}

// After a load: the tree shows the new structure and the intro panel.
void show_loaded_structure(void) {
  Remove_Einw_Tree_Items(1);
  Sort_Einw_By_Number();
  Build_Einw_Tree(0);
  if (intptr_t tree = Get_Einw_Tree_View()) redrawTreeView(tree);
  Show_Einw_Intro_Panel();
}

}  // namespace

void Reset_Saved_Load_Schemes_Sheet(void) {
  selected_tab = TAB_SAVE;
  centre = Dialog_Centre{};
}

void Edit_Saved_Load_Schemes(void) {
  Scan_Saved_Load_Schemes();
  const int width = sheet_width(), extra = width - 310;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Place_Dialog(&centre, width / 2, 128, width, 256, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Import / Export", 20, 1);
  bool tab_heads = pxDrawPartialTransparentDIB("copysave.bmp", 0, 0, -1, -1, x1 + 13, y1 + 47,
                                                x1 + 266, y1 + 70, 201, -1, 192, 192, 192) == 0;

  Scheme_Sheet s{};
  s.left = x1;
  s.top = y1;
  s.width = width;
  s.drawn_tab = 0;
  intptr_t reg = Add_Register_to_PS(x1 + 9, y1 + 43, x2 - 10, y1 + 245, y1 + 75);
  s.reg = reg;
  const struct {
    int x1, x2;
    const char* name;
  } tabs[4] = {{9, 66, "sichern"}, {67, 130, "laden"}, {131, 197, "umbenennen"}, {198, 277, "löschen"}};
  // The picture of the tab heads fits the tabs as they are; without it the
  // names are written on tabs as wide as they need.
  for (int k = 0, x = 9; k < 4; ++k) {
    int a = tabs[k].x1, b = tabs[k].x2;
    if (!tab_heads) {
      int name = Get_Text_Width_in_Font(tabs[k].name, 0x1000);
      a = x;
      b = x + std::max(tabs[k].x2 - tabs[k].x1, name + 14);
      x = b + 1;
      Draw_Funny_Text_to_PS(x1 + (a + b - name) / 2, y1 + 64, tabs[k].name, 0x1000, 2);
    }
    Add_Member_to_Register(reg, x1 + a, x1 + b, CODE_TAB + k + 1, tabs[k].name);
  }
  Set_Padded_Name(s.name, " ", SAVED_SCHEME_NAME_LENGTH);
  row_name_into(s.new_name, 0);
  s.name_field = Add_Text_to_PS(x1 + 22, y1 + 182, 0, 0, s.name, SAVED_SCHEME_NAME_LENGTH);
  s.save_button = Add_Single_Button_to_PS(x1 + 265 + extra, y1 + 181, 0, CODE_SAVE, nullptr, SYMBOLIC_OK_RASTER, 0);
  s.load_list = Add_Stringlist_to_PS(x1 + 25, y1 + 172, 0, 0, 23, 5, 10, &s.load_selection);
  Add_SingleStep_to_Stringlist(s.load_list);
  s.load_button = Add_Single_Button_to_PS(x1 + 260 + extra, y1 + 171, 0, CODE_LOAD, nullptr, SYMBOLIC_OK_RASTER, 0);
  s.rename_list = Add_Stringlist_to_PS(x1 + 32, y1 + 157, 0, CODE_RENAME_ROW, 24, 5, 10, &s.rename_selection);
  Add_SingleStep_to_Stringlist(s.rename_list);
  s.rename_field = Add_Text_to_PS(x1 + 32, y1 + 205, 0, CODE_RENAME, s.new_name, SAVED_SCHEME_NAME_LENGTH);
  s.delete_list = Add_Stringlist_to_PS(x1 + 26, y1 + 156, 0, 0, 23, 5, 10, &s.delete_selection);
  Add_SingleStep_to_Stringlist(s.delete_list);
  s.delete_button =
      Add_Single_Button_to_PS(x1 + 259 + extra, y1 + 155, 0, CODE_DELETE, nullptr, SYMBOLIC_REMOVE_RASTER, 0);
  fill_lists(&s);
  Set_Selected_Register_Member(reg, selected_tab);
  msStCu(centre.x, centre.y);
  Set_Windows_Break_Button(CODE_CLOSE);
  Activate_Prop_Sheet();

  for (;;) {
    draw_tab(&s);
    int code = Edit_Prop_Sheet();
    if (code == CODE_CLOSE) break;
    if (code > CODE_TAB && code <= CODE_TAB + TAB_DELETE) {
      selected_tab = code - CODE_TAB;
      continue;
    }
    if (code == CODE_SAVE) {
      if (Get_Trimmed_Length(Trim_Blanks(s.name)) == 0) {
        Init_Message();
        Fill_Message("Bitte wählen Sie eine lesbare Bezeichnung.");
        Draw_Message();
        continue;
      }
      int result = Save_Load_Scheme(s.name);
      if (result == SCHEME_WRITE_FAILED) Show_Write_Error();
      if (result != SCHEME_DONE) continue;
      break;
    }
    if (code == CODE_LOAD) {
      if (saved_load_scheme_count == 0 || !confirm_load()) continue;
      if (Load_Load_Scheme(s.load_selection) != SCHEME_DONE) continue;
      close_sheet();
      show_loaded_structure();
      return;
    }
    if (code == CODE_RENAME_ROW) {
      row_name_into(s.new_name, s.rename_selection);
      Change_Activity_PS(s.rename_field, 1);
      continue;
    }
    if (code == CODE_RENAME) {
      if (Get_Trimmed_Length(Trim_Blanks(s.new_name)) > 0) {
        int result = Rename_Load_Scheme(s.rename_selection, s.new_name);
        if (result == SCHEME_WRITE_FAILED) Show_Write_Error();
      }
      fill_lists(&s);
      Change_Activity_PS(s.rename_list, saved_load_scheme_count > 0 ? 1 : -1);
      row_name_into(s.new_name, s.rename_selection);
      Change_Activity_PS(s.rename_field, saved_load_scheme_count > 0 ? 1 : -1);
      continue;
    }
    if (code == CODE_DELETE) {
      if (saved_load_scheme_count == 0) continue;
      Init_Message();
      Fill_Message("Eintrag wirklich löschen?");
      if (!Answer_is_Yes(1)) continue;
      int result = Delete_Load_Scheme(s.delete_selection);
      if (result == SCHEME_WRITE_FAILED) Show_Write_Error();
      fill_lists(&s);
      int rows = saved_load_scheme_count > 0 ? 1 : -1;
      Change_Activity_PS(s.delete_list, rows);
      Change_Activity_PS(s.delete_button, rows);
      continue;
    }
  }
  close_sheet();
}
