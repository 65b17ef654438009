// Small text functions of the listing: relation signs between compared
// values, a short static formatter and the removal of listing escapes.
#pragma once

// "<", ">" or, for equal values, the listing font's "less or equal" byte 0xF3.
// Compared in single precision, as the values are printed.
const char* Relation_Sign_Le(float a, float b);
// ">", "<" or, for equal values, the "greater or equal" byte 0xF2.
const char* Relation_Sign_Ge(float a, float b);

// Formats into one static text of 100 characters (cut when longer); a format
// error gives the empty text. Valid until the next call.
const char* Format_Short_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// strip: removes every listing escape in place (0xCE and the byte after it;
// "0xCE {" up to and including the next "}", stopping before a line end).
// translate: then converts the text from code page 850 to code page 1252.
// A NULL text is ignored.
void Strip_OLI_Escapes(char* text, int strip, int translate);
