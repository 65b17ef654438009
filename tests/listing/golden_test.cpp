// Golden listings: the program recalculates a wall as the environment does
// ("-refresh") and its listing must equal the stored one byte for byte and
// pass the renderer's check. The shipped examples and further walls that
// between them run every check under both codes.
//
// TORVA_UPDATE_GOLDEN=1 writes the listings of this build as the new golden
// files (tests/listing/data/<wall>.oli); review the difference before you
// commit it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/memory.h"
#include "listing_test_util.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_parser.h"
#include "test_support/files.h"
#include "test_support/programs.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {


// klw_100 B12 1 7 5 -refresh in the folder; the exit code.
int Refresh(const fs::path& folder) {
  const fs::path err = folder / "stderr.txt";
  return Exit_Code(Spawn_And_Wait(KLW_EXE, {KLW_EXE, "B12", "1", "7", "5", "-refresh"},
                                  Refresh_Environment(folder), folder, "/dev/null", err.c_str()));
}

void All_Print_Switches(Wall_Model* m, int with_information) {
  Print_Control_Settings& pc = m->print_control;
  pc = Print_Control_Settings{};
  pc.wall_dimensions = pc.material_data = pc.design_values = pc.check_parameters = 1;
  pc.with_information = with_information;
  pc.at_head = pc.at_foot = pc.at_middle = 1;
  pc.regulations = pc.annex_parameters = 1;
}

void No_Checks(Masonry_Design_Options* o) {
  o->check_compression = o->check_buckling = o->check_shear = o->check_combined = 0;
  o->check_partial_area = o->check_flexural_tension = o->check_accidental = 0;
  o->check_basement_wall = o->check_wind_minimum_load = 0;
  o->check_eccentricity_limit = o->check_edge_strain = 0;
}

void Set_Point(Design_Point* p, int position, double n, double mp, double vp, double ms, double vs) {
  *p = Design_Point{position, n, mp, vp, ms, vs};
}

// Free strengths f_k (E = 1000 f_k) as the checks' tests use them.
void Free_F_k(Masonry_Design_Options* o, double f_k) {
  o->free_parameters = 1;
  o->f_bk = 12.0;
  o->f_k = f_k;
  o->e_modulus = 1000.0 * f_k;
}

// A DIN wall held on two sides with creep: compression (LF 1 N_Rd 1674.44,
// U 0.470; LF 3 in plane U 0.634, in two directions 0.705), buckling (LF 3
// Phi_0 0.87, Phi_m 0.68, U 0.405), combined (Phi 0.30, U 0.931), partial-
// area pressure (alpha 1.05, U 0.640), eccentricity limit and edge strain
// (LF 2 sigma 1.70, eps_D 0.243, eps_Z 0.012 per mille).
void Din_Creep_Wall(Wall_Model* m) {
  m->standard = 0;
  m->element_type = 0;
  m->support = 1;
  m->height = 2.75;
  m->length = 4.25;
  m->thickness = 17.5;
  Masonry_Design_Options* o = m->options;
  No_Checks(o);
  Free_F_k(o, 7.0);
  o->creep_coefficient = -1.0;
  o->check_compression = o->check_buckling = o->check_combined = 1;
  o->check_partial_area = o->check_eccentricity_limit = o->check_edge_strain = 1;
  o->plate_length = 20;
  o->plate_width = 15;
  o->plate_edge_distance = 10;
  m->bearing_plate_load = 80;
  m->uls_count = 3;
  Set_Point(&m->uls_points[0], 1, -185.0, 0, 0, 7.0, 1.8);
  Set_Point(&m->uls_points[1], 2, -198.6, 0, 0, -1.2, 1.8);
  Set_Point(&m->uls_points[2], 3, -191.8, 230.0, 0, 0.9, 0);
  m->sls_rare_count = 3;
  Set_Point(&m->sls_rare_points[0], 1, -132.0, 0, 0, 1.7, 1.3);
  Set_Point(&m->sls_rare_points[1], 2, -141.5, 110.0, 0, -0.9, 1.3);
  Set_Point(&m->sls_rare_points[2], 3, -120.4, 0, 0, 0.6, 0);
  All_Print_Switches(m, 1);
}

