// The national-annex record and its file: reader, writer, loader, user sets.
#include "nad/nad_record.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/text_tools.h"
#include "common/work_files.h"
#include "nad/nad_block_io.h"
#include "platform/kav_env.h"

namespace {

// Sections whose parts this build reads and writes itself. Every other
// section is kept verbatim. Add a keyword here when its part is built.
const char* const handled_sections[] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};

bool is_handled_section(const char* keyword) {
  for (const char* handled : handled_sections)
    if (std::strcmp(handled, keyword) == 0) return true;
  return false;
}

// A section line that the reader takes for one of the handled parts, by
// the reader's own match, so that a line is either read or kept.
bool is_handled_section_line(const std::string& line) {
  for (const char* handled : handled_sections)
    if (Is_Keyword_Line(line.data(), line.size(), handled)) return true;
  return false;
}

// Set files are a few kilobytes; anything far larger is not a set we wrote.
constexpr std::size_t max_file_bytes = 1 << 20;

void copy_name(char* destination, const char* source) {
  std::snprintf(destination, NAD_NAME_SIZE, "%s", source ? source : "");
  Blank_Unquotable_Bytes(destination, 0);
}

// The keyword of a section line: its text up to the first white space.
std::string keyword_of(const std::string& line) {
  std::size_t end = line.find_first_of(" \t\r\n");
  return line.substr(0, end);
}

void add_kept_section(NAD_Kept_Sections* kept, const std::string& line, const std::string& body) {
  // The keyword line is kept as a text: one holding a zero byte could not
  // be written back whole.
  if (kept->count >= NAD_KEPT_SECTION_COUNT || line.size() >= NAD_KEPT_LINE_SIZE ||
      line.find('\0') != std::string::npos ||
      body.size() > static_cast<std::size_t>(NAD_KEPT_TEXT_SIZE - kept->used)) {
    kept->overflow = 1;
    return;
  }
  NAD_Kept_Section& section = kept->sections[kept->count++];
  std::snprintf(section.keyword_line, sizeof section.keyword_line, "%s", line.c_str());
  section.offset = kept->used;
  section.length = static_cast<int>(body.size());
  std::memcpy(kept->text + kept->used, body.data(), body.size());
  kept->used += section.length;
}

// Collects every section from the offset sections_start on (the line behind
// the header) that is not handled, in file order.
void keep_unhandled_sections(std::FILE* f, long sections_start, NAD_Kept_Sections* kept) {
  kept->count = 0;
  kept->used = 0;
  kept->overflow = 0;
  std::clearerr(f);
  if (std::fseek(f, sections_start, SEEK_SET) != 0) {
    // A stream that cannot seek back: what it held is unknown, so the
    // record must not be saved over a file.
    kept->overflow = 1;
    return;
  }
  std::string content;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    content.append(chunk, got);
    if (content.size() > max_file_bytes) {
      kept->overflow = 1;
      return;
    }
  }
  // Start offsets of section lines: a '#' at the start of a line.
  std::size_t pos = 0;
  std::string current_line;
  std::size_t body_start = std::string::npos;
  bool in_section = false;
  auto finish = [&](std::size_t body_end, bool followed) {
    if (!in_section) return;
    std::string body = content.substr(body_start, body_end - body_start);
    if (followed) {
      // Drop the separator "\n\n" that the writer puts in front of the next
      // section line; carriage returns in front of its line ends belong to
      // them ("\r\n"), as one kept would come back in front of "\n\n".
      for (int i = 0; i < 2 && !body.empty() && body.back() == '\n'; ++i) {
        body.pop_back();
        while (!body.empty() && body.back() == '\r') body.pop_back();
      }
    }
    if (!is_handled_section_line(current_line)) add_kept_section(kept, current_line, body);
  };
  while (pos < content.size()) {
    std::size_t eol = content.find('\n', pos);
    std::size_t next = eol == std::string::npos ? content.size() : eol + 1;
    if (content[pos] == '#') {
      finish(pos, true);
      current_line = content.substr(pos, (eol == std::string::npos ? content.size() : eol) - pos);
      // Carriage returns at the line end are no text of the line: one kept
      // would be written in front of the line end and read as one again.
      while (!current_line.empty() && current_line.back() == '\r') current_line.pop_back();
      body_start = next;
      in_section = true;
    }
    pos = next;
  }
  finish(content.size(), false);
}

