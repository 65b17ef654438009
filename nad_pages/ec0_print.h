// EN 1990 load-factor print-out of the active national-annex set: the
// partial and combination factors of buildings and of bridges, as
// side-by-side listing tables.
#pragma once
#include <cstdio>

// Row labels of the EC0 tables, by the arrays' indices (cp850, with the
// listing's escapes where a symbol carries an index).
extern const char* const ec0_building_actions[7];
extern const char* const ec0_building_categories[12];
extern const char* const ec0_building_category_codes[12];  // "" for the last six
extern const char* const ec0_bridge_actions[15];
extern const char* const ec0_road_rows[14];
extern const char* const ec0_footbridge_rows[7];
extern const char* const ec0_rail_rows[31];

// Appends the building group (rule 0 of Eurocode 0) and the bridge group
// (rule 1). 0 for a null stream or without EC0 part; otherwise the result
// of the last write (no caller relies on it).
int Print_EC0_Parameters(std::FILE* out);
