// The print-control sheet (first cut: the sheet is not shown yet and the
// user's choice counts as cancelled).
#include "calc/druck_100.h"

#include "frame/model_100.h"

int Edit_Print_Control_with_Remarks(Print_Control_Settings*, char**) { return 0; }
int Edit_Print_Control(Print_Control_Settings* settings) {
  return Edit_Print_Control_with_Remarks(settings, &wall_model.remarks);
}
Print_Control_Settings* Store_Print_Control(Print_Control_Settings* settings) { return settings; }
int Wrap_Remarks_Lines(char*) { return 0; }
