// Start-up, command line and exit of the masonry module.
#include "frame/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "calc/position_file.h"
#include "common/process_services.h"
#include "common/text_tools.h"
#include "frame/module_driver.h"
#include "frame/startup_pictures.h"
#include "nad/nad_active.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

// Takes the module from its arguments to its exit code. Run_Startup fills shared globals step by
// step: the command line gives the component id, the numbers and the work-file names, the position
// file is read by that id, and the environment check gives the private data path that the help
// files are opened from. After that a refresh run calls the driver directly, while an interactive
// run first builds palette, colours, menus and the button sheet, whose handles land in the array
// below. Both ways end in Exit_Program, which hands the global exit_code to the system.
std::intptr_t main_button[9];

namespace {

// First blank-delimited word of text equals word.
bool first_word_is(const char* text, const char* word) {
  while (*text == ' ' || *text == '\t') ++text;
  std::size_t n = std::strlen(word);
  // The character after the match is looked at only once n characters have matched, so the index
  // stays inside text. "-refresh x" passes, "-refreshing" does not.
  return std::strncmp(text, word, n) == 0 &&
         (text[n] == '\0' || text[n] == ' ' || text[n] == '\t');
}

// Exit_Program takes no argument and reads the global, so the code has to be stored first.
[[noreturn]] void end_with(int code) {
  exit_code = code;
  Exit_Program();
}

// Steps 9 to 16: graphics, palette, display settings, help, close request,
// frame title, the full-screen sheet with the main buttons, the driver.
[[noreturn]] void start_interactive(void) {
  if (Init_Grafik_Mode() != 0) {
    // Nothing to show the sheets on: say so rather than end silently.
    std::fprintf(stderr, "klw_100: kein Fenster und kein Skript (DISPLAY, KAV_SCRIPT): die Blätter können nicht geöffnet werden\n");
    end_with(0);
  }
  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
  Init_RFont();
  Init_Prop_Sheets();

  // Each _CI global holds a palette slot and pxSCR loads that slot's red, green and blue. The
  // fixed colours leave slots 6, 11, 13, 14 and 15 free for the configurable ones in the table
  // below; a new fixed colour in one of these would be overwritten.
  BLACK_CI = 0;
  pxSCR(0, 0, 0, 0);
  pxBgc(BLACK_CI);
  pxCls();
  WHITE_CI = 1;
  pxSCR(1, 255, 255, 255);
  DGREY_CI = 2;
  pxSCR(2, 129, 129, 129);
  // Middle grey has no slot of its own: changing slot 2 changes both greys.
  MGREY_CI = DGREY_CI;
  pxSCR(3, 129, 0, 0);
  GREEN_CI = 4;
  pxSCR(4, 0, 139, 0);
  pxSCR(5, 129, 129, 0);
  BLUE_CI = 7;
  pxSCR(7, 0, 0, 129);
  pxSCR(8, 240, 175, 0);
  pxSCR(9, 194, 194, 194);
  LGREY_CI = EDIT_BG_CI = 9;
  RED_CI = 10;
  pxSCR(10, 255, 0, 0);
  YELLOW_CI = 12;
  pxSCR(12, 255, 255, 0);

  // Ties an environment variable to the global it sets, the palette slot it loads and the colour
  // used when the variable gives none.
  struct Environment_Colour {
    const char* name;
    int* variable;
    int index;
    int defaults[3];
  } colours[] = {
      {"BUTTON.CI", &BUTTON_CI, 14, {177, 139, 95}}, {"MENUE.CI", &MENUE_CI, 13, {148, 116, 79}},
      {"SHADOW.CI", &MENUE_SHAD_CI, 11, {97, 76, 52}},
      {"SUNNY.CI", &MENUE_SUN_CI, 15, {229, 175, 113}},
      {"DARK.CI", &MENUE_LIN_CI, 6, {46, 36, 24}},
  };
  // A setting counts as a whole: "200 100" for BUTTON.CI holds only two integers, so 177, 139, 95
  // is loaded and the 200 is dropped.
  for (const Environment_Colour& c : colours) {
    int rgb[3];
    Read_Display_Setting(c.name, 3, c.defaults, rgb);
    *c.variable = c.index;
    pxSCR(c.index, rgb[0], rgb[1], rgb[2]);
  }
  // The setters from here on are given the slot numbers the loop has just stored, so they have to
  // come after it.
  Set_Menue_Colours(MENUE_CI, MENUE_SHAD_CI, MENUE_SUN_CI, MENUE_LIN_CI, WHITE_CI, BUTTON_CI);
  Set_Menue_Shadow(7, 7, MENUE_LIN_CI, 28);
  Set_Calc_Sheet_Screen_Base(5, 5, NPIXEL_X - 10, NPIXEL_Y - 10);
  Set_Prop_Sheet_Screen_Base(3, 3, NPIXEL_X - 10, NPIXEL_Y - 10);
  Set_Prop_Sheet_Colours(MENUE_CI, MENUE_SUN_CI, MENUE_LIN_CI, BUTTON_CI, 0, MENUE_SHAD_CI, 1, 9,
                         0, MENUE_SUN_CI, MENUE_SHAD_CI, 1, 0, 1);
  Set_Prop_Sheet_Shadow(7, 7, MENUE_LIN_CI, 28);
  Set_Calculator_Colours(MENUE_CI, MENUE_LIN_CI, MENUE_SUN_CI, MENUE_LIN_CI, 1, BUTTON_CI,
                         MENUE_SHAD_CI, MENUE_LIN_CI);
  Set_Calculator_Shadow(7, 7, MENUE_LIN_CI, 28);
  Set_Calculator_Position(50, 50);
  Set_Busy_Button_Colours(MENUE_CI, MENUE_SUN_CI, MENUE_LIN_CI, BUTTON_CI, MENUE_SHAD_CI, 0, 5);
  Activate_Call_Allways_Function(0);

  // Reads a setting of one integer; an unset or unreadable variable gives the fallback.
  auto setting = [](const char* name, int fallback) {
    int value = 0;
    Read_Display_Setting(name, 1, &fallback, &value);
    return value;
  };
  Set_Menue_Spaces(7, 5, 9, 7, setting("MENUE.SPACE", 9));
  Set_Menue_Font(setting("MENUE.FONT", 0));
  int screen_care = setting("SCREENSAVE.FUNC", 1);
  int delay = setting("SCREENSAVE.DELAY", 120);
  if (screen_care)
    Define_Screen_Care_Function(Play_Balls, delay);
  else
    Define_Screen_Care_Function(nullptr, 0);
  Activate_Screen_Care_Function(1);
  int double_click = setting("MOUSE.DCDT", 3);
  // The click settings are whole tenths: the default 3 becomes 0.3 here, and the default 2 of
  // MENUE.CLKT becomes 0.2 below.
  Config_Mouse_Event(double_click * 0.1, setting("MOUSE.CKEY", 0));
  Set_Menue_Click_Time(setting("MENUE.CLKT", 2) * 0.1);

  // From here the five globals hold what GetKAVColor returns instead of the slots 14, 13, 11, 6
  // and 15. Moved further up, this block would change what the setters above receive; the drawing
  // below uses the new values.
  BUTTON_CI = GetKAVColor(-4);
  MENUE_CI = GetKAVColor(-1);
  MENUE_SHAD_CI = GetKAVColor(-15);
  MENUE_LIN_CI = GetKAVColor(-3);
  MENUE_SUN_CI = GetKAVColor(-2);
  Init_Dialog_Styles();
  Init_Helpview(private_data_path, "KLW_000.HLP");
  Install_Help_Mask_Pictures();
  KAVSetCloseFct(Confirm_Close_Request);
  char title[96];
  // A long position title is cut to fit: at most 95 characters and the terminator.
  std::snprintf(title, sizeof title, " Position %s:%s", position_number, position_title);
  KAVSetFrameTitle(title);

  pxBgc(MENUE_CI);
  pxCls();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
  pxDrawTransparentDIB("mainbuts.bmp", 7, 3, 425, 43, 201, -1, 192, 192, 192);
  struct Main_Button {
    int x, id;
    // The table runs from left to right on the screen, but the ids do not: material is first with
    // id 2, geometry second with id 1. The id selects both the picture and the entry of
    // main_button, so the two must keep the same numbering.
    const char* comment;
  } buttons[] = {
      {8, 2, "Material auswählen"},
      {53, 1, "Geometrie festlegen"},
      {98, 4, "Belastung angeben"},
      {143, 3, "Bemessungsoptionen"},
      {220, 5, "Bemessung durchführen\nErgebnisse einsehen"},
      {265, 6, "Ergebnisse drucken"},
      {310, 7, "Hilfe"},
      {355, 8, "Ende"},
  };
  for (const Main_Button& b : buttons) {
    std::intptr_t handle =
        Add_Single_Button_to_PS(b.x, 4, 1, b.id, 0, &main_button_pictures[b.id], 0);
    main_button[b.id] = handle;
    Reset_Button_State(handle, 1, b.comment);
  }
  // The last three buttons are made at 265, 310 and 355 and then moved to the right edge. Their
  // old strip is painted over first. On a screen 1024 wide they end at 886, 931 and 976, still 45
  // apart.
  pxFgc(MENUE_CI);
  pxRect(265, 3, NPIXEL_X - 7, 40);
  Change_Position_PS(main_button[6], NPIXEL_X - 138, 4);
  Change_Position_PS(main_button[7], NPIXEL_X - 93, 4);
  Change_Position_PS(main_button[8], NPIXEL_X - 48, 4);
  Draw_Funny_Area_to_PS(4, 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 1);

  // The 16 extra characters take "/KLW_100.hlp", which is 12 long, and the terminator.
  char help_file[LONG_NAME_SIZE + 16];
  std::snprintf(help_file, sizeof help_file, "%s/TORVA.hlp", private_data_path);
  Append_Helpfile(help_file);
  if (check_type == 1) {
    std::snprintf(help_file, sizeof help_file, "%s/KLW_100.hlp", private_data_path);
    Append_Helpfile(help_file);
  }

  // The driver's answer becomes the exit code. With another check type no driver runs and the code
  // is 0.
  exit_code = check_type == 1 ? Run_KLW_Module() : 0;
  Exit_Program();
}

}  // namespace

