// Print-outs of the design options in the results listing: the material
// paragraph, the safety factors and the check-related data of the input
// blocks, and two stand-alone tables (selected verifications, gamma_M) that
// other programs of the environment may use.
//
// norm_id 22 is EN 1996 with the active national annex (its EC6 part decides
// between the general rules, variant 0, and the German annex); any other id
// is DIN 1053-100. The running application (CurOb_Application_Number) adds or
// drops lines for the products 56, 94, 100 and 101. The writers only read the
// options; null arguments write nothing. The results carry no meaning (0).
#pragma once
#include <cstdio>

struct Masonry_Design_Options;

int Print_Masonry_Material(std::FILE* listing, const Masonry_Design_Options* options, int norm_id);
// Called after the material paragraph and a line end.
int Print_Masonry_Safety_Factors(std::FILE* listing, const Masonry_Design_Options* options,
                                 int norm_id);
// element_type 0 wall, 1 pillar. The caller passes a copy in which the
// checks that do not apply to the wall are switched off.
int Print_Masonry_Check_Options(std::FILE* listing, const Masonry_Design_Options* options,
                                int norm_id, int element_type);

// A complete table block of the selected verifications of one kind with their
// preconditions: 31 to 34 DIN 1053-100, 41 to 44 EN 1996 (41 and 42 with the
// annex). The second argument is not used.
int Print_Masonry_Check_Selection(std::FILE* listing, const void* unused,
                                  const Masonry_Design_Options* options, int verification_kind);
// A complete table block of gamma_M for the persistent and transient, the
// accidental and the seismic design situation.
int Print_Masonry_Gamma_M_Table(std::FILE* listing, double persistent, double accidental,
                                double seismic);
