// The files of the verification side, all text in code page 850 with names
// in quoted strings « »:
//   nachweis.def     the verification-type catalogue in the private data
//                    path, read once (then the factor overrides nachweis.val);
//                    its chapters #COLORS and #STRUCTURE give the chooser's
//                    colour table and type tree;
//   NACHWEISE-2003   the verifications and the global settings in the host's
//                    structure file (version 5; the older keyword
//                    NACHWEISE-2001 is read as version 1; versions 1 to 5
//                    read);
//   NACHWEISE-ARGS   the editor's call arguments (version 0);
//   NACHWEISE-STATE  the editor's configuration (version 0);
//   <4 characters>_BOP.EIN  the DIN 1045-1 material factors for a
//                    reinforced-concrete calculation.
// The host opens and closes the structure file: writers append to the
// stream, readers search their keyword from its start.
#pragma once
#include <cstdio>

struct Nchw_Editor_Args;
struct Nchw_Editor_Config;

constexpr int NCHW_SECTION_VERSION = 5;
constexpr int NCHW_COLOR_COUNT = 33;
constexpr int NCHW_STRUCTURE_TITLE_SIZE = 51;

// Platform colour indices 0..32 from the chapter #COLORS.
struct Nchw_Color_Table {
  int colour[NCHW_COLOR_COUNT];
};
extern Nchw_Color_Table nchw_color_table;

// One node of the type chooser's tree: a group (type_id 0), a type, or
// the root ("ROOT", expanded).
struct Nchw_Structure_Node {
  int type_id;
  int expanded;
  int font;        // 0x11000 bold, 4096 normal
  int colours[4];  // defaults black, black, white, black
  // A group's title (at most 50 characters), a type's name, "????????"
  // when no type has the id.
  char title[NCHW_STRUCTURE_TITLE_SIZE];
  Nchw_Structure_Node* next;
  Nchw_Structure_Node* first_child;
  Nchw_Structure_Node* parent;
};
extern Nchw_Structure_Node* nchw_structure_root;  // null until read
extern int nchw_structure_read;  // 1 when the chapter ended with "#"

// ---- the type catalogue
// Reads the catalogue once (later calls return 1 at once) and then the
// factor overrides; 1 on success, 0 when the file cannot be opened (a
// message box names it; the next use tries again).
int Read_Nchw_Def_File(void);
// The chapters #COLORS and #STRUCTURE; 1 when the structure ended with "#".
int Read_Nchw_Def_Colors_And_Structure(std::FILE* file);
// One node after its "*" (kind 1, a group) or "+" (kind 2, a type) with its
// attributes; null on error.
Nchw_Structure_Node* Read_Nchw_Structure_Node(std::FILE* file, int kind);
void Free_Nchw_Structure(void);

// ---- NACHWEISE-2003
// Writes the verifications (those with a type) and the global settings,
// after the annex's factors were copied. 0 when the stream reports no
// error, else 1.
int Write_Nchw_Section(std::FILE* file);
// Results of Read_Nchw_Section.
enum {
  NCHW_READ_COMPLETE = 0,
  NCHW_READ_NO_SECTION = 1,  // neither keyword, or version 0: nothing read
  NCHW_READ_DAMAGED = 2,     // reading ended early; what was read stays
  NCHW_READ_NO_CATALOGUE = 3  // the catalogue could not be read: nothing read
};
// Replaces every verification and the settings lines that are present. A
// version above 5 brings the box "Warnung" and is read as version 5.
int Read_Nchw_Section(std::FILE* file);
// Called when the structure file has no verification section (empty by
// default; a host may replace it).
extern void (*Notify_No_Nchw_Section)(std::FILE* file);

// ---- NACHWEISE-ARGS and NACHWEISE-STATE
// Null args writes the defaults; 1 when the stream shows no error, 0 for no
// stream or an error.
int Write_Nchw_Args_Section(std::FILE* file, const Nchw_Editor_Args* args);
// Heap record (Free_Nchw_Args); null when the stream, the keyword or a
// number is missing or no memory is left.
Nchw_Editor_Args* Read_Nchw_Args_Section(std::FILE* file);
void Free_Nchw_Args(Nchw_Editor_Args* args);
// 1 when the stream shows no error; 0 for no stream or record or an error.
int Write_Nchw_State_Section(std::FILE* file, const Nchw_Editor_Config* config);
// Fills the record (the host applies it with Set_Nchw_Editor_Config); 1
// when every field was read, 0 for no stream or record, no keyword, or a
// missing number or text (the fields read so far keep their new values).
int Read_Nchw_State_Section(std::FILE* file, Nchw_Editor_Config* config);

// ---- _BOP.EIN
// Only when settings_flags has 0x04: the first four characters of name and
// "_BOP.EIN" in the current directory, written to a temporary file and
// renamed over the old one. 0 when written or not wanted; 1 when the file
// could not be written (the old one stays) or the name is empty or holds a
// folder separator.
int Write_Nchw_Bop_File(const char* name);
