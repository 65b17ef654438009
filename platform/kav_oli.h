// Listing layout calls of the graphics library and the number formatter.
// Each layout call writes one directive line into the listing stream at its
// current position, so that it survives a byte copy of a log into the listing:
//   OLI_setFlags            "#SETFLAGS\n%d\n"
//   every other call        "#OLI <call> <arguments>\n" (texts in « »)
#pragma once
#include <cstddef>
#include <cstdio>

int OLI_setFlags(std::FILE* out, int flags);
int OLI_setLayout(std::FILE* out, int layout);
int OLI_setMarginsCM(std::FILE* out, int mode, float left, float right);
int OLI_setMarginsChar(std::FILE* out, int mode, float a, float b, float c, float d);
int OLI_setYPositionCM(std::FILE* out, int mode, float cm);
int OLI_reserveSpaceCM(std::FILE* out, float cm);
int OLI_storeYPosition(std::FILE* out, int slot);
int OLI_restoreYPosition(std::FILE* out, int slot);
int OLI_resetMaxMargin(std::FILE* out);
int OLI_pushMargins(std::FILE* out);
int OLI_popMargins(std::FILE* out, int flags);
int OLI_setBookmark(std::FILE* out, int code, const char* text);

// Right-aligned fixed point "%*.*f" in the C locale; a value wider than its
// field is written whole, never past the buffer (size bytes). Returns buffer.
char* formatNumber(double value, int unused1, int width, int unused2, int decimals,
                   char* buffer, std::size_t size);
