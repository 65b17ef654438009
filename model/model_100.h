// The wall model: the one wall or pillar a run designs, its defaults, its
// validation and the wall-model file "_%02d.INP" (format version 8; every
// older version is read).
#pragma once

#include <cstdio>

#include "model/mwbemop.h"
#include "model/wall_results.h"

constexpr int kWallModelFormatVersion = 8;
constexpr int kMaxDesignPoints = 100;
// The results hold one entry per design point of a list.
static_assert(kMaxDesignPoints == kWallResultsMaxPoints);
// A list's count as far as its points may be read: within 0 .. kMaxDesignPoints.
constexpr int Bounded_Point_Count(int count) {
  return count < 0 ? 0 : count > kMaxDesignPoints ? kMaxDesignPoints : count;
}
// Remarks longer than this are taken for a damaged file, not for a text.
constexpr int kMaxRemarksLength = 1000000;

// One design point of a list. Units: kN and kNm for a pillar or with
// loads_as_resultants, else kN/m and kNm/m.
struct Design_Point {
  int position;  // 0 not given, 1 top ("oben"), 2 bottom ("unten"), 3 middle ("mittig")
  double normal_force;          // N, compression negative
  double moment_in_plane;       // M_p (pillar: about the z axis)
  double shear_in_plane;        // V_p
  double moment_perpendicular;  // M_s (pillar: about the y axis)
  double shear_perpendicular;   // V_s
};

// What the listing contains.
struct Print_Control_Settings {
  int wall_dimensions;
  int material_data;
  int design_values;
  int check_parameters;
  int results_mode;  // 0 summary, 1 detailed log, 2 chosen point groups
  int with_information;
  int at_head;
  int at_foot;
  int at_middle;
  int direction_selector;  // 0 both directions, 1 first, 2 second
  int regulations;
  int annex_parameters;
};

struct Wall_Model {
  int standard;  // 0 DIN 1053-100 (norm id 9), 1 EN 1996-1-1 with national annex (norm id 22)
  int support;   // 0 free-standing, 1 two-sided, 2 three-sided, 3 four-sided
  int element_type;  // 0 wall, 1 pillar
  int apply_support_limits;
  double height;     // m
  double length;     // m (width of a pillar)
  double thickness;  // cm
  int uls_count;
  int sls_rare_count;
  int sls_frequent_count;
  Design_Point uls_points[kMaxDesignPoints];
  Design_Point sls_rare_points[kMaxDesignPoints];
  Design_Point sls_frequent_points[kMaxDesignPoints];
  double bearing_plate_load;  // F_1d [kN]
  double tension_force_z;     // n_Ed,z [kN/m]
  double moment_z;            // m_Ed,z [kNm/m]
  double moment_x;            // m_Ed,x [kNm/m]
  int loads_as_resultants;    // 1: a wall's values for the whole wall in kN, kNm
  Masonry_Design_Options* options;  // owned
  int correct_excess_eccentricity;
  double initial_eccentricity;  // m; replaces h_k/450 when above 0.0005
  double extra_eccentricity;    // cm
  double head_eccentricity;     // m; -1: from the design points
  double force_ratio;           // N_od/N_ud of a free-standing wall; -1: 1.0
  Print_Control_Settings print_control;
  char* remarks;  // preliminary remarks, owned, or none
  Wall_Results results;
};

// The model of the run.
extern Wall_Model wall_model;

// The defaults; `standard` is left as it is. Frees the options record and the
// remarks it replaces. No memory for the options: ends the process through
// the memory-shortage exit.
void Init_Wall_Model(Wall_Model* model);

// The three sizes of a wall, each in the model's unit: height and length
// in m, thickness in cm.
enum Wall_Size { WALL_SIZE_HEIGHT, WALL_SIZE_LENGTH, WALL_SIZE_THICKNESS };

// 1 when the calculation can design a wall of this size: from 0.001 to
// 1000 in the size's unit; a value that is not a number is outside. The one
// rule of the model reader and of the sheets' size fields, so that a field
// never takes a size that makes the saved model unreadable.
int Wall_Size_Is_Valid(Wall_Size size, double value);

// Why the calculation cannot honour the model (cp850 text), or null when it
// can: a size that Wall_Size_Is_Valid refuses (thickness, length, height),
// an index outside its range (support, element type, code, kind of loads,
// output direction, point counts and positions), a value of a design point
// or a further load that is not a finite number, missing options, or an
// option the calculation cannot take (Masonry_Options_Invalid_Data, the
// bearing plate within a wall). The text lives until the next call.
const char* Wall_Model_Invalid_Data(const Wall_Model* model);

// 1 when Wall_Model_Invalid_Data refuses only values the sheets can
// correct, a size or a design option: the user can open such a model, is
// told what is wrong, and corrects it.
int Wall_Model_Only_Values_Invalid(const Wall_Model* model);

// 1 when Wall_Model_Invalid_Data gives a reason; otherwise sets gamma_m and
// zeta of the options for their design situation and returns 0.
int Validate_Wall_Model(Wall_Model* model);

// Writes the model in format version 8. 0 success; 1 at the first write that
// failed ("Schreibfehler !!!" is shown).
int Write_Wall_Model(std::FILE* file, Wall_Model* model);
// The same without the box, for a caller that shows it when its own
// clean-up is done.
int Write_Wall_Model_Items(std::FILE* file, Wall_Model* model);

// Reads a model file of any version: 0 success, 1 read error, 2 invalid data.
// The boxes "Lesefehler !!!" and "Datenfehler !!!" (with the item refused)
// are shown unless in refresh mode. A model refused only for values the
// sheets can correct (Wall_Model_Only_Values_Invalid) is read whole and
// finished as a good one is, so that it can be opened for correction.
int Read_Wall_Model(std::FILE* file, Wall_Model* model);

// Why the last Read_Wall_Model failed (cp850 text, empty after a success).
const char* Wall_Model_Read_Failure(void);

// Turns every "~" into a blank, in place.
void Restore_Tilde_Blanks(char* text);
