/*
 * Checks text helpers against exact output and the reset of a results record against fields
 * dirtied beforehand. Strip_OLI_Escapes edits the caller's buffer in place: its second argument
 * switches the removal of escapes, its third the change of code page, and both can be on at once.
 * The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "calc/listing_text.h"
#include "model/wall_results.h"

TEST(RelationSigns, EqualValuesGiveTheSymbolFontSigns) {
  struct Case {
    float a, b;
    const char* le;
    const char* ge;
  } cases[] = {
      {17.5f, 17.5f, "\xF3", "\xF2"},
      {17.4f, 17.5f, "<", "<"},
      {17.6f, 17.5f, ">", ">"},
      // Compared as printed: values equal in single precision are equal.
      {static_cast<float>(0.1), static_cast<float>(0.1 + 1e-12), "\xF3", "\xF2"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(Relation_Sign_Le(c.a, c.b), c.le) << c.a << " " << c.b;
    EXPECT_STREQ(Relation_Sign_Ge(c.a, c.b), c.ge) << c.a << " " << c.b;
  }
}

// The hundred includes the terminator: 150 characters go in and 99 come back.
TEST(FormatShortText, CutsAtHundredCharacters) {
  EXPECT_STREQ(Format_Short_Text("%d kN", 12), "12 kN");
  std::string long_text(150, 'x');
  EXPECT_EQ(std::string(Format_Short_Text("%s", long_text.c_str())), std::string(99, 'x'));
}

TEST(StripOliEscapes, RemovesEscapesAndGroupsButNotLineEnds) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"╬HVorbemerkungen\n", "Vorbemerkungen\n"},
      {"N╬\\Ed╬r = 12", "NEd = 12"},
      {"╬{╬R3840}Punkt 1", "Punkt 1"},
      {"offen ╬{╬R3840\nweiter", "offen \nweiter"},  // an open group stops at the line end
      {"Ende╬", "Ende"},
      {"Ende╬\nx", "Ende\nx"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    Strip_OLI_Escapes(text.data(), 1, 0);
    // The text shrinks in place while the std::string keeps its old size, so the comparison goes
    // through c_str() and stops at the new terminator.
    EXPECT_STREQ(text.c_str(), c.out) << c.in;
  }
  Strip_OLI_Escapes(nullptr, 1, 1);  // ignored
}

TEST(StripOliEscapes, TranslatesCp850ToCp1252) {
  // ä ö ü ß, a line-drawing corner, a horizontal and a vertical line, shading,
  // the control bytes that stand for ¤ ¶ §, and the non-breaking space 0xFF.
  std::string text = "\x84\x94\x81\xE1\xDA\xC4\xB3\xB0\x0F\x14\x15\xFF";
  Strip_OLI_Escapes(text.data(), 0, 1);
  // One byte becomes one byte, twelve in and twelve out, so the whole strings can be compared,
  // size included.
  EXPECT_EQ(text, "\xE4\xF6\xFC\xDF+-\xA6_\xA4\xB6\xA7 ");
  std::string escaped = "╬Hä";
  Strip_OLI_Escapes(escaped.data(), 1, 1);
  EXPECT_STREQ(escaped.c_str(), "\xE4");
}

TEST(WallResults, ResetClearsEveryPointAndRemark) {
  static Wall_Results results;
  // Array elements well behind the first are dirtied too, so a reset that stopped early would
  // show.
  results.status_flags = 7;
  results.u_max = 0.8;
  results.points[99].comb_u = -1.0;
  std::snprintf(results.points[42].comb_remark, kResultRemarkSize, "Zugkraft");
  std::snprintf(results.wind_remark, kResultRemarkSize, "x");
  results.edge_strain[5].edge_eps_r_perp = 3.0;
  results.plate_point_index = 3;
  Reset_Wall_Results(&results);
  EXPECT_EQ(results.status_flags, 0);
  EXPECT_EQ(results.u_max, 0.0);
  EXPECT_EQ(results.points[99].comb_u, 0.0);
  EXPECT_STREQ(results.points[42].comb_remark, "");
  EXPECT_STREQ(results.wind_remark, "");
  EXPECT_EQ(results.edge_strain[5].edge_eps_r_perp, 0.0);
  EXPECT_EQ(results.plate_point_index, 0);
  EXPECT_EQ(results.material.catalogue_unit, -1);  // the material's own cleared state
}
