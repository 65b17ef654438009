// Saved load schemes: load structures the user keeps in the file
// Einwirk.def of the folder named by VEVU, to reuse them from one structure
// to the next. Each entry is a line break, the entry line
// "#<number> <version> «<name of 28 characters>»", a line break, and the
// body of the section EINWIRK-2003 without its keyword line. Entries are
// appended at the end; the entry number is the number of entries listed at
// the time of saving. The file is rewritten through the temporary file
// "Einwirk.de#" in the same folder, renamed over it only when every write
// succeeded.
#pragma once

constexpr int SAVED_SCHEME_ROWS = 33;
constexpr int SAVED_SCHEME_NAME_LENGTH = 28;  // as written

struct Saved_Load_Scheme {
  int number;
  int version;
  long offset;  // file position just after the entry line's "#"
  char name[32];  // at most 31 characters kept
};

extern Saved_Load_Scheme saved_load_schemes[SAVED_SCHEME_ROWS];
extern int saved_load_scheme_count;

// Path of Einwirk.def; null without VEVU (or when the path does not fit).
// A rewrite goes through the temporary file "Einwirk.de#" beside it.
const char* Get_Saved_Schemes_Path(void);

// Fills the table from the file (at most 33 rows); 0 without VEVU or file.
int Scan_Saved_Load_Schemes(void);

// Results of the operations below.
enum {
  SCHEME_DONE = 0,
  SCHEME_NO_FILE = 1,      // no VEVU, no file, or it cannot be opened
  SCHEME_BAD_ROW = 2,      // no such row
  SCHEME_EMPTY_NAME = 3,   // the name is blanks only
  SCHEME_WRITE_FAILED = 4  // not written (or made read-only): the file is as it was
};

// Appends the current structure as a new entry under the name (cut and
// padded to 28), numbered with the current row count, version 7.
int Save_Load_Scheme(const char* name);
// Replaces the current structure by the row's body (read by the row's
// version), then removes the imperfections of types the host does not
// allow. The caller asks the user first.
int Load_Load_Scheme(int row);
// Gives the row's entry a new name (cut and padded to 28), number and
// version kept, and scans the file again (the row takes the new name).
int Rename_Load_Scheme(int row, const char* name);
// Removes the row's entry (up to the next entry line) and scans again.
int Delete_Load_Scheme(int row);

// The sheet "Import / Export" with its tabs to save, load, rename and
// delete; it ends when the user closes it or a save or load is done.
void Edit_Saved_Load_Schemes(void);
// The sheet opens again on the save tab at the screen centre, as at the
// first opening of a run (for the tests, each of which stands for a run).
void Reset_Saved_Load_Schemes_Sheet(void);
