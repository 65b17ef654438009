// The sections EINWIRK-2003, EINWIRK-ARGS and EINWIRK-STATE: exact bytes,
// round trips, every older version, damaged files.
#include <cstdlib>
#include <functional>
#include <string>

#include "actions/einw_file.h"
#include "actions/einw_panels.h"
#include "actions/einw_queries.h"
#include "common/text_tools.h"
#include "tests/actions/actions_fixture.h"

using Sections = Actions;

namespace {

std::string q(const std::string& name) { return "\xAE" + name + "\xAF"; }
std::string padded(const std::string& name, std::size_t width) {
  return name + std::string(width - name.size(), ' ');
}

int notices = 0;
void notice(std::FILE*) { ++notices; }

// A structure with every kind of content: nested folders, load cases in and
// outside folders, imperfections with collectives, group names, remarks.
struct Rich {
  Einw *g, *q;
  Load_Case_Folder *top, *sub;
  Imperfection* imp;
};

}  // namespace

class RichSections : public Sections {
 protected:
  Rich build() {
    Rich r{};
    load_structure.norm_type = 1;
    r.g = action(1, "ständige Lasten");
    r.q = action(2, "Schnee", 2, 7);
    r.q->fatigue = 0;
    r.q->kled_auto = 0;
    r.q->kled = 1;
    r.q->tree_state = 0;
    r.top = folder("Brückenlasten", r.q, nullptr, FOLDER_BRIDGE, 14);
    r.sub = folder("Unterordner mit einem Namen, der", r.q, r.top, FOLDER_ALTERNATIVE);
    r.sub->tree_state = 2;
    load_case(1, "Eigengewicht", r.g);
    load_case(2, "Spur 1", r.q, r.sub);
    load_case(3, "Spur 2", r.q, r.top, 2, 4);
    load_case(4, "ohne Einwirkung", nullptr, nullptr, 2, 3);
    r.imp = imperfection(1, "Schiefstellung", 2);
    r.imp->aux_value = 17;
    r.imp->eigenform = 3;
    r.imp->eccentricity = 0.0125;
    r.imp->creep = 1.75;
    r.imp->lkom_count = 2;
    r.imp->lkom = static_cast<Imperfection_Lkom_Entry*>(std::malloc(2 * sizeof(Imperfection_Lkom_Entry)));
    r.imp->lkom[0] = {1, 1.35};
    r.imp->lkom[1] = {2, -0.5};
    imperfection(2, "Vorkrümmung", 1);
    load_structure.einw_last_id = 9;
    load_structure.load_case_last_id = 12;
    load_structure.imperfection_last_id = 5;
    Set_Alt_Group_Name(0, "Wind");
    Set_Alt_Group_Name(9, "Kran");
    r.g->remark = text("Eine Bemerkung\nmit zwei Zeilen");
    r.sub->remark = text(std::string(250, 'x').c_str());
    load_structure.load_case_tail->remark = text("frei");
    r.imp->remark = text("Imperfektion");
    return r;
  }
};

TEST_F(Sections, TheExampleStructureIsWrittenLineByLine) {
  Einw* e = action(1, "ständige Lasten");
  load_case(1, "Eigengewicht (1)", e);
  const std::string expected = "\nEINWIRK-2003 7\n 1 1 1 1 0 0 0 0\n 1 1 1 1 1 0 1 2 " +
                               q(padded("ständige Lasten", 24)) + "\n -1\n -1\n 1 1 1 1 0 0 " +
                               q(padded("Eigengewicht (1)", 24)) + "\n -1\n -1\n -1\n -1\n";
  EXPECT_EQ(written(Write_Einw_Section), expected);
  // The body in header-less mode, as a saved scheme holds it.
  Set_Einw_Headerless_Mode(1, 7);
  EXPECT_EQ(written(Write_Einw_Section), expected.substr(16));
  Set_Einw_Headerless_Mode(0, 0);
}

