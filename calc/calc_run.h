// One run of the design calculation: the values every check shares, the
// status and check bits, and the helpers that give every check the same
// shape (force conversion, skipped points, verdicts, remarks, log lines).
//
// The calculation (calc_100) fills one Calc_Run, writes each check's heading
// line to the log and then calls the check. A check writes the rest of its
// log block (the limit-state line, the points, the closing "\n") and fills its
// fields of the model's Wall_Results. Streams may be null: every log helper
// here does nothing for a null stream, so a check writes its lines of the
// perpendicular direction to log_perp, those of the in-plane direction to
// log_inplane and everything else to log, without testing them.
#pragma once
#include <cstdio>

struct Wall_Model;
struct Wall_Results;
struct Masonry_Design_Options;
struct EC6_Parameters;

// check_flags of Wall_Results: the checks that remain switched on.
enum {
  CHECK_ECCENTRICITY_LIMIT = 0x1,   // 11
  CHECK_COMPRESSION = 0x2,          // 2
  CHECK_BUCKLING = 0x4,             // 3
  CHECK_SHEAR = 0x8,                // 5
  CHECK_PARTIAL_AREA = 0x10,        // 6
  CHECK_PLATE_BENDING = 0x20,       // 7, plate bending / tension and flexural tension
  CHECK_BASEMENT_WALL = 0x40,       // 9
  CHECK_EDGE_STRAIN = 0x80,         // 12
  CHECK_COMBINED = 0x100,           // 4 (set for pillars too, which never run it)
  CHECK_ACCIDENTAL = 0x200,         // 8
  CHECK_WIND_MINIMUM_LOAD = 0x400,  // 10
};

// status_flags of Wall_Results. Every failure also sets STATUS_FAILED.
enum {
  STATUS_FAILED = 0x1,                     // a check failed or was not possible
  STATUS_U_ABOVE_1 = 0x2,                  // a utilisation is above 1
  STATUS_ECCENTRICITY_ABOVE_LIMIT = 0x4,   // check 11
  STATUS_AREA_BELOW_400 = 0x8,             // not load-bearing
  STATUS_SHORT_WALL = 0x10,                // area below 1000 cm², k0 applies
  STATUS_BUCKLING_BY_FUNCTION = 0x20,      // h_k from Compute_Buckling_Length_Factor
  STATUS_SLENDERNESS = 0x40,               // slenderness above the limit
  STATUS_NO_PLATE = 0x80,                  // no bearing plate given
  STATUS_EDGE_STRAIN = 0x100,              // check 12
  STATUS_ACCIDENTAL_MADE = 0x200,          // check 8 made, its prerequisites hold
  STATUS_ACCIDENTAL_LOAD = 0x400,          // check 8: unintended horizontal load to verify
  STATUS_TWO_SIDED = 0x800,                // treated as held on two sides
  STATUS_INCOMPLETE = 0x1000,              // no check on, or one on that was not made
  STATUS_EDGE_ECCENTRICITY = 0x2000,       // check 12: e above a third of the section
  STATUS_MINIMUM_LOAD = 0x4000,            // checks 9, 10: force condition not met
  STATUS_BASEMENT_NOT_PERMITTED = 0x8000,  // check 9
  STATUS_PHI_NOT_POSITIVE = 0x10000,       // a reduction factor is not positive
  STATUS_PILLAR_SLENDERNESS = 0x20000,     // in-plane slenderness of a pillar
  STATUS_TENSION = 0x40000,                // tensile normal force at a design point
  STATUS_ECCENTRICITY_CORRECTED = 0x80000, // corrected to a third of the section
  STATUS_PLATE_ECCENTRICITY = 0x100000,    // bearing-plate eccentricity above d/4
  STATUS_AREA_BELOW_400_LOADED = 0x200000, // a section below 400 cm² carries a normal force
  STATUS_INITIAL_SHEAR = 0x400000,         // German annex shear relied on f_vk0
  STATUS_WIND_NOT_PERMITTED = 0x1000000,   // check 10
};

// The multiplication dot of the log, passed as a "%s" argument.
#define OLI_DOT "╬/.╬r"

// Row mark the checks write before every design point of a list of more
// than one point.
constexpr int OLI_POINT_ROW_MARK = 3840;

