// Buckling length of a wall or pillar by DIN 1053-100 or EN 1996-1-1 with the
// national annex.
#pragma once
#include <cstdio>

struct Masonry_Design_Options;

// support: 0 or less free-standing, 1 two-sided, 2 three-sided, 3 four-sided
// (above 3: result 0); thickness d, height h and wall length l in m;
// force_ratio N_od/N_ud of a free-standing wall; head_eccentricity e_d at the
// wall head [m]; the options (the calculation hands a copy whose
// slab_full_bearing is the run's effective flag); log may be null; code 1 is
// the Eurocode. Result h_k [m] = coefficient x h.
double Compute_Buckling_Length_Factor(int support, double d, double h, double l,
                                      double force_ratio, double head_eccentricity,
                                      const Masonry_Design_Options* options, std::FILE* log,
                                      int code);
