// The calculate-and-print driver and the listing services around it: the
// listing opener, the page header and the error-table files.
#include "calc/calc_print.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "calc/calc_100.h"
#include "calc/druck_100.h"
#include "calc/listing_blocks.h"
#include "calc/oli_listing.h"
#include "common/file_calls.h"
#include "common/process_services.h"
#include "common/work_files.h"
#include "model/model_100.h"
#include "model/module_run.h"
#include "nad/nad_active.h"
#include "nad/standard_names.h"
#include "nad_pages/ec6_print.h"
#include "platform/kav_env.h"
#include "platform/kav_oli.h"
#include "platform/kav_win.h"

namespace {

constexpr const char* kTableHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

const char* text_or_empty(const char* text) { return text ? text : ""; }

// Product folder of the running application, holding its VERSION file.
const char* product_folder(void) {
  switch (CurOb_Application_Number()) {
    case 101: return "Q7-KLW01";
    case 100: return "Q7-TORVA";
    case 58: return "Q7-QRN58";
    case 56: return "Q7-QRN56";
    default: return "Q7-KREMO";
  }
}

void write_block(std::FILE* listing, OLI_Block_Writer writer, void* user_data) {
  std::fputs(kTableHead, listing);
  writer(listing, user_data);
  std::fputs("#END_OF_TEXT\n", listing);
}

// The header hands the model to its block writers as user data.
int wall_dimensions_block(std::FILE* listing, void* model) {
  return Print_Wall_Dimensions(listing, static_cast<Wall_Model*>(model));
}
int material_data_block(std::FILE* listing, void* model) {
  return Print_Material_Data(listing, static_cast<Wall_Model*>(model));
}
int design_values_block(std::FILE* listing, void* model) {
  Print_Design_Values(listing, static_cast<Wall_Model*>(model));
  return 1;
}

// "nach ..." below the title; kept from the last call for any other code.
char subtitle_text[256];

void fill_subtitle(int standard) {
  if (standard == 0) {
    std::snprintf(subtitle_text, sizeof subtitle_text, "nach %s", Get_Standard_Name(9, 1, 0));
  } else if (standard == 1) {
    char name[128];
    std::snprintf(name, sizeof name, "%s", Get_Standard_Name(22, 1, 0));
    std::snprintf(subtitle_text, sizeof subtitle_text, "nach %s, NA: %s", name,
                  text_or_empty(Get_Active_NAD_Print_Name()));
  }
}

void write_regulations(std::FILE* listing, int standard) {
  OLI_setBookmark(listing, 0, "Vorschriften");
  std::fputs("#SHOWTABLE\n1 0 0\n Vorschriften\n0 0 -1 -1\n", listing);
  const char* lines[8] = {};
  int count = Get_Standard_Bibliography(standard == 1 ? 22 : 9, lines);
  for (int i = 0; i < count && i < 8; ++i) std::fprintf(listing, " %s\n", text_or_empty(lines[i]));
  std::fputs("#END_OF_TEXT\n", listing);
}

char listing_failure[120];

// In refresh mode nobody sees a box: one line on standard error says why
// (an interrupted run says so itself); the sheets show the reason in a box
// (Listing_Write_Failure).
void report_unwritten_listing(int error) {
  std::snprintf(listing_failure, sizeof listing_failure, "Liste nicht schreibbar (%s)", File_Error_Text(error));
  if (!refresh_mode || Break_Signal_Caught()) return;
  const char* path = Get_Work_File_Path(oli_file_name);
  std::fprintf(stderr, "%s: Schreibfehler: %s\n", path ? path : oli_file_name, listing_failure);
}

// The error table or the log of one calculation: its work file, or when
// that cannot be created, a table in memory, so that the listing still shows
// what the calculation wrote. The file stays open from the calculation to
// the copy into the listing: it is never looked up by its name again.
struct Work_Table {
  const char* name = nullptr;
  std::FILE* file = nullptr;
  bool in_memory = false;
  char* memory = nullptr;
  std::size_t size = 0;
  int error = 0;  // the first failed write, read or close; the listing fails then
};

void open_work_table(Work_Table* table, const char* name) {
  table->name = name;
  table->file = Open_Error_Table_File(name);
  if (table->file) return;
  table->file = open_memstream(&table->memory, &table->size);
  if (!table->file) return;
  table->in_memory = true;
  std::fputs(kTableHead, table->file);
}

// Whether all that was written into the table is there.
void check_work_table(Work_Table* table) {
  if (!table->file || table->error) return;
  std::fflush(table->file);
  table->error = Checked_Stream_Error(table->file);
}

void copy_work_table(std::FILE* listing, Work_Table* table) {
  check_work_table(table);
  if (!table->file || table->error) return;
  if (table->in_memory) {
    std::fwrite(table->memory, 1, table->size, listing);
    std::fputs("#END_OF_TEXT\n", listing);
    return;
  }
  // A table that cannot be read back whole would leave a hole in the listing.
  if (Copy_Table_File(listing, table->file) != 0) table->error = Checked_Stream_Error(table->file);
}

// Closes the table; its error, 0 when every write and the close succeeded.
// A table file that was not written whole is removed: it would pass for the
// calculation's.
int close_work_table(Work_Table* table) {
  if (table->file) {
    check_work_table(table);
    int closed = Close_Checked_Stream(table->file);
    if (!table->error) table->error = closed;
    if (table->error && !table->in_memory) Remove_Work_File(table->name);
  }
  std::free(table->memory);
  int error = table->error;
  *table = Work_Table();
  return error;
}

// The results part of the listing; 0, or the error of a table that did not
// hold what the calculation wrote.
int write_results(std::FILE* listing, Wall_Model* model, int failed, Work_Table* errors,
                  Work_Table* log) {
  if (failed)
    copy_work_table(listing, errors);
  else if (log->file)
    copy_work_table(listing, log);
  else
    Print_Results_Summary(listing, model);
  int error = close_work_table(log);
  int errors_closed = close_work_table(errors);
  return error ? error : errors_closed;
}

// The new listing, replacing the old one when it is closed whole.
File_Replacement listing_replacement = {};

// Ends the new listing: in place when every write, the flush to disk, the
// close and the rename succeeded, no table failed (table_error 0) and no
// break came before the rename; else neither it nor the old listing stays.
// 0 or 1, *error why.
int finish_listing(std::FILE* listing, int table_error, int* error) {
  if (error) *error = 0;
  if (!listing || listing != listing_replacement.file) return 1;
  // An interrupted run publishes nothing, however far it got (the
  // replacement asks for a break up to the rename).
  if (End_File_Replacement(&listing_replacement, !table_error) == 0) return 0;
  int why = table_error ? table_error : errno;
  // The old listing belongs to another model: none is better than that.
  Remove_Work_File(oli_file_name);
  if (error) *error = why;
  return 1;
}

}  // namespace

