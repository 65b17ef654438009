// The work lists: labels, rejected appends, lookups and the linking of
// folders into alternative groups.
#include "actions/einw_host.h"
#include "common/text_tools.h"
#include "nachweise/nchw_factor_selection.h"
#include "nchw_test_util.h"
#include "platform/kav_win.h"

using Nchw_Work_Lists = Nchw_Test;

TEST_F(Nchw_Work_Lists, LabelsAndLookups) {
  Create_Einw_Work_List(2);
  Append_Einw_Work_Entry(1, "Eigengewicht            ", 1, 0, 0, 0, 1);
  Append_Einw_Work_Entry(12345, "  Nutzlast mit einem recht langen Namen", 2, 0, 1, 2, 0);
  Append_Einw_Work_Entry(3, "zu viel", 2, 0, 0, 2, 0);  // beyond the capacity
  ASSERT_EQ(2, einw_work_list.count);
  EXPECT_STREQ("1: Eigengewicht", einw_work_list.entries[0].label);
  EXPECT_STREQ("12345: Nutzlast mit einem rech", einw_work_list.entries[1].label);
  EXPECT_EQ(1, einw_work_list.entries[1].index);
  EXPECT_EQ(1, einw_work_list.n_non_permanent);
  EXPECT_EQ(&einw_work_list.entries[1], Find_Einw_Work_Entry(12345));
  EXPECT_EQ(nullptr, Find_Einw_Work_Entry(3));

  Create_Folder_Work_List(3);
  Append_Folder_Work_Entry("  Ordner  ", 1, -1, 0, 0);
  Append_Folder_Work_Entry("ohne Einwirkung", -1, -1, 0, 1);
  Append_Folder_Work_Entry("fremde Einwirkung", 2, -1, 0, 2);
  ASSERT_EQ(1, folder_work_list.count);
  EXPECT_STREQ("Ordner", folder_work_list.entries[0].label);
  EXPECT_EQ(&einw_work_list.entries[1], folder_work_list.entries[0].action);

  Create_Load_Case_Work_List(2);
  Append_Load_Case_Work_Entry(7, "Wind", 1, ~0);
  Append_Load_Case_Work_Entry(8, "ohne Einwirkung", 5, 0);
  ASSERT_EQ(1, load_case_work_list.count);
  const Load_Case_Work_Entry& c = load_case_work_list.entries[0];
  EXPECT_STREQ("7: Wind", c.label);
  EXPECT_EQ(&folder_work_list.entries[0], c.folder);
  EXPECT_EQ(1, c.in_use);
  EXPECT_EQ(0, c.selected);

  Create_Imperfection_Work_List(1);
  Append_Imperfection_Work_Entry(3, "Vorverformung");
  EXPECT_STREQ("-3: Vorverformung", imperfection_work_list.entries[0].label);
  EXPECT_EQ(&imperfection_work_list.entries[0], Find_Imperfection_Work_Entry(3));
  EXPECT_EQ(nullptr, Find_Imperfection_Work_Entry(-3));
  // The imperfections share the load cases' column width, headed by their word.
  Pop_RFont(4096);
  int heading = Get_Text_Width("Imperfektionen");
  Push_RFont();
  EXPECT_GE(load_case_work_list.widest_label, heading);

  Create_Einw_Work_List(0);
  EXPECT_EQ(nullptr, einw_work_list.entries);
  Append_Einw_Work_Entry(1, "x", 1, 0, 0, 0, 0);
  EXPECT_EQ(0, einw_work_list.count);
}

TEST_F(Nchw_Work_Lists, AlternativeFoldersDefineGroupsFromEleven) {
  // Folders (own code = place): a nested additive folder listed before its
  // alternative parent, the alternative folder, an additive folder inside
  // it, an alternative lane folder ('s') and a wind folder ('p').
  Export_Test_Structure({{1, 2, 0}},
                        {{"innen vorn", 0, 1, 0},
                         {"alternativ", 0, -1, 1},
                         {"innen", 0, 1, 0},
                         {"Spuren", 0, -1, 115},
                         {"Wind", 0, 3, 112}},
                        {{1, 0, ~1}, {2, 0, ~2}, {3, 0, ~3}, {4, 0, 3}, {5, 0, ~4}, {6, 0, 0}});
  EXPECT_EQ(12, n_alt_groups);
  const Folder_Work_Entry* f = folder_work_list.entries;
  EXPECT_EQ(&f[1], f[0].parent);
  EXPECT_EQ(nullptr, f[1].parent);
  EXPECT_EQ(11, f[0].group) << "a folder nested in the alternative folder is a member of its group";
  EXPECT_EQ(0, f[1].group) << "the alternative folder carries its parent's group";
  EXPECT_EQ(11, f[2].group);
  EXPECT_EQ(0, f[3].group);
  EXPECT_EQ(12, f[4].group);
  const Load_Case_Work_Entry* c = load_case_work_list.entries;
  EXPECT_EQ(11, c[0].group);
  EXPECT_EQ(0, c[1].group) << "the additive folder defines no group";
  EXPECT_EQ(12, c[2].group);
  EXPECT_EQ(3, c[3].group) << "a user group outside folders stays";
  EXPECT_EQ(0, c[4].group);
  EXPECT_EQ(nullptr, c[5].folder);
}