// Needs component_id to be set already. With id "W1", process 7 and plot 12 the names include
// "_07.INP", "~07.LST", "W1~07.EIN" and "W10012.SPF". The widths are minimums, so process 123
// gives "_123.INP".
void Name_Work_Files(int process, int plot) {
  std::snprintf(inp_file_name, sizeof inp_file_name, "_%02d.INP", process);
  std::snprintf(oli_file_name, sizeof oli_file_name, "_%02d.OLI", process);
  std::snprintf(err_file_name, sizeof err_file_name, "_%02d.ERR", process);
  std::snprintf(erg_file_name, sizeof erg_file_name, "_%02d.ERG", process);
  std::snprintf(txt_file_name, sizeof txt_file_name, "_%02d.TXT", process);
  std::snprintf(lst_file_name, sizeof lst_file_name, "~%02d.LST", process);
  std::snprintf(tmp_file_name, sizeof tmp_file_name, "~%02d.TMP", process);
  std::snprintf(lock_file_name, sizeof lock_file_name, "~%02d.LCK", process);
  std::snprintf(ein_file_name, sizeof ein_file_name, "%s~%02d.EIN", component_id, process);
  std::snprintf(aus_file_name, sizeof aus_file_name, "%s~%02d.AUS", component_id, process);
  std::snprintf(spf_file_name, sizeof spf_file_name, "%s%04d.SPF", component_id, plot);
}

