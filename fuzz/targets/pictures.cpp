// A picture file as the sheets open it: the flag and button strips of the
// annex folder and the pictures and icons of the private data folder
// (BMP), decoded, measured and drawn as the program draws them: one cell
// of a strip, a picture scaled into a box, and whole at a place.
#include <cstdio>

#include "fuzz/fuzz_support.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "platform/win/win_internal.h"

namespace {

std::string picture_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  picture_path = fuzz::Environment().private_data + "/fuzz.bmp";
  KAVTest_Begin(640, 480);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(picture_path, data, size);
  kw::forget_pictures();  // a picture once read is kept by its name
  const char* name = picture_path.c_str();
  int width = 0, height = 0;
  if (Get_Picture_Size(name, &width, &height) != 0) return 0;
  fuzz::Check(width > 0 && height > 0 && width <= 16384 && height <= 16384,
              "a picture of no size or beyond the decoder's bound");
  // A flag of the strip (25 by 19 cells), a button column, the scaled
  // picture of a sheet and the picture whole.
  pxDrawPartialTransparentDIB(name, 0, 19, 25, 37, 20, 20, 44, 38, 201, -1, 255, 251, 240);
  pxDrawPartialTransparentDIB(name, width / 2, 0, width - 1, height / 4, 100, 100, -1, -1, 201, -1, 0,
                              0, 0);
  pxDrawTransparentDIB(name, 5, 40, 634, 474, 210, -1, -1, -1, -1);
  pxDrawTransparentDIB(name, 300, 200, 310, 203, 210, -1, 255, 255, 255);
  pxDrawDIB(name, -width / 2, -height / 2, -1, -1);
  return 0;
}
