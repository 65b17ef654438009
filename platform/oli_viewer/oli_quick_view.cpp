// Listing viewer and printer of the window library.
#include "platform/oli_viewer/oli_quick_view.h"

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

bool write_file(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0) ok = false;
  return ok;
}

int write_pdf(const char* listing, std::string* pdf_path) {
  *pdf_path = OLI_Rendering_Path(listing, "pdf");
  const OLI_Print_Module* print = OLI_Print_Functions();
  if (pdf_path->empty() || !print) return 1;
  return print->write_pdf(listing, pdf_path->c_str(), OLI_Symbol_Folder().c_str());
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
  // "_01.TXT" by the case-insensitive lookup of the file layer.
  char mapped[4096];
  if (!Map_Platform_Path(listing, mapped, sizeof mapped)) return std::string();
  return std::string(mapped) + "." + extension;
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
  int result = !text_path.empty() && write_file(text_path, text) ? 0 : 1;
  if (write_pdf(listing, &pdf) != 0) result = 1;
  return result;
}
