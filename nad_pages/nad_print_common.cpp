// The skeleton shared by the national-annex print-outs.
#include "nad_pages/nad_print_common.h"

#include <cstring>

#include "nad/applications.h"
#include "nad/nad_active.h"
#include "nad/standard_names.h"

const char NAD_PARAMETER_TITLE[] = "Ausgewählte Bemessungsparameter des nationalen Anhangs";

namespace {

const char* active_name() {
  const char* name = Get_Active_NAD_Name();
  return name ? name : "";
}

}  // namespace

void Write_NAD_Title_Table(std::FILE* out, const char* title) {
  std::fputs("#SHOWTABLE\n1 1 0\n", out);
  std::fprintf(out, " %s\n", title);
  // A set whose file could not be read is not shown as if it had been.
  std::fprintf(out, " %s%s\n", active_name(), Is_Active_NAD_Unread() ? NAD_UNREAD_MARK : "");
  std::fputs("0 0 -1 -1\n", out);
  std::fputs("#END_OF_TEXT\n", out);
}

void Write_NAD_Standard_Table(std::FILE* out, unsigned int code, int with_annex) {
  std::fputs("#SHOWTABLE\n0 0 1\n", out);
  if (with_annex) {
    std::fprintf(out, " %s", Get_Standard_Name(code, 0, 0));
    std::fprintf(out, ", NA %s", active_name());
    std::fputs("\n", out);
  } else {
    std::fprintf(out, " %s\n", Get_Standard_Name(code, 0, 0));
  }
  std::fputs("0 0 -1 -1\n", out);
  std::fputs("#END_OF_TEXT\n", out);
}

void Write_NAD_Parameter_Table_Head(std::FILE* out) {
  std::fputs("#SHOWTABLE\n0 0 0\n", out);
  std::fputs("1 0 -1 -1 2\n 12 42\n", out);
  std::fputs(" Kapitel      Wert                          Bedeutung\n", out);
}

void Format_NAD_Gamma_Symbol(const char* index, char* buffer, std::size_t size) {
  if (!buffer || size == 0) return;
  std::snprintf(buffer, size, "%c%s%.6s%s", NAD_SYMBOL_GAMMA, NAD_ESCAPE_SUBSCRIPT,
                index ? index : "", NAD_ESCAPE_NORMAL);
  std::size_t length = std::strlen(buffer);
  while (length < 11 && length + 1 < size) buffer[length++] = ' ';
  buffer[length] = '\0';
}

int Write_NAD_Factor_Row(std::FILE* out, const char* index, double value, const char* meaning) {
  char symbol[16];
  Format_NAD_Gamma_Symbol(index, symbol, sizeof symbol);
  return std::fprintf(out, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value,
                      meaning ? meaning : "");
}

int Set_NAD_Rule_Flags(int eurocode, int* flags, int count) {
  Set_All_NAD_Flags(flags, count, 0);
  // A page may be built before any accessor of the store read the catalogue.
  Read_Application_Catalogue();
  if (!Get_NAD_Filter_State()) return 0;
  for (int k = 0; k < count; ++k) flags[k] = Is_NAD_Rule_Shown(static_cast<unsigned int>(eurocode), k);
  return 1;
}

void Set_All_NAD_Flags(int* flags, int count, int value) {
  for (int k = 0; k < count; ++k) flags[k] = value;
}
