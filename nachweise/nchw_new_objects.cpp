// The sheets that create a verification (compact form), a load collective
// and an extremization rule, and the type texts of the descriptions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "actions/einw_model.h"
#include "common/memory.h"
#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_dialog_pictures.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_files.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_new_objects.h"
#include "nachweise/nchw_panels.h"
#include "nachweise/nchw_type_texts.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

namespace {

// Runs the sheets in which the user creates verifications, load collectives and extremization
// rules, and draws the description of a verification type. A sheet only collects number, name and
// list choice; the record is created after it was accepted, then filled from the type and the
// global settings, sorted into its list and shown in the rebuilt tree and its panel. Collectives
// and extremization rules share one dialog, told apart by a flag. Type lists show just the types
// that pass the sheet's filter, so a list index must be resolved through Offered_Nchw_Type. The
// centres declared here keep each sheet's place between calls.
Dialog_Centre compact_centre, lkom_centre, extr_centre;

void Redraw_Tree(void) {
  // The tree may be switched off or not exist yet; there is then nothing to redraw.
  if (nchw_tree_enabled && nchw_tree) redrawTreeView(nchw_tree);
}

// The user's text as a stored name: apostrophes become grave accents, the
// text is cut and padded to the width.
void Store_Name(char* name, const char* text, int width) {
  // Work is done on a copy, so the caller's text keeps its apostrophes. The buffer takes 63
  // characters, more than the widest name of 50, so it does not shorten a name any further than
  // the width does.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s", text);
  Replace_Apostrophes(buffer);
  Set_Padded_Name(name, buffer, width);
}

// The compact sheet is wider than it was first laid out for: our screen
// font takes 8 pixels a character, so the values of the description stand
// further right and the name-copy button beside the name field.
constexpr int COMPACT_WIDTH = 450;
constexpr int VALUE_X = 112;  // the description's values from its left edge

// The compact sheet: number, name and type from a list; false on cancel.
bool Compact_Nchw_Sheet(double* number, char* name, int* index) {
  int x1, y1, x2, y2;
  // Place_Dialog turns the remembered centre into the corners to which all positions below refer.
  Place_Dialog(&compact_centre, COMPACT_WIDTH / 2, 185, COMPACT_WIDTH, 370, &x1, &y1, &x2, &y2);
  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "einen neuen Nachweis hinzufügen", 7, 1);
  // The sheet can be moved while it is open. The addresses of dx and dy are handed over here, and
  // the loop below adds both values to the corners.
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Draw_Funny_Text_to_PS(x1 + 17, y1 + 58, "Zuordnung zum Nachweistyp", 4096, 2);
  // The same heading once more, one pixel to the right, which makes its strokes thicker.
  Draw_Funny_Text_to_PS(x1 + 18, y1 + 58, "Zuordnung zum Nachweistyp", 4096, 2);
  Draw_Funny_Text_to_PS(x1 + 17, y1 + 109, "Nummer und Bezeichung des neuen Nachweises", 4096, 2);
  Add_Float_to_PS(x1 + 18, y1 + 116, 1, 0, number, 4, "%4.0f");
  intptr_t field = Add_Text_to_PS(x1 + 74, y1 + 116, 1, 0, name, 30);
  // The field is 30 characters wide but accepts a full name by scrolling, so the caller's buffer
  // must hold NCHW_NAME_LENGTH + 1 characters.
  Set_Text_Button_to_ScrollMode(field, NCHW_NAME_LENGTH);
  // The list is set up with at least one row, even when the catalogue is empty.
  int n_types = nchw_types.count > 0 ? nchw_types.count : 1;
  intptr_t list = Add_Stringlist_to_PS(x1 + 18, y1 + 65, 0, 1, 35, 18, n_types, index);
  // The three further integers of a type's catalogue line are the colour
  // of its name.
  for (Nchw_Type* t = nchw_types.head; t; t = t->next)
    if (!nchw_sheet.type_filter || nchw_sheet.type_filter(t->id))
      Fill_Stringlist_of_PS(list, Nearest_Color_Index(t->extra[0], t->extra[1], t->extra[2]), Trim_Blanks(t->name));
  // Buttons and list report back through their code in Edit_Prop_Sheet: 1 is a choice in the type
  // list, 2 this copy button, 11 accepts and 12 cancels.
  intptr_t copy = Add_Single_Button_to_PS(x1 + 334, y1 + 116, 1, 2, nullptr, Copy_Name_Triangle(), 0);
  Reset_Button_State(copy, 0, "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\nübernehmen");
  Add_Single_Button_to_PS(x2 - 40, y2 - 28, 1, 11, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x1 + 15, y2 - 28, 1, 12, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x1 + COMPACT_WIDTH / 2 - 12, y2 - 28, 1, 0, 0, "XNCHW_NEWNCHW");
  Set_Windows_Break_Button(12);
  msStCu(x1 + 100, y1 + 75);
  Activate_Prop_Sheet();
  // The description is not an element of the sheet, so it is drawn by hand once the sheet is up,
  // and again in the loop after each choice.
  Show_Nchw_Type_Description(x1 + 18, y1 + 147, x2 - 15, y1 + 326, *index);
  pxBuff(mode);
  bool accepted = false;
  for (;;) {
    int code = Edit_Prop_Sheet();
    // The description has to follow a sheet that was moved, hence the displaced corner instead of
    // x1 and y1.
    int x = x1 + dx, y = y1 + dy;
    if (code == 1) {
      Show_Nchw_Type_Description(x + 18, y + 147, x + COMPACT_WIDTH - 16, y + 326, *index);
    } else if (code == 2) {
      // The index may match no offered type, for instance when the filter lets none through; the
      // name is then left alone.
      if (const Nchw_Type* t = Offered_Nchw_Type(*index)) {
        Set_Padded_Name(name, t->name, NCHW_NAME_LENGTH);
        Change_Activity_PS(field, 1);
      }
    } else if (code == 11 || code == 12) {
      accepted = code == 11;
      break;
    }
  }
  // Adding the displacement to the stored centre makes the next sheet open where the user left
  // this one.
  Move_Dialog_Centre(&compact_centre, dx, dy);
  Undefine_Prop_Sheet();
  return accepted;
}

