// Placement of drawing commands.
#include "platform/oli_viewer/oli_grafic_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/oli_viewer/oli_symbols.h"

void Init_OLI_Grafic_Frame(OLI_Grafic_Frame* f, const OLI_Grafic* g, const OLI_Item* item) {
  f->x = item->x;
  f->y = item->y;
  f->w = item->w;
  f->h = item->h;
  if (item->kind == OLI_ITEM_STRIPE && item->stripe >= 0 &&
      item->stripe < static_cast<int>(g->stripes.size())) {
    const OLI_Stripe& s = g->stripes[static_cast<std::size_t>(item->stripe)];
    double scale = item->scale > 0.0 ? item->scale : 1.0;
    f->gx0 = s.x1 > s.x0 ? s.x0 : 0.0;
    f->gx1 = f->gx0 + item->w / scale;
    f->gy_top = s.y1;
    f->gy_bottom = s.y0;
    f->cm_per_unit = scale;
  } else {
    f->gx0 = g->x0;
    f->gx1 = g->x1;
    f->gy_top = g->y1;
    f->gy_bottom = g->y0;
    f->cm_per_unit = g->x1 != g->x0 ? item->w / std::fabs(g->x1 - g->x0) : 1.0;
  }
  if (f->gx1 == f->gx0) f->gx1 = f->gx0 + 1.0;
  if (f->gy_top == f->gy_bottom) f->gy_top = f->gy_bottom + 1.0;
}

void Map_OLI_Grafic_Point(const OLI_Grafic_Frame* f, double gx, double gy, double* px, double* py) {
  *px = f->x + (gx - f->gx0) / (f->gx1 - f->gx0) * f->w;
  *py = f->y + (f->gy_top - gy) / (f->gy_top - f->gy_bottom) * f->h;
}

void OLI_Symbol_Rect(const OLI_Grafic_Frame* f, const OLI_Grafic_Command* c, double* x, double* y,
                     double* w, double* h) {
  if (c->code == 75) {
    *x = f->x;
    *y = f->y;
    *w = c->v[0] > 0.0 ? std::min(c->v[0], f->w) : f->w;
    *h = c->v[1] > 0.0 ? std::min(c->v[1], f->h) : f->h;
    return;
  }
  Map_OLI_Grafic_Point(f, c->v[0], c->v[1], x, y);
  *x = std::clamp(*x, f->x, f->x + f->w);
  *y = std::clamp(*y, f->y, f->y + f->h);
  *w = f->x + f->w - *x;
  *h = f->y + f->h - *y;
  if (Find_OLI_Pictogram(c->name) == OLI_PICTOGRAM_NONE) *w = std::min(*w, *h);
}

double OLI_Named_Symbol_Size(const OLI_Grafic_Frame* f) {
  return std::min(0.3, std::max(0.05, f->h));
}