TEST_F(Nchw_Work_Lists, NoFoldersLeaveTheTenUserGroups) {
  Export_Test_Structure({{1, 1, 0}}, {}, {{1, 0, 0}});
  EXPECT_EQ(10, n_alt_groups);
  EXPECT_EQ(0, Link_Work_List_Folders());
  EXPECT_EQ(10, n_alt_groups);
  EXPECT_EQ(0, Is_Alternative_Kind(112));
  EXPECT_EQ(1, Is_Alternative_Kind(118));
}

// The whole way from the load structure: the export fills the lists, the
// alternative folder gives its load cases a group, and a bridge verification
// finds its factors by the folders' kinds.
TEST_F(Nchw_Work_Lists, ExportOfTheLoadStructure) {
  auto action = [](int number, int category, int type) {
    Einw* e = Create_Einw();
    e->id = ++load_structure.einw_last_id;
    e->number = number;
    e->category = category;
    e->type = type;
    Set_Padded_Name(e->name, "Einwirkung", EINW_NAME_LENGTH);
    return e;
  };
  auto folder = [](Einw* einw, int kind, int bridge_type, Load_Case_Folder* parent) {
    Load_Case_Folder* f = Create_Load_Case_Folder();
    f->einw = einw;
    f->kind = kind;
    f->bridge_type = bridge_type;
    f->parent = parent;
    Set_Padded_Name(f->name, "Ordner", FOLDER_NAME_LENGTH);
    return f;
  };
  auto load_case = [](int number, Einw* einw, Load_Case_Folder* f) {
    Load_Case* c = Create_Load_Case();
    c->id = ++load_structure.load_case_last_id;
    c->number = number;
    c->einw = einw;
    c->folder = f;
    c->superposition = SUPERPOSITION_ADDITIVE;
    Set_Padded_Name(c->name, "Lastfall", EINW_NAME_LENGTH);
  };
  Einw* g = action(1, 1, 1);
  Einw* traffic = action(2, 2, 5);
  Load_Case_Folder* self_weight = folder(g, FOLDER_BRIDGE, 0, nullptr);    // 'e'
  Load_Case_Folder* lanes = folder(traffic, FOLDER_BRIDGE, 14, nullptr);   // 's', alternative
  Load_Case_Folder* inner = folder(traffic, FOLDER_ADDITIVE, 0, lanes);
  load_case(1, g, self_weight);
  load_case(2, traffic, lanes);
  load_case(3, traffic, inner);
  ASSERT_EQ(0, Export_Einw_Structure(0));
  EXPECT_EQ(11, n_alt_groups);
  EXPECT_EQ(11, Find_Load_Case_Work_Entry(2)->group);
  EXPECT_EQ(11, folder_work_list.entries[2].group);
  EXPECT_EQ('s', Find_Load_Case_Work_Entry(2)->folder->kind);

  Nchw* n = Add_Test_Nchw(Add_Test_Type(331, NCHW_RULE_BRIDGE, NCHW_ULTIMATE, 0));
  int count = 0, code = 0, basis = 0, ls = 0, ct = 0;
  Factor_Row* rows = Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct);
  ASSERT_EQ(2, count) << "the load case of the additive folder has no bridge kind";
  EXPECT_DOUBLE_EQ(1.35, rows[0].gamma_sup);
  EXPECT_DOUBLE_EQ(1.5, rows[1].gamma_sup);
  EXPECT_DOUBLE_EQ(0.4, rows[1].psi_sub);
  Free_Memory(__FILE__, __LINE__, "rows", rows);
}
