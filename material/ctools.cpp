#include "material/ctools.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double kEqual = 1e-6;

bool Nearly_Equal(double a, double b) { return std::fabs(a - b) < kEqual; }

// x within [x1, x2] in either order; the tolerance grows with the result.
bool Within_Interval(double x1, double x2, double x, double y) {
  return (x - x1) * (x2 - x) >= -1e-4 * std::fabs(y);
}

// A line through two points cannot be read at x when its abscissas coincide,
// x lies elsewhere and the ordinates differ.
bool Line_Cannot_Be_Read(double x1, double y1, double x2, double y2, double x) {
  return Nearly_Equal(x1, x2) && !Nearly_Equal(x, x1) && !Nearly_Equal(y1, y2);
}

double Signed_Area(int count, const double* xs, const double* ys) {
  double sum = 0.0;
  for (int i = 0; i < count; ++i) {
    int prev = (i == 0) ? count - 1 : i - 1;
    sum += xs[prev] * ys[i] - ys[prev] * xs[i];
  }
  return 0.5 * sum;
}

// Parameter of (x, y) along the segment, read in the coordinate in which the
// segment extends more.
double Segment_Parameter(double x1, double y1, double x2, double y2, double x, double y) {
  if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) return (x - x1) / (x2 - x1);
  return (y - y1) / (y2 - y1);
}

bool Parameter_On_Segment(double t) { return t >= -1e-6 && t <= 1.000001; }
}  // namespace

int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y) {
  if (!Nearly_Equal(x1, x2)) {
    *y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  } else if (Nearly_Equal(x, x1)) {
    *y = 0.5 * (y1 + y2);
  } else if (Nearly_Equal(y1, y2)) {
    *y = y1 + (x - x1);
  } else {
    *y = 0.0;
    return 0;
  }
  return Within_Interval(x1, x2, x, *y) ? 1 : 0;
}

double Get_Sign(double x) {
  if (x < -kEqual) return -1.0;
  if (x > kEqual) return 1.0;
  return 0.0;
}

double Get_Square(double x) { return x * x; }

double Get_Cube(double x) { return x * x * x; }

double Get_Distance(double x1, double y1, double x2, double y2) {
  double s = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  return s > 0.0 ? std::sqrt(s) : 0.0;
}

void Exchange_Values(double* a, double* b) {
  double t = *a;
  *a = *b;
  *b = t;
}

double Snap_To_Step(double a, double step) {
  double c = (step == 0.0) ? 1.0 : 1.0 / step;
  double snapped = std::trunc(std::fabs(a) * c + 0.5555555555555556) / c;
  return a < 0.0 ? -snapped : snapped;
}

int Solve_Quadratic(double p, double q, double* x1, double* x2) {
  double d = p * p / 4.0 - q;
  if (d < 0.0) {
    *x1 = *x2 = 0.0;
    return 1;
  }
  double r = std::sqrt(d);
  *x1 = -p / 2.0 + r;
  *x2 = -p / 2.0 - r;
  return 0;
}

double Integrate_Simpson(double a, double b, int n, const double* f) {
  if (a == b || n < 1 || !f) return 0.0;
  if (n == 1) return f[0];
  if (n == 2) return 0.5 * (f[0] + f[1]);
  // The samples span [a, b]; an even count leaves an odd number of
  // intervals, whose last three take the 3/8 rule.
  double h = (b - a) / (n - 1);
  int simpson_end = (n % 2 == 1) ? n - 1 : n - 4;
  double sum = 0.0;
  if (simpson_end > 0) {
    sum = f[0] + f[simpson_end];
    for (int i = 1; i < simpson_end; ++i) sum += (i % 2 == 1 ? 4.0 : 2.0) * f[i];
    sum *= h / 3.0;
  }
  if (n % 2 == 0) {
    int k = simpson_end;
    sum += 3.0 * h / 8.0 * (f[k] + 3.0 * f[k + 1] + 3.0 * f[k + 2] + f[k + 3]);
  }
  return sum;
}

