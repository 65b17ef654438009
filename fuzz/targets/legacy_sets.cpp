// The legacy store of the user's national-annex sets "%VEVU%/NADs-EC2.DEF":
// migrated into set files at the first catalogue build, as the store does
// once, and listed as the legacy list. Every migrated set must load, and
// saved and loaded again it must give the same record (its file form).
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "nad/nad_active.h"
#include "nad/nad_legacy.h"
#include "nad/nad_record.h"

namespace {

std::string legacy_path, sets_folder;
NAD_Record loaded, reloaded;

std::string file_form(const NAD_Record& record) {
  return fuzz::Written([&](std::FILE* f) { Write_NAD_File(f, &record); });
}

bool load(int n, NAD_Record* record) {
  Free_EC1_Tables(&record->ec1);
  *record = NAD_Record{};
  Reset_NAD_Record(record);
  return Load_NAD(n, nullptr, record) == 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  legacy_path = fuzz::Environment().vevu + "/NADs-EC2.DEF";
  sets_folder = fuzz::Environment().vevu + "/NADS";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::error_code ignored;
  std::filesystem::remove_all(sets_folder, ignored);
  fuzz::Put_File(legacy_path, data, size);
  Reset_NAD_Store();
  Set_NAD_Quiet_Mode(1);
  Build_NAD_Catalogue();
  Read_Legacy_NAD_List();
  Get_Legacy_NAD_Name();
  for (int i = 2; i < nad_catalogue.count; ++i) {
    const int n = nad_catalogue.file_numbers[i];
    const std::string path = sets_folder + "/" + std::to_string(n) + ".NAD";
    if (!load(n, &loaded)) fuzz::Report("a migrated set does not load", fuzz::Slurp(path), "");
    if (loaded.kept.overflow) continue;  // the store refuses to save it, as it must
    const std::string first = file_form(loaded);
    fuzz::Check(Save_User_NAD(n, &loaded) == 0, "a migrated set cannot be saved");
    if (!load(n, &reloaded)) fuzz::Report("a saved migrated set does not load", fuzz::Slurp(path), "");
    const std::string second = file_form(reloaded);
    if (second != first) fuzz::Report("a migrated set reads back differently", first, second);
  }
  return 0;
}
