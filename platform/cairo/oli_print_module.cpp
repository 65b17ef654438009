// The entry of the print module: a listing file read, laid out for print and
// rendered through cairo, behind a table of plain functions.
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/cairo/oli_pdf.h"
#include "platform/oli_viewer/oli_page_layout.h"
#include "platform/oli_viewer/oli_parser.h"
#include "platform/oli_viewer/oli_print_module.h"

namespace {

struct Pages {
  OLI_Document document;
  OLI_Layout layout;
  std::string symbol_folder;
};

Pages* read_pages(const char* listing, const char* symbol_folder) {
  Pages* pages = new (std::nothrow) Pages;
  if (!pages) return nullptr;
  if (!listing || Read_OLI_Listing(listing, &pages->document) != 0) {
    delete pages;
    return nullptr;
  }
  OLI_Metrics metrics;
  Init_OLI_Print_Metrics(&metrics);
  Layout_OLI_Document(&pages->document, &metrics, &pages->layout);
  pages->symbol_folder = symbol_folder ? symbol_folder : "";
  return pages;
}

int write_pdf(const char* listing, int pdf, const char* symbol_folder) {
  if (pdf < 0) return 1;
  Pages* pages = read_pages(listing, symbol_folder);
  if (!pages) return 1;
  int result = Render_OLI_PDF_To_Descriptor(&pages->document, &pages->layout, pdf, pages->symbol_folder);
  delete pages;
  return result;
}

void* open_pages(const char* listing, const char* symbol_folder) {
  return read_pages(listing, symbol_folder);
}

int page_count(void* pages) {
  return pages ? static_cast<int>(static_cast<Pages*>(pages)->layout.pages.size()) : 0;
}

int render_page(void* opened, int page, int width_px, unsigned char* rgb, std::size_t size,
                int* height_px) {
  Pages* pages = static_cast<Pages*>(opened);
  if (!pages || !height_px || page < 0 || page >= page_count(pages)) return 1;
  int height = OLI_Page_Height_Px(width_px);
  if (height <= 0) return 1;
  *height_px = height;
  std::size_t needed = static_cast<std::size_t>(width_px) * static_cast<std::size_t>(height) * 3;
  if (!rgb || size < needed) return 2;
  std::vector<unsigned char> pixels;
  int shown_height = 0;
  if (Render_OLI_Page_RGB(&pages->document, &pages->layout, page, width_px, pages->symbol_folder,
                          &pixels, &shown_height) != 0 ||
      pixels.size() != needed)
    return 1;
  std::memcpy(rgb, pixels.data(), needed);
  return 0;
}

void close_pages(void* pages) { delete static_cast<Pages*>(pages); }

const OLI_Print_Module functions = {write_pdf, open_pages, page_count, render_page, close_pages};

}  // namespace

extern "C" __attribute__((visibility("default"))) OLI_Print_Module_Entry torva_print_module;

const OLI_Print_Module* torva_print_module(void) { return &functions; }