// ---- listing and plot file

std::FILE* Open_OLI_File(const char* number, const char* title, int continue_page) {
  // One listing at a time: one still open is given up first.
  if (listing_replacement.file) End_File_Replacement(&listing_replacement, 0);
  std::FILE* listing = Begin_Work_File_Replacement(&listing_replacement, oli_file_name, lst_file_name);
  if (!listing) return nullptr;
  number = text_or_empty(number);
  title = text_or_empty(title);
  if (!continue_page) std::fputs("#NEWPAGE\n", listing);
  OLI_setFlags(listing, 896);
  OLI_setLayout(listing, 4113);
  std::fputs("#CONTENTS\n", listing);
  if (*number) {
    std::fprintf(listing, " POS. %s", number);
    if (*title) std::fprintf(listing, ": %s", title);
  } else if (*title) {
    std::fprintf(listing, " %s", title);
  }
  std::fputs(" \n", listing);
  return listing;
}

int Close_OLI_File(std::FILE* listing, int* error) { return finish_listing(listing, 0, error); }

std::FILE* Open_OLI_File_Simple(const char* number, const char* title, int continue_page) {
  std::FILE* listing = Open_Work_File(oli_file_name, "w");
  if (!listing) return nullptr;
  if (!continue_page) std::fputs("#NEWPAGE\n", listing);
  OLI_setLayout(listing, 4115);
  std::fprintf(listing, "#CONTENTS\n POS. %s: %s\n", text_or_empty(number), text_or_empty(title));
  return listing;
}

std::FILE* Open_Plot_File(void) { return KAV_fopen(spf_file_name, "w"); }

// ---- page header

OLI_Header_Layout* Init_OLI_Header_Layout(OLI_Header_Layout* layout) {
  if (!layout) return layout;
  *layout = OLI_Header_Layout{};
  layout->symbol_number = -1;
  layout->continue_after_header = 1;
  return layout;
}

