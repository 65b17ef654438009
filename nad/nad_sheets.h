// The sheets of the national-annex store: the selection sheet
// "Nationale Anwendungsdokumente" and the warning sheet "Warnung" shown when
// a wall model names a set that is no longer in the catalogue.
//
// PLACEHOLDER: the sheets are not built yet (nad_warning_placeholder.cpp).
#pragma once

// Runs the selection sheet, then applies the chosen set; the result of
// Apply_Active_NAD (1 loaded, 0 defaults only).
int Show_NAD_Selection_Sheet(void);
int Open_NAD_Selection_Sheet(void);
// Shows the warning that requested_name is missing and "Deutschland" is
// active; 1 when the user asked for the selection sheet, else 0.
int Show_NAD_Warning_Sheet(const char* requested_name);
