// The verification-type catalogue "nachweis.def" in the private data
// folder, read as the verification side reads it on first use (types,
// option buttons, object kinds, the colour table and the chooser's tree),
// then a structure of every type read from its own section.
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/structure_file.h"
#include "nachweise/nchw_files.h"
#include "nachweise/nchw_model.h"

namespace {

std::string catalogue_path, section_path;

// One verification of each type, as a structure file holds it.
std::string section_of_every_type() {
  std::string text = "\nNACHWEISE-2003 " + std::to_string(nchw_types.count) + "\n5\n";
  int number = 1;
  for (const Nchw_Type* t = nchw_types.head; t; t = t->next, ++number)
    text += " " + std::to_string(number) + " " + std::to_string(t->id) +
            " 1 0 0 0 0 0 0 \xAEN\xAF\n 0\n 0\n 0\n 0\nTXB0\n";
  return text + "Snow: 0\n";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  catalogue_path = fuzz::Environment().private_data + "/nachweis.def";
  section_path = fuzz::Environment().work + "/structure.dat";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(catalogue_path, data, size);
  fuzz::Reset_Structure_State();
  Free_Nchw_Types();
  Free_Nchw_Structure();
  if (!Read_Nchw_Def_File()) return 0;
  fuzz::Put_File(section_path, section_of_every_type());
  std::FILE* f = fuzz::Open_For_Reading(section_path);
  Read_Nchw_Section(f);
  std::fclose(f);
  fuzz::Discard([](std::FILE* out) { Write_Nchw_Section(out); });
  return 0;
}
