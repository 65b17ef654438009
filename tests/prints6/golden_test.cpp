// Every print-out of the two shipped sets, without application filter, byte
// for byte against its golden listing, and through the viewer's check.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "nad_pages/nad_prints.h"
#include "prints_test_util.h"
#include "test_support/files.h"

namespace {

namespace fs = std::filesystem;

// The golden name serves twice, as the file name without its ".oli" ending and as the name of the
// test instance. It therefore has to be unique and made of letters, digits and underscores.
struct Case {
  const char* golden;  // file in the test data
  const char* set;
  void (*print)(std::FILE*);
};

void ec0(std::FILE* f) { Print_EC0_Parameters(f); }
// Print_EC9_Parameters returns a value, so its address does not fit the void pointer in Case; the
// wrapper drops the result.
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

// Print_Test supplies the fresh store before each case, so the order of the cases does not matter.
class Golden : public Print_Test, public ::testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(Golden, PrintOutEqualsItsGoldenListing) {
  const Case& c = GetParam();
  Use_Set(c.set);
  const std::string printed = Capture(c.print);
  // Stops before the update branch, so an empty print-out cannot become a golden listing.
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(Viewer_Warnings(printed), "");

  const fs::path golden = fs::path(TORVA_TEST_DATA) / (std::string(c.golden) + ".oli");
  const char* update = std::getenv("TORVA_UPDATE_GOLDEN");
  // Only the exact value "1" rewrites the listing; the pointer is tested first because getenv
  // gives null for an unset variable.
  if (update && std::strcmp(update, "1") == 0) {
    fs::create_directories(golden.parent_path());
    // Binary mode keeps the line ends as printed. The temporary stream is closed at the end of the
    // statement.
    std::ofstream(golden, std::ios::binary) << printed;
    // An update run ends without a comparison, so a second run without the variable is needed to
    // test against the listing.
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (TORVA_UPDATE_GOLDEN=1 writes it)";
  // Comparing inside EXPECT_TRUE keeps both listings out of the failure message, which gives the
  // names instead.
  EXPECT_TRUE(Slurp(golden) == printed) << c.golden << " differs from " << golden
                                        << "; TORVA_UPDATE_GOLDEN=1 rewrites it";
}

INSTANTIATE_TEST_SUITE_P(Sets, Golden, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.golden); });

// All print-outs one after another, as a host's listing strings them
// together, under filters that leave head-only tables at an end.
TEST_F(Print_Test, AllPrintOutsInOneListingPassTheCheck) {
  // 0 stands for no application and has to come first, since the later numbers leave theirs
  // defined.
  for (int number : {0, 220, 242, 73, 114}) {
    if (number) With_Application(number, "32");
    const std::string listing = Capture([](std::FILE* f) {
      std::fputs("#CONTENTS\n POS. 1: Bauteil \n", f);
      Print_EC0_Parameters(f);
      Print_EC2_Parameters(f);
      Print_EC3_Parameters(f);
      Print_EC5_Parameters(f);
      Print_EC6_Parameters(f);
      Print_EC9_Parameters(f);
      std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Ende\n#END_OF_TEXT\n", f);
    });
    EXPECT_EQ(Viewer_Warnings(listing), "") << number;
    // The closing table stays a table of its own.
    OLI_Document document;
    // A failed parse ends the test here, before the last line of the document is read.
    ASSERT_EQ(Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(listing.data()), listing.size(), &document), 0);
    EXPECT_EQ(OLI_Line_UTF8(document.lines.back()), "Ende");
  }
}
