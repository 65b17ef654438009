#include <gtest/gtest.h>

#include <cmath>

#include "material/ctools.h"

TEST(Ctools, InterpolateLinearCases) {
  struct Case {
    double x1, y1, x2, y2, x, y;
    int result;
  } cases[] = {
      {0, 0, 10, 10, 15, 15, 0},  // extrapolated
      {0, 0, 10, 10, 5, 5, 1},    {10, 0, 0, 10, 2, 8, 1},  // either order
      {2, 1, 2, 1, 5, 4, 0},      {2, 1, 2, 3, 2, 2, 1},    {2, 1, 2, 3, 5, 0, 0},
  };
  for (const Case& c : cases) {
    double y = -99;
    EXPECT_EQ(Interpolate_Linear(c.x1, c.y1, c.x2, c.y2, c.x, &y), c.result) << c.x;
    EXPECT_DOUBLE_EQ(y, c.y) << c.x;
  }
}

TEST(Ctools, SignSquareSnap) {
  EXPECT_EQ(Get_Sign(5e-7), 0.0);
  EXPECT_EQ(Get_Sign(-2e-6), -1.0);
  EXPECT_EQ(Get_Sign(3), 1.0);
  EXPECT_EQ(Get_Square(-3), 9.0);
  EXPECT_EQ(Get_Cube(-2), -8.0);
  EXPECT_DOUBLE_EQ(Get_Distance(0, 0, 3, 4), 5.0);
  struct {
    double a, step, expected;
  } snaps[] = {{0.44444, 0.1, 0.4}, {0.45, 0.1, 0.5}, {7.1, 0, 7.0},     {1.2449, 0.1, 1.3},
               {1.234, 0.1, 1.2},   {-1.26, 0.1, -1.3}, {7.76, 0.5, 8.0}};
  for (auto& s : snaps) EXPECT_NEAR(Snap_To_Step(s.a, s.step), s.expected, 1e-12) << s.a;
}

TEST(Ctools, QuadraticAndScale) {
  double x1, x2;
  EXPECT_EQ(Solve_Quadratic(2, 1, &x1, &x2), 0);
  EXPECT_DOUBLE_EQ(x1, -1.0);
  EXPECT_DOUBLE_EQ(x2, -1.0);
  EXPECT_EQ(Solve_Quadratic(0, 1, &x1, &x2), 1);
  EXPECT_EQ(x1, 0.0);
  EXPECT_DOUBLE_EQ(Get_Drawing_Scale(0.351, 0.001, 1, 1, 0), 2.5);  // 1:40
  EXPECT_NEAR(Get_Drawing_Scale(0.11, 0.001, 1, 1, 0), 100.0 / 15, 1e-12);
  EXPECT_NEAR(Get_Drawing_Scale(0.351, 0.001, 1, 1, 1), 100.0 / 36, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Drawing_Scale(0.03, 0.01, 1, 1, 0), 100.0 / 3);
  EXPECT_DOUBLE_EQ(Get_Drawing_Scale(0.0, 0.0, 0, 0, 0), 100.0);
}

TEST(Ctools, SimpsonUsesTheSampleSpacing) {
  // x² on [0, 1]: odd counts by Simpson, even counts close with the 3/8 rule.
  for (int n : {3, 4, 5, 6, 8, 11}) {
    double f[11];
    for (int i = 0; i < n; ++i) f[i] = Get_Square(static_cast<double>(i) / (n - 1));
    EXPECT_NEAR(Integrate_Simpson(0, 1, n, f), 1.0 / 3.0, 1e-12) << n;
  }
  double g[6];
  for (int i = 0; i < 6; ++i) g[i] = Get_Cube(2.0 * i / 5);  // x³ on [0, 2]
  EXPECT_NEAR(Integrate_Simpson(0, 2, 6, g), 4.0, 1e-12);
  double two[2] = {1, 3};
  EXPECT_EQ(Integrate_Simpson(0, 5, 2, two), 2.0);
  EXPECT_EQ(Integrate_Simpson(0, 5, 1, two), 1.0);
  EXPECT_EQ(Integrate_Simpson(1, 1, 2, two), 0.0);
  EXPECT_EQ(Integrate_Simpson(0, 1, 0, two), 0.0);
}

