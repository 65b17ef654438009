// Launchers of the environment's tools: photo viewer, component selection,
// plan tool, archiver, and the picture sheet.
#include "common/environment_tools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kav_env.h"
#include "platform/kav_win.h"

const char* const PHOTO_VIEWER_TOOL = "kavphoto";
const char* const COMPONENT_SELECTION_TOOL = "kavbauteil";
const char* const PLAN_TOOL = "kavplan";
const char* const ARCHIVER_TOOL = "7za";

namespace {

const unsigned char quote_open = 0xAE;   // «
const unsigned char quote_close = 0xAF;  // »

std::intptr_t photo_viewer = 0;
Component_Selection selection;

void message(const char* title, const std::vector<std::string>& lines) {
  Init_Message();
  Set_Message_Title(title);
  for (const std::string& l : lines) Fill_Message(l.c_str());
  Draw_Message();
}

void no_exec_folder() { message("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"}); }

void not_installed(const char* tool) {
  message("Installationsproblem", {"Das KAV-Werkzeug", std::string("-") + tool + "-", "ist nicht installiert!"});
}

// The tool's path in the EXEC folder; false without EXEC (reported when
// asked) or when the path is too long to name the tool.
bool tool_path(const char* tool, std::string* path, bool report) {
  const char* exec = KAVGetEnv("EXEC");
  if (!exec || !*exec) {
    if (report) no_exec_folder();
    return false;
  }
  *path = std::string(exec) + "/" + tool;
  return path->size() < 4000;
}

// The tool's result file in TEMP has a fixed name that anyone who can
// write there could plant first. A stale entry goes before the tool runs;
// afterwards only a regular file of our own is read, never through a link.
std::string result_file_path(const char* tool) {
  const char* temp = KAVGetEnv("TEMP");
  if (!temp || !*temp) return std::string();
  char mapped[4096];
  std::string path = std::string(temp) + "/" + tool + ".tmp";
  if (!Map_Platform_Path(path.c_str(), mapped, sizeof mapped)) return std::string();
  return mapped;
}

std::FILE* open_own_result_file(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat st{};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    close(fd);
    return nullptr;
  }
  std::FILE* f = fdopen(fd, "r");
  if (!f) close(fd);
  return f;
}

bool runnable(const std::string& path) {
  char mapped[4096];
  return Map_Platform_Path(path.c_str(), mapped, sizeof mapped) && access(mapped, X_OK) == 0;
}

// ---- the waiting box of the selection and plan tools
struct Waiting_Box {
  int x1, y1, x2, y2;
  int squares;  // colour of the squares
  int marked;
};

Waiting_Box open_waiting_box(const char* text) {
  // 260 pixels wide, or as wide as the text needs in the font and room.
  Pop_RFont(0x1000);
  int extent[4];
  pxQTxX(text, static_cast<int>(std::strlen(text)), extent);
  Push_RFont();
  const int half = std::max(130, (extent[1] - extent[0]) / 2 + 15);
  Waiting_Box b{NPIXEL_X / 2 - half, NPIXEL_Y / 2 - 30, NPIXEL_X / 2 + half - 1, NPIXEL_Y / 2 + 29, 0, 0};
  Save_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
  int colour = pxQFgc();
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(b.x1, b.y1, b.x2, b.y2);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxLine(b.x1, b.y1, b.x2, b.y1);
  pxLine(b.x2, b.y1, b.x2, b.y2);
  pxLine(b.x2, b.y2, b.x1, b.y2);
  pxLine(b.x1, b.y2, b.x1, b.y1);
  Pop_RFont(0x1000);
  int tx = (b.x1 + b.x2) / 2 - (extent[1] - extent[0]) / 2;
  pxText(tx, b.y1 + 22, text);
  pxText(tx + 1, b.y1 + 22, text);
  Push_RFont();
  b.squares = Nearest_RGB_Color(0, 128, 255);
  pxFgc(colour);
  setMouseCursor(6);
  return b;
}

void draw_squares(const Waiting_Box& b) {
  int colour = pxQFgc();
  int left = (b.x1 + b.x2) / 2 - (9 * 23 + 15) / 2;
  for (int k = 0; k < 10; ++k) {
    int x = left + 23 * k, y = b.y1 + 34;
    pxFgc(k == b.marked ? Nearest_RGB_Color(0, 0, 128) : b.squares);
    pxRect(x, y, x + 14, y + 14);
  }
  pxFgc(colour);
  pxFlsh();
}