struct Calc_Run {
  Wall_Model* model;
  Wall_Results* results;              // &model->results
  const Masonry_Design_Options* options;  // the user's options; never changed by a run
  EC6_Parameters* ec6;                // the active annex's part; null under DIN
  int eurocode;                       // model->standard == 1
  int general_rules;                  // Eurocode with annex variant 0
  int german_rules;                   // DIN, or the Eurocode with the German annex
  int pillar;                         // model->element_type == 1
  int per_metre;                      // a wall whose loads are per metre
  std::FILE* errors;                  // error table, may be null
  std::FILE* log;                     // detailed log, null outside the detailed mode
  std::FILE* log_perp;                // log lines perpendicular to the wall plane
  std::FILE* log_inplane;             // log lines of the in-plane direction
  // Switches as they remain after the rules for pillars and codes.
  int compression, buckling, combined, shear, partial_area, plate_bending, accidental,
      basement_wall, wind_minimum_load, eccentricity_limit, edge_strain;
  // The slab-bearing flag the run works with (the user's flag is kept).
  int slab_full_bearing;
  double d;                   // thickness [m]
  double d_w;                 // thickness [cm]
  double slenderness_limit;   // 25 (DIN) or 27 (Eurocode)
  double e_t;                 // extra eccentricity [m], walls only
};

// Slab bearing the calculation and the listing work with: the user's flag,
// off when the slab bears centred (centre_slab_bearing above 0). Null: 0.
int Effective_Slab_Full_Bearing(const Masonry_Design_Options* options);

// fprintf that does nothing for a null stream; the result is fprintf's, or 0.
int Log_Printf(std::FILE* log, const char* format, ...) __attribute__((format(printf, 2, 3)));

// " (oben)", " (unten)", " (mittig)" for positions 1 to 3, else "".
const char* Position_Suffix(int position);

// Forces of a design point as totals, compression positive: N_Ed = -n x l_w,
// M_Ed = m x l_w for a wall with per-metre values, else N_Ed = -N, M_Ed = M.
double Design_Normal_Force(const Calc_Run* run, double normal_force);
double Design_Moment(const Calc_Run* run, double moment);
// The force line of a point (" N╬\Ed╬r = -n╬\Ed╬r.l╬\w╬r = ..." or
// " N╬\Ed╬r = ... kN  M╬\Ed╬r = ... kNm \n") to the given stream.
void Log_Design_Forces(const Calc_Run* run, std::FILE* log, double n_ed, double m_ed);

// " ╬{╬R3840}" when the list holds more than one point, then " LF %d%s:"
// with the number (from 1) and the position suffix.
void Log_Point_Mark(std::FILE* log, int count);
void Log_Point_Header(std::FILE* log, int count, int number, int position);

// " ╬Sim Grenzzustand der Tragfähigkeit\n" to the log.
void Log_ULS_Limit_State(const Calc_Run* run);
// An empty list of design points: STATUS_INCOMPLETE and
// " keine Bemessungslasten vorhanden ?? \n" to the log.
void Mark_No_Design_Loads(Calc_Run* run);

// A check whose design points were all skipped (for want of compression)
// verified nothing, which is no success: STATUS_INCOMPLETE when verified is 0.
void Mark_Unverified_Check(Calc_Run* run, int verified);

// A point without compression (N > -0.001) is skipped. 1 when the point is
// to be skipped: the no-compression line (the value as entered) goes to the
// log; real tension (N > 0.001) also sets STATUS_TENSION | STATUS_FAILED and
// *tension = 1 (the check then sets its utilisations to -1 and appends
// "Zugkraft"). 0 for a point under compression. tension may be null.
int Skip_Point_Without_Compression(Calc_Run* run, double normal_force, int* tension);

// Appends code to a remark of Wall_Results (at most 99 characters are kept);
// Set_Remark replaces it. Null remark or text: nothing.
void Append_Remark(char* remark, const char* code);
void Set_Remark(char* remark, const char* text);

// The moment N e' of an eccentricity corrected to e' (a third of the
// section), with the sign of the moment m it replaces.
double Corrected_Moment(double n, double e, double m);

// U = E_d / R_d: 10 for a zero resistance and for a result that is not a
// finite number.
double Compute_Utilisation(double e_d, double r_d);
// The verdict on *u: above 1.001, or not a finite number (then *u = 10),
// fails: STATUS_FAILED | STATUS_U_ABOVE_1, remark "╬HU>1╬r", log
// " > 1  ê  ╬HFehler !!"; result 1. Otherwise *u is capped at 1.0, remark
// "ok", log " ¾ 1  ê  ╬Hok"; result 0. remark and log may be null; a -1 of a
// skipped point must not be graded.
int Grade_Utilisation(Calc_Run* run, double* u, char* remark, std::FILE* log);
// 1 when a reduction factor is positive (at least 0.001).
int Is_Reduction_Factor_Positive(double phi);
// A reduction factor that is not positive: STATUS_FAILED |
// STATUS_PHI_NOT_POSITIVE, the remark code ("Ñ¾0" or the check's own),
// log " ¾ 0  ê  ╬HFehler !!". Returns 1.
int Fail_Reduction_Factor(Calc_Run* run, char* remark, const char* code, std::FILE* log);
