#include "common/error_boxes.h"
#include "platform/kav_win.h"

namespace {
int show(const char* text, int code) {
  Init_Message();
  Fill_Message(text);
  Draw_Message();
  return code;
}
}  // namespace

int Show_Read_Error(void) { return show("Lesefehler !!!", 101); }
int Show_Write_Error(void) { return show("Schreibfehler !!!", 102); }
int Show_Data_Error(void) { return show("Datenfehler !!!", 103); }
