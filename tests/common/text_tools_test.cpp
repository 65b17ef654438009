#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/text_tools.h"
#include "test_support/streams.h"

namespace {

std::string rest_of(std::FILE* f) {
  std::string text;
  int c;
  while ((c = std::fgetc(f)) != EOF) text += static_cast<char>(c);
  return text;
}

// Writes a text block and reads it back; returns the file bytes.
std::string round_trip(const std::string& text, std::string* back) {
  std::FILE* f = std::tmpfile();
  EXPECT_GE(Write_Text_Block(f, text.c_str()), 0);
  std::string bytes = Stream_Contents(f);
  std::rewind(f);
  char* read = Read_Text_Block(f);
  *back = read ? read : "<null>";
  std::free(read);
  std::fclose(f);
  return bytes;
}

}  // namespace

TEST(QuotedString, RoundTripsCodePageBytes) {
  std::FILE* f = std::tmpfile();
  const char* name = "Mauerwerk Größe äöü ÄÖÜ ß «x";
  EXPECT_EQ(Write_Quoted_String(f, name), 0);
  EXPECT_EQ(Write_Quoted_String(f, nullptr), 0);
  EXPECT_EQ(Stream_Contents(f), std::string("\xAE") + name + "\xAF\xAE\xAF");
  std::rewind(f);
  char buffer[QUOTED_STRING_SIZE];
  EXPECT_EQ(Read_Quoted_String(f, buffer), static_cast<int>(std::strlen(name)));
  EXPECT_STREQ(buffer, name);
  EXPECT_EQ(Read_Quoted_String(f, buffer), 0);
  EXPECT_STREQ(buffer, "");
  std::fclose(f);
  EXPECT_EQ(Write_Quoted_String(nullptr, "x"), 1);
}