namespace {

// The usage line on standard output; 1.
int print_usage(int argc, char** argv) {
  std::printf("usage: %s Bauteilkennung Nachweistyp ProzessNr Plotfilename\n",
              argc > 0 && argv[0] ? argv[0] : "klw_100");
  return 1;
}

}  // namespace

// Checks the arguments from left to right and stores each as it goes, so after a return of 1 the
// earlier globals may already be changed. The files are named only when all four arguments have
// passed.
int Read_Command_Line(int argc, char** argv) {
  if (argc < 5) return print_usage(argc, argv);
  if (std::strlen(argv[1]) > static_cast<std::size_t>(COMPONENT_ID_MAX)) {
    std::printf("Bauteilkennung zu lang\n");
    return 1;
  }
  std::strcpy(component_id, argv[1]);
  // Only a failed parse is refused here. Text after the number is accepted, as the check type goes
  // into no file name.
  if (!Parse_Bounded_Int(argv[2], &check_type)) {
    std::printf("Nachweistyp nicht lesbar\n");
    return 1;
  }
  // The short work-file names hold a process number of at most six
  // characters.
  char digits[16];
  const char* rest = Parse_Bounded_Int(argv[3], &process_number);
  // Measures the number in the same "%02d" form the names use: 1234567 gives 7 and is refused,
  // -12345 gives 6 and passes.
  if (!rest || std::snprintf(digits, sizeof digits, "%02d", process_number) > 6) {
    std::printf("ProzessNr nicht lesbar\n");
    return 1;
  }
  // A number that names files is the whole argument: "7abc" or "0x7" would
  // name the files of process 7 or 0.
  if (*rest) return print_usage(argc, argv);
  rest = Parse_Bounded_Int(argv[4], &plot_number);
  if (!rest) {
    std::printf("Plotfilename nicht lesbar\n");
    return 1;
  }
  if (*rest) return print_usage(argc, argv);
  Name_Work_Files(process_number, plot_number);
  // argc includes the program name, so the switch counts only as the fifth and last argument; with
  // a sixth one the run is interactive.
  refresh_mode = argc == 6 && first_word_is(argv[5], "-refresh") ? 1 : 0;
  return 0;
}

