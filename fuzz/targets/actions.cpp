// A host's structure file with the actions editor's sections EINWIRK-2003
// (or EINWIRK-2001), EINWIRK-ARGS and EINWIRK-STATE, read as a host reads
// them, then handed over, printed and described as a host does. What was
// read is written back as the editor writes it and read again: the second
// read must be complete and give the same sections again.
#include <cstdlib>
#include <string>

#include "actions/einw_file.h"
#include "actions/einw_host.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/structure_file.h"

namespace {

std::string input_path, written_path;

struct Sections {
  int structure = EINW_READ_NO_SECTION;
  Einw_Editor_Args* args = nullptr;
  int state = 0;
  Einw_Editor_Config config{};
};

void read_sections(const std::string& path, Sections* s) {
  fuzz::Reset_Structure_State();
  std::FILE* f = fuzz::Open_For_Reading(path);
  s->structure = Read_Einw_Section(f);
  s->args = Read_Einw_Args_Section(f);
  Get_Einw_Editor_Config(&s->config);
  s->state = Read_Einw_State_Section(f, &s->config);
  std::fclose(f);
}

// The sections that were read, as the editor writes them.
std::string written(const Sections& s) {
  return fuzz::Written([&](std::FILE* f) {
    if (s.structure != EINW_READ_NO_SECTION) fuzz::Check(Write_Einw_Section(f) == 1, "EINWIRK-2003 not written");
    if (s.args) fuzz::Check(Write_Einw_Args_Section(f, s.args) == 1, "EINWIRK-ARGS not written");
    if (s.state) fuzz::Check(Write_Einw_State_Section(f, &s.config) == 1, "EINWIRK-STATE not written");
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  input_path = fuzz::Environment().work + "/structure.dat";
  written_path = fuzz::Environment().work + "/written.dat";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(input_path, data, size);
  Sections first;
  read_sections(input_path, &first);
  fuzz::Use_Load_Structure();
  const std::string bytes = written(first);
  fuzz::Put_File(written_path, bytes);
  Sections second;
  read_sections(written_path, &second);
  if (first.structure != EINW_READ_NO_SECTION && second.structure != EINW_READ_COMPLETE)
    fuzz::Report("EINWIRK-2003 does not read back whole", bytes, "");
  if ((first.args != nullptr) != (second.args != nullptr))
    fuzz::Report("EINWIRK-ARGS does not read back", bytes, "");
  if (first.state != second.state) fuzz::Report("EINWIRK-STATE does not read back", bytes, "");
  const std::string again = written(second);
  if (again != bytes) fuzz::Report("the sections read back differently", bytes, again);
  Free_Einw_Args(first.args);
  Free_Einw_Args(second.args);
  return 0;
}
