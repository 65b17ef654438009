// The take-over sheet "Übernahmemodus" after a generator run: create the
// collectives now as collectives of the verification, or store the rule so
// that the calculation program generates them; and carrying out the choice.
#include <cstdint>
#include <cstdio>

#include "common/text_tools.h"
#include "nachweise/lkom_gen_dialog.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_dialog_pictures.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_panels.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "platform/kav_win.h"

namespace {

// Our screen font is wider than the one the sheet was laid out for; the
// sheet is wider so that the explanation stands beside its picture.
constexpr int SHEET_WIDTH = 540;
constexpr int SHEET_HEIGHT = 380;
enum { CODE_CHOICE = 1, CODE_OVERVIEW = 2, CODE_OK = 10, CODE_BREAK = 11 };
enum { WAY_NOW = 0, WAY_STORE = 1, WAY_NONE = 2 };

Dialog_Centre centre = {};

struct Takeover {
  int x, y;
  int count;
  int limits[4];  // first, generation, second, third
  bool store_offered;
  int way_of_entry[3];  // the way each list entry stands for
  int choice;           // list index
} t;

int Way(void) { return t.way_of_entry[t.choice < 0 || t.choice > 2 ? 0 : t.choice]; }


void Draw_Explanation(void) {
  const int x = t.x, y = t.y;
  int mode = pxBuff(-1);
  int colour = pxQFgc();
  pxFgc(GetKAVColor(-1));
  pxRect(x + 15, y + 235, x + SHEET_WIDTH - 16, y + 338);
  pxFgc(colour);
  // Each way: the part of the picture and its explanation; none: the text
  // that no way is left.
  struct Explanation {
    int picture_x1;  // -1: no picture
    int x;
    const char* lines[5];
  };
  static const Explanation ways[3] = {
      {0, 105, {"Alle sich ergebenden Lastkollektive werden jetzt", "erzeugt und erscheinen sofort im Objektfenster",
                "der Nachweisverwaltung.", "Vorteil:  Lastkollektive können einzeln augewählt,",
                "nachbearbeitet oder gelöscht werden."}},
      {70, 105, {"Im Objektfenster der Nachweisverwaltung erscheint", "das nebenstehende Symbol. Die Durchführung der",
                 "Generierungsvorschrift erfolgt im Rechenprogramm.", "Vorteil:  Die Generierungsvorschrift kann zu einem",
                 "späteren Zeitpunkt geändert werden."}},
      {-1, 25, {"Es existiert im aktuell bearbeiteten Modul", "keine Methode, die so viele Lastkollektive",
                "verwalten kann.", "Verringern Sie die Anzahl der Lastkollektive!", nullptr}}};
  const Explanation& e = ways[Way()];
  if (e.picture_x1 >= 0)
    pxDrawPartialTransparentDIB("nchwgene.bmp", e.picture_x1, 0, e.picture_x1 + 79, 99, x + 15, y + 238, x + 94,
                                y + 337, 201, 0, 192, 192, 192);
  const int line_y[5] = {255, 270, 285, 305, 320};
  for (int i = 0; i < 5 && e.lines[i]; ++i)
    Draw_Dialog_Text(x + e.x, y + line_y[i], e.lines[i], Way() == WAY_NONE && i == 3 ? 0x11000 : 4096);
  pxBuff(mode);
}

void Free_Collectives(Nchw* v) {
  while (v->lkom_head) Free_Lkom(v->lkom_head);
  v->n_lkom = 0;
}

}  // namespace

