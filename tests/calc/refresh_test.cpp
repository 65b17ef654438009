// The program as the environment runs it with "-refresh": the listing of a
// shipped wall, and of a component without a model file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc_test_util.h"
#include "nad/nad_builtin_sets.h"
#include "nad/nad_record.h"
#include "test_support/programs.h"

namespace fs = std::filesystem;

namespace {

int spawn(const std::vector<std::string>& words, const fs::path& folder, const fs::path& err) {
  return Exit_Code(Spawn_And_Wait(words[0].c_str(), words, Refresh_Environment(folder), folder,
                                  "/dev/null", err.c_str()));
}

int refresh(const fs::path& folder) {
  return spawn({KLW_EXE, "B12", "1", "7", "5", "-refresh"}, folder, folder / "stderr.txt");
}

// The renderer's structural check, once it is built beside the program.
void expect_listing_checks(const fs::path& listing) {
  fs::path viewer = fs::path(TORVA_BINARY_DIR) / "oliview";
  if (!fs::exists(viewer)) return;
  EXPECT_EQ(spawn({viewer.string(), "--check", listing.string()}, listing.parent_path(),
                  listing.parent_path() / "check.txt"),
            0)
      << Slurp(listing.parent_path() / "check.txt");
}

}  // namespace

TEST(Refresh, ShippedWallsGiveACompleteListing) {
  for (const char* example : {"din_wall", "en_wall"}) {
    Temp_Folder folder;
    fs::copy(fs::path(TORVA_SOURCE_DIR) / "examples" / example, folder.path);
    Put(folder.path / "B12_07.TXT", "x\n12\nInnenwand EG\n");
    ASSERT_EQ(refresh(folder.path), 1) << example;
    EXPECT_EQ(Slurp(folder.path / "stderr.txt"), "") << example;
    std::string out = Slurp(folder.path / "B12_07.OLI");
    EXPECT_EQ(out.rfind("#SETFLAGS\n896\n#OLI setLayout 4113\n#CONTENTS\n POS. 12: Innenwand EG \n", 0), 0u)
        << example;
    EXPECT_NE(out.find(" Mauerwerksbemessung\n nach "), std::string::npos) << example;
    EXPECT_NE(out.find("%FONT%\\QRN_100.OCM"), std::string::npos) << example;
    std::size_t regulations = out.find("#OLI setBookmark 0 \xAEVorschriften\xAF\n");
    ASSERT_NE(regulations, std::string::npos) << example;
    EXPECT_TRUE(out.ends_with("#END_OF_TEXT\n"));
    if (std::string(example) == "en_wall") {
      std::size_t annex = out.find("#OLI setBookmark 0 \xAEParameter des nationalen Anhangs\xAF\n");
      EXPECT_LT(annex, regulations);
    }
    EXPECT_EQ(out.find("Ungültige Eingabedaten"), std::string::npos);
    expect_listing_checks(folder.path / "B12_07.OLI");
  }
}

TEST(Refresh, WithoutAModelFileTheDefaultsSayWhyThereAreNoResults) {
  Temp_Folder folder;
  ASSERT_EQ(refresh(folder.path), 1);
  std::string out = Slurp(folder.path / "B12_07.OLI");
  EXPECT_NE(out.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n !!! Ungültige Eingabedaten: Dicke = 0 cm, erlaubt 0.001 bis 1000 cm "
                     "!!!\n#END_OF_TEXT\n"),
            std::string::npos)
      << out;
  expect_listing_checks(folder.path / "B12_07.OLI");
}