// The standard extremization rule of a new verification.
void Append_Standard_Extr(Nchw* v) {
  Extr* e = Append_Extr(v);
  if (!e) return;
  Set_Padded_Name(e->name, "Standardkombination", NCHW_RULE_NAME_LENGTH);
  e->number = 1;
  e->kind = EXTR_STANDARD;
  e->auto_bit = 0;
  int code = 0, basis = 0, limit_state = 0, comb_type = 0;
  // The selection delivers the rows with their number as well as the rule code, basis, limit state
  // and combination type they were chosen for. The rows belong to the rule from here on and are
  // released with it.
  e->rows = Select_Nchw_Factor_Rows(v, &e->n_rows, &code, &basis, &limit_state, &comb_type);
  // Without rows the number must be 0, so that no loop over the rows reaches into a null pointer.
  if (!e->rows) e->n_rows = 0;
  // Each value is stored twice, as the current one and as the standard one; a new rule starts with
  // both equal.
  e->rule = e->std_rule = code;
  e->basis = e->std_basis = basis;
  e->limit_state = e->std_limit_state = limit_state;
  e->comb_type = e->std_comb_type = comb_type;
  e->situation = e->std_situation = 0;
  e->tree_item = 0;
  // Append_Extr only links the rule, so the counter is raised here.
  ++v->n_extr;
}

// The sheet of a new load collective or extremization rule.
struct Object_Sheet_Texts {
  const char* title;
  const char* help_key;
  const char* none[3];
  const char* refused[4];
  // The format receives the number as a double, the type of the sheet's number field, hence %.0f
  // and not %d.
  const char* name_format;
};
const Object_Sheet_Texts lkom_texts = {
    .title = "ein neues Lastkollektiv hinzufügen",
    .help_key = "XNCHW_NEWLKOM",
    .none = {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
             "Lastkollektiv zugeordnet werden kann."},
    .refused = {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                "kein Lastkollektiv zugeordnet werden!", nullptr},
    .name_format = "Lastkollektiv %.0f"};
