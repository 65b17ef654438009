// Numeric and plane-geometry tools of the material library.
// Coordinates and values are doubles; points are passed as separate x and y,
// polygons as a count and two parallel arrays. Equal means a difference below
// 1e-6 unless a function says otherwise. Out-parameters must not be null
// unless a function says so.
#pragma once

// y on the straight line through (x1, y1) and (x2, y2) at x, extrapolating
// outside the interval. Returns 1 when x lies within [x1, x2] (either order,
// with a tolerance of 1e-4 |y|), else 0. For x1 equal to x2: the mean of y1
// and y2 at x1, y1 + (x - x1) when y1 equals y2, else y = 0 and result 0.
int Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double* y);

// -1, 0 or 1 with a dead band of 1e-6.
double Get_Sign(double x);
double Get_Square(double x);
double Get_Cube(double x);

// Distance of two points.
double Get_Distance(double x1, double y1, double x2, double y2);
void Exchange_Values(double* a, double* b);

// a rounded to a multiple of step; a fraction from 4/9 of the step upwards
// goes away from zero. A step of exactly 0 counts as 1.
double Snap_To_Step(double a, double step);

// Roots of x² + p x + q = 0. Returns 0 with both roots, 1 (roots 0) when
// there is no real root.
int Solve_Quadratic(double p, double q, double* x1, double* x2);

// Integral over [a, b] of n equally spaced samples f[0..n-1] (spacing
// (b - a) / (n - 1)): Simpson's rule, for an even count closed by the 3/8 rule
// over the last three intervals. n = 1 gives f[0], n = 2 the mean of both
// samples; a equal to b or n below 1 gives 0.
double Integrate_Simpson(double a, double b, int n, const double* f);

// Factor that draws an object of width x height [m] into space_x x space_y
// [cm]: 100 / N for the scale 1:N, N rounded up to a standard scale unless
// exact is nonzero.
double Get_Drawing_Scale(double width, double height, double space_x, double space_y,
                         int exact);

// Interpolates between line A (parameter a, through (xa1, ya1), (xa2, ya2))
// and line B (parameter f) at the parameter o. Mode 1: abscissa from *v, the
// interpolated ordinate to *u; any other mode: ordinate from *u, abscissa to
// *v. Returns 1 and writes when the value lies within both lines and o within
// [a, f]; else 0 and nothing is written.
int Interpolate_Between_Lines(double a, double xa1, double xa2, double ya1, double ya2, double f,
                              double xb1, double xb2, double yb1, double yb2, double o, double* u,
                              double* v, int mode);

// Crossing-number test with boundary detection: *inside 1 inside or on the
// boundary; *edge the vertex index whose edge holds the point, else count.
void Is_Point_In_Polygon(int count, const double* xs, const double* ys, double px, double py,
                         int* inside, int* edge);
void Is_Point_In_Polygon_Tol(int count, const double* xs, const double* ys, double px, double py,
                             double tol, int* inside, int* edge);

// 1 when P lies on the infinite line through P1 and P2.
int Is_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol);
// 1 when P lies on the segment P1 P2, more than tol away from both ends.
int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py,
                            double tol);
// Distance from P to the segment P1 P2.
double Get_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px,
                                  double py);

// Intersection of the infinite lines P1P2 and P3P4: 0 with the point, 1 and
// (0, 0) when parallel.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* x, double* y);
// Intersection of the segments: 0 with the point (end points count), 1 and
// (0, 0) when parallel, -1 and (0, 0) when the lines meet outside a segment.
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double* x, double* y);
// 1 only for a proper crossing strictly inside both segments.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);

// Intersection of two circles, on the left (side nonzero) or right (side 0)
// of the direction A to B. *x, *y (each may be null) first get the midpoint
// offsets; result 1 when the circles do not meet or share their centre.
int Intersect_Circles(double xa, double ya, double ra, double xb, double yb, double rb, int side,
                      double* x, double* y);

// Centroid, absolute area and perimeter of a closed polygon; every
// out-parameter may be null.
void Get_Polygon_Properties(int count, const double* xs, const double* ys, double* cx, double* cy,
                            double* area, double* perimeter);

// Moves every vertex (at most 50) along its angle bisector, outward for a
// positive distance. 0 when done (also for more than 50 points, which are
// left unchanged), 1 for a degenerate polygon.
int Offset_Polygon(int count, double* xs, double* ys, double distance);

// Outline of the common area of polygons A and B, at most capacity points.
void Intersect_Polygons(const double* ax, const double* ay, int a_count, const double* bx,
                        const double* by, int b_count, double* out_x, double* out_y,
                        int* out_count, int capacity);
