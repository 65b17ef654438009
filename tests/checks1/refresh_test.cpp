// The shipped walls recalculated as the environment does with "-refresh", in
// the detailed results mode: the listing carries the log of these checks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "test_support/files.h"
#include "test_support/programs.h"

namespace fs = std::filesystem;

namespace {

int refresh(const fs::path& folder) {
  return Exit_Code(Spawn_And_Wait(KLW_EXE, {KLW_EXE, "B12", "1", "7", "5", "-refresh"},
                                  Refresh_Environment(folder), folder, "/dev/null", "/dev/null"));
}


}  // namespace

TEST(Refresh, ShippedWallsShowTheChecksInTheDetailedMode) {
  struct Case {
    const char* example;
    std::vector<std::string> lines;
  } cases[] = {
      // DIN: KS 12 / IIa, f_k = 5.0 (DIN 1053-100, Tabelle), f_d = 2.833333;
      // e_d = 2.4 / 185 < d/6: beta = 0.75, h_k = 2.0625, lambda = 11.785714,
      // e_init = 0.0045833. Middle point: e_0 = 3.825 / 815.15 + e_init =
      // 0.0092757, e_mk = 0.002 x 1.5 x 2.0625 x sqrt(e_0 / 0.175) = 0.0014245,
      // Phi_0 = 1 - 2 x 0.0107002 / 0.175 = 0.877711, Phi_m = 1.14 Phi_0 -
      // 0.024 lambda = 0.717734, N_Rd = Phi_m x 7437.5 x 0.283333 = 1512.47 kN,
      // U = 815.15 / 1512.47 = 0.539, the largest of the wall.
      {"din_wall",
       {" ╬H╬NNachweis der zentrischen und exzentrischen Druckbeanspruchung╬r\n",
        " Kriechausmitte e╬\\mk╬r = 0.002╬/.╬r┌╬\\ý╬r╬/.╬rh╬\\k╬r╬/.╬rsqrt((e+e╬\\init╬r)/d╬\\w╬r) "
        "= 0.14 cm  (für ┼ > ┼╬\\c╬r = 10)\n",
        " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬\\m╬r╬/.╬rA╬/.╬rf╬\\d╬r = 1512.47 kN  >  "
        "N╬\\Ed╬r = 815.15 kN\n",
        " ╬H╬NBegrenzung der planmäßigen Exzentrizitäten╬r\n",
        " maximale Ausnutzung U╬\\max╬r = 0.539 \n"}},
      // German annex: f_k of the material library 3.99916 (shown as 4.00),
      // f_d = 2.266191; lambda = 11.79 below lambda_c = 12: no creep;
      // e_m = 0.0092757, Phi_0 = 0.893992, Phi_m = 0.736293, N_Rd = 1240.99 kN,
      // U = 0.657, the largest of the wall.
      {"en_wall",
       {" Kriechausmitte e╬\\mk╬r = 0, da ┼ = 11.79 ¾ ┼╬\\c╬r = 12\n",
        " Ñ╬\\m╬r = 1.14╬/.╬rÑ╬\\0╬r-0.024╬/.╬r┼ = 0.74  <  Ñ╬\\0╬r = 0.89\n",
        " ╬Sim Grenzzustand der Gebrauchstauglichkeit\n",
        " maximale Ausnutzung U╬\\max╬r = 0.657 \n"}},
  };
  for (const Case& c : cases) {
    Temp_Folder folder("torva_checks1");
    fs::copy(fs::path(TORVA_SOURCE_DIR) / "examples" / c.example, folder.path);
    // The print control of the model: the fifth value is the results mode.
    std::string model = Slurp(folder.path / "B12_07.INP");
    std::size_t at = model.find("\n 1 1 1 1 0 0\n");
    ASSERT_NE(at, std::string::npos) << c.example;
    model.replace(at, 14, "\n 1 1 1 1 1 0\n");
    std::ofstream(folder.path / "B12_07.INP", std::ios::binary) << model;
    ASSERT_EQ(refresh(folder.path), 1) << c.example;
    std::string out = Slurp(folder.path / "B12_07.OLI");
    for (const std::string& line : c.lines)
      EXPECT_NE(out.find(line), std::string::npos) << c.example << ": " << line;
    EXPECT_EQ(out.find("Fehler"), std::string::npos) << c.example;
  }
}
