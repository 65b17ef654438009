// The module's main sheet with its event loop: the wall drawing with
// geometry, support and element type, the code selection with the
// national-annex button, and the dispatch of the eight main buttons to the
// sub-sheets; and the finish sheet "BEARBEITUNG BEENDEN".
#pragma once

// Set by the main sheet for the other sheets: the pixel pitch of rows in the
// design-loads and print-control sheets, and two colours of the design-loads
// sheet (nearest to (128, 64, 0) and to (4, 2, 252)).
extern int dialog_row_height;
extern int dialog_brown_colour, dialog_blue_colour;

// Runs on the start-up's full-screen sheet until the user finishes; the
// choice of the finish sheet: 1 save, 0 do not save. The sheet is ended.
int Edit_Wall_Main_Sheet(void);
// 1 save and finish, 0 finish without saving, -1 cancelled.
int Edit_Finish_Sheet(void);
