// Pieces shared by the blocks of the results summary: title tables, cells,
// the row groups of the single-points mode and the no-values table.
#pragma once
#include <cstdio>

#include "model/model_100.h"

// Utilisation cell: formatNumber width 6 with three decimals, "  --- " below
// 0.001 in magnitude. The strains of the edge-strain table use the same cell.
// A ring of ten texts, so one row may hold several; each is large enough for
// any value written whole.
const char* Utilisation_Cell(double u);

// "-", "K" (head), "F" (foot), "M" (middle); an unknown position is not given.
const char* Position_Tag(int position);
// Position 0 .. 3, an unknown position counting as not given.
int Known_Position(int position);

// 1 when |value| is above 0.001.
bool Counts(double value);

// OLI_setYPositionCM (listing, 1, -0.5): before every sub-table and legend.
void Position_Call(std::FILE* listing);

// Mode 2 ("Einzelnachweis am"): results_mode 2; every other mode lists all points.
bool Single_Points_Mode(const Wall_Model* model);
// Mode 2 with at least one of the head, foot and middle groups.
bool Any_Point_Group(const Wall_Model* model);
// Title additions of mode 2 (empty in mode 0): " am Wandkopf, Wandfuß, in
// Wandmitte" and the like; for the checks at mid-height " in Wandmitte".
// Static texts, valid until the next call of the same function.
const char* Position_Phrase(const Wall_Model* model);
const char* Middle_Phrase(const Wall_Model* model);

// Start and end of a check block: flags 640 and 3.5 cm kept together; flags 896.
void Begin_Check_Block(std::FILE* listing);
void End_Check_Block(std::FILE* listing);

// Opens the title table of a check with its first title line (no line end):
// "#SHOWTABLE\n1 1 0\n " with information, else "#SHOWTABLE\n0 2 0\n ╬H".
void Open_Check_Title(std::FILE* listing, const Wall_Model* model, const char* title);
// The title table of a check, complete: the title, the addition, the
// limit-state line (uls or serviceability), the column line and its end.
void Check_Title_Table(std::FILE* listing, const Wall_Model* model, const char* title, const char* addition,
                       bool uls);

// The table of a check without values: the position call and the one-line
// table. The verdict stays the calculation's: it marked the check as not
// made (STATUS_INCOMPLETE), so the summary and the detailed log end alike.
void No_Values_Table(std::FILE* listing, const char* text = " ╬Hkeine Bemessungsgrößen vorhanden\n");

// Rows of one table. Candidates come from a list of design points: in mode 0
// all of them in list order; in mode 2 the points at the head, foot and
// middle (when their groups are chosen) and then the points without a
// position. Tables of the checks at mid-height take in mode 2 only points in
// the middle or without a position, and none unless the middle is chosen.
// row(index, group) writes the row of the point and answers whether it did
// (the skip rule); group is the point's known position. A body without rows
// gets "  --\n".
template <typename Row>
void Write_Rows(std::FILE* listing, const Wall_Model* model, const Design_Point* list, int count,
                bool mid_height, Row row);

bool Is_Candidate_Group(const Wall_Model* model, int group, bool mid_height);
int Design_Point_Position(const Design_Point* list, int index);

template <typename Row>
void Write_Rows(std::FILE* listing, const Wall_Model* model, const Design_Point* list, int count,
                bool mid_height, Row row) {
  const int n = Bounded_Point_Count(count);
  int written = 0;
  if (!Single_Points_Mode(model)) {
    for (int i = 0; i < n; ++i)
      if (row(i, Design_Point_Position(list, i))) ++written;
  } else {
    static const int groups[] = {1, 2, 3, 0};
    for (int group : groups) {
      if (!Is_Candidate_Group(model, group, mid_height)) continue;
      for (int i = 0; i < n; ++i)
        if (Design_Point_Position(list, i) == group && row(i, group)) ++written;
    }
  }
  if (written == 0) std::fprintf(listing, "  --\n");
}

// The blocks of the summary, in the order of the calculation's checks. Each
// is written when its bit of check_flags is set; the prerequisites always.
void Print_Prerequisites_Summary(std::FILE* listing, Wall_Model* model);
void Print_Compression_Summary(std::FILE* listing, Wall_Model* model);
void Print_Buckling_Summary(std::FILE* listing, Wall_Model* model);
void Print_Combined_Summary(std::FILE* listing, Wall_Model* model);
void Print_Shear_Summary(std::FILE* listing, Wall_Model* model);
void Print_Partial_Area_Summary(std::FILE* listing, Wall_Model* model);
void Print_Flexural_Tension_Summary(std::FILE* listing, Wall_Model* model);
void Print_Accidental_Summary(std::FILE* listing, Wall_Model* model);
void Print_Basement_Wall_Summary(std::FILE* listing, Wall_Model* model);
void Print_Wind_Minimum_Load_Summary(std::FILE* listing, Wall_Model* model);
void Print_Eccentricity_Limit_Summary(std::FILE* listing, Wall_Model* model);
void Print_Edge_Strain_Summary(std::FILE* listing, Wall_Model* model);