const Object_Sheet_Texts extr_texts = {
    .title = "eine neue Extremierung hinzufügen",
    .help_key = "XNCHW_NEWEXTR",
    .none = {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
             "Extremierung zugeordnet werden kann."},
    .refused = {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                "keine Extremalbildungsvorschrift", "zugeordnet werden!"},
    .name_format = "Extremierung %.0f"};

int Max_Object_Number(const Nchw* n, bool lkom) {
  // Starting from 0, a missing verification or an empty list gives 0 and the first proposed number
  // becomes 1.
  int highest = 0;
  if (!n) return 0;
  if (lkom) {
    for (const Lkom* k = n->lkom_head; k; k = k->next)
      if (k->number > highest) highest = k->number;
  } else {
    for (const Extr* e = n->extr_head; e; e = e->next)
      if (e->number > highest) highest = e->number;
  }
  return highest;
}

void Create_Object_Dialog(bool lkom) {
  const Object_Sheet_Texts& texts = lkom ? lkom_texts : extr_texts;
  Nchw* first_taking = nullptr;
  for (Nchw* n = nchw_list.head; n && !first_taking; n = n->next)
    if (Nchw_Takes_Objects(n, lkom)) first_taking = n;
  // When no verification can take such an object, a message replaces the sheet. Beyond this point
  // the list is known to have at least one entry.
  if (!first_taking) {
    Show_Message_Lines(texts.none, 3);
    return;
  }
  // The starting point is the current verification, else the one that owns the current rule or
  // collective, else the head of the list.
  Nchw* start = current_nchw                            ? current_nchw
                : current_extr && current_extr->owner   ? current_extr->owner
                : current_lkom && current_lkom->owner   ? current_lkom->owner
                                                        : nchw_list.head;
  // If the starting point cannot take the object, the first verification that can is preselected,
  // so the sheet never opens on a refused choice.
  Nchw* preselected = Nchw_Takes_Objects(start, lkom) ? start : first_taking;
  const int preselected_index = Nchw_List_Position(preselected);
  double number = Max_Object_Number(start, lkom) + 1.0;  // the field holds what is beyond an int
  char proposed[64];
  // With 4 as the highest number the proposal is number 5 and, for a collective, the name
  // "Lastkollektiv 5". It is not recalculated when another verification is picked in the sheet.
  std::snprintf(proposed, sizeof proposed, texts.name_format, number);
  char name[NCHW_RULE_NAME_LENGTH + 1];
  Set_Padded_Name(name, proposed, NCHW_RULE_NAME_LENGTH);
  int index = preselected_index;

  // A reference, not a copy: the move at the end has to reach the centre kept for this kind of
  // sheet.
  Dialog_Centre& centre = lkom ? lkom_centre : extr_centre;
  int x1, y1, x2, y2;
  // Wider than first laid out, so that the title fits our 8-pixel font.
  constexpr int width = 320;
  Place_Dialog(&centre, width / 2, 94, width, 188, &x1, &y1, &x2, &y2);
  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, texts.title, 6, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Draw_Funny_Text_to_PS(x1 + 17, y1 + 58, "Nummer", 4096, 2);
  Draw_Funny_Text_to_PS(x1 + 82, y1 + 58, "Bezeichnung", 4096, 2);
  Draw_Funny_Text_to_PS(x1 + 17, y1 + 109, "für den Nachweis", 4096, 2);
  Add_Float_to_PS(x1 + 18, y1 + 65, 1, 0, &number, 5, "%5.0f");
  intptr_t field = Add_Text_to_PS(x1 + 82, y1 + 65, 1, 0, name, 20);
  Set_Text_Button_to_ScrollMode(field, NCHW_RULE_NAME_LENGTH);
  // All verifications are listed, in list order, so that the row index is also the position
  // Nth_Nchw expects. Those that cannot take the object appear in red instead of being left out.
  intptr_t list = Add_Stringlist_to_PS(x1 + 18, y1 + 116, 0, 3, 26, 10, std::max(99, Count_Nchw()), &index);
  for (Nchw* n = nchw_list.head; n; n = n->next)
    Fill_Stringlist_of_PS(list, Nchw_Takes_Objects(n, lkom) ? BLACK_CI : RED_CI, Trim_Blanks(n->name));
  Add_Single_Button_to_PS(x1 + 17, y1 + 159, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x2 - 41, y1 + 159, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS(x1 + width / 2 - 12, y1 + 159, 1, 0, 0, texts.help_key);
  Set_Windows_Break_Button(2);
  msStCu(x2 - 31, y1 + 167);
  Activate_Prop_Sheet();
  pxBuff(mode);
  bool accepted = false;
  for (;;) {
    int code = Edit_Prop_Sheet();
    // Picking a red entry shows the refusal and puts the list back on the preselected
    // verification. The sheet stays open.
    if (code == 3 && !Nchw_Takes_Objects(Nth_Nchw(index), lkom)) {
      Show_Message_Lines(texts.refused, 4);
      index = preselected_index;
      Change_Activity_PS(list, 1);
    } else if (code == 1 || code == 2) {
      accepted = code == 1;
      break;
    }
  }
  Move_Dialog_Centre(&centre, dx, dy);
  Undefine_Prop_Sheet();
  Nchw* v = Nth_Nchw(index);
  // The choice is tested once more after the sheet is closed, because the record below is linked
  // into this verification and reads its type.
  if (!accepted || !Nchw_Takes_Objects(v, lkom)) return;

  const int whole = Whole_Number(number, 5);  // no lower bound but the field's
  int element = 0;
  if (lkom) {
    Lkom* k = Append_Lkom(v);
    if (!k) return;
    Store_Name(k->name, name, NCHW_RULE_NAME_LENGTH);
    k->number = whole;
    // Append_Lkom leaves the owner null, and without it Free_Lkom could neither unlink the
    // collective nor lower the counter.
    k->owner = v;
    k->tree_item = 0;
    const Nchw_Type* t = v->type;
    k->rule = k->std_rule = t->std_rule;
    k->limit_state = k->std_limit_state = t->std_limit_state;
    k->comb_type = k->std_comb_type = t->std_comb_type;
    // The setting counts the gamma(G) variants from 1, the record from 0: setting 2 is stored as
    // 1.
    k->variant = k->std_variant = nchw_settings.gamma_g_variant - 1;
    // Leading becomes 1 only for the DIN 18800 rule with fewer than two non-permanent actions in
    // the work list; in the other cases it is 0.
    k->leading = k->std_leading =
        t->std_rule == NCHW_RULE_DIN18800 && einw_work_list.n_non_permanent < 2 ? 1 : 0;
    // The collective is already linked into the list of v and has its start values when the
    // generation dialog receives it. The counter follows afterwards.
    Generate_Udef_Lkom_Dialog(v->type, k);
    ++v->n_lkom;
    mode = pxBuff(-1);
    // The tree is cleared before the sort and built again after it, so its elements follow the new
    // order. The element of k can only be read after that, since tree_item was 0 until then.
    Clear_Nchw_Tree(1);
    Sort_Lkoms_By_Number(v);
    Build_Nchw_Tree(0);
    Redraw_Tree();
    element = k->tree_item;
    Show_Nchw_Tree_Element(element);
    Show_Lkom_Panel(k);
  } else {
    Extr* e = Append_Extr(v);
    if (!e) return;
    Store_Name(e->name, name, NCHW_RULE_NAME_LENGTH);
    e->number = whole;
    e->auto_bit = 0;
    // With automatic rules switched on in the settings, a rule added by hand counts as
    // user-defined, otherwise as a standard one.
    e->kind = nchw_settings.auto_extr_bits > 0 ? EXTR_USER_DEFINED : EXTR_STANDARD;
    e->tree_item = 0;
    int code = 0, basis = 0, limit_state = 0, comb_type = 0;
    e->rows = Select_Nchw_Factor_Rows(v, &e->n_rows, &code, &basis, &limit_state, &comb_type);
    if (!e->rows) e->n_rows = 0;
    e->rule = e->std_rule = code;
    e->basis = e->std_basis = basis;
    e->limit_state = e->std_limit_state = limit_state;
    e->comb_type = e->std_comb_type = comb_type;
    // Here the situation comes from the gamma(G) setting, reduced to a 0-based index, whereas the
    // standard rule of a new verification starts with 0.
    e->situation = e->std_situation = nchw_settings.gamma_g_variant - 1;
    ++v->n_extr;
    mode = pxBuff(-1);
    Clear_Nchw_Tree(1);
    Sort_Extr_By_Number(v);
    Build_Nchw_Tree(0);
    Redraw_Tree();
    element = e->tree_item;
    Show_Nchw_Tree_Element(element);
    Show_Extr_Panel(e);
  }
  pxBuff(mode);
}

}  // namespace

