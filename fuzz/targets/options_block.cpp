// The design-options block of the wall-model file (Read_Masonry_Options at
// the stream's position, as the wall-model reader calls it), under both
// codes; a block that reads is written back and read again, and must give
// the same record and the same bytes.
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/wall_snapshot.h"
#include "model/mwbemop.h"

namespace {

std::string block_path, written_path;

Masonry_Design_Options* read_block(const std::string& path, int* lead) {
  std::FILE* file = std::fopen(path.c_str(), "r");
  fuzz::Check(file != nullptr, "the block file does not open");
  Masonry_Design_Options* options = Read_Masonry_Options(lead, file);
  std::fclose(file);
  return options;
}

std::string write_block(Masonry_Design_Options* options, int lead) {
  std::FILE* file = std::fopen(written_path.c_str(), "w");
  fuzz::Check(file != nullptr, "the written block does not open");
  Write_Masonry_Options(options, lead, file);
  fuzz::Check(std::fclose(file) == 0, "the written block does not close");
  return fuzz::Slurp(written_path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  block_path = fuzz::Environment().work + "/options.blk";
  written_path = fuzz::Environment().work + "/written.blk";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(block_path, data, size);
  for (int norm_id : {9, 22}) {
    Set_Options_Norm_Id(norm_id);
    int lead = 0;
    Masonry_Design_Options* options = read_block(block_path, &lead);
    if (!options) continue;
    const std::string written = write_block(options, lead);  // normalises the record
    int lead_back = 0;
    Masonry_Design_Options* back = read_block(written_path, &lead_back);
    if (!back) fuzz::Report("the written block does not read", written, "");
    std::string difference = fuzz::Options_Difference(*options, *back);
    if (lead_back != lead) difference = "lead value";
    const std::string written_again = write_block(back, lead_back);
    if (difference.empty() && written_again != written) difference = "written differently";
    if (!difference.empty()) fuzz::Report(difference.c_str(), written, written_again);
    Free_Masonry_Options(options);
    Free_Masonry_Options(back);
  }
  return 0;
}
