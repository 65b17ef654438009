// The actions editor's sections of the host's structure file:
//   EINWIRK-2003  the whole load structure (version 7; the older keyword
//                 EINWIRK-2001 is read as version 1; versions 1 to 7 read),
//   EINWIRK-ARGS  the arguments of an editor run (version 7),
//   EINWIRK-STATE the editor's configuration (version 0).
// cp850 text; each section starts with "\n<keyword> <version>\n"; values are
// preceded by a blank, names are quoted with 0xAE and 0xAF, lists inside
// EINWIRK-2003 end with " -1". The host opens and closes the file: writers
// append to the stream, readers search it from its start.
//
// Header-less mode (used by the saved load schemes): while it is on, the
// EINWIRK-2003 and EINWIRK-ARGS writers leave out their keyword line and
// their readers take the body from the stream's position with the mode's
// version.
#pragma once
#include <cstdio>

struct Einw_Editor_Args;
struct Einw_Editor_Config;

constexpr int EINW_SECTION_VERSION = 7;
constexpr int EINW_ARGS_VERSION = 7;
constexpr int EINW_STATE_VERSION = 0;
// Longest list of an argument block read back; a count beyond it is damage.
constexpr int EINW_ARGS_LIST_MAX = 1000;

// Results of Read_Einw_Section.
enum {
  EINW_READ_COMPLETE = 0,  // the section was read to its end
  EINW_READ_NO_SECTION = 1,  // neither keyword (or no stream): the structure is empty
  EINW_READ_DAMAGED = 2      // reading stopped early; what was read stays
};

void Set_Einw_Headerless_Mode(int on, int version);

// Writes EINWIRK-2003 from the current structure (after Set_Auto_Kled;
// folder seq set on the way). Like the two other writers: 1 when the stream
// reports no error, 0 for no stream or a stream error. Bytes that a quoted
// text cannot carry are written as blanks.
int Write_Einw_Section(std::FILE* file);
// Replaces the current structure and the group names by those of the
// section (empty when it is missing; the hook Notify_No_Einw_Section is
// called then), in time linear in its size. A version above 7 brings the
// box "Warnung" and is read as version 7.
int Read_Einw_Section(std::FILE* file);

// Null args writes the default arguments. 1 when the stream reports no
// error, 0 for no stream or a stream error.
int Write_Einw_Args_Section(std::FILE* file, const Einw_Editor_Args* args);
// One heap block holding the record and its lists (Free_Einw_Args); null
// for no stream, no section, a short read, a bad count or no memory.
Einw_Editor_Args* Read_Einw_Args_Section(std::FILE* file);

// 1 when the stream reports no error, 0 for no stream or record or an error.
int Write_Einw_State_Section(std::FILE* file, const Einw_Editor_Config* config);
// Fills the record: 1, or 0 for no stream or record, no section or a short
// integer read (the fields read so far keep their new values).
int Read_Einw_State_Section(std::FILE* file, Einw_Editor_Config* config);

// Real-number reader of the sections (integers: Read_Bounded_Int): blanks,
// tabs and line ends before the value are skipped; the byte after it stays in
// the stream. 0 when no value stands there (the bytes looked at are put back)
// or it is out of range.
int Read_Einw_Real(std::FILE* file, double* value);
