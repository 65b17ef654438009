// The EN 1996-1-1 print-out of the national-annex parameters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nad/applications.h"
#include "nad_pages/ec6_print.h"
#include "nad_test_util.h"

namespace {

// Compares the whole EC6 print-out, byte for byte, with text put together from fixed pieces. The
// frame of head and tail is expected in every print-out, while the row groups between them depend
// on the application's rule strings or, where it has none, on its number. Tests that need a filter
// call With_Application() before Printed(), and Reset_NAD_Store() between two applications, since
// the catalogue is read once per run.
std::string Printed() { return Capture([](std::FILE* f) { Print_EC6_Parameters(f); }); }

const std::string head =
    "#SETFLAGS\n896\n"
    "#OLI reserveSpaceCM 6.0\n"
    "#SHOWTABLE\n1 1 0\n"
    " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
    " Deutschland\n"
    "0 0 -1 -1\n"
    "#END_OF_TEXT\n"
    "#OLI setYPositionCM 1 -0.5\n"
    "#SHOWTABLE\n0 0 1\n"
    " EN 1996-1-1 (EC 6)\n"
    "0 0 -1 -1\n"
    "#END_OF_TEXT\n"
    "#OLI setYPositionCM 1 -0.5\n"
    "#OLI setMarginsCM 1 0.0 0.0\n"
    "#SHOWTABLE\n0 0 0\n"
    "1 0 -1 -1 2\n 12 42\n"
    " Kapitel      Wert                          Bedeutung\n";
const std::string heading_rows =
    " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"
    "                                            im Grenzzustand der Tragfähigkeit für die\n"
    "              └╬\\M╬r = 1.50                     - ständige und vorübergehende Bemessungssituation\n";
// A group of its own because it can be missing while the rows around it are printed.
const std::string accidental_rows =
    "              └╬\\M╬r = 1.30                     - außergewöhnliche Bemessungssituation\n"
    "              └╬\\M╬r = 1.20                     - Erdbeben-Bemessungssituation\n";
const std::string sls_row =
    " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n";
const std::string tail = "#END_OF_TEXT\n";

class EC6_Print : public NAD_Store_Test {
 protected:
  std::string exec;
  // All three files get the same "#NADS" text, so a difference between two print-outs can only
  // come from the number chosen here. Each call makes a new folder and forgets the last one, which
  // the test must remove first.
  void With_Application(const char* number, const std::string& nads) {
    exec = Make_Temp_Folder("nad_test");
    std::filesystem::create_directories(exec + "/Wand");
    Put(exec + "/Wand/APP0100.DEF", "#NADS " + nads + "\n");
    Put(exec + "/Wand/APP0094.DEF", "#NADS " + nads + "\n");
    Put(exec + "/Wand/APP0007.DEF", "#NADS " + nads + "\n");
    setenv("EXEC", exec.c_str(), 1);
    setenv("KAV_APPLICATION", number, 1);
  }
  void TearDown() override {
    if (!exec.empty()) std::filesystem::remove_all(exec);
    NAD_Store_Test::TearDown();
  }
};

}  // namespace

TEST_F(EC6_Print, GermanSetWithoutFilterPrintsEveryRow) {
  // The bytes of the symbol and escape: γ ╬ \ M ╬ r.
  ASSERT_NE(std::string::npos, heading_rows.find("\xC0\xCE\\M\xCEr = "));
  EXPECT_EQ(head + heading_rows + accidental_rows + sls_row + tail, Printed());
}

TEST_F(EC6_Print, ApplicationWithoutRulesDecidesByItsNumber) {
  // The mask 64 is bit 6 without strings. Applications 100 and 94 then get the accidental and
  // seismic rows, application 7 does not.
  for (const char* number : {"100", "94"}) {
    Reset_NAD_Store();
    With_Application(number, "64");
    EXPECT_EQ(head + heading_rows + accidental_rows + sls_row + tail, Printed()) << number;
    std::filesystem::remove_all(exec);
  }
  Reset_NAD_Store();
  With_Application("7", "64");
  EXPECT_EQ(head + heading_rows + sls_row + tail, Printed());
}

TEST_F(EC6_Print, RuleStringsChooseTheRowGroups) {
  With_Application("7", "-1\n 0 0 0 0 0 0 10 0 0 0");
  EXPECT_EQ(head + heading_rows + sls_row + tail, Printed());
  Reset_NAD_Store();
  std::filesystem::remove_all(exec);
  // Position 0 governs the heading and serviceability rows, position 1 the accidental ones. With
  // "01" the latter stay away too, as they are printed only below their heading.
  With_Application("7", "-1\n 0 0 0 0 0 0 01 0 0 0");
  EXPECT_EQ(head + tail, Printed());
}

TEST_F(EC6_Print, NullStreamStillActivatesTheSet) {
  // Without a stream there is no text to compare, so the effect is read from the active set.
  Print_EC6_Parameters(nullptr);
  EXPECT_STREQ("Deutschland", active_nad_name);
  EXPECT_DOUBLE_EQ(1.3, active_nad.ec6.gamma_m_accidental);
}
