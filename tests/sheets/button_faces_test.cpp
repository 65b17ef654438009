// The module's faces of its first four main buttons: the main sheet draws
// its strip (bmp100\klw_100_buts.bmp) over the start-up's buttons and takes
// it as their look, so that each shows its own sheet and the comment that
// goes with it.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/main_sheet.h"
#include "tests/sheets/sheets_fixture.h"

using namespace sheets_test;

namespace {

// Each face is told by a colour that only it holds (scripts/make_pictures.py):
// the bricks of the material, the brown load arrows, the green tick of the
// check parameters, the white paper of the print control.
struct Face {
  int id;
  const char* comment;
  uint32_t colour;
};
const Face faces[] = {{2, "Material", 0xC4704C},
                      {1, "Belastung", 0x804000},
                      {4, "Nachweisparameter", 0x008C00},
                      {3, "Ausdrucksteuerung", 0xFFFFFF}};

KAVTest_Control Button(int id) {
  KAVTest_Control c{};
  EXPECT_EQ(0, KAVTest_Find_Control(id, &c)) << "button " << id;
  return c;
}

// The button's picture (40 x 30 inside its frame; the frame of the sheet's
// drawing area runs over the bottom rows of the buttons).
std::vector<uint32_t> Pixels(const KAVTest_Control& c) {
  std::vector<uint32_t> px;
  for (int y = c.y1 + 3; y < c.y1 + 33; ++y)
    for (int x = c.x1 + 2; x < c.x1 + 42; ++x) px.push_back(KAVTest_Pixel(x, y));
  return px;
}

bool Holds(const std::vector<uint32_t>& px, uint32_t colour) {
  for (uint32_t p : px)
    if (p == colour) return true;
  return false;
}

using ButtonFaces = Sheets;

}  // namespace

TEST_F(ButtonFaces, EachOfTheModulesButtonsShowsItsOwnFace) {
  // The faces the start-up gives the buttons.
  Open_Full_Screen_Sheet();
  std::vector<uint32_t> startup[5], strip[5];
  const int x_of[5] = {0, 53, 8, 143, 98};  // where the start-up puts the buttons
  for (const Face& f : faces) {
    KAVTest_Control c = Button(f.id);
    ASSERT_EQ(x_of[f.id], c.x1);
    startup[f.id] = Pixels(c);
  }
  // The strip alone on an empty screen: what each button must show, every
  // pixel of it drawn (none left transparent).
  Exit_Prop_Sheets();
  begin_screen(1024, 768);
  const uint32_t ground = 0xFF00FF;
  pxBgc(Nearest_RGB_Color(255, 0, 255));
  pxCls();
  ASSERT_EQ(0, pxDrawTransparentDIB("bmp100\\klw_100_buts.bmp", 7, 3, 425, 43, 201, -1, 192, 192, 192));
  for (const Face& f : faces) {
    KAVTest_Control c{};
    c.x1 = x_of[f.id];
    c.y1 = 4;
    strip[f.id] = Pixels(c);
    EXPECT_FALSE(Holds(strip[f.id], ground)) << f.comment << ": the strip leaves part of the button open";
  }

  // The main sheet: each button shows the strip's face and the comment.
  Open_Full_Screen_Sheet();
  Step_Driver d;
  d.add([&] {
    for (const Face& f : faces) {
      KAVTest_Control c = Button(f.id);
      std::vector<uint32_t> shown = Pixels(c);
      EXPECT_TRUE(shown == strip[f.id]) << f.comment << ": not the module's face";
      EXPECT_FALSE(shown == startup[f.id]) << f.comment << ": still the start-up's face";
      EXPECT_STREQ(f.comment, c.comment);
      // Its own face, and no other button's.
      for (const Face& other : faces)
        EXPECT_EQ(other.id == f.id, Holds(shown, other.colour))
            << f.comment << (other.id == f.id ? " lacks " : " shows ") << "the face of " << other.comment;
    }
    return std::string("button 8\nexpect_sheet BEARBEITUNG BEENDEN\n");
  });
  d.add([] { return Click_Check(Find_Item("beenden ohne zu speichern")); });
  d.add("button 2\n");
  d.start();
  EXPECT_EQ(0, Edit_Wall_Main_Sheet());
  EXPECT_TRUE(d.done());
}
