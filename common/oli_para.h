// Writer of the listing's paragraph blocks ("#SHOWPARA", free text flowing
// under a paragraph format) and graphic blocks with the picture command 75,
// and the picture-information record of the environment's tool.
//
// The paragraph writer is one state machine for the whole process: callers
// set the format, print text and end the paragraph; the writer opens the
// block, writes a format change when the format changed between two texts
// and starts every output line with the mark-up's blank. A block opened on
// one listing must be closed on the same listing before another is written.
// Operations return 0 on success and -1 as soon as a write fails, unless
// stated otherwise; nothing is rolled back and no file is closed here.
//
// Every real of a paragraph record is written "%d %.6g": a unit code and the
// value. The code comes from the value's unit flags: 2 when bit 0x2 is set,
// else 1 when bit 0x1 is set, else 4.
#pragma once
#include <cstdio>

// Writes its own lines into the stream; 0 means failure.
typedef int (*OLI_Record_Writer)(std::FILE* out, void* user_data);

struct OLI_Para_Format {
  int flags;  // 0x1, 0x2, 0x10, 0x20, 0x40, 0x200, 0x400, 0x800 computed when written
  OLI_Record_Writer head_writer_1;
  OLI_Record_Writer head_writer_2;
  int format_code;     // 4
  double spacing;      // one-shot: written once, then back to 0
  int spacing_units;   // 2
  double extra_value;
  int extra_units;     // 2
  double indent_1;
  int indent_1_units;  // 2
  double indent_2;
  int indent_2_units;  // 2
  double line_factor;  // 1
  int pair[2];
  OLI_Record_Writer tab_writer;
  void* user_data;
};

struct OLI_Para_End {
  int flags;
  double value;
  int units;  // 2
};

struct OLI_Grafic_Frame {
  int flags;  // 0x10000: a second rectangle is written
  OLI_Record_Writer head_writer_1;
  OLI_Record_Writer head_writer_2;
  int kind;             // 1
  double rect[4];       // 0, 10, 0, 5
  double kind_3_value;  // 50
  double rect_2[4];     // 0
  void* user_data;
};

struct OLI_Picture_Options {
  int flags;  // 0x1 first pair, 0xE second pair, 0x30 the integer, 0x1000 embed the file
  int value;          // 300
  double pair_1[2];   // 1, 1
  double pair_2[2];   // 10, 10
};

constexpr int OLI_PICTURE_NAME_SIZE = 20;

struct OLI_Picture_Info {
  char name[OLI_PICTURE_NAME_SIZE];  // "???"
  int value_1;                       // 0
  int value_2;                       // 0
  int value_3;                       // 300
  double real_1;                     // 0
  double real_2;                     // 0
};

constexpr int OLI_MAX_TAB_STOPS = 100;

// File name of the picture-information tool in the EXEC folder.
extern const char* oli_picture_info_tool;

// ---- paragraph text
// Formats the text (at most 999 characters; a longer one is refused and
// nothing is written) and appends it to the current paragraph.
int Print_OLI_Text(std::FILE* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Closes the open paragraph block and returns the writer to idle with the
// default format; -1 when no block was open (the writer is reset all the same).
int End_OLI_Paragraph(std::FILE* out);
// Current format := defaults, no tab stops, and the next text starts a new
// format section. Returns the (default) current format.
const OLI_Para_Format* Reset_OLI_Para_Format(void);
// Adds to the current format's spacing; returns the previous writer state.
int Add_OLI_Para_Spacing(double value);
// The next end record carries bit 0x2000; returns the previous state.
int Set_OLI_Para_End_Flag(void);

// ---- setters and getters of the current format (setters return the
// previous writer state unless stated)
int Set_OLI_Para_Format_Code(int code);  // returns code
int Get_OLI_Para_Format_Code(void);
int Set_OLI_Para_Extra_Value(double value);
double Get_OLI_Para_Extra_Value(void);
int Set_OLI_Para_Line_Factor(double value);
double Get_OLI_Para_Line_Factor(void);
int Set_OLI_Para_Indent_1(double value);
double Get_OLI_Para_Indent_1(void);
int Set_OLI_Para_Indent_2(double value);
double Get_OLI_Para_Indent_2(void);
// Takes bits 0x8, 0x80 and 0x100 from bits, keeps all others; returns the
// new flags.
int Set_OLI_Para_Flag_Bits(int bits);
// count > 0 with positions: stores min(count, 100) stops, each with its own
// unit flags or the common ones, and returns the stored count; otherwise
// removes the stops and returns the old count (0: nothing changed).
int Set_OLI_Para_Tabs(int unit_flags, const int* stop_unit_flags, const double* positions,
                      int count);
// A value above 0 stores one interval; otherwise removes the stops.
int Set_OLI_Para_Tab_Interval(int unit_flags, double value);
int Clear_OLI_Para_Tabs(void);  // returns the previous count

// ---- low-level records
int Write_OLI_Para_Format(std::FILE* out, const OLI_Para_Format* format, int with_keyword);
int Open_OLI_Para_Block(std::FILE* out, const OLI_Para_Format* format);
int Write_OLI_Para_End(std::FILE* out, const OLI_Para_End* end, int last);
int Write_OLI_Para_Change(std::FILE* out, const OLI_Para_End* end, const OLI_Para_Format* format);
int Write_OLI_Para_Last_End(std::FILE* out, const OLI_Para_End* end);
int Write_OLI_End_Of_Text(std::FILE* out);
int Write_OLI_List_End(std::FILE* out);
int Write_OLI_Zero_Line(std::FILE* out);
// These three return 1 on success and 0 on failure.
int Write_OLI_Tab_List(std::FILE* out, int unit_flags, const int* stop_unit_flags,
                       const double* positions, int count);
int Write_OLI_Tab_Interval(std::FILE* out, int unit_flags, double value);
int Write_Current_Tab_Stops(std::FILE* out, void* user_data);

// ---- graphic blocks and pictures
int Write_OLI_Grafic_Block(std::FILE* out, const OLI_Grafic_Frame* frame);
int Write_OLI_Picture(std::FILE* out, double width, double height, const char* path,
                      const OLI_Picture_Options* options);
// These three return 1 on success and 0 on failure.
int Write_OLI_Picture_Info(std::FILE* out, const OLI_Picture_Info* info);
int Read_OLI_Picture_Info(std::FILE* in, OLI_Picture_Info* info);
// Runs the picture-information tool on the picture and reads its record.
int Get_Picture_Info(const char* path, OLI_Picture_Info* info);

// Defaults of the records (each returns its argument).
OLI_Para_Format* Init_OLI_Para_Format(OLI_Para_Format* format);
OLI_Grafic_Frame* Init_OLI_Grafic_Frame(OLI_Grafic_Frame* frame);
OLI_Picture_Options* Init_OLI_Picture_Options(OLI_Picture_Options* options);
OLI_Picture_Info* Init_OLI_Picture_Info(OLI_Picture_Info* info);
