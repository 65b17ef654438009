// Layout of the viewers and the toolkit's small sheets in the scripted mode
// at 1024 x 768: the results viewer with its search bar, the error table,
// the signal sheet, the picture sheet and the message boxes, with no text
// over another or over a control, none leaving its sheet or cut.
#include <cstdio>
#include <string>

#include "common/environment_tools.h"
#include "common/process_services.h"
#include "frame/error_table_viewer.h"
#include "frame/results_viewer.h"
#include "tests/tables/tables_fixture.h"
#include "test_support/layout_check.h"

using Layout = TableScreen;

namespace {
void check_top(void* shown) { layout_check::Expect_Good_Layout_All_Pages(static_cast<const char*>(shown)); }
}  // namespace

TEST_F(Layout, ResultsViewerWithItsSearchBar) {
  std::FILE* f = Stream_Of(long_table("Nachweis A", 60, 0) + long_table("Nachweis B", 60, 55));
  KAVTest_Call(check_top, const_cast<char*>("Ergebnisse"));
  script("button 2\ntype Treffer\nkey Enter");
  KAVTest_Call(check_top, const_cast<char*>("Ergebnisse, gefunden"));
  script("button 6");
  KAVTest_Call(check_top, const_cast<char*>("Ergebnisse, kleine Schrift"));
  script("button 7\nbutton 1");
  Run_Results_Viewer(f, 300, 5, 1);
  std::fclose(f);
}

TEST_F(Layout, ErrorTableAndMessages) {
  std::FILE* f = Stream_Of(
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Ungültige Eingabedaten: Wanddicke 0 cm\n Die Berechnung ist nicht möglich !!!\n"
      "#END_OF_TEXT\n");
  KAVTest_Call(check_top, const_cast<char*>("Fehlermeldungen"));
  script("key Enter");
  Show_Error_Table(f);
  std::fclose(f);
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 5, 5);
  Fill_Message("aktuellen Lastfall löschen?");
  Fill_Message(" ");
  Fill_Message("Wenn diesem Lastfall bereits Lastbilder zugeordnet sind, werden diese automatisch mitgelöscht!");
  KAVTest_Call(check_top, const_cast<char*>("Frage"));
  script("key Enter");
  Answer_is_Yes(0);
  std::string path(160, 'p');
  KAVTest_Call(check_top, const_cast<char*>("Meldung"));
  script("key Enter");
  PrintMessage(("Die Druckliste steht als PDF in /tmp/" + path).c_str());
}

TEST_F(Layout, SignalAndPictureSheets) {
  setenv("KAV_PRIVATE_DATAPATH", TORVA_SOURCE_DIR "/data/private", 1);
  for (int signal : {2, 8, 11}) {
    signal_number = signal;
    signal_subcode = signal == 8 ? 131 : 0;
    KAVTest_Call(check_top, const_cast<char*>("SIGNAL EMPFANGEN"));
    script("key Enter");
    Show_Signal_Dialog();
  }
  KAVTest_Call(check_top, const_cast<char*>("Bild"));
  script("key Enter");
  Show_Picture_Sheet("Bild", "mainbuts.bmp", 419, 41);
}
