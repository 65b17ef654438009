// The program's own pictograms for the symbols the masonry listing names:
// the wall (QRN_100), the pillar (QRN_101), the load positions on the wall
// (klw_100_lst) and the check boxes of option graphics. They replace the
// environment's symbol files, which are not ours.
#include <algorithm>
#include <cmath>

#include "platform/cairo/oli_pdf.h"
#include "platform/oli_viewer/oli_symbols.h"

namespace {

void brick_fill(cairo_t* cr) { cairo_set_source_rgb(cr, 0.93, 0.78, 0.66); }
void mortar(cairo_t* cr) { cairo_set_source_rgb(cr, 0.45, 0.30, 0.22); }
void ink(cairo_t* cr) { cairo_set_source_rgb(cr, 0, 0, 0); }

void label(cairo_t* cr, double x, double y, double size, const char* text, bool italic = true) {
  cairo_select_font_face(cr, "DejaVu Sans", italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text);
}

// A slab in section: grey band with hatching.
void slab(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source_rgb(cr, 0.82, 0.82, 0.82);
  cairo_fill_preserve(cr);
  cairo_clip_preserve(cr);
  ink(cr);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 0.25);
  for (double t = x - h; t < x + w; t += h * 0.8) {
    cairo_move_to(cr, t, y + h);
    cairo_line_to(cr, t + h, y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Masonry in elevation: courses in running bond.
void masonry(cairo_t* cr, double x, double y, double w, double h, int bricks_per_course, int courses) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip_preserve(cr);
  brick_fill(cr);
  cairo_fill(cr);
  mortar(cr);
  cairo_set_line_width(cr, 0.35);
  double ch = h / courses, bw = w / bricks_per_course;
  for (int k = 1; k < courses; ++k) {
    cairo_move_to(cr, x, y + k * ch);
    cairo_line_to(cr, x + w, y + k * ch);
  }
  for (int k = 0; k < courses; ++k) {
    double shift = (k % 2) ? bw / 2.0 : 0.0;
    for (double jx = x + shift; jx < x + w; jx += bw) {
      if (jx <= x + 0.01) continue;
      cairo_move_to(cr, jx, y + k * ch);
      cairo_line_to(cr, jx, y + (k + 1) * ch);
    }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  ink(cr);
  cairo_set_line_width(cr, 0.6);
  cairo_rectangle(cr, x, y, w, h);
  cairo_stroke(cr);
}

void arrow_head(cairo_t* cr, double x, double y, double dx, double dy, double size) {
  double len = std::hypot(dx, dy);
  if (len <= 0) return;
  dx /= len;
  dy /= len;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - size * dx + size * 0.45 * dy, y - size * dy - size * 0.45 * dx);
  cairo_line_to(cr, x - size * dx - size * 0.45 * dy, y - size * dy + size * 0.45 * dx);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void arrow(cairo_t* cr, double x1, double y1, double x2, double y2, double head) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
  arrow_head(cr, x2, y2, x2 - x1, y2 - y1, head);
}

// Dimension line with arrows at both ends and a letter beside it.
void dimension(cairo_t* cr, double x, double y1, double y2, double head, const char* letter, double size) {
  cairo_set_line_width(cr, 0.4);
  cairo_move_to(cr, x, y1);
  cairo_line_to(cr, x, y2);
  cairo_stroke(cr);
  arrow_head(cr, x, y1, 0, -1, head);
  arrow_head(cr, x, y2, 0, 1, head);
  label(cr, x + head * 0.6, (y1 + y2) / 2.0 + size * 0.35, size, letter);
}

void wall_or_pillar(cairo_t* cr, double x, double y, double w, double h, bool pillar) {
  double s = std::min(w, h);
  double ox = x, oy = y;
  double mw = pillar ? 0.28 * s : 0.62 * s;   // masonry width
  double mx = ox + (pillar ? 0.27 * s : 0.08 * s);
  double top = oy + 0.14 * s, bottom = oy + 0.86 * s;
  slab(cr, ox + 0.02 * s, oy + 0.05 * s, (pillar ? 0.78 : 0.76) * s, 0.09 * s);
  slab(cr, ox + 0.02 * s, bottom, (pillar ? 0.78 : 0.76) * s, 0.09 * s);
  masonry(cr, mx, top, mw, bottom - top, pillar ? 2 : 4, 9);
  ink(cr);
  dimension(cr, ox + 0.86 * s, top, bottom, 0.04 * s, "h", 0.11 * s);
}

void load_positions(cairo_t* cr, double x, double y, double w, double h) {
  // Wall in section between two slabs, the three design points beside it.
  double s = std::min(w / 1.7, h);
  double wx = x + 0.22 * s, ww = 0.12 * s;
  double top = y + 0.19 * s, bottom = y + 0.84 * s;
  slab(cr, x + 0.04 * s, y + 0.11 * s, 0.5 * s, 0.08 * s);
  slab(cr, x + 0.04 * s, bottom, 0.5 * s, 0.08 * s);
  masonry(cr, wx, top, ww, bottom - top, 1, 11);
  ink(cr);
  cairo_set_line_width(cr, 0.6);
  double head = 0.035 * s, size = 0.085 * s;
  // Normal force on the head.
  arrow(cr, wx + ww / 2.0, y + 0.005 * s, wx + ww / 2.0, y + 0.105 * s, head);
  label(cr, wx + ww / 2.0 + 0.03 * s, y + 0.08 * s, size, "N");
  struct Point_Mark {
    double at;
    const char* name;
  } marks[] = {{0.25, "oben"}, {0.515, "mittig"}, {0.78, "unten"}};
  for (const Point_Mark& m : marks) {
    double py = y + m.at * s;
    cairo_set_line_width(cr, 0.4);
    const double dash[] = {1.5, 1.0};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, wx - 0.06 * s, py);
    cairo_line_to(cr, wx + ww + 0.3 * s, py);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    cairo_arc(cr, wx + ww / 2.0, py, 0.018 * s, 0, 2 * M_PI);
    cairo_fill(cr);
    label(cr, wx + ww + 0.33 * s, py + size * 0.35, size, m.name, false);
  }
  // Shear at the head.
  cairo_new_path(cr);
  cairo_set_line_width(cr, 0.5);
  arrow(cr, wx - 0.2 * s, y + 0.32 * s, wx - 0.01 * s, y + 0.32 * s, head);
  label(cr, wx - 0.19 * s, y + 0.30 * s, size, "V");
}

void check_box(cairo_t* cr, double x, double y, double w, double h, bool checked) {
  double s = std::min(w, h);
  ink(cr);
  cairo_set_line_width(cr, 0.5);
  cairo_rectangle(cr, x + 0.1 * s, y + 0.1 * s, 0.8 * s, 0.8 * s);
  cairo_stroke(cr);
  if (!checked) return;
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, x + 0.25 * s, y + 0.5 * s);
  cairo_line_to(cr, x + 0.45 * s, y + 0.72 * s);
  cairo_line_to(cr, x + 0.78 * s, y + 0.25 * s);
  cairo_stroke(cr);
}

}  // namespace

void Draw_OLI_Pictogram(cairo_t* cr, int pictogram, double x, double y, double w, double h) {
  if (!cr || w <= 0 || h <= 0) return;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  switch (pictogram) {
    case OLI_PICTOGRAM_WALL: wall_or_pillar(cr, x, y, w, h, false); break;
    case OLI_PICTOGRAM_PILLAR: wall_or_pillar(cr, x, y, w, h, true); break;
    case OLI_PICTOGRAM_LOAD_POSITIONS: load_positions(cr, x, y, w, h); break;
    case OLI_PICTOGRAM_OKAY_BOX: check_box(cr, x, y, w, h, true); break;
    case OLI_PICTOGRAM_EMPTY_BOX: check_box(cr, x, y, w, h, false); break;
    default: break;
  }
  cairo_restore(cr);
}
