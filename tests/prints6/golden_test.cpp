// Every print-out of the two shipped sets, without application filter, byte
// for byte against its golden listing, and through the viewer's check.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "nad_pages/nad_prints.h"
#include "prints_test_util.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* golden;  // file in the test data
  const char* set;
  void (*print)(std::FILE*);
};

void ec0(std::FILE* f) { Print_EC0_Parameters(f); }
void ec9(std::FILE* f) { Print_EC9_Parameters(f); }

const Case cases[] = {
    {"ec0_deutschland", "Deutschland", ec0},
    {"ec0_standard", "EC-Standardparameter", ec0},
    {"ec2_deutschland", "Deutschland", Print_EC2_Parameters},
    {"ec2_standard", "EC-Standardparameter", Print_EC2_Parameters},
    {"ec3_deutschland", "Deutschland", Print_EC3_Parameters},
    {"ec3_standard", "EC-Standardparameter", Print_EC3_Parameters},
    {"ec5_deutschland", "Deutschland", Print_EC5_Parameters},
    {"ec5_standard", "EC-Standardparameter", Print_EC5_Parameters},
    {"ec6_deutschland", "Deutschland", Print_EC6_Parameters},
    {"ec6_standard", "EC-Standardparameter", Print_EC6_Parameters},
    {"ec9_deutschland", "Deutschland", ec9},
    {"ec9_standard", "EC-Standardparameter", ec9},
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Golden : public Print_Test, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(Golden, PrintOutEqualsItsGoldenListing) {
  const Case& c = GetParam();
  Use_Set(c.set);
  const std::string printed = Capture_Print(c.print);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(Viewer_Warnings(printed), "");

  const fs::path golden = fs::path(TORVA_TEST_DATA) / (std::string(c.golden) + ".oli");
  const char* update = std::getenv("TORVA_UPDATE_GOLDEN");
  if (update && std::strcmp(update, "1") == 0) {
    fs::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << printed;
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (TORVA_UPDATE_GOLDEN=1 writes it)";
  EXPECT_TRUE(Slurp(golden) == printed) << c.golden << " differs from " << golden
                                        << "; TORVA_UPDATE_GOLDEN=1 rewrites it";
}

INSTANTIATE_TEST_SUITE_P(Sets, Golden, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.golden); });