double Get_Drawing_Scale(double width, double height, double space_x, double space_y,
                         int exact) {
  double rx = (space_x < 0.999) ? 0.0 : width / space_x * 100.0;
  double ry = (space_y < 0.999) ? 0.0 : height / space_y * 100.0;
  int n = static_cast<int>(std::max(rx, ry) + 0.999);
  if (n < 1) n = 1;
  // Standard scales: 1 to 5, then multiples of 5 (6 to 10 give 10).
  if (!exact && n > 5) n = ((n + 4) / 5) * 5;
  return 100.0 / n;
}

int Interpolate_Between_Lines(double a, double xa1, double xa2, double ya1, double ya2, double f,
                              double xb1, double xb2, double yb1, double yb2, double o, double* u,
                              double* v, int mode) {
  double value_a = 0.0, value_b = 0.0, result = 0.0;
  int in_a, in_b;
  if (mode == 1) {
    double x = *v;
    if (Line_Cannot_Be_Read(xa1, ya1, xa2, ya2, x) || Line_Cannot_Be_Read(xb1, yb1, xb2, yb2, x))
      return 0;
    in_a = Interpolate_Linear(xa1, ya1, xa2, ya2, x, &value_a);
    in_b = Interpolate_Linear(xb1, yb1, xb2, yb2, x, &value_b);
  } else {
    double y = *u;
    if (Line_Cannot_Be_Read(ya1, xa1, ya2, xa2, y) || Line_Cannot_Be_Read(yb1, xb1, yb2, xb2, y))
      return 0;
    in_a = Interpolate_Linear(ya1, xa1, ya2, xa2, y, &value_a);
    in_b = Interpolate_Linear(yb1, xb1, yb2, xb2, y, &value_b);
  }
  if (Line_Cannot_Be_Read(a, value_a, f, value_b, o)) return 0;
  int in_o = Interpolate_Linear(a, value_a, f, value_b, o, &result);
  if (!in_a || !in_b || !in_o) return 0;
  if (mode == 1)
    *u = result;
  else
    *v = result;
  return 1;
}

void Is_Point_In_Polygon_Tol(int count, const double* xs, const double* ys, double px, double py,
                             double tol, int* inside, int* edge) {
  *inside = 0;
  *edge = count;
  if (count < 1) return;
  int counter = -1;
  for (int i = 0; i < count; ++i) {
    int prev = (i == 0) ? count - 1 : i - 1;
    double xp = xs[prev], yp = ys[prev], xi = xs[i], yi = ys[i];
    if (std::fabs(py - yp) < tol) {
      if (std::fabs(py - yi) < tol && std::fabs(yp - yi) < tol) {
        // A flat edge at the point's height.
        if (px >= std::min(xp, xi) - tol && px <= std::max(xp, xi) + tol) {
          *inside = 1;
          *edge = i;
          return;
        }
        continue;
      }
      if (std::fabs(px - xp) < tol) {
        *inside = 1;
        *edge = i;
        return;
      }
    }
    double xl = xp, yl = yp, xu = xi, yu = yi;
    if (yl > yu) {
      std::swap(xl, xu);
      std::swap(yl, yu);
    }
    if (yl + tol <= py && py <= yu + tol) {
      double h = (xl - px) * (yu - py) + (yl - py) * (px - xu);
      if (std::fabs(h) <= 1e-6) {
        *inside = 1;
        *edge = i;
        return;
      }
      if (h < -1e-6) counter = -counter;
    }
  }
  *inside = counter > 0 ? 1 : 0;
}

void Is_Point_In_Polygon(int count, const double* xs, const double* ys, double px, double py,
                         int* inside, int* edge) {
  Is_Point_In_Polygon_Tol(count, xs, ys, px, py, 0.01, inside, edge);
}

int Is_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py,
                     double tol) {
  if (std::fabs(x2 - x1) < tol && std::fabs(y2 - y1) < tol) return 0;
  if (std::fabs(x2 - x1) < tol) return std::fabs(px - x1) < tol ? 1 : 0;
  if (std::fabs(y2 - y1) < tol) return std::fabs(py - y1) < tol ? 1 : 0;
  return std::fabs((px - x1) / (x2 - x1) - (py - y1) / (y2 - y1)) < 0.01 * tol ? 1 : 0;
}

