// Characteristic compressive strength f_k [MN/m²] of masonry from unit and
// mortar: DIN 1053-100 Tab. 4 / Tab. 5, or K x f_b^alpha x f_m^beta with the
// parameters of the German national annex to DIN EN 1996-1-1, explained in
// German notes for the listing or a message box (masonry_plain_notes).
#pragma once
#include <cstddef>
#include <string>

// Indices as in masonry_material.h; catalogue_row is the row of the
// masonry-unit catalogue within the unit kind, or -1. parallel_to_bed_joints
// halves K; bonded takes 0.8 K for normal mortar (0.8 times the DIN table
// value where the DIN table stands in). The notes (may be null) are
// emptied and then filled; *din_fallback (may be null) is 1 when the DIN
// table stood in for the annex rule. A result below 0.001 means that the
// strength cannot be determined.
double Compute_Masonry_Compressive_Strength(int sfk_index, int mortar_index, int unit_kind,
                                            int unit_form, int catalogue_row,
                                            int parallel_to_bed_joints, int bonded,
                                            std::string* notes, int* din_fallback);
// The same with the notes in a caller's buffer of notes_size bytes, cut to
// fit and always terminated.
double Compute_Masonry_Compressive_Strength(int sfk_index, int mortar_index, int unit_kind,
                                            int unit_form, int catalogue_row,
                                            int parallel_to_bed_joints, int bonded, char* notes,
                                            std::size_t notes_size, int* din_fallback);

// DIN 1053-100 Tab. 4 / Tab. 5 as printed (0: not permitted; 0 outside the range).
double Get_DIN_Masonry_Table_Strength(int sfk_index, int mortar_index);
// The exceptions to the DIN table for thin-bed and lightweight mortar.
double Adjust_Masonry_Table_Strength(int sfk_index, int mortar_index, int unit_kind,
                                     double table_value, int unit_form);

// Factor of bonded masonry (a longitudinal mortar joint in the wall) on its
// strength: 0.8 in normal mortar (mortar index at most 4), else 1.0
// (EN 1996-1-1, 3.6.1.2 (1)). Taken on K of the annex rule and on the DIN
// table value that stands in for it.
double Bonded_Masonry_Factor(int bonded, int mortar_index);

// K x f_b^alpha x f_m^beta, without the mortar term when beta is 0
// (EN 1996-1-1, 3.6.1.2, with K, alpha and beta of the German annex).
double Annex_Masonry_Compressive_Strength(double k, double f_b, double alpha, double f_m,
                                          double beta);

// Present catalogue row of a clay unit that the strength rules of the annex
// were numbered by in the catalogue without HLzE and PHLzB; -1 for a row that
// catalogue did not have.
int Map_Legacy_Clay_Row(int legacy_row);
