// The saved load schemes "%VEVU%/Einwirk.def": the entries are listed as
// the import/export sheet lists them, and each is loaded, saved as a new
// entry and that entry loaded again, which must give the same structure.
// Then the first entry is renamed and the listing must keep every entry.
#include <cstring>
#include <string>

#include "actions/einw_file.h"
#include "actions/einw_schemes.h"
#include "common/text_tools.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/structure_file.h"

namespace {

std::string schemes_path;
// Entries loaded per input: the file may list 33, each costs a rewrite.
constexpr int max_rows = 4;

std::string structure_form() {
  return fuzz::Written([](std::FILE* f) {
    Set_Einw_Headerless_Mode(1, EINW_SECTION_VERSION);
    Write_Einw_Section(f);
    Set_Einw_Headerless_Mode(0, 0);
  });
}

struct Listing {
  int count;
  Saved_Load_Scheme rows[SAVED_SCHEME_ROWS];
};

// A name without its padding, cut to the length an entry line holds.
std::string trimmed(const char* name) {
  return std::string(Trim_Blanks(name)).substr(0, SAVED_SCHEME_NAME_LENGTH);
}

Listing scan() {
  Listing l{};
  l.count = Scan_Saved_Load_Schemes();
  std::memcpy(l.rows, saved_load_schemes, sizeof l.rows);
  return l;
}

void round_trip(int row, const std::string& input) {
  fuzz::Reset_Structure_State();
  fuzz::Check(Load_Load_Scheme(row) == SCHEME_DONE, "a listed entry does not load");
  const std::string loaded = structure_form();
  char name[SAVED_SCHEME_NAME_LENGTH + 4];
  std::snprintf(name, sizeof name, "%s", saved_load_schemes[row].name);
  if (Get_Trimmed_Length(name) == 0) std::snprintf(name, sizeof name, "Kopie");
  const int before = saved_load_scheme_count;
  if (Save_Load_Scheme(name) != SCHEME_DONE) fuzz::Report("an entry cannot be saved", input, "");
  // The new entry is listed only when the listing reaches the file's end.
  if (scan().count != before + 1) return;
  fuzz::Reset_Structure_State();
  fuzz::Check(Load_Load_Scheme(before) == SCHEME_DONE, "the saved entry does not load");
  const std::string again = structure_form();
  if (again != loaded) fuzz::Report("a saved entry loads differently", loaded, again);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  schemes_path = fuzz::Environment().vevu + "/Einwirk.def";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  fuzz::Put_File(schemes_path, input);
  const Listing listed = scan();
  for (int row = 0; row < listed.count && row < max_rows; ++row) {
    fuzz::Put_File(schemes_path, input);
    scan();
    round_trip(row, input);
  }
  if (listed.count == 0) return 0;
  fuzz::Put_File(schemes_path, input);
  scan();
  fuzz::Check(Rename_Load_Scheme(0, "Umbenannt") == SCHEME_DONE, "an entry cannot be renamed");
  const Listing renamed = scan();
  if (renamed.count != listed.count) fuzz::Report("a rename changes the listing", input, fuzz::Slurp(schemes_path));
  for (int row = 0; row < renamed.count; ++row) {
    const char* expected = row == 0 ? "Umbenannt" : listed.rows[row].name;
    if (trimmed(renamed.rows[row].name) != trimmed(expected))
      fuzz::Report("a rename changes another entry", input, fuzz::Slurp(schemes_path));
  }
  return 0;
}
