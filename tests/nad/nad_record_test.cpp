// The national-annex file: round trips, section handling, damaged blocks,
// user sets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "nad/nad_active.h"
#include "nad/nad_block_io.h"
#include "nad/nad_builtin_sets.h"
#include "nad/nad_record.h"
#include "nad_test_util.h"

namespace {

// Records are large; keep them on the heap.
std::unique_ptr<NAD_Record> New_Record() {
  auto record = std::make_unique<NAD_Record>();
  Reset_NAD_Record(record.get());
  return record;
}

std::string Written(const NAD_Record* record) {
  return Capture([&](std::FILE* f) { Write_NAD_File(f, record); });
}

int Read_From(const std::string& text, NAD_Record* record) {
  std::FILE* f = Stream_Of(text);
  int result = Read_NAD_File(f, record);
  std::fclose(f);
  return result;
}

const char* const header = "NAD/Version 1\n\n 18 \xAE" "Test\xAF 0\n";

}  // namespace

TEST(NAD_File, DefaultsRoundTripToTheSameRecordAndBytes) {
  auto defaults = New_Record();
  std::string bytes = Written(defaults.get());
  EXPECT_EQ(0u, bytes.find("NAD/Version 1\n\n 19 \xAE" "EC-Standard\xAF 0\n\n\n#EC0\n"));

  auto read = New_Record();
  Set_NAD_Germany_Set(read.get());  // every value differs from the defaults
  ASSERT_EQ(1, Read_From(bytes, read.get()));
  EXPECT_EQ(19, read->flag_index);
  EXPECT_EQ(0, read->variant);
  EXPECT_STREQ("EC-Standard", read->name);
  EXPECT_EQ(1, Compare_EC6_Parameters(&defaults->ec6, &read->ec6));
  EXPECT_EQ(1, Compare_EC9_Parameters(&defaults->ec9, &read->ec9));
  EXPECT_EQ(0, Compare_EC3_Parameters(&defaults->ec3, &read->ec3));
  EXPECT_EQ(5, read->ec3.ec3_1.version);
  EXPECT_EQ(5, read->ec3.ec3_8.version);
  EXPECT_EQ(bytes, Written(read.get()));
}

TEST(NAD_File, GermanSetRoundTrips) {
  auto germany = New_Record();
  Set_NAD_Germany_Set(germany.get());
  std::string bytes = Written(germany.get());
  auto read = New_Record();
  ASSERT_EQ(1, Read_From(bytes, read.get()));
  // The EC3 block carries no variant; loading copies the header's.
  EXPECT_EQ(0, read->ec3.variant);
  Set_EC3_Variant(&read->ec3, read->variant);
  EXPECT_EQ(1, Compare_EC6_Parameters(&germany->ec6, &read->ec6));
  EXPECT_EQ(1, Compare_EC9_Parameters(&germany->ec9, &read->ec9));
  EXPECT_EQ(0, Compare_EC3_Parameters(&germany->ec3, &read->ec3));
  EXPECT_EQ(bytes, Written(read.get()));
}

TEST(NAD_File, SectionsNotReadHereAreWrittenBackVerbatim) {
  // Sections of another program, one among ours and one at the end, and
  // our sections in another order than ours.
  std::string text = std::string(header) +
                     "\n\n#EC9\n 5\n 0\n 1.1 1.25 1.25 1.25 1.1 1.25 3.0 1.0 1.2 1.05\n"
                     "\n\n#EC4 2\n \xAEX0 \xAF 1.500000\n"
                     "\n\n#EC6\n 1\n 0\n 1.600000 1.500000 1.500000 1.000000\n"
                     "\n\n#EC7 3\n some data\n\n";
  auto record = New_Record();
  ASSERT_EQ(1, Read_From(text, record.get()));
  EXPECT_DOUBLE_EQ(1.05, record->ec9.gamma_m1);
  EXPECT_DOUBLE_EQ(1.6, record->ec6.gamma_m_persistent);
  EXPECT_EQ(0, record->kept.overflow);
  EXPECT_EQ(2, record->kept.count);

  std::string written = Written(record.get());
  EXPECT_NE(std::string::npos, written.find("\n\n#EC9\n 5\n 0\n"));
  EXPECT_NE(std::string::npos, written.find("\n\n#EC4 2\n \xAEX0 \xAF 1.500000\n\n\n#EC7 3\n"));
  EXPECT_EQ(written.size() - std::string("\n\n#EC7 3\n some data\n\n").size(),
            written.rfind("\n\n#EC7 3\n some data\n\n"));
  // Our own output reads back to the same bytes.
  auto again = New_Record();
  ASSERT_EQ(1, Read_From(written, again.get()));
  EXPECT_EQ(written, Written(again.get()));
}

