// Names and texts as the outputs of the verification side quote them. A
// quoted text ends at its closing byte, so a text holding that byte would
// end early and take the rest of its record, and every record after it,
// with it; the writers put such bytes in a form that cannot end the text.
#pragma once

constexpr int QUOTED_FIELD_SIZE = 264;  // the longest text written: 259 characters

struct Quoted_Field {
  char text[QUOTED_FIELD_SIZE];
};

// At most `length` characters of the text (which need not be terminated
// within them), for the sections of the structure file and the listing
// (« »): « and » become < and >.
Quoted_Field Section_Text(const char* text, int length);
// For the calculation input (' '): an apostrophe becomes a grave accent,
// as it does where names are typed.
Quoted_Field Calc_Input_Text(const char* text, int length);