TEST(Ctools, InterpolateBetweenLines) {
  double u = 0, v = 5;
  // A: y = x at parameter 0, B: y = 2 x at parameter 1; at o = 0.5 and x 5.
  EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &u, &v, 1), 1);
  EXPECT_DOUBLE_EQ(u, 7.5);
  u = 8;  // ordinate given: x 8 on A, 4 on B
  v = -1;
  EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &u, &v, 0), 1);
  EXPECT_DOUBLE_EQ(v, 6.0);
  u = 99;
  v = 12;  // outside line A
  EXPECT_EQ(Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &u, &v, 1), 0);
  EXPECT_EQ(u, 99);
  v = 5;  // line A vertical at x 2 with different ordinates: unreadable
  EXPECT_EQ(Interpolate_Between_Lines(0, 2, 2, 0, 10, 1, 0, 10, 0, 20, 0.5, &u, &v, 1), 0);
  EXPECT_EQ(u, 99);
}

TEST(Ctools, PointInSquare) {
  const double xs[] = {0, 10, 10, 0}, ys[] = {0, 0, 10, 10};
  struct {
    double px, py;
    int inside, edge;
  } cases[] = {{5, 5, 1, 4}, {10, 5, 1, 2}, {10.005, 5, 0, 4}, {5, 10.005, 1, 3}, {20, 5, 0, 4},
               {0, 0, 1, 1}};
  for (auto& c : cases) {
    int inside = -1, edge = -1;
    Is_Point_In_Polygon(4, xs, ys, c.px, c.py, &inside, &edge);
    EXPECT_EQ(inside, c.inside) << c.px << "," << c.py;
    EXPECT_EQ(edge, c.edge) << c.px << "," << c.py;
  }
  int inside = -1, edge = -1;
  Is_Point_In_Polygon(0, xs, ys, 1, 1, &inside, &edge);
  EXPECT_EQ(inside, 0);
}