int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py,
                            double tol) {
  double d1 = Get_Distance(x1, y1, px, py);
  double length = Get_Distance(x1, y1, x2, y2);
  if (!(d1 > tol && d1 < length - tol)) return 0;
  bool along_x = std::fabs(x2 - x1) > tol, along_y = std::fabs(y2 - y1) > tol;
  double tx = along_x ? (px - x1) / (x2 - x1) : 0.0;
  double ty = along_y ? (py - y1) / (y2 - y1) : 0.0;
  // In a coordinate in which the segment does not extend, P must lie on it.
  if (!along_x && std::fabs(px - x1) >= tol) return 0;
  if (!along_y && std::fabs(py - y1) >= tol) return 0;
  if (along_x && along_y && std::fabs(tx - ty) >= 0.01 * tol) return 0;
  if (along_x && !Parameter_On_Segment(tx)) return 0;
  if (along_y && !Parameter_On_Segment(ty)) return 0;
  return 1;
}

double Get_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px,
                                  double py) {
  double dx = x2 - x1, dy = y2 - y1;
  double length2 = dx * dx + dy * dy;
  if (length2 <= 0.0) return Get_Distance(x1, y1, px, py);
  double t = ((px - x1) * dx + (py - y1) * dy) / length2;
  double fx = x1 + t * dx, fy = y1 + t * dy;
  double length = std::sqrt(length2);
  double foot2 = (fx - x1) * (fx - x1) + (fy - y1) * (fy - y1);
  bool on_segment = foot2 > 1e-6 && std::sqrt(foot2) < length - 0.001;
  if (on_segment && std::fabs(dx) >= 0.001) on_segment = Parameter_On_Segment((fx - x1) / dx);
  if (on_segment && std::fabs(dy) >= 0.001) on_segment = Parameter_On_Segment((fy - y1) / dy);
  if (on_segment) return std::fabs(dy * (px - x1) - dx * (py - y1)) / length;
  return std::min(Get_Distance(x1, y1, px, py), Get_Distance(x2, y2, px, py));
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y) {
  double d = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
  if (std::fabs(d) < 1e-6) {
    *x = *y = 0.0;
    return 1;
  }
  *x = ((x4 - x3) * (y1 * x2 - x1 * y2) + (x2 - x1) * (x3 * y4 - x4 * y3)) / d;
  *y = ((y1 - y2) * (x4 * y3 - x3 * y4) + (y3 - y4) * (x1 * y2 - y1 * x2)) / d;
  return 0;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double* x, double* y) {
  double ix, iy;
  if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, &ix, &iy) != 0) {
    *x = *y = 0.0;
    return 1;
  }
  if (!Parameter_On_Segment(Segment_Parameter(x1, y1, x2, y2, ix, iy)) ||
      !Parameter_On_Segment(Segment_Parameter(x3, y3, x4, y4, ix, iy))) {
    *x = *y = 0.0;
    return -1;
  }
  *x = ix;
  *y = iy;
  return 0;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
  // The bounding ranges must meet; an axis-parallel segment has a range of
  // width 0 and still crosses.
  if (std::min(std::max(x1, x2), std::max(x3, x4)) - std::max(std::min(x1, x2), std::min(x3, x4)) <
      -1e-6)
    return 0;
  if (std::min(std::max(y1, y2), std::max(y3, y4)) - std::max(std::min(y1, y2), std::min(y3, y4)) <
      -1e-6)
    return 0;
  double ix, iy;
  if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, &ix, &iy) != 0) return 0;
  double t1 = Segment_Parameter(x1, y1, x2, y2, ix, iy);
  double t2 = Segment_Parameter(x3, y3, x4, y4, ix, iy);
  if (!(t1 > 0.0 && t1 < 1.0 && t2 > 0.0 && t2 < 1.0)) return 0;
  const double ends[4][2] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  for (const auto& e : ends)
    if (Get_Distance(e[0], e[1], ix, iy) < 1e-6) return 0;
  return 1;
}