TEST(NAD_File, AKeptSectionEndingInCarriageReturnsReadsBackTheSame) {
  // Written on Windows, or damaged: the carriage returns at the end of the
  // keyword line and in front of the separator are no part of the section,
  // so it is written back once.
  std::string text = std::string(header) + "\n\n#EC7 3\r\r\r\n some data\r\r\n\n#EC8\n x\n";
  auto record = New_Record();
  ASSERT_EQ(1, Read_From(text, record.get()));
  ASSERT_EQ(2, record->kept.count);
  EXPECT_STREQ("#EC7 3", record->kept.sections[0].keyword_line);
  EXPECT_EQ(" some data", std::string(record->kept.text, record->kept.sections[0].length));
  std::string written = Written(record.get());
  auto again = New_Record();
  ASSERT_EQ(1, Read_From(written, again.get()));
  EXPECT_EQ(written, Written(again.get()));
}

// "#EC6" followed by anything but a blank or the line end is another
// section: never read as the EC6 block, and kept as the foreign section it
// is, also in front of the real block.
TEST(NAD_File, OnlyTheWholeKeywordOpensASection) {
  const std::string crafted = " 1\n 0\n 0.200000 0.200000 0.200000 0.200000\n";
  const std::string real = "\n\n#EC6\n 1\n 0\n 1.700000 1.600000 1.500000 1.100000\n";
  struct Case {
    std::string sections;
    double persistent;  // read into the EC6 part
  } cases[] = {
      {"\n\n#EC65536\n" + crafted, 1.5},
      {"\n\n#EC6x\n" + crafted, 1.5},
      {"\n\n#EC60 1\n" + crafted, 1.5},
      {"\n\n#EC6x\n" + crafted + real, 1.7},
      {"\n\n#EC60\n" + crafted + real, 1.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sections.substr(2, 12));
    auto record = New_Record();
    ASSERT_EQ(1, Read_From(std::string(header) + c.sections, record.get()));
    EXPECT_DOUBLE_EQ(c.persistent, record->ec6.gamma_m_persistent);
    ASSERT_EQ(1, record->kept.count);
    EXPECT_EQ(c.sections.substr(2, c.sections.find('\n', 2) - 2), record->kept.sections[0].keyword_line);
    // Written and read again, the foreign section stays foreign.
    auto again = New_Record();
    ASSERT_EQ(1, Read_From(Written(record.get()), again.get()));
    EXPECT_DOUBLE_EQ(c.persistent, again->ec6.gamma_m_persistent);
    EXPECT_EQ(Written(record.get()), Written(again.get()));
  }
  // Nor a keyword with a zero byte behind it; such a line cannot be kept as
  // it stands, so the record is not to be saved over its file.
  auto record = New_Record();
  ASSERT_EQ(1, Read_From(std::string(header) + std::string("\n\n#EC6\0 x\r\n", 9) + crafted, record.get()));
  EXPECT_DOUBLE_EQ(1.5, record->ec6.gamma_m_persistent);
  EXPECT_EQ(1, record->kept.overflow);
}

TEST(NAD_File, FormatLineAndMissingSections) {
  auto record = New_Record();
  Set_NAD_Germany_Set(record.get());
  EXPECT_EQ(0, Read_From("NAD/Versio 1\n", record.get()));
  EXPECT_EQ(0, Read_From("#EC6\n 1\n 0\n 2.0 2.0 2.0 2.0\n", record.get()));
  EXPECT_STREQ("Deutschland", record->name);  // untouched

  // Another format number is read like version 1; without sections every
  // part keeps what the caller set.
  auto defaults = New_Record();
  ASSERT_EQ(1, Read_From("NAD/Version 7\n\n 3 \xAEOnly Header\xAF 1\n", defaults.get()));
  EXPECT_EQ(3, defaults->flag_index);
  EXPECT_EQ(1, defaults->variant);
  EXPECT_STREQ("Only Header", defaults->name);
  EXPECT_DOUBLE_EQ(1.5, defaults->ec6.gamma_m_accidental);
  EXPECT_EQ(5, defaults->ec3.ec3_1.version);
}

