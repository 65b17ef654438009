// The generators of the load-structuring wizard: from one scheme's input
// record they append actions, load-case folders, load cases and (building
// and steel schemes) imperfections to the load structure, name them, group
// alternative load cases and set the norm type.
//
// Common rules: the new actions and load cases are numbered 1, 2, 3 ... in
// creation order, and their ids start at 1 again when their list is empty
// (the wizard runs only while the structure holds no action); a list that
// already holds records continues its ids, so ids stay unique. New
// imperfections continue the imperfection ids and are numbered from 1. A
// count c makes ceil(c) objects, none for c <= 0; lane, track and runway
// loops stop at 9. Nothing that exists is removed, renamed or renumbered.
// When a creator fails, or a list has no id left (either has shown its
// message), no further record is made; the norm type is still set.
#pragma once

struct Building_Scheme_Input;
struct Steel_Scheme_Input;
struct Bridge_Scheme_Input;

// How many objects a count makes: ceil(c) for c > 0 (at most limit), else 0.
int Wizard_Object_Count(double count, int limit);

// From a given record (the scheme's generator passes its own).
void Generate_Building_Loads_From(const Building_Scheme_Input& input);
void Generate_Steel_Loads_From(const Steel_Scheme_Input& input);
// slot: SCHEME_ROAD_BRIDGE_EC, SCHEME_RAIL_BRIDGE_EC, SCHEME_ROAD_BRIDGE_DIN,
// SCHEME_FOOTBRIDGE_DIN, SCHEME_FOOTBRIDGE_EC or SCHEME_RAIL_BRIDGE_DIN; any
// other slot makes nothing.
void Generate_Bridge_Loads_From(int slot, const Bridge_Scheme_Input& input);

// The generators of the scheme table, each over its slot's record.
void Generate_Building_Loads(void);         // norm type 0
void Generate_Road_Bridge_Loads_Ec(void);   // norm type 5
void Generate_Steel_Loads(void);            // norm type 2
void Generate_Rail_Bridge_Loads_Ec(void);   // 5
void Generate_Road_Bridge_Loads_Din(void);  // 5
void Generate_Footbridge_Loads_Din(void);   // 5
void Generate_Footbridge_Loads_Ec(void);    // 5
void Generate_Rail_Bridge_Loads_Din(void);  // 5
