// A user's national-annex set "%VEVU%/NADS/<n>.NAD" as the store reads it:
// listed in the catalogue (its head line, flag and name), then activated by
// that name (Load_NAD). A set that loads is saved as the store saves a user
// set and loaded again; it must give the same record (its file form) again.
#include <cstdio>
#include <string>

#include "fuzz/fuzz_support.h"
#include "nad/nad_active.h"
#include "nad/nad_record.h"

namespace {

std::string set_path;

std::string file_form(const NAD_Record& record) {
  return fuzz::Written([&](std::FILE* f) { Write_NAD_File(f, &record); });
}

// Lists the sets and activates the user set; false when it did not load.
bool activate_user_set() {
  Reset_NAD_Store();
  Set_NAD_Quiet_Mode(1);
  Build_NAD_Catalogue();
  if (nad_catalogue.count < 3) return false;
  Set_Active_NAD_By_Name(nad_catalogue.names[2]);
  return active_nad.user_defined == 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  set_path = fuzz::Environment().vevu + "/NADS/1.NAD";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(set_path, data, size);
  if (!activate_user_set()) return 0;
  // Sections too large to keep make the store refuse the save, as it must.
  if (active_nad.kept.overflow) {
    fuzz::Check(Save_User_NAD(1, &active_nad) != 0, "a set with lost sections was saved");
    return 0;
  }
  const std::string first = file_form(active_nad);
  fuzz::Check(Save_User_NAD(1, &active_nad) == 0, "a set that loaded cannot be saved");
  const std::string saved = fuzz::Slurp(set_path);
  if (!activate_user_set()) fuzz::Report("the saved set does not load", saved, "");
  const std::string second = file_form(active_nad);
  if (second != first) fuzz::Report("the set reads back differently", first, second);
  return 0;
}