// The result is decided by one flag that, once false, stays false: a missing path skips the
// variables, and the first unset or empty variable ends the loop. The path is copied before the
// variables are looked at, so it can be set even when 1 is returned.
int Check_Environment(void) {
  const char* path = CurOb_Privat_Datapath();
  // A folder name that does not fit is no usable folder either.
  bool ok = path && *path && std::strlen(path) < sizeof private_data_path;
  if (ok) std::strcpy(private_data_path, path);
  for (const char* name : {"DATA", "EXEC", "TEMP"}) {
    if (!ok) break;
    const char* value = KAVGetEnv(name);
    ok = value && *value;
  }
  if (ok) return 0;
  Init_Message();
  Fill_Message("ABBRUCH");
  Fill_Message("KAV ist nicht korrekt installiert");
  Fill_Message("(DATA, EXEC oder/und TEMP unbekannt)");
  Draw_Message();
  return 1;
}

// Parses into a local array first, so a text that breaks off halfway never mixes its values with
// the defaults. Text after the last wanted integer is ignored. A count above 8 exceeds the array,
// so nothing is parsed and the defaults are used.
int Read_Display_Setting(const char* name, int count, const int* defaults, int* values) {
  const char* text = name ? std::getenv(name) : nullptr;
  int read[8];
  int n = 0;
  if (text && count > 0 && count <= 8)
    while (n < count && (text = Parse_Bounded_Int(text, &read[n]))) ++n;
  bool taken = count > 0 && n == count;
  for (int i = 0; i < count; ++i) values[i] = taken ? read[i] : defaults[i];
  return taken ? 1 : 0;
}

// The command line comes first because refresh_mode and component_id steer the steps after it.
void Run_Startup(int argc, char** argv) {
  if (Read_Command_Line(argc, argv) != 0) end_with(0);
  Init_Platform_Hooks();
  // Before the first file is opened, so that a signal during any open or
  // read ends the run through its cleanup. A refresh run has no event loop
  // that could show the signal sheet: it asks for break signals between its
  // steps (End_Refresh_If_Interrupted).
  Install_Signal_Handlers(Exit_Program);
  if (refresh_mode) Note_Break_Signals();
  Read_Position_File(component_id);
  if (Check_Environment() != 0) end_with(0);
  if (refresh_mode) {
    // Nobody can answer a sheet: the store falls back to its default set.
    Set_NAD_Quiet_Mode(1);
    // A model file that cannot be read must not pass for a recalculated
    // position: the driver then answers 0 and says why on standard error.
    end_with(check_type == 1 ? Run_KLW_Module() : 1);
  }
  start_interactive();
}

// Also serves as the signal handlers' cleanup and can be reached before any graphics were started,
// as after a bad command line. Sheets are closed before the graphics mode they are drawn in.
void Exit_Program(void) {
  Remove_Unfinished_Work_Files();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  std::exit(exit_code);
}

// Returns 0 when the user wants to go on. A yes does not return: the run ends with code 0,
// whatever was stored before.
int Confirm_Close_Request(void) {
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  if (Answer_is_Yes(1) != 1) return 0;
  exit_code = 0;
  Exit_Program();
}

// Pass i draws every 15th row and column starting at i, so after 15 passes each pixel is covered;
// the flush shows every pass. The last lines may lie up to 14 pixels past the edge: at width 640,
// 630 + 14 = 644.
void Wipe_Screen_Grid(int colour) {
  pxFgc(colour);
  for (int i = 0; i < 15; ++i) {
    for (int k = 0; 15 * k <= NPIXEL_Y - 1; ++k) pxLine(0, i + 15 * k, NPIXEL_X - 1, i + 15 * k);
    for (int k = 0; 15 * k <= NPIXEL_X - 1; ++k) pxLine(i + 15 * k, 0, i + 15 * k, NPIXEL_Y - 1);
    pxFlsh();
  }
}

// Draws lines through the middle of the screen, turning in steps of 5 pixels along the edges. At
// 640 by 480 the top edge takes 63 steps and the right edge stops after 47. The final clear fills
// the gaps between the lines, and is all that happens when the screen is at most 10 pixels wide.
void Wipe_Screen_Diagonal(void) {
  int w = NPIXEL_X - 1, h = NPIXEL_Y - 1;
  pxFgc(DGREY_CI);
  if (w > 9) {
    int x_lines = 0, y_lines = 0;
    for (int k = 0; k < w / 10; ++k) {
      if (x_lines < w / 10) {
        pxLine(5 * k, 0, w - 5 * k, h);
        pxLine(w / 2 + 5 * k, 0, w / 2 - 5 * k, h);
        ++x_lines;
      }
      if (y_lines < h / 10) {
        pxLine(w, 5 * k, 0, h - 5 * k);
        pxLine(w, h / 2 + 5 * k, 0, h / 2 - 5 * k);
        ++y_lines;
      }
      pxFlsh();
    }
  }
  pxBgc(DGREY_CI);
  pxCls();
  pxFlsh();
}

void Show_Global_Help(void) { Helpview("GLOBAL_HELP"); }

