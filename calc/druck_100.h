// The print-control sheet "AUSDRUCKSTEUERUNG" and the preliminary remarks
// of the listing.
#pragma once
#include <cstdio>

struct Print_Control_Settings;

// Runs the sheet on the settings: 1 when the user confirmed (the settings
// hold the new values), 0 when cancelled (the settings stay, except for
// what the remarks editor stored: see below). The remarks button opens the
// editor on the remarks of the wall model of the run (wall_model.remarks).
int Edit_Print_Control(Print_Control_Settings* settings);
// The same with the remarks text of the caller (*remarks owned, heap or
// null). Opening the remarks editor first stores the switches edited so far
// into the settings; the edited remarks stay even when the sheet is then
// cancelled.
int Edit_Print_Control_with_Remarks(Print_Control_Settings* settings, char** remarks);
// Copies the sheet's edit values into the settings (direction selector: 0
// both directions, 1 first, 2 second); returns settings.
Print_Control_Settings* Store_Print_Control(Print_Control_Settings* settings);
// The paragraph "Vorbemerkungen" with the remarks wrapped to the current
// comment line width; nothing when the listing or the text is missing or
// the text is empty.
void Print_Preliminary_Remarks(std::FILE* listing, const char* remarks);
// Wraps the remarks in place as the sheet shows them (lines longer than 110
// characters broken at their last blank within the first 110) and gives the
// number of line breaks (0 for none).
int Wrap_Remarks_Lines(char* remarks);
