// The faults of the national-annex data of a run.
#include "nad/nad_faults.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr int fault_size = 640;
char faults[NAD_FAULT_KINDS][fault_size];
int reporting = 0;

}  // namespace

void Set_NAD_Fault(int kind, const char* text) {
  if (kind < 0 || kind >= NAD_FAULT_KINDS) return;
  if (!text) text = "";
  // A fault found again (each catalogue build retries the migration) is
  // said once.
  if (std::strncmp(faults[kind], text, fault_size - 1) == 0) return;
  std::snprintf(faults[kind], fault_size, "%s", text);
  if (reporting && faults[kind][0]) std::fprintf(stderr, "%s.\n", faults[kind]);
}

void Set_NAD_Fault_Text(int kind, const char* format, ...) {
  char text[fault_size];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  Set_NAD_Fault(kind, text);
}

const char* Get_NAD_Fault(int kind) {
  if (kind < 0 || kind >= NAD_FAULT_KINDS || !faults[kind][0]) return nullptr;
  return faults[kind];
}

void Set_NAD_Fault_Reporting(int on) { reporting = on ? 1 : 0; }

void Clear_NAD_Faults(void) {
  for (char* fault : faults) fault[0] = '\0';
}
