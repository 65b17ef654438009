// Listing print-out of a computed concrete and reinforcing-steel set: the
// first concrete beside the first one or two steels (and one more steel
// class the caller names), each table with an optional legend, and notes on
// glass-fibre bars and lattice girders.
#pragma once
#include <cstdio>

struct Concrete_Material_Set;

// extra_steel_class: one more steel class 0..12 shown with its table values
// when it differs from the first and second steel; two_layers: the second
// steel too (bottom and top reinforcement); mean_values: f_cm and the peak
// strains instead of the design parameter and the parabola strains;
// legends: each table followed by its legend; the margins are handed to
// the listing layout for the whole print-out. Nothing for a null stream or
// set.
void Print_Concrete_Material_Tables(std::FILE* listing, const Concrete_Material_Set* set,
                                    int extra_steel_class, int two_layers, int mean_values,
                                    int legends, double left_margin, int right_margin);
