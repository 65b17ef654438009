// Checks 8 (accidental actions on walls, DIN only), 9 (simplified check of a
// basement wall under earth pressure) and 10 (minimum load of a wall under
// wind); walls only, each once per wall. Forces in kN, lengths in m,
// stresses in MN/m² unless stated.
#pragma once

struct Calc_Run;

// Called only when the switch remains on (check 9 only with a fill height
// above 0.001 m, check 10 only with a wind load above 0.001 kN/m² and not
// under the basic Eurocode rules), after the frame wrote the heading line.
// 0: the run goes on. An unintended horizontal load that has to be verified
// leaves the run incomplete: this program does not verify it.
int Check_Accidental_Actions(Calc_Run* run);
int Check_Basement_Wall(Calc_Run* run);
int Check_Wind_Minimum_Load(Calc_Run* run);

// Titles of verifications for other programs of the environment: 45 texts of
// 100 bytes, "???" where no title is given. The calculation does not use
// them.
enum { VERIFICATION_TITLE_COUNT = 45, VERIFICATION_TITLE_SIZE = 100 };
extern char verification_titles[VERIFICATION_TITLE_COUNT][VERIFICATION_TITLE_SIZE];
// Fills the table; edition 0 or below: no standard suffix, 1: " n. DIN
// 1053-100" and " n. DIN EN 1996-1-1", 2 and above: with the editions.
void Init_Verification_Titles(int edition);

// ---- Formulas (pure functions)

// Slenderness up to which no unintended horizontal load H = 0.5 kN needs to
// be verified: 20 - 1000 H / (A f_k) = 20 - 5000 / (A [cm²] f_k [MN/m²])
// (DIN 1053-100, accidental actions on walls).
double Compute_Accidental_Required_Slenderness(double area_cm2, double f_k);
// Two-way factor k of a basement wall held on more than two sides:
// 0.5 for l_w < h_w, 1.0 for l_w > 2 h_w, 0.5 l_w / h_w between; 1.0 for
// walls held on two sides or fewer (DIN 1053-100; DIN EN 1996-3/NA).
double Compute_Basement_Two_Way_Factor(int support, double h_w, double l_w);
// Lower limit of the normal force for the arch model in half fill height:
// gamma_A h_w l_w h_A² / (divisor d), divisor 20 under DIN 1053-100
// (Gl. (39), (40)); under the German annex K_gh gamma_A ... / (7.8 d).
double Compute_Basement_Limit_Force(double backfill_weight, double h_w, double l_w,
                                    double fill_height, double divisor, double d);
// Resistance against the upper force: 0.33 f_d d l_w (DIN 1053-100).
double Compute_Basement_Resistance(double f_d, double d, double l_w);
// beta of the basic rules: 20 for walls held on two sides or fewer, else
// 40 for l_w < h_w, 20 for l_w > 2 h_w, 60 - 20 l_w / h_w between
// (EN 1996-3 4.5).
double Compute_Basement_Beta(int support, double h_w, double l_w);
// N_Rd,max = f_d d l_w / 3 (EN 1996-3 4.5).
double Compute_Basement_Max_Force(double f_d, double d, double l_w);
// Smallest slab bearing depth of a wind-loaded exterior wall: 0.45 d for
// d = 365 mm, else 10 cm up to d = 20 cm and d / 2 above.
double Compute_Wind_Minimum_Bearing_Depth(double d);
// 1 when a bearing depth is given (above 0.001 cm; 0 takes the minimum) and
// lies below the minimum for the thickness d [m]: a prerequisite of the
// minimum-load check not met (given in cm).
int Is_Wind_Bearing_Depth_Short(double given_cm, double d);
// Minimum load at the wall head: N_hm,Rd = 3 q_Ewd h_w² l_w / (16 (a - h_w /
// 300)) (DIN 1053-100; DIN EN 1996-3/NA, minimum load of wind-loaded exterior
// walls).
double Compute_Wind_Minimum_Load(double q_ewd, double h_w, double l_w, double a);
