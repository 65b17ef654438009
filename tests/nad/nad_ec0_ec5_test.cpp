// The EC0 and EC5 parts: defaults, blocks and their version ladders.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "nad/nad_ec0_ec5.h"
#include "nad_test_util.h"

namespace {

// Checks the text blocks of the EC0 and EC5 parameters: what the writers put out and what the
// readers make of current, older, legacy and damaged blocks. EC0_Block() and EC5_Block() build the
// text of a chosen version by hand, the Read_ helpers pass it through a stream, and Written()
// catches a writer's output for comparison byte by byte. The readers differ in where missing
// values come from: the EC0 reader leaves what the caller's structure holds, while the EC5 reader
// puts in the defaults itself.
template <typename Part, typename Writer>
std::string Written(const Part& p, Writer writer) {
  return Capture([&](std::FILE* f) { writer(f, &p); });
}

// Hands back the reader's own result: 1 for a block read whole, 0 for one that is missing or cut
// short. With new_format 0 the reader first has to find its line in a legacy record.
int Read_EC0_From(const std::string& text, EC0_Parameters* p, int new_format = 1) {
  std::FILE* f = Stream_Of(text);
  int result = Read_EC0_Parameters(f, p, new_format);
  std::fclose(f);
  return result;
}

int Read_EC5_From(const std::string& text, EC5_Parameters* p, int new_format = 1) {
  std::FILE* f = Stream_Of(text);
  int result = Read_EC5_Parameters(f, p, new_format);
  std::fclose(f);
  return result;
}

std::string Repeat(const char* item, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += item;
  return text;
}

// An EC0 block of a record version: building pairs (28, or 7 for the
// legacy level 0), psi triples, version, bridge pairs (56 before version 4,
// then 60), 53 triples and from version 5 the psi2E values.
std::string EC0_Block(int version, int building_pairs = 28) {
  // The 28 pairs are 4 situations of 7 factors each; legacy level 0 has the 7 of the first
  // situation only.
  std::string t = Repeat(" 1.11 0.91\n", building_pairs) + Repeat(" 0.55 0.44 0.33\n", 12);
  t += " " + std::to_string(version) + "\n";
  for (int situation = 0; situation < 4; ++situation)
    for (int kind = 0; kind < (version > 3 ? 15 : 14); ++kind)
      t += " " + std::to_string(1.0 + 0.01 * kind) + " 0.5\n";
  t += Repeat(" 0.66 0.22 0.11\n", 53);
  // One more value for each of the 12 psi rows, stored as the fourth column of building_psi.
  if (version >= 5) t += Repeat(" 0.77", 12);
  return t;
}

}  // namespace

TEST(EC0_Block, DefaultsWriteAndReadBackByteIdentically) {
  EC0_Parameters defaults;
  Set_EC0_Defaults(&defaults);
  // The defaults carry version 0, yet the writer puts out 5, its own block version. The number in
  // the structure tells what was read, not what will be written.
  EXPECT_EQ(0, defaults.version);
  std::string bytes = Written(defaults, Write_EC0_Parameters);
  EXPECT_EQ(0u, bytes.find(" 1.35 1.00\n 1.50 0.00\n"));
  // Two decimals; psi1 of LM 71 marks the track factor by its sign.
  EXPECT_NE(std::string::npos, bytes.find(" 5\n"));
  EXPECT_NE(std::string::npos, bytes.find("\n 0.75 0.75 0.00\n 0.40 0.40 0.00\n"));
  EXPECT_NE(std::string::npos, bytes.find("\n 0.80 -0.10 0.00\n 0.80 -0.10 0.00\n 0.00 1.00 0.00\n"));
  EXPECT_NE(std::string::npos, bytes.find("\n 0.80 0.70 0.60\n 0.30 0.60"));
  EXPECT_NE('\n', bytes.back());  // the next section's separator ends the line

  EC0_Parameters read;
  Set_EC0_Defaults(&read);
  // Two values are changed before the read, one from the psi2E list and one from the triples, so
  // that equality below shows they came from the block.
  read.building_psi[0][3] = 0.9;
  read.rail_factor_a[2] = 0.1;
  ASSERT_EQ(1, Read_EC0_From(bytes, &read));
  EXPECT_EQ(5, read.version);
  // The versions are 0 and 5 here, so the comparison must leave them out.
  EXPECT_EQ(0, Compare_EC0_Parameters(&defaults, &read));
  EXPECT_EQ(bytes, Written(read, Write_EC0_Parameters));
}

