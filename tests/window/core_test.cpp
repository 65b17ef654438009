// The drawing core: font metrics and coverage, palette, buffering, clipping,
// saved rectangles, BMP pictures and the PNG writer.
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "test_support/bmp.h"
#include "tests/window/window_fixture.h"

namespace {
// A BMP of w x h pixels, 24 bits, bottom-up, from a function of (x, y).
void write_bmp(const std::string& path, int w, int h, uint32_t (*colour)(int, int)) {
  const std::vector<unsigned char> f = BMP_24_Bytes(w, h, colour);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size()));
}

// Reads back the pixels of a PNG made of stored deflate blocks.
std::vector<uint32_t> read_png(const std::string& path, int* w, int* h) {
  std::ifstream in(path, std::ios::binary);
  std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The casts to unsigned char come before the shifts because a plain char above 127 may be
  // negative, and its sign bits would then overwrite the higher bytes of the number.
  auto be = [&](std::size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(d[at]) << 24 | static_cast<unsigned char>(d[at + 1]) << 16 |
                                 static_cast<unsigned char>(d[at + 2]) << 8 | static_cast<unsigned char>(d[at + 3]));
  };
  std::string z;
  // The chunks start after the 8 signature bytes. Each has 4 bytes of length, 4 of type, n of data
  // and 4 of checksum, hence the step of 12 + n. The checksums are passed over, not compared.
  for (std::size_t at = 8; at + 8 <= d.size();) {
    uint32_t n = be(at);
    std::string type = d.substr(at + 4, 4);
    if (type == "IHDR") {
      *w = static_cast<int>(be(at + 8));
      *h = static_cast<int>(be(at + 12));
    }
    // One zlib stream may be spread over several IDAT chunks, so their data is joined before any
    // of it is unpacked.
    if (type == "IDAT") z += d.substr(at + 8, n);
    at += 12 + n;
  }
  std::string raw;
  // Two bytes of zlib header come first. A stored block then has a byte whose lowest bit marks the
  // last block, its length with the low byte first, and the complement of that length: 5 bytes
  // before the data. Compressed blocks would come out as nonsense, so this reader fits only a
  // writer that stores.
  for (std::size_t at = 2; at + 5 <= z.size();) {
    bool last = z[at] & 1;
    std::size_t n = static_cast<unsigned char>(z[at + 1]) | static_cast<unsigned char>(z[at + 2]) << 8;
    raw += z.substr(at + 5, n);
    at += 5 + n;
    if (last) break;
  }
  std::vector<uint32_t> px;
  for (int y = 0; y < *h; ++y)
    for (int x = 0; x < *w; ++x) {
      // Each row starts with a filter byte, so a row of 800 pixels takes 2401 bytes and pixel (10,
      // 20) starts at 20 * 2401 + 1 + 30 = 48051. The filter byte is skipped without a look; the
      // bytes are colours only where it is 0.
      std::size_t at = static_cast<std::size_t>(y) * (*w * 3 + 1) + 1 + x * 3;
      px.push_back(static_cast<uint32_t>(static_cast<unsigned char>(raw[at]) << 16 |
                                         static_cast<unsigned char>(raw[at + 1]) << 8 |
                                         static_cast<unsigned char>(raw[at + 2])));
    }
  return px;
}

// Counts the pixels that differ from the background; both corners belong to the area.
int ink(int x1, int y1, int x2, int y2, uint32_t background) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += KAVTest_Pixel(x, y) != background;
  return n;
}
}  // namespace

TEST(Fonts, FixedMetricsBeforeAnyGraphics) {
  int e[4];
  for (int font : {0, 0x1000, 0x1002, 0x11000}) {
    Pop_RFont(font);
    pxQTxX("Mauerwerk", 9, e);
    // A character advances 8 pixels and the last one leaves out 3: nine give 69, three give 21.
    // The empty text is 0 and not -3.
    EXPECT_EQ(e[1] - e[0], 8 * 9 - 3);
    pxQTxX("Mauerwerk", 3, e);
    EXPECT_EQ(e[1] - e[0], 8 * 3 - 3);
    pxQTxX("", 0, e);
    EXPECT_EQ(e[1] - e[0], 0);
    Push_RFont();
  }
  pxQTxX("Wand", 9, e);  // a count beyond the text measures the text
  // Four characters give 4 * 8 - 3 = 29, where the count of 9 would have given 69. The extents -10
  // and 3 add up to the height of 13.
  EXPECT_EQ(e[1], 29);
  EXPECT_EQ(e[2], -10);
  EXPECT_EQ(e[3], 3);
  EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8);
  EXPECT_EQ(RFONT_HEIGHT, 13);
}

using Drawing = Screen;

