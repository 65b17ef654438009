// The built-in national-annex sets that the program ships in %DATA%/NAD:
// "Standard.NAD" (the recommended values of the Eurocodes, shown as
// "EC-Standardparameter") and "Deutschland.NAD" (the German national
// annexes: DIN EN 1990/NA, DIN EN 1992-1-1/NA, DIN EN 1993-1-1/NA,
// DIN EN 1995-1-1/NA, DIN EN 1996-1-1/NA, DIN EN 1999-1-1/NA).
// tools/nad_make_data writes them; a test checks that the shipped files are
// what the writer gives.
#pragma once

#include "nad/nad_record.h"

// Recommended values: the store's defaults.
void Set_NAD_Standard_Set(NAD_Record* record);
// German national annexes: variant 1 of every part.
void Set_NAD_Germany_Set(NAD_Record* record);
// Writes both files into <data_folder>/NAD; 0 success, 1 failure.
int Write_Builtin_NAD_Files(const char* data_folder);