void close_waiting_box(const Waiting_Box& b) {
  setMouseCursor(0);
  Restore_Screen_Rectangle(b.x1, b.y1, b.x2, b.y2);
  pxFlsh();
}

// The tool "exists" while its window is open; the stand-in of the
// environment has no windows of other programs, so its process counts.
bool tool_open(const char* title, std::intptr_t process) {
  return FindKAVWindow(title, 20) || CheckKAVProcess(process) == 0;
}

// Shows the waiting box while the tool is open. A window may take up to
// three seconds to appear; a tool whose process has already ended has none
// to wait for.
void wait_for_tool(const char* title, std::intptr_t process, const char* text) {
  Waiting_Box box = open_waiting_box(text);
  draw_squares(box);
  for (int k = 0; k < 30 && !tool_open(title, process) && CheckKAVProcess(process) == 0; ++k) KAVSleep(100);
  while (tool_open(title, process)) {
    KAVSleep(120);
    box.marked = (box.marked + 1) % 10;
    draw_squares(box);
  }
  close_waiting_box(box);
}

bool already_open(const char* title, const char* tool_text) {
  if (!FindKAVWindow(title, 20)) return false;
  message("Hinweis", {tool_text, "ist bereits aktiv. Bitte schließen Sie", "das Fenster und versuchen es erneut."});
  return true;
}

// A quoted text: blanks skipped, «, the bytes up to », at most size - 1 of
// them kept. False when no quote opens.
bool read_quoted(std::FILE* f, char* out, std::size_t size) {
  out[0] = 0;
  int c;
  do c = std::fgetc(f);
  while (c == ' ' || c == '\t' || c == '\r' || c == '\n');
  if (c != quote_open) return false;
  std::size_t n = 0;
  while ((c = std::fgetc(f)) != EOF && c != quote_close)
    if (n + 1 < size) out[n++] = static_cast<char>(c);
  out[n] = 0;
  return true;
}

}  // namespace

void Show_Photo(const char* file) {
  if (photo_viewer > 0 && CheckKAVProcess(photo_viewer) != 1) {
    ShowKAVProcessWindow(photo_viewer, 4);
    return;
  }
  photo_viewer = 0;
  std::string path;
  if (!tool_path(PHOTO_VIEWER_TOOL, &path, true)) return;
  if (!runnable(path)) {
    not_installed(PHOTO_VIEWER_TOOL);
    return;
  }
  std::string name = file ? file : "";
  char* argv[] = {path.data(), name.data(), nullptr};
  if (!file) argv[1] = nullptr;
  std::intptr_t process = KAVSpawnv(2, path.c_str(), argv);
  if (process > 0) photo_viewer = process;
}

Component_Selection* Select_Component(int number) {
  if (already_open("KAV - Bauteilauswahl", "Das KAV-Werkzeug zur Auswahl von Bauteilen")) return nullptr;
  std::string path;
  if (!tool_path(COMPONENT_SELECTION_TOOL, &path, false)) return nullptr;
  if (!runnable(path)) {
    not_installed(COMPONENT_SELECTION_TOOL);
    return nullptr;
  }
  std::string result = result_file_path(COMPONENT_SELECTION_TOOL);
  if (!result.empty()) unlink(result.c_str());
  std::fflush(nullptr);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", number);
  char* argv[] = {path.data(), digits, nullptr};
  std::intptr_t process = KAVSpawnv(1, path.c_str(), argv);
  if (process <= 0) {
    not_installed(COMPONENT_SELECTION_TOOL);
    return nullptr;
  }
  wait_for_tool("KAV - Bauteilauswahl", process, "Bitte wählen Sie ein Bauteil aus");
  if (result.empty()) return nullptr;
  std::FILE* f = open_own_result_file(result);
  if (!f) return nullptr;
  selection = Component_Selection{};
  bool ok = std::fscanf(f, "%d%d", &selection.first, &selection.second) == 2;
  if (ok) {
    read_quoted(f, selection.text_1, sizeof selection.text_1);
    read_quoted(f, selection.text_2, sizeof selection.text_2);
    read_quoted(f, selection.text_3, sizeof selection.text_3);
    read_quoted(f, selection.text_4, sizeof selection.text_4);
    read_quoted(f, selection.text_5, sizeof selection.text_5);
    read_quoted(f, selection.text_6, sizeof selection.text_6);
    if (std::fscanf(f, "%d", &selection.count) != 1) selection.count = 0;
    if (selection.count != 0) read_quoted(f, selection.text_7, sizeof selection.text_7);
  }
  std::fclose(f);
  unlink(result.c_str());
  return ok ? &selection : nullptr;
}