// An EN wall under the German annex held on four sides: compression (LF 2
// U 0.357, 0.334, in two directions 0.371), buckling (LF 2 U 0.375),
// partial-area pressure by the 60 degree spread (alpha 1.36, U 0.601), the
// eccentricity limit over both lists (LF 3 in plane e 0.686 m) and the
// frequent edge strain (LF 3 sigma 1.79, eps_Z 0.068 per mille).
void En_Four_Sided_Wall(Wall_Model* m) {
  m->standard = 1;
  m->element_type = 0;
  m->support = 3;
  m->height = 2.75;
  m->length = 3.0;
  m->thickness = 24.0;
  Masonry_Design_Options* o = m->options;
  No_Checks(o);
  Free_F_k(o, 6.0);
  o->creep_coefficient = -1.0;
  o->overlap = 60;
  o->masonry_unit_height = 248;
  o->masonry_unit_length = 365;
  o->check_compression = o->check_buckling = o->check_combined = 1;
  o->check_partial_area = o->check_eccentricity_limit = o->check_edge_strain = 1;
  o->edge_strain_combination = 1;
  o->plate_length = 15;
  o->plate_width = 24;
  o->plate_edge_distance = 60;
  m->bearing_plate_load = 100;
  m->uls_count = 3;
  Set_Point(&m->uls_points[0], 1, -250, 0, 0, 6.0, 0);
  Set_Point(&m->uls_points[1], 3, -262, 15.0, 0, 2.0, 0);
  Set_Point(&m->uls_points[2], 2, -274, 0, 0, -3.0, 0);
  m->sls_rare_count = 2;
  Set_Point(&m->sls_rare_points[0], 1, -180, 0, 0, 4.0, 0);
  Set_Point(&m->sls_rare_points[1], 2, -190, 0, 0, -2.0, 0);
  m->sls_frequent_count = 3;
  Set_Point(&m->sls_frequent_points[0], 0, -170, 100.0, 0, 0, 0);
  Set_Point(&m->sls_frequent_points[1], 1, -160, 20.0, 0, 0, 0);
  Set_Point(&m->sls_frequent_points[2], 2, -175, -120.0, 0, 0, 0);
  All_Print_Switches(m, 1);
}

// A DIN pillar bent about both axes, loads as totals: compression (LF 2
// U 0.652, 0.691, 0.774), buckling (LF 2 U 0.736 about y, 0.705 about z,
// 0.892 in two directions) and the eccentricity limit of both directions.
void Din_Pillar_Two_Directions(Wall_Model* m) {
  m->standard = 0;
  m->element_type = 1;
  m->support = 1;
  m->height = 2.5;
  m->length = 0.49;
  m->thickness = 24.0;
  Masonry_Design_Options* o = m->options;
  No_Checks(o);
  Free_F_k(o, 8.0);
  o->creep_coefficient = 0.0;
  o->check_compression = o->check_buckling = o->check_combined = o->check_eccentricity_limit = 1;
  m->uls_count = 2;
  Set_Point(&m->uls_points[0], 1, -300, 5.0, 0, 3.0, 0);
  Set_Point(&m->uls_points[1], 3, -310, 12.0, 0, 4.0, 0);
  m->sls_rare_count = 2;
  Set_Point(&m->sls_rare_points[0], 1, -220, 4.0, 0, 2.0, 0);
  Set_Point(&m->sls_rare_points[1], 2, -230, -30.0, 0, -1.0, 0);
  All_Print_Switches(m, 1);
}

