// Text tools of the data files: quoted strings, text blocks, keyword lines,
// trimming and padding, file-name check, code-page converters, text widths
// and the memory-shortage exit.
//
// Data files are stdio text in code page 850. A quoted string is 0xAE, the
// text, 0xAF (« »). A text block is the line "TXB<length>" followed by chunk
// lines of at most 100 characters, each 0xAE <chunk> 0xAF "\n", a line break
// inside the text stored as byte 0x01. A section starts with the line of
// its keyword: the keyword alone, or followed by a blank and an integer
// (its version).
//
// Trim_Blanks, Pad_with_Blanks, Apostrophes_to_Accents and the code-page
// converters return a static buffer of their own, valid until the next call
// of the same function (one thread only).
#pragma once
#include <cstddef>
#include <cstdio>

constexpr int QUOTED_STRING_SIZE = 100;  // buffer of Read_Quoted_String
constexpr int QUOTED_CHUNK_SIZE = 256;   // buffer of Read_Quoted_Chunk
constexpr int TEXT_BLOCK_CHUNK = 100;    // characters per chunk line
// A text block announcing more characters than this is treated as damaged
// (no writer of ours comes near it: it is 100000 chunk lines).
constexpr int TEXT_BLOCK_MAX_LENGTH = 100000 * TEXT_BLOCK_CHUNK;

// ---- quoted strings and text blocks
// 0 success, 1 when the stream is null or nothing was written.
int Write_Quoted_String(std::FILE* file, const char* text);
int Write_Delimited_String(std::FILE* file, const char* text, int opening, int closing);
// buffer holds QUOTED_STRING_SIZE bytes; returns the length (at most 99).
// Without the opening byte: empty buffer, 0, the byte read is consumed.
int Read_Quoted_String(std::FILE* file, char* buffer);
// buffer holds QUOTED_CHUNK_SIZE bytes; returns the length (at most 255) or
// -1 when the next byte after white space is not the opening byte.
int Read_Quoted_Chunk(std::FILE* file, char* buffer);
// At most size-1 bytes are stored; the rest of a longer string is dropped up
// to and including the closing byte. -1 for a null buffer or stream or
// size <= 0; 0 and an empty buffer when the opening byte is missing.
int Read_Delimited_String(std::FILE* file, char* buffer, int size, int opening, int closing);
// Result of the last write; negative when a write failed. A text block
// carries every byte of a text but the control bytes: a line break is
// written as 0x01, any other control byte (below 0x20, and 0x7F) as a
// blank, so that no byte can end a chunk line early (a closing byte
// followed by a carriage return would).
int Write_Text_Block(std::FILE* file, const char* text);
// Heap text (caller frees) or null: no block, length 0, no chunk,
// unreadable or damaged length, no memory.
char* Read_Text_Block(std::FILE* file);
// Consumes blanks, tabs and line ends and returns the next byte (consumed
// too) or EOF.
int Skip_Blanks(std::FILE* file);
// A byte that a quoted string, or a name on a line of its own, cannot carry:
// the quote bytes 0xAE and 0xAF and every control byte (below 0x20, and
// 0x7F), the line break too. A text block (in_text_block set) carries the
// quote bytes and line breaks whole: for it only the other control bytes.
int Is_Unquotable_Byte(int byte, int in_text_block);
// Every such byte of text becomes a blank, in place; null is ignored. A name
// or remark cleaned so can neither end its quotes nor open a section line,
// and reads back as it was written.
void Blank_Unquotable_Bytes(char* text, int in_text_block);

// ---- integers as "%d" reads them (white space, optional sign, digits), but
// a number outside the int range is not read instead of undefined.
// From a stream: 1 read, 0 not (the byte after the number stays unread).
int Read_Bounded_Int(std::FILE* file, int* value);
// From a text: the text behind the number, or null.
const char* Parse_Bounded_Int(const char* text, int* value);

// ---- keyword lines and lines
// 1 when the line (its first length bytes, with or without the line end)
// is a line of keyword: it begins with the whole keyword, followed by a
// blank, a tab or the line end. "#EC6" is not the keyword of "#EC60",
// "#EC6x" or "#EC65536". Every reader of sections uses this match, so that
// what one takes for a section line no other takes for something else.
int Is_Keyword_Line(const char* line, std::size_t length, const char* keyword);
// Searches from the start of the file for the first line of keyword (as
// Is_Keyword_Line matches; only at the start of a line, however long the
// line before it); the stream is left behind it. When number is given and
// an integer follows the keyword on its line it is stored. 1 found, 0 not.
int Find_Keyword_Line(const char* keyword, std::FILE* file, int* number);
// The same search from the byte offset start (a line starts there) instead
// of the start of the file.
int Find_Keyword_Line_From(const char* keyword, std::FILE* file, long start, int* number);
// One line of at most size-1 characters without its line end ("\n" or
// "\r\n"); null when nothing could be read.
char* Read_Line(char* buffer, int size, std::FILE* file);

// ---- texts in memory
char* Trim_Blanks(const char* text);
char* Pad_with_Blanks(const char* text, int length);
int Get_Trimmed_Length(const char* text);
// flags: 1 leading, 2 trailing white space (4: pad, Copy_Trimmed_String only)
int Trim_String(char* text, int flags);
int Copy_Trimmed_String(const char* source, char* buffer, int size, int flags);
int Mask_Blanks(char* text);
int Unmask_Blanks(char* text);
int Get_String_Size(const char* text);
void Free_If_Set(void* pointer);
char* Apostrophes_to_Accents(const char* text);
// 1 valid, 0 for "." and ".." and names holding \ / : * ? " < > |
int Check_File_Name(const char* name, int show_messages);

// ---- code pages
char* Latin1_to_CP850(const char* text);
char* CP850_to_Latin1(const char* text);
char* CP850_to_HTML(const char* text);

// ---- text width in the window library's current font (pixels)
int Get_Text_Width(const char* text);
int Get_Text_Width_in_Font(const char* text, int font);

// ---- process end
// Shows the memory-shortage box and ends the process with code 0.
[[noreturn]] void Exit_on_Memory_Shortage(void);