TEST_F(RichSections, WritingAndReadingBackReproducesTheStructure) {
  build();
  const std::string first = written(Write_Einw_Section);
  std::FILE* f = reading("header lines of the host\nEINWIRK-ARGS 7\n" + first + "\nANDERES 1\n");
  EXPECT_EQ(Read_Einw_Section(f), EINW_READ_COMPLETE);
  std::fclose(f);
  const Load_Structure& s = load_structure;
  EXPECT_EQ(s.einw_count, 2);
  EXPECT_EQ(s.einw_last_id, 9);
  EXPECT_EQ(s.load_case_last_id, 12);
  EXPECT_EQ(s.imperfection_last_id, 5);
  EXPECT_EQ(s.norm_type, 1);
  const Einw* q = s.einw_tail;
  EXPECT_EQ(q->kled, 1);
  EXPECT_EQ(q->kled_auto, 0);
  EXPECT_EQ(q->fatigue, 0);
  EXPECT_STREQ(q->name, "Schnee                  ");
  const Load_Case_Folder* top = s.folder_head;
  const Load_Case_Folder* sub = s.folder_tail;
  EXPECT_EQ(sub->parent, top);
  EXPECT_EQ(sub->einw, q);
  EXPECT_EQ(top->bridge_type, 14);
  EXPECT_EQ(std::string(sub->name), "Unterordner mit einem Namen, de");  // 31
  const Load_Case* spur1 = s.load_case_head->next;
  EXPECT_EQ(spur1->folder, sub);
  EXPECT_EQ(spur1->einw, q);
  EXPECT_EQ(s.load_case_tail->einw, nullptr);
  EXPECT_EQ(s.load_case_tail->alt_group, 3);
  const Imperfection* imp = s.imperfection_head;
  ASSERT_EQ(imp->lkom_count, 2);
  EXPECT_EQ(imp->lkom[1].load_case_number, 2);
  EXPECT_DOUBLE_EQ(imp->lkom[1].factor, -0.5);
  EXPECT_DOUBLE_EQ(imp->creep, 1.75);
  EXPECT_EQ(imp->aux_value, 17);
  EXPECT_STREQ(Get_Alt_Group_Name(9), "Kran");
  EXPECT_STREQ(s.einw_head->remark, "Eine Bemerkung\nmit zwei Zeilen");
  EXPECT_EQ(std::string(sub->remark), std::string(250, 'x'));
  EXPECT_STREQ(imp->remark, "Imperfektion");
  EXPECT_EQ(written(Write_Einw_Section), first);
}

TEST_F(RichSections, EveryRealReadsBackHoweverLongItsPrintedForm) {
  // "%f" writes a large value with all its digits: 316 characters here.
  Rich r = build();
  r.imp->eccentricity = 1e300;
  r.imp->lkom[0].factor = -1.7e308;
  const std::string first = written(Write_Einw_Section);
  std::FILE* f = reading(first);
  EXPECT_EQ(Read_Einw_Section(f), EINW_READ_COMPLETE);
  std::fclose(f);
  const Imperfection* imp = load_structure.imperfection_head;
  EXPECT_EQ(imp->eccentricity, 1e300);
  ASSERT_EQ(imp->lkom_count, 2);
  EXPECT_EQ(imp->lkom[0].factor, -1.7e308);
  EXPECT_EQ(written(Write_Einw_Section), first);
  // A number longer than any the writer makes is read past, not taken.
  double value = 7;
  f = reading(std::string(500, '9') + " 1.5");
  EXPECT_EQ(Read_Einw_Real(f, &value), 0);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(Read_Einw_Real(f, &value), 1);
  EXPECT_EQ(value, 1.5);
  std::fclose(f);
}

TEST_F(RichSections, EveryPrefixOfASectionIsReadWithoutHarm) {
  build();
  const std::string section = written(Write_Einw_Section);
  int complete = 0;
  for (std::size_t n = 0; n <= section.size(); ++n) {
    std::FILE* f = reading(section.substr(0, n));
    int result = Read_Einw_Section(f);
    std::fclose(f);
    EXPECT_TRUE(result == EINW_READ_COMPLETE || result == EINW_READ_DAMAGED || result == EINW_READ_NO_SECTION) << n;
    complete += result == EINW_READ_COMPLETE;
  }
  EXPECT_GE(complete, 1);
  // Bytes changed one at a time.
  for (std::size_t n = 16; n < section.size(); n += 7) {
    std::string damaged = section;
    damaged[n] = static_cast<char>(n % 3 == 0 ? '9' : n % 3 == 1 ? '\xAF' : '-');
    std::FILE* f = reading(damaged);
    Read_Einw_Section(f);
    std::fclose(f);
  }
}

