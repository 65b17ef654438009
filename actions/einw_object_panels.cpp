// The panels of a load-case folder, a load case and an imperfection.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "actions/einw_bridge_types.h"
#include "actions/einw_editor.h"
#include "actions/einw_model.h"
#include "actions/einw_panels.h"
#include "actions/einw_tree.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "platform/kav_win.h"

namespace {

// Both choice buffers hold their entries back to back, each with its terminator. An entry may
// start at byte 2950 at the latest, so it has at least 50 bytes. snprintf cuts a longer text but
// returns the full length: an 80-character text started at 2950 puts the offset at 3031, and the
// loops stop using the buffer before the remaining size would be computed from it.
constexpr int CHOICE_TEXT_SIZE = 3000;
constexpr int CHOICE_TEXT_LIMIT = 2950;  // no entry is added once more is used
constexpr int LIST_CAPACITY = 99;

// The panel's controls are bound to these fields, so an edit arrives here first and folder_event
// carries it into the record. kind_value holds the kind's code, while kind_choice holds its place
// in args.folder_kinds. Name buffers have one extra byte for the terminator.
struct Folder_Variables {
  char name[FOLDER_NAME_LENGTH + 1];
  int action_choice, parent_choice, kind_value, kind_choice, bridge_type;
};
// The number is a double because the float control is bound to it. superposition_value is a code
// and superposition_choice its place in args.superpositions; group counts from 1, as the radio
// buttons do.
struct Load_Case_Variables {
  double number;
  char name[EINW_NAME_LENGTH + 1];
  int action_choice, no_action, folder_choice, superposition_value, superposition_choice, group;
};
struct Imperfection_Variables {
  double number;
  char name[EINW_NAME_LENGTH + 1];
  int type;
  double eigenform, eccentricity, creep;
  int aux_value;
};
// These have static storage because the controls are given their addresses once, when they are
// added, and go on using them across later selections. The Show functions refill them from the
// selected record.
Folder_Variables fv;
Load_Case_Variables lv;
Imperfection_Variables iv;

struct Folder_Controls {
  intptr_t name, action, parent, kind, bridge_type;
} fc;
// The group handles are indexed by group number 1..ALT_GROUP_COUNT, hence the extra element;
// element 0 is not used.
struct Load_Case_Controls {
  intptr_t number, name, action, no_action, folder, superposition, group[ALT_GROUP_COUNT + 1];
} lc;
struct Imperfection_Controls {
  intptr_t number, name, manual, eigenvalue, eigenform, eccentricity, creep, table, case_column, factor_column;
} ic;

char action_texts[CHOICE_TEXT_SIZE];
char folder_texts[CHOICE_TEXT_SIZE];

int a() { return einw_sheet.panel_x; }
int b() { return einw_sheet.panel_y; }
bool drawing() { return einw_sheet.running != 0; }

// An unknown code still yields a text, so every allowed kind gets a list entry and the place in
// the list stays equal to the index in args.folder_kinds.
const char* folder_kind_name(int kind) {
  switch (kind) {
    case 0: return "allgemein additiv";
    case 1: return "allgemein alternativ";
    case 2: return "brückenbauspezifisch";
    case 999: return "aufteilen";
    default: return "?????";
  }
}

const char* superposition_name(int superposition) {
  switch (superposition) {
    case 1: return "additiv";
    case 2: return "alternativ";
    case 999: return "aufteilen";
    default: return "?????";
  }
}

// Entries follow the order of the action chain, because the chosen place is turned back into an
// action with Get_Einw_At. Leaving one out in the middle would shift all later places, so the loop
// ends at the first action that no longer fits.
void fill_action_list(intptr_t list) {
  Truncate_Stringlist_of_PS(list, 0, 10);
  Resize_Stringlist_of_PS(list, load_structure.einw_count);
  int used = 0;
  for (const Einw* e = load_structure.einw_head; e && used <= CHOICE_TEXT_LIMIT; e = e->next) {
    char* at = action_texts + used;
    int n = std::snprintf(at, static_cast<std::size_t>(CHOICE_TEXT_SIZE - used), "%d: %s", e->number, e->name);
    if (n < 0) break;
    Fill_Stringlist_of_PS(list, BLACK_CI, at);
    used += n + 1;
  }
}

// What Begin returns has to be handed to End. Handlers that change the links of an object don't
// use this shortcut: they show the panel again between the two calls.
void refresh_tree(const intptr_t* item) { End_Einw_Tree_Refresh(Begin_Einw_Tree_Refresh(item)); }

// ---- events

void folder_event(int code) {
  // The codes are those given to the controls in Add_Folder_Panel_Controls. Without a current
  // folder, as after Hide_Folder_Panel, an event is dropped.
  Load_Case_Folder* f = load_structure.folder_current;
  if (!f) return;
  const Einw_Editor_Args& args = einw_sheet.args;
  switch (code) {
    case 24:
      if (Take_Einw_Panel_Name(fv.name, f->name, FOLDER_NAME_LENGTH, fc.name)) refresh_tree(&f->tree_item);
      break;
    case 25: {
      // Choosing the action the folder already has must end here, since the steps below would
      // otherwise take away its parent for no change.
      if (fv.action_choice == Get_Einw_Position(f->einw)) break;
      f->einw = Get_Einw_At(fv.action_choice);
      // A parent must belong to the same action, so the old one cannot be kept. The new action is
      // set in the folder before Propagate_Folder_Einw is called, and the panel is shown
      // afterwards so that its parent list is built for the new action.
      f->parent = nullptr;
      fv.parent_choice = 0;
      Propagate_Folder_Einw(f);
      int kept = Begin_Einw_Tree_Refresh(&f->tree_item);
      Show_Folder_Panel(f);
      End_Einw_Tree_Refresh(kept);
      break;
    }
    case 26: {
      // A place outside the allowed kinds gives kind 0. The panel is shown again because the
      // bridge type list and its caption depend on the kind.
      int value = fv.kind_choice >= 0 && fv.kind_choice < args.folder_kind_count ? args.folder_kinds[fv.kind_choice] : 0;
      fv.kind_value = value;
      f->kind = value;
      einw_sheet.remembered_new_folder_kind = value;
      Show_Folder_Panel(f);
      break;
    }
    case 27: {
      // The choice is a place given out by the last Fill_Folder_Choice_List, where 0 stands for no
      // folder. No parent with place 0, or a parent whose seq is 3 with place 3, means nothing has
      // changed.
      const int s = fv.parent_choice;
      if ((!f->parent && s == 0) || (f->parent && f->parent->seq == s)) break;
      Load_Case_Folder* parent = Find_Folder_By_Seq(s);
      // The list offers only folders of the same action outside this one's
      // subtree; a stale place is no parent.
      if (parent) {
        // The marks have to be set for this folder before they are queried. Accepting a parent
        // from the folder's own subtree would close the parent links into a ring.
        Mark_Folder_Subtree(f);
        if (In_Marked_Folder_Subtree(parent)) parent = nullptr;
      }
      f->parent = parent;
      // Showing the panel numbers the folders anew and sets parent_choice from the link really
      // stored, so a rejected parent also disappears from the display.
      int kept = Begin_Einw_Tree_Refresh(&f->tree_item);
      Show_Folder_Panel(f);
      End_Einw_Tree_Refresh(kept);
      break;
    }
    case 28:
      if (fv.bridge_type >= 0 && fv.bridge_type < BRIDGE_FOLDER_TYPE_COUNT) f->bridge_type = fv.bridge_type;
      break;
  }
}

// Works like folder_event, with the codes from Add_Load_Case_Panel_Controls. Changes that affect
// which controls are usable call Show_Load_Case_Panel, which derives all control states from the
// record, so the handlers don't have to set them one by one.
void load_case_event(int code) {
  Load_Case* l = load_structure.load_case_current;
  if (!l) return;
  const Einw_Editor_Args& args = einw_sheet.args;
  switch (code) {
    case 29:
      if (Take_Einw_Panel_Number(&lv.number, &l->number, lc.number)) {
        // The load cases are sorted before the tree is refreshed, so the refresh already meets
        // them in their new order.
        Sort_Load_Cases_By_Number();
        refresh_tree(&l->tree_item);
      }
      break;
    case 30:
      if (Take_Einw_Panel_Name(lv.name, l->name, EINW_NAME_LENGTH, lc.name)) refresh_tree(&l->tree_item);
      break;
    case 31: {
      if (lv.action_choice == Get_Einw_Position(l->einw)) break;
      l->einw = Get_Einw_At(lv.action_choice);
      // The old folder belongs to the former action and would not be offered under the new one, so
      // the load case leaves it.
      l->folder = nullptr;
      lv.folder_choice = 0;
      int kept = Begin_Einw_Tree_Refresh(&l->tree_item);
      Show_Load_Case_Panel(l);
      End_Einw_Tree_Refresh(kept);
      break;
    }
    case 32: {
      if (lv.no_action) {
        // The place is saved before the link is cleared, because Show_Load_Case_Panel overwrites
        // action_choice from the record, which by then has no action. Putting it back afterwards
        // lets a later untick find the same action: with place 2 saved, unticking calls
        // Get_Einw_At(2). The folder is not restored.
        const int p = Get_Einw_Position(l->einw);
        l->einw = nullptr;
        l->folder = nullptr;
        Init_Message();
        Set_Message_Title("Warnung");
        Set_Message_Symbol(2, 0, 0, 0);
        Fill_Message("Ein Lastfall ohne");
        Fill_Message("Einwirkungszuordnung");
        Fill_Message("kann bei den Nachweisen");
        Fill_Message("nicht berücksichtigt werden!");
        Draw_Message();
        Show_Load_Case_Panel(l);
        lv.action_choice = p;  // the list keeps showing the former action, greyed
        Change_Activity_PS(lc.action, -1);
      } else {
        l->einw = Get_Einw_At(lv.action_choice);
        Show_Load_Case_Panel(l);
      }
      refresh_tree(&l->tree_item);
      break;
    }
    case 34: {
      const int n = args.superposition_count;
      int value = lv.superposition_choice >= 0 && lv.superposition_choice < n ? args.superpositions[lv.superposition_choice] : 0;
      lv.superposition_value = value;
      // The comparison is with the record, not with what the panel showed. If the record holds 2
      // but only 1 is allowed, the panel displays 1 without storing it; choosing that entry then
      // differs from the record and is written.
      if (value != l->superposition) {
        l->superposition = value;
        einw_sheet.remembered_new_superposition = value;
        Show_Load_Case_Panel(l);
      }
      break;
    }
    case 35:
      // A group outside 1..ALT_GROUP_COUNT is ignored and the record keeps its own. No other
      // control depends on the group, so the panel isn't shown again.
      if (lv.group != l->alt_group && lv.group >= 1 && lv.group <= ALT_GROUP_COUNT) {
        l->alt_group = lv.group;
        einw_sheet.remembered_new_alt_group = lv.group;
      }
      break;
    case 36: {
      const int s = lv.folder_choice;
      if ((!l->folder && s == 0) || (l->folder && l->folder->seq == s)) break;
      // Inside a folder the load case has no superposition or group choice of its own, so joining
      // or leaving one needs the whole panel redrawn, not just the tree.
      l->folder = Find_Folder_By_Seq(s);
      int kept = Begin_Einw_Tree_Refresh(&l->tree_item);
      Show_Load_Case_Panel(l);
      End_Einw_Tree_Refresh(kept);
      break;
    }
  }
}

void eigenwert_hint(void) {
  Init_Message();
  for (const char* line :
       {"Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:", " ",
        "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,",
        "mit der die Auswirkung des Kriechens beim Knicknachweis berücksichtigt",
        "werden kann. Wir empfehlen stattdessen, Kriechen über die Modifikation",
        "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu berücksichtigen.", " ",
        "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,",
        "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch für die",
        "Gebrauchtstauglichkeitsnachweise und berücksichtigt zudem den Schwindeinfluss.", " ",
        "Auf keinen Fall sollten beide Ansätze gleichzeitig verwendet werden!"})
    Fill_Message(line);
  Draw_Message();
}

// Rebuilds the whole collective from the table after an edit in either column. The old array is
// released and pointer and count are reset first, so an empty table or a failed allocation leaves
// a consistent empty collective. The new array is attached only once it is filled.
void take_load_collective(Imperfection* imp) {
  const int n = Inquire_Tabel_Length(ic.table);
  Free_Memory(__FILE__, __LINE__, "Imperfection_Lkom_Entry", imp->lkom);
  imp->lkom = nullptr;
  imp->lkom_count = 0;
  if (n <= 0) return;
  auto* entries = static_cast<Imperfection_Lkom_Entry*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "Imperfection_Lkom_Entry", n, sizeof(Imperfection_Lkom_Entry)));
  if (!entries) return;
  for (int k = 0; k < n; ++k) {
    // A new row's 0 names no load case, and the check says so: the number
    // is held to 0..2147483647.
    entries[k].load_case_number = Clamp_Panel_Number(Get_Doub_Column_of_Tabel(ic.case_column, k), 0);
    entries[k].factor = Get_Doub_Column_of_Tabel(ic.factor_column, k);
    // The limited number goes back into the table, so the user sees the value that was stored: an
    // entry of -5 turns into 0 in both places.
    Fill_Doub_Column_of_Tabel(ic.case_column, k, entries[k].load_case_number);
  }
  imp->lkom = entries;
  imp->lkom_count = n;
}