// EN 1996 with the general rules ("EC-Standardparameter"): a wall held on
// four sides with free strength values and a user-defined gamma_M, without
// legends.
void En_General(Wall_Model* m) {
  m->standard = 1;
  m->element_type = 0;
  m->support = 3;
  m->height = 2.8;
  m->length = 3.0;
  m->thickness = 24;
  Masonry_Design_Options* o = m->options;
  No_Checks(o);
  o->check_compression = o->check_buckling = o->check_shear = o->check_partial_area = 1;
  o->check_flexural_tension = o->check_basement_wall = o->check_wind_minimum_load = 1;
  o->free_parameters = 1;
  o->f_k = 4.5;
  o->e_modulus = 4500;
  o->f_bk = 10;
  o->f_vk0 = 0.2;
  o->f_xk1 = 0.1;
  o->f_xk2 = 0.4;
  o->safety_factor_choice = 3;
  o->gamma_m = 1.7;
  o->plate_length = 25;
  o->plate_width = 24;
  o->plate_edge_distance = 60;
  o->fill_height = 1.2;
  o->wind_load = 0.6;
  m->bearing_plate_load = 90;
  m->moment_z = 0.6;
  m->moment_x = 0.25;
  m->uls_count = 3;
  Set_Point(&m->uls_points[0], 1, -150, 10, 6, 1.5, 1.8);
  Set_Point(&m->uls_points[1], 2, -170, -8, 6, -1.0, 1.8);
  Set_Point(&m->uls_points[2], 3, -160, 1, 0, 0.7, 0);
  All_Print_Switches(m, 0);
}

// The four-sided EN wall in the single-points mode, head and middle only.
void En_Single_Points(Wall_Model* m) {
  En_Four_Sided_Wall(m);
  m->print_control.results_mode = 2;
  m->print_control.at_foot = 0;
}

// The DIN wall with creep in the detailed results mode: the listing carries
// the calculation's log.
void Din_Detailed(Wall_Model* m) {
  Din_Creep_Wall(m);
  m->print_control.results_mode = 1;
}

// Walls of the checks' own tests, with the values worked out by hand there.

void Free_Strengths(Masonry_Design_Options* o, double f_k, double f_bz, double f_vk0, double f_xk1 = 0,
                    double f_xk2 = 0) {
  o->free_parameters = 1;
  o->f_k = f_k;
  o->e_modulus = 1000.0 * f_k;
  o->f_bk = 12.0;
  o->f_bz = f_bz;
  o->f_vk0 = f_vk0;
  o->f_xk1 = f_xk1;
  o->f_xk2 = f_xk2;
}

void Plain_Wall(Wall_Model* m, int standard, int support, double height, double length, double thickness,
                int totals) {
  m->standard = standard;
  m->element_type = 0;
  m->support = support;
  m->height = height;
  m->length = length;
  m->thickness = thickness;
  m->loads_as_resultants = totals;
  No_Checks(m->options);
  m->options->buckling_value = 1.0;  // h_k = h_w
  m->options->buckling_as_factor = 0;
  All_Print_Switches(m, 1);
}

// DIN basement wall held on three sides with the wind minimum load:
// N_Ed,inf 281.25 kN, N_Ed,sup 412.50 kN, k N_lim 73.20 kN, t 3.842,
// N_1,Rd 1535.74 kN, U 0.269; a 20 cm, N_hm,Ed 225 kN, N_hm,Rd 18.34 kN, 12.267.
void Din_Basement_Wind(Wall_Model* m) {
  Plain_Wall(m, 0, 2, 2.5, 3.75, 36.5, 0);
  Masonry_Design_Options* o = m->options;
  Free_Strengths(o, 6.0, 0.2, 0.1);
  m->bearing_plate_load = 150;
  o->plate_length = o->plate_width = 20;
  o->check_basement_wall = 1;
  o->backfill_weight = 19;
  o->fill_height = 2.0;
  o->k_gh = 0.39;
  o->check_wind_minimum_load = 1;
  o->wind_load = 0.8;
  o->slab_bearing_depth = 20;
  m->uls_count = 5;
  Set_Point(&m->uls_points[0], 1, -60, 0, 0, 1.0, 0);
  Set_Point(&m->uls_points[1], 3, -75, 0, 0, 2.0, 0);
  Set_Point(&m->uls_points[2], 2, -90, 0, 0, 0.5, 0);
  Set_Point(&m->uls_points[3], 3, -110, 0, 0, 3.0, 0);
  Set_Point(&m->uls_points[4], 1, -80, 0, 0, 0, 0);
}

