// Listing viewer and printer of the window library.
#include "platform/oli_viewer/oli_quick_view.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/cairo/oli_pdf.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"
#include "platform/oli_viewer/oli_parser.h"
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

int write_pdf(const OLI_Document* document, const char* listing, std::string* pdf_path) {
  OLI_Metrics metrics;
  Init_OLI_Print_Metrics(&metrics);
  OLI_Layout layout;
  Layout_OLI_Document(document, &metrics, &layout);
  *pdf_path = OLI_Rendering_Path(listing, "pdf");
  if (pdf_path->empty()) return 1;
  return Render_OLI_PDF(document, &layout, pdf_path->c_str(), OLI_Symbol_Folder());
}

}  // namespace

int Count_OLI_View_Pages(const OLI_View_Pages* pages) {
  return pages && pages->layout ? static_cast<int>(pages->layout->pages.size()) : 0;
}

int Render_OLI_View_Page(const OLI_View_Pages* pages, int page, int width_px,
                         std::vector<unsigned char>* rgb, int* height_px) {
  if (!pages) return 1;
  return Render_OLI_Page_RGB(pages->document, pages->layout, page, width_px, pages->symbol_folder, rgb,
                             height_px);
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
  if (write_pdf(&document, listing, &pdf) != 0)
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
    OLI_View_Pages pages{&document, &layout, OLI_Symbol_Folder()};
    std::string title = layout.title.empty() && component_id ? component_id : layout.title;
    return view_sheet(&pages, title.c_str());
  }
  std::string text, pdf;
  Render_OLI_Document_Text(&document, &text);
  std::string text_path = OLI_Rendering_Path(listing, "txt");
  int result = !text_path.empty() && write_file(text_path, text) ? 0 : 1;
  if (write_pdf(&document, listing, &pdf) != 0) result = 1;
  return result;
}
