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
// actions editor; no verifications, their settings and the work lists.
void Reset_Structure_State();

// What the host does with a structure it has read: the hand-over to the
// verification side, the printout and the load-case descriptions.
void Use_Load_Structure();

// The open stream of a file, for a reader; aborts when it does not open.
std::FILE* Open_For_Reading(const std::string& path);

}  // namespace fuzz