int Lkom_Takeover_Sheet(void) {
  t = {};
  t.count = N_GENERATED_LKOMS_EXIST;
  Get_Lkom_Count_Limits(&t.limits[0], &t.limits[1], &t.limits[2], &t.limits[3]);
  const int first = t.limits[0], generation = t.limits[1], third = t.limits[3];
  t.store_offered = first > 0 && !nchw_sheet.no_new_gen_rule;
  const bool editing = gen_dialog.rule != nullptr;

  int x1, y1, x2, y2;
  Place_Dialog(&centre, SHEET_WIDTH / 2, SHEET_HEIGHT / 2, SHEET_WIDTH, SHEET_HEIGHT, &x1, &y1, &x2, &y2);
  t.x = x1;
  t.y = y1;

  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Übernahmemodus", 12, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  const int x = x1, y = y1;
  Draw_Funny_Text_to_PS(x + 15, y + 50, "Wählen Sie eine der folgenden Möglichkeiten", 4096, 2);
  Add_Single_Button_to_PS(x + 15, y + 60, 1, CODE_OVERVIEW, nullptr, Overview_Button_Picture(), 0);
  Draw_Funny_Text_to_PS(x + 70, y + 78, "Klicken Sie auf das nebenstehende Symbol, um die", 4096, 2);
  Draw_Funny_Text_to_PS(x + 70, y + 93, "sich aktuell ergebenden Lastkollektive einzusehen.", 4096, 2);
  Draw_Funny_Area_to_PS(4, x + 15, y + 108, x2 - 15, y + 160, 0);
  Draw_Funny_Text_to_PS(x + 25, y + 127, "Unter Berücksichtigung der aktuell definierten", 4096, 2);
  Draw_Funny_Text_to_PS(x + 25, y + 145, "Einschränkungen ergeben sich", 4096, 2);
  char count_text[64];
  // A run that ended before all its collectives says so, as a capped one.
  if (t.count > generation) std::snprintf(count_text, sizeof count_text, "über %d Lastkollektive.", generation);
  else if (lkom_gen_work.incomplete) std::snprintf(count_text, sizeof count_text, "über %d Lastkollektive.", t.count);
  else std::snprintf(count_text, sizeof count_text, "%d Lastkollektive.", t.count);
  int after = x + 25 + Get_Text_Width_in_Font("Einschränkungen ergeben sich ", 4096) + 8;
  Draw_Funny_Text_to_PS(after, y + 145, count_text, 0x11000, 2);

  gen_dialog.delete_existing = 0;
  intptr_t check = Add_Logical_Button_to_PS(x + 15, y + 175, gen_dialog.had_lkoms ? 1 : -1, 0,
                                            &gen_dialog.delete_existing,
                                            "bestehende Lastkollektive zum Nachweis vorher löschen", 0,
                                            CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
  intptr_t list = Add_Stringlist_to_PS(x + 15, y + 203, 0, CODE_CHOICE, 36, 3, 3, &t.choice);
  const int red = Nearest_Color_Index(255, 0, 0);
  int n = 0;
  Fill_Stringlist_of_PS(list, t.count <= third ? BLACK_CI : red, "Generierung jetzt durchführen");
  t.way_of_entry[n++] = WAY_NOW;
  int store_entry = -1;
  if (t.store_offered) {
    Fill_Stringlist_of_PS(list, t.count <= first ? BLACK_CI : red, "Generierungsvorschrift speichern");
    store_entry = n;
    t.way_of_entry[n++] = WAY_STORE;
  }
  t.choice = store_entry >= 0 && (editing || t.count <= first) ? store_entry : 0;
  bool impossible = false;
  if (t.count > third) {
    if (store_entry >= 0) t.choice = store_entry;
    if (t.count > first || !t.store_offered) {
      Fill_Stringlist_of_PS(list, BLACK_CI, " ");
      t.way_of_entry[n] = WAY_NONE;
      t.choice = n++;
      impossible = true;
    }
  }
  Add_Single_Button_to_PS(x + 15, y2 - 33, 1, CODE_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  intptr_t ok = Add_Single_Button_to_PS(x2 - 51, y2 - 33, impossible ? -1 : 1, CODE_OK, nullptr,
                                        SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(CODE_BREAK);
  if (impossible) {
    Change_Activity_PS(list, -1);
    Change_Activity_PS(check, -1);
    Change_Activity_PS(ok, -1);
  }
  Activate_Prop_Sheet();
  Draw_Explanation();
  pxBuff(mode);

  int previous = t.choice;
  int result = 0;
  for (;;) {
    int code = Edit_Prop_Sheet();
    t.x = x1 + dx;
    t.y = y1 + dy;
    if (code == CODE_CHOICE) {
      if (Way() == WAY_NOW && t.count > third) {
        // Too many for creating them now: the choice stays where it was.
        Show_Message_Lines({"Es ergeben sich zu viele", "Lastkollektive für die", "ausgewählte Methode!"});
        t.choice = previous;
        Change_Activity_PS(list, 1);
      } else if (Way() == WAY_NOW && editing && previous != t.choice) {
        Show_Message_Lines({"Die Lastkollektive ergeben sich aus einer bereits",
                      "definierten Lastkollektiv-Generierungsvorschrift.",
                      "Wenn Sie \"Generierung jetzt durchführen\" wählen,", "werden die Lastkollektive erzeugt und die",
                      "Generierungsvorschrift aufgegeben."});
      }
      previous = t.choice;
      Draw_Explanation();
    } else if (code == CODE_OVERVIEW) {
      Lkom* kept = current_lkom;
      current_lkom = Generated_Lkom_Owner.lkom_head;
      Show_Lkom_Overview();
      current_lkom = kept;
    } else if (code == CODE_OK) {
      if (Way() == WAY_NONE) continue;
      gen_dialog.create_now = Way() == WAY_NOW ? 1 : 0;
      result = 1;
      break;
    } else if (code == CODE_BREAK) {
      break;
    }
  }
  Move_Dialog_Centre(&centre, dx, dy);
  Undefine_Prop_Sheet();
  return result;
}

void Apply_Lkom_Takeover(void) {
  Nchw* v = gen_dialog.nchw;
  if (!v) return;
  Lkom_Gen_Rule* shown_rule = gen_dialog.rule;
  bool created = false;
  int mode = pxBuff(-1);
  // The tree lets go of the objects before any of them is freed.
  Clear_Nchw_Tree(0);
  if (gen_dialog.create_now && Generated_Lkom_Owner.lkom_head) {
    if (gen_dialog.delete_existing) Free_Collectives(v);
    if (gen_dialog.rule) {
      Free_Lkom_Gen_Rule(gen_dialog.rule);
      gen_dialog.rule = nullptr;
      shown_rule = nullptr;
    }
    int number = 0;
    for (Lkom* k = Generated_Lkom_Owner.lkom_head; k; k = k->next) {
      k->owner = v;
      k->number = ++number;
      k->tree_item = 0;
    }
    Lkom* head = Generated_Lkom_Owner.lkom_head;
    if (v->lkom_tail) {
      v->lkom_tail->next = head;
      head->prev = v->lkom_tail;
    } else {
      v->lkom_head = head;
    }
    v->lkom_tail = Generated_Lkom_Owner.lkom_tail;
    v->n_lkom += number;
    Generated_Lkom_Owner.lkom_head = Generated_Lkom_Owner.lkom_tail = nullptr;
    Generated_Lkom_Owner.n_lkom = 0;
    created = true;
  } else if (gen_dialog.create_now) {
    if (gen_dialog.delete_existing) Free_Collectives(v);
    Reset_Generation_State();
  } else {
    if (gen_dialog.delete_existing) Free_Collectives(v);
    Reset_Generation_State();
    shown_rule = Store_Lkom_Gen_Rule(v, gen_dialog.rule);
  }
  Free_Grouping_Lists();
  Build_Nchw_Tree(0);
  if (nchw_tree_enabled && nchw_tree) redrawTreeView(nchw_tree);
  if (!created && shown_rule) {
    Show_Nchw_Tree_Element(shown_rule->tree_item);
    Show_Gen_Rule_Panel(shown_rule);
  } else {
    Show_Nchw_Tree_Element(v->tree_item);
    Show_Nchw_Panel(v);
  }
  pxBuff(mode);
}