TEST(Ctools, LinesAndSegments) {
  EXPECT_EQ(Is_Point_On_Line(0, 0, 10, 10, 20, 20, 0.01), 1);
  EXPECT_EQ(Is_Point_On_Line(0, 0, 10, 10, 20, 21, 0.01), 0);
  EXPECT_EQ(Is_Point_On_Line(0, 0, 0, 10, 0.001, 50, 0.01), 1);
  EXPECT_EQ(Is_Point_On_Line(0, 0, 0.001, 0.001, 0, 0, 0.01), 0);
  EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 10, 5, 5, 0.01), 1);
  EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 10, 0.001, 0.001, 0.01), 0);
  EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 10, 11, 11, 0.01), 0);
  EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 0, 10, 5, 5, 0.01), 0);
  EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 0, 10, 0, 5, 0.01), 1);
  EXPECT_DOUBLE_EQ(Get_Point_Segment_Distance(0, 0, 10, 0, 5, 3), 3.0);
  EXPECT_DOUBLE_EQ(Get_Point_Segment_Distance(0, 0, 10, 0, 13, 4), 5.0);
  EXPECT_DOUBLE_EQ(Get_Point_Segment_Distance(1, 1, 1, 1, 4, 5), 5.0);

  double x = -1, y = -1;
  EXPECT_EQ(Intersect_Segments(0, 0, 10, 0, 10, -5, 10, 5, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_EQ(Intersect_Segments(0, 0, 10, 0, 5, 1, 5, 5, &x, &y), -1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(Intersect_Segments(0, 0, 10, 0, 3, 0, 8, 0, &x, &y), 1);
  EXPECT_EQ(Intersect_Lines(0, 0, 1, 1, 0, 4, 1, 3, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_EQ(Segments_Cross(0, 0, 10, 10, 0, 10, 10, 0), 1);
  EXPECT_EQ(Segments_Cross(0, 0, 10, 0, 0, -5, 0, 5), 0);
  EXPECT_EQ(Segments_Cross(0, 5, 10, 5, 5, 0, 5, 10), 1);  // axis-parallel crossing
  EXPECT_EQ(Segments_Cross(0, 0, 10, 10, 5, 5, 10, 0), 0);  // touching
}

TEST(Ctools, Circles) {
  double x, y;
  EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 0, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 4);
  EXPECT_DOUBLE_EQ(y, -3);
  EXPECT_EQ(Intersect_Circles(0, 0, 5, 8, 0, 5, 1, &x, &y), 0);
  EXPECT_DOUBLE_EQ(x, 4);
  EXPECT_DOUBLE_EQ(y, 3);
  EXPECT_EQ(Intersect_Circles(0, 0, 1, 8, 0, 1, 1, &x, &y), 1);
  EXPECT_DOUBLE_EQ(x, 4);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_EQ(Intersect_Circles(0, 0, 4, 8, 0, 4, 1, &x, &y), 0);  // touching
  EXPECT_DOUBLE_EQ(x, 4);
  EXPECT_DOUBLE_EQ(y, 0);
  EXPECT_EQ(Intersect_Circles(1, 1, 4, 1, 1, 4, 1, nullptr, nullptr), 1);
}

TEST(Ctools, PolygonPropertiesInEitherOrder) {
  const double rx[] = {0, 10, 10, 0}, ry[] = {0, 0, 4, 4};
  const double rxr[] = {0, 0, 10, 10}, ryr[] = {0, 4, 4, 0};
  for (auto [xs, ys] : {std::pair{rx, ry}, std::pair{rxr, ryr}}) {
    double cx, cy, a, p;
    Get_Polygon_Properties(4, xs, ys, &cx, &cy, &a, &p);
    EXPECT_DOUBLE_EQ(cx, 5);
    EXPECT_DOUBLE_EQ(cy, 2);
    EXPECT_DOUBLE_EQ(a, 40);
    EXPECT_DOUBLE_EQ(p, 28);
  }
  const double tx[] = {0, 6, 0, 0}, ty[] = {0, 0, 3, 0};  // first point repeated
  double cx, cy, a, p;
  Get_Polygon_Properties(4, tx, ty, &cx, &cy, &a, &p);
  EXPECT_DOUBLE_EQ(cx, 2);
  EXPECT_DOUBLE_EQ(cy, 1);
  EXPECT_DOUBLE_EQ(a, 9);
  EXPECT_NEAR(p, 15.708, 1e-3);
  Get_Polygon_Properties(3, tx, ty, nullptr, nullptr, &a, nullptr);
  EXPECT_DOUBLE_EQ(a, 9);
}

TEST(Ctools, OffsetPolygon) {
  double xs[] = {0, 10, 10, 0}, ys[] = {0, 0, 4, 4};
  ASSERT_EQ(Offset_Polygon(4, xs, ys, 1.0), 0);
  const double h = std::sqrt(0.5);
  EXPECT_NEAR(xs[0], -h, 1e-12);
  EXPECT_NEAR(ys[0], -h, 1e-12);
  EXPECT_NEAR(xs[1], 10 + h, 1e-12);
  EXPECT_NEAR(ys[2], 4 + h, 1e-12);
  double cw_x[] = {0, 0, 10, 10}, cw_y[] = {0, 4, 4, 0};  // other orientation, inward
  ASSERT_EQ(Offset_Polygon(4, cw_x, cw_y, -1.0), 0);
  EXPECT_NEAR(cw_x[0], h, 1e-12);
  EXPECT_NEAR(cw_y[0], h, 1e-12);
  double many_x[51] = {}, many_y[51] = {};
  many_x[1] = 1;
  many_y[2] = 1;
  EXPECT_EQ(Offset_Polygon(51, many_x, many_y, 1.0), 0);
  EXPECT_EQ(many_x[1], 1);
  double line_x[] = {0, 1, 2}, line_y[] = {0, 0, 0};
  EXPECT_EQ(Offset_Polygon(3, line_x, line_y, 1.0), 1);
  EXPECT_EQ(Offset_Polygon(0, line_x, line_y, 1.0), 1);
}

TEST(Ctools, IntersectPolygons) {
  const double ax[] = {0, 10, 10, 0}, ay[] = {0, 0, 10, 10};
  const double bx[] = {5, 15, 15, 5}, by[] = {5, 5, 15, 15};
  double ox[8], oy[8];
  int n = -1;
  Intersect_Polygons(ax, ay, 4, bx, by, 4, ox, oy, &n, 8);
  ASSERT_EQ(n, 4);
  const double ex[] = {10, 10, 5, 5}, ey[] = {10, 5, 5, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(ox[i], ex[i]) << i;
    EXPECT_DOUBLE_EQ(oy[i], ey[i]) << i;
  }
  const double cx[] = {2, 4, 4, 2}, cy[] = {2, 2, 4, 4};  // inside A: the result is C
  Intersect_Polygons(ax, ay, 4, cx, cy, 4, ox, oy, &n, 8);
  EXPECT_EQ(n, 4);
  const double far_x[] = {20, 30, 30, 20}, far_y[] = {0, 0, 5, 5};
  Intersect_Polygons(ax, ay, 4, far_x, far_y, 4, ox, oy, &n, 8);
  EXPECT_EQ(n, 0);
  Intersect_Polygons(ax, ay, 4, bx, by, 4, ox, oy, &n, 2);  // capacity bounds the outline
  EXPECT_EQ(n, 2);
}