void imperfection_event(int code) {
  Imperfection* imp = load_structure.imperfection_current;
  if (!imp) return;
  switch (code) {
    case 39:
      if (Take_Einw_Panel_Number(&iv.number, &imp->number, ic.number)) {
        Sort_Imperfections_By_Number();
        refresh_tree(&imp->tree_item);
      }
      break;
    case 40:
      if (Take_Einw_Panel_Name(iv.name, imp->name, EINW_NAME_LENGTH, ic.name)) refresh_tree(&imp->tree_item);
      break;
    case 41:
      // The type decides whether the eigenform, eccentricity, creep and table fields are usable,
      // so the panel is shown again before the hint appears. The flag in einw_sheet keeps the hint
      // from coming up again on later changes of type.
      imp->type = iv.type;
      Show_Imperfection_Panel(imp);
      if (iv.type == IMPERFECTION_EIGENVALUE && !einw_sheet.eigenwert_hint_shown) {
        eigenwert_hint();
        einw_sheet.eigenwert_hint_shown = 1;
      }
      break;
    case 44:
      // The eigenform is held to at least 1 and copied back into the bound variable, so an entry
      // of 0 becomes 1 in the record and in the field's variable.
      imp->eigenform = Clamp_Panel_Number(iv.eigenform, 1);
      iv.eigenform = imp->eigenform;
      break;
    case 45: imp->eccentricity = iv.eccentricity; break;
    case 46: imp->creep = iv.creep; break;
    case 47: take_load_collective(imp); break;
  }
}

}  // namespace