TEST_F(Drawing, EveryVisibleCharacterOfCodePage850HasAGlyphInItsCell) {
  for (int c = 33; c < 256; ++c) {
    // 127 is the delete code and 255 the no-break space of code page 850, so neither is asked for
    // a glyph.
    if (c == 127 || c == 255) continue;
    pxFgc(WHITE_CI);
    // The white rectangle removes the character of the round before; its ink would otherwise count
    // for this one.
    pxRect(0, 0, 40, 30);
    pxFgc(BLACK_CI);
    char s[2] = {static_cast<char>(c), 0};
    pxText(10, 15, s);
    EXPECT_GT(ink(0, 0, 40, 30, 0xFFFFFF), 0) << "code " << c;
    // The cell is x 10 to 17 and y 5 to 17, which is 8 by 13 around the text position (10, 15).
    // The four areas are the strips left, right, above and below it, and together they must hold
    // no ink.
    EXPECT_EQ(ink(0, 0, 9, 30, 0xFFFFFF) + ink(18, 0, 40, 30, 0xFFFFFF) + ink(10, 0, 17, 4, 0xFFFFFF) +
                  ink(10, 18, 17, 30, 0xFFFFFF),
              0)
        << "code " << c << " leaves its cell";
  }
  // Bold is the same text drawn again one pixel to the right.
  pxFgc(WHITE_CI);
  pxRect(0, 0, 100, 30);
  pxFgc(BLACK_CI);
  Pop_RFont(0x11000);
  pxText(10, 15, "l");
  Push_RFont();
  EXPECT_EQ(KAVTest_Pixel(12, 8), 0u);
  EXPECT_EQ(KAVTest_Pixel(13, 8), 0u);
}

TEST_F(Drawing, PaletteGivesExactEntriesAndTheStartUpColours) {
  int a = Nearest_RGB_Color(12, 34, 56);
  EXPECT_EQ(Nearest_Color_Index(12, 34, 56), a);
  int r, g, b;
  pxQCR(a, &r, &g, &b);
  // Packing the three parts into one number compares them in a single check.
  EXPECT_EQ(r * 65536 + g * 256 + b, 12 * 65536 + 34 * 256 + 56);
  // One step of blue away must already be another index: a near entry is not good enough while an
  // exact one can be had.
  EXPECT_NE(Nearest_RGB_Color(12, 34, 57), a);
  EXPECT_EQ(Nearest_RGB_Color(255, 255, 255), 1);
  pxSCR(20, 1, 2, 3);
  EXPECT_EQ(Nearest_RGB_Color(1, 2, 3), 20);
  pxQCR(GetKAVColor(-1), &r, &g, &b);  // the menu colour of the display settings
  EXPECT_EQ(r * 65536 + g * 256 + b, 148 * 65536 + 116 * 256 + 79);
}

TEST_F(Drawing, ViewportClipsAndClsFillsOnlyIt) {
  pxBgc(WHITE_CI);
  pxView(0, 0, 799, 599);
  pxCls();
  pxView(100, 100, 199, 199);
  pxBgc(RED_CI);
  pxCls();
  pxFgc(BLACK_CI);
  // The line is drawn across the whole width, but only x 100 to 199 may change. The pixels at 150
  // and 250 below tell the two cases apart.
  pxLine(0, 150, 799, 150);
  int x1, y1, x2, y2;
  pxQVwp(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x2, 199);
  pxView(0, 0, 799, 599);
  // (99, 99) and (100, 100) lie on either side of the corner, which shows that the corner given to
  // pxView belongs to the viewport.
  EXPECT_EQ(KAVTest_Pixel(99, 99), 0xFFFFFFu);
  EXPECT_EQ(KAVTest_Pixel(100, 100), 0xFF0000u);
  EXPECT_EQ(KAVTest_Pixel(150, 150), 0u);
  EXPECT_EQ(KAVTest_Pixel(250, 150), 0xFFFFFFu);
  // Exclusive or: drawn twice, a line is gone.
  pxSBop(3);
  pxLine(0, 300, 799, 300);
  pxLine(0, 300, 799, 300);
  pxSBop(0);
  EXPECT_EQ(KAVTest_Pixel(400, 300), 0xFFFFFFu);
  // Buffering nests: the old mode comes back.
  int old = pxBuff(-1);
  // pxBuff returns the mode it replaces. So -1 comes back twice, first from the call before and
  // then when old is put back, and the last call returns old.
  EXPECT_EQ(pxBuff(-1), -1);
  EXPECT_EQ(pxBuff(old), -1);
  EXPECT_EQ(pxBuff(0), old);
}