TEST(NAD_File, NamesAreCutAndBadFlagIndicesRefused) {
  auto record = New_Record();
  std::string long_name(60, 'N');
  ASSERT_EQ(1, Read_From("NAD/Version 1\n\n -4 \xAE" + long_name + "\xAF 1\n", record.get()));
  EXPECT_EQ(std::string(27, 'N'), record->name);
  // A negative flag index would mark the set as "never applied".
  EXPECT_EQ(19, record->flag_index);
  ASSERT_EQ(1, Read_From("NAD/Version 1\n\n 100000 \xAEX\xAF 1\n", record.get()));
  EXPECT_EQ(19, record->flag_index);
}

TEST(NAD_File, ANameCannotBecomeFileStructure) {
  // A name with line breaks that spell an EC6 section of its own, once short
  // and once behind 99 characters (longer than the reader keeps).
  const std::string crafted_section = "\n#EC6\n 1\n 0\n 0.10 0.10 0.10 0.10\n#EC7 1\n";
  const std::string own_sections =
      "\n\n#EC6\n 1\n 0\n 1.500000 1.400000 1.300000 1.000000\n";
  for (const std::string& name : {"Crafted" + crafted_section, std::string(99, 'N') + crafted_section}) {
    SCOPED_TRACE(name.size());
    auto record = New_Record();
    ASSERT_EQ(1, Read_From("NAD/Version 1\n\n 5 \xAE" + name + "\xAF 1\n" + own_sections, record.get()));
    EXPECT_DOUBLE_EQ(1.5, record->ec6.gamma_m_persistent);
    EXPECT_DOUBLE_EQ(1.4, record->ec6.gamma_m_accidental);
    EXPECT_EQ(1, record->variant);
    EXPECT_EQ(0, record->kept.count);  // "#EC7" in the name is no section
    EXPECT_EQ(std::string::npos, std::string(record->name).find('\n'));

    // Written and read again it stays the same set, and the file does not grow.
    std::string written = Written(record.get());
    auto again = New_Record();
    ASSERT_EQ(1, Read_From(written, again.get()));
    EXPECT_EQ(written, Written(again.get()));
    auto lines_starting = [&](const std::string& keyword) {
      int count = 0;
      for (std::size_t at = 0; (at = written.find("\n" + keyword, at)) != std::string::npos; ++at) ++count;
      return count;
    };
    EXPECT_EQ(1, lines_starting("#EC6"));
    EXPECT_EQ(0, lines_starting("#EC7"));
    if (name[0] == 'C') {
      EXPECT_STREQ("Crafted #EC6  1  0  0.10 0.", record->name);
    }
  }

  // A name set by a caller is written without line breaks, control bytes or
  // quote bytes.
  auto record = New_Record();
  std::snprintf(record->name, sizeof record->name, "%s", "A\r\nB\tC\xAE" "D\xAF" "E\x7F");
  std::string written = Written(record.get());
  EXPECT_EQ(0u, written.find("NAD/Version 1\n\n 19 \xAE" "A  B C D E \xAF 0\n\n\n#EC0\n")) << written;
}