intptr_t Get_Object_Panel_Name_Field(int panel) {
  switch (panel) {
    case EINW_PANEL_FOLDER: return fc.name;
    case EINW_PANEL_LOAD_CASE: return lc.name;
    case EINW_PANEL_IMPERFECTION: return ic.name;
    default: return 0;
  }
}

// The ranges must match the return codes passed when the controls are added. Codes in the gaps,
// 33, 37, 38, 42 and 43, and those outside 24..47 are ignored, so a new control needs its code
// admitted here as well as in its handler.
void Handle_Object_Panel_Event(int code) {
  if (code >= 24 && code <= 28)
    folder_event(code);
  else if ((code >= 29 && code <= 32) || (code >= 34 && code <= 36))
    load_case_event(code);
  else if ((code >= 39 && code <= 41) || (code >= 44 && code <= 47))
    imperfection_event(code);
}

// Lists the folders of one action and stores each one's place in seq, which the callers and
// Find_Folder_By_Seq rely on until the next call. Place 0 is the entry for no folder. With folders
// A, C and D of the action and C below the excluded one, A gets 1, C gets 0 and D gets 2; the
// result is 3, the number of entries. The numbering and the text buffer are shared by the folder
// and load-case panels.
int Fill_Folder_Choice_List(intptr_t list, const Load_Case_Folder* excluded, const Einw* einw) {
  Truncate_Stringlist_of_PS(list, 0, 10);
  Resize_Stringlist_of_PS(list, load_structure.folder_count);
  Fill_Stringlist_of_PS(list, Nearest_Color_Index(0, 170, 0), "kein Lastfallordner");
  // Which folders lie below the excluded one is decided once for the list,
  // in one walk: a deep chain costs no walk up from every folder.
  if (excluded) Mark_Folder_Subtree(excluded);
  int n = 1, used = 0;
  for (Load_Case_Folder* f = load_structure.folder_head; f; f = f->next) {
    const bool below_excluded = excluded && In_Marked_Folder_Subtree(f);
    // The place is cleared before any test, so a folder left out can't keep one from an earlier
    // list. For the same reason a full buffer leads to continue rather than break: the folders
    // after it still need clearing.
    f->seq = 0;
    if (used > CHOICE_TEXT_LIMIT) continue;  // not listed: no place of its own
    if (f->einw != einw || below_excluded) continue;
    f->seq = n++;
    char* at = folder_texts + used;
    int written = std::snprintf(at, static_cast<std::size_t>(CHOICE_TEXT_SIZE - used), "%s", f->name);
    Fill_Stringlist_of_PS(list, BLACK_CI, at);
    used += written + 1;
  }
  return n;
}

