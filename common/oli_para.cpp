#include "common/oli_para.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "common/process_services.h"
#include "common/text_tools.h"
#include "common/work_files.h"
#include "platform/kav_env.h"

const char* oli_picture_info_tool = "OLIPicInfo";

namespace {

constexpr int kTextLimit = 1000;  // formatted text with its terminator

struct Tab_Stop {
  int unit_flags;
  double position;
};

struct Para_Writer {
  int state;  // 0 unused, 1 idle, 2 block open at a line start, 3 block open mid-line
  OLI_Para_Format current;
  OLI_Para_Format written;  // the format as it was last written
  int changes;
  int written_changes;
  Tab_Stop tabs[OLI_MAX_TAB_STOPS];
  int tab_count;  // -1: one interval in tabs[0]
};

Para_Writer writer;

// Records go through the fprintf entry of the stdio table the window library
// holds, so that both sides write the same stream the same way.
int emit(std::FILE* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
int emit(std::FILE* out, const char* format, ...) {
  if (!out) return -1;
  char buffer[kTextLimit + 64];
  va_list args;
  va_start(args, format);
  int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (length < 0 || length >= static_cast<int>(sizeof buffer)) return -1;
  const Stdio_Functions* table = static_cast<const Stdio_Functions*>(KAVGetStdioFctPtr());
  int result = table && table->fprintf ? table->fprintf(out, "%s", buffer)
                                       : std::fputs(buffer, out);
  return result < 0 ? -1 : 0;
}

int unit_code(int unit_flags) {
  if (unit_flags & 0x2) return 2;
  if (unit_flags & 0x1) return 1;
  return 4;
}

void set_up(void) {
  writer.state = 1;
  Init_OLI_Para_Format(&writer.current);
  Init_OLI_Para_Format(&writer.written);
  writer.tab_count = 0;
  writer.changes = writer.written_changes = 0;
}

void set_up_if_unused(void) {
  if (writer.state == 0) set_up();
}

void to_defaults(void) {
  Init_OLI_Para_Format(&writer.current);
  writer.tab_count = 0;
  ++writer.changes;
}

void tabs_changed(void) {
  ++writer.changes;
  writer.current.tab_writer = Write_Current_Tab_Stops;
}

bool same_format(const OLI_Para_Format& a, const OLI_Para_Format& b) {
  return a.flags == b.flags && a.head_writer_1 == b.head_writer_1 &&
         a.head_writer_2 == b.head_writer_2 && a.format_code == b.format_code &&
         a.spacing == b.spacing && a.spacing_units == b.spacing_units &&
         a.extra_value == b.extra_value && a.extra_units == b.extra_units &&
         a.indent_1 == b.indent_1 && a.indent_1_units == b.indent_1_units &&
         a.indent_2 == b.indent_2 && a.indent_2_units == b.indent_2_units &&
         a.line_factor == b.line_factor && a.pair[0] == b.pair[0] && a.pair[1] == b.pair[1] &&
         a.tab_writer == b.tab_writer && a.user_data == b.user_data;
}

// The end record that closes a section of the writer's paragraph.
OLI_Para_End writer_end_record(void) {
  OLI_Para_End end{0, 0.0, 2};
  int base = (writer.current.flags & 0x80) && (writer.written.flags & 0x80) ? 0x100 : 0;
  if (writer.current.spacing != 0.0) {
    end.flags = base | 0x1000;
    end.value = writer.current.spacing;
  } else {
    end.flags = base;
  }
  if (writer.written.flags & 0x2000) end.flags |= 0x2000;
  return end;
}

int write_record_head(std::FILE* out, OLI_Record_Writer head, void* user_data) {
  if (head) return head(out, user_data) ? 0 : -1;
  return emit(out, "0 0 0\n");
}

}  // namespace

OLI_Para_Format* Init_OLI_Para_Format(OLI_Para_Format* f) {
  if (!f) return f;
  *f = OLI_Para_Format{};
  f->format_code = 4;
  f->spacing_units = f->extra_units = f->indent_1_units = f->indent_2_units = 2;
  f->line_factor = 1.0;
  return f;
}

OLI_Grafic_Frame* Init_OLI_Grafic_Frame(OLI_Grafic_Frame* g) {
  if (!g) return g;
  *g = OLI_Grafic_Frame{};
  g->kind = 1;
  g->rect[1] = 10.0;
  g->rect[3] = 5.0;
  g->kind_3_value = 50.0;
  return g;
}

OLI_Picture_Options* Init_OLI_Picture_Options(OLI_Picture_Options* o) {
  if (!o) return o;
  *o = OLI_Picture_Options{0, 300, {1.0, 1.0}, {10.0, 10.0}};
  return o;
}

OLI_Picture_Info* Init_OLI_Picture_Info(OLI_Picture_Info* info) {
  if (!info) return info;
  *info = OLI_Picture_Info{};
  std::strcpy(info->name, "???");
  info->value_3 = 300;
  return info;
}

// ---- low-level records

int Write_OLI_Para_Format(std::FILE* out, const OLI_Para_Format* format, int with_keyword) {
  OLI_Para_Format f;
  if (format)
    f = *format;
  else
    Init_OLI_Para_Format(&f);
  auto set_bit = [&f](int bit, bool on) { f.flags = on ? (f.flags | bit) : (f.flags & ~bit); };
  set_bit(0x1, f.head_writer_1 != nullptr);
  set_bit(0x2, f.head_writer_2 != nullptr);
  set_bit(0x10, f.spacing != 0.0);
  set_bit(0x20, f.indent_1 != 0.0 || f.indent_2 != 0.0);
  set_bit(0x40, f.tab_writer != nullptr);
  set_bit(0x200, f.pair[0] != 0 || f.pair[1] != 0);
  set_bit(0x400, f.line_factor != 1.0);
  set_bit(0x800, f.extra_value != 0.0);
  if (with_keyword && emit(out, "\n#SHOWPARA\n")) return -1;
  if (emit(out, "0x%x\n", f.flags)) return -1;
  if (f.head_writer_1 && !f.head_writer_1(out, f.user_data)) return -1;
  if (f.head_writer_2 && !f.head_writer_2(out, f.user_data)) return -1;
  if (emit(out, "%d\n", f.format_code)) return -1;
  if ((f.flags & 0x10) && emit(out, "%d %.6g\n", unit_code(f.spacing_units), f.spacing)) return -1;
  if ((f.flags & 0x20) && emit(out, "%d %.6g %d %.6g\n", unit_code(f.indent_1_units), f.indent_1,
                               unit_code(f.indent_2_units), f.indent_2))
    return -1;
  if ((f.flags & 0x40) && !f.tab_writer(out, f.user_data)) return -1;
  if ((f.flags & 0x400) && emit(out, "%.6g\n", f.line_factor)) return -1;
  if ((f.flags & 0x800) && emit(out, "%d %.6g\n", unit_code(f.extra_units), f.extra_value))
    return -1;
  if ((f.flags & 0x200) && emit(out, "%d %d\n", f.pair[0], f.pair[1])) return -1;
  return 0;
}

int Open_OLI_Para_Block(std::FILE* out, const OLI_Para_Format* format) {
  return Write_OLI_Para_Format(out, format, 1);
}

int Write_OLI_Para_End(std::FILE* out, const OLI_Para_End* end, int last) {
  OLI_Para_End e = end ? *end : OLI_Para_End{0, 0.0, 2};
  e.flags = e.value != 0.0 ? (e.flags | 0x1000) : (e.flags & ~0x1000);
  e.flags = last ? (e.flags & ~0x4) : (e.flags | 0x4);
  if (emit(out, "0x%x\n", e.flags)) return -1;
  if ((e.flags & 0x1000) && emit(out, "%d %.6g\n", unit_code(e.units), e.value)) return -1;
  if (last && emit(out, "-1\n")) return -1;
  return 0;
}

int Write_OLI_Para_Change(std::FILE* out, const OLI_Para_End* end, const OLI_Para_Format* format) {
  if (Write_OLI_Para_End(out, end, 0)) return -1;
  return Write_OLI_Para_Format(out, format, 0);
}

int Write_OLI_Para_Last_End(std::FILE* out, const OLI_Para_End* end) {
  return Write_OLI_Para_End(out, end, 1);
}

int Write_OLI_End_Of_Text(std::FILE* out) { return emit(out, "#END_OF_TEXT\n"); }
int Write_OLI_List_End(std::FILE* out) { return emit(out, "-1\n"); }
int Write_OLI_Zero_Line(std::FILE* out) { return emit(out, "0\n\n"); }

int Write_OLI_Tab_List(std::FILE* out, int unit_flags, const int* stop_unit_flags,
                       const double* positions, int count) {
  if (count < 0) count = 0;
  if (emit(out, "0x%x %d\n", 0, count)) return 0;
  for (int i = 0; i < count && positions; ++i) {
    int flags = stop_unit_flags ? stop_unit_flags[i] : unit_flags;
    if (emit(out, "%d %.6g\n", unit_code(flags), positions[i])) return 0;
  }
  return 1;
}

int Write_OLI_Tab_Interval(std::FILE* out, int unit_flags, double value) {
  if (emit(out, "0x%x\n", 2)) return 0;
  return emit(out, "%d %.6g\n", unit_code(unit_flags), value) ? 0 : 1;
}

int Write_Current_Tab_Stops(std::FILE* out, void*) {
  if (writer.tab_count == -1)
    return Write_OLI_Tab_Interval(out, writer.tabs[0].unit_flags, writer.tabs[0].position);
  int flags[OLI_MAX_TAB_STOPS];
  double positions[OLI_MAX_TAB_STOPS];
  for (int i = 0; i < writer.tab_count; ++i) {
    flags[i] = writer.tabs[i].unit_flags;
    positions[i] = writer.tabs[i].position;
  }
  return Write_OLI_Tab_List(out, 17, flags, positions, writer.tab_count);
}

// ---- paragraph text

int Print_OLI_Text(std::FILE* out, const char* format, ...) {
  if (!out) return -1;
  char text[kTextLimit];
  va_list args;
  va_start(args, format);
  int length = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (length < 0 || length >= kTextLimit) return -1;
  set_up_if_unused();
  if (writer.state == 1) {
    if (emit(out, "\n#SHOWPARA\n") || Write_OLI_Para_Format(out, &writer.current, 0) ||
        emit(out, "-1\n"))
      return -1;
    writer.current.spacing = 0.0;
    writer.written = writer.current;
    writer.changes = writer.written_changes = 0;
    writer.state = 2;
  } else if (!same_format(writer.current, writer.written) ||
             writer.changes != writer.written_changes) {
    if (writer.state == 3) {
      if (emit(out, "\n")) return -1;
      writer.state = 2;
    }
    OLI_Para_End end = writer_end_record();
    writer.current.spacing = 0.0;
    if (emit(out, "#END_OF_TEXT\n") || Write_OLI_Para_End(out, &end, 0) ||
        Write_OLI_Para_Format(out, &writer.current, 0) || emit(out, "-1\n"))
      return -1;
    writer.written = writer.current;
    writer.written_changes = writer.changes;
  }
  const char* piece = text;
  while (*piece) {
    const char* newline = std::strchr(piece, '\n');
    int piece_length = newline ? static_cast<int>(newline - piece) : static_cast<int>(std::strlen(piece));
    if (writer.state != 3) {
      if (emit(out, " ")) return -1;
      writer.state = 3;
    }
    if (piece_length > 0 && emit(out, "%.*s", piece_length, piece)) return -1;
    if (!newline) break;
    if (emit(out, "\n")) return -1;
    writer.state = 2;
    piece = newline + 1;
  }
  return 0;
}

int End_OLI_Paragraph(std::FILE* out) {
  if (writer.state == 0) {
    set_up();
    return -1;
  }
  int result = -1;
  if (writer.state != 1) {
    if (out) {
      result = 0;
      if (writer.state == 3 && emit(out, "\n")) result = -1;
      if (result == 0) {
        OLI_Para_End end = writer_end_record();
        if (emit(out, "#END_OF_TEXT\n") || Write_OLI_Para_End(out, &end, 1)) result = -1;
      }
    }
  }
  to_defaults();
  writer.state = 1;
  return result;
}

const OLI_Para_Format* Reset_OLI_Para_Format(void) {
  set_up_if_unused();
  to_defaults();
  return &writer.current;
}

int Add_OLI_Para_Spacing(double value) {
  set_up_if_unused();
  int previous = writer.state;
  writer.current.spacing += value;
  return previous;
}

int Set_OLI_Para_End_Flag(void) {
  set_up_if_unused();
  int previous = writer.state;
  writer.written.flags |= 0x2000;
  return previous;
}

// ---- setters and getters

int Set_OLI_Para_Format_Code(int code) {
  set_up_if_unused();
  writer.current.format_code = code;
  return code;
}

int Get_OLI_Para_Format_Code(void) {
  set_up_if_unused();
  return writer.current.format_code;
}

namespace {
int set_real(double* field, double value) {
  set_up_if_unused();
  int previous = writer.state;
  *field = value;
  return previous;
}
double get_real(const double* field) {
  set_up_if_unused();
  return *field;
}
}  // namespace

int Set_OLI_Para_Extra_Value(double v) { return set_real(&writer.current.extra_value, v); }
double Get_OLI_Para_Extra_Value(void) { return get_real(&writer.current.extra_value); }
int Set_OLI_Para_Line_Factor(double v) { return set_real(&writer.current.line_factor, v); }
double Get_OLI_Para_Line_Factor(void) { return get_real(&writer.current.line_factor); }
int Set_OLI_Para_Indent_1(double v) { return set_real(&writer.current.indent_1, v); }
double Get_OLI_Para_Indent_1(void) { return get_real(&writer.current.indent_1); }
int Set_OLI_Para_Indent_2(double v) { return set_real(&writer.current.indent_2, v); }
double Get_OLI_Para_Indent_2(void) { return get_real(&writer.current.indent_2); }

int Set_OLI_Para_Flag_Bits(int bits) {
  set_up_if_unused();
  constexpr int kBits = 0x8 | 0x80 | 0x100;
  writer.current.flags = (writer.current.flags & ~kBits) | (bits & kBits);
  return writer.current.flags;
}

int Clear_OLI_Para_Tabs(void) {
  set_up_if_unused();
  int previous = writer.tab_count;
  if (writer.tab_count != 0) {
    writer.tab_count = 0;
    tabs_changed();
  }
  return previous;
}

int Set_OLI_Para_Tabs(int unit_flags, const int* stop_unit_flags, const double* positions,
                      int count) {
  set_up_if_unused();
  if (count <= 0 || !positions) return Clear_OLI_Para_Tabs();
  if (count > OLI_MAX_TAB_STOPS) count = OLI_MAX_TAB_STOPS;
  for (int i = 0; i < count; ++i) {
    writer.tabs[i].unit_flags = stop_unit_flags ? stop_unit_flags[i] : unit_flags;
    writer.tabs[i].position = positions[i];
  }
  writer.tab_count = count;
  tabs_changed();
  return count;
}

int Set_OLI_Para_Tab_Interval(int unit_flags, double value) {
  set_up_if_unused();
  int previous = writer.state;
  if (value > 0.0) {
    writer.tabs[0].unit_flags = unit_flags;
    writer.tabs[0].position = value;
    writer.tab_count = -1;
    tabs_changed();
  } else {
    Clear_OLI_Para_Tabs();
  }
  return previous;
}

// ---- graphic blocks and pictures

int Write_OLI_Grafic_Block(std::FILE* out, const OLI_Grafic_Frame* frame) {
  OLI_Grafic_Frame g;
  if (frame)
    g = *frame;
  else
    Init_OLI_Grafic_Frame(&g);
  if (emit(out, "\n\n#SHOWGRAFIC\n")) return -1;
  if (write_record_head(out, g.head_writer_1, g.user_data)) return -1;
  if (write_record_head(out, g.head_writer_2, g.user_data)) return -1;
  if (g.flags != 0 && emit(out, "-999 %d ", g.flags)) return -1;
  if (emit(out, "%d\n", g.kind)) return -1;
  if ((g.flags & 0x10000) &&
      emit(out, "%.6g %.6g %.6g %.6g\n", g.rect_2[0], g.rect_2[1], g.rect_2[2], g.rect_2[3]))
    return -1;
  if (emit(out, "%.6g %.6g %.6g %.6g\n", g.rect[0], g.rect[1], g.rect[2], g.rect[3])) return -1;
  if (g.kind == 3 && emit(out, "%.6g\n", g.kind_3_value)) return -1;
  return 0;
}

int Write_OLI_Picture(std::FILE* out, double width, double height, const char* path,
                      const OLI_Picture_Options* options) {
  if (!out || !path) return -1;
  OLI_Picture_Options o;
  if (options)
    o = *options;
  else
    Init_OLI_Picture_Options(&o);
  bool embed = (o.flags & 0x1000) != 0;
  const char* name = path;
  if (embed) {
    const char* dot = std::strrchr(path, '.');
    name = dot ? dot : "";
  }
  if (emit(out, "75 %d %.6g %.6g", o.flags, width, height)) return -1;
  if ((o.flags & 0x30) && emit(out, " %d", o.value)) return -1;
  if ((o.flags & 0x1) && emit(out, " %.6g %.6g", o.pair_1[0], o.pair_1[1])) return -1;
  if ((o.flags & 0xE) && emit(out, " %.6g %.6g", o.pair_2[0], o.pair_2[1])) return -1;
  if (emit(out, " ")) return -1;
  if (Write_Delimited_String(out, name, 0xAE, 0xAF) != 0) return -1;
  if (emit(out, "\n")) return -1;
  if (!embed) return 0;
  std::FILE* picture = KAV_fopen(path, "rb");
  if (!picture) return -1;
  int result = emit(out, "{");
  unsigned char bytes[64];
  std::size_t count;
  while (result == 0 && (count = std::fread(bytes, 1, sizeof bytes, picture)) > 0) {
    char line[2 * sizeof bytes + 2];
    for (std::size_t i = 0; i < count; ++i) std::snprintf(line + 2 * i, 3, "%02x", bytes[i]);
    if (count == sizeof bytes) std::strcat(line, "\n");
    result = emit(out, "%s", line);
    if (count < sizeof bytes) break;
  }
  if (result == 0) result = emit(out, "}\n");
  std::fclose(picture);
  return result;
}

int Write_OLI_Picture_Info(std::FILE* out, const OLI_Picture_Info* info) {
  if (!out) return 0;
  OLI_Picture_Info i;
  if (info)
    i = *info;
  else
    Init_OLI_Picture_Info(&i);
  if (std::fprintf(out, "%s\n", "OLI_GRAPHIC_Picture_Info") < 0) return 0;
  if (std::fprintf(out, "%c%s%c\n", 0xAE, i.name, 0xAF) < 0) return 0;
  if (std::fprintf(out, "%d %d\n%d\n", i.value_1, i.value_2, i.value_3) < 0) return 0;
  if (std::fprintf(out, "%.4f %.4f\n", i.real_1, i.real_2) < 0) return 0;
  return 1;
}

int Read_OLI_Picture_Info(std::FILE* in, OLI_Picture_Info* info) {
  if (!info) return 0;
  Init_OLI_Picture_Info(info);
  if (!in) return 0;
  char word[32];
  if (std::fscanf(in, " %31s", word) != 1 || std::strcmp(word, "OLI_GRAPHIC_Picture_Info") != 0)
    return 0;
  char name[OLI_PICTURE_NAME_SIZE];
  if (Read_Delimited_String(in, name, sizeof name, 0xAE, 0xAF) <= 0 || !name[0]) return 0;
  std::strcpy(info->name, name);
  if (std::fscanf(in, " %d%d", &info->value_1, &info->value_2) != 2) return 0;
  if (std::fscanf(in, " %d", &info->value_3) != 1) return 0;
  if (std::fscanf(in, " %lf%lf", &info->real_1, &info->real_2) != 2) return 0;
  return 1;
}

int Get_Picture_Info(const char* path, OLI_Picture_Info* info) {
  if (!info) return 0;
  Init_OLI_Picture_Info(info);
  if (!path) return 0;
  char temp_name[WORK_PATH_MAX + 1];
  if (!Make_Temp_File_Name(temp_name, sizeof temp_name)) return 0;
  const char* exec = KAVGetEnv("EXEC");
  if (!exec) {
    std::remove(temp_name);
    return 0;
  }
  char tool[WORK_PATH_MAX + 64];
  int result = 0;
  if (std::snprintf(tool, sizeof tool, "%s/%s", exec, oli_picture_info_tool) <
      static_cast<int>(sizeof tool)) {
    char* argv[] = {tool, const_cast<char*>(path), temp_name, nullptr};
    KAVSpawnv(0, tool, argv);
    std::FILE* in = std::fopen(temp_name, "r");
    if (in) {
      result = Read_OLI_Picture_Info(in, info);
      std::fclose(in);
    }
  }
  std::remove(temp_name);
  return result;
}
