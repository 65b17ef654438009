// Text tools of the data files. Readers take files written on other systems
// too: a carriage return before a line end is skipped like the line end.
#include "common/text_tools.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "common/memory.h"
#include "platform/kav_win.h"

namespace {

constexpr int OPEN_QUOTE = 0xAE;   // «
constexpr int CLOSE_QUOTE = 0xAF;  // »
constexpr int LINE_BREAK_MARK = 0x01;
constexpr int STATIC_SIZE = 512;

bool is_quote_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// White space of the "C" locale, whatever locale the process runs in.
bool is_c_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Next byte after blanks, tabs and line ends (consumed), or EOF.
int next_after_blanks(std::FILE* file) {
  int c;
  do c = std::fgetc(file);
  while (is_quote_space(c));
  return c;
}

// Copies at most STATIC_SIZE-1 bytes of text (null: empty) into out.
void copy_static(char* out, const char* text) {
  std::size_t n = 0;
  if (text)
    while (n < STATIC_SIZE - 1 && text[n]) {
      out[n] = text[n];
      ++n;
    }
  out[n] = '\0';
}

}  // namespace

// Like the stdio conversion "%d" on a stream: white space, an optional sign
// and digits. A number that does not fit an int is not read.
int Read_Bounded_Int(std::FILE* file, int* value) {
  if (!file || !value) return 0;
  int c;
  do c = std::fgetc(file);
  while (c != EOF && is_c_space(c));
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = std::fgetc(file);
  }
  if (c < '0' || c > '9') {
    if (c != EOF) std::ungetc(c, file);
    return 0;
  }
  long long number = 0;
  bool overflow = false;
  for (; c >= '0' && c <= '9'; c = std::fgetc(file)) {
    number = number * 10 + (c - '0');
    if (number > static_cast<long long>(INT_MAX) + 1) {
      overflow = true;
      number = static_cast<long long>(INT_MAX) + 1;
    }
  }
  if (c != EOF) std::ungetc(c, file);
  if (negative) number = -number;
  if (overflow || number > INT_MAX || number < INT_MIN) return 0;
  *value = static_cast<int>(number);
  return 1;
}

// "%d" on a text, with the same bounds.
const char* Parse_Bounded_Int(const char* text, int* value) {
  if (!text || !value) return nullptr;
  while (*text && is_c_space(static_cast<unsigned char>(*text))) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  if (*text < '0' || *text > '9') return nullptr;
  long long number = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    number = number * 10 + (*text - '0');
    if (number > static_cast<long long>(INT_MAX) + 1) return nullptr;
  }
  if (negative) number = -number;
  if (number > INT_MAX || number < INT_MIN) return nullptr;
  *value = static_cast<int>(number);
  return text;
}


// ---- quoted strings and text blocks

int Write_Quoted_String(std::FILE* file, const char* text) {
  return Write_Delimited_String(file, text, OPEN_QUOTE, CLOSE_QUOTE);
}

int Write_Delimited_String(std::FILE* file, const char* text, int opening, int closing) {
  if (!file) return 1;
  int written = std::fprintf(file, "%c%s%c", opening, text ? text : "", closing);
  return written <= 0 ? 1 : 0;
}

int Skip_Blanks(std::FILE* file) { return file ? next_after_blanks(file) : EOF; }

int Read_Quoted_String(std::FILE* file, char* buffer) {
  if (!buffer) return 0;
  buffer[0] = '\0';
  if (!file || next_after_blanks(file) != OPEN_QUOTE) return 0;
  for (int i = 0; i < QUOTED_STRING_SIZE; ++i) {
    int c = std::fgetc(file);
    if (c == CLOSE_QUOTE || c == EOF) {
      buffer[i] = '\0';
      return i;
    }
    buffer[i] = static_cast<char>(c);
  }
  // Too long: the 100th byte gives way to the terminator, the rest of the
  // string stays in the stream.
  buffer[QUOTED_STRING_SIZE - 1] = '\0';
  return QUOTED_STRING_SIZE - 1;
}