// ---- texts that need room in the font

namespace {

// These texts are kept in arrays because they are used twice: Object_Panels_Extra_Width measures
// them and the Show functions draw them. Changing a text here keeps both in step; changing a
// position in a Show function does not.
const char* const folder_kind_lines[2] = {"alle Elemente der nächsten Ebene in diesem",
                                          "Ordner verhalten sich überlagerungstechnisch"};
const char* const folder_extreme_lines[2] = {"Dieser Ordner entspricht einer Extremierung",
                                             "seiner Elemente und ist vom Typ"};
const char* const bridge_load_case_note[4] = {"Ein Lastfall, der keinem brückenbau-",
                                              "spezifischen Lastfallordner zugeordnet",
                                              "ist, kann bei den Nachweisen nicht", "berücksichtigt werden!"};
struct Panel_Line {
  int x, y;
  const char* text;
};
// The imperfection's texts; the dotted ones lead to the fields at x 476.
const Panel_Line imperfection_lines[] = {{276, 199, "Knickform zur Berücksichtigung"},
                                         {276, 213, "des Kriechens im Stahlbetonbau"},
                                         {276, 243, "ausgewählte Eigenform  . . . . . . ."},
                                         {276, 267, "zusätzliche Ausmitte für"},
                                         {276, 280, "Knickfigur in m  . . . . . . . . . . . . . ."},
                                         {276, 303, "Kriechzahl für Dauerlast . . . . . . ."},
                                         {276, 385, "Lastkollektiv, das"},
                                         {276, 399, "die kriecherzeugende"},
                                         {276, 413, "Dauerlast repräsentiert"}};

}  // namespace

// Returns how many pixels the panels must grow so that the longest text still fits, or 0 if all
// do. For each text it takes start plus width plus a gap of 10, less the limit. "Lastfalltyp:"
// starts at 277 and must end by 350, so a width of 63 needs nothing and a width of 80 needs 17.
int Object_Panels_Extra_Width(void) {
  const int gap = 10;
  int need = 0;
  auto before = [&](int x, const char* text, int until) {
    need = std::max(need, x + Get_Text_Width_in_Font(text, 0x1000) + gap - until);
  };
  for (const char* line : folder_kind_lines) before(272, line, 537);
  before(272, folder_extreme_lines[0], 537);
  before(272, folder_extreme_lines[1], 468);  // "additiv" follows
  for (const char* line : bridge_load_case_note) before(277, line, 537);
  for (const Panel_Line& line : imperfection_lines)
    if (line.x < 341) before(line.x, line.text, line.y >= 240 && line.y <= 310 ? 476 - 8 : 537);
  before(277, "Lastfalltyp:", 350);  // the superposition list follows
  // A group's button shows its whole entry, the prefix and a name as long
  // as the record holds.
  const std::string widest_group = std::string("A: ") + std::string(ALT_GROUP_NAME_LENGTH, 'W');
  before(294, widest_group.c_str(), 537);
  return need;
}

// ---- folder panel