int Write_OLI_Page_Header(std::FILE* listing, const OLI_Header_Layout* layout) {
  OLI_Header_Layout defaults;
  if (!layout) layout = Init_OLI_Header_Layout(&defaults);
  const char* version = Read_Program_Version(product_folder());
  OLI_setYPositionCM(listing, 4, 0.0f);
  OLI_setMarginsCM(listing, 1, 0.0f, 0.0f);
  OLI_reserveSpaceCM(listing, 6.0f);
  OLI_setFlags(listing, 896);
  if (version) {
    OLI_storeYPosition(listing, 1);
    OLI_setMarginsCM(listing, 1, 13.0f, 0.0f);
    std::fprintf(listing, "%s ╬S%s\n#END_OF_TEXT\n", kTableHead, version);
    OLI_restoreYPosition(listing, 1);
    OLI_setMarginsCM(listing, 1, 0.0f, 0.0f);
  }
  std::fprintf(listing, "#SHOWTABLE\n1 1 0\n %s\n %s\n0 0 -1 -1\n#END_OF_TEXT\n",
               text_or_empty(layout->title), text_or_empty(layout->subtitle));
  OLI_setYPositionCM(listing, 1, static_cast<float>(layout->y_position));
  OLI_storeYPosition(listing, 0);
  if (layout->symbol_number < 0) {
    OLI_setMarginsCM(listing, 1, static_cast<float>(layout->symbol_width), 0.0f);
  } else {
    OLI_resetMaxMargin(listing);
    std::fprintf(listing, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 %.1f 0 %.1f\n", layout->symbol_width,
                 layout->symbol_height);
    std::fprintf(listing, "27 0.0 %.1f %%FONT%%\\QRN_%03d.OCM\n", layout->symbol_height,
                 layout->symbol_number);
    if (layout->second_symbol_name)
      std::fprintf(listing, "27 %.1f %.1f %%FONT%%\\%s.OCM\n", 0.75 * layout->symbol_width,
                   layout->symbol_height, layout->second_symbol_name);
    std::fputs("-1\n", listing);
  }
  struct {
    const char* text;
    const char* form;
  } materials[] = {{layout->reinforcement_text_1, " Bewehrung %s\n"},
                   {layout->reinforcement_text_2, " Bewehrung %s\n"},
                   {layout->concrete_text, " Beton %s\n"},
                   {layout->material_safety_text, " Materialsicherheit %s\n"},
                   {layout->exposure_class_text, " Expositionsklasse %s\n"}};
  int present = 0;
  for (const auto& m : materials) present += m.text != nullptr;
  std::fprintf(listing, "#SHOWTABLE\n0 %d 0\n", present);
  for (const auto& m : materials)
    if (m.text) std::fprintf(listing, m.form, m.text);
  std::fputs("0 0 -1 -1\n#END_OF_TEXT\n", listing);
  if (layout->first_block) {
    OLI_restoreYPosition(listing, 0);
    OLI_setMarginsChar(listing, 0x80001, 1.0f, 0, 0, 0);
    if (layout->second_block) OLI_resetMaxMargin(listing);
    write_block(listing, layout->first_block, layout->user_data);
  }
  if (layout->second_block) {
    OLI_restoreYPosition(listing, 0);
    OLI_setMarginsChar(listing, 0x80001, 1.0f, 0, 0, 0);
    OLI_setFlags(listing, 640);
    write_block(listing, layout->second_block, layout->user_data);
    OLI_setFlags(listing, 896);
  }
  OLI_setYPositionCM(listing, 4, 0.0f);
  OLI_setMarginsCM(listing, 1, 0.0f, 0.0f);
  if (!layout->continue_after_header) return 0;
  if (layout->heading) {
    OLI_reserveSpaceCM(listing, 3.5f);
    std::fprintf(listing, "#SHOWTABLE\n1 0 0\n %s", layout->heading);
    if (!layout->third_block) return 1;
    std::fputs("\n0 0 -1 -1\n", listing);
  } else {
    if (!layout->third_block) return 1;
    std::fputs("#SHOWTABLE\n0 0 0\n\n0 0 -1 -1\n", listing);
  }
  layout->third_block(listing, layout->user_data);
  std::fputs("#END_OF_TEXT\n", listing);
  return 1;
}

// ---- error-table files