TEST_F(Sections, EveryOlderVersionIsReadWithItsDefaults) {
  // One action line per version, two actions so that the kled default of a
  // later action shows; one folder from version 2 on; one remark in 7.
  struct Case {
    const char* keyword;
    int version;
    const char* counts;
    const char* actions;
    bool folders;
    int fatigue, kled_first, kled_second, kled_auto, norm;
  };
  const Case cases[] = {
      {"EINWIRK-2001", 1, " 2 5 1 3 0 0", " 1 1 1 1 2 «A»\n 2 2 2 1 0 «B»", false, 0, 0, 2, 0, 0},
      {"EINWIRK-2003", 1, " 2 5 1 3 0 0", " 1 1 1 1 2 «A»\n 2 2 2 1 0 «B»", false, 0, 0, 2, 0, 0},
      {"EINWIRK-2003", 2, " 2 5 1 3 0 0 1", " 1 1 1 1 2 «A»\n 2 2 2 1 0 «B»", true, 0, 0, 2, 0, 0},
      {"EINWIRK-2003", 3, " 2 5 1 3 0 0 1 4", " 1 1 1 1 2 «A»\n 2 2 2 1 0 «B»", true, 0, 0, 2, 0, 4},
      {"EINWIRK-2003", 4, " 2 5 1 3 0 0 1 4", " 1 1 1 1 1 2 «A»\n 2 2 2 1 1 0 «B»", true, 1, 0, 2, 0, 4},
      {"EINWIRK-2003", 5, " 2 5 1 3 0 0 1 4", " 1 1 1 1 1 3 2 «A»\n 2 2 2 1 1 1 0 «B»", true, 1, 3, 1, 0, 4},
      {"EINWIRK-2003", 6, " 2 5 1 3 0 0 1 4", " 1 1 1 1 1 3 0 2 «A»\n 2 2 2 1 1 1 0 0 «B»", true, 1, 3, 1, 0, 4},
      {"EINWIRK-2003", 7, " 2 5 1 3 0 0 1 4", " 1 1 1 1 1 3 0 2 «A»\n 2 2 2 1 1 1 0 0 «B»", true, 1, 3, 1, 0, 4},
  };
  for (const Case& c : cases) {
    std::string body = std::string(c.counts) + "\n" + c.actions + "\n -1\n";
    if (c.folders) body += " 1 0 0 0 0 1 2 «Ordner»\n -1\n";
    body += c.folders ? " 1 1 1 1 1 1 «LF»\n -1\n" : " 1 1 1 1 1 «LF»\n -1\n";
    body += " -1\n 2 «Gruppe C»\n -1\n";
    if (c.version >= 7) body += " 3 0 TXB4\n\xAELF 1\xAF\n -1\n";
    std::string section = "\n" + std::string(c.keyword) + " " + std::to_string(c.version) + "\n" + body;
    Reset_Load_Structure();
    std::FILE* f = reading(section);
    EXPECT_EQ(Read_Einw_Section(f), EINW_READ_COMPLETE) << c.version;
    std::fclose(f);
    const Load_Structure& s = load_structure;
    SCOPED_TRACE(std::string(c.keyword) + " " + std::to_string(c.version));
    ASSERT_EQ(s.einw_count, 2);
    EXPECT_EQ(s.einw_last_id, 5);
    EXPECT_EQ(s.einw_head->fatigue, c.fatigue);
    EXPECT_EQ(s.einw_head->kled, c.kled_first);
    EXPECT_EQ(s.einw_tail->kled, c.kled_second);
    EXPECT_EQ(s.einw_head->kled_auto, c.kled_auto);
    EXPECT_EQ(s.einw_head->tree_state, 2);
    EXPECT_EQ(s.norm_type, c.norm);
    EXPECT_EQ(s.folder_count, c.folders ? 1 : 0);
    ASSERT_EQ(s.load_case_count, 1);
    EXPECT_EQ(s.load_case_head->einw, s.einw_tail);
    EXPECT_EQ(s.load_case_head->folder, c.folders ? s.folder_head : nullptr);
    if (c.folders) {
      EXPECT_EQ(s.folder_head->einw, s.einw_tail);
    }
    EXPECT_STREQ(Get_Alt_Group_Name(2), "Gruppe C");
    if (c.version >= 7) {
      EXPECT_STREQ(s.load_case_head->remark, "LF 1");
    } else {
      EXPECT_EQ(s.load_case_head->remark, nullptr);
    }
  }
}