void Add_Folder_Panel_Controls(int pa, int pb) {
  fc.name = Add_Text_to_PS(pa + 272, pb + 101, 0, 24, fv.name, FOLDER_NAME_LENGTH);
  fc.action = Add_Stringlist_to_PS(pa + 272, pb + 164, 0, 25, 29, 10, LIST_CAPACITY, &fv.action_choice);
  fc.parent = Add_Stringlist_to_PS(pa + 272, pb + 210, 0, 27, 29, 10, LIST_CAPACITY, &fv.parent_choice);
  fc.kind = Add_Stringlist_to_PS(pa + 272, pb + 300, 0, 26, 29, 10, LIST_CAPACITY, &fv.kind_choice);
  const Einw_Editor_Args& args = einw_sheet.args;
  // Kinds are added in the order of args.folder_kinds, so the chosen place can serve directly as
  // an index when event 26 arrives.
  for (int k = 0; k < args.folder_kind_count; ++k) Fill_Stringlist_of_PS(fc.kind, BLACK_CI, folder_kind_name(args.folder_kinds[k]));
  fv.kind_choice = Find_Allowed_Value(args.folder_kinds, args.folder_kind_count, fv.kind_value);
  if (fv.kind_choice < 0) fv.kind_choice = 0;
  fc.bridge_type = Add_Stringlist_to_PS(pa + 272, pb + 350, 0, 28, 29, 13, LIST_CAPACITY, &fv.bridge_type);
  for (const char* name : bridge_folder_type_names) Fill_Stringlist_of_PS(fc.bridge_type, BLACK_CI, name);
  // Activity 0 switches a control off while its panel is not shown, 1 makes it usable and -1
  // leaves it visible but greyed. The controls start switched off until a folder is shown.
  for (intptr_t control : {fc.name, fc.action, fc.parent, fc.kind, fc.bridge_type}) Change_Activity_PS(control, 0);
  Clear_Einw_Panel_Area(478);
  load_structure.folder_current = nullptr;
}

void Show_Folder_Panel(Load_Case_Folder* f) {
  if (!f) return;
  Hide_Other_Einw_Panels(EINW_PANEL_FOLDER);
  const Einw_Editor_Args& args = einw_sheet.args;
  Set_Padded_Name(fv.name, f->name, FOLDER_NAME_LENGTH);
  fv.action_choice = Einw_Panel_Position(f->einw);
  // A kind that isn't allowed is replaced on the panel by the first allowed one, or by -1 if there
  // is none. Only the panel variable changes; f->kind keeps its value until the user picks a kind.
  if (Find_Allowed_Value(args.folder_kinds, args.folder_kind_count, f->kind) >= 0)
    fv.kind_value = f->kind;
  else
    fv.kind_value = args.folder_kind_count > 0 ? args.folder_kinds[0] : -1;
  fv.kind_choice = Find_Allowed_Value(args.folder_kinds, args.folder_kind_count, fv.kind_value);
  if (fv.kind_choice < 0) fv.kind_choice = 0;
  fv.bridge_type = f->bridge_type;

  Clear_Einw_Panel_Area(478);
  Draw_Einw_Panel_Frame();
  fill_action_list(fc.action);
  Fill_Folder_Choice_List(fc.parent, f, f->einw);
  // This has to follow Fill_Folder_Choice_List, which has just renumbered the folders; read
  // earlier, seq would be the place in some previous list.
  fv.parent_choice = f->parent ? f->parent->seq : 0;
  Change_Activity_PS(fc.name, 1);
  Change_Activity_PS(fc.action, 1);
  Change_Activity_PS(fc.parent, 1);
  // Under this norm the panel treats every folder as bridge-specific, whatever f->kind holds: the
  // kind list is greyed and a fixed text names the kind. It must come before the bridge type list
  // is switched, since that depends on kind_value.
  if (load_structure.norm_type == NORM_DIN_1072_BRIDGES) {
    fv.kind_value = FOLDER_BRIDGE;
    Change_Activity_PS(fc.kind, -1);
    Einw_Panel_Text(280, 313, "brückenbauspezifisch");
  } else {
    Change_Activity_PS(fc.kind, 1);
  }
  Change_Activity_PS(fc.bridge_type, fv.kind_value == FOLDER_BRIDGE ? 1 : 0);

  Einw_Panel_Text(272, 92, "Lastfallordnerbezeichnung");
  Einw_Panel_Separator(132);
  Einw_Panel_Text(272, 156, "gehört zur Einwirkung");
  Einw_Panel_Text(272, 202, "in Lastfallordner");
  Einw_Panel_Separator(241);
  Einw_Panel_Text(272, 274, folder_kind_lines[0]);
  Einw_Panel_Text(272, 290, folder_kind_lines[1]);
  if (fv.kind_value == FOLDER_BRIDGE) Einw_Panel_Text(272, 340, "und sind vom Typ");
  Einw_Panel_Separator(400);
  Einw_Panel_Text(272, 420, folder_extreme_lines[0]);
  Einw_Panel_Text(272, 435, folder_extreme_lines[1]);
  // Only a folder without a parent states its own way of combining. Otherwise the panel points to
  // the parent by name and picture; the picture needs the panel's origin added and is drawn only
  // while the sheet is running.
  if (!f->parent) {
    Einw_Panel_Bold_Text(468, 435, "additiv");
  } else {
    Einw_Panel_Text(272, 456, "siehe");
    Einw_Panel_Text(337, 456, f->parent->name);
    if (drawing())
      Draw_TreeViewImage(Get_Einw_Tree_Image(EINW_PICTURE_FOLDER), a() + 321, b() + 451, GetKAVColor(-1));
  }
  load_structure.folder_current = f;
  // The three ids are action, load case and imperfection, with -1 for what is not selected. A
  // folder has no id of its own here, so only its action is remembered.
  Remember_Einw_Selection(f->einw ? f->einw->id : -1, -1, -1);
  einw_sheet.delete_locked = (args.flags & EINW_ARG_NO_NEW_FOLDERS) != 0;
}

