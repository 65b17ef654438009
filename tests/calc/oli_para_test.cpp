#include "common/oli_para.h"

#include <gtest/gtest.h>

#include <string>

#include "calc_test_util.h"

namespace {

// The writer is one state for the process: every test starts it idle.
class Para_Writer : public ::testing::Test {
 protected:
  void SetUp() override { End_OLI_Paragraph(nullptr); }
};

}  // namespace

TEST_F(Para_Writer, TwoLinesWithSpacingFormOneBlock) {
  std::string out = Capture([](std::FILE* f) {
    EXPECT_EQ(Print_OLI_Text(f, "%s\n%s\n", "erste", "zweite"), 0);
    Add_OLI_Para_Spacing(0.3);
    EXPECT_EQ(End_OLI_Paragraph(f), 0);
  });
  EXPECT_EQ(out, "\n#SHOWPARA\n0x0\n4\n-1\n erste\n zweite\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
}

TEST_F(Para_Writer, LinesStartWithOneBlank) {
  std::string out = Capture([](std::FILE* f) {
    Print_OLI_Text(f, "a");
    Print_OLI_Text(f, "b\n");
    Print_OLI_Text(f, "\n");
    Print_OLI_Text(f, "%s", "");
    Print_OLI_Text(f, "c");
    End_OLI_Paragraph(f);
  });
  EXPECT_EQ(out, "\n#SHOWPARA\n0x0\n4\n-1\n ab\n \n c\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Para_Writer, FormatSectionsOnlyForRealChanges) {
  // A setter to the value the format already has changes nothing; a reset
  // always starts a section; spacing goes into the end record only.
  std::string out = Capture([](std::FILE* f) {
    Print_OLI_Text(f, "a\n");
    Set_OLI_Para_Line_Factor(1.0);
    Set_OLI_Para_Format_Code(4);
    Print_OLI_Text(f, "b\n");
    Reset_OLI_Para_Format();
    Print_OLI_Text(f, "c\n");
    Add_OLI_Para_Spacing(0.5);
    Set_OLI_Para_Indent_1(1.5);
    Print_OLI_Text(f, "d");
    Set_OLI_Para_End_Flag();
    End_OLI_Paragraph(f);
  });
  EXPECT_EQ(out,
            "\n#SHOWPARA\n0x0\n4\n-1\n a\n b\n"
            "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n c\n"
            "#END_OF_TEXT\n0x1004\n2 0.5\n0x20\n4\n2 1.5 2 0\n-1\n d\n"
            "#END_OF_TEXT\n0x2000\n-1\n");
}

TEST_F(Para_Writer, FormatRecordLinesByBit) {
  OLI_Para_Format f;
  Init_OLI_Para_Format(&f);
  f.flags = 0x8;
  f.spacing = 0.25;
  f.extra_value = 2.0;
  f.extra_units = 1;
  f.line_factor = 1.2;
  f.pair[1] = 7;
  EXPECT_EQ(Capture([&](std::FILE* out) { Open_OLI_Para_Block(out, &f); }),
            "\n#SHOWPARA\n0xe18\n4\n2 0.25\n1.2\n1 2\n0 7\n");
  EXPECT_EQ(Capture([](std::FILE* out) { Write_OLI_Para_Format(out, nullptr, 0); }), "0x0\n4\n");
  EXPECT_EQ(Capture([](std::FILE* out) { Write_OLI_Para_Change(out, nullptr, nullptr); }),
            "0x4\n0x0\n4\n");
  OLI_Para_End end{0x4, 1.5, 0};
  EXPECT_EQ(Capture([&](std::FILE* out) { Write_OLI_Para_Last_End(out, &end); }),
            "0x1000\n4 1.5\n-1\n");
}

TEST_F(Para_Writer, TabStops) {
  double positions[150];
  for (int i = 0; i < 150; ++i) positions[i] = i + 0.5;
  EXPECT_EQ(Set_OLI_Para_Tabs(2, nullptr, positions, 150), 100);
  std::string out = Capture([](std::FILE* f) {
    Print_OLI_Text(f, "x\n");
    End_OLI_Paragraph(f);
  });
  EXPECT_NE(out.find("\n0x40\n4\n0x0 100\n2 0.5\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n2 99.5\n-1\n x\n"), std::string::npos);
  EXPECT_EQ(Clear_OLI_Para_Tabs(), 0);  // the end of the paragraph removed them
  Set_OLI_Para_Tab_Interval(1, 2.5);
  EXPECT_EQ(Capture([](std::FILE* f) { Write_Current_Tab_Stops(f, nullptr); }), "0x2\n1 2.5\n");
  EXPECT_EQ(Clear_OLI_Para_Tabs(), -1);
  EXPECT_EQ(Capture([](std::FILE* f) { Write_OLI_Tab_List(f, 4, nullptr, nullptr, -3); }),
            "0x0 0\n");
}

TEST_F(Para_Writer, FailuresAndFlagBits) {
  std::string too_long(1000, 'x');
  std::string out = Capture([&](std::FILE* f) {
    EXPECT_EQ(Print_OLI_Text(f, "%s", too_long.c_str()), -1);
    EXPECT_EQ(End_OLI_Paragraph(f), -1);  // nothing was open
  });
  EXPECT_EQ(out, "");
  EXPECT_EQ(Print_OLI_Text(nullptr, "a"), -1);
  EXPECT_EQ(Set_OLI_Para_Flag_Bits(0xFFFF), 0x188);
  EXPECT_EQ(Set_OLI_Para_Flag_Bits(0x80), 0x80);
}

TEST_F(Para_Writer, GraficBlock) {
  EXPECT_EQ(Capture([](std::FILE* f) { Write_OLI_Grafic_Block(f, nullptr); }),
            "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
  OLI_Grafic_Frame g;
  Init_OLI_Grafic_Frame(&g);
  g.flags = 0x10000;
  g.kind = 3;
  g.rect_2[1] = 2;
  EXPECT_EQ(Capture([&](std::FILE* f) { Write_OLI_Grafic_Block(f, &g); }),
            "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 2 0 0\n0 10 0 5\n50\n");
}

TEST_F(Para_Writer, PictureCommandAndEmbeddedFile) {
  Temp_Folder folder;
  std::string bytes;
  for (int i = 0; i < 130; ++i) bytes += static_cast<char>(i);
  Put(folder.path / "bild.png", bytes);
  std::string path = (folder.path / "bild.png").string();
  OLI_Picture_Options o;
  Init_OLI_Picture_Options(&o);
  o.flags = 0x1000 | 0x10 | 0x1;
  std::string out = Capture([&](std::FILE* f) { EXPECT_EQ(Write_OLI_Picture(f, 4, 3, path.c_str(), &o), 0); });
  std::string hex;
  for (int i = 0; i < 130; ++i) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", i);
    hex += two;
    if (i == 63 || i == 127) hex += "\n";
  }
  EXPECT_EQ(out, "75 4113 4 3 300 1 1 \xAE.png\xAF\n{" + hex + "}\n");
  EXPECT_EQ(Capture([&](std::FILE* f) { Write_OLI_Picture(f, 4, 3, "a\\b.bmp", nullptr); }),
            "75 0 4 3 \xAE" "a\\b.bmp\xAF\n");
  std::string missing = (folder.path / "fehlt.png").string();
  EXPECT_EQ(Capture([&](std::FILE* f) { EXPECT_EQ(Write_OLI_Picture(f, 1, 1, missing.c_str(), &o), -1); }),
            "75 4113 1 1 300 1 1 \xAE.png\xAF\n");
  EXPECT_EQ(Write_OLI_Picture(nullptr, 1, 1, "x", nullptr), -1);
}

TEST_F(Para_Writer, PictureInfoRecord) {
  OLI_Picture_Info info;
  Init_OLI_Picture_Info(&info);
  std::snprintf(info.name, sizeof info.name, "%s", "foto");
  info.value_1 = 640;
  info.value_2 = 480;
  info.real_2 = 2.5;
  std::string text = Capture([&](std::FILE* f) { EXPECT_EQ(Write_OLI_Picture_Info(f, &info), 1); });
  EXPECT_EQ(text, "OLI_GRAPHIC_Picture_Info\n\xAE" "foto\xAF\n640 480\n300\n0.0000 2.5000\n");
  std::FILE* in = std::tmpfile();
  std::fputs(text.c_str(), in);
  std::rewind(in);
  OLI_Picture_Info back;
  EXPECT_EQ(Read_OLI_Picture_Info(in, &back), 1);
  EXPECT_STREQ(back.name, "foto");
  EXPECT_EQ(back.value_2, 480);
  EXPECT_DOUBLE_EQ(back.real_2, 2.5);
  std::rewind(in);
  std::fputs("ANDERES_WORT", in);
  std::rewind(in);
  EXPECT_EQ(Read_OLI_Picture_Info(in, &back), 0);
  EXPECT_STREQ(back.name, "???");
  EXPECT_EQ(back.value_3, 300);
  std::fclose(in);
  EXPECT_EQ(Get_Picture_Info(nullptr, &back), 0);
}