int Intersect_Circles(double xa, double ya, double ra, double xb, double yb, double rb, int side,
                      double* x, double* y) {
  if (x) *x = (xb - xa) / 2.0;
  if (y) *y = (yb - ya) / 2.0;
  double d2 = (xb - xa) * (xb - xa) + (yb - ya) * (yb - ya);
  if (d2 < 1e-12) return 1;
  double d = std::sqrt(d2);
  double l = (d2 + ra * ra - rb * rb) / (2.0 * d);
  double h2 = ra * ra - l * l;
  if (h2 < -1e-12) return 1;
  double ux = (xb - xa) / d, uy = (yb - ya) / d;
  double fx = xa + l * ux, fy = ya + l * uy;
  double rx = fx, ry = fy;
  if (h2 >= 1e-12) {
    double h = std::sqrt(h2);
    if (side) {
      rx = fx - h * uy;
      ry = fy + h * ux;
    } else {
      rx = fx + h * uy;
      ry = fy - h * ux;
    }
  }
  if (x) *x = rx;
  if (y) *y = ry;
  return 0;
}

void Get_Polygon_Properties(int count, const double* xs, const double* ys, double* cx, double* cy,
                            double* area, double* perimeter) {
  double signed_area = 0.0, sx = 0.0, sy = 0.0, length = 0.0;
  for (int i = 0; i < count; ++i) {
    int next = (i + 1) % count;
    double cross = xs[i] * ys[next] - xs[next] * ys[i];
    signed_area += 0.5 * cross;
    sx += cross * (xs[i] + xs[next]);
    sy += cross * (ys[i] + ys[next]);
    length += Get_Distance(xs[i], ys[i], xs[next], ys[next]);
  }
  // The centroid sums carry the orientation's sign, so they are divided by
  // the signed area: either order gives the same centroid.
  bool has_area = std::fabs(signed_area) > 1e-6;
  if (cx) *cx = has_area ? sx / (6.0 * signed_area) : 0.0;
  if (cy) *cy = has_area ? sy / (6.0 * signed_area) : 0.0;
  if (area) *area = std::fabs(signed_area);
  if (perimeter) *perimeter = length;
}

int Offset_Polygon(int count, double* xs, double* ys, double distance) {
  if (count > 50) return 0;
  if (count < 1) return 1;
  double signed_area = Signed_Area(count, xs, ys);
  if (std::fabs(signed_area) <= 1e-6) return 1;
  double orientation = signed_area > 0.0 ? 1.0 : -1.0;
  auto differs = [&](int i, int j) {
    return std::fabs(xs[i] - xs[j]) > 1e-6 || std::fabs(ys[i] - ys[j]) > 1e-6;
  };
  std::vector<double> nx(count), ny(count);
  for (int i = 0; i < count; ++i) {
    int prev = -1, next = -1;
    for (int k = 1; k < count; ++k) {
      int j = ((i - k) % count + count) % count;
      if (differs(i, j)) {
        prev = j;
        break;
      }
    }
    for (int k = 1; k < count; ++k) {
      int j = (i + k) % count;
      if (differs(i, j)) {
        next = j;
        break;
      }
    }
    if (prev < 0 || next < 0) return 1;
    double d1x = xs[i] - xs[prev], d1y = ys[i] - ys[prev];
    double d2x = xs[next] - xs[i], d2y = ys[next] - ys[i];
    double l1 = std::hypot(d1x, d1y), l2 = std::hypot(d2x, d2y);
    d1x /= l1, d1y /= l1, d2x /= l2, d2y /= l2;
    // Outward normals of both edges; their sum gives the bisector.
    double bx = orientation * (d1y + d2y), by = -orientation * (d1x + d2x);
    double lb = std::hypot(bx, by);
    if (lb < 1e-12) {
      // A spike: the tip moves on along its edge.
      bx = d1x, by = d1y, lb = 1.0;
    }
    nx[i] = xs[i] + distance * bx / lb;
    ny[i] = ys[i] + distance * by / lb;
  }
  for (int i = 0; i < count; ++i) {
    xs[i] = nx[i];
    ys[i] = ny[i];
  }
  return 0;
}

