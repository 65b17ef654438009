// The load structure and the verifications of a host's structure file, as
// the fuzz targets of the actions and verification sections need them: the
// state of both sides back to program start, and the file form of what was
// read (the sections the editors write).
#pragma once
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"

struct Einw_Editor_Args;
struct Einw_Editor_Config;

namespace fuzz {

// Empty structure, group names, settings, hooks and selection of the
// actions editor; no verifications, their settings, the generator's state
// and the work lists: as a new run of a host starts.
void Reset_Structure_State();

// What the host does with a structure it has read: the hand-over to the
// verification side, the printout and the load-case descriptions.
void Use_Load_Structure();

// The open stream of a file, for a reader; aborts when it does not open.
std::FILE* Open_For_Reading(const std::string& path);

// What an editor's three sections gave when they were read: whether the
// main section was there and read to its end, whether the arguments and
// the state were read.
struct Sections_Read {
  bool main_present = false;
  bool main_complete = false;
  bool args = false;
  bool state = false;
};
// Writes a structure file with the bytes, reads the editor's sections from
// it as a host does and gives them back as the editor writes them.
using Read_And_Write = std::function<std::string(const std::string& bytes, Sections_Read* read)>;
// The round trip of what was read first, written as bytes: read back, the
// main section must be complete, the other two read as before, and the
// sections written again must hold the same record. names: the three
// section keywords, for the reports.
void Check_Sections_Round_Trip(const std::string& bytes, const Sections_Read& first,
                               const Read_And_Write& read_and_write, const char* const names[3]);

}  // namespace fuzz
