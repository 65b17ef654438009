// The dialog "Generierung von Lastkollektiven": the settings of a
// load-collective generation rule on four registers (general settings,
// factors, load-case groupings, how the load cases act), the generator run
// on OK and the take-over sheet "Übernahmemodus", which creates the
// collectives at once or stores the rule for the calculation program.
//
// It expects the work lists and the generator's factor entries
// (Init_Gen_Factor_Entries) to be ready; the verification, its collectives
// and rules change only on the take-over sheet's OK.
#pragma once
#include <cstdint>

struct Nchw;
struct Lkom_Gen_Rule;
struct Gen_Item_List;

// The whole dialog for a rule, or for a new rule (null).
void Lkom_Generation_Dialog(Lkom_Gen_Rule* rule);
// The factor panel of the register "Faktorisierung" into the view area.
void Draw_Lkom_Factor_Panel(int area);
// 1 when the panel offers the design situation of the standard factors
// (DIN 1055-100 and Eurocode in the ultimate limit state, DIN 18800).
int Gen_Situation_Choice_Shown(void);
// Brings the design situation of the working state in line with what the
// panel allows (types that know only the accidental situation, situations
// without their actions, no choice at all); 1 when it changed.
int Settle_Gen_Design_Situation(void);
// Draws one item window (0 both states, 1 unfavourable, 2 favourable,
// 3 ungrouped, 4 and 5 the groupings k + 1 and k + 2) from its scroll offset.
void Draw_Gen_Window(int window);
// A press on an entry of the window: drag and drop into another window of
// the same register.
void Drag_Gen_Window_Item(int window);
// The grouping slider's position 0..3999: the pair k shown; 1 when k
// changed (the two grouping windows were redrawn).
int Scroll_Grouping_Pair(int position);
// Draw callback of an item window's scrollable area (data: the window).
void Draw_Gen_Window_Area(int unused, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                          intptr_t window);

// ---- the dialog's state (one dialog at a time)
constexpr int GEN_DIALOG_WINDOWS = 6;
struct Gen_Dialog_State {
  Nchw* nchw;        // the verification worked on
  Lkom_Gen_Rule* rule;  // the rule edited, null for a new one
  int rule_index;    // combination principle 0..3
  int limit_index;   // 0 ultimate, 1 serviceability
  int comb_index;    // combination type 0..2, or the gamma(G) variant
  int options[5];    // also without imperfection, several imperfections,
                     // imperfections +/-, leading unfavourable, main combinations
  int pair;          // grouping pair k: groupings k + 1 and k + 2
  int scroll[GEN_DIALOG_WINDOWS];
  int page;          // register 1..4
  int had_lkoms;     // the verification had collectives at OK
  // The take-over sheet's choice: 1 create the collectives now, 0 store the
  // rule; and its check box "delete the existing collectives first".
  int create_now;
  int delete_existing;
  // Screen geometry: the sheet's corner and each window's view.
  int x, y;
  int view[GEN_DIALOG_WINDOWS][4];
  intptr_t window_area[GEN_DIALOG_WINDOWS];
};
extern Gen_Dialog_State gen_dialog;
// The item list a window shows.
Gen_Item_List* Gen_Window_List(int window);

// The take-over sheet after a run; 1 when the user confirmed (the dialog
// then closes), 0 for Break (back to the settings).
int Lkom_Takeover_Sheet(void);
// Carries out the confirmed choice once the dialog's sheets are gone: the
// collectives move into the verification or the rule is stored; the
// grouping lists are freed and the editor's tree is rebuilt.
void Apply_Lkom_Takeover(void);