TEST_F(Drawing, SavedRectanglesComeBackLatestFirst) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, 799, 599);
  pxFgc(BLACK_CI);
  pxText(20, 30, "darunter");
  Save_Screen_Rectangle(10, 10, 200, 50);
  pxFgc(RED_CI);
  pxRect(10, 10, 200, 50);
  Save_Screen_Rectangle(10, 10, 200, 50);
  pxFgc(GREEN_CI);
  pxRect(10, 10, 200, 50);
  Save_Screen_Rectangle(300, 300, 310, 310);
  // Text counts as visible only until something is painted over it, and the two filled rectangles
  // did that.
  EXPECT_FALSE(KAVTest_Text_Visible("darunter"));
  // The copy is looked up by its coordinates: the one at (300, 300) was saved later but is not
  // taken. Of the two copies that fit, the later one, with the red area, comes first.
  Restore_Screen_Rectangle(10, 10, 200, 50);
  EXPECT_EQ(KAVTest_Pixel(100, 20), 0xFF0000u);
  Restore_Screen_Rectangle(1, 1, 2, 2);  // no copy of that one: nothing
  Restore_Screen_Rectangle(10, 10, 200, 50);
  EXPECT_EQ(KAVTest_Pixel(190, 20), 0xFFFFFFu);
  // The first copy was made with the text on the screen, so the record of the text returns along
  // with the pixels.
  EXPECT_TRUE(KAVTest_Text_Visible("darunter"));
}

TEST_F(Drawing, PicturesWithOneTransparentColourFoundInTheDataFolders) {
  char folder[] = "/tmp/torva_pictures_XXXXXX";
  // mkdtemp writes the final name into the array, which is why folder is no string constant.
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::string sub = std::string(folder) + "/bmp100";
  mkdir(sub.c_str(), 0700);
  std::string path = sub + "/Probe.bmp";
  write_bmp(path, 20, 10, [](int x, int) -> uint32_t { return x < 10 ? 0xC0C0C0 : 0x0000FF; });
  setenv("KAV_BITMAP_PATH", folder, 1);
  pxFgc(WHITE_CI);
  pxRect(0, 0, 799, 599);
  // Found in the picture folder through a backslash path, without regard to case.
  EXPECT_EQ(pxDrawTransparentDIB("bmp100\\PROBE.bmp", 50, 50, 65, 59, 201, -1, 192, 192, 192), 0);
  EXPECT_EQ(KAVTest_Pixel(55, 55), 0xFFFFFFu);  // transparent
  EXPECT_EQ(KAVTest_Pixel(62, 55), 0x0000FFu);
  EXPECT_EQ(KAVTest_Pixel(67, 55), 0xFFFFFFu);  // cut at x2
  // Only columns 0 to 11 of the picture are taken, and with -1 for the colour nothing is
  // transparent. Column 0 lands grey on x 100 and column 11 blue on 111, while 112 keeps the white
  // ground.
  EXPECT_EQ(pxDrawPartialTransparentDIB("bmp100\\Probe.bmp", 0, 0, 11, -1, 100, 100, 200, 200, 201, -1, -1, -1, -1), 0);
  EXPECT_EQ(KAVTest_Pixel(100, 100), 0xC0C0C0u);
  EXPECT_EQ(KAVTest_Pixel(111, 100), 0x0000FFu);
  EXPECT_EQ(KAVTest_Pixel(112, 100), 0xFFFFFFu);
  int w = 0, h = 0;
  EXPECT_EQ(Get_Picture_Size("bmp100\\probe.bmp", &w, &h), 0);
  EXPECT_EQ(w * 100 + h, 2010);
  EXPECT_EQ(pxDrawTransparentDIB("fehlt.bmp", 0, 0, 10, 10, 201, -1, 0, 0, 0), 1);
  // Later tests must not search this folder. The file goes before the folders because rmdir
  // removes only empty ones.
  unsetenv("KAV_BITMAP_PATH");
  std::remove(path.c_str());
  rmdir(sub.c_str());
  rmdir(folder);
}

TEST_F(Drawing, PngHoldsTheFramebuffer) {
  pxFgc(BLUE_CI);
  pxRect(0, 0, 799, 599);
  pxFgc(YELLOW_CI);
  pxRect(10, 20, 30, 40);
  std::string path = std::string(TORVA_BINARY_DIR) + "/core_test.png";
  ASSERT_EQ(KAVTest_Write_PNG(path.c_str()), 0);
  int w = 0, h = 0;
  std::vector<uint32_t> px = read_png(path, &w, &h);
  // The size is asserted, not just expected, since the indexes below rely on 800 pixels to a row:
  // 20 * 800 + 10 is pixel (10, 20), the corner of the yellow rectangle.
  ASSERT_EQ(w, 800);
  ASSERT_EQ(h, 600);
  EXPECT_EQ(px[20 * 800 + 10], 0xFFFF00u);
  EXPECT_EQ(px[0], 0x000081u);
  std::remove(path.c_str());
}