void Intersect_Polygons(const double* ax, const double* ay, int a_count, const double* bx,
                        const double* by, int b_count, double* out_x, double* out_y,
                        int* out_count, int capacity) {
  if (out_count) *out_count = 0;
  if (!out_x || !out_y || !out_count || capacity < 1) return;
  for (int i = 0; i < capacity; ++i) out_x[i] = out_y[i] = 0.0;
  if (a_count < 1 || b_count < 1) return;

  struct Polygon {
    std::vector<double> x, y;
    std::vector<int> marked;
    int n() const { return static_cast<int>(x.size()); }
  };
  Polygon poly[2];
  poly[0].x.assign(ax, ax + a_count);
  poly[0].y.assign(ay, ay + a_count);
  poly[1].x.assign(bx, bx + b_count);
  poly[1].y.assign(by, by + b_count);
  for (auto& p : poly) {
    double s = Signed_Area(p.n(), p.x.data(), p.y.data());
    if (s > 1e-6) {
      std::reverse(p.x.begin(), p.x.end());
      std::reverse(p.y.begin(), p.y.end());
    }
  }
  int all_marked[2] = {1, 1}, any_marked[2] = {0, 0};
  for (int k = 0; k < 2; ++k) {
    Polygon& p = poly[k];
    const Polygon& o = poly[1 - k];
    p.marked.assign(p.n(), 0);
    for (int i = 0; i < p.n(); ++i) {
      int inside, edge;
      Is_Point_In_Polygon(o.n(), o.x.data(), o.y.data(), p.x[i], p.y[i], &inside, &edge);
      p.marked[i] = inside;
      if (inside)
        any_marked[k] = 1;
      else
        all_marked[k] = 0;
    }
  }
  auto copy_whole = [&](const Polygon& p) {
    int n = std::min(p.n(), capacity);
    for (int i = 0; i < n; ++i) {
      out_x[i] = p.x[i];
      out_y[i] = p.y[i];
    }
    *out_count = n;
  };
  if (all_marked[1]) return copy_whole(poly[1]);
  if (all_marked[0]) return copy_whole(poly[0]);
  if (!any_marked[0] && !any_marked[1]) return;

  int cur = any_marked[0] ? 0 : 1;
  int start = 0;
  while (!poly[cur].marked[start]) ++start;
  const int start_poly = cur;
  int count = 0;
  auto write = [&](double x, double y) {
    if (count > 0 && Get_Distance(out_x[count - 1], out_y[count - 1], x, y) < 1e-6) return;
    out_x[count] = x;
    out_y[count] = y;
    ++count;
  };
  write(poly[cur].x[start], poly[cur].y[start]);
  // The walk stands on edge e of polygon cur at the point (sx, sy).
  int e = start;
  double sx = poly[cur].x[start], sy = poly[cur].y[start];
  const int guard = 4 * (a_count + b_count) + 8;
  for (int step = 0; step < guard && count < capacity; ++step) {
    const Polygon& p = poly[cur];
    const Polygon& o = poly[1 - cur];
    int target = (e + 1) % p.n();
    if (p.marked[target]) {
      if (cur == start_poly && target == start) break;
      write(p.x[target], p.y[target]);
      if (Get_Distance(out_x[0], out_y[0], p.x[target], p.y[target]) < 1e-6 && count > 1) break;
      e = target;
      sx = p.x[target];
      sy = p.y[target];
      continue;
    }
    // The edge leaves the other polygon: go on along the other's edge that it
    // meets first.
    double best = -1.0, hx = 0.0, hy = 0.0;
    int hit = -1;
    for (int j = 0; j < o.n(); ++j) {
      int j2 = (j + 1) % o.n();
      double ix, iy;
      if (Intersect_Segments(sx, sy, p.x[target], p.y[target], o.x[j], o.y[j], o.x[j2], o.y[j2],
                             &ix, &iy) != 0)
        continue;
      double dist = Get_Distance(sx, sy, ix, iy);
      if (dist < 1e-6) continue;
      if (hit < 0 || dist < best) {
        best = dist;
        hit = j;
        hx = ix;
        hy = iy;
      }
    }
    if (hit < 0) break;
    if (Get_Distance(out_x[0], out_y[0], hx, hy) < 1e-6) break;
    write(hx, hy);
    cur = 1 - cur;
    e = hit;
    sx = hx;
    sy = hy;
  }
  *out_count = count;
}
