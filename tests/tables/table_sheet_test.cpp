// Tables of the graphics library: reading table blocks of a listing, the
// table sheet, the search inside a table.
#include <cstring>

#include "tests/tables/tables_fixture.h"

namespace {

const char* const listing =
    "#SETFLAGS\n896\n#CONTENTS\n POS. 1: Wand\n#OLI setMarginsCM 1 0.0 0.0\n"
    "#SHOWTABLE\n1 1 1\n Nachweis bei Druckbeanspruchung\n im Grenzzustand der Tragfähigkeit\n"
    " senkrecht zur Wandebene\n1 1 -1 -1 3\n3.5 22.5 49.5\n"
    "           N╬\\Ed╬r     M╬\\Ed╬r   U    Bemerkung\n"
    "   1 K  -100.00    2.00  0.500 └M = 1.5\n"
    "#OLI setYPositionCM 1 -0.5\n"
    "   2 F  -120.00    0.00  0.600 \n"
    "#END_OF_TEXT\n"
    "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.0 0 3.0\n27 0.0 3.0 %FONT%\\QRN_100.OCM\n-1\n"
    "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n offen\n"
    "#SHOWPARA\n0x0\n4\n-1\n Absatz\n#END_OF_TEXT\n0x0\n-1\n"
    "#SHOWTABLE\n1 0 0\n Vorschriften\n0 0 -1 -1\n DIN 1053-100\n#END_OF_TEXT\n";

OLITableDescription sheet_of(int flags) {
  return OLITableDescription{flags, 5, 5, 1012, 756, 508, 380, 0, 0, {0, 0, 0, 0}};
}

OLITableInfo info_of(OLITable* t, int flags = 0) {
  OLITableDescription d = sheet_of(flags);
  OLITableInfo in{};
  EXPECT_EQ(getOLITableInfo(t, &d, &in), 0);
  return in;
}

}  // namespace

TEST(TableRead, EveryTableBlockInTurnAndNothingElse) {
  std::FILE* f = Stream_Of(listing);
  OLITable* a = readOLITableFromFILE(f);
  ASSERT_NE(a, nullptr);
  OLITableInfo in = info_of(a);
  EXPECT_EQ(in.head_rows, 3);
  EXPECT_EQ(in.rows, 6);  // column heading and two rows; the directive is no row
  EXPECT_EQ(in.columns, 50);  // the last column mark reaches furthest
  EXPECT_EQ(in.selected_row, -1);
  // An unclosed table ends before the next block, which stays in the file.
  OLITable* b = readOLITableFromFILE(f);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(info_of(b).rows, 1);
  char next[16] = {};
  ASSERT_NE(std::fgets(next, sizeof next, f), nullptr);
  EXPECT_STREQ(next, "#SHOWPARA\n");
  OLITable* c = readOLITableFromFILE(f);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(info_of(c).head_rows, 1);
  EXPECT_EQ(info_of(c).rows, 2);
  EXPECT_EQ(readOLITableFromFILE(f), nullptr);
  EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
  // The small font makes rows lower, the table lower, not narrower.
  EXPECT_LT(info_of(a, 0x100).height, info_of(a).height);
  EXPECT_EQ(info_of(a, 0x100).width, info_of(a).width);
  deleteOLITable(a);
  deleteOLITable(b);
  deleteOLITable(c);
  deleteOLITable(nullptr);
  std::fclose(f);
}

TEST_F(TableScreen, SheetShowsTheTableAndHandsBackTheFont) {
  std::FILE* f = Stream_Of(listing);
  OLITable* t = readOLITableFromFILE(f);
  ASSERT_NE(t, nullptr);
  struct Seen {
    std::string title;
    bool head = false, body = false, umlaut = false, gamma_cell_inked = false;
    int rows_after = 0;
  } seen;
  KAVTest_Call([](void* p) {
    Seen* s = static_cast<Seen*>(p);
    s->title = KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, nullptr, nullptr, nullptr, nullptr);
    s->head = KAVTest_Text_Visible("Nachweis bei Druckbeanspruchung");
    s->umlaut = KAVTest_Text_Visible("Tragfähigkeit");
    s->body = KAVTest_Text_Visible("-120.00");
  }, &seen);
  script("button 2");  // small font: the sheet is laid out again
  KAVTest_Call([](void* p) {
    Seen* s = static_cast<Seen*>(p);
    s->rows_after = KAVTest_Text_Visible("-100.00") + KAVTest_Text_Visible("Bemerkung");
  }, &seen);
  script("key Esc");
  OLITableDescription d = sheet_of(0x200);
  EXPECT_EQ(OLITablePropSheet("Ergebnisse", 0, t, &d), 0x300);
  EXPECT_EQ(d.flags, 0x300);
  EXPECT_EQ(seen.title, "Ergebnisse");
  EXPECT_TRUE(seen.head);
  EXPECT_TRUE(seen.umlaut);
  EXPECT_TRUE(seen.body);
  EXPECT_EQ(seen.rows_after, 2);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  // The normal font again, closed with the OK button.
  script("button 3\nbutton 1");
  EXPECT_EQ(OLITablePropSheet("Ergebnisse", 0, t, &d), 0x200);
  deleteOLITable(t);
  std::fclose(f);
}

