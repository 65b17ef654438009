// Per-load-case factor sets: the recomputation by edit mode, the file
// lines, preparing a set against the current load cases, the standard set
// by bridge load kind, the menu and the dialog.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support/layout_check.h"
#include "actions/einw_model.h"
#include "gen_fixture.h"
#include "test_support/streams.h"
#include "nachweise/lc_factor_sets.h"
#include "platform/kav_sheet.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"

namespace {

// Works with one shared action: the folders and load cases that the helpers make all point to it,
// so a test adds just what its set needs.
class Lc_Factor_Sets : public Gen_Test {
 protected:
  Einw* einw = nullptr;
  void SetUp() override {
    Gen_Test::SetUp();
    // The factor state is global and outlives a test. Resetting it here and again in TearDown
    // keeps a mode, type or kind table from leaking into the next test.
    Reset_Load_Case_Factor_State();
    einw = Create_Einw();
    einw->id = einw->number = 1;
    einw->category = 2;
    einw->type = 1;
    Set_Padded_Name(einw->name, "Verkehr", EINW_NAME_LENGTH);
  }
  void TearDown() override {
    Reset_Load_Case_Factor_State();
    Gen_Test::TearDown();
  }
  // A kind code of 0 makes an additive folder. Otherwise the code is a letter, stored as its
  // distance from 101: 'p' gives 11, 't' 15 and 'u' 16. The kind tables of the standard set are
  // indexed by the same distance.
  Load_Case_Folder* Folder(int kind_code) {
    Load_Case_Folder* f = Create_Load_Case_Folder();
    f->kind = kind_code ? FOLDER_BRIDGE : FOLDER_ADDITIVE;
    f->bridge_type = kind_code ? kind_code - 101 : 0;
    f->einw = einw;
    Set_Padded_Name(f->name, "Ordner", FOLDER_NAME_LENGTH);
    return f;
  }
  // The id comes from the running counter while the number is the caller's choice, so the two may
  // differ. The factor sets name load cases by number.
  void Load_Case_In(Load_Case_Folder* folder, int number) {
    Load_Case* l = Create_Load_Case();
    l->id = ++load_structure.load_case_last_id;
    l->number = number;
    l->folder = folder;
    l->einw = einw;
    l->superposition = SUPERPOSITION_ADDITIVE;
    Set_Padded_Name(l->name, "Lastfall", EINW_NAME_LENGTH);
  }
};

// The set and its entries are two separate zeroed blocks owned by the caller until the set is
// handed on, for instance to the reader, which frees the set it replaces.
Load_Case_Factor_Set* Set_Of(int type, std::initializer_list<Load_Case_Factor> entries) {
  auto* s = static_cast<Load_Case_Factor_Set*>(std::calloc(1, sizeof(Load_Case_Factor_Set)));
  s->type = type;
  s->count = static_cast<int>(entries.size());
  s->entries = static_cast<Load_Case_Factor*>(std::calloc(entries.size(), sizeof(Load_Case_Factor)));
  int i = 0;
  for (const Load_Case_Factor& e : entries) s->entries[i++] = e;
  return s;
}

std::string Written(const Load_Case_Factor_Set* set) {
  return Capture([&](std::FILE* f) { Write_Load_Case_Factors(f, set); });
}

}  // namespace

