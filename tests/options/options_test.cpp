/*
 * Checks how a masonry design options record is defaulted, normalised, written as a text block and
 * read back from blocks of versions up to 27. Blocks are built from a token table that also yields
 * the expected record, so one table drives both sides of the comparison. Reading and writing both
 * normalise the record, and the result depends on two pieces of process-wide state: the norm id
 * and the KAV_APPLICATION environment variable. Both must therefore be set before the call under
 * test. Records are compared through their memory layout of 44 ints followed by 33 doubles.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/mwbemop.h"

namespace {

using O = Masonry_Design_Options;

// The defaults record is built once per process, with the norm id and the
// application of that moment; every test builds it under norm 0 and
// application 100 before it sets its own.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With the variable unset the application number is 100, so a value left in the environment of
    // the test run cannot change the results.
    unsetenv("KAV_APPLICATION");
    Set_Options_Norm_Id(0);
    // Passing null builds the process-wide defaults without filling a record. It must come between
    // the two norm calls: built under norm 22, for example, the defaults could lose their k0 of
    // 1.25.
    Set_Masonry_Options_Defaults(nullptr);
    Set_Options_Norm_Id(9);
  }
  // Keeps an application number set by one test from reaching the next, also when an ASSERT ends
  // the test early.
  void TearDown() override { unsetenv("KAV_APPLICATION"); }
};

// The last argument lets a new number replace the old one, which the loops over several
// applications need. setenv copies the text, so the temporary string may go.
void set_application(int number) { setenv("KAV_APPLICATION", std::to_string(number).c_str(), 1); }

// Returns a stream placed at its start; the caller closes it, and the temporary file is deleted
// with that. The rewind is also required by C when an update stream turns from writing to reading.
std::FILE* file_with(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

// Takes the whole stream from its start, wherever the writer left the position.
std::string contents(std::FILE* f) {
  std::rewind(f);
  std::string text;
  // The character is held in an int so that EOF stays distinct from the byte 0xFF.
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

// The pointer is not const because writing normalises the caller's record in place; tests rely on
// seeing that change afterwards.
std::string written(O* options, int lead = 0) {
  std::FILE* f = std::tmpfile();
  Write_Masonry_Options(options, lead, f);
  std::string text = contents(f);
  std::fclose(f);
  return text;
}

// Reads a block from text; null when the reader fails.
O* read_text(const std::string& text, int* lead = nullptr) {
  // The stream is closed before returning, so a test that checks where reading stopped must open
  // its own.
  std::FILE* f = file_with(text);
  O* options = Read_Masonry_Options(lead, f);
  std::fclose(f);
  return options;
}

// Gives the record built in SetUp under norm 0 and application 100, whatever norm or application
// is set now.
O table_defaults() {
  O o;
  Set_Masonry_Options_Defaults(&o);
  return o;
}

// Field-by-field comparison, reporting the field's number (1..77).
void expect_same(const O& actual, const O& expected) {
  // The counts mirror the record: 44 ints take 176 bytes, a multiple of 8, so the doubles follow
  // without padding. A field added to the record needs new counts here and in the round-trip test,
  // or the later fields are compared at wrong offsets.
  int ai[44], ei[44];
  double ad[33], ed[33];
  std::memcpy(ai, &actual, sizeof ai);
  std::memcpy(ei, &expected, sizeof ei);
  std::memcpy(ad, reinterpret_cast<const char*>(&actual) + sizeof ai, sizeof ad);
  std::memcpy(ed, reinterpret_cast<const char*>(&expected) + sizeof ei, sizeof ed);
  for (int i = 0; i < 44; ++i) EXPECT_EQ(ai[i], ei[i]) << "field " << i + 1;
  for (int i = 0; i < 33; ++i) EXPECT_DOUBLE_EQ(ad[i], ed[i]) << "field " << 45 + i;
}

// ---- the version ladder -----------------------------------------------------

// One value of an old block as its writer put it: first and last version that
// carry it, the line of the block, its text and its effect on the record.
struct Block_Token {
  int since, until, line;
  const char* text;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*apply)(O&);
};

// The limit 99 lies above every version tried, so such a value stays in the block once it has been
// introduced.
#define TOKEN(since, line, text, field, value) {since, 99, line, text, [](O& o) { o.field = value; }}
#define DROPPED(since, line, text) {since, 99, line, text, [](O&) {}}

// Every integer differs from its neighbours and from its default, so a value
// read into the wrong field shows.
const Block_Token ladder_tokens[] = {
    TOKEN(0, 2, "3", checks_enabled, 3), TOKEN(0, 2, "3", strength_class, 3),
    TOKEN(0, 2, "2", mortar_group, 2), TOKEN(0, 2, "0", masonry_unit_kind, 0),
    TOKEN(0, 3, "1.100000", k0, 1.1), TOKEN(0, 3, "5.500000", f_k, 5.5), TOKEN(0, 3, "0.800000", zeta, 0.8),
    TOKEN(0, 3, "3000.000000", e_modulus, 3000.0), TOKEN(0, 3, "2.000000", creep_coefficient, 2.0),
    TOKEN(0, 4, "4", without_partial_factors, 4), DROPPED(0, 4, "77"), TOKEN(0, 4, "5", check_compression, 5),
    TOKEN(0, 4, "6", check_flexural_tension, 6), TOKEN(0, 4, "7", check_shear, 7),
    TOKEN(0, 4, "8", check_buckling, 8),
    TOKEN(1, 5, "2", masonry_unit_form, 2), TOKEN(2, 5, "-1.000000", shear_wall_under_wind, -1.0),
    TOKEN(2, 5, "1.200000", shear_distribution_factor, 1.2), TOKEN(2, 5, "9", head_joints_unmortared, 9),
    TOKEN(3, 5, "10", check_basement_wall, 10), TOKEN(4, 5, "11", check_partial_area, 11),
    TOKEN(4, 5, "12", check_eccentricity_limit, 12), TOKEN(4, 5, "13", check_edge_strain, 13),
    TOKEN(4, 5, "14", check_accidental, 14),
    TOKEN(4, 6, "5.000000", plate_edge_distance, 5.0), TOKEN(4, 6, "20.000000", plate_length, 20.0),
    TOKEN(4, 6, "10.000000", plate_width, 10.0), TOKEN(4, 6, "1.500000", plate_eccentricity, 1.5),
    TOKEN(4, 6, "0.750000", buckling_value, 0.75), TOKEN(4, 6, "15", ignore_fvk0_in_shear, 15),
    {4, 25, 6, "0.500000", [](O& o) { o.overlap = 0.5; }},  // a ratio of the unit height
    {26, 99, 6, "120.000000", [](O& o) { o.overlap = 120.0; }},  // in mm
    TOKEN(4, 6, "16", edge_strain_combination, 16), TOKEN(4, 6, "1.300000", gamma_m, 1.3),
    TOKEN(4, 6, "3", safety_factor_choice, 3),
    TOKEN(5, 7, "4", catalogue_unit, 4), TOKEN(5, 7, "0", free_parameters, 0),
    TOKEN(5, 7, "12.500000", f_bk, 12.5), TOKEN(5, 7, "0.330000", f_bz, 0.33),
    TOKEN(5, 7, "0.220000", f_vk0, 0.22), TOKEN(5, 7, "18.000000", backfill_weight, 18.0),
    TOKEN(5, 7, "1.200000", fill_height, 1.2),
    TOKEN(5, 8, "365.000000", masonry_unit_length, 365.0), TOKEN(5, 8, "175.000000", masonry_unit_width, 175.0),
    TOKEN(5, 8, "238.000000", masonry_unit_height, 238.0), TOKEN(6, 8, "17", slab_full_bearing, 17),
    TOKEN(7, 8, "9", density_class, 9),
    TOKEN(8, 9, "18", oblique_bending, 18), TOKEN(8, 9, "19", check_combined, 19),
    TOKEN(9, 9, "20", node_moments, 20), TOKEN(9, 9, "21", half_live_load_as_permanent, 21),
    TOKEN(10, 9, "22", buckling_as_factor, 22), TOKEN(10, 9, "23", permanent_always_unfavourable, 23),
    TOKEN(10, 9, "24", variable_always_unfavourable, 24), TOKEN(11, 9, "25", centre_slab_bearing, 25),
    TOKEN(12, 9, "26", wind_restraint_top, 26), TOKEN(12, 9, "27", wind_restraint_bottom, 27),
    TOKEN(13, 9, "28", no_vertical_slab_transfer, 28), TOKEN(14, 9, "29", ignore_tensile_forces, 29),
    TOKEN(15, 9, "2.500000", foot_eccentricity, 2.5), TOKEN(16, 9, "0.250000", head_load_share_at_foot, 0.25),
    TOKEN(17, 9, "0.900000", pressure_factor, 0.9),
    TOKEN(18, 10, "30", hinged_slab_outside, 30),
    TOKEN(19, 11, "31", masonry_unit_group, 31), TOKEN(19, 11, "18.500000", limit_slenderness, 18.5),
    TOKEN(19, 11, "0.150000", f_xk1, 0.15), TOKEN(19, 11, "0.300000", f_xk2, 0.3),
    TOKEN(19, 11, "0.450000", k_gh, 0.45), TOKEN(19, 11, "32", element_masonry, 32),
    TOKEN(19, 11, "33", gable_wall, 33), DROPPED(19, 11, "78"), TOKEN(20, 11, "34", keep_node_moments, 34),
    TOKEN(21, 11, "0", bonded_masonry, 0), TOKEN(22, 11, "35", check_wind_minimum_load, 35),
    TOKEN(22, 11, "0.800000", wind_load, 0.8), TOKEN(22, 11, "14.000000", slab_bearing_depth, 14.0),
    TOKEN(23, 11, "9.000000", partial_slab_bearing, 9.0),
    TOKEN(24, 12, "2", calculation_direction, 2), TOKEN(25, 12, "3.500000", insulation_strip_eccentricity, 3.5),
    TOKEN(27, 12, "36", foot_clamped, 36),
};

// The block as the writer of that version wrote it (line 10 has no line end).
// A negative version is followed by a full body, which must not be read.
std::string ladder_block(int version) {
  // For a negative version the body of version 27 follows the header, so any value wrongly taken
  // from it would differ from the defaults.
  const int body = version < 0 ? 27 : version;
  std::string text = " 5 " + std::to_string(version) + "\n";
  int line = 2;
  for (const Block_Token& t : ladder_tokens) {
    // Version 4, for example, takes the overlap of 0.5 (4 to 25) and skips the one of 120 (from
    // 26), so exactly one overlap is written from version 4 on.
    if (body < t.since || body > t.until) continue;
    if (t.line != line) {
      if (line != 10) text += "\n";
      line = t.line;
    }
    text += std::string(" ") + t.text;
  }
  return text + "\n";
}

// The record the block should give: the carried values over the defaults,
// the conversions of old versions, then the normalising under application 100.
O ladder_expected(int version, int norm) {
  // The steps below follow a fixed order: values first, then conversions by version, then
  // normalising, because later steps read what earlier ones set.
  O e = table_defaults();
  if (version >= 0)
    for (const Block_Token& t : ladder_tokens)
      if (version >= t.since && version <= t.until) t.apply(e);
  if (version >= 4 && version < 26) e.overlap *= e.masonry_unit_height;
  // Also applies to negative versions. The bonding rule below then clears it again unless norm,
  // parameters and mortar allow it.
  if (version < 21) e.bonded_masonry = 1;
  // Cleared although the blocks carry 4 here and 36 for foot_clamped: normalising forces both to
  // 0.
  e.without_partial_factors = 0;
  e.foot_clamped = 0;
  // From version 24 the block carries direction 2, so the 18 read for oblique_bending is lost;
  // versions 8 to 23 keep it.
  if (e.calculation_direction > 0) e.oblique_bending = 0;
  // All three conditions must hold. Blocks from version 0 carry mortar 2 and pass under norm 22,
  // while version -1 keeps the default mortar 5 and fails.
  if (!(norm == 22 && e.free_parameters == 0 && e.mortar_group <= 4)) e.bonded_masonry = 0;
  if (norm == 22) {
    e.node_moments = 0;
    e.check_accidental = 0;
    e.k0 = 0.0;
  }
  return e;
}

}  // namespace

TEST_F(OptionsTest, DefaultsAreWrittenAsTheCurrentBlock) {
  O* o = Create_Masonry_Options();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(written(o, 0),
            " 0 27\n"
            " 1 7 5 1\n"
            " 1.250000 0.000000 0.850000 0.000000 -1.000000\n"
            " 0 0 1 0 1 1\n"
            " 1 0.000000 -1.000000 0 0 0 1 0 0\n"
            " 0.000000 0.000000 0.000000 0.000000 0.000000 0 100.000000 0 1.500000 0\n"
            " -1 0 0.000000 0.000000 0.000000 19.000000 0.000000\n"
            " 498.000000 240.000000 248.000000 1 4\n"
            " 1 0 0 0 0 0 0 0 0 0 0 0 0.000000 0.000000 0.000000\n"
            " 0 1 0.000000 0.000000 0.000000 0.390000 0 0 0 0 0 0 0.000000 0.000000 0.000000\n"
            " 0 0.000000 0\n");
  Free_Masonry_Options(o);
}

TEST_F(OptionsTest, VersionLadderReadsEachVersionIntoTheExpectedRecord) {
  // Every version, so that each value's first version is checked.
  for (int norm : {9, 22}) {
    Set_Options_Norm_Id(norm);
    for (int version = -1; version <= 27; ++version) {
      SCOPED_TRACE("norm " + std::to_string(norm) + ", version " + std::to_string(version));
      // A start value that no block holds, so finding 5 proves that the reader stored the lead
      // from the header.
      int lead = -99;
      O* o = read_text(ladder_block(version), &lead);
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(lead, 5);
      expect_same(*o, ladder_expected(version, norm));
      Free_Masonry_Options(o);
    }
  }
}

TEST_F(OptionsTest, LadderSpotValues) {
  struct Case {
    int version, norm;
    double overlap;
    int bonded, foot_clamped;
  } cases[] = {
      {-1, 9, 100.0, 0, 0},   // no overlap in the block: the default in mm stays
      {0, 9, 100.0, 0, 0},
      {4, 9, 124.0, 0, 0},    // ratio 0.5 x default height 248
      {20, 9, 119.0, 0, 0},   // ratio 0.5 x height 238 read
      {20, 22, 119.0, 1, 0},  // bonded set for old blocks, kept under EN 1996 with mortar II
      {-1, 22, 100.0, 0, 0},  // default mortar 5 (thin bed): not bonded
      {21, 22, 119.0, 0, 0},
      {25, 9, 119.0, 0, 0},
      {26, 9, 120.0, 0, 0},   // in mm, not converted
      {27, 9, 120.0, 0, 0},   // foot_clamped read, then forced to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("version " + std::to_string(c.version) + ", norm " + std::to_string(c.norm));
    // Reading normalises under the current norm, so the norm has to be set before the block is
    // read.
    Set_Options_Norm_Id(c.norm);
    O* o = read_text(ladder_block(c.version));
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(o->overlap, c.overlap, 1e-9);
    EXPECT_EQ(o->bonded_masonry, c.bonded);
    EXPECT_EQ(o->foot_clamped, c.foot_clamped);
    Free_Masonry_Options(o);
  }
}

// The last two values of this version are optional. Reading them stops at the first one that is
// absent or not a number, so " x 1" leaves both at 0 and the block still succeeds.
TEST_F(OptionsTest, Version9ReadsTheRestOfTheLineAsText) {
  struct Case {
    const char* tail;
    int node_moments, half_live_load;
  } cases[] = {
      {" 1 1", 1, 1}, {" 1", 1, 0}, {"", 0, 0}, {" x 1", 0, 0}, {" 1 y", 1, 0}, {" 1 0 7 8 9", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    std::string head = ladder_block(9);
    head.resize(head.rfind(" 18 19"));  // the block up to line 9
    // The stream stays open here, unlike in read_text, because its position after the block is
    // checked below.
    std::FILE* f = file_with(head + " 0 1" + c.tail + "\nNEXT\n");
    O* o = Read_Masonry_Options(nullptr, f);
    ASSERT_NE(o, nullptr);
    // The defaults are 1 for oblique_bending and 0 for check_combined, so 0 and 1 show that both
    // were really read.
    EXPECT_EQ(o->oblique_bending, 0);
    EXPECT_EQ(o->check_combined, 1);
    EXPECT_EQ(o->node_moments, c.node_moments);
    EXPECT_EQ(o->half_live_load_as_permanent, c.half_live_load);
    char next[16] = "";
    EXPECT_TRUE(std::fgets(next, sizeof next, f));
    // Surplus values such as 7 8 9 must be consumed with the line, or whatever follows the block
    // in the same stream would start in the middle of it.
    EXPECT_STREQ(next, "NEXT\n");  // the block ends with its line 9
    Free_Masonry_Options(o);
    std::fclose(f);
  }
}

TEST_F(OptionsTest, UnreadableBlocksFail) {
  const std::string full = ladder_block(27);
  std::vector<std::string> bad = {
      ladder_block(28),                          // a version the reader does not know
      " 0 28\n",
      "",                                        // nothing at all
      " 0\n",                                    // no version
      full.substr(0, full.rfind(" 36")),         // foot_clamped missing
      full.substr(0, full.size() / 2),           // cut in the middle
      " 0 4\n 1 7 5 1\n 1.25 0 0.85 0 -1\n 0 0 1 0 1 x\n",  // not a number
      " 0 0\n 1 99999999999 5 1\n 1.25 0 0.85 0 -1\n 0 0 1 0 1 1\n",  // beyond int
  };
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    int lead = -99;
    EXPECT_EQ(read_text(text, &lead), nullptr);
    // The lead is stored only when the whole block is accepted, even if the header itself was
    // readable, so a caller's variable survives a failure.
    EXPECT_EQ(lead, -99);
  }
}

TEST_F(OptionsTest, TableIndicesOutOfRangeFail) {
  struct Case {
    const char* what;
    void (*spoil)(O&);
  } cases[] = {
      {"strength class 12", [](O& o) { o.strength_class = 12; }},
      {"strength class -1", [](O& o) { o.strength_class = -1; }},
      {"mortar group 8", [](O& o) { o.mortar_group = 8; }},
      {"mortar group -1", [](O& o) { o.mortar_group = -1; }},
      {"unit kind 5", [](O& o) { o.masonry_unit_kind = 5; }},
      {"unit form 3", [](O& o) { o.masonry_unit_form = 3; }},
      {"density class 14", [](O& o) { o.density_class = 14; }},
      {"safety factor choice 4", [](O& o) { o.safety_factor_choice = 4; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    O o = table_defaults();
    c.spoil(o);
    // Writing does not repair or refuse the bad index; the reader is the one that returns null.
    // Most cases sit just outside the range: strength class 11, unit kind 4 and density class 13
    // are accepted in the round-trip test.
    EXPECT_EQ(read_text(written(&o)), nullptr);
  }

  // Catalogue rows are looked up safely, and stored rows beyond the present
  // catalogue are kept.
  O o = table_defaults();
  o.masonry_unit_kind = 0;
  // Clay has 28 rows, so 39 names no present row. Unlike the indices above it must survive reading
  // unchanged.
  o.catalogue_unit = 39;
  O* r = read_text(written(&o));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->catalogue_unit, 39);
  Free_Masonry_Options(r);
}

TEST_F(OptionsTest, WriteReadWriteGivesTheSameBytes) {
  // 77 different values, the table indices within their tables.
  O o;
  int ints[44];
  double reals[33];
  // Distinct values make two swapped fields visible; the table indices are replaced below because
  // 100 and up would be rejected on reading.
  for (int i = 0; i < 44; ++i) ints[i] = 100 + i;
  // Gives 1.5, -1.75, 2.0, -2.25 and so on. Quarters print exactly with six decimals, so the text
  // loses nothing.
  for (int i = 0; i < 33; ++i) reals[i] = (i % 2 ? -1.0 : 1.0) * (1.5 + 0.25 * i);
  std::memcpy(&o, ints, sizeof ints);
  std::memcpy(reinterpret_cast<char*>(&o) + sizeof ints, reals, sizeof reals);
  o.strength_class = 11;
  o.mortar_group = 6;
  o.masonry_unit_kind = 4;
  o.masonry_unit_form = 0;
  o.density_class = 13;
  o.safety_factor_choice = 2;
  // The generated reals include negative ones, and normalising replaces unit dimensions that are
  // not positive, so plausible dimensions are set here.
  o.masonry_unit_length = 300.0;
  o.masonry_unit_width = 200.0;
  o.masonry_unit_height = 250.0;
  o.overlap = 110.0;

  const std::string first = written(&o, 7);  // normalises o
  int lead = 0;
  O* back = read_text(first, &lead);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(lead, 7);
  // Compared with o only after the write, since o then holds the normalised values that went into
  // the text.
  expect_same(*back, o);
  // Equal bytes also show that normalising an already normalised record changes nothing more.
  EXPECT_EQ(written(back, 7), first);
  Free_Masonry_Options(back);
}

TEST_F(OptionsTest, NormalisingUnitDimensionsBondingAndNorm22) {
  O o = table_defaults();
  o.masonry_unit_height = 0.0;
  o.overlap = 0.0;
  Normalize_Masonry_Options(&o);
  EXPECT_DOUBLE_EQ(o.masonry_unit_height, 113.0);
  // The height is replaced before the overlap is derived from it: 0.4 x 113 = 45.2. In the other
  // order the overlap would come from a height of 0.
  EXPECT_NEAR(o.overlap, 45.2, 1e-12);

  o = table_defaults();
  // Too small to count as a dimension, though above zero, so it is replaced just like the negative
  // width below.
  o.masonry_unit_length = 0.0009;
  o.masonry_unit_width = -1.0;
  o.overlap = 0.0;
  Normalize_Masonry_Options(&o);
  EXPECT_DOUBLE_EQ(o.masonry_unit_length, 240.0);
  EXPECT_DOUBLE_EQ(o.masonry_unit_width, 115.0);
  EXPECT_NEAR(o.overlap, 99.2, 1e-12);  // 0.4 x 248

  struct Bond {
    // Mortar 4 is the last group that keeps the bond and 5 the first that loses it. The other rows
    // break one condition each: free parameters set, or a norm other than 22.
    int free_parameters, norm, mortar, kept;
  } bonds[] = {{0, 22, 4, 1}, {0, 22, 0, 1}, {0, 22, 5, 0}, {1, 22, 0, 0}, {0, 9, 0, 0}, {0, 0, 0, 0}};
  for (const Bond& b : bonds) {
    Set_Options_Norm_Id(b.norm);
    // Normalising changes the record in place, so each case starts from fresh defaults.
    o = table_defaults();
    o.bonded_masonry = 1;
    o.free_parameters = b.free_parameters;
    o.mortar_group = b.mortar;
    Normalize_Masonry_Options(&o);
    EXPECT_EQ(o.bonded_masonry, b.kept) << b.free_parameters << " " << b.norm << " " << b.mortar;
  }

  Set_Options_Norm_Id(22);
  o = table_defaults();
  o.node_moments = 1;
  o.check_accidental = 1;
  // No separate normalising call is needed: writing changes o itself, and both the record and the
  // text are checked.
  const std::string text = written(&o);
  EXPECT_EQ(o.node_moments, 0);
  EXPECT_EQ(o.check_accidental, 0);
  EXPECT_EQ(o.k0, 0.0);
  EXPECT_EQ(text.substr(text.find('\n', text.find('\n') + 1) + 1, 10), " 0.000000 ");  // k0 heads line 3

  // Null must be accepted; the test passes here simply by returning.
  Normalize_Masonry_Options(nullptr);
}

TEST_F(OptionsTest, NormalisingByApplicationNumber) {
  struct Case {
    int application;
    int edge, accidental, partial, flexural, basement, wind, oblique, combined, direction, as_factor;
    double k0, buckling, pressure, shear_wall, distribution;
  } cases[] = {
      {94, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1.25, 2.0, 0.7, -1.0, 1.5},
      {101, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 1.25, 2.0, 0.7, -1.0, 1.5},
      {56, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1.0, 0.0, 0.0, 0.0, -1.0},
      {100, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1.25, 2.0, 0.7, -1.0, 1.5},
      {7, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1.25, 2.0, 0.7, -1.0, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.application);
    // The application number is taken from the environment at each normalising, so it can change
    // from case to case, while the defaults below stay those of SetUp.
    set_application(c.application);
    O o = table_defaults();
    // The start values differ from what some application enforces, so each forced change shows.
    // Application 100 leaves all of them except without_partial_factors and foot_clamped;
    // application 56 changes most, such as k0 from 1.25 to 1.0 and the direction from 0 to 1.
    o.check_edge_strain = o.check_accidental = o.check_partial_area = o.check_flexural_tension = 1;
    o.check_basement_wall = o.check_wind_minimum_load = o.oblique_bending = 1;
    o.check_combined = 0;
    o.calculation_direction = 0;
    o.buckling_as_factor = 1;
    o.buckling_value = 2.0;
    o.pressure_factor = 0.7;
    o.shear_wall_under_wind = -1.0;
    o.shear_distribution_factor = 1.5;
    o.without_partial_factors = 1;
    o.foot_clamped = 1;
    Normalize_Masonry_Options(&o);
    EXPECT_EQ(o.check_edge_strain, c.edge);
    EXPECT_EQ(o.check_accidental, c.accidental);
    EXPECT_EQ(o.check_partial_area, c.partial);
    EXPECT_EQ(o.check_flexural_tension, c.flexural);
    EXPECT_EQ(o.check_basement_wall, c.basement);
    EXPECT_EQ(o.check_wind_minimum_load, c.wind);
    EXPECT_EQ(o.oblique_bending, c.oblique);
    EXPECT_EQ(o.check_combined, c.combined);
    EXPECT_EQ(o.calculation_direction, c.direction);
    EXPECT_EQ(o.buckling_as_factor, c.as_factor);
    EXPECT_DOUBLE_EQ(o.k0, c.k0);
    EXPECT_DOUBLE_EQ(o.buckling_value, c.buckling);
    EXPECT_DOUBLE_EQ(o.pressure_factor, c.pressure);
    EXPECT_DOUBLE_EQ(o.shear_wall_under_wind, c.shear_wall);
    EXPECT_DOUBLE_EQ(o.shear_distribution_factor, c.distribution);
    EXPECT_EQ(o.without_partial_factors, 0);
    EXPECT_EQ(o.foot_clamped, 0);
  }

  // Oblique bending needs both directions (applications 94, 101, 100).
  for (int application : {94, 101, 100}) {
    set_application(application);
    O o = table_defaults();
    o.oblique_bending = 1;
    // Applications 101 and 100 kept oblique bending at direction 0 in the table above, so for them
    // it is direction 2 that clears it.
    o.calculation_direction = 2;
    Normalize_Masonry_Options(&o);
    EXPECT_EQ(o.oblique_bending, 0) << application;
  }
}

TEST_F(OptionsTest, DefaultsAreBuiltOnceAndKept) {
  Set_Options_Norm_Id(22);
  set_application(56);
  // Defaults rebuilt and normalised at this point would show k0 as 0.0 or 1.0 and the direction as
  // 1, as norm 22 and application 56 enforce in the tests above.
  O* o = Create_Masonry_Options();
  ASSERT_NE(o, nullptr);
  EXPECT_DOUBLE_EQ(o->k0, 1.25);  // built under norm 0 and application 100 in SetUp
  EXPECT_EQ(o->calculation_direction, 0);
  Free_Masonry_Options(o);
}

TEST_F(OptionsTest, CopyDuplicateAndClear) {
  O source = table_defaults();
  source.k_gh = 0.5;
  // Normalising would reset this to 0, so finding it in the copies proves that copying and
  // duplicating take the record as it is.
  source.foot_clamped = 1;
  O target;
  Clear_Masonry_Options(&target);
  // Clearing means zero in the fields, not the defaults: the default catalogue_unit is -1.
  EXPECT_EQ(target.catalogue_unit, 0);
  EXPECT_EQ(target.k_gh, 0.0);
  Copy_Masonry_Options(&source, &target);
  expect_same(target, source);
  Copy_Masonry_Options(nullptr, &target);
  Copy_Masonry_Options(&source, nullptr);
  EXPECT_EQ(Clear_Masonry_Options(nullptr), nullptr);

  // Without a target a new record is allocated, and the caller owns it.
  O* made = Duplicate_Masonry_Options(&source, nullptr);
  ASSERT_NE(made, nullptr);
  expect_same(*made, source);
  source.k_gh = 0.6;
  // With a target the existing record is overwritten and returned, so no second one has to be
  // freed.
  EXPECT_EQ(Duplicate_Masonry_Options(&source, made), made);
  EXPECT_DOUBLE_EQ(made->k_gh, 0.6);
  // After this call made is dangling and must not be read or freed again.
  EXPECT_EQ(Duplicate_Masonry_Options(nullptr, made), nullptr);  // frees it
  Free_Masonry_Options(nullptr);
  Write_Masonry_Options(nullptr, 0, stdout);
}
