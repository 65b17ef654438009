// The active national-annex set, the catalogue of sets and the accessors.
//
// One set is active for the whole run, in the global record active_nad,
// which stays at one address (the editor pages edit its parts in place).
// Every accessor first reads the application catalogue (once per run) and,
// when no set was chosen yet, activates "Deutschland".
//
// Sets: entry 0 "EC-Standardparameter" (%DATA%/NAD/Standard.NAD, flag 19),
// entry 1 "Deutschland" (%DATA%/NAD/Deutschland.NAD, flag 18), then the user
// sets %VEVU%/NADS/1.NAD, 2.NAD, ... (numbered without gaps).
#pragma once
#include <cstdio>

#include "nad/nad_record.h"

constexpr int NAD_CATALOGUE_SIZE = 300;

struct NAD_Catalogue {
  char* names[NAD_CATALOGUE_SIZE];  // heap copies
  int flag_indices[NAD_CATALOGUE_SIZE];
  int file_numbers[NAD_CATALOGUE_SIZE];  // 0 built-in, n > 0 user file n
  int count;
};

extern NAD_Record active_nad;
extern char* active_nad_name;  // null: nothing chosen yet
extern NAD_Catalogue nad_catalogue;
extern int ec1_definitions_pending;

// Rebuilds the catalogue (after the one-time migration of the legacy store).
// Returns active_nad_name, set to "Deutschland" when it was null; null when
// VEVU is not set (then only the built-in entries are listed).
const char* Build_NAD_Catalogue(void);
// Resets active_nad to defaults and loads the chosen set over them; a name
// not in the catalogue falls back to "Deutschland". 1 loaded, 0 defaults only.
int Apply_Active_NAD(void);
// Makes a set active by name (null: "Deutschland"). A name that is not in
// the catalogue activates "Deutschland" and shows the warning sheet, or in
// quiet mode writes one line to standard error instead. The name may be
// the store's own active name; it is compared as the catalogue spells
// names (cleaned, 27 characters).
int Set_Active_NAD_By_Name(const char* name);

// What keeps the annex data of this run from an EN 1996 design: the faults
// of the user's store and of the active set's file, and a gamma_M of
// masonry of the active set below 1.0 (checked on the record as it is now).
// Fills up to capacity texts (owned by the store, valid until the next
// change) and returns how many there are; 0: the set can be used.
int Get_NAD_Design_Faults(const char** texts, int capacity);
// 1 when the active set's file could not be read whole (its record then
// holds defaults where the file was not read).
int Is_Active_NAD_Unread(void);
// What follows the name of such a set wherever it is printed.
constexpr char NAD_UNREAD_MARK[] = " (nicht lesbar)";

const char* Get_Active_NAD_Name(void);
// The active name becomes a copy of name (null: empty), which may be the
// active name itself, cleaned as Blank_Unquotable_Bytes says and cut to the 27
// characters a set keeps; the record is not loaded (Apply_Active_NAD does
// that).
void Set_Active_NAD_Name(const char* name);
// The name itself for "Deutschland" and "EC-Standardparameter", else the
// name followed by " (benutzerdefiniert)"; for a set whose file could not
// be read, " (nicht lesbar)" behind that (static buffer, the name cut so that
// the suffixes fit; valid until the next call).
const char* Get_Active_NAD_Print_Name(void);
int Get_Active_NAD_Flag_Index(void);

EC0_Parameters* Get_NAD_EC0_Parameters(void);
EC1_Table_Set* Get_NAD_EC1_Tables(void);
EC2_Parameters* Get_NAD_EC2_Parameters(void);
EC3_Parameters* Get_NAD_EC3_Parameters(void);
EC5_Parameters* Get_NAD_EC5_Parameters(void);
EC6_Parameters* Get_NAD_EC6_Parameters(void);
EC9_Parameters* Get_NAD_EC9_Parameters(void);
int Get_NAD_Variant(void);

// The wall-model block "ACTIV_NADNAME": "\n\nACTIV_NADNAME\n«name»\n".
// The reader searches it from the start of the file and activates the name
// found there (no block, or no name: "Deutschland", silently).
int Read_Active_NAD_Name(std::FILE* f);
int Write_Active_NAD_Name(std::FILE* f);

// Writes active_nad to <path_stem>_EC2.NAD, through a temporary file that
// replaces the old one only when every write succeeded; 0 success, 1 failure.
int Write_NAD_EC2_File(const char* path_stem);
int Load_EC1_DIN_1055_Values(void);

// Quiet mode: no sheet is opened (refresh mode and runs without a screen);
// the fallback to "Deutschland" is reported on standard error.
void Set_NAD_Quiet_Mode(int quiet);

// Frees the store's state and returns it to program start (for tests and
// tools that run several sessions in one process).
void Reset_NAD_Store(void);
