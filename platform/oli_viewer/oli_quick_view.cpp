// Listing viewer and printer of the window library.
#include "platform/oli_viewer/oli_quick_view.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/kav_env.h"
#include "platform/kav_modules.h"
#include "platform/kav_win.h"
#include "platform/oli_viewer/oli_page_layout.h"
#include "platform/oli_viewer/oli_parser.h"
#include "platform/oli_viewer/oli_print_module.h"
#include "platform/oli_viewer/oli_symbols.h"
#include "platform/oli_viewer/oli_text_render.h"

namespace {

OLI_View_Sheet_Function view_sheet = nullptr;

// A rendering beside the listing, whole or not at all: written into a new
// file of a name of its own in the same folder, created exclusively, and
// renamed over the rendering's name only when complete. A link or a file
// planted at that name is replaced, never written through.
template <class Writer>
bool write_rendering(const std::string& path, Writer write) {
  if (path.empty()) return false;
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  static unsigned counter = 0;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = folder + ".~" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = write(fd);
  if (close(fd) != 0) ok = false;
  if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
  unlink(temp.c_str());
  return false;
}

bool write_bytes(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int write_pdf(const char* listing, std::string* pdf_path) {
  *pdf_path = OLI_Rendering_Path(listing, "pdf");
  const OLI_Print_Module* print = OLI_Print_Functions();
  if (!print) return 1;
  return write_rendering(*pdf_path, [&](int fd) {
           return print->write_pdf(listing, fd, OLI_Symbol_Folder().c_str()) == 0;
         })
             ? 0
             : 1;
}

}  // namespace

const OLI_Print_Module* OLI_Print_Functions(void) {
  static const OLI_Print_Module* functions = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    auto* entry = reinterpret_cast<OLI_Print_Module_Entry*>(
        Load_Platform_Module_Entry(KAV_PRINT_MODULE, OLI_PRINT_MODULE_ENTRY));
    if (entry) functions = entry();
  }
  return functions;
}

int Open_OLI_View_Pages(const char* listing, OLI_View_Pages* pages) {
  if (!pages) return 1;
  *pages = OLI_View_Pages();
  const OLI_Print_Module* print = OLI_Print_Functions();
  if (!print || !listing) return 1;
  pages->rendering = print->open_pages(listing, OLI_Symbol_Folder().c_str());
  if (!pages->rendering) return 1;
  pages->count = print->page_count(pages->rendering);
  return 0;
}

void Close_OLI_View_Pages(OLI_View_Pages* pages) {
  if (!pages) return;
  if (pages->rendering) OLI_Print_Functions()->close_pages(pages->rendering);
  *pages = OLI_View_Pages();
}

int Count_OLI_View_Pages(const OLI_View_Pages* pages) { return pages ? pages->count : 0; }

int Render_OLI_View_Page(const OLI_View_Pages* pages, int page, int width_px,
                         std::vector<unsigned char>* rgb, int* height_px) {
  if (!pages || !pages->rendering || !rgb || !height_px) return 1;
  const OLI_Print_Module* print = OLI_Print_Functions();
  int height = 0;
  if (print->render_page(pages->rendering, page, width_px, nullptr, 0, &height) != 2) return 1;
  rgb->assign(static_cast<std::size_t>(width_px) * static_cast<std::size_t>(height) * 3, 0);
  if (print->render_page(pages->rendering, page, width_px, rgb->data(), rgb->size(), &height) != 0) {
    rgb->clear();
    return 1;
  }
  *height_px = height;
  return 0;
}

void Set_OLI_View_Sheet_Function(OLI_View_Sheet_Function function) { view_sheet = function; }

std::string OLI_Rendering_Path(const char* listing, const char* extension) {
  if (!listing || !*listing || !extension) return std::string();
  // Appended, not replaced: "_01.txt" could be taken for the position file
  // "_01.TXT" by the case-insensitive lookup of the file layer. The name is
  // the listing's own, never a file's whose name differs in case.
  std::string path = listing;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path + "." + extension;
}

namespace {
// The user asked for a printout: what became of it is told in a box.
int tell(int result, std::initializer_list<std::string> lines) {
  Init_Message();
  for (const std::string& line : lines) Fill_Message(line.c_str());
  Draw_Message();
  return result;
}
}  // namespace

int Quick_OLI_Print(const char* listing, const char*) {
  std::string name = listing ? listing : "";
  OLI_Document document;
  if (Read_OLI_Listing(listing, &document) != 0)
    return tell(1, {"Die Druckliste kann nicht gelesen werden:", name});
  std::string pdf;
  if (write_pdf(listing, &pdf) != 0)
    return tell(1, {"Das PDF der Druckliste kann nicht geschrieben werden:", pdf.empty() ? name : pdf});
  const char* command = KAVGetEnv("KAV_PRINT_COMMAND");
  if (!command || !*command)
    return tell(0, {"Kein Druckbefehl eingestellt (KAV_PRINT_COMMAND).", "Die Druckliste steht als PDF in", pdf});
  std::string program = command, file = pdf;
  char* argv[] = {program.data(), file.data(), nullptr};
  if (KAVSpawnv(0, program.c_str(), argv) == 0) return 0;
  return tell(1, {"Der Druckbefehl ist fehlgeschlagen:", program, "Die Druckliste steht als PDF in", pdf});
}

int Quick_OLI_View(const char* listing, const char* component_id) {
  OLI_Document document;
  if (Read_OLI_Listing(listing, &document) != 0) return 1;
  if (Grafik_Mode_Active() && view_sheet) {
    OLI_Metrics metrics;
    Init_OLI_Print_Metrics(&metrics);
    OLI_Layout layout;
    Layout_OLI_Document(&document, &metrics, &layout);
    std::string title = layout.title.empty() && component_id ? component_id : layout.title;
    OLI_View_Pages pages;
    Open_OLI_View_Pages(listing, &pages);
    int result = view_sheet(&pages, title.c_str());
    Close_OLI_View_Pages(&pages);
    return result;
  }
  std::string text, pdf;
  Render_OLI_Document_Text(&document, &text);
  std::string text_path = OLI_Rendering_Path(listing, "txt");
  int result = write_rendering(text_path, [&](int fd) { return write_bytes(fd, text); }) ? 0 : 1;
  if (write_pdf(listing, &pdf) != 0) result = 1;
  return result;
}