// First kept section with this keyword that has not been written yet.
int find_kept(const NAD_Kept_Sections& kept, const char* keyword, const bool* written) {
  for (int i = 0; i < kept.count; ++i)
    if (!written[i] && keyword_of(kept.sections[i].keyword_line) == keyword) return i;
  return -1;
}

int write_kept(std::FILE* f, const NAD_Kept_Sections& kept, int i) {
  const NAD_Kept_Section& section = kept.sections[i];
  if (std::fprintf(f, "%s\n", section.keyword_line) < 0) return -1;
  if (section.length > 0 &&
      std::fwrite(kept.text + section.offset, 1, static_cast<std::size_t>(section.length), f) !=
          static_cast<std::size_t>(section.length))
    return -1;
  return section.length;
}

bool build_set_path(char* out, std::size_t size, int file_number, const char* stem) {
  if (file_number < 0) return false;
  const char* folder = KAVGetEnv(file_number > 0 ? "VEVU" : "DATA");
  if (!folder) return false;
  int n = file_number > 0 ? std::snprintf(out, size, "%s/NADS/%d.NAD", folder, file_number)
                          : std::snprintf(out, size, "%s/NAD/%s.NAD", folder, stem ? stem : "");
  return n > 0 && static_cast<std::size_t>(n) < size;
}

}  // namespace

void Reset_NAD_Record(NAD_Record* record) {
  if (!record) return;
  record->flag_index = 19;
  record->user_defined = 0;
  record->variant = 0;
  copy_name(record->name, "EC-Standard");
  Set_EC0_Defaults(&record->ec0);
  Set_EC1_Defaults(&record->ec1);
  Set_EC2_Defaults(&record->ec2);
  Set_EC3_Defaults(&record->ec3);
  Set_EC5_Defaults(&record->ec5);
  Set_EC6_Defaults(&record->ec6);
  Set_EC9_Defaults(&record->ec9);
  record->kept.count = 0;
  record->kept.used = 0;
  record->kept.overflow = 0;
}

int Write_NAD_File(std::FILE* f, const NAD_Record* record) {
  if (!f || !record) return -1;
  char name[NAD_NAME_SIZE];
  copy_name(name, record->name);  // whoever set the name, the file stays sound
  int last = std::fputs("NAD/Version 1\n\n", f);
  if (last >= 0) last = std::fprintf(f, " %d ", record->flag_index);
  if (last >= 0) last = Write_Quoted_String(f, name) == 0 ? 0 : -1;
  if (last >= 0) last = std::fprintf(f, " %d\n", record->variant);

  bool written[NAD_KEPT_SECTION_COUNT] = {};
  const NAD_Kept_Sections& kept = record->kept;
  const char* const order[] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};
  for (const char* keyword : order) {
    if (last < 0) break;
    last = std::fputs("\n\n", f);
    if (last < 0) break;
    int k = is_handled_section(keyword) ? -1 : find_kept(kept, keyword, written);
    if (k >= 0) {
      written[k] = true;
      last = write_kept(f, kept, k);
      continue;
    }
    last = std::fprintf(f, "%s\n", keyword);
    if (last < 0) break;
    if (std::strcmp(keyword, "#EC0") == 0) last = Write_EC0_Parameters(f, &record->ec0);
    if (std::strcmp(keyword, "#EC2") == 0) last = Write_EC2_Parameters(f, &record->ec2);
    if (std::strcmp(keyword, "#EC3") == 0) last = Write_EC3_Parameters(f, &record->ec3);
    if (std::strcmp(keyword, "#EC5") == 0) last = Write_EC5_Parameters(f, &record->ec5);
    if (std::strcmp(keyword, "#EC6") == 0) last = Write_EC6_Parameters(f, &record->ec6);
    if (std::strcmp(keyword, "#EC9") == 0) last = Write_EC9_Parameters(f, &record->ec9);
  }
  // Sections of other programs or later versions follow in their own order.
  for (int i = 0; i < kept.count && last >= 0; ++i) {
    if (written[i]) continue;
    last = std::fputs("\n\n", f);
    if (last >= 0) last = write_kept(f, kept, i);
  }
  if (std::ferror(f)) return -1;
  return last;
}

