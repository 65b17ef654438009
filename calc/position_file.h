// The position file (first four characters of the component id followed by
// "_%02d.TXT"): position number and title for the frame title and the
// contents entry of the listing. Two forms: three lines (the first unused,
// then the number, then the title), or one line "number:title".
#pragma once

constexpr int POSITION_NUMBER_MAX = 6;
constexpr int POSITION_TITLE_MAX = 50;

// Builds the name and parses the file into position_number and
// position_title (frame/startup.h). 0 when number and title were taken, 1
// otherwise.
int Read_Position_File(const char* component_id);
int Parse_Position_File(const char* path);
