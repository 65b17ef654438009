// Formatted input of the verification files, with the conventions of
// scanf: white space (blanks, tabs, line ends) before a value is skipped; a
// value that does not stand there is not read and the byte that showed it
// is put back. Values out of the range of their type are not read either,
// so no field is filled from a damaged number: nor is -2147483648, which
// no number of these files takes and which has no negation, nor a real
// that is not finite ("nan", "inf", or beyond the range of double).
#pragma once
#include <cstdio>

// Decimal integer ("%d"); 1 read, 0 not.
int Scan_Int(std::FILE* file, int* value);
// Integer with automatic base ("%i": decimal, 0x hexadecimal, leading-0
// octal); 1 read, 0 not.
int Scan_Int_Auto(std::FILE* file, int* value);
// Real number ("%lf"); 1 read, 0 not (a "nan" or "inf" is read past).
int Scan_Real(std::FILE* file, double* value);
// One row of a table, which the writers put on a line of its own: n_ints
// decimal integers, then n_reals reals, blank-separated, with nothing else
// on the line; empty lines before it are skipped. The values are stored
// only when the whole row stands there, so a short row cannot take the
// values of the next one. 1 read, 0 not (the line is consumed either way).
int Scan_Row(std::FILE* file, int n_ints, int* ints, int n_reals, double* reals);
// The next byte that is not white space (consumed), or EOF.
int Scan_Byte(std::FILE* file);
// A quoted text « »: 1 when the opening byte 0xAE stood there (any other
// byte is consumed and 0 returned). At most size-1 bytes are kept; the rest
// of a longer text is dropped up to and including the closing byte 0xAF.
int Scan_Quoted(std::FILE* file, char* buffer, int size);
// Skips white space and matches the text byte by byte; 1 when all of it
// followed (at the first byte that differs that byte is put back).
int Scan_Literal(std::FILE* file, const char* text);
