// Sheets that the main sheet opens and that live in other units: the
// design-loads sheet and the print-control sheet.
//
// PLACEHOLDER until their own headers land (frame/loads_sheet.h,
// calc/druck_100.h): then include those and delete this header and
// main_sheet_calls_placeholder.cpp.
#pragma once

struct Wall_Model;
struct Print_Control_Settings;

// 1 after OK (the model holds the new design values), 0 after BREAK.
int Edit_Design_Loads_Sheet(Wall_Model* model, int element_type);
// 1 when the user confirmed (the settings hold the new values), 0 cancelled.
int Edit_Print_Control(Print_Control_Settings* settings);
