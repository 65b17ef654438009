// Two small sheets of the main sheet: the names of the ten alternative
// load-case groups, and the renumbering of actions, load cases and
// imperfections in the order of the tree.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "actions/einw_editor.h"
#include "actions/einw_model.h"
#include "actions/einw_panels.h"
#include "actions/einw_tree.h"
#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "platform/kav_win.h"

namespace {

Dialog_Centre group_centre{}, renumber_centre{};

}  // namespace

void Edit_Alt_Group_Names(void) {
  int left = 0, top = 0, right = 0, bottom = 0;
  Place_Dialog(&group_centre, 193, 118, 387, 237, &left, &top, &right, &bottom);
  Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Bezeichnungen der alternativen Gruppen", 6, 1);
  intptr_t table = Add_Tabel_to_PS(nullptr, ALT_GROUP_COUNT, 0);
  intptr_t names = Add_Text_Column_to_Tabel(table, left + 41, top + 43, 40);
  intptr_t letters = Add_Text_Column_to_Tabel(table, left + 10, top + 43, 1);
  Add_Single_Button_to_PS(left + 10, top + 209, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(left + 182, top + 210, 1, 0, 0, "XEINW_ALTGROUPTEXT");
  Add_Single_Button_to_PS(left + 352, top + 209, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  // What each row shows at first: a row the user left as it was keeps its
  // name as stored, however long (the wizard's own names fill the record).
  char shown[ALT_GROUP_COUNT][ALT_GROUP_NAME_LENGTH + 1];
  for (int g = 0; g < ALT_GROUP_COUNT; ++g) {
    const char letter[2] = {static_cast<char>('A' + g), 0};
    Fill_Text_Column_of_Tabel(letters, g, letter);
    std::snprintf(shown[g], sizeof shown[g], "%s", Get_Alt_Group_Name(g));
    Fill_Text_Column_of_Tabel(names, g, shown[g]);
  }
  msStCu(left + 18, top + 217);
  Change_Activity_PS(letters, -1);
  Set_Column_Deactiv_Color(letters, BLACK_CI);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int code = Edit_Prop_Sheet();
  Move_Dialog_Centre(&group_centre, dx, dy);
  if (code != 1) {
    Undefine_Prop_Sheet();
    return;
  }
  // A typed name is stored trimmed, cut only by the record's length.
  for (int g = 0; g < ALT_GROUP_COUNT; ++g) {
    char typed[ALT_GROUP_NAME_LENGTH + 1] = "";
    Get_Text_Column_of_Tabel(names, g, typed, sizeof typed);
    if (std::strcmp(typed, shown[g]) != 0) Set_Alt_Group_Name(g, Trim_Blanks(typed));
  }
  Undefine_Prop_Sheet();
  if (Load_Case* l = load_structure.load_case_current) Show_Load_Case_Panel(l);
}

void Renumber_Einw_Objects(void) {
  static int grey = -1;
  if (!renumber_centre.set) grey = Einw_Inactive_Grey();
  Load_Structure& s = load_structure;
  // As wide as its lines need in the font, each line centred.
  const char* const lines[4] = {"Bei Bestätigung des Eigenschaftsblattes werden",
                                "die unten ausgewählten Objekttypen in der",
                                "Reihenfolge ihres Auftretens im Baumfenster", "mit '1' beginnend neu durchnumeriert."};
  int width = 314;
  for (const char* line : lines) width = std::max(width, Get_Text_Width_in_Font(line, 0x1000) + 30);
  int left = 0, top = 0, right = 0, bottom = 0;
  Place_Dialog(&renumber_centre, width / 2, 116, width, 233, &left, &top, &right, &bottom);
  Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Objekte neu durchnumerieren", 9, 1);
  int kept = pxBuff(-1);
  for (int k = 0; k < 4; ++k)
    Draw_Funny_Text_to_PS(left + (width - Get_Text_Width_in_Font(lines[k], 0x1000)) / 2, top + 59 + 15 * k, lines[k],
                          0x1000, 2);
  const char* const labels[3] = {"Einwirkungen", "Lastfälle", "Imperfektionen"};
  const int counts[3] = {s.einw_count, s.load_case_count, s.imperfection_count};
  int ticked[3];
  for (int k = 0; k < 3; ++k) {
    ticked[k] = counts[k] > 0 ? 1 : 0;
    const int y = top + 123 + 19 * k;
    const int box_x = left + (width - 314) / 2 + 104;
    intptr_t box = Add_Logical_Button_to_PS(box_x, y, ticked[k] ? 1 : -1, 0, &ticked[k], nullptr, 0,
                                            CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
    Add_Connected_Text_to_Button_of_PS(box, box_x + 22, y + 11, labels[k], 0x1000, 1, BLACK_CI, grey);
  }
  Add_Single_Button_to_PS(left + 16, top + 204, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(left + width / 2 - 12, top + 204, 1, 0, 0, "XEINW_RENUMBER");
  Add_Single_Button_to_PS(right - 39, top + 204, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  msStCu(right - 31, top + 212);
  Activate_Prop_Sheet();
  pxBuff(kept);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int code = Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
  Move_Dialog_Centre(&renumber_centre, dx, dy);
  if (code != 1) return;

  Renumber_Einw_Structure(ticked[0], ticked[1], ticked[2]);
  kept = pxBuff(-1);
  Remove_Einw_Tree_Items(1);
  Build_Einw_Tree(0);
  intptr_t tree = Get_Einw_Tree_View();
  if (tree) redrawTreeView(tree);
  auto show_item = [tree](intptr_t item) {
    if (tree && item) showTreeViewElement(tree, item, 1);
  };
  if (Einw* e = s.einw_current) {
    if (e->tree_item) {
      Show_Einw_Panel(e);
      show_item(e->tree_item);
    }
  } else if (Load_Case* l = s.load_case_current) {
    if (l->tree_item) {
      Show_Load_Case_Panel(l);
      show_item(l->tree_item);
    }
  } else if (Imperfection* i = s.imperfection_current) {
    if (i->tree_item) {
      Show_Imperfection_Panel(i);
      show_item(i->tree_item);
    }
  }
  pxBuff(kept);
}
