// Input blocks of the results listing: the dimensions with the check-related
// data, the material data and the design values with their symbol drawing.
// The page header calls each block inside an open one-column table; a block
// may close it and open others, and always leaves one table open.
#pragma once
#include <cstdio>

struct Wall_Model;
struct Masonry_Design_Options;

// First block: " ╬HAbmessungen:" (print switch wall_dimensions) and, with
// check_parameters, the check-related data. Result 0.
int Print_Wall_Dimensions(std::FILE* listing, Wall_Model* model);
// Second block: " ╬HMaterialdaten:", the material paragraph and the safety
// factors. Result 0.
int Print_Material_Data(std::FILE* listing, Wall_Model* model);
// Third block: the design-value tables of the ultimate limit state and the
// serviceability lists, the further loads and, framed, the drawing of the
// load positions.
void Print_Design_Values(std::FILE* listing, Wall_Model* model);

// One table cell of two values: "formatNumber" width 8, two decimals, each;
// both below 0.001 in magnitude: "    --- " twice. The text comes from a ring
// of ten, so the ten latest results stay valid.
const char* Format_Value_Pair(double a, double b);

// The model's options with the checks switched off that do not apply to the
// element and the code (the calculation's rule); the model is not changed.
void Effective_Check_Options(const Wall_Model* model, Masonry_Design_Options* copy);

// Support text of a wall ("freistehende" .. "vierseitig gehaltene") or a
// pillar ("freistehender", "zweiseitig gelagerter"). A pillar held on more
// sides is designed as held on two; out-of-range values are clamped.
const char* Support_Text(int element_type, int support);