void Hide_Folder_Panel(void) {
  for (intptr_t control : {fc.name, fc.action, fc.parent, fc.kind, fc.bridge_type}) Change_Activity_PS(control, 0);
  Clear_Einw_Panel_Area(478);
  load_structure.folder_current = nullptr;
}

// ---- load-case panel

void Add_Load_Case_Panel_Controls(int pa, int pb) {
  lc.number = Add_Float_to_PS(pa + 272, pb + 101, 0, 29, &lv.number, 4, "%4.0f");
  lc.name = Add_Text_to_PS(pa + 328, pb + 101, 0, 30, lv.name, EINW_NAME_LENGTH);
  lc.action = Add_Stringlist_to_PS(pa + 272, pb + 164, 0, 31, 29, 10, LIST_CAPACITY, &lv.action_choice);
  // Places passed through Einw_Panel_X belong to controls that stand to the right of a text and
  // may have to move when the panel is widened; the plain offsets stay at the left edge.
  lc.no_action = Add_Logical_Button_to_PS(pa + Einw_Panel_X(488), pb + 145, 0, 32, &lv.no_action, nullptr, 0, CHBOX_BUTTON_LAYOUT,
                                          CHBOX_BUTTON_LAYOUT);
  lc.folder = Add_Stringlist_to_PS(pa + 272, pb + 210, 0, 36, 29, 10, LIST_CAPACITY, &lv.folder_choice);
  lc.superposition = Add_Stringlist_to_PS(pa + Einw_Panel_X(350), pb + 257, 0, 34, 10, 10, LIST_CAPACITY, &lv.superposition_choice);
  const Einw_Editor_Args& args = einw_sheet.args;
  for (int k = 0; k < args.superposition_count; ++k)
    Fill_Stringlist_of_PS(lc.superposition, BLACK_CI, superposition_name(args.superpositions[k]));
  const int grey = Einw_Inactive_Grey();
  // All group buttons share lv.group and code 35, and g is the value a button stands for. They are
  // 16 pixels apart, so group 3 sits at 308 + 32 = 340. The names are stored from index 0, hence g
  // - 1.
  for (int g = 1; g <= ALT_GROUP_COUNT; ++g) {
    lc.group[g] = Add_Alternativ_Button_to_PS(pa + 276, pb + 308 + 16 * (g - 1), 0, 35, 4, g, nullptr,
                                              RADIO_BUTTON_LAYOUT, &lv.group);
    Add_Connected_Text_to_Button_of_PS(lc.group[g], pa + 294, pb + 319 + 16 * (g - 1),
                                       load_structure.alt_group_names[g - 1].text, 0x1000, 0, BLACK_CI, grey);
  }
  for (intptr_t control : {lc.number, lc.name, lc.action, lc.no_action, lc.folder, lc.superposition})
    Change_Activity_PS(control, 0);
}