TEST(EC6_Block, MissingOrDamagedValuesKeepTheDefaultFactors) {
  struct Case {
    const char* block;
    int variant;
    double persistent, accidental, seismic, sls;
    int whole;  // what the block reader says of it
  } cases[] = {
      {" 1\n 1\n 1.4 1.3 1.2 1.1\n", 1, 1.4, 1.3, 1.2, 1.1, 1},
      {" 0\n 1\n 1.4 1.3 1.2 1.1\n", 1, 1.5, 1.5, 1.5, 1.0, 0},  // block version 0
      {" 1\n 0\n 1.7 1.6\n", 0, 1.7, 1.6, 1.5, 1.0, 0},           // cut short
      {" 1\n 0\n 1.7 x 1.2 1.1\n", 0, 1.7, 1.5, 1.5, 1.0, 0},     // garbage
      {" 1\n 0\n 0.0 -1.0 nan 1.1\n", 0, 1.5, 1.5, 1.5, 1.1, 0},  // no factor
      {" 1\n 0\n 1.7 1.6 1.5 0\n", 0, 1.7, 1.6, 1.5, 1.0, 0},     // the last one none
      {"", 0, 1.5, 1.5, 1.5, 1.0, 0},                             // empty section
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    EC6_Parameters part;
    std::FILE* block = Stream_Of(c.block);
    EXPECT_EQ(c.whole, Read_EC6_Parameters(block, &part));
    std::fclose(block);
    auto record = New_Record();
    Set_NAD_Germany_Set(record.get());
    ASSERT_EQ(1, Read_From(std::string(header) + "\n\n#EC6\n" + c.block, record.get()));
    EXPECT_EQ(c.variant, record->ec6.variant);
    EXPECT_DOUBLE_EQ(c.persistent, record->ec6.gamma_m_persistent);
    EXPECT_DOUBLE_EQ(c.accidental, record->ec6.gamma_m_accidental);
    EXPECT_DOUBLE_EQ(c.seismic, record->ec6.gamma_m_seismic);
    EXPECT_DOUBLE_EQ(c.sls, record->ec6.gamma_m_sls);
  }
  // Without the section the caller's values stay.
  auto record = New_Record();
  Set_NAD_Germany_Set(record.get());
  ASSERT_EQ(1, Read_From(header, record.get()));
  EXPECT_DOUBLE_EQ(1.3, record->ec6.gamma_m_accidental);
}

TEST(EC9_Block, VersionLadder) {
  EC9_Parameters p;
  std::FILE* f = Stream_Of(" 1 0 1.3 1.4 1.6 9 9 9");
  Read_EC9_Parameters(f, &p);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(1.3, p.gamma_m0);
  EXPECT_DOUBLE_EQ(1.3, p.gamma_m1);  // stability factor as cross-sections
  EXPECT_DOUBLE_EQ(1.4, p.gamma_m2);
  EXPECT_DOUBLE_EQ(1.6, p.gamma_mp);
  EXPECT_DOUBLE_EQ(1.25, p.gamma_mw);
  EXPECT_DOUBLE_EQ(1.2, p.constant_c);

  f = Stream_Of(" 4 0 1.3 1.05 1.4 1.6 1 2 3 4 5 1.7 9");
  Read_EC9_Parameters(f, &p);
  std::fclose(f);
  EXPECT_DOUBLE_EQ(1.05, p.gamma_m1);
  EXPECT_DOUBLE_EQ(5.0, p.gamma_mp_ser);
  EXPECT_DOUBLE_EQ(1.7, p.constant_c);

  f = Stream_Of(" 5 1 1.3 1.4 1.6 1 2 3 4 5 1.7 1.02");
  Read_EC9_Parameters(f, &p);
  std::fclose(f);
  EXPECT_EQ(1, p.variant);
  EXPECT_DOUBLE_EQ(1.02, p.gamma_m1);
}

