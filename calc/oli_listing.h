// Services around the listing file: the listing opener with its contents
// entry, the page header with its layout record, the error-table files and
// their copier, and small helpers offered to the other programs of the
// environment.
//
// Table blocks as this subsystem writes them: "#SHOWTABLE\n", a count line
// "k1 k2 k3", exactly k1 + k2 + k3 title lines, a column line ("0 0 -1 -1"
// without column marks), the body lines and "#END_OF_TEXT\n". Title and body
// lines begin with a blank.
#pragma once
#include <cstdio>

#include "material/stbmat.h"

// Writes a block of the page header into its open one-column table.
typedef int (*OLI_Block_Writer)(std::FILE* listing, void* user_data);

// One page header. The texts are not owned; a null text is the empty text.
struct OLI_Header_Layout {
  const char* subtitle;
  const char* title;
  const char* heading;
  int symbol_number;      // symbol drawing QRN_%03d.OCM, -1 none
  double symbol_width;    // cm
  double symbol_height;   // cm
  const char* reinforcement_text_2;
  const char* concrete_text;
  const char* material_safety_text;
  const char* reinforcement_text_1;
  const char* exposure_class_text;
  double y_position;      // vertical move after the title table, cm
  void* user_data;        // handed to the three block writers
  OLI_Block_Writer first_block;
  OLI_Block_Writer second_block;
  OLI_Block_Writer third_block;
  int continue_after_header;  // 0 ends the header after the second block
  const char* second_symbol_name;
};

// Creates the new listing and writes its contents entry: " POS. number:
// title \n" and the shorter forms. continue_page 0 writes a page break
// first. Null when it cannot be created (errno says why). The new listing is
// the work file lst_file_name beside the old one (beside the file it names
// when the listing is a symbolic link, under a name of its own); one listing
// is open at a time. Close_OLI_File puts it in place.
std::FILE* Open_OLI_File(const char* number, const char* title, int continue_page);
// Closes the new listing and, when every write, the flush to disk and the
// close succeeded and no break signal came, renames it over the listing
// oli_file_name (over the file a link there names): 0. Else neither the new
// nor the old listing is left (the old one would describe another model),
// *error (may be null) tells why, and the result is 1.
int Close_OLI_File(std::FILE* listing, int* error);
// The same with layout 4115 and the entry " POS. %s: %s\n" as given.
std::FILE* Open_OLI_File_Simple(const char* number, const char* title, int continue_page);
// The plot file spf_file_name, opened for writing (no component prefix).
std::FILE* Open_Plot_File(void);

OLI_Header_Layout* Init_OLI_Header_Layout(OLI_Header_Layout* layout);
// 0 when continue_after_header is 0, else 1. Without a heading and without a
// third block the header ends with no table open; with a heading but no
// third block the heading's table is left open for the caller.
int Write_OLI_Page_Header(std::FILE* listing, const OLI_Header_Layout* layout);

// Work file opened "w+" with the table head "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
// null when it cannot be created.
std::FILE* Open_Error_Table_File(const char* name);
// Rewinds from, copies it whole into to and appends "#END_OF_TEXT\n";
// 1 when either is null or from cannot be read to its end.
int Copy_Table_File(std::FILE* to, std::FILE* from);
// " text\n" into the table when it is given; returns value.
int Add_Error_Table_Line(std::FILE* table, int value, const char* text);
// Closes the table open in to with a notice line, then copies from (when
// given) with its own closing line. 1 when to is null.
int Copy_Error_File_With_Notice(std::FILE* to, std::FILE* from);
// Appends "#END_OF_TEXT\n" at the end of a table file opened for update,
// whatever its current position.
int Close_Table_File_Block(std::FILE* table);


// A message box with one line.
void Show_Message_Line(const char* text);
// A quoted string of at most 100 bytes into buffer (101 bytes); 0 when one
// was read, 1 otherwise.
int Scan_Quoted_Text(std::FILE* file, char* buffer);
// "«text»\n"; 0 success, 1 failure.
int Write_Quoted_Text_Line(std::FILE* file, const char* text);

// A reinforced-concrete section as a program of that kind describes it for
// the material lines of its page header.
struct RC_Section_Description {
  int design;                 // the material is designed (texts of classes, factors)
  int further_flags[3];       // any of them set: no density in the concrete line
  int exposure_class;         // index into exposure_class_names; 0 none
  double concrete_factor;     // gamma_c
  double steel_factor;        // gamma_s
  Concrete_Class_Entry concrete;
  Steel_Class_Entry steel[2];  // bottom, top reinforcement
  const char* const* exposure_class_names;  // by index; may be null
};

// Room of each text Format_RC_Material_Lines writes.
constexpr int RC_MATERIAL_TEXT_SIZE = 128;

// The five material texts of an OLI_Header_Layout for a reinforced-concrete
// program: concrete, bottom and top reinforcement, safety factors, exposure
// class. Each output (RC_MATERIAL_TEXT_SIZE bytes) may be null and is emptied
// first; the ones asked for decide the safety-factor text.
void Format_RC_Material_Lines(const RC_Section_Description* section, int two_layers,
                              int with_density, int with_safety, char* concrete_out,
                              char* bottom_out, char* top_out, char* safety_out,
                              char* exposure_out);

// A picture of the private data folder on the full screen: name.BMP when it
// is there, else the drawing name.RPC at (x, y); the name in the lower right
// corner.
void Draw_Private_Bitmap(const char* name, int x, int y);