// German annex, plate and in-plane shear of a wall with totals: point 1
// V_Rd 91.02 kN (U 0.066) and 63.24 kN (U 0.633); point 2 has no
// compressed length and fails in both directions.
void En_German_Shear(Wall_Model* m) {
  Plain_Wall(m, 1, 1, 2.75, 2.0, 24.0, 1);
  Masonry_Design_Options* o = m->options;
  Free_Strengths(o, 5.0, 0.4, 0.22);
  o->check_shear = 1;
  o->shear_distribution_factor = -1.0;
  o->shear_wall_under_wind = 0.0;
  m->uls_count = 2;
  Set_Point(&m->uls_points[0], 2, -180, 70, 40, 1.5, 6);
  Set_Point(&m->uls_points[1], 0, -100, 110, 5, 0, 3);
}

// General Eurocode rules, plate bending with arching: point 3 governs,
// N 128 kN, e 28.1 mm; f_x1d 0.156, m_xRd 1.493 (U 0.167); m_zRd 2.56
// (U 0.586); horizontal arching m_bRd 0.138, U 10.851: the flexure carries
// the load, the wall passes with 0.586.
void En_Plate_Bending(Wall_Model* m) {
  Plain_Wall(m, 1, 1, 2.75, 4.0, 24.0, 0);
  Masonry_Design_Options* o = m->options;
  Free_Strengths(o, 6.0, 0.3, 0.2, 0.1, 0.4);
  o->check_flexural_tension = 1;
  m->moment_x = 0.25;
  m->moment_z = 1.5;
  m->uls_count = 4;
  Set_Point(&m->uls_points[0], 1, -50, 0, 0, 0, 0);
  Set_Point(&m->uls_points[1], 3, -40, 0, 0, 0.4, 0);
  Set_Point(&m->uls_points[2], 0, -32, 0, 0, 0.9, 0);
  Set_Point(&m->uls_points[3], 2, -20, 0, 0, 0, 0);
}

// DIN tension and flexural tension from the overlap: f_x2d 0.057,
// n_zRd 9.94 kN/m (U 0.201), m_zRd 0.29 kNm/m (U 0.690), together 0.891.
void Din_Tension(Wall_Model* m) {
  Plain_Wall(m, 0, 1, 2.5, 3.0, 17.5, 0);
  Masonry_Design_Options* o = m->options;
  Free_Strengths(o, 5.0, 0.5, 0.1);
  o->check_flexural_tension = 1;
  o->overlap = 100;
  o->masonry_unit_height = 238;
  m->tension_force_z = 2.0;
  m->moment_z = 0.2;
  m->uls_count = 1;
  Set_Point(&m->uls_points[0], 0, -30, 0, 0, 0, 0);
}

// A short DIN wall under an accidental horizontal load: lambda 21.7 above
// erf lambda 18.9, the check is required.
void Din_Accidental(Wall_Model* m) {
  Plain_Wall(m, 0, 1, 2.5, 0.8, 11.5, 0);
  Free_Strengths(m->options, 5.0, 0.2, 0.1);
  m->options->check_accidental = 1;
}

// A DIN pillar 24 x 49 cm in shear: V_Rd 64.83 kN in both directions,
// U 0.123 about the z axis and 0.077 about the y axis.
void Din_Pillar_Shear(Wall_Model* m) {
  Plain_Wall(m, 0, 1, 2.5, 0.49, 24.0, 1);
  m->element_type = 1;
  Masonry_Design_Options* o = m->options;
  Free_Strengths(o, 5.0, 0.4, 0.22);
  o->check_shear = 1;
  o->shear_distribution_factor = -1.0;
  o->shear_wall_under_wind = 0.0;
  m->uls_count = 1;
  Set_Point(&m->uls_points[0], 0, -200, 10, 8, 2, 5);
}

// Free strengths without f_k: the material cannot be built, the listing
// carries the error table instead of results and still ends with the
// national-annex parameters and the regulations.
void En_Material_Failure(Wall_Model* m) {
  Plain_Wall(m, 1, 1, 2.5, 1.0, 24.0, 0);
  Free_F_k(m->options, 0.0);
  m->options->check_compression = 1;
}

// The accidental-action wall with preliminary remarks: paragraphs, an empty
// line, a line longer than the sheet's 110 characters and a word without
// blanks, wrapped in the listing at 600 pixels of the fixed font (76
// characters, the break after the last blank before them).
void Din_Remarks(Wall_Model* m) {
  Din_Accidental(m);
  m->remarks = Duplicate_String("golden_test", __LINE__, "remarks",
                                "Innenwand im Kellergeschoss, Achse C\n"
                                "\n"
                                "Anprall von Fahrzeugen nach Abstimmung mit dem Bauherrn; die Ersatzlast wirkt in "
                                "halber Wandhöhe, Lasten aus Pos. 7\n"
                                "Kennung-ohne-Leerzeichen-die-weit-über-die-Zeilenbreite-hinausreicht-und-hart-"
                                "getrennt-wird\n");
}

