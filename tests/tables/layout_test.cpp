// Layout of the viewers and the toolkit's small sheets in the scripted mode
// at 1024 x 768 and 800 x 600: the results viewer with its search bar, the error table,
// the signal sheet, the picture sheet and the message boxes, with no text
// over another or over a control, none leaving its sheet or cut.
#include <cstdio>
#include <deque>
#include <string>

#include "common/environment_tools.h"
#include "common/process_services.h"
#include "frame/error_table_viewer.h"
#include "frame/results_viewer.h"
#include "tests/tables/tables_fixture.h"
#include "test_support/layout_check.h"

namespace {

void check_top(void* shown) { layout_check::Expect_Good_Layout_All_Pages(static_cast<const std::string*>(shown)->c_str()); }

class Layout : public TableScreen {
 public:
  using Screen_Size = layout_check::Screen_Size;
  // A fresh screen of the size, with nothing kept from the one before.
  static void Use_Screen(const Screen_Size& s) {
    end_screen();
    begin_screen(s.width, s.height);
  }
  // The names of what is checked live until the sheets have run (a deque
  // keeps them in place as it grows).
  std::deque<std::string> names;
  void check(const std::string& shown, const Screen_Size& s) {
    names.push_back(shown + " " + s.name);
    KAVTest_Call(check_top, &names.back());
  }
};

using layout_check::screen_sizes;

}  // namespace

TEST_F(Layout, ResultsViewerWithItsSearchBar) {
  for (const Screen_Size& screen : screen_sizes) {
    Use_Screen(screen);
    std::FILE* f = Stream_Of(long_table("Nachweis A", 60, 0) + long_table("Nachweis B", 60, 55));
    check("Ergebnisse", screen);
    script("button 2\ntype Treffer\nkey Enter");
    check("Ergebnisse, gefunden", screen);
    script("button 6");
    check("Ergebnisse, kleine Schrift", screen);
    script("button 7\nbutton 1");
    Run_Results_Viewer(f, 300, 5, 1);
    std::fclose(f);
  }
}

TEST_F(Layout, ErrorTableAndMessages) {
  for (const Screen_Size& screen : screen_sizes) {
    Use_Screen(screen);
    std::FILE* f = Stream_Of(
        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Ungültige Eingabedaten: Wanddicke 0 cm\n Die Berechnung ist nicht möglich !!!\n"
        "#END_OF_TEXT\n");
    check("Fehlermeldungen", screen);
    script("key Enter");
    Show_Error_Table(f);
    std::fclose(f);
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 5, 5);
    Fill_Message("aktuellen Lastfall löschen?");
    Fill_Message(" ");
    Fill_Message("Wenn diesem Lastfall bereits Lastbilder zugeordnet sind, werden diese automatisch mitgelöscht!");
    check("Frage", screen);
    script("key Enter");
    Answer_is_Yes(0);
    std::string path(160, 'p');
    check("Meldung", screen);
    script("key Enter");
    PrintMessage(("Die Druckliste steht als PDF in /tmp/" + path).c_str());
  }
}

TEST_F(Layout, SignalAndPictureSheets) {
  setenv("KAV_PRIVATE_DATAPATH", TORVA_SOURCE_DIR "/data/private", 1);
  for (const Screen_Size& screen : screen_sizes) {
    Use_Screen(screen);
    for (int signal : {2, 8, 11}) {
      signal_number = signal;
      signal_subcode = signal == 8 ? 131 : 0;
      check("SIGNAL EMPFANGEN " + std::to_string(signal), screen);
      script("key Enter");
      Show_Signal_Dialog();
    }
    check("Bild", screen);
    script("key Enter");
    Show_Picture_Sheet("Bild", "mainbuts.bmp", 419, 41);
  }
}