void Read_NAD_File_Header(std::FILE* f, NAD_File_Header* header) {
  *header = NAD_File_Header{};
  if (!f) return;
  int format_version = 0;
  header->has_format = std::fscanf(f, "NAD/Version %d", &format_version) == 1 ? 1 : 0;
  if (!header->has_format) {
    int c;
    do c = std::fgetc(f);
    while (c != EOF && c != '\n');
  }
  header->has_flag = Read_Bounded_Int(f, &header->flag_index);
  // The whole quoted name is consumed, also when it is longer than kept.
  char name[QUOTED_STRING_SIZE] = "";
  Read_Delimited_String(f, name, sizeof name, 0xAE, 0xAF);
  copy_name(header->name, name);  // cut to 27 characters
  header->has_variant = Read_Bounded_Int(f, &header->variant);
}

namespace {

// What a read of a set file found beside its result.
struct Read_Outcome {
  int read_error = 0;   // errno of the first read that failed (not read whole)
  int ec6_damaged = 0;  // 1: the #EC6 section is there but not read whole
};

// Read_NAD_File, telling the outcome.
int read_nad_stream(std::FILE* f, NAD_Record* record, Read_Outcome* outcome) {
  *outcome = Read_Outcome{};
  int* read_error = &outcome->read_error;
  if (!f || !record) return 0;
  // Each search starts with the stream's error flag cleared: a failed read
  // is taken note of before the next one.
  auto note_failure = [&] {
    if (std::ferror(f) && *read_error == 0) *read_error = errno ? errno : EIO;
  };
  errno = 0;
  NAD_File_Header header;
  Read_NAD_File_Header(f, &header);
  note_failure();
  if (!header.has_format) return 0;
  if (header.has_flag && header.flag_index >= 0 && header.flag_index <= NAD_MAX_FLAG_INDEX)
    record->flag_index = header.flag_index;
  std::memcpy(record->name, header.name, sizeof record->name);
  if (header.has_variant) record->variant = header.variant;
  // Sections start on the lines behind the header line.
  int c;
  do c = std::fgetc(f);
  while (c != EOF && c != '\n');
  note_failure();
  // A stream that cannot tell its position (a pipe) is searched onwards.
  long body_start = std::ftell(f);
  if (body_start < 0) body_start = 0;

  if (Find_Keyword_Line_From("#EC0", f, body_start, nullptr)) Read_EC0_Parameters(f, &record->ec0, 1);
  note_failure();
  if (Find_Keyword_Line_From("#EC2", f, body_start, nullptr)) Read_EC2_Parameters(f, &record->ec2);
  note_failure();
  if (Find_Keyword_Line_From("#EC3", f, body_start, nullptr)) Read_EC3_Parameters(f, &record->ec3, 1);
  note_failure();
  if (Find_Keyword_Line_From("#EC5", f, body_start, nullptr)) Read_EC5_Parameters(f, &record->ec5, 1);
  note_failure();
  if (Find_Keyword_Line_From("#EC6", f, body_start, nullptr))
    outcome->ec6_damaged = Read_EC6_Parameters(f, &record->ec6) ? 0 : 1;
  note_failure();
  if (Find_Keyword_Line_From("#EC9", f, body_start, nullptr)) Read_EC9_Parameters(f, &record->ec9);
  note_failure();
  keep_unhandled_sections(f, body_start, &record->kept);
  note_failure();
  return 1;
}

}  // namespace