void Show_Load_Case_Panel(Load_Case* l) {
  if (!l) return;
  Hide_Other_Einw_Panels(EINW_PANEL_LOAD_CASE);
  const Einw_Editor_Args& args = einw_sheet.args;
  lv.number = l->number;
  Set_Padded_Name(lv.name, l->name, EINW_NAME_LENGTH);
  lv.action_choice = Einw_Panel_Position(l->einw);
  lv.no_action = l->einw ? 0 : 1;
  // As with the folder kind, a superposition that isn't allowed is only replaced for display, and
  // the record is left alone.
  if (Find_Allowed_Value(args.superpositions, args.superposition_count, l->superposition) >= 0)
    lv.superposition_value = l->superposition;
  else
    lv.superposition_value = args.superposition_count > 0 ? args.superpositions[0] : -1;
  lv.superposition_choice = Find_Allowed_Value(args.superpositions, args.superposition_count, lv.superposition_value);
  if (lv.superposition_choice < 0) lv.superposition_choice = 0;
  lv.group = l->alt_group;

  Clear_Einw_Panel_Area(478);
  Draw_Einw_Panel_Frame();
  fill_action_list(lc.action);
  Fill_Folder_Choice_List(lc.folder, nullptr, l->einw);
  lv.folder_choice = l->folder ? l->folder->seq : 0;

  const bool with_einw = l->einw != nullptr;
  const bool bridges = load_structure.norm_type == NORM_DIN_1072_BRIDGES;
  Change_Activity_PS(lc.number, 1);
  Change_Activity_PS(lc.name, 1);
  // When load cases need an action, the box is greyed as soon as there is one, so it can't be
  // taken away. A load case still without an action keeps a usable box, the way to give it one.
  Change_Activity_PS(lc.no_action, (args.flags & EINW_ARG_LOAD_CASES_NEED_EINW) && with_einw ? -1 : 1);
  Change_Activity_PS(lc.action, with_einw ? 1 : -1);
  Change_Activity_PS(lc.folder, (args.flags & EINW_ARG_NO_NEW_FOLDERS) ? -1 : with_einw ? 1 : -1);
  // Bridges and membership in a folder come first and remove the list altogether, as the folder
  // then settles the combination. Otherwise it is usable with an action and greyed without one.
  int superposition_state = bridges || (with_einw && l->folder) ? 0 : with_einw ? 1 : -1;
  Change_Activity_PS(lc.superposition, superposition_state);
  int group_state = -1;
  // Groups matter only for a load case combined alternatively outside a folder. With an action and
  // no folder, an alternative one gets usable buttons and an additive one greyed buttons; in a
  // folder or under the bridge norm they are switched off.
  if (bridges)
    group_state = 0;
  else if (with_einw)
    group_state = l->folder ? 0 : lv.superposition_value == SUPERPOSITION_ALTERNATIVE ? 1 : -1;
  for (int g = 1; g <= ALT_GROUP_COUNT; ++g) Change_Activity_PS(lc.group[g], group_state);

  Einw_Panel_Text(272, 92, "Lastfall   (Nummer und Bezeichnung)");
  // The first word is drawn a second time one pixel further right, which makes it look bold
  // against the rest of the heading.
  Einw_Panel_Text(273, 92, "Lastfall");
  Einw_Panel_Separator(241);
  Einw_Panel_Separator(132);
  Einw_Panel_Text(272, 156, "gehört zur Einwirkung");
  Einw_Panel_Text(272, 202, "in Lastfallordner");
  Einw_Panel_Text(506, 156, "keine");
  if (with_einw && l->folder) {
    Einw_Panel_Text(277, 268, "Lastfalltyp siehe Ordner");
    Einw_Panel_Text(307, 290, l->folder->name);
    if (drawing())
      Draw_TreeViewImage(Get_Einw_Tree_Image(EINW_PICTURE_FOLDER), a() + 292, b() + 285, GetKAVColor(-1));
  } else if (bridges) {
    for (int k = 0; k < 4; ++k) Einw_Panel_Text(277, 271 + 17 * k, bridge_load_case_note[k]);
  } else {
    Einw_Panel_Text(277, 271, "Lastfalltyp:");
    Einw_Panel_Text(277, 301, "Gruppenzuordnung");
  }
  load_structure.load_case_current = l;
  Remember_Einw_Selection(with_einw ? l->einw->id : -1, l->id, -1);
  // Deleting is locked either for load cases in general, by the flag, or for the one protected
  // load case.
  einw_sheet.delete_locked =
      (args.flags & EINW_ARG_NO_NEW_LOAD_CASES) || l->id == einw_editor_settings.protected_load_case_id;
}

void Hide_Load_Case_Panel(void) {
  for (intptr_t control : {lc.number, lc.name, lc.action, lc.no_action, lc.folder, lc.superposition})
    Change_Activity_PS(control, 0);
  for (int g = 1; g <= ALT_GROUP_COUNT; ++g) Change_Activity_PS(lc.group[g], 0);
  Clear_Einw_Panel_Area(478);
  load_structure.load_case_current = nullptr;
}

// ---- imperfection panel

void Add_Imperfection_Panel_Controls(int pa, int pb) {
  ic.number = Add_Float_to_PS(pa + 272, pb + 101, 0, 39, &iv.number, 4, "%4.0f");
  ic.name = Add_Text_to_PS(pa + 328, pb + 101, 0, 40, iv.name, EINW_NAME_LENGTH);
  // The two type choices side by side, each behind the one before.
  const int manual_x = Einw_Panel_X(383);
  ic.manual = Add_Alternativ_Button_to_PS(pa + manual_x, pb + 145, 0, 41, 5, 1, nullptr, CHBOX_BUTTON_LAYOUT, &iv.type);
  Add_Aligned_Connected_Text_to_Button_of_PS(ic.manual, pa + manual_x + 18, pb + 156, "manuell", 0x1000, 0, BLACK_CI,
                                             BLACK_CI, 0);
  // The second choice normally starts at 458 but moves right if the font makes the first label
  // longer. With the first button at 383, a label 50 wide ends at 383 + 18 + 50 + 4 = 455 and 458
  // holds; one 60 wide pushes the button to 465.
  const int eigen_x = std::max(Einw_Panel_X(458), manual_x + 18 + Get_Text_Width_in_Font("manuell", 0x1000) + 4);
  ic.eigenvalue = Add_Alternativ_Button_to_PS(pa + eigen_x, pb + 145, 0, 41, 5, 2, nullptr, CHBOX_BUTTON_LAYOUT, &iv.type);
  Add_Aligned_Connected_Text_to_Button_of_PS(ic.eigenvalue, pa + eigen_x + 18, pb + 156, "Eigenwert", 0x1000, 0,
                                             BLACK_CI, BLACK_CI, 0);
  ic.eigenform = Add_Float_to_PS(pa + Einw_Panel_X(476), pb + 230, 0, 44, &iv.eigenform, 5, "%5.0f");
  ic.eccentricity = Add_Float_to_PS(pa + Einw_Panel_X(476), pb + 260, 0, 45, &iv.eccentricity, 5, "%5.2f");
  ic.creep = Add_Float_to_PS(pa + Einw_Panel_X(476), pb + 290, 0, 46, &iv.creep, 5, "%5.2f");
  ic.table = Add_Tabel_to_PS(nullptr, 8, -1);
  ic.case_column = Add_Doub_Column_to_Tabel(ic.table, pa + Einw_Panel_X(420), pb + 347, 4, "%4.0f", 0.0);
  ic.factor_column = Add_Doub_Column_to_Tabel(ic.table, pa + Einw_Panel_X(476), pb + 347, 5, "%5.3f", 1.0);
  // Both columns report the same code, so a change in either makes take_load_collective read all
  // rows again.
  Set_Tabel_Column_ReturnCode(ic.case_column, 47);
  Set_Tabel_Column_ReturnCode(ic.factor_column, 47);
  for (intptr_t control : {ic.number, ic.name, ic.manual, ic.eigenvalue, ic.eigenform, ic.eccentricity, ic.creep,
                           ic.case_column, ic.factor_column})
    Change_Activity_PS(control, 0);
}