TEST(Refresh, AUserSetOfTheUsersFolderDesignsTheWallAndIsPrinted) {
  // Two user sets: an ordinary one, and one whose file carries a name with
  // line breaks that spell an EC6 section with gamma_M 0.10 of its own.
  Temp_Folder folder;
  fs::create_directories(folder.path / "vevu" / "NADS");
  NAD_Record* record = new NAD_Record{};
  Set_NAD_Germany_Set(record);
  record->flag_index = 5;
  std::snprintf(record->name, sizeof record->name, "%s", "Holz 2010");
  record->ec6.gamma_m_persistent = 1.7;
  ASSERT_EQ(0, Write_NAD_File_To_Path((folder.path / "vevu/NADS/1.NAD").c_str(), record));
  std::snprintf(record->name, sizeof record->name, "%s", "PLACEHOLDER");
  record->ec6.gamma_m_persistent = 1.6;
  ASSERT_EQ(0, Write_NAD_File_To_Path((folder.path / "vevu/NADS/2.NAD").c_str(), record));
  delete record;
  std::string crafted = Slurp(folder.path / "vevu/NADS/2.NAD");
  crafted.replace(crafted.find("PLACEHOLDER"), 11, "Kopie\n#EC6\n 1\n 1\n 0.10 0.10 0.10 0.10\n");
  Put(folder.path / "vevu/NADS/2.NAD", crafted);

  struct Case {
    const char* model_name;  // as the catalogue spells the set
    const char* printed_name;
    const char* gamma_row;
  } cases[] = {
      {"Holz 2010", " Holz 2010\n", "\xC0\xCE\\M\xCEr = 1.70 "},
      // The name with its line breaks, as a model saved with it holds it.
      {"Kopie\n#EC6\n 1\n 1\n 0.10 0.10 0.10 0.10\n", " Kopie #EC6  1  1  0.10 0.10", "\xC0\xCE\\M\xCEr = 1.60 "},
  };
  std::vector<std::string> environment = Refresh_Environment(folder.path);
  environment.push_back("VEVU=" + (folder.path / "vevu").string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model_name);
    std::string model = Slurp(fs::path(TORVA_SOURCE_DIR) / "examples/en_wall/B12_07.INP");
    std::size_t block = model.find("ACTIV_NADNAME\n\xAE" "Deutschland\xAF");
    ASSERT_NE(std::string::npos, block);
    model.replace(block + 15, 11, c.model_name);
    Put(folder.path / "B12_07.INP", model);
    std::vector<std::string> words = {KLW_EXE, "B12", "1", "7", "5", "-refresh"};
    ASSERT_EQ(1, Exit_Code(Spawn_And_Wait(KLW_EXE, words, environment, folder.path, "/dev/null",
                                          (folder.path / "stderr.txt").c_str())));
    EXPECT_EQ("", Slurp(folder.path / "stderr.txt"));  // the set was found
    std::string out = Slurp(folder.path / "B12_07.OLI");
    const std::string title = " Ausgewählte Bemessungsparameter des nationalen Anhangs\n";
    std::size_t annex = out.find(title);
    ASSERT_NE(std::string::npos, annex);
    EXPECT_EQ(annex + title.size(), out.find(c.printed_name, annex)) << out.substr(annex, 200);
    EXPECT_NE(std::string::npos, out.find(c.gamma_row, annex));
    EXPECT_EQ(std::string::npos, out.find("0.10", annex + 100));
    EXPECT_EQ(out.find("Ungültige Eingabedaten"), std::string::npos);
    expect_listing_checks(folder.path / "B12_07.OLI");
  }
}

