#include "calc/calc_run.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"

int Effective_Slab_Full_Bearing(const Masonry_Design_Options* options) {
  if (!options) return 0;
  return options->centre_slab_bearing > 0 ? 0 : options->slab_full_bearing;
}

int Log_Printf(std::FILE* log, const char* format, ...) {
  if (!log) return 0;
  va_list args;
  va_start(args, format);
  int result = std::vfprintf(log, format, args);
  va_end(args);
  return result;
}

const char* Position_Suffix(int position) {
  static const char* const suffixes[] = {"", " (oben)", " (unten)", " (mittig)"};
  return position >= 0 && position <= 3 ? suffixes[position] : "";
}

double Design_Normal_Force(const Calc_Run* run, double normal_force) {
  return run->per_metre ? -normal_force * run->results->length_used : -normal_force;
}

double Design_Moment(const Calc_Run* run, double moment) {
  return run->per_metre ? moment * run->results->length_used : moment;
}

void Log_Design_Forces(const Calc_Run* run, std::FILE* log, double n_ed, double m_ed) {
  if (run->per_metre)
    Log_Printf(log,
               " N╬\\Ed╬r = -n╬\\Ed╬r%sl╬\\w╬r = %.2lf kN  M╬\\Ed╬r = m╬\\Ed╬r%sl╬\\w╬r = %.2lf "
               "kNm \n",
               OLI_DOT, n_ed, OLI_DOT, m_ed);
  else
    Log_Printf(log, " N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm \n", n_ed, m_ed);
}

void Log_Point_Mark(std::FILE* log, int count) {
  if (count > 1) Log_Printf(log, " ╬{╬R%d}", OLI_POINT_ROW_MARK);
}

void Log_Point_Header(std::FILE* log, int count, int number, int position) {
  Log_Point_Mark(log, count);
  Log_Printf(log, " LF %d%s:", number, Position_Suffix(position));
}

void Log_ULS_Limit_State(const Calc_Run* run) {
  Log_Printf(run->log, " ╬Sim Grenzzustand der Tragfähigkeit\n");
}

void Mark_No_Design_Loads(Calc_Run* run) {
  run->results->status_flags |= STATUS_INCOMPLETE;
  Log_Printf(run->log, " keine Bemessungslasten vorhanden ?? \n");
}

void Mark_Unverified_Check(Calc_Run* run, int verified) {
  if (verified == 0) run->results->status_flags |= STATUS_INCOMPLETE;
}

int Skip_Point_Without_Compression(Calc_Run* run, double normal_force, int* tension) {
  if (tension) *tension = 0;
  // Written so that a force that is not a number is skipped too.
  if (normal_force <= -0.001) return 0;
  if (run->per_metre)
    Log_Printf(run->log, " n╬\\Ed╬r = %.2lf kN/m  ‗  0 ?? \n", normal_force);
  else
    Log_Printf(run->log, " N╬\\Ed╬r = %.2lf kN  ‗  0 ?? \n", normal_force);
  if (normal_force > 0.001) {
    run->results->status_flags |= STATUS_TENSION | STATUS_FAILED;
    if (tension) *tension = 1;
  }
  return 1;
}

void Append_Remark(char* remark, const char* code) {
  if (!remark || !code) return;
  std::size_t used = std::strlen(remark);
  if (used >= kResultRemarkSize - 1) return;
  std::size_t room = kResultRemarkSize - 1 - used;
  std::size_t length = std::strlen(code);
  if (length > room) length = room;
  std::memcpy(remark + used, code, length);
  remark[used + length] = '\0';
}

void Set_Remark(char* remark, const char* text) {
  if (!remark || !text) return;
  remark[0] = '\0';
  Append_Remark(remark, text);
}

double Corrected_Moment(double n, double e, double m) { return (m < 0.0 ? -1.0 : 1.0) * n * e; }

double Compute_Utilisation(double e_d, double r_d) {
  if (r_d == 0.0) return 10.0;
  double u = e_d / r_d;
  return std::isfinite(u) ? u : 10.0;
}

int Grade_Utilisation(Calc_Run* run, double* u, char* remark, std::FILE* log) {
  if (!std::isfinite(*u)) *u = 10.0;
  if (*u > 1.001) {
    run->results->status_flags |= STATUS_FAILED | STATUS_U_ABOVE_1;
    Append_Remark(remark, "╬HU>1╬r");
    Log_Printf(log, " > 1  ê  ╬HFehler !!");
    return 1;
  }
  if (*u > 1.0) *u = 1.0;
  Append_Remark(remark, "ok");
  Log_Printf(log, " ¾ 1  ê  ╬Hok");
  return 0;
}

int Is_Reduction_Factor_Positive(double phi) { return phi >= 0.001 ? 1 : 0; }

int Fail_Reduction_Factor(Calc_Run* run, char* remark, const char* code, std::FILE* log) {
  run->results->status_flags |= STATUS_FAILED | STATUS_PHI_NOT_POSITIVE;
  Append_Remark(remark, code ? code : "Ñ¾0");
  Log_Printf(log, " ¾ 0  ê  ╬HFehler !!");
  return 1;
}