TEST_F(Sections, AVersion5ClassIsNotTouchedByTheAutomatic) {
  std::FILE* f = reading("\nEINWIRK-2003 5\n 1 1 0 0 0 0 0 0\n 1 1 2 7 0 4 2 «Schnee»\n -1\n -1\n -1\n -1\n -1\n");
  Read_Einw_Section(f);
  std::fclose(f);
  EXPECT_EQ(load_structure.einw_head->kled, 4);
  EXPECT_EQ(load_structure.einw_head->kled_auto, 0);
}

TEST_F(Sections, ANewerVersionWarnsOnceAndIsReadAsSeven) {
  testing::internal::CaptureStderr();
  std::FILE* f = reading("\nEINWIRK-2003 8\n 1 1 0 0 0 0 0 0\n 1 1 1 1 1 0 1 2 «G»\n -1\n -1\n -1\n -1\n -1\n -1\n");
  EXPECT_EQ(Read_Einw_Section(f), EINW_READ_COMPLETE);
  std::fclose(f);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err,
            "Die das System beschreibende Datei wurde mit\neiner jüngeren Version des Eingabemoduls "
            "erzeugt.\nDer Versuch, die Struktur von Einwirkungen und\nLastfällen einzulesen, kann "
            "hierbei fehlschlagen!\n");
  EXPECT_EQ(load_structure.einw_count, 1);
}

TEST_F(Sections, AMissingSectionLeavesTheStructureEmptyAndTellsTheHook) {
  action(1, "alt");
  Notify_No_Einw_Section = notice;
  notices = 0;
  std::FILE* f = reading("\nNACHWEISE-2003 7\n 0\n");
  EXPECT_EQ(Read_Einw_Section(f), EINW_READ_NO_SECTION);
  std::fclose(f);
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(load_structure.einw_count, 0);
  EXPECT_EQ(Read_Einw_Section(nullptr), EINW_READ_NO_SECTION);
}

TEST_F(Sections, DamagedListsEndWhereTheyStopMakingSense) {
  struct Case {
    const char* what;
    std::string section;
    int result;
  };
  const std::string head = "\nEINWIRK-2003 7\n";
  const Case cases[] = {
      {"group index 10 ends the names",
       head + " 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n 1 «B»\n 10 «K»\n 3 «D»\n -1\n", EINW_READ_DAMAGED},
      {"a group name of 60 characters keeps 41",
       head + " 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n 4 «" + std::string(60, 'g') + "»\n -1\n -1\n",
       EINW_READ_COMPLETE},
      {"a remark beyond its list ends the remarks",
       head + " 1 1 0 0 0 0 0 0\n 1 1 1 1 1 0 1 2 «G»\n -1\n -1\n -1\n -1\n -1\n 1 5 TXB3\n\xAE" "abc\xAF\n 1 0 TXB3\n\xAE" "def\xAF\n -1\n",
       EINW_READ_DAMAGED},
      {"a collective of 3 with 2 pairs keeps 2",
       head + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 3 0 1 0.000000 0.000000 «I»\n     1 1.000000\n     2 0.500000\n",
       EINW_READ_DAMAGED},
      {"a negative collective count keeps none",
       head + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 -4 0 1 0.000000 0.000000 «I»\n -1\n -1\n -1\n",
       EINW_READ_COMPLETE},
      {"a huge collective count claims only what follows",
       head + " 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 2000000000 0 1 0.000000 0.000000 «I»\n     7 1.0\n «x»",
       EINW_READ_DAMAGED},
      {"a missing terminator after the actions stops",
       head + " 1 1 0 0 0 0 0 0\n 1 1 1 1 1 0 1 2 «G»\n 5\n -1\n", EINW_READ_DAMAGED},
      {"a number too large for an int stops",
       head + " 99999999999 1 0 0 0 0 0 0\n", EINW_READ_DAMAGED},
      {"a folder that would be its own ancestor gets none",
       head + " 0 0 0 0 0 0 2 0\n -1\n 0 0 0 0 2 -1 0 «a»\n 0 0 0 0 1 -1 0 «b»\n -1\n -1\n -1\n -1\n -1\n",
       EINW_READ_COMPLETE},
  };
  for (const Case& c : cases) {
    Reset_Load_Structure();
    std::FILE* f = reading(c.section);
    EXPECT_EQ(Read_Einw_Section(f), c.result) << c.what;
    std::fclose(f);
  }
  // The last case: a is b's parent, b cannot then be a's.
  EXPECT_EQ(load_structure.folder_head->parent, load_structure.folder_tail);
  EXPECT_EQ(load_structure.folder_tail->parent, nullptr);
  Reset_Load_Structure();
  std::FILE* f = reading(cases[0].section);
  Read_Einw_Section(f);
  std::fclose(f);
  EXPECT_STREQ(Get_Alt_Group_Name(1), "B");
  EXPECT_STREQ(Get_Alt_Group_Name(3), "");
  f = reading(cases[1].section);
  Read_Einw_Section(f);
  std::fclose(f);
  EXPECT_EQ(std::string(Get_Alt_Group_Name(4)), std::string(41, 'g'));
  Reset_Load_Structure();
  f = reading(cases[2].section);
  Read_Einw_Section(f);
  std::fclose(f);
  EXPECT_EQ(load_structure.einw_head->remark, nullptr);
  for (int k : {3, 5}) {
    Reset_Load_Structure();
    f = reading(cases[k].section);
    Read_Einw_Section(f);
    std::fclose(f);
    ASSERT_EQ(load_structure.imperfection_count, 1);
    EXPECT_EQ(load_structure.imperfection_head->lkom_count, k == 3 ? 2 : 1);
  }
}

