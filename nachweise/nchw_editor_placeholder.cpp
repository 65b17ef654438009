// PLACEHOLDER until the verification editor's main sheet and tree are
// built: the editor's state exists, the sheet does not open (result 0), the
// tree and panel calls do nothing, the two small boxes are plain frames.
// Replace this file with the sheet.
#include "nachweise/nchw_editor.h"

#include "nachweise/nchw_model.h"
#include "common/view_area.h"
#include "platform/kav_win.h"

Nchw* current_nchw = nullptr;
Extr* current_extr = nullptr;
Lkom* current_lkom = nullptr;
Lkom_Gen_Rule* current_gen_rule = nullptr;
intptr_t nchw_tree = 0;
int nchw_tree_enabled = 0;
Tree_Image lkom_tree_image = {0, nullptr, 0, nullptr};

int Run_Nchw_Editor(Nchw_Editor_Args*) { return 0; }
void Build_Nchw_Tree(int) {}
void Clear_Nchw_Tree(int) {}
void Clear_Extr_Panel(void) { current_extr = nullptr; }
int Init_Lkom_Image_Colours(void) { return 0; }

namespace {
// 11 x 11 frames, two bytes a row.
const unsigned char box_frame_bits[22] = {0xff, 0xe0, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20,
                                          0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20,
                                          0x80, 0x20, 0x80, 0x20, 0xff, 0xe0};
const unsigned char box_tick_bits[22] = {0, 0, 0, 0, 0x00, 0x80, 0x01, 0x00, 0x02, 0x00, 0x44, 0x00,
                                         0x28, 0x00, 0x10, 0x00, 0, 0, 0, 0, 0, 0};
const Mono_Picture box_frame = {11, 11, 2, box_frame_bits};
const Mono_Picture box_tick = {11, 11, 2, box_tick_bits};
const Mono_Picture* const tick_layers[2] = {&box_frame, &box_tick};
const Mono_Picture* const empty_layers[1] = {&box_frame};
const unsigned char arrow_down_bits[22] = {0, 0, 0x04, 0x00, 0x04, 0x00, 0x04, 0x00, 0x04, 0x00,
                                           0x3f, 0x80, 0x1f, 0x00, 0x0e, 0x00, 0x04, 0x00, 0, 0, 0, 0};
const unsigned char arrow_up_bits[22] = {0, 0, 0x04, 0x00, 0x0e, 0x00, 0x1f, 0x00, 0x3f, 0x80,
                                         0x04, 0x00, 0x04, 0x00, 0x04, 0x00, 0x04, 0x00, 0, 0, 0, 0};
const unsigned char box_fill_bits[22] = {0xff, 0xe0, 0xff, 0xe0, 0xff, 0xe0, 0xff, 0xe0,
                                         0xff, 0xe0, 0xff, 0xe0, 0xff, 0xe0, 0xff, 0xe0,
                                         0xff, 0xe0, 0xff, 0xe0, 0xff, 0xe0};
const Mono_Picture arrow_down = {11, 11, 2, arrow_down_bits};
const Mono_Picture arrow_up = {11, 11, 2, arrow_up_bits};
const Mono_Picture box_fill = {11, 11, 2, box_fill_bits};
const Mono_Picture* const down_layers[3] = {&box_fill, &box_frame, &arrow_down};
const Mono_Picture* const up_layers[3] = {&box_fill, &box_frame, &arrow_up};
int down_colours[3] = {-1, -1, -1};
int up_colours[3] = {-1, -1, -1};
int tick_colours[2] = {-1, -1};
int empty_colours[1] = {-1};
}  // namespace

Tree_Image tick_box_image = {2, tick_colours, 0, tick_layers};
Tree_Image empty_box_image = {1, empty_colours, 0, empty_layers};
Tree_Image down_arrow_image = {3, down_colours, 0, down_layers};
Tree_Image up_arrow_image = {3, up_colours, 0, up_layers};
int (*nchw_type_filter)(int) = nullptr;
int nchw_no_new_gen_rules = 0;

int Init_Down_Arrow_Colours(void) {
  Keep_View_Area_Colour(&down_colours[0], 255, 255, 255, Nearest_Color_Index);
  Keep_View_Area_Colour(&down_colours[1], 0, 0, 0, Nearest_Color_Index);
  Keep_View_Area_Colour(&down_colours[2], 0, 0, 255, Nearest_Color_Index);
  return 0;
}
int Init_Up_Arrow_Colours(void) {
  Keep_View_Area_Colour(&up_colours[0], 255, 0, 0, Nearest_Color_Index);
  Keep_View_Area_Colour(&up_colours[1], 255, 0, 0, Nearest_Color_Index);
  Keep_View_Area_Colour(&up_colours[2], 255, 255, 255, Nearest_Color_Index);
  return 0;
}

int Init_Tick_Box_Colours(void) {
  Keep_View_Area_Colour(&tick_colours[0], 0, 0, 0, Nearest_Color_Index);
  Keep_View_Area_Colour(&tick_colours[1], 0, 0, 0, Nearest_Color_Index);
  return 0;
}
int Init_Empty_Box_Colours(void) {
  Keep_View_Area_Colour(&empty_colours[0], 192, 192, 192, Nearest_Color_Index);
  return 0;
}