int Read_NAD_File(std::FILE* f, NAD_Record* record) {
  Read_Outcome outcome;
  return read_nad_stream(f, record, &outcome);
}

int Load_NAD(int file_number, const char* file_stem, NAD_Record* record) {
  return Load_NAD_With_Status(file_number, file_stem, record, nullptr);
}

int Load_NAD_With_Status(int file_number, const char* file_stem, NAD_Record* record,
                         NAD_Load_Status* status) {
  NAD_Load_Status ignored;
  if (!status) status = &ignored;
  *status = NAD_Load_Status{};
  if (!record) return 0;
  char path[sizeof status->path];
  if (!build_set_path(path, sizeof path, file_number, file_stem)) {
    status->failure = NAD_LOAD_NO_PATH;
    return 0;
  }
  std::snprintf(status->path, sizeof status->path, "%s", path);
  errno = 0;
  std::FILE* f = KAV_fopen(path, "r");
  if (!f) {
    status->failure = NAD_LOAD_NOT_OPENED;
    status->error = errno;
    return 0;
  }
  Read_Outcome outcome;
  int read = read_nad_stream(f, record, &outcome);
  if (outcome.read_error != 0 || !read) {
    std::fclose(f);
    status->failure = outcome.read_error != 0 ? NAD_LOAD_NOT_READ : NAD_LOAD_NOT_A_SET;
    status->error = outcome.read_error;
    return 0;
  }
  status->ec6_damaged = outcome.ec6_damaged;
  record->user_defined = file_number > 0 ? 1 : 0;
  Load_EC1_Values(file_number, record->name, &record->ec1);
  Set_EC1_Variant(&record->ec1, record->variant);
  // The EC0 part keeps its first int: it is the block version there.
  Set_EC2_Variant(&record->ec2, record->variant);
  Set_EC3_Variant(&record->ec3, record->variant);
  Set_EC5_Variant(&record->ec5, record->variant);
  Set_EC6_Variant(&record->ec6, record->variant);
  Set_EC9_Variant(&record->ec9, record->variant);
  std::fclose(f);
  return 1;
}

int Write_NAD_File_To_Path(const char* path, const NAD_Record* record) {
  if (!path || !record) return 1;
  File_Replacement replacement;
  std::FILE* f = Begin_File_Replacement(&replacement, path, nullptr);
  if (!f) return 1;
  bool written = Write_NAD_File(f, record) >= 0;
  return End_File_Replacement(&replacement, written);
}

int Save_User_NAD(int n, const NAD_Record* record) {
  char path[1024], mapped[1024];
  if (n <= 0 || !build_set_path(path, sizeof path, n, nullptr)) return 1;
  Map_Platform_Path(path, mapped, sizeof mapped);
  if (!record) return std::remove(mapped) == 0 ? 0 : 1;
  // Sections that could not be kept whole would be lost by a rewrite.
  if (record->kept.overflow) return 1;
  return Write_NAD_File_To_Path(mapped, record);
}

int Find_Block_Keyword(std::FILE* f, const char* keyword, const char* stop_word, int* number) {
  if (!f || !keyword) return 0;
  long start = std::ftell(f);
  std::size_t keyword_length = std::strlen(keyword);
  std::size_t stop_length = stop_word ? std::strlen(stop_word) : 0;
  char line[300];
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, keyword, keyword_length) == 0) {
      int value = 0;
      if (number && std::sscanf(line + keyword_length, "%d", &value) == 1) *number = value;
      return 1;
    }
    if (stop_length > 0 && std::strncmp(line, stop_word, stop_length) == 0) {
      std::fseek(f, start, SEEK_SET);
      return 2;
    }
    if (nad_verbose && std::strlen(line) > 1) std::printf("***** Spooling *****: %s", line);
  }
  std::clearerr(f);
  std::fseek(f, start, SEEK_SET);
  return 0;
}