TEST_F(Sections, ArgumentsGoRoundAndDefaultsAreWritten) {
  EXPECT_EQ(written([](std::FILE* f) { Write_Einw_Args_Section(f, nullptr); }),
            "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n");
  int norms[] = {0, 5};
  int superpositions[] = {1, 2, 999};
  int kinds[] = {999};
  Einw_Editor_Args args = {0x220, 3, 4, -1, 7, -1, -1, 2, norms, 3, superpositions, 1, kinds};
  const std::string section = written([&](std::FILE* f) { EXPECT_EQ(Write_Einw_Args_Section(f, &args), 1); });
  std::FILE* f = reading("\nEINWIRK-2003 7\n -1\n" + section);
  Einw_Editor_Args* back = Read_Einw_Args_Section(f);
  std::fclose(f);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->flags, 0x220);
  EXPECT_EQ(back->protected_einw_id, 7);
  ASSERT_EQ(back->superposition_count, 3);
  EXPECT_EQ(back->superpositions[2], 999);
  EXPECT_EQ(back->folder_kinds[0], 999);
  EXPECT_EQ(written([&](std::FILE* out) { Write_Einw_Args_Section(out, back); }), section);
  Free_Einw_Args(back);
  Free_Einw_Args(nullptr);
  EXPECT_EQ(Write_Einw_Args_Section(nullptr, &args), 0);

  for (const char* damaged : {"\nEINWIRK-ARGS 7\n1 0 0\n0\n-1 -1 -1\n-1 -1 -1\n",  // list short
                              "\nEINWIRK-ARGS 7\n-1 0 0\n0\n-1 -1 -1\n-1 -1 -1\n",
                              "\nEINWIRK-ARGS 7\n5000000 0 0\n0\n",
                              "\nEINWIRK-ARGS 7\n0 0\n", "\nEINWIRK-STATE 0\n"}) {
    f = reading(damaged);
    EXPECT_EQ(Read_Einw_Args_Section(f), nullptr) << damaged;
    std::fclose(f);
  }
  EXPECT_EQ(Read_Einw_Args_Section(nullptr), nullptr);
}