int Read_Quoted_Chunk(std::FILE* file, char* buffer) {
  if (!buffer) return -1;
  buffer[0] = '\0';
  if (!file || next_after_blanks(file) != OPEN_QUOTE) return -1;
  for (int i = 0; i < QUOTED_CHUNK_SIZE - 1; ++i) {
    int c = std::fgetc(file);
    if (c == CLOSE_QUOTE || c == EOF) {
      buffer[i] = '\0';
      return i;
    }
    buffer[i] = static_cast<char>(c);
  }
  // 255 bytes without a closing byte: keep them, leave the rest unread.
  buffer[QUOTED_CHUNK_SIZE - 1] = '\0';
  return QUOTED_CHUNK_SIZE - 1;
}

int Read_Delimited_String(std::FILE* file, char* buffer, int size, int opening, int closing) {
  if (!file || !buffer || size <= 0) return -1;
  buffer[0] = '\0';
  int c;
  do c = std::fgetc(file);
  while (c != EOF && is_c_space(c));
  if (c == EOF || c != (opening & 0xFF)) return 0;
  int n = 0;
  while ((c = std::fgetc(file)) != EOF && c != (closing & 0xFF)) {
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n;
}

int Write_Text_Block(std::FILE* file, const char* text) {
  if (!file) return -1;
  std::size_t length = text ? std::strlen(text) : 0;
  if (length > static_cast<std::size_t>(INT_MAX)) return -1;
  int result = std::fprintf(file, "TXB%d\n", static_cast<int>(length));
  bool failed = result < 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  std::size_t done = 0;
  while (done < length) {
    if (std::fputc(OPEN_QUOTE, file) == EOF) failed = true;
    for (int i = 0; i < TEXT_BLOCK_CHUNK && done < length; ++i, ++done) {
      int c = p[done] == '\n' ? LINE_BREAK_MARK : Is_Unquotable_Byte(p[done], 1) ? ' ' : p[done];
      if (std::fputc(c, file) == EOF) failed = true;
    }
    if (std::fputc(CLOSE_QUOTE, file) == EOF) failed = true;
    result = std::fputc('\n', file);
    if (result == EOF) failed = true;
  }
  return failed ? -1 : result;
}

namespace {
// One chunk line of a text block. Its closing byte is the one that ends the
// line: a closing byte inside the chunk is text the user typed, so every
// byte of a text comes back (the writer never puts a line end in a chunk).
int read_text_block_chunk(std::FILE* file, char* buffer) {
  buffer[0] = '\0';
  if (next_after_blanks(file) != OPEN_QUOTE) return -1;
  int n = 0;
  for (;;) {
    int c = std::fgetc(file);
    if (c == EOF) break;
    if (c == CLOSE_QUOTE) {
      int next = std::fgetc(file);
      if (next == EOF || next == '\n' || next == '\r') {
        if (next != EOF) std::ungetc(next, file);
        break;
      }
      std::ungetc(next, file);
    }
    // 255 bytes without their closing byte: keep them, leave the rest unread.
    if (n == QUOTED_CHUNK_SIZE - 1) {
      std::ungetc(c, file);
      break;
    }
    buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n;
}
}  // namespace

char* Read_Text_Block(std::FILE* file) {
  if (!file) return nullptr;
  int c;
  do c = std::fgetc(file);
  while (c == ' ' || c == '\n' || c == '\r');
  if (c != 'T') return nullptr;
  if (std::fgetc(file) != 'X') return nullptr;
  if (std::fgetc(file) != 'B') return nullptr;
  int length = 0;
  if (!Read_Bounded_Int(file, &length)) return nullptr;
  if (length <= 0 || length > TEXT_BLOCK_MAX_LENGTH) return nullptr;
  char* text = static_cast<char*>(
      Allocate_Memory("text_tools", __LINE__, "text", static_cast<std::size_t>(length) + 1));
  if (!text) return nullptr;
  text[0] = '\0';
  int used = 0;
  int left = length;
  char chunk[QUOTED_CHUNK_SIZE];
  for (int chunks = 0; left > 0 && chunks < 100000; ++chunks) {
    int n = read_text_block_chunk(file, chunk);
    if (n < 0) break;
    // The text holds exactly the announced length; a longer chunk is cut.
    int take = n < left ? n : left;
    for (int i = 0; i < take; ++i)
      text[used + i] = chunk[i] == LINE_BREAK_MARK ? '\n' : chunk[i];
    used += take;
    text[used] = '\0';
    left -= n;
  }
  // A block whose chunks are missing (or begin with a zero byte) holds no
  // text, as one of length 0: an empty text would be written as "TXB0" and
  // read back as none.
  if (text[0] == '\0') {
    Free_Memory("text_tools", __LINE__, "text", text);
    return nullptr;
  }
  return text;
}

int Is_Unquotable_Byte(int byte, int in_text_block) {
  if (byte == '\n' || byte == 0xAE || byte == 0xAF) return !in_text_block;
  return byte < 0x20 || byte == 0x7F;
}

void Blank_Unquotable_Bytes(char* text, int in_text_block) {
  if (!text) return;
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p)
    if (Is_Unquotable_Byte(*p, in_text_block)) *p = ' ';
}

// ---- keyword lines and lines

int Find_Keyword_Line(const char* keyword, std::FILE* file, int* number) {
  return Find_Keyword_Line_From(keyword, file, 0, number);
}

int Is_Keyword_Line(const char* line, std::size_t length, const char* keyword) {
  if (!line || !keyword) return 0;
  std::size_t n = std::strlen(keyword);
  if (n == 0 || length < n || std::memcmp(line, keyword, n) != 0) return 0;
  if (length == n) return 1;
  char next = line[n];
  return next == ' ' || next == '\t' || next == '\r' || next == '\n';
}

int Find_Keyword_Line_From(const char* keyword, std::FILE* file, long start, int* number) {
  if (!keyword || !file || start < 0) return 0;
  // As rewind does: a stream that cannot seek (a pipe) is searched from
  // where it stands.
  std::clearerr(file);
  std::fseek(file, start, SEEK_SET);
  const std::size_t length = std::strlen(keyword);
  // Each line's beginning, up to the first 510 characters: enough for the
  // keyword, the byte behind it and the number that may follow.
  char head[512];
  int found = 0;
  flockfile(file);
  for (;;) {
    std::size_t n = 0;
    int c;
    while ((c = getc_unlocked(file)) != EOF && c != '\n')
      if (n < sizeof head - 2) head[n++] = static_cast<char>(c);
    if (c == '\n') head[n++] = '\n';
    if (n == 0 && c == EOF) break;
    if (length > 0 && Is_Keyword_Line(head, n, keyword)) {
      head[n] = '\0';
      int value = 0;
      if (number && Parse_Bounded_Int(head + length, &value)) *number = value;
      found = 1;
      break;
    }
    if (c == EOF) break;
  }
  funlockfile(file);
  return found;
}

char* Read_Line(char* buffer, int size, std::FILE* file) {
  if (!buffer || !file || size <= 0) return nullptr;
  if (!std::fgets(buffer, size, file)) return nullptr;
  std::size_t n = std::strlen(buffer);
  if (n > 0 && buffer[n - 1] == '\n') {
    buffer[--n] = '\0';
    if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
  }
  return buffer;
}

// ---- texts in memory

char* Trim_Blanks(const char* text) {
  static char result[STATIC_SIZE];
  copy_static(result, text);
  std::size_t n = std::strlen(result);
  while (n > 0 && result[n - 1] == ' ') result[--n] = '\0';
  char* start = result;
  while (*start == ' ') ++start;
  return start;
}

char* Pad_with_Blanks(const char* text, int length) {
  static char result[STATIC_SIZE];
  if (length > STATIC_SIZE - 1) length = STATIC_SIZE - 1;
  if (length < 0) length = 0;
  int n = 0;
  if (text)
    while (n < length && text[n]) {
      result[n] = text[n];
      ++n;
    }
  for (; n < length; ++n) result[n] = ' ';
  result[length] = '\0';
  return result;
}

int Get_Trimmed_Length(const char* text) {
  if (!text) return 0;
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  return static_cast<int>(n);
}

int Trim_String(char* text, int flags) {
  if (!text || !*text) return 0;
  std::size_t n = std::strlen(text);
  if (flags & 2) {
    while (n > 0 && is_c_space(static_cast<unsigned char>(text[n - 1]))) --n;
    text[n] = '\0';
  }
  if (flags & 1) {
    std::size_t start = 0;
    while (start < n && is_c_space(static_cast<unsigned char>(text[start]))) ++start;
    if (start > 0) {
      std::memmove(text, text + start, n - start + 1);
      n -= start;
    }
  }
  return static_cast<int>(n);
}

int Copy_Trimmed_String(const char* source, char* buffer, int size, int flags) {
  if (!buffer || size <= 0) return 0;
  int n = 0;
  if (source)
    while (n < size - 1 && source[n]) {
      buffer[n] = source[n];
      ++n;
    }
  buffer[n] = '\0';
  n = Trim_String(buffer, flags & 3);
  if (flags & 4) {
    for (; n < size - 1; ++n) buffer[n] = ' ';
    buffer[n] = '\0';
  }
  return n;
}

int Mask_Blanks(char* text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (text[n] == ' ') text[n] = '?';
  return n;
}

int Unmask_Blanks(char* text) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; ++n)
    if (text[n] == '?') text[n] = ' ';
  return n;
}