void Show_Imperfection_Panel(Imperfection* imp) {
  if (!imp) return;
  const int grey = Einw_Inactive_Grey();
  Hide_Other_Einw_Panels(EINW_PANEL_IMPERFECTION);
  iv.number = imp->number;
  Set_Padded_Name(iv.name, imp->name, EINW_NAME_LENGTH);
  iv.aux_value = imp->aux_value;
  iv.type = imp->type;
  iv.eigenform = imp->eigenform;
  iv.eccentricity = imp->eccentricity;
  iv.creep = imp->creep;

  Clear_Einw_Panel_Area(478);
  Draw_Einw_Panel_Frame();
  const int types = load_structure.imperfection_types;
  const bool eigen = imp->type == IMPERFECTION_EIGENVALUE;
  Change_Activity_PS(ic.number, 1);
  Change_Activity_PS(ic.name, 1);
  // Each bit of the mask permits one type: 0x1 the button with value 1, 0x2 the button with value
  // 2. A type that isn't permitted stays visible but greyed.
  Change_Activity_PS(ic.manual, (types & 0x1) ? 1 : -1);
  Change_Activity_PS(ic.eigenvalue, (types & 0x2) ? 1 : -1);
  for (intptr_t control : {ic.eigenform, ic.eccentricity, ic.creep}) Change_Activity_PS(control, eigen ? 1 : -1);
  // The table is shared by all imperfections, so the rows of the one shown before are removed
  // first; a shorter collective would otherwise leave old rows at the end.
  Destroy_Tabel_Contents(ic.table);
  for (int k = 0; k < imp->lkom_count && imp->lkom; ++k) {
    Fill_Doub_Column_of_Tabel(ic.case_column, k, imp->lkom[k].load_case_number);
    Fill_Doub_Column_of_Tabel(ic.factor_column, k, imp->lkom[k].factor);
  }
  Re_Check_Tabel(ic.table);
  Change_Activity_PS(ic.case_column, eigen ? 1 : -1);
  Change_Activity_PS(ic.factor_column, eigen ? 1 : -1);

  Draw_Einw_Panel_Frame();
  Einw_Panel_Separator(174);
  Einw_Panel_Separator(132);
  Einw_Panel_Text(272, 92, "Imperfektion   (Nummer und Bezeichnung)");
  Einw_Panel_Text(273, 92, "Imperfektion");
  Einw_Panel_Text(272, 156, "Imperfektionstyp");
  const int colour = eigen ? BLACK_CI : grey;
  // The texts stay on the panel for the manual type too, but grey like their fields, so the layout
  // doesn't change with the type.
  for (const Panel_Line& line : imperfection_lines) Einw_Panel_Coloured_Text(line.x, line.y, line.text, colour);
  // The column heads centred over their columns (4 and 5 characters wide).
  const struct {
    int x, characters;
    const char* text;
  } heads[] = {{420, 4, "Lastfall"}, {476, 5, "Faktor"}};
  for (const auto& head : heads) {
    // A column is taken as 8 pixels per character plus 8. Without extra width, the one at 420 has
    // its centre at 420 + 40 / 2 = 440, and a head 50 wide starts at 415. Einw_Panel_X has already
    // moved the centre, so the extra width is taken off again for the text call.
    int centre = Einw_Panel_X(head.x) + (head.characters * 8 + 8) / 2;
    Einw_Panel_Coloured_Text(centre - Get_Text_Width_in_Font(head.text, 0x1000) / 2 - Einw_Panel_Extra_Width(), 337,
                             head.text, colour);
  }
  load_structure.imperfection_current = imp;
  Remember_Einw_Selection(-1, -1, imp->id);
  einw_sheet.delete_locked =
      (einw_sheet.args.flags & EINW_ARG_NO_NEW_IMPERFECTIONS) || imp->id == einw_editor_settings.protected_imperfection_id;
}

void Hide_Imperfection_Panel(void) {
  for (intptr_t control : {ic.number, ic.name, ic.manual, ic.eigenvalue, ic.eigenform, ic.eccentricity, ic.creep,
                           ic.case_column, ic.factor_column})
    Change_Activity_PS(control, 0);
  Clear_Einw_Panel_Area(478);
  // Clearing the current imperfection makes imperfection_event ignore anything that still arrives
  // from these controls.
  load_structure.imperfection_current = nullptr;
}
