// Mouse and keys on a view area.
//
// Each sheet loops on Edit_Prop_Sheet and Handle_View_Area_Event (see
// view_area.h). One call handles one piece of input: it follows the mouse
// over hot spots and picture buttons (hover pass: cursor shapes, tooltips,
// the mouse-over picture), or handles one left click on the first item hit
// in list order (check and radio texts, links, hot spots, picture buttons,
// number and text fields, choice lists, the text editor), or turns a short
// key (ESC, Enter, F1 when the user settings switch them on) into its
// registered result.
//
// A field left with an exit key (Enter, Tab) hands on to the next enabled
// field in list order (the field chain), unless it was a choice whose value
// changed: the chain ends there, so that the sheet builds its page for the
// new choice before another field opens.
#pragma once

// 1 when the user changed a value, pressed a picture button, hit a hot spot
// or a link, cleared a link selection or a short key delivered its result;
// else 0 (also for a bad or free area and after the text editor ran).
// It never returns with the left button still down, except after the text
// editor (the click that left the editor is the sheet's).
int Handle_View_Area_Event(int area);
// One hover pass; returns when the user does something (press, wheel, a key,
// the mouse leaves the area, a sheet event) or the area's stop flag is set.
void Run_Hover_Pass(int area);
// Shows a tooltip below the mouse (text non-null and first_line non-zero;
// "\n" breaks lines) or removes the one shown.
void Show_Tooltip(const char* text, int first_line);