TEST_F(TableScreen, SearchFindsScrollsAndGoesOnFromTheSelection) {
  setOLITableColours(nullptr);  // the default colours, whatever ran before
  std::string text = long_table("Nachweis", 80, 70);
  // A second hit further down, written in capitals.
  text.insert(text.find("  75 K"), "  99 K TREFFER\n");
  std::FILE* f = Stream_Of(text);
  OLITable* t = readOLITableFromFILE(f);
  ASSERT_NE(t, nullptr);
  Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, "Suche", 10, 0);
  OLITableDescription d = sheet_of(0x200);
  ASSERT_EQ(activateOLITable(t, &d, 20, 60, 600, 400), 0);
  Activate_Prop_Sheet();
  EXPECT_FALSE(KAVTest_Text_Visible("Treffer"));
  OLIEditList* list = newEditList(15, 10);
  setEditListText(list, "treffer");
  const int first_hit = 2 + 69, second_hit = 2 + 74;  // two title rows, then the body

  // A press on a row selects it; a right press is the caller's.
  script("click 100 157");  // the fourth body row: below 36 pixels of titles
  int code = Edit_Prop_Sheet();
  ASSERT_EQ(getOLITableButton(t, code), 1);
  EXPECT_EQ(updateOLITable(t, code), 1);
  EXPECT_EQ(info_of(t).selected_row, 5);
  script("rclick 100 200");
  code = Edit_Prop_Sheet();
  ASSERT_EQ(getOLITableButton(t, code), 1);
  EXPECT_EQ(updateOLITable(t, code), 0);
  EXPECT_EQ(info_of(t).selected_row, 5);
  EXPECT_EQ(KAVTest_Pending(), 0);

  ASSERT_EQ(selectOLITableString(list, t, 0x4), 1);
  OLITableInfo in = info_of(t);
  EXPECT_EQ(in.selected_row, first_hit);
  EXPECT_EQ(in.selected_length, 7);
  EXPECT_GT(in.scroll_y, 0);
  EXPECT_TRUE(KAVTest_Text_Visible("Treffer"));
  int colours[OLI_TABLE_COLOURS];
  ASSERT_EQ(getOLITableColours(colours), 1);
  uint32_t mark = 0;
  {
    int r, g, b;
    pxQCR(colours[4], &r, &g, &b);
    mark = static_cast<uint32_t>(r << 16 | g << 8 | b);
  }
  EXPECT_GT(pixels_of(mark, 20, 60, 600, 400), 40);

  // On from the selection: the second hit, whatever its case.
  ASSERT_EQ(selectOLITableString(list, t, 0x4), 1);
  EXPECT_EQ(info_of(t).selected_row, second_hit);
  EXPECT_TRUE(KAVTest_Text_Visible("TREFFER"));
  EXPECT_EQ(selectOLITableString(list, t, 0x4), 0);  // nothing after it
  EXPECT_EQ(info_of(t).selected_row, second_hit);    // a miss leaves the selection
  // Backward from the selection, and from the start without 0x4.
  ASSERT_EQ(selectOLITableString(list, t, 0x4 | 0x2), 1);
  EXPECT_EQ(info_of(t).selected_row, first_hit);
  ASSERT_EQ(selectOLITableString(list, t, 0x2), 1);
  EXPECT_EQ(info_of(t).selected_row, second_hit);
  ASSERT_EQ(selectOLITableString(list, t, 0), 1);
  EXPECT_EQ(info_of(t).selected_row, first_hit);
  clearOLITableSelection(t);
  EXPECT_EQ(info_of(t).selected_row, -1);
  EXPECT_EQ(pixels_of(mark, 20, 60, 600, 400), 0);
  // Titles are searched too; an empty text finds nothing.
  setEditListText(list, "NACHWEIS");
  EXPECT_EQ(selectOLITableString(list, t, 0), 1);
  EXPECT_EQ(info_of(t).selected_row, 0);
  setEditListText(list, "");
  EXPECT_EQ(selectOLITableString(list, t, 0), 0);
  EXPECT_EQ(selectOLITableString(nullptr, t, 0), 0);

  deactivateOLITable(t);
  Undefine_Prop_Sheet();
  // A table that is not shown is searched all the same; umlauts fold.
  std::FILE* g = Stream_Of(listing);
  OLITable* u = readOLITableFromFILE(g);
  setEditListText(list, "TRAGFÄHIGKEIT");
  EXPECT_EQ(selectOLITableString(list, u, 0), 1);
  EXPECT_EQ(info_of(u).selected_row, 1);
  EXPECT_EQ(info_of(u).selected_column, 20);
  deleteOLITable(u);
  std::fclose(g);
  deleteEditList(list);
  deleteOLITable(t);
  std::fclose(f);
}

TEST(TableColours, SetColoursAreGivenBack) {
  setOLITableColours(nullptr);
  int saved[OLI_TABLE_COLOURS];
  ASSERT_EQ(getOLITableColours(saved), 1);
  int mine[OLI_TABLE_COLOURS] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(setOLITableColours(mine), 1);
  int back[OLI_TABLE_COLOURS];
  ASSERT_EQ(getOLITableColours(back), 1);
  EXPECT_EQ(std::memcmp(back, mine, sizeof mine), 0);
  EXPECT_EQ(getOLITableColours(nullptr), 0);
  // Null goes back to the defaults.
  EXPECT_EQ(setOLITableColours(nullptr), 1);
  ASSERT_EQ(getOLITableColours(back), 1);
  EXPECT_EQ(std::memcmp(back, saved, sizeof saved), 0);
}
