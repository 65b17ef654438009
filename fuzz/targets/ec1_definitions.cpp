// The EC1 table definitions "%DATA%/NAD/WUSL-Tabs.def", read as the active
// set's first reset reads them; then the shipped values of both built-in
// sets are loaded into those tables, compared, copied and written, as the
// store does with a set's tables.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "nad/nad_ec1.h"

namespace {

std::string definitions_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  definitions_path = fuzz::Environment().data + "/NAD/WUSL-Tabs.def";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(definitions_path, data, size);
  EC1_Table_Set set{}, copy{};
  Read_EC1_Table_Definitions(&set);
  Read_EC1_Table_Definitions(&copy);
  Set_EC1_Defaults(&set);
  Load_EC1_Values(0, "Deutschland", &copy);
  Set_EC1_Variant(&copy, 1);
  Compare_EC1_Tables(&set, &copy);
  Copy_EC1_Tables(&set, &copy);
  fuzz::Check(Compare_EC1_Tables(&set, &copy) == 0, "a copied set compares different");
  fuzz::Discard([&](std::FILE* f) { Write_EC1_Values(f, &set); });
  Free_EC1_Tables(&set);
  Free_EC1_Tables(&copy);
  return 0;
}
