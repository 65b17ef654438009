// A host's structure file with the actions editor's sections EINWIRK-2003
// (or EINWIRK-2001), EINWIRK-ARGS and EINWIRK-STATE, read as a host reads
// them, then handed over, printed and described as a host does. What was
// read is written back as the editor writes it and read again: the second
// read must be complete and give the same sections again.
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

fuzz::Sections_Read outcome(const Sections& s) {
  fuzz::Sections_Read read;
  read.main_present = s.structure != EINW_READ_NO_SECTION;
  read.main_complete = s.structure == EINW_READ_COMPLETE;
  read.args = s.args != nullptr;
  read.state = s.state != 0;
  return read;
}

// The sections that were read, as the editor writes them.
std::string written(const Sections& s) {
  return fuzz::Written([&](std::FILE* f) {
    if (s.structure != EINW_READ_NO_SECTION) fuzz::Check(Write_Einw_Section(f) == 1, "EINWIRK-2003 not written");
    if (s.args) fuzz::Check(Write_Einw_Args_Section(f, s.args) == 1, "EINWIRK-ARGS not written");
    if (s.state) fuzz::Check(Write_Einw_State_Section(f, &s.config) == 1, "EINWIRK-STATE not written");
  });
}

std::string read_and_write(const std::string& bytes, fuzz::Sections_Read* read) {
  fuzz::Put_File(written_path, bytes);
  Sections s;
  read_sections(written_path, &s);
  *read = outcome(s);
  const std::string form = written(s);
  Free_Einw_Args(s.args);
  return form;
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
  const fuzz::Sections_Read read = outcome(first);
  Free_Einw_Args(first.args);
  static const char* const names[3] = {"EINWIRK-2003", "EINWIRK-ARGS", "EINWIRK-STATE"};
  fuzz::Check_Sections_Round_Trip(bytes, read, read_and_write, names);
  return 0;
}
