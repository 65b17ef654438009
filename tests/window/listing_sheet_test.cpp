// The sheet in which the listing viewer shows its pages.
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tests/window/window_fixture.h"

using ListingSheet = Screen;

TEST_F(ListingSheet, ShowsThePagesAndClosesWithEsc) {
  std::ifstream in(std::string(TORVA_SOURCE_DIR) + "/tests/viewer/data/verification_printout.oli", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string listing = std::string(TORVA_BINARY_DIR) + "/listing_sheet_test.OLI";
  std::ofstream(listing, std::ios::binary) << text.str();
  struct Seen {
    bool page_number = false;
    int ink = 0;
  } seen;
  KAVTest_Call([](void* p) {
    Seen* s = static_cast<Seen*>(p);
    s->page_number = KAVTest_Text_Visible("Seite 1 von");
    // The page is white paper with dark print on it.
    for (int y = 60; y < 500; ++y)
      for (int x = 100; x < 700; ++x) s->ink += KAVTest_Pixel(x, y) == 0x000000u;
  }, &seen);
  script("key PgDn\nkey Esc");
  EXPECT_EQ(Quick_OLI_View(listing.c_str(), "POS1"), 0);
  EXPECT_TRUE(seen.page_number);
  EXPECT_GT(seen.ink, 100);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  EXPECT_NE(access((listing + ".txt").c_str(), F_OK), 0);  // shown, not written
  std::remove(listing.c_str());
}
