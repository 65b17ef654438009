// The work lists: labels, rejected appends, lookups and the linking of
// folders into alternative groups.
#include "common/text_tools.h"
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
