#include <gtest/gtest.h>

#include <string>

#include "platform/kav_oli.h"
#include "test_support/streams.h"

TEST(ListingLayout, DirectivesAreWrittenAtThePosition) {
  EXPECT_EQ(Capture([](std::FILE* f) { OLI_setFlags(f, 896); }), "#SETFLAGS\n896\n");
  EXPECT_EQ(Capture([](std::FILE* f) { OLI_setMarginsCM(f, 1, 0.0f, 0.0f); }),
            "#OLI setMarginsCM 1 0.0 0.0\n");
  EXPECT_EQ(Capture([](std::FILE* f) { OLI_setYPositionCM(f, 1, -0.5f); }),
            "#OLI setYPositionCM 1 -0.5\n");
  EXPECT_EQ(Capture([](std::FILE* f) { OLI_setBookmark(f, 0, "Vorschriften"); }),
            "#OLI setBookmark 0 «Vorschriften»\n");
}

TEST(FormatNumber, RightAlignedAndNeverPastTheBuffer) {
  char cell[16];
  EXPECT_STREQ(formatNumber(1.5, 0, 8, 0, 2, cell, sizeof cell), "    1.50");
  EXPECT_STREQ(formatNumber(123456.0, 0, 4, 0, 1, cell, sizeof cell), "123456.0");
  char tiny[5];
  EXPECT_STREQ(formatNumber(123456.0, 0, 4, 0, 1, tiny, sizeof tiny), "1234");
}