// Edit mode 1 splits a typed factor: up to 1 it becomes psi (0.5 gives 0.5 and 1), above 1 it
// becomes gamma (1.35 gives 1 and 1.35). Mode 0 multiplies psi by gamma. A zero counts as 1 in
// both modes. The nines are stale values that the recomputation has to overwrite.
TEST_F(Lc_Factor_Sets, RecomputationByEditMode) {
  Export_Test_Structure({{1, EINW_VARIABLE, 0}}, {}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  struct Case {
    int edit_mode;
    Load_Case_Factor in, out;
  } cases[] = {
      {1, {1, 9, 9, 0.5}, {1, 0.5, 1, 0.5}},
      {1, {1, 9, 9, 1.35}, {1, 1, 1.35, 1.35}},
      {1, {1, 9, 9, 0}, {1, 1, 1, 1}},
      {0, {1, 0.7, 0, 9}, {1, 0.7, 1, 0.7}},
      {0, {1, 0, 1.5, 9}, {1, 1, 1.5, 1.5}},
  };
  for (const Case& c : cases) {
    Init_Load_Case_Factor_Array(nullptr);
    lc_factor_state.edit_mode = c.edit_mode;
    lc_factor_state.work[0] = c.in;
    // This row stays unselected. As zeros would turn into ones in either mode, a psi still at 0
    // afterwards proves that the row was skipped.
    lc_factor_state.work[1] = {2, 0, 0, 0};
    load_case_work_list.entries[0].selected = 1;
    Recompute_Load_Case_Factors();
    const Load_Case_Factor& w = lc_factor_state.work[0];
    EXPECT_DOUBLE_EQ(w.psi, c.out.psi) << c.edit_mode << " " << c.in.factor;
    EXPECT_DOUBLE_EQ(w.gamma, c.out.gamma);
    EXPECT_DOUBLE_EQ(w.factor, c.out.factor);
    EXPECT_DOUBLE_EQ(lc_factor_state.work[1].psi, 0);  // inactive: kept
  }
}

// The first line holds count and type, then each row holds number, psi and gamma with two
// decimals. The factor is not written; reading forms it again as psi times gamma, here 0.7 * 1.5 =
// 1.05.
TEST_F(Lc_Factor_Sets, FileLines) {
  Load_Case_Factor_Set* set = Set_Of(0, {{3, 0.7, 1.5, 0}, {5, 1, 1.35, 0}});
  const std::string text = Written(set);
  EXPECT_EQ(text, " 2 0\n 3 0.70 1.50\n 5 1.00 1.35\n");
  std::FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  Load_Case_Factor_Set* back = Read_Load_Case_Factors(f, set);  // the old set is freed
  std::fclose(f);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->count, 2);
  EXPECT_EQ(back->type, 0);
  EXPECT_DOUBLE_EQ(back->entries[1].gamma, 1.35);
  EXPECT_DOUBLE_EQ(back->entries[0].factor, 0.7 * 1.5);
  EXPECT_EQ(Written(back), text);
  // A short row does not take the next row's values; factors that are no
  // finite numbers are refused.
  for (const char* bad : {" 2\n", " 2 0\n 3 0.70 1.50\n 5 x\n", " 0 1\n", " 2 0\n 3 0.70\n 5 1.00 1.35\n 7 1 1\n",
                          " 1 0\n 3 nan 1.50\n", " 1 0\n 3 0.70 inf\n", " 1 0\n 3 1e999 1.50\n",
                          " 1 0\n -2147483648 1 1\n"}) {
    f = std::tmpfile();
    std::fputs(bad, f);
    std::rewind(f);
    // The result of one read is passed as the old set of the next, so after a refusal the reader
    // gets null there and must accept it.
    back = Read_Load_Case_Factors(f, back);
    std::fclose(f);
    // The one valid text of the list: a count of 0 gives a set without entries that still keeps
    // its type, which a caller must tell apart from the null of a refusal.
    if (std::string(bad) == " 0 1\n") {
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(back->count, 0);
      EXPECT_EQ(back->entries, nullptr);
      EXPECT_EQ(back->type, 1);
    } else {
      EXPECT_EQ(back, nullptr) << bad;
    }
  }
  Free_Load_Case_Factor_Set(back);
}

// The set names 3 and 9, the structure has 3 and 4. Entry 9 is dropped; load case 4 gets a work
// row but stays unselected, so there are two work rows and one entry.
TEST_F(Lc_Factor_Sets, PreparingDropsLoadCasesThatNoLongerExist) {
  Load_Case_Factor_Set* set = Set_Of(0, {{3, 0.7, 1.5, 0}, {9, 1, 1, 0}});
  Load_Case_Folder* f = Folder(0);
  Load_Case_In(f, 3);
  Load_Case_In(f, 4);
  Load_Case_Factor_Set* prepared = Prepare_Load_Case_Factor_Set(set);
  ASSERT_NE(prepared, nullptr);
  EXPECT_EQ(prepared->count, 1);
  EXPECT_EQ(prepared->entries[0].number, 3);
  EXPECT_DOUBLE_EQ(prepared->entries[0].factor, 0.7 * 1.5);
  EXPECT_EQ(lc_factor_state.n_work, 2);
  EXPECT_EQ(load_case_work_list.entries[0].selected, 1);
  EXPECT_EQ(load_case_work_list.entries[1].selected, 0);
  // Without standard factors a standard set gives no set.
  prepared->type = 1;
  // No kind tables have been set in this test, so there is nothing to build a standard set from;
  // the type falls back to 0 as well.
  EXPECT_EQ(Prepare_Load_Case_Factor_Set(prepared), nullptr);
  EXPECT_EQ(lc_factor_state.type, 0);
  EXPECT_EQ(Build_Standard_Factor_Set(), nullptr);
}