struct Wall {
  const char* name;
  const char* example;  // shipped example folder, or null
  void (*build)(Wall_Model*);
  const char* annex;
  std::vector<std::string> expected;  // lines the listing must hold
};

const Wall kWalls[] = {
    {"din_wall", "din_wall", nullptr, nullptr, {}},
    {"en_wall", "en_wall", nullptr, nullptr, {}},
    {"din_creep_wall",
     nullptr,
     Din_Creep_Wall,
     "Deutschland",
     {"  1674.44 0.470 ok\n", " 0.87 0.68  2010.43 0.405 ok\n", " 0.30   875.92 0.931 ok\n",
      "  F╬\\1d╬r = 80.00 kN  ê  ╠╬\\1d╬r = 2.67 MN/m²\n", "       1.05  4.17 0.640 ok\n",
      "    1.70 0.243 0.012 0.100 "}},
    {"en_four_sided_wall",
     nullptr,
     En_Four_Sided_Wall,
     "Deutschland",
     {" 0.357 ", " 0.334 ", " 0.371 ", " 0.375 ", "       1.36  4.62 0.601 ok\n", " 0.686 ", "    1.79 ",
      " 0.068 "}},
    {"din_pillar_two_directions",
     nullptr,
     Din_Pillar_Two_Directions,
     "Deutschland",
     {" 0.652 ", " 0.691 ", " 0.774 ", " 0.736 ", " 0.705 ", " 0.892 "}},
    {"en_general", nullptr, En_General, "EC-Standardparameter", {}},
    {"en_single_points", nullptr, En_Single_Points, "Deutschland", {}},
    {"din_detailed", nullptr, Din_Detailed, "Deutschland", {}},
    {"din_basement_wind",
     nullptr,
     Din_Basement_Wind,
     "Deutschland",
     {" N╬\\1,Ed,inf╬r = 281.25 kN,  e╬\\inf╬r = 2.67 cm ",
      " N╬\\1,Ed,sup╬r = 412.50 kN,  e╬\\sup╬r = 2.73 cm ",
      " Grenzwert der Normalkraft N╬\\1,lim,d╬r = 73.20 kN \n",
      " Bemessungswert des Tragwiderstands N╬\\1,Rd╬r = 1535.74 kN \n",
      " Voraussetzung für die Gültigkeit des Bogenmodells: N╬\\Ed,inf╬r/N╬\\1,Rd╬r = 3.842 ‗ 1  ê  ok\n",
      " Querschnittsausnutzung U = N╬\\Ed,sup╬r/N╬\\1,Rd╬r = 0.269 ¾ 1  ê  ok\n",
      " Deckenauflagertiefe a = 20.0 cm\n Bemessungswert der minimalen Auflast N╬\\hm,Ed╬r = 225.00 kN\n"
      " Bemessungswert der erforderlichen Auflast N╬\\hm,Rd╬r = 18.34 kN \n"
      " N╬\\hm,Ed╬r/N╬\\hm,Rd╬r = 12.267 ‗ 1  ê  ok\n"}},
    {"en_german_shear",
     nullptr,
     En_German_Shear,
     "Deutschland",
     {"   1 F   180.00    1.50    6.00  0.83", "   91.02 0.066 ", "   63.24 0.633 ", " 10.00 "}},
    {"en_plate_bending",
     nullptr,
     En_Plate_Bending,
     "EC-Standardparameter",
     {"   3     128.00    3.60  2.81  0.13  0.27    2.56 0.586   0.14 10.85  0.16   1.49 0.167  ok\n",
      " maximale Ausnutzung U╬\\max╬r = 0.586 \n"}},
    {"din_tension",
     nullptr,
     Din_Tension,
     "Deutschland",
     {"\n n╬\\zEd╬r = 2.00 kN/m,  m╬\\zEd╬r = 0.20 kNm/m\n",
      "   1      90.00    0.00  0.00  0.17  0.06    9.94 0.201   0.29 0.690  0.891 ok\n"}},
    {"din_pillar_shear",
     nullptr,
     Din_Pillar_Shear,
     "Deutschland",
     {" Biegung um die y-Achse\n", "   64.83 0.077 ", " Biegung um die z-Achse\n", "   64.83 0.123 "}},
    {"en_material_failure",
     nullptr,
     En_Material_Failure,
     "Deutschland",
     {" !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n", " Vorschriften\n"}},
    {"din_accidental",
     nullptr,
     Din_Accidental,
     "Deutschland",
     {" zweiseitig gehaltene Wand\n"
      " d╬\\w╬r = 115 mm  <  175 mm,  ┼ = h╬\\k╬r/d╬\\w╬r = 21.7  >  12,  l╬\\w╬r = 0.800 m  <  2 m\n"
      " Voraussetzungen erfüllt  ê  Überprüfung:\n"
      " ┼ = 21.7  >  erf ┼ = 18.9  ê  ╬HNachweis erforderlich !!\n"}},
    {"din_remarks",
     nullptr,
     Din_Remarks,
     "Deutschland",
     {" ╬HVorbemerkungen\n Innenwand im Kellergeschoss, Achse C\n  \n"
      " Anprall von Fahrzeugen nach Abstimmung mit dem Bauherrn; die Ersatzlast \n"
      " wirkt in halber Wandhöhe, Lasten aus Pos. 7\n"
      " Kennung-ohne-Leerzeichen-die-weit-über-die-Zeilenbreite-hinausreicht-und-har\n"
      " t-getrennt-wird\n#END_OF_TEXT\n"}},
};