int Get_String_Size(const char* text) {
  return text ? static_cast<int>(std::strlen(text)) + 1 : 0;
}

void Free_If_Set(void* pointer) {
  if (pointer) std::free(pointer);
}

char* Apostrophes_to_Accents(const char* text) {
  static char result[STATIC_SIZE];
  copy_static(result, text);
  for (char* p = result; *p; ++p)
    if (*p == '\'') *p = '\xB4';
  return result;
}

int Check_File_Name(const char* name, int show_messages) {
  if (!name) return 1;
  const char* message = nullptr;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
    message = "Eine Datei darf weder '.' noch '..' heißen!";
  else if (std::strpbrk(name, "\\/:*?\"<>|"))
    message = "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!";
  if (!message) return 1;
  if (show_messages) {
    Init_Message();
    Fill_Message(message);
    Draw_Message();
  }
  return 0;
}

// ---- code pages

namespace {
// The seven German letters in ISO 8859-1 and in code page 850.
const unsigned char latin1_letters[7] = {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC};
const unsigned char cp850_letters[7] = {0x8E, 0x99, 0x9A, 0xE1, 0x84, 0x94, 0x81};

char* convert_letters(char* result, const char* text, const unsigned char* from,
                      const unsigned char* to) {
  copy_static(result, text);
  for (char* p = result; *p; ++p)
    for (int i = 0; i < 7; ++i)
      if (static_cast<unsigned char>(*p) == from[i]) {
        *p = static_cast<char>(to[i]);
        break;
      }
  return result;
}
}  // namespace