TEST_F(Sections, TheStateGoesRoundAndKeepsTwentyFlags) {
  Einw_Editor_Config c{};
  c.norm_type = 2;
  c.imperfection_types = 1;
  c.scheme_count = 10;
  c.selected_scheme = 3;
  for (int k = 0; k < 10; ++k) c.scheme_flags[k] = k % 2;
  c.folder_remarks = 1;
  c.kled_switch = 1;
  std::strcpy(c.help_id, "XEINW_GLOBAL");
  c.load_case_limit = 250;
  std::strcpy(c.program_name, "Rahmen");
  const std::string section = written([&](std::FILE* f) { EXPECT_EQ(Write_Einw_State_Section(f, &c), 1); });
  EXPECT_EQ(section, "\nEINWIRK-STATE 0\n2 1\n3 10\n0\n1\n0\n1\n0\n1\n0\n1\n0\n1\n0 1 0 0\n0\n1\n" + q("XEINW_GLOBAL") +
                         "\n250\n" + q("Rahmen") + "\n");
  Einw_Editor_Config back{};
  std::FILE* f = reading(section);
  EXPECT_EQ(Read_Einw_State_Section(f, &back), 1);
  std::fclose(f);
  EXPECT_EQ(std::memcmp(&back, &c, sizeof c), 0);

  // 25 flags: 20 kept, the values behind the 25th still read.
  std::string many = "\nEINWIRK-STATE 0\n0 3\n1 25\n";
  for (int k = 0; k < 25; ++k) many += std::to_string(k) + "\n";
  many += "1 1 1 1\n1\n0\n" + q("HILFE") + "\n-1\n" + q(std::string(70, 'p')) + "\n";
  Einw_Editor_Config m{};
  f = reading(many);
  EXPECT_EQ(Read_Einw_State_Section(f, &m), 1);
  std::fclose(f);
  EXPECT_EQ(m.scheme_count, 25);
  EXPECT_EQ(m.scheme_flags[19], 19);
  EXPECT_EQ(m.imperfection_remarks, 1);
  EXPECT_STREQ(m.help_id, "HILFE");
  EXPECT_EQ(m.load_case_limit, -1);
  EXPECT_EQ(std::string(m.program_name), std::string(49, 'p'));
  // Written again, the count says what follows.
  const std::string rewritten = written([&](std::FILE* out) { Write_Einw_State_Section(out, &m); });
  EXPECT_NE(rewritten.find("\n1 20\n"), std::string::npos);

  Einw_Editor_Config short_read{};
  f = reading("\nEINWIRK-STATE 0\n0 3\n1 2\n1\n");
  EXPECT_EQ(Read_Einw_State_Section(f, &short_read), 0);
  std::fclose(f);
  EXPECT_EQ(short_read.scheme_flags[0], 1);
  EXPECT_EQ(Read_Einw_State_Section(nullptr, &short_read), 0);
  EXPECT_EQ(Write_Einw_State_Section(nullptr, &c), 0);
}

