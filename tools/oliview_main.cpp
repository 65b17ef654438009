// oliview: the listing renderer and checker on the command line.
//   oliview --text FILE           text rendering to standard output (UTF-8)
//   oliview --pdf FILE OUT.pdf    paginated A4 PDF
//   oliview --png FILE PAGE OUT.png [WIDTH]   one page as PNG
//   oliview --check [-v] FILE     every structural irregularity; exit 1 when there is one
// Exit codes: 0 done, 1 irregularities found (--check), 2 bad use or unreadable input.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cairo/oli_pdf.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_parser.h"
#include "platform/oli_viewer/oli_symbols.h"
#include "platform/oli_viewer/oli_text_render.h"

namespace {

int usage() {
  std::fputs("usage: oliview --text FILE | --pdf FILE OUT.pdf | --png FILE PAGE OUT.png [WIDTH] |"
             " --check [-v] FILE\n",
             stderr);
  return 2;
}

bool read(const char* path, OLI_Document* document) {
  if (Read_OLI_Listing(path, document) == 0) return true;
  std::fprintf(stderr, "oliview: %s: cannot read the listing\n", path);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  std::string mode = argv[1];
  OLI_Document document;
  if (mode == "--text" && argc == 3) {
    if (!read(argv[2], &document)) return 2;
    std::string text;
    Render_OLI_Document_Text(&document, &text);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  if ((mode == "--pdf" && argc == 4) || (mode == "--png" && (argc == 5 || argc == 6))) {
    if (!read(argv[2], &document)) return 2;
    OLI_Metrics metrics;
    Init_OLI_Print_Metrics(&metrics);
    OLI_Layout layout;
    Layout_OLI_Document(&document, &metrics, &layout);
    if (mode == "--pdf") {
      if (Render_OLI_PDF(&document, &layout, argv[3], OLI_Symbol_Folder()) == 0) return 0;
      std::fprintf(stderr, "oliview: %s: cannot write the PDF\n", argv[3]);
      return 2;
    }
    int page = std::atoi(argv[3]) - 1;
    int width = argc == 6 ? std::atoi(argv[5]) : 1240;
    if (Render_OLI_Page_PNG(&document, &layout, page, width, OLI_Symbol_Folder(), argv[4]) == 0) return 0;
    std::fprintf(stderr, "oliview: no page %s or cannot write %s\n", argv[3], argv[4]);
    return 2;
  }
  if (mode == "--check") {
    int verbose = argc == 4 && std::strcmp(argv[2], "-v") == 0;
    if (argc != 3 + verbose) return usage();
    if (!read(argv[argc - 1], &document)) return 2;
    std::string report;
    int warnings = Check_OLI_Document(&document, verbose, &report);
    std::fwrite(report.data(), 1, report.size(), stdout);
    return warnings ? 1 : 0;
  }
  return usage();
}
