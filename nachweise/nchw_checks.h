// Consistency checks of the verifications against the current actions, load
// cases, imperfections and verification objects. Each check writes one line
// per finding into a view area, from the running position *y on, and
// returns how many it found; a check without a finding writes its status
// line ("Nachweise ✓", ...) instead. A negative area number counts without
// showing anything.
//
// Lines: warnings bold (0x11000) black, messages normal (4096) black,
// status lines normal in green (0, 120, 0), hints small (4098) in pale blue
// (30, 160, 180).
#pragma once

constexpr int NCHW_CHECK_WARNING_FONT = 0x11000;
constexpr int NCHW_CHECK_MESSAGE_FONT = 4096;
constexpr int NCHW_CHECK_HINT_FONT = 4098;

int Check_Nchw_States(int area, int* y);
int Check_Extr_Tables(int area, int* y);
int Check_Lkom_Tables(int area, int* y);
int Check_Nchw_Objects(int area, int* y);
// The four checks in this order, then the load-collective limit warning;
// the sum of the four counts.
int Check_All_Nchw(int area, int* y);
// The sheet "Überpüfung des aktuellen Zustandes" with the legend and the
// four checks; it keeps its centre for the run and changes no data.
void Show_Nchw_Check_Sheet(void);
