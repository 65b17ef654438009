// The main sheet "Verwaltung der Einwirkungen": the command bar, the tree,
// deletion and leaving.
#include <vector>

#include "tests/ui7/editor_fixture.h"

namespace {

// The texts of the tree's items, line by line as the tree shows them.
std::vector<std::string> tree_texts() {
  std::vector<std::string> lines;
  intptr_t tree = Get_Einw_Tree_View();
  for (int k = 0; intptr_t element = getTreeViewElementAtPosition(tree, k); ++k) {
    TreeView_Selection keep{};
    int had = getTreeViewSelection(tree, &keep);
    TreeView_Selection s{nullptr, element, 0};
    setTreeViewSelection(tree, &s);
    getTreeViewSelection(tree, &s);
    lines.push_back(s.item->text);
    if (had)
      setTreeViewSelection(tree, &keep);
    else
      clearTreeViewSelection(tree);
  }
  return lines;
}

std::string selected_text() {
  TreeView_Selection s{};
  if (!getTreeViewSelection(Get_Einw_Tree_View(), &s) || !s.item) return "";
  return s.item->text;
}

}  // namespace

TEST_F(Editor, BuildsAStructureThroughTheCommandBarAndLeavesWithOk) {
  std::vector<std::string> lines;
  std::string selected;
  auto look = [&] {
    lines = tree_texts();
    selected = selected_text();
  };
  // New action, its name typed at once; a folder in it; a load case in the
  // folder; each name field is ready to be overtyped.
  script("button 2\ntype Eigengewicht\nkey Enter\nbutton 7\ntype Decke\nkey Enter\nbutton 3\ntype Ausbau\nkey Enter");
  during(&look);
  script("button 12");
  Einw_Editor_Args args = default_einw_editor_args;
  EXPECT_EQ(Run_Einw_Editor(&args), 1);

  EXPECT_EQ(lines, (std::vector<std::string>{"Gesamte Belastung", "1: Eigengewicht", "Decke", "1: Ausbau"}));
  EXPECT_EQ(selected, "1: Ausbau");
  const Load_Structure& s = load_structure;
  ASSERT_EQ(s.einw_count, 1);
  ASSERT_EQ(s.folder_count, 1);
  ASSERT_EQ(s.load_case_count, 1);
  const Einw* e = s.einw_head;
  EXPECT_STREQ(e->name, "Eigengewicht            ");
  EXPECT_EQ(e->id, 1);
  EXPECT_EQ(e->number, 1);
  EXPECT_EQ(e->category, 1);  // the only action is permanent
  EXPECT_EQ(e->type, 11);
  const Load_Case_Folder* f = s.folder_head;
  EXPECT_STREQ(f->name, "Decke                          ");
  EXPECT_EQ(f->einw, e);
  EXPECT_EQ(f->parent, nullptr);
  const Load_Case* l = s.load_case_head;
  EXPECT_STREQ(l->name, "Ausbau                  ");
  EXPECT_EQ(l->folder, f);
  EXPECT_EQ(l->einw, e);
  EXPECT_EQ(l->number, 1);
  EXPECT_EQ(l->superposition, 1);
  // The selection goes back to the host.
  EXPECT_EQ(args.einw_id, 1);
  EXPECT_EQ(args.load_case_id, 1);
  EXPECT_EQ(args.imperfection_id, -1);
  // Leaving removes the items; the tree view stays.
  EXPECT_EQ(e->tree_item, 0);
  EXPECT_NE(Get_Einw_Tree_View(), 0);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}

TEST_F(Editor, CancelReturnsZeroAndLeavesTheArgumentsAlone) {
  Einw* g = action(1, "Eigengewicht");
  imperfection(1, "Schiefstellung");
  load_case(1, "Eigenlast", g);
  Einw_Editor_Args args = default_einw_editor_args;
  args.einw_id = 1;
  // The imperfection is line 4 (root, action, load case, group node).
  script(tree_line(4) + "\nbutton 2\nkey Enter\nbutton 10");
  EXPECT_EQ(Run_Einw_Editor(&args), 0);
  EXPECT_EQ(load_structure.einw_count, 2);  // not undone
  EXPECT_EQ(args.einw_id, 1);
  EXPECT_EQ(args.imperfection_id, -1);
  // The second action is variable and takes the next number.
  EXPECT_EQ(load_structure.einw_tail->category, 2);
  EXPECT_EQ(load_structure.einw_tail->number, 2);
  // Esc (the close box's code) cancels as well; OK with an imperfection shown
  // hands back only its id.
  script(tree_line(5) + "\nkey Esc");
  EXPECT_EQ(Run_Einw_Editor(&args), 0);
  args = default_einw_editor_args;
  args.imperfection_id = 1;
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(&args), 1);
  EXPECT_EQ(args.einw_id, -1);
  EXPECT_EQ(args.load_case_id, -1);
  EXPECT_EQ(args.imperfection_id, 1);
}