TEST(Factor_Readers, ValuesThatCannotBeFactorsKeepTheDefaults) {
  // EC9, block version 5: nan, 0, -1 and inf are no factors; the rest reads.
  EC9_Parameters ec9;
  std::FILE* f = Stream_Of(" 5 0 nan 0 -1 inf 1.05 1.2 2.5 1.01 1.3 -2");
  EXPECT_EQ(0, Read_EC9_Parameters(f, &ec9));
  std::fclose(f);
  auto expect_values = [](std::initializer_list<double> expected, std::initializer_list<double> read) {
    ASSERT_EQ(expected.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_DOUBLE_EQ(expected.begin()[i], read.begin()[i]) << i;
  };
  expect_values({1.1, 1.25, 1.25, 1.25, 1.05, 1.2, 2.5, 1.01, 1.3, 1.1},
                {ec9.gamma_m0, ec9.gamma_m2, ec9.gamma_mp, ec9.gamma_mw, ec9.gamma_ms_ser, ec9.gamma_ms_ult,
                 ec9.gamma_ma, ec9.gamma_mp_ser, ec9.constant_c, ec9.gamma_m1});

  // EC3, both sub-parts of block version 5.
  EC3_Parameters ec3;
  f = Stream_Of(" EC3-1 Parameter\n 5 nan 0 1.1 -1 1.05 inf 1 1.2\n"
                " 0 -0.5 1 inf 0 0.9\n 0 500 -300 250 200 150 nan 200 150 100\n"
                " EC3-8 Parameter\n 5 0 1.1 -1 1.2 inf 1.3\n 2 nan\n 1.1 0 1.2 1.4\n -1 1.2\n");
  EXPECT_EQ(0, Read_EC3_Parameters(f, &ec3, 1));
  std::fclose(f);
  const EC3_1_Parameters& a = ec3.ec3_1;
  EXPECT_EQ(5, a.version);
  expect_values({1.0, 1.0, 1.1, 1.0, 1.05, 1.25, 1.2, 0.4, 0.75, 1.0, 0.9},
                {a.gamma_m0, a.gamma_m1, a.gamma_m2, a.gamma_m0_acc, a.gamma_m1_acc, a.gamma_m2_acc,
                 a.gamma_m_fi, a.lambda_lt0, a.beta_lt, a.factor_f, a.k_c});
  EXPECT_EQ(1, a.ltb_modify_chi);
  EXPECT_EQ(0, a.kc_from_table);
  const double* bow = a.bow_imperfection;
  expect_values({350, 500, 250, 250, 200, 150, 250, 200, 150, 100},
                {bow[0], bow[1], bow[2], bow[3], bow[4], bow[5], bow[6], bow[7], bow[8], bow[9]});
  const EC3_8_Parameters& b = ec3.ec3_8;
  EXPECT_EQ(5, b.version);
  expect_values({1.25, 1.1, 1.0, 1.2, 1.1, 1.3, 1.2, 1.1, 1.15, 1.2, 1.4, 1.0, 1.2},
                {b.gamma_m3, b.gamma_m4, b.gamma_m5, b.gamma_m6_ser, b.gamma_m7, b.gamma_m3_ser, b.eta,
                 b.gamma_mf[0], b.gamma_mf[1], b.gamma_mf[2], b.gamma_mf[3], b.gamma_m_ser, b.gamma_mu});
  EXPECT_EQ(2, b.shear_lag_note);
}

TEST(EC3_Block, SubPartsAndComparisons) {
  // Only the EC3-1 line: EC3-8 stays at defaults marked "not read".
  EC3_Parameters a;
  std::FILE* f = Stream_Of(
      " EC3-1 Parameter\n 3 1.1 1.2 1.3 1.0 1.0 1.2 1 1.05\n");
  Read_EC3_Parameters(f, &a, 1);
  std::fclose(f);
  EXPECT_EQ(3, a.ec3_1.version);
  EXPECT_DOUBLE_EQ(1.05, a.ec3_1.gamma_m_fi);
  EXPECT_DOUBLE_EQ(0.4, a.ec3_1.lambda_lt0);
  EXPECT_DOUBLE_EQ(350.0, a.ec3_1.bow_imperfection[0]);
  EXPECT_EQ(0, a.ec3_8.version);
  EC3_8_Parameters other;
  Set_EC3_8_Defaults(&other);
  other.gamma_m3 = 2.0;
  EXPECT_EQ(0, Compare_EC3_8_Parameters(&a.ec3_8, &other));

  // kc differences count only when both versions are 2 or more.
  EC3_1_Parameters x, y;
  Set_EC3_1_Defaults(&x);
  Set_EC3_1_Defaults(&y);
  y.k_c = 0.9;
  EXPECT_EQ(1, Compare_EC3_1_Parameters(&x, &y));
  y.version = 1;
  EXPECT_EQ(0, Compare_EC3_1_Parameters(&x, &y));

  // The copy keeps the destination's variant and versions.
  EC3_Parameters dst, src;
  Set_EC3_Defaults(&dst);
  dst.ec3_1.version = 2;
  Set_EC3_Variant1_Defaults(&src);
  Copy_EC3_Parameters(&dst, &src);
  EXPECT_EQ(0, dst.variant);
  EXPECT_EQ(2, dst.ec3_1.version);
  EXPECT_DOUBLE_EQ(1.1, dst.ec3_1.gamma_m1);
}

TEST(Find_Block_Keyword, StopWordLeavesTheStreamWhereItWas) {
  std::FILE* f = Stream_Of("line a\n#NAD next\n EC3 Parameter 4\n");
  int number = 0;
  EXPECT_EQ(2, Find_Block_Keyword(f, " EC3 Parameter", "#NAD", &number));
  EXPECT_EQ(0L, std::ftell(f));
  EXPECT_EQ(1, Find_Block_Keyword(f, " EC3 Parameter", nullptr, &number));
  EXPECT_EQ(4, number);
  EXPECT_EQ(0, Find_Block_Keyword(f, " EC3 Parameter", nullptr, &number));
  std::fclose(f);
}

class NAD_User_Set : public NAD_Store_Test {};

TEST_F(NAD_User_Set, SurvivesSaveAndReload) {
  auto record = New_Record();
  Set_NAD_Germany_Set(record.get());
  std::snprintf(record->name, sizeof record->name, "%s", "Holz 2010");
  record->ec6.gamma_m_persistent = 1.7;
  ASSERT_EQ(0, Save_User_NAD(1, record.get()));
  EXPECT_FALSE(std::filesystem::exists(vevu + "/NADS/1.NAD.tmp"));

  auto loaded = New_Record();
  ASSERT_EQ(1, Load_NAD(1, nullptr, loaded.get()));
  EXPECT_EQ(1, loaded->user_defined);
  EXPECT_STREQ("Holz 2010", loaded->name);
  EXPECT_EQ(1, Compare_EC6_Parameters(&record->ec6, &loaded->ec6));
  EXPECT_EQ(Written(record.get()), Written(loaded.get()));

  ASSERT_EQ(0, Save_User_NAD(1, nullptr));
  EXPECT_FALSE(std::filesystem::exists(vevu + "/NADS/1.NAD"));
  EXPECT_EQ(1, Save_User_NAD(1, nullptr));  // nothing left to remove
}

TEST_F(NAD_User_Set, LoadingCopiesTheHeaderVariantIntoTheParts) {
  Put(vevu + "/NADS/1.NAD", "NAD/Version 1\n\n 5 \xAEU\xAF 1\n\n\n#EC6\n 1\n 0\n"
                                        " 1.5 1.5 1.5 1.0\n\n\n#EC9\n 5\n 0\n");
  auto record = New_Record();
  ASSERT_EQ(1, Load_NAD(1, nullptr, record.get()));
  EXPECT_EQ(1, record->ec6.variant);
  EXPECT_EQ(1, record->ec9.variant);
  EXPECT_EQ(1, record->ec3.variant);
  EXPECT_EQ(1, record->ec2.variant);
  EXPECT_EQ(0, record->ec0.version);  // the EC0 part keeps its first int
}

TEST_F(NAD_User_Set, FailedSavesAreReportedAndKeepTheOldFile) {
  auto record = New_Record();
  Put(vevu + "/NADS/2.NAD", "old contents");
  record->kept.overflow = 1;  // a set whose sections could not all be kept
  EXPECT_EQ(1, Save_User_NAD(2, record.get()));
  EXPECT_EQ("old contents", Slurp(vevu + "/NADS/2.NAD"));

  record->kept.overflow = 0;
  std::filesystem::remove_all(vevu + "/NADS");
  EXPECT_EQ(1, Save_User_NAD(2, record.get()));
  unsetenv("VEVU");
  EXPECT_EQ(1, Save_User_NAD(2, record.get()));
  EXPECT_EQ(0, Load_NAD(2, nullptr, record.get()));
}

TEST_F(NAD_User_Set, AWriteThatFailsOnTheDiskKeepsTheOldFile) {
  // The disk fills while each writer writes its new file.
  auto record = New_Record();
  Set_NAD_Germany_Set(record.get());
  std::string user_set = vevu + "/NADS/3.NAD", ec2_file = vevu + "/B12_EC2.NAD";
  for (const std::string& path : {user_set, ec2_file}) Put(path, "old contents");
  const std::string folders = Folder_Entries(vevu) + "| " + Folder_Entries(vevu + "/NADS");
  {
    File_Size_Limit full_disk(1000);
    EXPECT_EQ(1, Save_User_NAD(3, record.get()));
    EXPECT_EQ(1, Write_NAD_EC2_File((vevu + "/B12").c_str()));
  }
  for (const std::string& path : {user_set, ec2_file}) {
    SCOPED_TRACE(path);
    EXPECT_EQ("old contents", Slurp(path));
  }
  // No temporary file is left behind.
  EXPECT_EQ(folders, Folder_Entries(vevu) + "| " + Folder_Entries(vevu + "/NADS"));
  // With room on the disk both replace their file.
  EXPECT_EQ(0, Save_User_NAD(3, record.get()));
  EXPECT_EQ(0, Write_NAD_EC2_File((vevu + "/B12").c_str()));
  EXPECT_EQ(Written(record.get()), Slurp(user_set));
  EXPECT_EQ(Written(&active_nad), Slurp(ec2_file));
  EXPECT_FALSE(std::filesystem::exists(ec2_file + ".tmp"));
}

TEST_F(NAD_User_Set, TheCatalogueHoldsThreeHundredSets) {
  for (int n = 1; n <= 305; ++n)
    Put(vevu + "/NADS/" + std::to_string(n) + ".NAD",
        "NAD/Version 1\n\n 5 \xAESatz " + std::to_string(n) + "\xAF 0\n");
  Build_NAD_Catalogue();
  ASSERT_EQ(NAD_CATALOGUE_SIZE, nad_catalogue.count);
  EXPECT_STREQ("Deutschland", nad_catalogue.names[1]);
  EXPECT_STREQ("Satz 298", nad_catalogue.names[299]);
  EXPECT_EQ(298, nad_catalogue.file_numbers[299]);
  // A set behind the cap is not listed: choosing it falls back.
  Set_NAD_Quiet_Mode(1);
  testing::internal::CaptureStderr();
  Set_Active_NAD_By_Name("Satz 299");
  testing::internal::GetCapturedStderr();
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
  Set_Active_NAD_By_Name("Satz 298");
  EXPECT_STREQ("Satz 298", active_nad.name);
  // Rebuilding keeps the two built-in entries and lists the sets again.
  Build_NAD_Catalogue();
  EXPECT_EQ(NAD_CATALOGUE_SIZE, nad_catalogue.count);
}

TEST(NAD_Shipped_Data, FilesAreWhatTheWriterGives) {
  std::string folder = Make_Temp_Folder("nad_test");
  std::filesystem::create_directories(folder + "/NAD");
  ASSERT_EQ(0, Write_Builtin_NAD_Files(folder.c_str()));
  for (const char* name : {"Standard.NAD", "Deutschland.NAD"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Slurp(folder + "/NAD/" + name),
              Slurp(Shipped_Data_Folder() + "/NAD/" + name));
  }
  std::filesystem::remove_all(folder);
}

// The files' numbers are read without fscanf where that is quicker; what is
// read, and where the stream stands after it, is what fscanf gives, except
// that an integer beyond int is not read (fscanf's answer is undefined).
TEST(NAD_Numbers, ReadAsFscanfReadsThem) {
  const char* inputs[] = {
      "1.35 x",   "  -0.000\n7",  "+.5\t", "12",        "1e3 4",     "1.2.3 5",  "12abc",
      "- 3",      "0x1p3 ",       "inf ",  "nan\n",     "1.5«name»", "\n\n  42", "",
      "   ",      "0.1000000000000000055511151231257827 ", "123456789012345678 ",
      "2147483648 ", "-2147483648 ", "1,5 "};
  for (const char* input : inputs) {
    for (bool real : {true, false}) {
      std::FILE* ours = std::tmpfile();
      std::FILE* theirs = std::tmpfile();
      std::fputs(input, ours);
      std::fputs(input, theirs);
      std::rewind(ours);
      std::rewind(theirs);
      double our_real = -7.0, their_real = -7.0;
      int our_int = -7, their_int = -7;
      bool ours_read = real ? NAD_Scan_Real(ours, &our_real) : NAD_Scan_Int(ours, &our_int);
      bool theirs_read = real ? std::fscanf(theirs, "%lf", &their_real) == 1
                              : std::fscanf(theirs, "%d", &their_int) == 1;
      const std::string text = input;
      if (!real && (text.rfind("123456789012345678", 0) == 0 || text.rfind("2147483648", 0) == 0))
        theirs_read = false;
      EXPECT_EQ(ours_read, theirs_read) << input << (real ? " real" : " int");
      if (ours_read && theirs_read && real && !std::isnan(their_real)) {
        EXPECT_EQ(std::memcmp(&our_real, &their_real, sizeof our_real), 0) << input;
      }
      if (ours_read && theirs_read && !real) {
        EXPECT_EQ(our_int, their_int) << input;
      }
      std::string our_rest, their_rest;
      for (int c; (c = std::fgetc(ours)) != EOF;) our_rest += static_cast<char>(c);
      for (int c; (c = std::fgetc(theirs)) != EOF;) their_rest += static_cast<char>(c);
      EXPECT_EQ(our_rest, their_rest) << input << (real ? " real" : " int");
      std::fclose(ours);
      std::fclose(theirs);
    }
  }
}