std::FILE* Open_Error_Table_File(const char* name) {
  std::FILE* table = Create_Work_File(name, "w+");
  if (table) std::fputs(kTableHead, table);
  return table;
}

int Copy_Table_File(std::FILE* to, std::FILE* from) {
  if (!to || !from) return 1;
  if (std::fseek(from, 0, SEEK_SET) != 0) return 1;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, from)) > 0) std::fwrite(buffer, 1, count, to);
  std::fputs("#END_OF_TEXT\n", to);
  return std::ferror(from) ? 1 : 0;
}

int Close_Table_File_Block(std::FILE* table) {
  if (!table) return 1;
  // A file opened for update starts at its beginning: the closing line
  // belongs behind the lines already written, not over the table head.
  if (std::fseek(table, 0, SEEK_END) != 0) return 1;
  return std::fputs("#END_OF_TEXT\n", table) < 0 ? 1 : 0;
}

int Add_Error_Table_Line(std::FILE* table, int value, const char* text) {
  if (table) std::fprintf(table, " %s\n", text_or_empty(text));
  return value;
}

int Copy_Error_File_With_Notice(std::FILE* to, std::FILE* from) {
  if (!to) return 1;
  std::fputs(" ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n", to);
  if (from) Copy_Table_File(to, from);
  return 0;
}

void Show_Message_Line(const char* text) {
  Init_Message();
  Fill_Message(text_or_empty(text));
  Draw_Message();
}

int Scan_Quoted_Text(std::FILE* file, char* buffer) {
  if (!file || !buffer) return 1;
  return std::fscanf(file, " \xAE%100[^\xAF]\xAF", buffer) == 1 ? 0 : 1;
}

int Write_Quoted_Text_Line(std::FILE* file, const char* text) {
  if (!file || !text) return 1;
  return std::fprintf(file, "\xAE%s\xAF\n", text) < 0 ? 1 : 0;
}

// ---- material lines and picture of other programs