void PrintTo(const Wall& wall, std::ostream* out) { *out << wall.name; }

struct GoldenTest : ListingTest, ::testing::WithParamInterface<Wall> {};

// The model file of a built wall, as the module saves it.
void Write_Model(const Wall& wall, const fs::path& path) {
  Wall_Model* m = new Wall_Model{};
  Init_Wall_Model(m);
  wall.build(m);
  Set_Active_NAD_By_Name(wall.annex);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_Wall_Model(f, m), 0);
  std::fclose(f);
  Free_Masonry_Options(m->options);
  Free_Memory("golden_test", __LINE__, "remarks", m->remarks);
  delete m;
}

TEST_P(GoldenTest, ListingEqualsTheGoldenOne) {
  const Wall& wall = GetParam();
  Temp_Folder folder("torva_golden");
  const fs::path model = folder.path / "B12_07.INP";
  if (wall.example)
    fs::copy_file(fs::path(TORVA_SOURCE_DIR) / "examples" / wall.example / "B12_07.INP", model);
  else
    Write_Model(wall, model);
  ASSERT_EQ(Refresh(folder.path), 1) << Slurp(folder.path / "stderr.txt");
  const std::string listing = Slurp(folder.path / "B12_07.OLI");
  ASSERT_FALSE(listing.empty());

  for (const std::string& line : wall.expected) EXPECT_NE(listing.find(line), std::string::npos) << line;

  OLI_Document document;
  ASSERT_EQ(Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(listing.data()), listing.size(), &document), 0);
  std::string report;
  EXPECT_EQ(Check_OLI_Document(&document, 0, &report), 0) << report;

  const fs::path golden = fs::path(TORVA_TEST_DATA) / (std::string(wall.name) + ".oli");
  const char* update = std::getenv("TORVA_UPDATE_GOLDEN");
  if (update && std::strcmp(update, "1") == 0) {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << listing;
    std::printf("wrote %s\n", golden.c_str());
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << "no golden listing " << golden << " (TORVA_UPDATE_GOLDEN=1 writes it)";
  EXPECT_TRUE(Slurp(golden) == listing) << wall.name << ": the listing differs from " << golden
                                        << "; TORVA_UPDATE_GOLDEN=1 rewrites it";
}

INSTANTIATE_TEST_SUITE_P(Walls, GoldenTest, ::testing::ValuesIn(kWalls),
                         [](const ::testing::TestParamInfo<Wall>& info) { return std::string(info.param.name); });

}  // namespace
