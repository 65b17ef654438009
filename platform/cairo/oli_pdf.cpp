// PDF and pixel rendering of a laid-out listing.
#include "platform/cairo/oli_pdf.h"

#include <cairo-pdf.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/oli_viewer/oli_grafic_geometry.h"
#include "platform/oli_viewer/oli_symbols.h"

namespace {

const double pt_per_cm = 72.0 / 2.54;
const char* const font_family = "DejaVu Sans Mono";
const double level_size[4] = {OLI_FONT_PT, 9.5, 8.5, 7.5};  // body, titles 1..3

struct Fonts {
  cairo_font_face_t* face[4] = {};  // regular, bold, italic, bold italic
  Fonts() {
    for (int i = 0; i < 4; ++i)
      face[i] = cairo_toy_font_face_create(font_family,
                                           (i & 2) ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                                           (i & 1) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  ~Fonts() {
    for (cairo_font_face_t* f : face) cairo_font_face_destroy(f);
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
};

double cm(double v) { return v * pt_per_cm; }

struct Page_Painter {
  cairo_t* cr;
  const OLI_Document* doc;
  const OLI_Layout* layout;
  const std::string& folder;
  Fonts fonts;

  void select(int face, double size) {
    cairo_set_font_face(cr, fonts.face[face & 3]);
    cairo_set_font_size(cr, size);
  }

  // Cells of one style run from first to last (exclusive) on the baseline.
  void run(const OLI_Text_Line& line, std::size_t first, std::size_t last, double x, double baseline,
           double cell, double size, int base_face) {
    unsigned char style = line.cells[first].style;
    int face = base_face | ((style & OLI_STYLE_BOLD) ? 1 : 0) | ((style & OLI_STYLE_ITALIC) ? 2 : 0);
    bool script = style & (OLI_STYLE_SUB | OLI_STYLE_SUP);
    double s = script ? size * 0.72 : size;
    double dy = (style & OLI_STYLE_SUB) ? size * 0.22 : (style & OLI_STYLE_SUP) ? -size * 0.38 : 0.0;
    select(face, s);
    std::string utf8;
    if (!script) {
      bool visible = false;
      for (std::size_t i = first; i < last; ++i) {
        Append_UTF8(&utf8, Decode_OLI_Byte(line.cells[i].byte));
        visible = visible || line.cells[i].byte != ' ';
      }
      if (visible) {
        cairo_move_to(cr, x + first * cell, baseline);
        cairo_show_text(cr, utf8.c_str());
      }
    } else {
      // Each lowered or raised character keeps its own cell.
      for (std::size_t i = first; i < last; ++i) {
        if (line.cells[i].byte == ' ') continue;
        utf8.clear();
        Append_UTF8(&utf8, Decode_OLI_Byte(line.cells[i].byte));
        cairo_move_to(cr, x + i * cell, baseline + dy);
        cairo_show_text(cr, utf8.c_str());
      }
    }
    if (style & OLI_STYLE_UNDERLINE) {
      cairo_set_line_width(cr, 0.5);
      cairo_move_to(cr, x + first * cell, baseline + 1.2);
      cairo_line_to(cr, x + last * cell, baseline + 1.2);
      cairo_stroke(cr);
    }
  }

  void text_line(const OLI_Text_Line& line, double x, double baseline, double cell, double size,
                 int base_face) {
    std::size_t i = 0, n = line.cells.size();
    while (i < n) {
      std::size_t j = i + 1;
      while (j < n && line.cells[j].style == line.cells[i].style) ++j;
      run(line, i, j, x, baseline, cell, size, base_face);
      i = j;
    }
  }

  void text_item(const OLI_Item& item) {
    const OLI_Text_Line& line = doc->lines[static_cast<std::size_t>(item.line)];
    int level = std::clamp(item.level, 0, 3);
    double size = level_size[level];
    double pitch = cm(item.h);
    double cell = cm(level ? layout->metrics.title_cell_cm[level - 1] : layout->metrics.cell_cm);
    double baseline = cm(item.y) + (pitch - size) / 2.0 + 0.8 * size;
    int face = level == 1 ? 1 : level == 3 ? 2 : 0;
    // A line wider than the page is condensed to fit rather than cut.
    double room = layout->metrics.page_width_cm - item.x;
    if (item.w > room && room > item.w * 0.5) {
      cairo_save(cr);
      cairo_translate(cr, cm(item.x), 0);
      cairo_scale(cr, room / item.w, 1.0);
      text_line(line, 0, baseline, cell, size, face);
      cairo_restore(cr);
      return;
    }
    text_line(line, cm(item.x), baseline, cell, size, face);
  }

  void rule_item(const OLI_Item& item) {
    if (item.level == 2) {
      cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
      cairo_set_line_width(cr, 0.3);
    } else {
      cairo_set_line_width(cr, item.level == 1 ? 0.5 : 0.4);
    }
    cairo_move_to(cr, cm(item.x), cm(item.y));
    cairo_line_to(cr, cm(item.x + item.w), cm(item.y + item.h));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
  }

  // A frame with a label where no drawing is at hand.
  void labelled_frame(double x, double y, double w, double h, const std::string& label) {
    if (w < 1.0 || h < 1.0) return;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    cairo_set_line_width(cr, 0.4);
    const double dash[] = {2.0, 1.5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_rectangle(cr, x + 0.2, y + 0.2, w - 0.4, h - 0.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The label shrinks to the frame; a small frame shows the bare name.
    std::string utf8 = CP850_To_UTF8(label);
    double size = std::min(6.0, h * 0.5);
    select(0, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, utf8.c_str(), &e);
    if (e.x_advance > w - 2.0 && e.x_advance > 0) {
      double fitted = size * (w - 2.0) / e.x_advance;
      if (fitted < 3.0) {
        utf8 = CP850_To_UTF8(OLI_Symbol_Base_Name(label.substr(label.find(' ') + 1)));
        if (!utf8.empty() && utf8.back() == ']') utf8.pop_back();
        cairo_text_extents(cr, utf8.c_str(), &e);
        fitted = e.x_advance > 0 ? std::min(size, size * (w - 2.0) / e.x_advance) : size;
      }
      size = std::max(2.0, fitted);
      select(0, size);
      cairo_text_extents(cr, utf8.c_str(), &e);
    }
    double tx = x + std::max(1.0, (w - e.x_advance) / 2.0);
    cairo_move_to(cr, tx, y + h / 2.0 + size * 0.35);
    cairo_show_text(cr, utf8.c_str());
    cairo_restore(cr);
  }

  // A PNG (file or bytes) scaled into the rectangle, aspect kept.
  bool image(cairo_surface_t* surface, double x, double y, double w, double h) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
    int iw = cairo_image_surface_get_width(surface), ih = cairo_image_surface_get_height(surface);
    if (iw <= 0 || ih <= 0) return false;
    double s = std::min(w / iw, h / ih);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
  }

  struct Bytes {
    const std::vector<unsigned char>* data;
    std::size_t at;
  };
  static cairo_status_t read_bytes(void* closure, unsigned char* out, unsigned int length) {
    Bytes* b = static_cast<Bytes*>(closure);
    if (b->at + length > b->data->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, b->data->data() + b->at, length);
    b->at += length;
    return CAIRO_STATUS_SUCCESS;
  }

  bool png_file(const std::string& written, const char* extension, double x, double y, double w, double h) {
    std::string path;
    if (Resolve_OLI_Symbol_File(folder, written, extension, &path) != 0) return false;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    bool ok = image(s, x, y, w, h);
    cairo_surface_destroy(s);
    return ok;
  }

  bool png_bytes(const std::vector<unsigned char>& data, double x, double y, double w, double h) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() < 8 || std::memcmp(data.data(), signature, 8) != 0) return false;
    Bytes b{&data, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(read_bytes, &b);
    bool ok = image(s, x, y, w, h);
    cairo_surface_destroy(s);
    return ok;
  }

  void grafic_item(const OLI_Item& item) {
    const OLI_Grafic& g = doc->grafics[static_cast<std::size_t>(item.grafic)];
    OLI_Grafic_Frame f;
    Init_OLI_Grafic_Frame(&f, &g, &item);
    std::size_t first = 0, count = g.commands.size();
    if (item.kind == OLI_ITEM_STRIPE) {
      first = static_cast<std::size_t>(g.stripes[static_cast<std::size_t>(item.stripe)].first);
      count = static_cast<std::size_t>(g.stripes[static_cast<std::size_t>(item.stripe)].count);
    }
    cairo_save(cr);
    cairo_rectangle(cr, cm(item.x), cm(item.y), cm(item.w), cm(item.h));
    cairo_clip(cr);
    for (std::size_t i = first; i < first + count && i < g.commands.size(); ++i) {
      const OLI_Grafic_Command& c = g.commands[i];
      double px, py;
      Map_OLI_Grafic_Point(&f, c.v[0], c.v[1], &px, &py);
      switch (c.code) {
        case 1: {
          double qx, qy;
          Map_OLI_Grafic_Point(&f, c.v[2], c.v[3], &qx, &qy);
          cairo_set_line_width(cr, 0.5);
          cairo_move_to(cr, cm(px), cm(py));
          cairo_line_to(cr, cm(qx), cm(qy));
          cairo_stroke(cr);
          break;
        }
        case 2:
          text_line(doc->lines[static_cast<std::size_t>(c.text_line)], cm(px), cm(py),
                    cm(layout->metrics.cell_cm), OLI_FONT_PT, 0);
          break;
        case 27: {
          double rx, ry, rw, rh;
          OLI_Symbol_Rect(&f, &c, &rx, &ry, &rw, &rh);
          int pictogram = Find_OLI_Pictogram(c.name);
          if (pictogram != OLI_PICTOGRAM_NONE)
            Draw_OLI_Pictogram(cr, pictogram, cm(rx), cm(ry), cm(rw), cm(rh));
          else if (c.refused || !png_file(c.name, ".png", cm(rx), cm(ry), cm(rw), cm(rh)))
            labelled_frame(cm(rx), cm(ry), cm(rw), cm(rh), OLI_Symbol_Label(c.name));
          break;
        }
        case 34: {
          double side = OLI_Named_Symbol_Size(&f);
          int pictogram = Find_OLI_Pictogram(c.name);
          if (pictogram == OLI_PICTOGRAM_OKAY_BOX || pictogram == OLI_PICTOGRAM_EMPTY_BOX)
            Draw_OLI_Pictogram(cr, pictogram, cm(px), cm(py - side), cm(side), cm(side));
          else
            labelled_frame(cm(px), cm(py - side), cm(side * 4), cm(side), "[" + OLI_Symbol_Base_Name(c.name) + "]");
          break;
        }
        case 75: {
          double rx, ry, rw, rh;
          OLI_Symbol_Rect(&f, &c, &rx, &ry, &rw, &rh);
          bool drawn = (c.flags & 0x1000) ? png_bytes(c.data, cm(rx), cm(ry), cm(rw), cm(rh))
                                          : !c.refused && png_file(c.name, nullptr, cm(rx), cm(ry), cm(rw), cm(rh));
          if (!drawn) labelled_frame(cm(rx), cm(ry), cm(rw), cm(rh), "[Bild " + OLI_Symbol_Base_Name(c.name) + "]");
          break;
        }
        default: break;
      }
    }
    cairo_restore(cr);
  }

  void running_head(int page) {
    const OLI_Page& p = layout->pages[static_cast<std::size_t>(page)];
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
    if (p.contents_line >= 0) {
      OLI_Text_Line head = doc->lines[static_cast<std::size_t>(p.contents_line)];
      for (OLI_Cell& c : head.cells) c.style = 0;
      text_line(head, cm(OLI_AREA_LEFT_CM), cm(1.25), cm(OLI_CELL_CM), OLI_FONT_PT, 0);
    }
    cairo_set_line_width(cr, 0.3);
    cairo_move_to(cr, cm(OLI_AREA_LEFT_CM), cm(1.45));
    cairo_line_to(cr, cm(OLI_AREA_LEFT_CM + layout->metrics.page_width_cm), cm(1.45));
    cairo_stroke(cr);
    char folio[64];
    std::snprintf(folio, sizeof folio, "Seite %d von %d", page + 1, static_cast<int>(layout->pages.size()));
    select(0, 7.0);
    cairo_text_extents_t e;
    cairo_text_extents(cr, folio, &e);
    cairo_move_to(cr, cm(OLI_AREA_LEFT_CM + layout->metrics.page_width_cm) - e.x_advance, cm(28.8));
    cairo_show_text(cr, folio);
    cairo_set_source_rgb(cr, 0, 0, 0);
  }

  void page(int index) {
    // Unhinted advances: on a pixel surface too, every cell is the layout's cell.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    running_head(index);
    cairo_save(cr);
    cairo_translate(cr, cm(OLI_AREA_LEFT_CM), cm(OLI_AREA_TOP_CM));
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const OLI_Item& item : layout->pages[static_cast<std::size_t>(index)].items) {
      switch (item.kind) {
        case OLI_ITEM_TEXT: text_item(item); break;
        case OLI_ITEM_RULE: rule_item(item); break;
        default: grafic_item(item); break;
      }
    }
    cairo_restore(cr);
  }
};

std::string outline_text(const std::string& cp850) {
  std::string utf8;
  for (unsigned char c : cp850)
    if (c >= 0x20) Append_UTF8(&utf8, Decode_OLI_Byte(c));
  return utf8;
}

}  // namespace

void Draw_OLI_Page(cairo_t* cr, const OLI_Document* document, const OLI_Layout* layout, int page,
                   const std::string& symbol_folder) {
  if (!cr || !document || !layout || page < 0 || page >= static_cast<int>(layout->pages.size())) return;
  Page_Painter painter{cr, document, layout, symbol_folder, {}};
  painter.page(page);
}

namespace {

// cairo's bytes onto the descriptor; a short or failed write fails the PDF.
cairo_status_t write_to_descriptor(void* closure, const unsigned char* data, unsigned int length) {
  int fd = *static_cast<int*>(closure);
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
    data += n;
    length -= static_cast<unsigned int>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

int render_pdf(const OLI_Document* document, const OLI_Layout* layout, cairo_surface_t* surface,
               const std::string& symbol_folder);

}  // namespace

int Render_OLI_PDF(const OLI_Document* document, const OLI_Layout* layout, const char* path,
                   const std::string& symbol_folder) {
  if (!document || !layout || !path) return 1;
  return render_pdf(document, layout, cairo_pdf_surface_create(path, OLI_PAGE_WIDTH_PT, OLI_PAGE_HEIGHT_PT),
                    symbol_folder);
}

int Render_OLI_PDF_To_Descriptor(const OLI_Document* document, const OLI_Layout* layout, int fd,
                                 const std::string& symbol_folder) {
  if (!document || !layout || fd < 0) return 1;
  return render_pdf(document, layout,
                    cairo_pdf_surface_create_for_stream(write_to_descriptor, &fd, OLI_PAGE_WIDTH_PT,
                                                        OLI_PAGE_HEIGHT_PT),
                    symbol_folder);
}

namespace {

int render_pdf(const OLI_Document* document, const OLI_Layout* layout, cairo_surface_t* surface,
               const std::string& symbol_folder) {
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return 1;
  }
  if (!layout->title.empty())
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, outline_text(layout->title).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "TORVA oliview");
  cairo_t* cr = cairo_create(surface);
  {
    Page_Painter painter{cr, document, layout, symbol_folder, {}};
    for (std::size_t i = 0; i < layout->pages.size(); ++i) {
      painter.page(static_cast<int>(i));
      cairo_show_page(cr);
    }
  }
  // Bookmarks: each entry under the last entry one level up.
  int parents[16] = {CAIRO_PDF_OUTLINE_ROOT};
  int last_depth = -1;
  for (const OLI_Outline_Entry& e : layout->outline) {
    int depth = std::clamp(e.depth, 0, std::min(last_depth + 1, 14));
    char link[128];
    std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", e.page + 1, cm(OLI_AREA_LEFT_CM),
                  cm(OLI_AREA_TOP_CM + e.y));
    std::string text = outline_text(e.text);
    int id = cairo_pdf_surface_add_outline(surface, depth ? parents[depth] : CAIRO_PDF_OUTLINE_ROOT,
                                           text.c_str(), link,
                                           depth == 0 ? CAIRO_PDF_OUTLINE_FLAG_OPEN : static_cast<cairo_pdf_outline_flags_t>(0));
    parents[depth + 1] = id;
    last_depth = depth;
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? 0 : 1;
}

}  // namespace

int OLI_Page_Height_Px(int width_px) {
  if (width_px < 16 || width_px > 10000) return 0;
  return static_cast<int>(std::lround(width_px * OLI_PAGE_HEIGHT_PT / OLI_PAGE_WIDTH_PT));
}

namespace {
cairo_surface_t* page_surface(const OLI_Document* document, const OLI_Layout* layout, int page,
                              int width_px, const std::string& symbol_folder) {
  if (!document || !layout || page < 0 || page >= static_cast<int>(layout->pages.size())) return nullptr;
  int height_px = OLI_Page_Height_Px(width_px);
  if (height_px <= 0) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_px, height_px);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  double s = width_px / OLI_PAGE_WIDTH_PT;
  cairo_scale(cr, s, s);
  Draw_OLI_Page(cr, document, layout, page, symbol_folder);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}
}  // namespace

int Render_OLI_Page_RGB(const OLI_Document* document, const OLI_Layout* layout, int page, int width_px,
                        const std::string& symbol_folder, std::vector<unsigned char>* rgb, int* height_px) {
  if (!rgb || !height_px) return 1;
  cairo_surface_t* surface = page_surface(document, layout, page, width_px, symbol_folder);
  if (!surface) return 1;
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  rgb->resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      std::uint32_t p;
      std::memcpy(&p, row + 4 * x, 4);
      unsigned char* o = rgb->data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
      o[0] = static_cast<unsigned char>(p >> 16);
      o[1] = static_cast<unsigned char>(p >> 8);
      o[2] = static_cast<unsigned char>(p);
    }
  }
  *height_px = h;
  cairo_surface_destroy(surface);
  return 0;
}

int Render_OLI_Page_PNG(const OLI_Document* document, const OLI_Layout* layout, int page, int width_px,
                        const std::string& symbol_folder, const char* path) {
  if (!path) return 1;
  cairo_surface_t* surface = page_surface(document, layout, page, width_px, symbol_folder);
  if (!surface) return 1;
  bool ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? 0 : 1;
}

