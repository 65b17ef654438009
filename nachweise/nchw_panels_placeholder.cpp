// PLACEHOLDER until the editor's panels are built: showing a panel only
// makes its object current. Replace this file with the panels.
#include "nachweise/nchw_panels.h"

#include "nachweise/nchw_editor.h"

void Show_Extr_Panel(Extr* extr) {
  current_nchw = nullptr;
  current_lkom = nullptr;
  current_gen_rule = nullptr;
  current_extr = extr;
}
void Show_Nchw_Panel(Nchw* nchw) {
  current_extr = nullptr;
  current_lkom = nullptr;
  current_gen_rule = nullptr;
  current_nchw = nchw;
}
void Show_Lkom_Panel(Lkom* lkom) {
  current_nchw = nullptr;
  current_extr = nullptr;
  current_gen_rule = nullptr;
  current_lkom = lkom;
}
void Show_Gen_Rule_Panel(Lkom_Gen_Rule* rule) {
  current_nchw = nullptr;
  current_extr = nullptr;
  current_lkom = nullptr;
  current_gen_rule = rule;
}
