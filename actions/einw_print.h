// Printout of the load structure into a calculation listing: the table of
// the alternative-group names (when a group has a name) and the stripe
// graphic "Beschreibung der Belastungsstruktur" drawing actions, folders and
// load cases as a tree with the superposition of each object on the right,
// then the load cases without action and the imperfections. The graphic
// block is left open: the host continues the listing.
#pragma once
#include <cstdio>

struct Load_Case_Folder;

void Print_Einw_Structure(std::FILE* out);
// The stripes of one folder and everything below it, its symbol at x.
void Print_Folder_Graphic(std::FILE* out, const Load_Case_Folder* folder, int x, int is_last);
// "additiv" for no folder, else the folder kind's text ("Brückenbau: " and
// the bridge type for kind 2); one buffer, overwritten by the next call.
const char* Get_Folder_Superposition_Text(const Load_Case_Folder* folder);