// Given material values from the model file that are not finite numbers are
// refused as invalid data with the value named; a modulus of 0 ends the run
// with the material error. No check may pass on an infinite resistance.
TEST(Refresh, MaterialValuesThatCannotHoldAreRefusedOrGiveTheMaterialError) {
  struct Case {
    const char* example;
    std::string values;  // k0, f_k, zeta, E, creep coefficient
    int free_parameters;
    const char* reason;  // null: the material error
  } cases[] = {
      {"din_wall", " 1.250000 inf 0.850000 5000.000000 -1.000000", 1,
       "Datenfehler: Mauerwerksdruckfestigkeit f_k = inf ist keine Zahl"},
      {"din_wall", " 1.250000 5.000000 0.850000 0.000000 -1.000000", 1, nullptr},
      {"en_wall", " 0.000000 nan 0.850000 5000.000000 -1.000000", 1,
       "Datenfehler: Mauerwerksdruckfestigkeit f_k = nan ist keine Zahl"},
      {"en_wall", " 0.000000 0.000000 0.850000 0.000000 inf", 0, "Datenfehler: Endkriechzahl = inf ist keine Zahl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example + c.values);
    Temp_Folder folder;
    fs::copy(fs::path(TORVA_SOURCE_DIR) / "examples" / c.example, folder.path);
    // The options block: its head line, then the classes; the third line
    // holds the values above, the seventh the free-parameter switch and
    // f_bk, f_bt, f_vk0.
    std::string model = Slurp(folder.path / "B12_07.INP");
    std::size_t line = model.find("\n 0 27\n");
    ASSERT_NE(line, std::string::npos);
    auto replace_line = [&](int n, const std::string& text) {
      std::size_t at = line + 1;
      for (int i = 0; i < n; ++i) at = model.find('\n', at) + 1;
      model.replace(at, model.find('\n', at) - at, text);
    };
    replace_line(2, c.values);
    replace_line(6, " -1 " + std::to_string(c.free_parameters) +
                        " 12.000000 0.400000 0.220000 19.000000 0.000000");
    Put(folder.path / "B12_07.INP", model);
    if (c.reason) {
      EXPECT_EQ(refresh(folder.path), 0);
      EXPECT_NE(Slurp(folder.path / "stderr.txt").find(std::string("B12_07.INP: ") + c.reason + "\n"),
                std::string::npos)
          << Slurp(folder.path / "stderr.txt");
      EXPECT_FALSE(fs::exists(folder.path / "B12_07.OLI"));
      continue;
    }
    ASSERT_EQ(refresh(folder.path), 1);
    std::string out = Slurp(folder.path / "B12_07.OLI");
    EXPECT_NE(out.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n !!! Fehler bei der Materialbeschreibung !!! "
                       "Programmabbruch !!!\n#END_OF_TEXT\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("erfolgreich"), std::string::npos);
    expect_listing_checks(folder.path / "B12_07.OLI");
  }
}

// Annex data that cannot be read or used designs no wall: the refresh says
// what and why on standard error, the listing's error table gives the
// reason with the material error, and no listing ends with the success
// sentence or shows the set as read.
TEST(Refresh, AnnexDataThatCannotBeUsedIsSaidAndDesignsNothing) {
  const fs::path shipped = fs::path(TORVA_SOURCE_DIR) / "data";
  const std::string german = Slurp(shipped / "NAD/Deutschland.NAD");
  struct Case {
    const char* what;
    std::function<void(const fs::path& data, const fs::path& vevu)> make;
    const char* reason;  // on standard error and in the error table
  } cases[] = {
      {"an unreadable German set",
       [](const fs::path& data, const fs::path&) { fs::create_directory(data / "NAD/Deutschland.NAD"); },
       "Das NAD \"Deutschland\" kann nicht gelesen werden ("},
      {"a German set that is a link to itself",
       [](const fs::path& data, const fs::path&) {
         fs::create_symlink("Deutschland.NAD", data / "NAD/Deutschland.NAD");
       },
       "Das NAD \"Deutschland\" kann nicht gelesen werden ("},
      {"a failed legacy open",
       [&](const fs::path& data, const fs::path& vevu) {
         Put(data / "NAD/Deutschland.NAD", german);
         fs::create_symlink("NADs-EC2.DEF", vevu / "NADs-EC2.DEF");
       },
       "Die alten Benutzer-NADs"},
      {"gamma_M 0.4",
       [&](const fs::path& data, const fs::path&) {
         std::string set = german;
         std::size_t block = set.find("#EC6\n 1\n 1\n 1.500000");
         set.replace(block + 12, 8, "0.400000");
         Put(data / "NAD/Deutschland.NAD", set);
       },
       "Das NAD \"Deutschland\" ist nicht verwendbar: Teilsicherheitsbeiwert für Mauerwerk 0.4 "
       "(ständige und vorübergehende Bemessungssituation)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Temp_Folder folder;
    fs::copy(fs::path(TORVA_SOURCE_DIR) / "examples/en_wall", folder.path);
    const fs::path data = folder.path / "data", vevu = folder.path / "vevu";
    fs::create_directories(data / "NAD");
    fs::create_directories(vevu);
    for (const char* name : {"EuroFlags.bmp", "Standard.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val"})
      fs::copy_file(shipped / "NAD" / name, data / "NAD" / name);
    c.make(data, vevu);
    std::vector<std::string> environment = {
        "DATA=" + data.string(), "EXEC=" + (shipped / "exec").string(), "TEMP=" + folder.path.string(),
        "KAV_PRIVATE_DATAPATH=" + (shipped / "private").string(), "VEVU=" + vevu.string()};
    std::vector<std::string> words = {KLW_EXE, "B12", "1", "7", "5", "-refresh"};
    ASSERT_EQ(1, Exit_Code(Spawn_And_Wait(KLW_EXE, words, environment, folder.path, "/dev/null",
                                          (folder.path / "stderr.txt").c_str())));
    const std::string error = Slurp(folder.path / "stderr.txt");
    EXPECT_NE(std::string::npos, error.find(c.reason)) << error;
    std::string out = Slurp(folder.path / "B12_07.OLI");
    std::size_t table = out.find(std::string(" !!! ") + c.reason);
    ASSERT_NE(std::string::npos, table) << out;
    EXPECT_NE(std::string::npos, out.find(" !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n", table));
    EXPECT_EQ(std::string::npos, out.find("erfolgreich"));
    if (std::string(c.what).find("German") != std::string::npos) {
      EXPECT_NE(std::string::npos, out.find(", NA: Deutschland (nicht lesbar)\n"));
      EXPECT_NE(std::string::npos, out.find(" Die Parameter des NAD können nicht gelesen werden.\n"));
      EXPECT_EQ(std::string::npos, out.find("└╬\\M╬r = 1.50"));
    }
    expect_listing_checks(folder.path / "B12_07.OLI");
  }
}
