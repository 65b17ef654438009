// Stand-in until the real code lands: delete this file then.
#include "calc/buckling_length.h"

// The coefficient 1.
double Compute_Buckling_Length_Factor(int support, double, double h, double, double, double,
                                      const Masonry_Design_Options*, std::FILE*, int) {
  return support > 3 ? 0.0 : h;
}