// Every kind of name and remark holding both quote bytes, a line break and
// a control byte: the names are cleaned where they enter the structure, the
// remarks where they are written, and the section reads back whole.
TEST_F(Sections, QuoteAndControlBytesInNamesAndRemarksGoRoundWhole) {
  const char* typed = "a\xAE" "b\xAF" "c\nd\x01" "e'f";
  const std::string name = "a b c d e";  // the apostrophe after it as each entry has it
  const std::string remark = "a\xAE" "b\xAF" "c\nd e'f";  // a text block carries the quote bytes
  Einw* e = action(1, "G");
  Load_Case_Folder* f = folder("Ordner", e);
  Load_Case* l = load_case(1, "LF", e, f);
  Imperfection* i = imperfection(1, "I", 2);
  i->lkom_count = 1;
  i->lkom = static_cast<Imperfection_Lkom_Entry*>(std::malloc(sizeof(Imperfection_Lkom_Entry)));
  i->lkom[0] = {1, 1.0};
  struct Entry {
    const char* what;
    std::string expected;  // what the structure holds afterwards
    std::function<std::string()> enter;  // enters the text, gives what is held
  };
  char field[FOLDER_NAME_LENGTH + 1];
  auto panel = [&](char* stored, int width) {
    std::snprintf(field, sizeof field, "%s", typed);
    Take_Einw_Panel_Name(field, stored, width, 0);
    return Trim_Blanks(stored) + std::string();
  };
  const Entry entries[] = {
      {"action", name + "`f", [&] { return panel(e->name, EINW_NAME_LENGTH); }},
      {"folder", name + "`f", [&] { return panel(f->name, FOLDER_NAME_LENGTH); }},
      {"load case", name + "`f", [&] { return panel(l->name, EINW_NAME_LENGTH); }},
      {"imperfection", name + "`f", [&] { return panel(i->name, EINW_NAME_LENGTH); }},
      {"host load case", name + "'f",
       [&] {
         auto* host = static_cast<Load_Case*>(Find_Object_By_Id(EINW_KIND_LOAD_CASE, Add_Host_Load_Case(0, typed, 0)));
         return Trim_Blanks(host->name) + std::string();
       }},
      {"group name", name + "'f",
       [&] {
         Set_Alt_Group_Name(2, typed);
         return std::string(Get_Alt_Group_Name(2));
       }},
      {"help id", name + "'f",
       [&] {
         Set_Einw_Help_Id(typed);
         return std::string(einw_editor_settings.help_id);
       }},
      {"program name", name + "'f",
       [&] {
         Set_Load_Case_Limit_And_Program_Name(5, typed);
         return std::string(einw_editor_settings.program_name);
       }},
  };
  for (const Entry& entry : entries) EXPECT_EQ(entry.enter(), entry.expected) << entry.what;
  // Remarks put into the structure directly, as a host may: each kind, and
  // a plain remark behind them that must survive.
  e->remark = text(typed);
  f->remark = text(typed);
  l->remark = text(typed);
  i->remark = text(typed);
  load_structure.load_case_tail->remark = text("danach");

  Einw_Editor_Config config{};
  ASSERT_EQ(Get_Einw_Editor_Config(&config), 1);
  std::string first;
  auto write_both = [&config](std::FILE* out) {
    EXPECT_EQ(Write_Einw_Section(out), 1);
    EXPECT_EQ(Write_Einw_State_Section(out, &config), 1);
  };
  first = written(write_both);
  Reset_Load_Structure();
  std::FILE* in = reading(first);
  ASSERT_EQ(Read_Einw_Section(in), EINW_READ_COMPLETE);
  Einw_Editor_Config back{};
  EXPECT_EQ(Read_Einw_State_Section(in, &back), 1);
  std::fclose(in);
  const Load_Structure& s = load_structure;
  ASSERT_EQ(s.einw_count, 1);
  ASSERT_EQ(s.folder_count, 1);
  ASSERT_EQ(s.load_case_count, 2);
  ASSERT_EQ(s.imperfection_count, 1);
  EXPECT_EQ(Trim_Blanks(s.einw_head->name), name + "`f");
  EXPECT_EQ(Trim_Blanks(s.folder_head->name), name + "`f");
  EXPECT_EQ(Trim_Blanks(s.load_case_head->name), name + "`f");
  EXPECT_EQ(Trim_Blanks(s.load_case_tail->name), name + "'f");
  EXPECT_EQ(Trim_Blanks(s.imperfection_head->name), name + "`f");
  EXPECT_EQ(s.imperfection_head->lkom_count, 1);
  EXPECT_EQ(std::string(Get_Alt_Group_Name(2)), name + "'f");
  EXPECT_EQ(std::string(back.help_id), name + "'f");
  EXPECT_EQ(std::string(back.program_name), name + "'f");
  for (const char* r : {s.einw_head->remark, s.folder_head->remark, s.load_case_head->remark,
                        s.imperfection_head->remark})
    EXPECT_STREQ(r, remark.c_str());
  EXPECT_STREQ(s.load_case_tail->remark, "danach");
  // Written again, the same bytes.
  EXPECT_EQ(written(write_both), first);
}

TEST_F(Sections, TheSectionWriterSaysWhetherTheStreamTookIt) {
  action(1, "G");
  EXPECT_EQ(Write_Einw_Section(nullptr), 0);
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(Write_Einw_Section(full), 0);
  std::fclose(full);
  std::FILE* fine = std::tmpfile();
  EXPECT_EQ(Write_Einw_Section(fine), 1);
  std::fclose(fine);
}

TEST_F(Sections, ReadingReplacesTheGroupNamesToo) {
  Set_Alt_Group_Name(0, "alt");
  Set_Alt_Group_Name(7, "auch alt");
  std::FILE* f = reading("\nEINWIRK-2003 7\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n 4 \xAEneu\xAF\n -1\n -1\n");
  EXPECT_EQ(Read_Einw_Section(f), EINW_READ_COMPLETE);
  std::fclose(f);
  EXPECT_STREQ(Get_Alt_Group_Name(0), "");
  EXPECT_STREQ(Get_Alt_Group_Name(4), "neu");
  EXPECT_STREQ(Get_Alt_Group_Name(7), "");
  // A missing section leaves no names either.
  f = reading("\nANDERES 1\n");
  EXPECT_EQ(Read_Einw_Section(f), EINW_READ_NO_SECTION);
  std::fclose(f);
  EXPECT_STREQ(Get_Alt_Group_Name(4), "");
}