namespace {

// Lightweight concrete classes 5 .. 17 of the class table.
const char* const lightweight_class_names[13] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88"};

constexpr int kFreeConcreteClass = 30;
constexpr int kFreeSteelClass = 13;
constexpr const char* kOwnMaterialData = " (Materialdaten s.u.)";

void append(char* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append(char* out, const char* format, ...) {
  std::size_t used = std::strlen(out);
  if (used + 1 >= static_cast<std::size_t>(RC_MATERIAL_TEXT_SIZE)) return;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(out + used, RC_MATERIAL_TEXT_SIZE - used, format, arguments);
  va_end(arguments);
}

void steel_line(char* out, const Steel_Class_Entry& steel, const char* label) {
  append(out, label, steel.name);
  if (steel.class_index == kFreeSteelClass) append(out, "%s", kOwnMaterialData);
}

}  // namespace

void Format_RC_Material_Lines(const RC_Section_Description* section, int two_layers,
                              int with_density, int with_safety, char* concrete_out,
                              char* bottom_out, char* top_out, char* safety_out,
                              char* exposure_out) {
  for (char* out : {concrete_out, bottom_out, top_out, safety_out, exposure_out})
    if (out) out[0] = '\0';
  if (!section) return;
  const RC_Section_Description& s = *section;
  // The names are the entries' own: cut at their field's end.
  char concrete_name[sizeof s.concrete.name + 1] = {};
  std::memcpy(concrete_name, s.concrete.name, sizeof s.concrete.name);
  if (concrete_out) {
    int index = s.concrete.class_index;
    if (s.design && index >= 5 && index <= 17 && s.concrete.lightweight) {
      append(concrete_out, "%s (Leichtbeton)", lightweight_class_names[index - 5]);
    } else {
      append(concrete_out, "%s", concrete_name);
      if (index == kFreeConcreteClass) append(concrete_out, "%s", kOwnMaterialData);
    }
    bool plain = !s.further_flags[0] && !s.further_flags[1] && !s.further_flags[2];
    if (s.design && plain && with_density) append(concrete_out, ", ║ = %.2lf", s.concrete.density);
  }
  Steel_Class_Entry bottom = s.steel[0], top = s.steel[1];
  bottom.name[sizeof bottom.name - 1] = '\0';
  top.name[sizeof top.name - 1] = '\0';
  if (bottom_out) steel_line(bottom_out, bottom, two_layers ? " unten:%s" : "%s");
  if (top_out && two_layers) steel_line(top_out, top, " oben: %s");
  if (safety_out && with_safety && s.design) {
    bool steel_asked = bottom_out || top_out;
    if (steel_asked) append(safety_out, " %s╬\\s╬r = %.2f", "└", s.steel_factor);
    if (concrete_out) {
      if (steel_asked) append(safety_out, ",");
      append(safety_out, " %s╬\\c╬r = %.2f", "└", s.concrete_factor);
    }
  }
  if (exposure_out && s.design && s.exposure_class > 0 && s.exposure_class_names &&
      s.exposure_class_names[s.exposure_class])
    append(exposure_out, " %s", s.exposure_class_names[s.exposure_class]);
}

void Draw_Private_Bitmap(const char* name, int x, int y) {
  if (!name) return;
  char file[LONG_NAME_SIZE + 8], path[2 * LONG_NAME_SIZE + 16];
  std::snprintf(file, sizeof file, "%s.BMP", name);
  std::snprintf(path, sizeof path, "%s/%s", private_data_path, file);
  char mapped[4096];
  bool bitmap = Map_Platform_Path(path, mapped, sizeof mapped) && access(mapped, F_OK) == 0;
  pxFgc(Nearest_Color_Index(235, 245, 225));
  pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
  if (bitmap) {
    pxDrawTransparentDIB(file, 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
  } else {
    std::snprintf(file, sizeof file, "%s.RPC", name);
    Draw_RPC_File(file, x, y);
  }
  pxFgc(Nearest_Color_Index(170, 170, 170));
  pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name);
}

// ---- the driver

const char* Listing_Write_Failure(void) { return listing_failure; }

namespace {

int calculate_and_print(Wall_Model* model, int error_only) {
  listing_failure[0] = '\0';
  Work_Table log, errors;
  if (model->print_control.results_mode == 1) open_work_table(&log, erg_file_name);
  open_work_table(&errors, err_file_name);
  int failed = Calculate_Masonry_Wall(model, errors.file, log.file);
  check_work_table(&log);
  check_work_table(&errors);
  if (failed && error_only) {
    if (errors.file && !errors.in_memory && !errors.error && Close_Table_File_Block(errors.file) != 0)
      errors.error = Checked_Stream_Error(errors.file);
    close_work_table(&errors);
    close_work_table(&log);
    return 1;
  }
  std::FILE* listing = Open_OLI_File(position_number, position_title, 1);
  if (!listing) {
    int why = errno;
    close_work_table(&errors);
    close_work_table(&log);
    Remove_Work_File(oli_file_name);
    report_unwritten_listing(why);
    return 1;
  }
  fill_subtitle(model->standard);
  Print_Preliminary_Remarks(listing, model->remarks);

  const Print_Control_Settings& pc = model->print_control;
  OLI_Header_Layout layout;
  Init_OLI_Header_Layout(&layout);
  layout.title = "Mauerwerksbemessung";
  layout.subtitle = subtitle_text;
  if (pc.wall_dimensions || pc.check_parameters || pc.material_data)
    layout.symbol_number = model->element_type == 1 ? 101 : 100;
  layout.symbol_width = layout.symbol_height = 3.0;
  layout.y_position = -0.6;
  layout.user_data = model;
  if (pc.wall_dimensions || pc.check_parameters) layout.first_block = wall_dimensions_block;
  if (pc.material_data) layout.second_block = material_data_block;
  if (pc.design_values) layout.third_block = design_values_block;
  Write_OLI_Page_Header(listing, &layout);

  // A log or error table that did not hold all the calculation wrote fails
  // the listing: a hole in it, or a missing reason, would pass for complete.
  int table_error = write_results(listing, model, failed, &errors, &log);

  if (model->standard == 1 && pc.annex_parameters) {
    OLI_setBookmark(listing, 0, "Parameter des nationalen Anhangs");
    Print_EC6_Parameters(listing);
  }
  if (pc.regulations) write_regulations(listing, model->standard);
  int why = 0;
  if (finish_listing(listing, table_error, &why) != 0) {
    report_unwritten_listing(why);
    return 1;
  }
  return 0;
}

}  // namespace

int Calculate_And_Print(Wall_Model* model, int error_only) {
  // Nested in the run's own lock; alone (the main sheet's buttons) it keeps
  // a refresh of the component from writing at the same time.
  Lock_Work_Files(lock_file_name);
  int result = calculate_and_print(model, error_only);
  Unlock_Work_Files();
  return result;
}
