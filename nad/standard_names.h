// Names and bibliography of the design standards by code number, the
// edition switches, and the program-version file.
//
// Codes used by the masonry listing: 9 DIN 1053-100, 22 EN 1996-1-1 (EC 6).
#pragma once

// Designation in one static buffer shared by all calls (overwritten by the
// next call); empty for a code without an entry and for codes above 34.
// Examples: (22, 1, 0) "EN 1996-1-1 (EC 6, 2.13)", (22, 1, 1) "EC 6 (2.13)",
// (9, 1, 0) "DIN 1053-100 (9.07)".
const char* Get_Standard_Name(unsigned int code, int with_edition, int short_form);

// Points lines[0..] (room for at least 6) at the bibliography lines of the
// standard, held in static buffers until the next call, and returns their
// number (0 to 6). The national-annex lines come only while the active set
// is "Deutschland". A code above 34 gives one empty line.
int Get_Standard_Bibliography(unsigned int code, const char* lines[]);

// Edition switches; a switch counts as set when it is not 0. The setters
// return the value stored.
int Set_Standard_Edition_Switch(int value);     // codes 1, 2, 5, 6, 7 (initial 1)
int Get_Standard_Edition_Switch(void);
int Set_EC3_New_Edition_Switch(int value);      // codes 12, 13: 2025 editions (initial 0)
int Get_EC3_New_Edition_Switch(void);
int Set_EC2_Fire_Prestandard_Switch(int value);  // code 10: ENV 1992-1-2 (initial 0)
int Get_EC2_Fire_Prestandard_Switch(void);

// Version text of the program in the folder %EXEC%/<program_folder>/VERSION
// (first line; a later "<nn" marker replaces its last two characters;
// control bytes dropped), held in a static buffer; null when EXEC is not set
// or the file does not open.
const char* Read_Program_Version(const char* program_folder);