TEST_F(Lc_Factor_Sets, TheStandardSetByBridgeLoadKind) {
  // These two folders hold no load cases and their coefficient stays 0. They matter by their
  // number alone, as the divisor of the factor for 'u': 1.5 / 2 = 0.75.
  Folder('t');
  Folder('t');
  Load_Case_In(Folder('u'), 1);
  Load_Case_In(Folder('p'), 2);  // coefficient 0: not in the set
  Load_Case_In(Folder(0), 3);    // no bridge kind
  double coefficients[30] = {}, factors[30] = {};
  coefficients['u' - 101] = 1;
  factors['u' - 101] = 1.5;
  factors['p' - 101] = 1.5;
  // Handing over the tables also turns the standard factors on. The size of 30 has to cover the
  // largest index used, 16 for 'u'.
  Set_Bridge_Kind_Tables(30, coefficients, factors);
  EXPECT_EQ(lc_factor_state.standard_factor_switch, 1);
  Load_Case_Factor_Set* set = Build_Standard_Factor_Set();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->type, 1);
  ASSERT_EQ(set->count, 1);
  EXPECT_EQ(set->entries[0].number, 1);
  EXPECT_DOUBLE_EQ(set->entries[0].gamma, 0.75);  // 1.5 shared by the two 't' folders
  EXPECT_DOUBLE_EQ(set->entries[0].factor, 0.75);
  EXPECT_EQ(load_case_work_list.entries[1].selected, 0);
  // Preparing a standard set builds it anew; resetting to standard too.
  Load_Case_Factor_Set* again = Prepare_Load_Case_Factor_Set(set);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(lc_factor_state.type, 1);
  // The last argument is the type wanted: 1 builds the standard set again, 0 gives up the set, so
  // null comes back and the type returns to 0.
  Load_Case_Factor_Set* reset = Reset_Load_Case_Factor_Set(again, 1);
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->count, 1);
  EXPECT_EQ(Reset_Load_Case_Factor_Set(reset, 0), nullptr);
  EXPECT_EQ(lc_factor_state.type, 0);
  // A count of 0 copies nothing but switches the standard factors on.
  Reset_Load_Case_Factor_State();
  Set_Bridge_Kind_Tables(0, nullptr, nullptr);
  EXPECT_EQ(lc_factor_state.kind_tables_set, 1);
}

TEST_F(Lc_Factor_Sets, TheMenu) {
  Load_Case_Folder* f = Folder(0);
  Load_Case_In(f, 3);
  Load_Case_In(f, 4);
  Load_Case_Factor_Set* set = Prepare_Load_Case_Factor_Set(Set_Of(0, {{3, 0.7, 1.5, 0}}));
  // Load case 4 is missing from the set and starts unselected, so its entry shows that command 5
  // selects. Command 6 is then checked on the entry that was selected from the start.
  Handle_Load_Case_Factor_Menu(5);
  EXPECT_EQ(load_case_work_list.entries[1].selected, 1);
  Handle_Load_Case_Factor_Menu(6);
  EXPECT_EQ(load_case_work_list.entries[0].selected, 0);
  Handle_Load_Case_Factor_Menu(2);
  EXPECT_EQ(lc_factor_state.view_mode, 1);
  Handle_Load_Case_Factor_Menu(4);
  EXPECT_EQ(lc_factor_state.edit_mode, 1);
  // "standard" without standard factors does nothing, not even ask.
  std::string asked = Messages_Of([] { Handle_Load_Case_Factor_Menu(7); });
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(lc_factor_state.type, 0);
  Free_Load_Case_Factor_Set(set);
}

TEST_F(Lc_Factor_Sets, TheDialog) {
  // Without load cases: the message and the prepared set.
  std::string message = Messages_Of([] { EXPECT_EQ(Edit_Load_Case_Factors("Faktoren", nullptr), nullptr); });
  EXPECT_NE(message.find("Es sind zur Zeit keine Lastfälle definiert!"), std::string::npos);
  Load_Case_Folder* f = Folder(0);
  Load_Case_In(f, 3);
  Load_Case_In(f, 4);
  // The test window system must run before the graphics mode, and that before the property sheets;
  // the end of the test takes them down in reverse.
  KAVTest_Begin(1024, 768);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  struct Case {
    int button;
    int count;
  } cases[] = {{1, 1}, {2, 1}};
  for (const Case& c : cases) {
    // The layout check and the script are queued before the call below, because that call returns
    // only once a scripted button has closed the dialog.
    KAVTest_Call([](void*) { layout_check::Expect_Good_Layout_All_Pages("Lastfallfaktoren"); }, nullptr);
    KAVTest_Script(("expect Typ: benutzerdefiniert\nexpect 3: Lastfall\nbutton " + std::to_string(c.button)).c_str());
    Load_Case_Factor_Set* set = Edit_Load_Case_Factors("Lastfallfaktoren", Set_Of(0, {{3, 0.7, 0, 0}}));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->count, c.count);
    // The set goes in with gamma 0. Button 1 recomputes, where 0 counts as 1; button 2 gives back
    // the set with its 0 untouched, not null.
    EXPECT_DOUBLE_EQ(set->entries[0].gamma, c.button == 1 ? 1.0 : 0.0);  // OK takes the recomputed values
    EXPECT_EQ(KAVTest_Sheet_Count(), 0);
    Free_Load_Case_Factor_Set(set);
  }
  // Only active load cases shown: one clicked off disappears at once.
  lc_factor_state.view_mode = 1;
  // The click hits the row of load case 4 and deselects it. The row has to vanish before the
  // dialog closes, and OK then returns a set with entry 3 alone.
  KAVTest_Script("expect 4: Lastfall\nclick 315 315\nexpect 3: Lastfall\nexpect_not 4: Lastfall\nbutton 1");
  Load_Case_Factor_Set* set = Edit_Load_Case_Factors("Lastfallfaktoren", Set_Of(0, {{3, 1, 1, 0}, {4, 1, 1, 0}}));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->count, 1);
  EXPECT_EQ(set->entries[0].number, 3);
  Free_Load_Case_Factor_Set(set);
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  KAVTest_End();
}