// ---------------------------------------------------------------- type texts

Nchw_Type* Offered_Nchw_Type(int index) {
  // Only types that pass the filter are counted, in the same way as the sheet fills its list. With
  // the types 10, 20, 30 and 20 filtered out, index 1 returns 30. A negative or too large index
  // returns null.
  int k = 0;
  for (Nchw_Type* t = nchw_types.head; t; t = t->next)
    if (!nchw_sheet.type_filter || nchw_sheet.type_filter(t->id)) {
      if (k++ == index) return t;
    }
  return nullptr;
}

void Show_Nchw_Type_Description(int x1, int y1, int x2, int y2, int index) {
  Nchw_Type* t = Offered_Nchw_Type(index);
  // An index without a type falls back to the first offered one. If there is none either, the box
  // is just cleared.
  if (!t) t = Offered_Nchw_Type(0);
  int mode = pxBuff(-1);
  int vx1, vy1, vx2, vy2;
  // Viewport, foreground colour and buffer mode are noted before they are changed and put back at
  // the end, so the caller's drawing state survives.
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  int colour = pxQFgc();
  pxFgc(GetKAVColor(-1));
  // The box is filled first because the function is called again for each new choice and would
  // otherwise draw over the previous texts.
  pxRect(x1, y1, x2, y2);
  pxView(x1, y1, x2, y2);
  if (t) {
    const int v = x1 + VALUE_X;
    char line[80];
    Draw_Dialog_Text(x1, y1 + 15, "BEZEICHNUNG:", 4098);
    Draw_Dialog_Text(v, y1 + 15, Trim_Blanks(t->name), 4096);
    Draw_Dialog_Text(v, y1 + 27, t->description, 4098);
    std::snprintf(line, sizeof line, "interne Nummer = %d", t->id);
    Draw_Dialog_Text(v, y1 + 39, line, 4098);
    Draw_Dialog_Text(x1, y1 + 57, "MATERIAL:", 4098);
    Draw_Dialog_Text(v, y1 + 57, Nchw_Type_Material_Text(t), 4096);
    Draw_Dialog_Text(x1, y1 + 75, "KOMBI-TYPEN:", 4098);
    Draw_Dialog_Text(v, y1 + 75, Nchw_Type_Extr_Text(t), 4096);
    Draw_Dialog_Text(v, y1 + 89, Nchw_Type_Lkom_Text(t), 4096);
    Draw_Dialog_Text(x1, y1 + 107, "NACHWEISTYP:", 4098);
    Draw_Dialog_Text(v, y1 + 107, Nchw_Type_Limit_State_Text(t), 4096);
    // The rows from the combination rule on hang on y, since the row before them is optional. With
    // y1 = 100 the rule stands at 225, or at 239 when the row KOMBINATION at 221 is shown.
    int y = y1 + 125;
    // The mask must be serviceability alone. A type that also allows the ultimate limit state has
    // the mask 3 and gets no such row.
    if (t->limit_state_mask == 2) {
      Draw_Dialog_Text(x1, y1 + 121, "KOMBINATION:", 4098);
      Draw_Dialog_Text(v, y1 + 121, Nchw_Type_Comb_Type_Text(t), 4096);
      y = y1 + 139;
    }
    Draw_Dialog_Text(x1, y, "KOMBI-REGEL:", 4098);
    Draw_Dialog_Text(v, y, Nchw_Type_Rule_Text(t), 4096);
    Draw_Dialog_Text(x1, y + 18, "OPTIONEN:", 4098);
    Draw_Dialog_Text(v, y + 18, t->n_buttons == 0 ? "keine" : "einstellbar", 4096);
    Draw_Dialog_Text(x1, y + 36, "RECHENMODUS:", 4098);
    Draw_Dialog_Text(v, y + 36, Nchw_Type_Calc_Mode_Text(t), 4096);
  }
  pxView(vx1, vy1, vx2, vy2);
  pxFgc(colour);
  pxBuff(mode);
}