int Run_Plan_Tool(const char* argument, const char* second_argument) {
  if (already_open("KAV - Planbearbeitung", "Das KAV-Werkzeug zur Planbearbeitung")) return 0;
  std::string path;
  if (!tool_path(PLAN_TOOL, &path, false)) return 0;
  if (!runnable(path)) {
    not_installed(PLAN_TOOL);
    return 0;
  }
  std::fflush(nullptr);
  std::string first = argument ? argument : "", second = second_argument ? second_argument : "";
  char* argv[] = {path.data(), first.data(), second_argument ? second.data() : nullptr, nullptr};
  std::intptr_t process = KAVSpawnv(1, path.c_str(), argv);
  if (process <= 0) return 0;
  wait_for_tool("KAV - Planbearbeitung", process, "Warte auf Ende des Planerstellungsmoduls");
  return 1;
}

int Run_Plan_Tool_Plain(const char* argument) { return Run_Plan_Tool(argument, nullptr); }

void Show_Picture_Sheet(const char* title, const char* picture, int width, int height) {
  if (!Grafik_Mode_Active()) return;
  int buffer = pxBuff(-1);
  int w = width + 4, h = height + 66;
  int left = (NPIXEL_X - w) / 2, top = (NPIXEL_Y - h) / 2;
  Define_Prop_Sheet(left, top, left + w - 1, top + h - 1, 1, 1, title, 1, 1);
  if (picture) pxDrawDIB(picture, left + 2, top + 32, left + width + 1, top + height + 31);
  intptr_t button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Change_Action_State_PS(button, 0);
  Reset_Button_Frame(button);
  Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
  Set_Windows_Break_Button(1);
  Set_ShortKeyOK_Returnvalue(1);
  Activate_Prop_Sheet();
  pxBuff(buffer);
  Edit_Prop_Sheet();
  Undefine_Prop_Sheet();
}

int Extract_with_7za(const char* archive, const char* file_list, const char* target_folder) {
  char mapped_archive[4096], mapped_target[4096];
  if (!archive || !Map_Platform_Path(archive, mapped_archive, sizeof mapped_archive) ||
      access(mapped_archive, R_OK) != 0)
    return 1;
  if (!target_folder || !Map_Platform_Path(target_folder, mapped_target, sizeof mapped_target) ||
      access(mapped_target, W_OK) != 0)
    return 2;
  const char* exec = KAVGetEnv("EXEC");
  if (!exec || !*exec) return 3;
  const char* temp = KAVGetEnv("TEMP");
  if (!temp || !*temp) return 4;
  std::string path;
  if (!tool_path(ARCHIVER_TOOL, &path, false) || !runnable(path)) {
    not_installed(ARCHIVER_TOOL);
    return 5;
  }
  // The switches first, then "--": an archive or file name that begins
  // with "-" is a name, never a switch.
  std::vector<std::string> words = {path, "e", std::string("-o") + mapped_target, "-y", "--", mapped_archive};
  if (file_list) {
    std::string list = file_list;
    std::size_t i = 0;
    while (i < list.size()) {
      while (i < list.size() && list[i] == ' ') ++i;
      std::size_t start = i;
      while (i < list.size() && list[i] != ' ') ++i;
      if (i > start) words.push_back(list.substr(start, i - start));
    }
  }
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::string report = std::string(temp) + "/7zprot.txt";
  setMouseCursor(6);
  std::intptr_t status = KAVSpawnvToFile(path.c_str(), argv.data(), report.c_str());
  setMouseCursor(0);
  return status == 0 ? 0 : 5;
}
