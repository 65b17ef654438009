// --check: no warning for what the program writes, one for each kind of damage.
#include <gtest/gtest.h>
#include <unistd.h>

#include "long_listing.h"
#include "platform/oli_viewer/oli_check.h"
#include "viewer_test_util.h"

using viewer_test::data;
using viewer_test::parse;

namespace {

std::string report_of(const std::string& listing, int* warnings) {
  OLI_Document d = parse(listing);
  std::string report;
  *warnings = Check_OLI_Document(&d, 0, &report);
  return report;
}

const char* const good_table = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x\n#END_OF_TEXT\n";

}  // namespace

TEST(ListingCheck, WellFormedListingsHaveNoWarning) {
  const char* files[] = {"ec6_parameters.oli", "page_header.oli", "verification_printout.oli"};
  for (const char* f : files) {
    int warnings = -1;
    std::string report = report_of(Slurp(data(f)), &warnings);
    EXPECT_EQ(warnings, 0) << f << "\n" << report;
  }
  int warnings = -1;
  std::string report = report_of(long_listing::make(3), &warnings);
  EXPECT_EQ(warnings, 0) << report;
}

struct Damage {
  const char* what;
  std::string listing;
  const char* reported;  // part of the message
};

TEST(ListingCheck, EachKindOfDamageIsReported) {
  std::string long_line(5000, 'x');
  const Damage cases[] = {
      {"table open at the end", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x\n", "not closed by #END_OF_TEXT"},
      {"table with body cut by a block", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 1 0 1\n-1\n",
       "without #END_OF_TEXT"},
      {"count line not three integers", "#SHOWTABLE\n1 x 0\n0 0 -1 -1\n#END_OF_TEXT\n", "count line is not three integers"},
      {"count out of range", "#SHOWTABLE\n99999 0 0\n0 0 -1 -1\n#END_OF_TEXT\n", "title count out of range"},
      {"fewer titles than counted", "#SHOWTABLE\n3 0 0\n eins\n#END_OF_TEXT\n", "fewer title lines than counted"},
      {"column line missing", "#SHOWTABLE\n0 0 0\n#END_OF_TEXT\n", "column line missing"},
      {"bad column line", "#SHOWTABLE\n0 0 0\n0 zwei\n x\n#END_OF_TEXT\n", "bad column line"},
      {"marks missing", "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n3.5 22.5\n x\n#END_OF_TEXT\n", "fewer column marks than counted"},
      {"mark count out of range", "#SHOWTABLE\n0 0 0\n1 1 -1 -1 500\n x\n#END_OF_TEXT\n", "column mark count 500 out of range"},
      {"mark off the table", "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n9999\n x\n#END_OF_TEXT\n", "column mark out of range"},
      {"body line without marker", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\nx\n#END_OF_TEXT\n", "body line does not begin with a blank"},
      {"graphic without terminator", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3 0 3\n27 0 3 %FONT%\\QRN_100.OCM\n" + std::string(good_table),
       "not ended by -1 or 0"},
      {"graphic extent", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 0 0 0\n-1\n", "extent out of range"},
      {"graphic extent missing", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n27 0 3 x.ocm\n-1\n", "extent missing"},
      {"graphic kind missing", "#SHOWGRAFIC\n0 0 0\n0 0 0\n", "kind line missing"},
      {"unknown drawing command", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3 0 3\n99 1 2\n-1\n", "unknown drawing command 99"},
      {"text not closed", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 3 0 3\n2 0 1 «offen\n0\n", "text not closed"},
      {"symbol leaving the folder", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3 0 3\n27 0 3 %FONT%\\..\\..\\etc\\passwd\n-1\n",
       "symbol name refused"},
      {"absolute symbol path", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3 0 3\n27 0 3 C:\\Q7\\QRN_100.OCM\n-1\n", "symbol name refused"},
      {"picture path outside", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 3 0 3\n75 0 3 3 «/etc/passwd»\n0\n", "picture name refused"},
      {"picture data not closed", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 3 0 3\n75 4096 3 3 «.png»\n{00ff\n" + std::string(good_table),
       "not closed by }"},
      {"bad picture data", "#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 3 0 3\n75 4096 3 3 «.png»\n{00zz}\n0\n", "bad character in picture data"},
      {"stripe without end", "#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n58 58\n 2 90 16 «x»\n" + std::string(good_table),
       "stripe not ended by 0"},
      {"stripe size", "#STRIPEGRAFIC\n0 0 0\n0 0 0\n-2\n58 58 58\n0\n", "stripe: bad size line"},
      {"paragraph format", "#SHOWPARA\nvier\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n", "format flags missing"},
      {"paragraph not closed", "#SHOWPARA\n0x0\n4\n-1\n x\n", "paragraph from line 1 not closed"},
      {"paragraph end record", "#SHOWPARA\n0x0\n4\n-1\n x\n#END_OF_TEXT\n" + std::string(good_table), "end record missing"},
      {"too many tab stops", "#SHOWPARA\n0x40\n4\n0x0 500\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n", "too many tab stops"},
      {"stray end of text", "#END_OF_TEXT\n", "#END_OF_TEXT outside a block"},
      {"unknown keyword", "#SHOWMOVIE\n", "unknown keyword #SHOWMOVIE"},
      {"text outside a block", " lose Zeile\n", "text outside a block"},
      {"unknown layout call", "#OLI frobnicate 1\n", "unknown layout call"},
      {"bad layout arguments", "#OLI setMarginsCM eins 0 0\n", "bad arguments of layout call setMarginsCM"},
      {"slot out of range", "#OLI storeYPosition 99\n", "position slot 99 out of range"},
      {"restore before store", "#OLI restoreYPosition 3\n", "restored before it was stored"},
      {"pop without push", "#OLI popMargins 0\n", "margins popped without a push"},
      {"flags without value", "#SETFLAGS\n#NEWPAGE\n", "#SETFLAGS without its value line"},
      {"contents at the end", "#CONTENTS\n", "#CONTENTS without its entry line"},
      {"bookmark not closed", "#OLI setBookmark 0 «Vorschriften\n", "bookmark text not closed"},
      {"control byte", std::string("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n a\x01z\n#END_OF_TEXT\n"), "control byte in text"},
      {"line too long", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n " + long_line + "\n#END_OF_TEXT\n", "line longer than 4096 bytes cut"},
      // What a write that failed early leaves.
      {"empty file", "", "listing is empty"},
      {"only blank lines", "\n\n", "listing is empty"},
      {"no block", "#SETFLAGS\n896\n#OLI setLayout 4113\n#CONTENTS\n POS. 12 \n", "listing holds no block"},
  };
  for (const Damage& c : cases) {
    int warnings = 0;
    std::string report = report_of(c.listing, &warnings);
    EXPECT_GE(warnings, 1) << c.what;
    EXPECT_NE(report.find(c.reported), std::string::npos) << c.what << ":\n" << report;
  }
}

// The tool: exit 0 and no output for a good listing, 1 and the lines for a
// damaged one, 2 for a file it cannot read.
TEST(ListingCheck, CommandLineTool) {
  std::string tool = std::string(TORVA_BINARY_DIR) + "/oliview";
  if (access(tool.c_str(), X_OK) != 0) GTEST_SKIP() << "oliview not built";
  int status = -1;
  std::string out = viewer_test::output_of(tool + " --check " + data("ec6_parameters.oli"), &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "");
  std::string folder = viewer_test::scratch_folder("check_tool");
  ASSERT_FALSE(folder.empty());
  ASSERT_TRUE(viewer_test::write_file(folder + "/broken.oli", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x\n#OLI restoreYPosition 2\n"));
  out = viewer_test::output_of(tool + " --check " + folder + "/broken.oli", &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("line 5: warning: position slot 2 restored before it was stored"), std::string::npos) << out;
  EXPECT_NE(out.find("line 5: warning: table from line 1 not closed by #END_OF_TEXT"), std::string::npos) << out;
  viewer_test::output_of(tool + " --check " + folder + "/missing.oli 2>/dev/null", &status);
  EXPECT_EQ(status, 2);
  ASSERT_TRUE(viewer_test::write_file(folder + "/empty.oli", ""));
  out = viewer_test::output_of(tool + " --check " + folder + "/empty.oli", &status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out, "warning: listing is empty\n");
  out = viewer_test::output_of(tool + " --text " + data("ec6_parameters.oli"), &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, Slurp(data("ec6_parameters.txt")));
}