// ---------------------------------------------------------------- sheets

void Create_Nchw_Dialog(void) {
  int highest = 0;
  for (const Nchw* n = nchw_list.head; n; n = n->next)
    if (n->number > highest) highest = n->number;
  // The proposal is one above the highest number in use, 1 for an empty list, and a double because
  // the sheet's number field works on one.
  double number = highest + 1.0;
  char name[NCHW_NAME_LENGTH + 1];
  // The name starts as 30 blanks, which has a trimmed length of 0 and so counts as not entered
  // further down.
  std::snprintf(name, sizeof name, "%-30.30s", " ");
  int index = 0;

  Nchw_Type* type = nullptr;
  // The choice through the type structure asks for neither number nor name; the proposed number
  // and the blank name then stay in force.
  if (nchw_structure_read && nchw_structure_root) {
    type = Choose_Nchw_Type();
  } else if (Compact_Nchw_Sheet(&number, name, &index)) {
    type = Offered_Nchw_Type(index);
  }
  // Cancelling ends here, before a record exists, so nothing has to be undone.
  if (!type) return;
  Nchw* v = Create_Nchw();
  if (!v) return;

  // A blank name is replaced by the name of the type. An entered one goes through Store_Name,
  // which also changes its apostrophes.
  if (Get_Trimmed_Length(name) == 0) Set_Padded_Name(v->name, type->name, NCHW_NAME_LENGTH);
  else Store_Name(v->name, name, NCHW_NAME_LENGTH);
  int whole = Whole_Number(number, 4);
  // Numbers start at 1. A smaller entry is reported and replaced by 1, and the verification is
  // still created.
  if (whole < 1) {
    Show_Message_Lines({"Nachweisnummer muß", "größer als 0 sein!"});
    whole = 1;
  }
  v->number = whole;
  v->type = type;
  // The options start with the defaults of the type's buttons, at the same positions as the
  // buttons.
  for (int j = 0; j < NCHW_MAX_BUTTONS; ++j) v->options[j] = type->buttons[j].default_value;
  v->flags = 1;
  for (int i = 0; i < NCHW_MAX_OBJECT_KINDS; ++i) {
    v->selection_mode[i] = type->default_selection_mode[i];
    // Id lists are not created here, whatever the default mode says; code that reads them has to
    // allow for null.
    v->selection[i] = nullptr;
  }
  v->tree_state = 2;
  v->tree_item = 0;

  int mode = pxBuff(-1);
  Clear_Nchw_Tree(1);
  // Create_Nchw appended the verification at the tail; now that its number is known it can move to
  // its place.
  Sort_Nchw_By_Number();
  Clear_Nchw_Tree(1);
  // The bit for the editor mode decides whether the type takes extremization rules. In mode 2 the
  // bit is 4, so a type with mask 3 has none and gets a standard generation rule instead, provided
  // the host asks for it.
  if (!(type->extr_mask & (1 << nchw_editor_mode))) {
    if (nchw_host.auto_gen_rule) {
      if (Lkom_Gen_Rule* r = Create_Standard_Lkom_Gen_Rule(v)) {
        // The rule is run before it is stored, and the generation state is reset last. The counter
        // n_gen_rules is raised here by hand, like n_extr and n_lkom in the other dialogs.
        Run_Stored_Lkom_Gen_Rule(r);
        Store_Lkom_Gen_Rule(v, r);
        Reset_Generation_State();
        ++v->n_gen_rules;
        r->tree_item = 0;
      }
    }
  } else if (Needs_Automatic_Extr(v)) {
    Build_Automatic_Extr(v);
  } else {
    // Without a need for automatic rules the verification still gets one extremization rule, with
    // number 1.
    Append_Standard_Extr(v);
  }
  Build_Nchw_Tree(0);
  Redraw_Tree();
  // The element is read from v only after the tree was built, since tree_item was set to 0 above.
  Show_Nchw_Tree_Element(v->tree_item);
  Show_Nchw_Panel(v);
  pxBuff(mode);
}

void Create_Lkom_Dialog(void) { Create_Object_Dialog(true); }
void Create_Extr_Dialog(void) { Create_Object_Dialog(false); }