char* Latin1_to_CP850(const char* text) {
  static char result[STATIC_SIZE];
  return convert_letters(result, text, latin1_letters, cp850_letters);
}

char* CP850_to_Latin1(const char* text) {
  static char result[STATIC_SIZE];
  return convert_letters(result, text, cp850_letters, latin1_letters);
}

char* CP850_to_HTML(const char* text) {
  static char result[1024];
  std::size_t n = 0;
  if (text)
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p && n <= 503;
         ++p) {
      const char* entity = nullptr;
      switch (*p) {
        case 0x81: entity = "&uuml;"; break;
        case 0x84: entity = "&auml;"; break;
        case 0x8E: entity = "&Auml;"; break;
        case 0x94: entity = "&ouml;"; break;
        case 0x99: entity = "&Ouml;"; break;
        case 0x9A: entity = "&Uuml;"; break;
        case 0xE1: entity = "&szlig;"; break;
        default: break;
      }
      if (entity) {
        std::size_t k = std::strlen(entity);
        std::memcpy(result + n, entity, k);
        n += k;
      } else {
        result[n++] = static_cast<char>(*p);
      }
    }
  result[n] = '\0';
  return result;
}

// ---- text width

int Get_Text_Width(const char* text) {
  if (!text) return 0;
  std::size_t n = std::strlen(text);
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text, n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n), extent);
  return extent[1] - extent[0];
}

int Get_Text_Width_in_Font(const char* text, int font) {
  Pop_RFont(font);
  int width = Get_Text_Width(text);
  Push_RFont();
  return width;
}

// ---- process end

void Exit_on_Memory_Shortage(void) {
  Init_Message();
  Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
  Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
  Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
  Draw_Message();
  std::exit(0);
}
