// A host's structure file with the verification sections NACHWEISE-2003
// (or NACHWEISE-2001), NACHWEISE-ARGS and NACHWEISE-STATE beside the load
// structure they refer to, read as a host reads them against the shipped
// type catalogue, then printed and written as calculation input. What was
// read is written back as the editor writes it and read again: the second
// read must be complete and give the same sections again.
#include <string>

#include "actions/einw_file.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/structure_file.h"
#include "nachweise/nchw_calc_input.h"
#include "nachweise/nchw_files.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_print.h"

namespace {

std::string input_path, written_path;

struct Sections {
  int verifications = NCHW_READ_NO_SECTION;
  Nchw_Editor_Args* args = nullptr;
  int state = 0;
  Nchw_Editor_Config config{};
};

void read_sections(const std::string& path, Sections* s) {
  fuzz::Reset_Structure_State();
  std::FILE* f = fuzz::Open_For_Reading(path);
  Read_Einw_Section(f);
  fuzz::Use_Load_Structure();
  s->verifications = Read_Nchw_Section(f);
  fuzz::Check(s->verifications != NCHW_READ_NO_CATALOGUE, "the shipped catalogue does not read");
  s->args = Read_Nchw_Args_Section(f);
  Get_Nchw_Editor_Config(&s->config);
  s->state = Read_Nchw_State_Section(f, &s->config);
  std::fclose(f);
}

fuzz::Sections_Read outcome(const Sections& s) {
  fuzz::Sections_Read read;
  read.main_present = s.verifications != NCHW_READ_NO_SECTION;
  read.main_complete = s.verifications == NCHW_READ_COMPLETE;
  read.args = s.args != nullptr;
  read.state = s.state != 0;
  return read;
}

std::string written(const Sections& s) {
  return fuzz::Written([&](std::FILE* f) {
    // The load structure goes first, so that the second read sees it as well.
    fuzz::Check(Write_Einw_Section(f) == 1, "EINWIRK-2003 not written");
    if (s.verifications != NCHW_READ_NO_SECTION)
      fuzz::Check(Write_Nchw_Section(f) == 0, "NACHWEISE-2003 not written");
    if (s.args) fuzz::Check(Write_Nchw_Args_Section(f, s.args) == 1, "NACHWEISE-ARGS not written");
    if (s.state) fuzz::Check(Write_Nchw_State_Section(f, &s.config) == 1, "NACHWEISE-STATE not written");
  });
}

void use_verifications() {
  fuzz::Discard([](std::FILE* out) {
    Print_Nchw(out);
    Write_Nchw_Calc_Input_Default(out, 1, 1);
  });
}

std::string read_and_write(const std::string& bytes, fuzz::Sections_Read* read) {
  fuzz::Put_File(written_path, bytes);
  Sections s;
  read_sections(written_path, &s);
  *read = outcome(s);
  const std::string form = written(s);
  Free_Nchw_Args(s.args);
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
  use_verifications();
  const std::string bytes = written(first);
  const fuzz::Sections_Read read = outcome(first);
  Free_Nchw_Args(first.args);
  static const char* const names[3] = {"NACHWEISE-2003", "NACHWEISE-ARGS", "NACHWEISE-STATE"};
  fuzz::Check_Sections_Round_Trip(bytes, read, read_and_write, names);
  return 0;
}
