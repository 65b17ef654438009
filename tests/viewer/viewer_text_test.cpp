// Text rendering: what a reader of the listing sees, cell for cell.
#include <gtest/gtest.h>

#include "platform/oli_viewer/oli_text_render.h"
#include "viewer_test_util.h"

using viewer_test::data;
using viewer_test::parse;

namespace {

// UTF-8 text (the sources' other literals are cp850).
std::string u8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

std::string text_of(const std::string& listing) {
  OLI_Document document = parse(listing);
  std::string text;
  Render_OLI_Document_Text(&document, &text);
  return text;
}

}  // namespace

// The EC6 print-out: chapters, γM and the meanings in their columns, the two
// column marks as rules in blank cells.
TEST(ListingText, EC6ParametersAsTheReaderSeesThem) {
  std::string listing = Slurp(data("ec6_parameters.oli"));
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(text_of(listing), Slurp(data("ec6_parameters.txt")));
  // γ at position 15, "=" at 18 and the meaning at 45 (1-based, marker blank included).
  std::string text = text_of(listing);
  std::size_t row = text.find(u8(u8"\u03b3M = 1.50"));
  ASSERT_NE(row, std::string::npos);
  EXPECT_NE(text.find(u8(u8"2.4.4      \u2502 \u03b3M = 1.00                   \u2502 im Grenzzustand der Gebrauchstauglichkeit")),
            std::string::npos);
}

// γM is the byte 0xC0 followed by a subscript M, one cell each.
TEST(ListingText, GammaWithSubscriptM) {
  OLI_Document document = parse(Slurp(data("ec6_parameters.oli")));
  const OLI_Text_Line* row = nullptr;
  for (const OLI_Text_Line& line : document.lines)
    if (line.source_line == 26) row = &line;
  ASSERT_NE(row, nullptr);
  ASSERT_GT(row->cells.size(), 15u);
  EXPECT_EQ(row->cells[13].byte, 0xC0);
  EXPECT_EQ(row->cells[13].style, 0);
  EXPECT_EQ(row->cells[14].byte, 'M');
  EXPECT_EQ(row->cells[14].style, OLI_STYLE_SUB);
  EXPECT_EQ(row->cells[16].byte, '=');
  EXPECT_EQ(row->cells[16].style, 0);
  EXPECT_EQ(Decode_OLI_Byte(0xC0), 0x03B3u);
}

// Page header: version at 13 cm beside the titles, the wall symbol, and the
// two input blocks side by side right of it, the design values below.
TEST(ListingText, PageHeaderAsTheReaderSeesIt) {
  std::string listing = Slurp(data("page_header.oli"));
  ASSERT_FALSE(listing.empty());
  EXPECT_EQ(text_of(listing), Slurp(data("page_header.txt")));
}

// A "\r\n" listing reads as the "\n" one.
TEST(ListingText, CarriageReturnsAreNoData) {
  std::string listing = Slurp(data("page_header.oli")), crlf;
  for (char c : listing) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  OLI_Document document = parse(crlf);
  EXPECT_EQ(Count_OLI_Warnings(&document), 0);
  EXPECT_EQ(text_of(crlf), Slurp(data("page_header.txt")));
}

struct Escape_Case {
  const char* bytes;     // one text line, cp850
  const char8_t* shown;  // UTF-8
  unsigned char style_of_last;
};

// Inline escapes: styles end at the line end, unknown escapes and groups vanish,
// a lone raised point is the multiplication dot, symbol bytes are Greek.
TEST(ListingText, InlineEscapes) {
  const Escape_Case cases[] = {
      {"╬bpunkt", u8"punkt", OLI_STYLE_BOLD},
      {" ╬HAbmessungen:", u8" Abmessungen:", OLI_STYLE_BOLD},
      {"h╬\\k╬r/d", u8"hk/d", 0},
      {"m╬/2╬r", u8"m2", OLI_STYLE_SUP},
      {"1.15╬/.╬rh", u8"1.15\u00b7h", 0},
      {"©╬H╬Tdom╬r", u8"\u03c8dom", OLI_STYLE_BOLD | OLI_STYLE_SUB},
      {"a╬Qb", u8"ab", 0},
      {"ende╬", u8"ende", 0},
      {"x╬{╬R3840}y", u8"xy", 0},
      {"┴ └ ┼ ║ ╗ ┌ ý ‗ ¾ ê Ñ ë ¸ ß ° ²",
       u8"\u03b6 \u03b3 \u03bb \u03b1 \u03b2 \u03c6 \u221e \u2265 \u2264 \u2192 \u03a6 \u2030 \u2248 \u00df \u00b0 \u00b2", 0},
  };
  for (const Escape_Case& c : cases) {
    OLI_Text_Line line;
    std::string bytes = c.bytes;
    Decode_OLI_Text(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &line, nullptr);
    EXPECT_EQ(OLI_Line_UTF8(line), u8(c.shown)) << u8(c.shown);
    ASSERT_FALSE(line.cells.empty());
    EXPECT_EQ(line.cells.back().style, c.style_of_last) << u8(c.shown);
  }
  OLI_Text_Line mark;
  std::string row_mark = " ╬{╬R3328}";
  Decode_OLI_Text(reinterpret_cast<const unsigned char*>(row_mark.data()), row_mark.size(), &mark, nullptr);
  EXPECT_TRUE(mark.rule_only);
  EXPECT_TRUE(mark.cells.empty());
}

// Side by side, a title longer than the room its block was given begins one
// blank after its neighbour's instead of writing over it, and a picture's
// frame leaves the text around it whole.
TEST(ListingText, SideBySideTitlesAndFramesKeepTheText) {
  std::string listing =
      "#OLI storeYPosition 0\n"
      "#SHOWTABLE\n0 0 1\n senkrecht zur Wandebene (seltene Bemessungssituation)\n0 0 -1 -1\n x\n#END_OF_TEXT\n"
      "#OLI restoreYPosition 0\n#OLI setMarginsCM 65537 8.0 0.0\n"
      "#SHOWTABLE\n0 0 1\n in Wandebene\n0 0 -1 -1\n y\n#END_OF_TEXT\n"
      "#OLI setYPositionCM 4 0.0\n#OLI setMarginsCM 1 0.0 0.0\n"
      "#OLI storeYPosition 1\n"
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ein Text, der weiter reicht als bis zum Rahmen daneben\n#END_OF_TEXT\n"
      "#OLI restoreYPosition 1\n#OLI setMarginsCM 1 3.0 0.0\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.0 0 1.0\n27 0.0 1.0 %FONT%\\klw_100_lst.ocm\n-1\n";
  std::string text = text_of(listing);
  EXPECT_NE(text.find("senkrecht zur Wandebene (seltene Bemessungssituation) in Wandebene"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ein Text, der weiter reicht als bis zum Rahmen daneben\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Lastpositionen"), std::string::npos) << text;
}