TEST(QuotedString, ReaderBoundsAndMissingOpeningByte) {
  char buffer[QUOTED_STRING_SIZE];
  std::FILE* f = Stream_Of(" \t\n\r\n«abc» rest");
  EXPECT_EQ(Read_Quoted_String(f, buffer), 3);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(rest_of(f), " rest");
  std::fclose(f);

  f = Stream_Of("abc»");
  EXPECT_EQ(Read_Quoted_String(f, buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(rest_of(f), "bc»");  // the first letter was consumed
  std::fclose(f);

  std::string long_text(150, 'x');
  f = Stream_Of("«" + long_text + "»");
  EXPECT_EQ(Read_Quoted_String(f, buffer), 99);
  EXPECT_EQ(std::string(buffer), std::string(99, 'x'));
  std::fclose(f);

  // Unterminated: ends at the end of the file.
  f = Stream_Of("«abc");
  EXPECT_EQ(Read_Quoted_String(f, buffer), 3);
  EXPECT_STREQ(buffer, "abc");
  std::fclose(f);
  EXPECT_EQ(Read_Quoted_String(nullptr, buffer), 0);
}

TEST(QuotedString, ChunkAndDelimitedReaders) {
  char chunk[QUOTED_CHUNK_SIZE];
  std::FILE* f = Stream_Of("x«a»");
  EXPECT_EQ(Read_Quoted_Chunk(f, chunk), -1);
  std::fclose(f);
  f = Stream_Of("«" + std::string(300, 'y'));
  EXPECT_EQ(Read_Quoted_Chunk(f, chunk), 255);
  EXPECT_EQ(std::strlen(chunk), 255u);
  std::fclose(f);

  char small[5];
  f = Stream_Of("\n\v [0123456789] next");
  EXPECT_EQ(Read_Delimited_String(f, small, 5, '[', ']'), 4);
  EXPECT_STREQ(small, "0123");
  EXPECT_EQ(rest_of(f), " next");
  std::fclose(f);
  f = Stream_Of("x");
  EXPECT_EQ(Read_Delimited_String(f, small, 5, '[', ']'), 0);
  EXPECT_STREQ(small, "");
  EXPECT_EQ(Read_Delimited_String(f, small, 0, '[', ']'), -1);
  EXPECT_EQ(Read_Delimited_String(f, nullptr, 5, '[', ']'), -1);
  std::fclose(f);

  f = std::tmpfile();
  EXPECT_EQ(Write_Delimited_String(f, "ab", '<', '>'), 0);
  EXPECT_EQ(Stream_Contents(f), "<ab>");
  std::fclose(f);
}

TEST(TextBlock, ChunkLayoutAndRoundTrip) {
  std::string back;
  EXPECT_EQ(round_trip("1234567\n7654321", &back), "TXB15\n\xAE" "1234567\x01" "7654321\xAF\n");
  EXPECT_EQ(back, "1234567\n7654321");

  struct Case {
    std::size_t length;
    int chunk_lines;
  } cases[] = {{1, 1}, {100, 1}, {101, 2}, {250, 3}, {1000, 10}};
  for (const Case& c : cases) {
    std::string text;
    for (std::size_t i = 0; i < c.length; ++i) text += "Aä«\n"[i % 4];
    std::string bytes = round_trip(text, &back);
    EXPECT_EQ(back, text) << c.length;
    int lines = 0;
    for (char ch : bytes) lines += ch == '\n';
    EXPECT_EQ(lines, 1 + c.chunk_lines) << c.length;
  }

  // A 100-character line with umlauts and a closing line break.
  std::string line(100, '\x84');
  round_trip(line + "\n", &back);
  EXPECT_EQ(back, line + "\n");

  // A control byte is written as a blank (0x01 would read back as a line
  // break, a carriage return behind a closing byte would end the chunk);
  // the quote bytes come back wherever they stand, also at a chunk's end,
  // and what follows the block is read as before.
  round_trip("a\x01" "b", &back);
  EXPECT_EQ(back, "a b");
  round_trip("a»\r»b\t", &back);
  EXPECT_EQ(back, "a» »b ");
  for (const std::string& text : {std::string("ab»cd"), std::string("»«»"), std::string(99, 'x') + "»",
                                   std::string(100, 'x') + "»»y", std::string("»\n»")}) {
    round_trip(text, &back);
    EXPECT_EQ(back, text);
  }
  std::FILE* g = Stream_Of("TXB5\n«ab»cd»\n«next»\n");
  char* first = Read_Text_Block(g);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, "ab»cd");
  std::free(first);
  char name[QUOTED_STRING_SIZE];
  EXPECT_EQ(Read_Quoted_String(g, name), 4);
  EXPECT_STREQ(name, "next");
  std::fclose(g);

  EXPECT_EQ(round_trip("", &back), "TXB0\n");
  EXPECT_EQ(back, "<null>");
  std::FILE* f = std::tmpfile();
  EXPECT_GE(Write_Text_Block(f, nullptr), 0);
  EXPECT_EQ(Stream_Contents(f), "TXB0\n");
  std::fclose(f);
  EXPECT_LT(Write_Text_Block(nullptr, "x"), 0);
}

// Every byte, at the start of a text, inside it, at the end of a chunk, at
// the start of the next one and at the end of the text, alone and doubled:
// a text block gives back every byte but the control bytes, which come
// back as blanks, and the line break.
TEST(TextBlock, EveryByteComesBackWhereverItStands) {
  for (int b = 1; b <= 0xFF; ++b) {
    const std::string one(1, static_cast<char>(b)), two(2, static_cast<char>(b));
    const bool control = b != '\n' && (b < 0x20 || b == 0x7F);
    std::string text = one + "a" + two + "b" + std::string(94, 'x') + one + two + "c" + two + one;
    std::string expected = text;
    if (control)
      for (char& c : expected)
        if (c == static_cast<char>(b)) c = ' ';
    std::string back;
    round_trip(text, &back);
    EXPECT_EQ(back, expected) << "byte " << b;
  }
}

TEST(TextBlock, ReaderRejectsBadInput) {
  struct Case {
    std::string bytes;
    const char* expected;  // null: no text
  } cases[] = {
      {"  \n\n TXB3\n«abc»\n", "abc"},
      {"TXB3\r\n«abc»\r\n", "abc"},
      {"\tTXB3\n«abc»\n", nullptr},       // a tab may not stand in front
      {"TXB0\n", nullptr},
      {"", nullptr},
      {"TXA3\n«abc»\n", nullptr},
      {"TXB-5\n«abc»\n", nullptr},
      {"TXB99999999999\n«abc»\n", nullptr},
      {"TXB2147483647\n«abc»\n", nullptr},
      {"TXBx\n«abc»\n", nullptr},
      {"TXB6\n«abc»\n", "abc"},            // fewer chunks than announced
      {"TXB6\n«abc", "abc"},               // unterminated chunk
      {"TXB2\n«abcdef»\n", "ab"},          // longer chunk than announced
      {"TXB3\nabc\n", nullptr},            // no chunk: no text, as TXB0
      {"TXB3\n«»\n", nullptr},
      {std::string("TXB3\n«\0bc»\n", 11), nullptr},  // a zero byte first
  };
  for (const Case& c : cases) {
    std::FILE* f = Stream_Of(c.bytes);
    char* text = Read_Text_Block(f);
    if (c.expected) {
      ASSERT_NE(text, nullptr) << c.bytes;
      EXPECT_STREQ(text, c.expected) << c.bytes;
    } else {
      EXPECT_EQ(text, nullptr) << c.bytes;
    }
    std::free(text);
    std::fclose(f);
  }
  EXPECT_EQ(Read_Text_Block(nullptr), nullptr);
}

TEST(KeywordLine, SearchesFromTheStart) {
  std::string long_line(600, 'z');
  std::FILE* f = Stream_Of("#EC6 3\nx ACTIV_NADNAME\n" + long_line + "NACHWEISE\n" +
                             "ACTIV_NADNAME\n«Deutschland»\nNACHWEISE-ARGS 12abc\n");
  int number = -1;
  EXPECT_EQ(Find_Keyword_Line("#EC6", f, &number), 1);
  EXPECT_EQ(number, 3);
  number = -1;
  EXPECT_EQ(Find_Keyword_Line("#EC6", f, &number), 1);  // rewinds
  EXPECT_EQ(number, 3);
  number = 77;
  EXPECT_EQ(Find_Keyword_Line("ACTIV_NADNAME", f, &number), 1);
  EXPECT_EQ(number, 77);  // no number behind the keyword
  char buffer[QUOTED_STRING_SIZE];
  EXPECT_EQ(Read_Quoted_String(f, buffer), 11);
  EXPECT_STREQ(buffer, "Deutschland");
  // The keyword matches whole: neither the longer keyword nor the end of
  // a long line is its line.
  EXPECT_EQ(Find_Keyword_Line("NACHWEISE", f, &number), 0);
  EXPECT_EQ(Find_Keyword_Line("NACHWEISE-ARGS", f, &number), 1);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(Find_Keyword_Line("EINWIRK-2003", f, nullptr), 0);
  EXPECT_EQ(Find_Keyword_Line("ACTIV", nullptr, nullptr), 0);
  std::fclose(f);

  // A keyword followed by anything but a blank, a tab or the line end is
  // another keyword; a line is one line however long it is.
  struct Case {
    std::string file;
    int found, number;
  } cases[] = {
      {"#EC6x 1\n#EC60 2\n#EC65536 3\n#EC6\n", 1, -1},
      {"#EC6\t4\n", 1, 4},
      {"#EC6\r\n", 1, -1},
      {"#EC6 5", 1, 5},
      {"#EC6", 1, -1},
      {"#EC60\n#EC6x\n#EC65536", 0, -1},
      {std::string(510, 'z') + "#EC6 6\n", 0, -1},
      {std::string(2000, 'z') + "\n#EC6 7\n", 1, 7},
      {std::string("#EC6\0 8\n", 8) + "#EC6 9\n", 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.substr(0, 40));
    f = Stream_Of(c.file);
    number = -1;
    EXPECT_EQ(Find_Keyword_Line("#EC6", f, &number), c.found);
    EXPECT_EQ(number, c.number);
    std::fclose(f);
  }
  f = Stream_Of("#EC6 3\nbody\n");
  ASSERT_EQ(Find_Keyword_Line("#EC6", f, nullptr), 1);
  EXPECT_STREQ(Read_Line(buffer, sizeof buffer, f), "body");  // behind the keyword line
  std::fclose(f);

  f = Stream_Of("V 99999999999\n");
  number = 5;
  EXPECT_EQ(Find_Keyword_Line("V", f, &number), 1);
  EXPECT_EQ(number, 5);  // does not fit an int
  std::fclose(f);

  f = Stream_Of("first\r\nsecond");
  char line[8];
  EXPECT_STREQ(Read_Line(line, sizeof line, f), "first");
  EXPECT_STREQ(Read_Line(line, sizeof line, f), "second");
  EXPECT_EQ(Read_Line(line, sizeof line, f), nullptr);
  EXPECT_EQ(Read_Line(line, 0, f), nullptr);
  std::fclose(f);
}

TEST(TextsInMemory, TrimPadCopy) {
  EXPECT_STREQ(Trim_Blanks("  a b  "), "a b");
  EXPECT_STREQ(Trim_Blanks("\ta \t"), "\ta \t");
  EXPECT_STREQ(Trim_Blanks("   "), "");
  EXPECT_EQ(std::strlen(Trim_Blanks(std::string(600, 'q').c_str())), 511u);
  EXPECT_STREQ(Pad_with_Blanks("abc", 5), "abc  ");
  EXPECT_STREQ(Pad_with_Blanks("abcdef", 3), "abc");
  EXPECT_EQ(std::strlen(Pad_with_Blanks("x", 9999)), 511u);
  EXPECT_EQ(Get_Trimmed_Length("ab  "), 2);
  EXPECT_EQ(Get_Trimmed_Length("   "), 0);

  char text[32] = " \t ab c\r\n";
  EXPECT_EQ(Trim_String(text, 2), 7);
  EXPECT_STREQ(text, " \t ab c");
  EXPECT_EQ(Trim_String(text, 1), 4);
  EXPECT_STREQ(text, "ab c");
  char blank[8] = " \t\n";
  EXPECT_EQ(Trim_String(blank, 3), 0);
  EXPECT_STREQ(blank, "");
  EXPECT_EQ(Trim_String(nullptr, 3), 0);

  char buffer[6];
  EXPECT_EQ(Copy_Trimmed_String("  ab  ", buffer, 6, 1 | 2 | 4), 5);
  EXPECT_STREQ(buffer, "ab   ");
  EXPECT_EQ(Copy_Trimmed_String(nullptr, buffer, 6, 0), 0);
  EXPECT_EQ(Copy_Trimmed_String("abcdefgh", buffer, 6, 0), 5);
  EXPECT_STREQ(buffer, "abcde");
  EXPECT_EQ(Copy_Trimmed_String("x", nullptr, 6, 0), 0);

  char masked[8] = "a b c";
  EXPECT_EQ(Mask_Blanks(masked), 5);
  EXPECT_STREQ(masked, "a?b?c");
  EXPECT_EQ(Unmask_Blanks(masked), 5);
  EXPECT_STREQ(masked, "a b c");
  EXPECT_EQ(Get_String_Size("abc"), 4);
  EXPECT_EQ(Get_String_Size(nullptr), 0);
  Free_If_Set(nullptr);
  EXPECT_STREQ(Apostrophes_to_Accents("it's"), "it\xB4s");
}

TEST(TextsInMemory, FileNamesAndCodePages) {
  EXPECT_EQ(Check_File_Name("Wand 1.NAD", 0), 1);
  EXPECT_EQ(Check_File_Name("", 0), 1);
  for (const char* bad : {".", "..", "a\\b", "a/b", "c:", "*", "?", "\"", "<", ">", "|"})
    EXPECT_EQ(Check_File_Name(bad, 0), 0) << bad;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Check_File_Name("a|b", 1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!\n");

  EXPECT_STREQ(Latin1_to_CP850("\xC4\xD6\xDC\xDF\xE4\xF6\xFC!"), "ÄÖÜßäöü!");
  EXPECT_STREQ(CP850_to_Latin1("ÄÖÜßäöü!"), "\xC4\xD6\xDC\xDF\xE4\xF6\xFC!");
  EXPECT_STREQ(CP850_to_HTML("Maß ü"), "Ma&szlig; &uuml;");
  std::string sharp_s(200, '\xE1');
  std::string html = CP850_to_HTML(sharp_s.c_str());
  EXPECT_EQ(html.size(), 504u);
  EXPECT_EQ(html.substr(497), "&szlig;");
}

TEST(TextWidth, FixedMetrics) {
  EXPECT_EQ(Get_Text_Width("abc"), 21);
  EXPECT_EQ(Get_Text_Width(nullptr), 0);
  EXPECT_EQ(Get_Text_Width_in_Font("ab", 3), 13);
}

TEST(MemoryShortage, EndsWithCodeZero) {
  EXPECT_EXIT(Exit_on_Memory_Shortage(), testing::ExitedWithCode(0), "Die Aktion erfordert");
}
