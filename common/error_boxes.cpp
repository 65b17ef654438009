#include "common/error_boxes.h"
#include "platform/kav_win.h"

namespace {
int show(const char* text, int code, const char* reason = nullptr) {
  Init_Message();
  Fill_Message(text);
  if (reason && *reason) Fill_Message(reason);
  Draw_Message();
  return code;
}
}  // namespace

int Show_Read_Error(void) { return show("Lesefehler !!!", 101); }
int Show_Write_Error(void) { return show("Schreibfehler !!!", 102); }
int Show_Data_Error(void) { return show("Datenfehler !!!", 103); }
int Show_Write_Error_Because(const char* reason) { return show("Schreibfehler !!!", 102, reason); }
int Show_Data_Error_Because(const char* reason) { return show("Datenfehler !!!", 103, reason); }
