// Quick_OLI_View and Quick_OLI_Print as the program calls them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/kav_win.h"
#include "platform/oli_viewer/oli_quick_view.h"
#include "platform/oli_viewer/oli_text_render.h"
#include "viewer_test_util.h"

using viewer_test::data;
using viewer_test::write_file;

namespace {
bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
}  // namespace

// Headless view: the text and the PDF rendering land beside the listing.
TEST(QuickListing, ViewWritesRenderingsBesideTheListing) {
  std::string folder = viewer_test::scratch_folder("quick_view");
  std::string listing = folder + "/_01.OLI";
  ASSERT_TRUE(write_file(listing, Slurp(data("page_header.oli"))));
  EXPECT_EQ(Quick_OLI_View(listing.c_str(), "POS1"), 0);
  EXPECT_EQ(Slurp(folder + "/_01.OLI.txt"), Slurp(data("page_header.txt")));
  EXPECT_EQ(Slurp(folder + "/_01.OLI.pdf").substr(0, 5), "%PDF-");
  EXPECT_NE(Quick_OLI_View((folder + "/missing.OLI").c_str(), "POS1"), 0);
}

// A link planted at a rendering's name is replaced by the rendering, never
// written through: the file it names stays as it was, and nothing else is
// left beside the listing.
TEST(QuickListing, RenderingsReplaceALinkAtTheirName) {
  std::string folder = viewer_test::scratch_folder("quick_links");
  std::string outside = viewer_test::scratch_folder("quick_links_outside");
  std::string listing = folder + "/B12_07.OLI";
  ASSERT_TRUE(write_file(listing, Slurp(data("page_header.oli"))));
  for (const char* extension : {"pdf", "txt"}) {
    std::string foreign = outside + "/foreign." + extension;
    ASSERT_TRUE(write_file(foreign, "keep"));
    std::filesystem::create_symlink(foreign, listing + "." + extension);
  }
  unsetenv("KAV_PRINT_COMMAND");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Quick_OLI_Print(listing.c_str(), "POS1"), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(std::filesystem::is_symlink(listing + ".pdf"));
  EXPECT_EQ(Slurp(listing + ".pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(Quick_OLI_View(listing.c_str(), "POS1"), 0);
  for (const char* extension : {"pdf", "txt"}) {
    EXPECT_EQ(Slurp(outside + "/foreign." + extension), "keep") << extension;
    EXPECT_FALSE(std::filesystem::is_symlink(listing + "." + extension)) << extension;
  }
  EXPECT_EQ(Slurp(listing + ".txt"), Slurp(data("page_header.txt")));
  EXPECT_EQ(Folder_Entries(folder), "B12_07.OLI B12_07.OLI.pdf B12_07.OLI.txt ");
  EXPECT_EQ(Folder_Entries(outside), "foreign.pdf foreign.txt ");
}

// Print: the PDF is handed to the print program as one argument, whatever
// the file name holds; no shell sees it.
TEST(QuickListing, PrintHandsThePdfToTheCommand) {
  std::string folder = viewer_test::scratch_folder("quick_print");
  std::string listing = folder + "/a b;touch pwned.OLI";
  ASSERT_TRUE(write_file(listing, Slurp(data("ec6_parameters.oli"))));
  std::string script = folder + "/print.sh";
  ASSERT_TRUE(write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$1\")/printed\"\n"));
  ASSERT_EQ(chmod(script.c_str(), 0755), 0);
  unsetenv("KAV_PRINT_COMMAND");
  // Without a print command the user is told where the PDF is (without
  // graphics: on standard error).
  testing::internal::CaptureStderr();
  EXPECT_EQ(Quick_OLI_Print(listing.c_str(), "POS1"), 0);
  std::string pdf = folder + "/a b;touch pwned.OLI.pdf";
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Kein Druckbefehl eingestellt (KAV_PRINT_COMMAND).\nDie Druckliste steht als PDF in\n" + pdf + "\n");
  EXPECT_TRUE(exists(pdf));
  EXPECT_FALSE(exists(folder + "/printed"));
  setenv("KAV_PRINT_COMMAND", script.c_str(), 1);
  EXPECT_EQ(Quick_OLI_Print(listing.c_str(), "POS1"), 0);
  EXPECT_EQ(Slurp(folder + "/printed"), "1\n" + pdf + "\n");
  EXPECT_FALSE(exists(folder + "/pwned"));
  setenv("KAV_PRINT_COMMAND", (folder + "/no-such-program").c_str(), 1);
  testing::internal::CaptureStderr();
  EXPECT_NE(Quick_OLI_Print(listing.c_str(), "POS1"), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Der Druckbefehl ist fehlgeschlagen:"), std::string::npos);
  unsetenv("KAV_PRINT_COMMAND");
}

// The hook for the window's sheet: page count and pixels of a page, from
// the print module.
TEST(QuickListing, ViewPagesForTheSheet) {
  std::string folder = viewer_test::scratch_folder("quick_pages");
  std::string listing = folder + "/_03.OLI";
  ASSERT_TRUE(write_file(listing, Slurp(data("verification_printout.oli"))));
  OLI_View_Pages pages;
  ASSERT_EQ(Open_OLI_View_Pages(listing.c_str(), &pages), 0);
  EXPECT_EQ(Count_OLI_View_Pages(&pages), 2);
  std::vector<unsigned char> rgb;
  int height = 0;
  EXPECT_EQ(Render_OLI_View_Page(&pages, 1, 400, &rgb, &height), 0);
  EXPECT_EQ(height, 566);  // A4
  EXPECT_EQ(rgb.size(), static_cast<std::size_t>(400 * height * 3));
  EXPECT_NE(Render_OLI_View_Page(&pages, 2, 400, &rgb, &height), 0);
  Close_OLI_View_Pages(&pages);
  EXPECT_NE(Open_OLI_View_Pages((folder + "/missing.OLI").c_str(), &pages), 0);
  EXPECT_EQ(Count_OLI_View_Pages(&pages), 0);
  EXPECT_EQ(OLI_Rendering_Path("x\\_02.OLI", "pdf"), "x/_02.OLI.pdf");
  EXPECT_EQ(OLI_Rendering_Path("", "txt"), "");
}
