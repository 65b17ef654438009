// Material table of the results listing: the derived values of a completed
// masonry material as a one-row table with its legend and, under EN 1996 with
// a national annex, the notes on the compressive strength.
#pragma once
#include <cstdio>

#include "material/masonry_material.h"

// Writes nothing when either pointer is null.
void Print_Masonry_Material_Table(std::FILE* listing, const Masonry_Material* material);
