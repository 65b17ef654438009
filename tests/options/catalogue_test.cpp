#include <gtest/gtest.h>

#include <string>

#include "material/unit_catalogue.h"

TEST(UnitCatalogue, RowsAndUnknownRows) {
  struct Case {
    int kind, index;
    const char *name, *abbreviation, *standard;
    int form, approved;
  } cases[] = {
      {0, 0, "Vollziegel", "Mz", "EN 771-1", 2, 0},
      {0, 4, "Hochlochziegel mit Lochung E", "HLzE", "DIN 20000-401", 1, 0},
      {0, 20, "Poroton-T8-/T9-Planziegel", "T8/T9", "Z-17.1-982/Z-17.1-67", 1, 1},
      {0, 27, "Poroton-S11-0,9", "S11", "Z-17.1-812", 1, 1},
      {1, 4, "KS-R-Hohlblocksteine (123 mm < h ¾ 238 mm)", "KS L-R", "EN 771-2", 0, 0},
      {1, 15, "KS-Bauplatten", "KS-BP", "EN 771-2", 2, 0},
      {2, 4, "Vollblöcke aus Leichtbeton mit Schlitzen und Wärmedämmung", "Vbl SW", "EN 771-3", 2, 0},
      {3, 1, "T-Hohlblöcke aus Beton (T-förmig)", "Tbn", "EN 771-3", 0, 0},
      {4, 6, "Porenbeton-Systemwandelemente", "PPSW", "EN 771-4", 2, 0},
      // rows and kinds that do not exist
      {0, 28, "???", "", "", 0, 0},
      {1, 16, "???", "", "", 0, 0},
      {2, -1, "???", "", "", 0, 0},
      {4, 7, "???", "", "", 0, 0},
      {5, 0, "???", "", "", 0, 0},
      {-1, 0, "???", "", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.index));
    const Masonry_Unit_Row* row = Get_Masonry_Unit(c.kind, c.index);
    // Unknown rows must give a pointer too; the ASSERT stops the test before a null would be
    // dereferenced below.
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, c.name);
    EXPECT_STREQ(row->abbreviation, c.abbreviation);
    EXPECT_STREQ(row->standard, c.standard);
    EXPECT_EQ(row->form, c.form);
    EXPECT_EQ(row->approved, c.approved);
    EXPECT_EQ(Is_Approved_Masonry_Unit(c.kind, c.index), c.approved);
  }
}

TEST(UnitCatalogue, TextsAreCodePage850) {
  // "¾" is 0xF3 (shown as a less-or-equal sign), "ö" 0x94, "ä" 0x84.
  EXPECT_EQ(static_cast<unsigned char>(Get_Masonry_Unit(1, 0)->name[17]), 0xF3);
  // Plain char may be signed, and 0x94 would then read as -108 instead of 148; the cast makes the
  // comparison independent of that.
  EXPECT_EQ(static_cast<unsigned char>(Get_Masonry_Unit(0, 11)->name[1]), 0x94);
  EXPECT_NE(std::string(Get_Masonry_Unit(2, 4)->name).find('\x84'), std::string::npos);
}

TEST(UnitCatalogue, CurrentRowIsOverwrittenByTheNextCall) {
  const Masonry_Unit_Row* first = Get_Masonry_Unit(0, 27);
  const Masonry_Unit_Row* second = Get_Masonry_Unit(4, 0);
  // Both pointers hold the same address, so first now shows the row of kind 4. A caller that needs
  // two rows at once must copy the first.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first->name, "Porenbeton-Plansteine");
}

TEST(UnitCatalogue, CountsKindNamesAndFlaggedClayUnits) {
  const int counts[] = {28, 16, 5, 6, 7};
  const char* names[] = {"Mauerziegel", "Kalksandstein", "Leichtbetonstein", "Betonstein", "Porenbetonstein"};
  for (int kind = 0; kind < 5; ++kind) {
    EXPECT_EQ(Get_Masonry_Unit_Count(kind), counts[kind]);
    EXPECT_STREQ(Get_Masonry_Unit_Kind_Name(kind), names[kind]);
  }
  EXPECT_EQ(Get_Masonry_Unit_Count(5), 0);
  EXPECT_STREQ(Get_Masonry_Unit_Kind_Name(-1), "???");

  // The plan units and the approved units up to S10, held by abbreviation.
  const struct { int index, flagged; } clay[] = {{-1, 0}, {4, 0},  {12, 0}, {13, 1}, {14, 1}, {15, 1},
                                                {16, 1}, {18, 1}, {19, 1}, {26, 1}, {27, 0}, {28, 0},
                                                {36, 0}, {39, 0}};
  // Indices -1, 28, 36 and 39 lie outside the 28 clay rows and must give 0. Row 27 is approved in
  // the first test and still not flagged, so the two properties differ.
  for (const auto& c : clay) EXPECT_EQ(Is_Flagged_Clay_Unit(0, c.index), c.flagged) << c.index;
  EXPECT_EQ(Is_Flagged_Clay_Unit(1, 12), 0);
}
