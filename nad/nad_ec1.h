// EN 1991 (wind and snow) tables of a national-annex set. They are not
// stored in the national-annex file: the shape and titles of up to ten
// tables come from the definition file %DATA%/NAD/WUSL-Tabs.def (read once
// per run), their values per set from a value file, %DATA%/NAD/WUSL-Tabs.val
// for the built-in sets and %VEVU%/WUSL-NADs.def for user sets, found there
// by the set's name. The wind and snow load programs interpret them; this
// store keeps, loads, writes, compares and copies them.
//
// Definition file (lines of at most 198 characters):
//   "#TAB<n>" (n 1..10), title line 1, title line 2, then four and four
//   layout integers, columns, rows and a word; other lines are skipped.
// Value file (lines of at most 298 characters), one section per set:
//   "#NAD", the set's name (matched by prefix), the mode "%d",
//   "~DATA" with three integers (1, data_a, data_b),
//   "~TAB<n>" with the value title line and columns x rows numbers row by row,
//   "~TAB99" with the count (at most 10 used), an ignored integer and the
//   choices. A section ends at the next "#NAD" line.
//
// The tables are heap blocks owned by the set: copying an EC1_Table_Set (or
// a NAD_Record) by value shares them, and only one of the copies may be
// freed.
#pragma once
#include <cstdio>

constexpr int EC1_TABLE_COUNT = 10;

struct EC1_Table {
  char* title_1;      // heap texts
  char* title_2;
  char* value_title;  // title of the values read or copied; null when emptied
  char* word;
  int columns, rows;
  int filled;  // 1 when values were read or copied
  // Two groups of four numbers; after reading, layout[4] and layout[5] hold
  // their difference to layout[0] and layout[1].
  int layout[8];
  double* values;  // columns x rows; value (column k, row j) at k + j * columns
};

struct EC1_Table_Set {
  int mode;            // 1 or 2, read after the set's name
  int data_a, data_b;  // numbers of the "~DATA" entry (2 and 2 after defaults)
  int choices[EC1_TABLE_COUNT];
  EC1_Table* tables[EC1_TABLE_COUNT];  // table n in slot n - 1; null when not defined
};

// Frees what the set held, then reads the definitions and allocates zeroed
// tables; the number of tables defined (0 when the file does not open: the
// set is then left unchanged).
int Read_EC1_Table_Definitions(EC1_Table_Set* set);
// data_a := data_b := 2, then the section "EC-Standardparameter" of the
// built-in value file. The result of Load_EC1_Section.
int Set_EC1_Defaults(EC1_Table_Set* set);
// The set's section from %VEVU%/WUSL-NADs.def (user_flag not 0) or
// %DATA%/NAD/WUSL-Tabs.val. The result of Load_EC1_Section.
int Load_EC1_Values(int user_flag, const char* name, EC1_Table_Set* set);
// Reads every section of the file whose name line begins with the name
// (control and quote bytes of both compared as the blanks a saved name holds); the
// section right behind a matching one is not examined. 1 when the file was
// read, 0 when it could not be opened.
int Load_EC1_Section(const char* path, const char* name, EC1_Table_Set* set);
// Reads the entries of one section up to and including the next "#NAD"
// line. 1 when every entry read scanned whole, else 0 (what scanned stays).
int Read_EC1_Values(std::FILE* f, EC1_Table_Set* set);
// variant not 0: mode 2 and table 9 emptied; 0: mode 1 and table 8 emptied.
// Returns that table, or null when it is not defined.
EC1_Table* Set_EC1_Variant(EC1_Table_Set* set, int variant);
// The entries of one section. Result of the last write, negative after an error.
int Write_EC1_Values(std::FILE* f, const EC1_Table_Set* set);
// Writes a section for the user set name into %VEVU%/WUSL-NADs.def, after
// what the file holds (append not 0) or as its only content. The file is
// replaced only when every write succeeded. 0 success, 1 failure.
int Save_EC1_Values(int append, const char* name, const EC1_Table_Set* set);
// 1 when DIFFERENT (or a pointer is null), else 0. The mode is not compared.
int Compare_EC1_Tables(const EC1_Table_Set* a, const EC1_Table_Set* b);
// Values of the tables that both sides define, choices and data numbers (not
// the mode). 0 for a null pointer, else 1.
int Copy_EC1_Tables(EC1_Table_Set* dst, const EC1_Table_Set* src);
void Free_EC1_Tables(EC1_Table_Set* set);