TEST(EC0_Block, VersionLadder) {
  struct Case {
    int version;
    bool pedestrian_is_road;  // versions up to 3 had no pedestrian traffic
    bool psi2e_read;
  } cases[] = {{2, true, false}, {3, true, false}, {4, false, false}, {5, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    EC0_Parameters p;
    Set_EC0_Defaults(&p);
    p.building_psi[4][3] = 0.123;  // the caller's psi2E
    ASSERT_EQ(1, Read_EC0_From(EC0_Block(c.version), &p));
    EXPECT_EQ(c.version, p.version);
    // Index 3, 6 is pair 3 * 7 + 6 = 27 counted from 0, the last of the 28, so all building pairs
    // were taken.
    EXPECT_DOUBLE_EQ(1.11, p.building_gamma[3][6][0]);
    EXPECT_DOUBLE_EQ(0.33, p.building_psi[11][2]);
    for (int situation = 0; situation < 4; ++situation) {
      // Up to version 3 the file has 14 kinds and none for slot 7. That slot gets a copy of slot
      // 6, 1.06, and the later kinds move up by one: the last in the file, kind 13 with 1.13,
      // lands in slot 14. From version 4 each kind keeps its place, 1.07 and 1.14.
      EXPECT_DOUBLE_EQ(c.pedestrian_is_road ? 1.06 : 1.07, p.bridge_gamma[situation][7][0]);
      EXPECT_DOUBLE_EQ(c.pedestrian_is_road ? 1.13 : 1.14, p.bridge_gamma[situation][14][0]);
    }
    EXPECT_DOUBLE_EQ(1.06, p.bridge_gamma[2][6][0]);
    EXPECT_DOUBLE_EQ(0.11, p.rail_factor_a[2]);
    // Before version 5 the block ends without these values, and the 0.123 set above must survive
    // the read.
    EXPECT_DOUBLE_EQ(c.psi2e_read ? 0.77 : 0.123, p.building_psi[4][3]);
  }
}

TEST(EC0_Block, LegacyRecordsAndDamagedBlocks) {
  EC0_Parameters defaults;
  Set_EC0_Defaults(&defaults);
  // Legacy level 0 carries only the persistent building factors.
  EC0_Parameters p = defaults;
  // The 0 behind "Lastfaktoren" is the legacy level. It shortens only the building pairs to 7; the
  // rest is a full version 5 block, so psi and psi2E are still read.
  std::string legacy = " EC5 Parameter\n 17 0\n Lastfaktoren 0\n" + EC0_Block(5, 7) + "\n#NAD\n";
  ASSERT_EQ(1, Read_EC0_From(legacy, &p, 0));
  EXPECT_DOUBLE_EQ(1.11, p.building_gamma[0][6][0]);
  EXPECT_DOUBLE_EQ(defaults.building_gamma[1][0][0], p.building_gamma[1][0][0]);
  EXPECT_DOUBLE_EQ(0.55, p.building_psi[0][0]);
  EXPECT_DOUBLE_EQ(0.77, p.building_psi[0][3]);
  // A legacy record without the line keeps everything.
  p = defaults;
  // The line does occur in this text, but behind "#NAD", where the next record starts. The search
  // must end there, or this set would take the factors of another.
  EXPECT_EQ(0, Read_EC0_From(" EC5 Parameter\n 17 0\n#NAD\n Lastfaktoren 1\n", &p, 0));
  EXPECT_EQ(0, Compare_EC0_Parameters(&defaults, &p));
  EXPECT_EQ(0, p.version);
  // A block cut short keeps the values read and the caller's others.
  std::string cut = EC0_Block(5).substr(0, 400);
  p = defaults;
  EXPECT_EQ(0, Read_EC0_From(cut, &p));
  EXPECT_DOUBLE_EQ(1.11, p.building_gamma[1][0][0]);
  EXPECT_DOUBLE_EQ(defaults.rail_factor_a[0], p.rail_factor_a[0]);
  // Differences within 0.0001 are none; the copy leaves the version.
  p = defaults;
  p.rail_psi[3][1] += 0.00005;
  EXPECT_EQ(0, Compare_EC0_Parameters(&defaults, &p));
  // The difference is now 0.00105, above the tolerance.
  p.rail_psi[3][1] += 0.001;
  EXPECT_EQ(1, Compare_EC0_Parameters(&defaults, &p));
  p.version = 5;
  // The target comes first: p takes the values and keeps its own version 5.
  Copy_EC0_Parameters(&p, &defaults);
  EXPECT_EQ(5, p.version);
  EXPECT_EQ(0, Compare_EC0_Parameters(&defaults, &p));
}

namespace {

// An EC5 block as the writer of block version v wrote it: the new-format
// writer's items, cut to what version v had (versions below 7 end behind
// the NA switches, and so on). Values of their own where they are stored.
std::string EC5_Block(int v) {
  std::string t = " " + std::to_string(v) + " 1\n";
  // A version 0 block holds one number behind its head and nothing else. No field in the table
  // below expects 9.9, so taking it for one of them would show.
  if (v == 0) return t + " 9.9\n";
  t += " 1\n 0 0.5 0.5 0.9\n";
  if (v >= 2) t += " 1\n";
  if (v >= 3) t += " 8.1 8.2 1.21 1.31 1.32 1.33\n 1.34 1.35 1.36 1.26 8.3\n 1.37 1.38\n 1\n";
  if (v >= 4) t += " 1\n";
  if (v >= 5) t += " 1\n";
  if (v >= 6) t += " 1 1\n";
  if (v >= 7) {
    t += " 1 1.41 1.42 1.05\n";
    // The lines run over the first index of k_mod and the second index changes from line to line:
    // 1.11 ends the first line and is k_mod[4][0], 0.51 starts the third and is k_mod[0][2].
    t += " 0.61 0.71 0.81 0.91 1.11\n 0.62 0.72 0.82 0.92 1.12\n 0.51 0.56 0.66 0.71 0.91\n";
    t += " 0.65 0.85 2.05\n 350 250 320 175 125 160";
  }
  // Some items end without a line break, so a block may stop in the middle of a line and the next
  // item follows on the same one. Only white space separates the numbers.
  if (v >= 8) t += " 2 0.61 0.95";
  if (v >= 9) t += " 2";
  if (v >= 10) t += " 0 1.10\n";
  // The switches from here on are written as 0 because their default is 1; a 1 in the block could
  // not be told from a value that was never read.
  if (v >= 11) t += " 0  \n";
  if (v >= 12) t += " 0  \n";
  if (v >= 13) t += " 0  \n";
  if (v >= 14) t += " 0  \n";
  if (v >= 15) t += " 0.20 2.50";
  if (v >= 16) t += " 1.40\n";
  if (v >= 17) t += " 1.27 \n";
  return t;
}

// One row of the ladder: the block version that brought a field in, and the value expected on
// either side of it. The getter returns double for switches as well, so a single comparison serves
// all rows.
struct EC5_Field {
  const char* name;
  int since;
  std::function<double(const EC5_Parameters&)> get;
  double written;
  double before;  // value when the block is older
};

}  // namespace

TEST(EC5_Block, DefaultsWriteAndReadBackByteIdentically) {
  EC5_Parameters defaults;
  Set_EC5_Defaults(&defaults);
  std::string bytes = Written(defaults, Write_EC5_Parameters);
  EXPECT_EQ(0u, bytes.find(" 17\n 0\n 0\n 0 0.670000 0.670000 1.000000\n"));
  // Left without defaults on purpose of the check: the EC5 reader has to fill the whole structure.
  EC5_Parameters read;
  ASSERT_EQ(1, Read_EC5_From(bytes, &read));
  EXPECT_EQ(17, read.version);
  EXPECT_EQ(0, Compare_EC5_Parameters(&defaults, &read));
  EXPECT_EQ(bytes, Written(read, Write_EC5_Parameters));

  // The first number of the second line is 1 only for a k_cr choice of 0.
  defaults.kcr_choice = 2;
  EXPECT_EQ(0u, Written(defaults, Write_EC5_Parameters).find(" 17\n 0\n 0\n 0 "));
  defaults.kcr_choice = 0;
  EXPECT_EQ(0u, Written(defaults, Write_EC5_Parameters).find(" 17\n 0\n 0\n 1 "));
  // Without a stream the writer reports 0.
  EXPECT_EQ(0, Write_EC5_Parameters(nullptr, &defaults));
}

TEST(EC5_Block, EveryVersionOfTheLadderReadsItsOwnFields) {
  const EC5_Field fields[] = {
      {"use_table_na1", 1, [](const EC5_Parameters& p) { return p.use_table_na1; }, 1, 0},
      {"use_na11", 2, [](const EC5_Parameters& p) { return p.use_na11; }, 1, 0},
      {"gamma_m_lvl", 3, [](const EC5_Parameters& p) { return p.gamma_m_lvl; }, 1.21, 1.2},
      {"gamma_m_punched_plates", 3, [](const EC5_Parameters& p) { return p.gamma_m_punched_plates; },
       1.26, 1.25},
      {"gamma_m_plasterboard", 3, [](const EC5_Parameters& p) { return p.gamma_m_plasterboard; },
       1.38, 1.3},
      {"use_table_na4", 3, [](const EC5_Parameters& p) { return p.use_table_na4; }, 1, 0},
      {"use_table_na15", 4, [](const EC5_Parameters& p) { return p.use_table_na15; }, 1, 0},
      {"threaded_rods_na", 5, [](const EC5_Parameters& p) { return p.threaded_rods_na; }, 1, 0},
      {"simplified_fastener_method", 6,
       [](const EC5_Parameters& p) { return p.simplified_fastener_method; }, 1, 0},
      {"gamma_m_solid", 7, [](const EC5_Parameters& p) { return p.gamma_m_solid; }, 1.41, 1.3},
      {"gamma_m_accidental", 7, [](const EC5_Parameters& p) { return p.gamma_m_accidental; }, 1.05,
       1.0},
      {"k_mod[4][0]", 7, [](const EC5_Parameters& p) { return p.k_mod[4][0]; }, 1.11, 1.1},
      {"k_mod[0][2]", 7, [](const EC5_Parameters& p) { return p.k_mod[0][2]; }, 0.51, 0.5},
      {"k_def[2]", 7, [](const EC5_Parameters& p) { return p.k_def[2]; }, 2.05, 2.0},
      {"deflection_limit[1][0]", 7, [](const EC5_Parameters& p) { return p.deflection_limit[1][0]; },
       250, 200},
      {"deflection_limit[0][1]", 7, [](const EC5_Parameters& p) { return p.deflection_limit[0][1]; },
       175, 150},
      {"kcr_choice", 8, [](const EC5_Parameters& p) { return p.kcr_choice; }, 2, 1},
      {"k_cr_solid", 8, [](const EC5_Parameters& p) { return p.k_cr_solid; }, 0.61, 0.67},
      {"sls_combination", 9, [](const EC5_Parameters& p) { return p.sls_combination; }, 2, 1},
      {"fire_switch", 10, [](const EC5_Parameters& p) { return p.fire_switch; }, 0, 1},
      {"gamma_m_fire", 10, [](const EC5_Parameters& p) { return p.gamma_m_fire; }, 1.1, 1.0},
      // Sets written before these switches existed apply the rules.
      {"na21_increase", 11, [](const EC5_Parameters& p) { return p.na21_increase; }, 0, 1},
      {"na20_reduction", 12, [](const EC5_Parameters& p) { return p.na20_reduction; }, 0, 1},
      {"na816_tension", 13, [](const EC5_Parameters& p) { return p.na816_tension; }, 0, 1},
      {"na86_bore", 14, [](const EC5_Parameters& p) { return p.na86_bore; }, 0, 1},
      {"k_shape_factor", 15, [](const EC5_Parameters& p) { return p.k_shape_factor; }, 0.2, 0.05},
      {"k_shape_max", 15, [](const EC5_Parameters& p) { return p.k_shape_max; }, 2.5, 1.3},
      {"ltb_factor_glulam", 16, [](const EC5_Parameters& p) { return p.ltb_factor_glulam; }, 1.4,
       1.0},
      {"gamma_m_clt", 17, [](const EC5_Parameters& p) { return p.gamma_m_clt; }, 1.27, 1.3},
  };
  // Every version is read into a new structure and checked against the whole table. In version 7,
  // for example, gamma_m_solid must be the written 1.41, while kcr_choice, which came with 8, must
  // be the default 1.
  for (int v = 0; v <= 17; ++v) {
    SCOPED_TRACE("block version " + std::to_string(v));
    EC5_Parameters p;
    ASSERT_EQ(1, Read_EC5_From(EC5_Block(v), &p));
    EXPECT_EQ(v, p.version);
    EXPECT_EQ(1, p.variant);
    for (const EC5_Field& field : fields) {
      SCOPED_TRACE(field.name);
      EXPECT_DOUBLE_EQ(v >= field.since ? field.written : field.before, field.get(p));
    }
  }
}

TEST(EC5_Block, LegacyRecordsComparisonAndCopy) {
  // The legacy record is found behind its line, and not past the next record.
  EC5_Parameters p;
  ASSERT_EQ(1, Read_EC5_From("x\n EC5 Parameter\n" + EC5_Block(17), &p, 0));
  EXPECT_DOUBLE_EQ(1.27, p.gamma_m_clt);
  EXPECT_EQ(0, Read_EC5_From("#NAD\n EC5 Parameter\n" + EC5_Block(17), &p, 0));
  EXPECT_EQ(17, p.version);
  // The read before had stored 0.20 from its block. The failed search puts the default back, so no
  // value of an earlier set stays behind.
  EXPECT_DOUBLE_EQ(0.05, p.k_shape_factor);
  EXPECT_EQ(0, Read_EC5_Parameters(nullptr, &p, 1));
  // A null stream also gives result 0 but sets the version to 0, unlike the failed search above,
  // which leaves 17.
  EXPECT_EQ(0, p.version);
  // A block cut short keeps what was read.
  std::string cut = EC5_Block(17);
  // The cut falls behind the three k_mod lines and before k_def. The former keep the block's
  // values, the latter shows the default 0.6, although the result is 0.
  cut = cut.substr(0, cut.find(" 0.65 0.85"));
  EXPECT_EQ(0, Read_EC5_From(cut, &p));
  EXPECT_DOUBLE_EQ(0.51, p.k_mod[0][2]);
  EXPECT_DOUBLE_EQ(0.6, p.k_def[0]);

  EC5_Parameters a, b;
  Set_EC5_Defaults(&a);
  b = a;
  // A difference in these two fire fields alone counts as none, even though the copy at the end
  // does carry gamma_m_fire over.
  b.gamma_m_fire = 1.2;
  b.fire_switch = 0;
  EXPECT_EQ(0, Compare_EC5_Parameters(&a, &b));
  b.k_mod[2][1] = 0.81;  // exact comparison, no tolerance
  EXPECT_EQ(1, Compare_EC5_Parameters(&a, &b));
  // The same k_mod difference no longer counts once one side comes from a version 9 block.
  b.version = 9;
  EXPECT_EQ(0, Compare_EC5_Parameters(&a, &b));
  b.version = 12;
  // k_mod is made equal again so that, at version 12, only the variant can cause the difference.
  b.k_mod[2][1] = a.k_mod[2][1];
  b.variant = 1;
  EXPECT_EQ(1, Compare_EC5_Parameters(&a, &b));
  Copy_EC5_Parameters(&a, &b);
  // The source has version 12 by now, but the target keeps its 17 and takes the variant and the
  // factors.
  EXPECT_EQ(17, a.version);
  EXPECT_EQ(1, a.variant);
  EXPECT_DOUBLE_EQ(1.2, a.gamma_m_fire);
}
