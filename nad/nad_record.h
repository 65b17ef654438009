// A national-annex parameter set (NAD) and its file "NAD/Version 1".
//
// File layout (code page 850, a blank before every number):
//   "NAD/Version 1\n\n"
//   " %d «%s» %d\n"                 flag index, name, variant
//   "\n\n#EC0\n" EC0 block, then "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"
// Readers find a section by its keyword line from the start of the file, so
// the order does not matter and missing sections keep the caller's values.
// Sections of other programs or later versions are kept verbatim in the
// record and written back unchanged. The EC1 tables are not in this file
// (see nad_ec1.h); the record owns them, so a record copied by value shares
// them with its original.
#pragma once
#include <cstdio>

#include "nad/nad_ec0_ec5.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec2.h"
#include "nad/nad_parts.h"

constexpr int NAD_NAME_SIZE = 28;          // 27 characters and the terminator
constexpr int NAD_MAX_FLAG_INDEX = 99;     // highest flag number accepted from a file
constexpr int NAD_KEPT_SECTION_COUNT = 16;
constexpr int NAD_KEPT_LINE_SIZE = 128;
constexpr int NAD_KEPT_TEXT_SIZE = 65536;

// Text of sections that the store does not interpret: the keyword line (no
// line end) and the section body as it stood between that line and the
// separator "\n\n" in front of the next section (or the end of the file).
struct NAD_Kept_Section {
  char keyword_line[NAD_KEPT_LINE_SIZE];
  int offset;  // into NAD_Kept_Sections::text
  int length;
};

struct NAD_Kept_Sections {
  int count;
  int overflow;  // 1: a section did not fit (or its keyword line holds a zero byte); the
                 // record must not be saved over its file
  int used;
  NAD_Kept_Section sections[NAD_KEPT_SECTION_COUNT];
  char text[NAD_KEPT_TEXT_SIZE];
};

struct NAD_Record {
  int flag_index;    // flag picture of the set; negative: no set applied yet
  int user_defined;  // 1 when loaded from the user's folder NADS
  int variant;       // rule variant (0 recommended values, 1 German annex)
  char name[NAD_NAME_SIZE];
  EC0_Parameters ec0;
  EC1_Table_Set ec1;
  EC2_Parameters ec2;
  EC3_Parameters ec3;
  EC5_Parameters ec5;
  EC6_Parameters ec6;
  EC9_Parameters ec9;
  NAD_Kept_Sections kept;
};

// Trace switch of the store (standard output); off in this program.
extern int nad_verbose;

// The head of a set file: the format line, then the flag index, the name
// and the variant.
struct NAD_File_Header {
  int has_format;  // 1 when the file begins with the format line
  int has_flag, flag_index;
  char name[NAD_NAME_SIZE];  // cut to 27 characters and cleaned, as a record keeps it
  int has_variant, variant;
};
// Reads the head from the start of the stream, for the catalogue and the
// set reader alike, so that the catalogue lists a set under the name its
// record gets. Without the format line the first line is passed over and
// the rest read all the same. The stream is left behind the variant.
void Read_NAD_File_Header(std::FILE* f, NAD_File_Header* header);

// Header 19, 0, 0, "EC-Standard", every part at its defaults, nothing kept.
// The EC1 table definitions are the caller's business (Apply_Active_NAD);
// the record must be zeroed or reset before, as its EC1 tables are kept.
void Reset_NAD_Record(NAD_Record* record);

// Writes the whole file; the result of the last write, negative after an error.
int Write_NAD_File(std::FILE* f, const NAD_Record* record);
// Writes the whole file to path (already mapped) through a temporary file
// beside it, which replaces the old file only when every write, the flush
// to disk and the close succeeded (Begin_File_Replacement); a failure leaves
// the old file as it was. 0 success, 1 failure.
int Write_NAD_File_To_Path(const char* path, const NAD_Record* record);
// 1 when the format line was matched (then the header and every section
// present are read), else 0 and the record is unchanged. Sections are
// searched behind the header line only: nothing in the name can be one.
int Read_NAD_File(std::FILE* f, NAD_Record* record);
// file_number > 0: user set "%VEVU%/NADS/<n>.NAD"; 0: built-in set
// "%DATA%/NAD/<stem>.NAD". Reads over the caller's defaults; 1 loaded, 0 not.
int Load_NAD(int file_number, const char* file_stem, NAD_Record* record);

// Why Load_NAD gave 0.
enum NAD_Load_Failure {
  NAD_LOAD_DONE = 0,     // the set was read whole
  NAD_LOAD_NO_PATH,      // DATA or VEVU not set, or the path too long
  NAD_LOAD_NOT_OPENED,   // the file did not open (error says why)
  NAD_LOAD_NOT_READ,     // a read failed (error says why): the record holds part of it
  NAD_LOAD_NOT_A_SET,    // no format line "NAD/Version": nothing was taken from it
};
struct NAD_Load_Status {
  int failure;      // NAD_Load_Failure
  int error;        // errno of the failed open or read, else 0
  int ec6_damaged;  // loaded, but its #EC6 section could not be read whole
  char path[1024];  // the set's file (empty for NAD_LOAD_NO_PATH)
};
// Load_NAD that says why it did not load (status may be null).
int Load_NAD_With_Status(int file_number, const char* file_stem, NAD_Record* record,
                         NAD_Load_Status* status);
// Writes the record as user set n (through a temporary file that replaces
// the old one only when every write succeeded), or removes the set's file
// when the record is null. 0 success, 1 failure (VEVU not set, folder
// missing, write error, or a record holding sections too large to keep).
int Save_User_NAD(int n, const NAD_Record* record);
// Bounded forward search of a block line in a legacy file: 1 found (stream
// behind the line, the number behind the keyword stored when it scans),
// 2 stopped at a line beginning with stop_word, 0 end of file; for 2 and 0
// the stream is set back to where the search began.
int Find_Block_Keyword(std::FILE* f, const char* keyword, const char* stop_word, int* number);
