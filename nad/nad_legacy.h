// The legacy national-annex store, its one-time migration and the
// verification counts per Eurocode.
//
// Before the store kept one file per set, the user's sets were records of
// one file %VEVU%/NADs-EC2.DEF (EC2, EC3, EC5 and load factors only), and a
// wall-model file could carry a set of its own behind "ACTIV_NAD_EC2".
// A legacy record:
//   "#NAD..." line, " %d" flag index, «name», EC2 block, " EC3 Parameter"
//   (or " EC3-8 Parameter") block, " EC5 Parameter" block, " Lastfaktoren"
//   with the legacy level, 7 (level above 0: 28) pairs of building gamma
//   factors and 12 triples psi0, psi1, psi2.
//
// The migration writes every record as a set file of the folder
// %VEVU%/NADS. It runs only while that name is truly free (no folder, file
// or link of it) and with the user folder locked (flock), so that runs that
// start at once migrate one after the other and the later ones find the
// store made. It reads the legacy file whole first (a file that does not
// open or read is said, and nothing is made), builds the store in a
// staging folder of its own beside it (mkdtemp "NADS.neu.XXXXXX") and puts
// it in place only when every record was written; a migration that fails removes
// what it wrote there, by name and never through a link, and leaves no
// folder NADS behind: the legacy file stays as it was, and the next
// catalogue build tries again. Its failures are the store's faults
// (nad_faults.h).
#pragma once
#include <cstdio>

#include "nad/nad_ec0_ec5.h"
#include "nad/nad_ec2.h"
#include "nad/nad_parts.h"

struct NAD_Record;

// The building factors of a legacy record: gamma in the slot order of
// EC0_Parameters, psi0 to psi2 per category.
struct Legacy_Load_Factors {
  double building_gamma[4][7][2];
  double building_psi[12][3];
};

struct Legacy_NAD_Entry {
  int flag_index;  // 19 built-in entry, 17 set of a wall-model file, else as read
  int origin;      // 0 built-in "EC-Standardparameter", 1 a record of the file, 2 a wall model
  char name[32];   // at most 25 characters are taken from a record
  EC2_Parameters ec2;
  EC3_Parameters ec3;
  EC5_Parameters ec5;
  Legacy_Load_Factors load_factors;
  Legacy_NAD_Entry* prev;
  Legacy_NAD_Entry* next;
};

// The legacy list (one per process; entries are heap blocks appended at the tail).
extern Legacy_NAD_Entry* legacy_head;
extern Legacy_NAD_Entry* legacy_tail;
extern int legacy_count;
extern Legacy_NAD_Entry* legacy_current;  // the entry that counts as active
extern int legacy_loaded;                 // 0 until the list was read

// Migrates the legacy store once: 0 when there was nothing to do or after a
// migration; otherwise the result of printing the error line
// "Safeguard_Proper_Version: ERROR <n>" on standard output (1 VEVU not set,
// 2 folder not creatable or not lockable, 3 the store there but not usable,
// or not put in place, 4 a set file could not be written or the legacy
// file not read); 2 to 4 are the fault NAD_FAULT_USER_STORE too.
int Safeguard_Proper_Version(void);
// How the migration writes one set file: 0 success, 1 failure. Tests put a
// failing writer here; the program never changes it.
extern int (*nad_migration_write)(const char* path, const NAD_Record* record);

// Builds the list from %VEVU%/NADs-EC2.DEF behind the built-in entry (a list
// read before is freed first); returns the entry with flag index 18, or null.
Legacy_NAD_Entry* Read_Legacy_NAD_List(void);
// A new entry with every default, appended and made current; null when
// memory runs out (nothing appended).
Legacy_NAD_Entry* Create_Legacy_NAD_Entry(void);
void Set_Legacy_Load_Factor_Defaults(Legacy_Load_Factors* factors);
// Reads the load factors at the stream's position; the next word must be
// "Lastfaktoren". 1 when read whole, else 0 (what scanned stays).
int Read_Legacy_Load_Factors(std::FILE* f, Legacy_Load_Factors* factors);
// Reads the set behind the line "ACTIV_NAD_EC2" as entry "lokale
// Definitionen" and makes it current, or the first entry holding the same
// values when there is one (the new entry is dropped then). 1.
int Read_Legacy_Active_NAD(std::FILE* f);
// Reads the list first when needed; then the block "ACTIV_NAD_EC2" of a
// wall-model file: the result of Read_Legacy_Active_NAD, or 0 without it.
int Read_Legacy_NAD_Block(std::FILE* f);
// Name of the current entry (the list read first when needed), or
// "*** unbekannt ***".
const char* Get_Legacy_NAD_Name(void);
// Flag cell flag of the strip "NAD\EuroFlags.bmp" into the rectangle; flags
// above 19 draw cell 17.
void Draw_Legacy_NAD_Flag(int x1, int y1, int x2, int y2, int mode, unsigned flag);
// Frees the list and returns it to program start (tests, repeated sessions).
void Reset_Legacy_NAD_List(void);

// Active verifications per Eurocode, by their verification types.
int Count_EC2_Verifications(void);
int Count_EC3_Verifications(void);
int Count_EC5_Verifications(void);
int Count_EC6_Verifications(void);  // always 0
int Count_EC9_Verifications(void);
int Count_Verifications_988_999(void);
