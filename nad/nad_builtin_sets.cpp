// The built-in national-annex sets.
#include "nad/nad_builtin_sets.h"

#include <cstdio>
#include <string>

void Set_NAD_Standard_Set(NAD_Record* record) { Reset_NAD_Record(record); }

void Set_NAD_Germany_Set(NAD_Record* record) {
  if (!record) return;
  Reset_NAD_Record(record);
  record->flag_index = 18;
  record->variant = 1;
  std::snprintf(record->name, sizeof record->name, "%s", "Deutschland");
  Set_EC2_Variant(&record->ec2, 1);
  Set_EC3_Variant1_Defaults(&record->ec3);
  Set_EC5_Variant(&record->ec5, 1);
  // DIN EN 1996-1-1/NA NDP 2.4.3: gamma_M 1.5 persistent and transient,
  // 1.3 accidental, for masonry of category I units.
  Set_EC6_Variant1_Defaults(&record->ec6);
  Set_EC9_Variant1_Defaults(&record->ec9);
}

namespace {
int write_set(const std::string& path, const NAD_Record* record) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return 1;
  bool ok = Write_NAD_File(f, record) >= 0;
  ok = std::fclose(f) == 0 && ok;
  return ok ? 0 : 1;
}
}  // namespace

int Write_Builtin_NAD_Files(const char* data_folder) {
  if (!data_folder) return 1;
  static NAD_Record record;  // large; kept off the stack
  std::string folder = std::string(data_folder) + "/NAD/";
  Set_NAD_Standard_Set(&record);
  if (write_set(folder + "Standard.NAD", &record)) return 1;
  Set_NAD_Germany_Set(&record);
  return write_set(folder + "Deutschland.NAD", &record);
}
