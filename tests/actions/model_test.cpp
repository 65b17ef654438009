// The load structure: creation, load-duration classes, host load cases,
// queries, group names, sorting, folder walks, freeing and the export.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "actions/einw_file.h"
#include "actions/einw_panels.h"
#include "actions/einw_print.h"
#include "actions/einw_queries.h"
#include "actions/einw_type_names.h"
#include "actions/load_wizard.h"
#include "common/view_area_items.h"
#include "tests/actions/actions_fixture.h"

using Model = Actions;

namespace {
// Follows the next links from the head, so the result is the order of the list itself. The sorting
// and renumbering tests rely on this: right numbers in a wrong chain would still fail.
std::vector<int> numbers_of_load_cases() {
  std::vector<int> v;
  for (const Load_Case* l = load_structure.load_case_head; l; l = l->next) v.push_back(l->number);
  return v;
}
// Head, tail and the links agree in both directions.
template <class Node>
void expect_consistent(const Node* head, const Node* tail, int count) {
  // The loop step moves previous up before x goes on, so each node's prev is compared with the
  // node visited just before it, and the head's with null. After the loop previous is the last
  // node reached. For an empty list it is still null, so the tail must be null as well.
  int n = 0;
  const Node* previous = nullptr;
  for (const Node* x = head; x; previous = x, x = x->next, ++n) EXPECT_EQ(x->prev, previous);
  EXPECT_EQ(previous, tail);
  EXPECT_EQ(n, count);
}
// Shared by every hook that points to count_free, for load cases and imperfections alike. It keeps
// its value between tests, so a test that reads it sets it to 0 first.
int user_data_frees = 0;
// The content of the eight bytes is never read. What matters is a non-null pointer from malloc,
// since count_free hands it to std::free.
void* make_user_data() { return std::malloc(8); }
void count_free(void* p) {
  ++user_data_frees;
  std::free(p);
}
}  // namespace

TEST_F(Model, CreatorsSetTheirDefaultsAndTheFirstActionIsPermanentDuration) {
  Einw* first = Create_Einw();
  Einw* second = Create_Einw();
  ASSERT_TRUE(first && second);
  // The class depends on the place in the list: the action created while the list is empty gets 0,
  // the next one 2.
  EXPECT_EQ(first->kled, 0);
  EXPECT_EQ(second->kled, 2);
  EXPECT_EQ(first->fatigue, 1);
  EXPECT_EQ(first->kled_auto, 1);
  EXPECT_EQ(first->number, 0);
  EXPECT_EQ(load_structure.einw_count, 2);
  Load_Case_Folder* f = Create_Load_Case_Folder();
  EXPECT_EQ(f->kind, 0);
  EXPECT_EQ(f->parent, nullptr);
  // The hook has to be set before Create_Load_Case, which is the call that fills user_data.
  Create_Load_Case_User_Data = make_user_data;
  Load_Case* l = Create_Load_Case();
  EXPECT_NE(l->user_data, nullptr);
  EXPECT_EQ(l->folder, nullptr);
  EXPECT_EQ(l->marked, 0);
  expect_consistent(load_structure.einw_head, load_structure.einw_tail, 2);
}

TEST_F(Model, AutomaticLoadDurationClassByCategoryAndType) {
  struct Case {
    int category, type, snow, kled;
  };
  // Each row gives category, type, snow setting and the expected class. The two rows for category
  // 2, type 7 differ in the snow setting alone: class 3 with 0, class 2 with 1.
  const Case cases[] = {{0, 1, 0, 2},  {1, 5, 0, 0},  {2, 3, 0, 1},  {2, 6, 0, 3},  {2, 8, 0, 3},
                        {2, 7, 0, 3},  {2, 7, 1, 2},  {2, 10, 0, 0}, {2, 1, 0, 2},  {3, 1, 0, 0},
                        {4, 10, 0, 0}, {4, 9, 0, 2},  {5, 1, 0, 0},  {6, 1, 0, 4},  {7, 1, 0, 4},
                        {9, 1, 0, 2},  {-1, 1, 0, 2}};
  for (const Case& c : cases) {
    Reset_Load_Structure();
    // Set again for every row, so the 1 of the single snow row does not carry over to the rows
    // after it.
    Set_Nchw_Snow_Setting(c.snow);
    Einw* e = action(1, "a", c.category, c.type);
    Einw* fixed = action(2, "b", c.category, c.type);
    // The same category and type, but with the automatic switched off and class 1 entered by hand.
    // Set_Auto_Kled must leave it at 1 even where it gives its neighbour 0, 2, 3 or 4.
    fixed->kled_auto = 0;
    fixed->kled = 1;
    Set_Auto_Kled();
    EXPECT_EQ(e->kled, c.kled) << c.category << "/" << c.type << " snow " << c.snow;
    EXPECT_EQ(fixed->kled, 1);
  }
}

TEST_F(Model, HostLoadCasesTakeTheNextNumberAndTheirAction) {
  // With no action in the structure, position 0 finds nothing to attach, yet the load case is
  // still created, gets a positive id and becomes number 1.
  EXPECT_EQ(Add_Host_Load_Case(0, "x", 0) > 0, true);
  EXPECT_EQ(numbers_of_load_cases(), std::vector<int>{1});
  Reset_Load_Structure();
  Einw* first = action(1, "G");
  Einw* second = action(2, "Q");
  // The numbers 3 and 7 leave gaps on purpose. The host's load case must become 8, one past the 7,
  // and not fill the free 4.
  load_case(3, "a", first);
  load_case(7, "b", first);
  // Positions count from 0, so 1 means the second action. The 4 is the number of load images,
  // which also sets the mark, as the checks below show.
  int id = Add_Host_Load_Case(1, "Wind von links mit einem sehr langen Namen", 4);
  const Load_Case* l = static_cast<Load_Case*>(Find_Object_By_Id(EINW_KIND_LOAD_CASE, id));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->number, 8);
  EXPECT_EQ(l->einw, second);
  EXPECT_EQ(l->marked, 1);
  EXPECT_EQ(l->load_images, 4);
  EXPECT_EQ(l->superposition, 1);
  EXPECT_EQ(l->alt_group, 1);
  EXPECT_STREQ(l->name, "Wind von links mit einem");  // 24 characters
  // The id returned is the one the counter of the structure was last moved to, so the host can
  // find its load case again by it.
  EXPECT_EQ(id, load_structure.load_case_last_id);
  // Position 0 and below attach the first action, the count itself none.
  for (int position : {0, -5})
    EXPECT_EQ(static_cast<Load_Case*>(Find_Object_By_Id(1, Add_Host_Load_Case(position, "p", 0)))->einw, first);
  EXPECT_EQ(static_cast<Load_Case*>(Find_Object_By_Id(1, Add_Host_Load_Case(2, "n", 0)))->einw, nullptr);
}

TEST_F(Model, RemovingAHostLoadCaseClearsItsMarkOrDeletesIt) {
  Free_Load_Case_User_Data = count_free;
  Create_Load_Case_User_Data = make_user_data;
  user_data_frees = 0;
  Einw* e = action(1, "G");
  int id = Add_Host_Load_Case(0, "a", 1);
  int other = Add_Host_Load_Case(0, "b", 1);
  // The second argument decides: 1 takes the mark away and keeps the load case in the list, 0
  // deletes it for good.
  Remove_Host_Load_Case(id, 1);
  EXPECT_EQ(static_cast<Load_Case*>(Find_Object_By_Id(1, id))->marked, 0);
  // Makes the load case about to be deleted the current one. The deletion has to set this pointer
  // to null, or it would point to freed memory.
  load_structure.load_case_current = static_cast<Load_Case*>(Find_Object_By_Id(1, id));
  Remove_Host_Load_Case(id, 0);
  EXPECT_EQ(load_structure.load_case_current, nullptr);
  EXPECT_EQ(load_structure.load_case_count, 1);
  // The count covers both calls: taking the mark away released nothing, the deletion released the
  // user data of this one load case once.
  EXPECT_EQ(user_data_frees, 1);
  EXPECT_EQ(Find_Object_By_Id(1, id), nullptr);
  Remove_Host_Load_Case(9999, 0);  // no such load case: nothing
  EXPECT_EQ(load_structure.load_case_count, 1);
  expect_consistent(load_structure.load_case_head, load_structure.load_case_tail, 1);
  // The neighbour that stays is still found by its own id and still attached to its action, so the
  // deletion changed no other id.
  EXPECT_EQ(Get_Load_Case_Einw_Id(other), e->id);
}

TEST_F(Model, QueriesByKindIdNumberAndPlace) {
  Einw* e = action(1, "G");
  Load_Case* a = load_case(5, "a", e);
  load_case(6, "b", nullptr);
  Imperfection* i = imperfection(2, "Schiefstellung", 2);
  EXPECT_EQ(Count_Objects(EINW_KIND_LOAD_CASE), 2);
  EXPECT_EQ(Count_Objects(EINW_KIND_IMPERFECTION), 1);
  // Kind 1 stands for load cases and 2 for imperfections. A kind outside these counts 0 here and
  // gives number 0 below, without an error.
  EXPECT_EQ(Count_Objects(3), 0);
  // Places count from 0 and a miss is -1, both for the index of an id and for the id at a place.
  // With two load cases the places are 0 and 1, so -1 and 2 both miss. The search by number
  // reports a miss as 0 instead, which is free for that because the ids here start at 1.
  EXPECT_EQ(Find_Object_Index(1, a->id), 0);
  EXPECT_EQ(Find_Object_Index(1, 99), -1);
  EXPECT_EQ(Get_Object_Id_At(1, 1), 2);
  EXPECT_EQ(Get_Object_Id_At(1, -1), -1);
  EXPECT_EQ(Get_Object_Id_At(1, 2), -1);
  EXPECT_EQ(Find_Object_Id_By_Number(1, 6), 2);
  EXPECT_EQ(Find_Object_Id_By_Number(1, 4), 0);
  EXPECT_EQ(Get_Object_Number(2, i->id), 2);
  EXPECT_EQ(Get_Object_Number(7, i->id), 0);
  EXPECT_EQ(Find_Object_By_Id(2, i->id), i);

  char* label = nullptr;
  int number = -1, kind = -1, group = -1, type = -1;
  Get_Load_Case_Info(a->id, &label, &number, &kind, &group);
  EXPECT_STREQ(label, "5: a");
  EXPECT_EQ(kind, 1);
  // An unknown id still writes the outputs: the label becomes a placeholder and the number 0, so
  // nothing of the load case asked for before is left in them.
  Get_Imperfection_Info(99, &label, &number, &type);
  EXPECT_STREQ(label, " ??? ");
  EXPECT_EQ(number, 0);
  Get_Imperfection_Info(i->id, &label, &number, &type);
  EXPECT_STREQ(label, "2: Schiefstellung");
  EXPECT_EQ(type, 2);
  int actions = 0, load_cases = 0, imperfections = 0;
  Get_Einw_Counts(&actions, &load_cases, &imperfections);
  // Packs the three counts into one comparison: 1 action, 2 load cases and 1 imperfection give 100
  // + 20 + 1 = 121.
  EXPECT_EQ(actions * 100 + load_cases * 10 + imperfections, 121);

  int count = 0;
  // With 1 as the second argument the list ends with an extra entry for no action, so one action
  // gives two entries. With 0 that entry is left out and the count is 1.
  const Choice_List_Entry* entries = Build_Einw_Choice_List(&count, 1);
  ASSERT_EQ(count, 2);
  EXPECT_STREQ(entries[0].text, e->name);
  EXPECT_STREQ(entries[1].text, "(keine Zuordnung)");
  Build_Einw_Choice_List(&count, 0);
  EXPECT_EQ(count, 1);
}

TEST_F(Model, LoadCasesInFoldersReportTheFolderKind) {
  Einw* e = action(4, "Verkehr", 2, 4);
  Load_Case_Folder* bridge = folder("Spuren", e, nullptr, FOLDER_BRIDGE, 14);
  // This load case has the same superposition 2 and group 3 as the one outside the folder, so any
  // difference in the answers below comes from the folder.
  Load_Case* in = load_case(1, "Spur 1", e, bridge, 2, 3);
  Load_Case* out = load_case(2, "frei", nullptr, nullptr, 2, 3);
  char* label = nullptr;
  int number = 0, kind = 0, group = 0;
  Get_Load_Case_Info(in->id, &label, &number, &kind, &group);
  EXPECT_EQ(kind, 2);
  // The bridge folder's 14 takes the place of the load case's own group 3. For the load case
  // without a folder the 3 comes through.
  EXPECT_EQ(group, 14);
  Get_Load_Case_Info(out->id, &label, &number, &kind, &group);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(group, 3);

  // The names need room for 24 characters and the terminating zero.
  char name[25], einw_name[25], type_text[EINW_TYPE_TEXT_SIZE];
  int superposition = 0, einw_number = 0;
  Describe_Load_Case(in->id, &number, name, &superposition, &group, &einw_number, einw_name, type_text);
  // For the same load case this function gives other codes than Get_Load_Case_Info: 3 and 99 here,
  // 2 and 14 there. The two sets must not be mixed.
  EXPECT_EQ(superposition, 3);
  EXPECT_EQ(group, 99);
  EXPECT_EQ(einw_number, 4);
  EXPECT_STREQ(type_text, "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN");
  Describe_Load_Case(out->id, &number, name, &superposition, &group, &einw_number, einw_name, type_text);
  // A short name comes back filled up with blanks, while the unknown id further down gives an
  // empty string.
  EXPECT_STREQ(name, "frei                    ");
  EXPECT_STREQ(einw_name, "keine Zuordnung");
  EXPECT_STREQ(type_text, "wird bei den Nachweisen nicht berücksichtigt");
  Describe_Load_Case(999, &number, name, &superposition, &group, &einw_number, einw_name, type_text);
  // All outputs still hold the values of the previous load case before this call, so zeros and
  // empty texts show that an unknown id clears them.
  EXPECT_EQ(number + superposition + group + einw_number, 0);
  EXPECT_STREQ(name, "");
  EXPECT_STREQ(type_text, "");
}

TEST_F(Model, GroupNamesKeepTheirPrefixAndFortyOneCharacters) {
  // The groups run from 0 to 9. Outside that range reading gives an empty text rather than null,
  // and setting returns 0.
  EXPECT_STREQ(Get_Alt_Group_Name(10), "");
  EXPECT_STREQ(Get_Alt_Group_Name(-1), "");
  EXPECT_EQ(Set_Alt_Group_Name(10, "x"), 0);
  const std::string sixty(60, 'n');
  EXPECT_EQ(Set_Alt_Group_Name(3, sixty.c_str()), 1);
  EXPECT_EQ(std::string(Get_Alt_Group_Name(3)), std::string(41, 'n'));
  // The stored text carries the letter of the group in front, D for index 3, while
  // Get_Alt_Group_Name returns what follows it. The prefix is therefore checked in the structure
  // itself, and setting a name must not overwrite it.
  EXPECT_EQ(std::string(load_structure.alt_group_names[3].text, 3), "D: ");
  // A writable array and not a pointer to a literal, because the characters are exchanged in
  // place.
  char apostrophes[] = "Kran's Last'";
  Replace_Apostrophes(apostrophes);
  EXPECT_STREQ(apostrophes, "Kran`s Last`");
}

TEST_F(Model, SortingByNumberRelinksTheList) {
  Sort_Load_Cases_By_Number();  // empty
  EXPECT_EQ(load_structure.load_case_head, nullptr);
  load_case(4, "x", nullptr);
  Sort_Load_Cases_By_Number();  // one element
  EXPECT_EQ(numbers_of_load_cases(), std::vector<int>{4});
  Reset_Load_Structure();
  for (int n : {3, 1, 2}) load_case(n, "x", nullptr);
  Sort_Load_Cases_By_Number();
  EXPECT_EQ(numbers_of_load_cases(), (std::vector<int>{1, 2, 3}));
  expect_consistent(load_structure.load_case_head, load_structure.load_case_tail, 3);
  Reset_Load_Structure();
  // Nine values with 5 and 2 twice each, the equal ones both apart and side by side, so equal
  // numbers must all survive and end up next to each other.
  for (int n : {9, 5, 7, 5, 1, 8, 2, 2, 6}) load_case(n, "x", nullptr);
  Sort_Load_Cases_By_Number();
  EXPECT_EQ(numbers_of_load_cases(), (std::vector<int>{1, 2, 2, 5, 5, 6, 7, 8, 9}));
  // Sorting changes the links, so prev and the tail must be set anew as well. A walk along next
  // alone would not notice if they were left behind.
  expect_consistent(load_structure.load_case_head, load_structure.load_case_tail, 9);
  for (int n : {2, 1}) action(n, "a");
  Sort_Einw_By_Number();
  EXPECT_EQ(load_structure.einw_head->number, 1);
  EXPECT_EQ(load_structure.einw_tail->number, 2);
  expect_consistent(load_structure.einw_head, load_structure.einw_tail, 2);
}

// Lists of every length up to 70 and one of 1,000, numbers drawn from a
// small range so that many are equal: the order is the ascending one of a
// stable sort, equal numbers in the order they had, for each of the three
// lists.
TEST_F(Model, SortingIsStableForEqualNumbers) {
  // A fixed seed gives the same lists on every run, so a failure can be repeated.
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    // The arithmetic is unsigned, where overflow wraps by definition. The upper bits are used
    // because the low bits of such a generator repeat after a short period.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
  };
  std::vector<int> lengths;
  for (int n = 0; n <= 70; ++n) lengths.push_back(n);
  lengths.push_back(1000);
  for (int length : lengths) {
    Reset_Load_Structure();
    std::vector<std::pair<int, int>> expected;  // number, id
    for (int k = 0; k < length; ++k) {
      // The range grows with the length but stays about a third of it. For length 70 it is 70 / 3
      // + 2 = 25, giving -1 to 23, so equal numbers are bound to occur. For 1000 it is 335 values.
      const int number = next(length / 3 + 2) - 1;  // also 0 and -1
      expected.emplace_back(number, load_case(number, "x", nullptr)->id);
      action(number, "a");
      imperfection(number, "i");
    }
    // The comparison looks at the number alone. If it compared whole pairs, the id would decide
    // between equal numbers and the expected order would no longer be that of a stable sort.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Sort_Load_Cases_By_Number();
    Sort_Einw_By_Number();
    Sort_Imperfections_By_Number();
    // Number and id are collected together: the numbers alone would look right even if two equal
    // ones had changed places.
    std::vector<std::pair<int, int>> cases, actions, imperfections;
    for (const Load_Case* l = load_structure.load_case_head; l; l = l->next) cases.emplace_back(l->number, l->id);
    for (const Einw* e = load_structure.einw_head; e; e = e->next) actions.emplace_back(e->number, e->id);
    for (const Imperfection* i = load_structure.imperfection_head; i; i = i->next)
      imperfections.emplace_back(i->number, i->id);
    // The three lists were made alike, so their ids run alike.
    EXPECT_EQ(cases, expected) << length;
    EXPECT_EQ(actions, expected) << length;
    EXPECT_EQ(imperfections, expected) << length;
    expect_consistent(load_structure.load_case_head, load_structure.load_case_tail, length);
    expect_consistent(load_structure.einw_head, load_structure.einw_tail, length);
    expect_consistent(load_structure.imperfection_head, load_structure.imperfection_tail, length);
  }
}

TEST_F(Model, FolderKindCodesAndCounts) {
  Einw* e = action(1, "Brücke");
  folder("G1", e, nullptr, FOLDER_BRIDGE, 0);
  // A divided folder with bridge type 0 gets code 101, the same as the bridge folder of type 0
  // above. That is why two folders are counted for 101.
  Load_Case_Folder* divided = folder("aufteilen", e, nullptr, FOLDER_DIVIDED, 0);
  Load_Case_Folder* lanes = folder("Spuren", e, nullptr, FOLDER_BRIDGE, 14);
  folder("alt", e, nullptr, FOLDER_ALTERNATIVE);
  load_case(1, "Spur 1", e, lanes);
  load_case(2, "Spur 2", e, lanes);
  load_case(3, "Abschnitt", e, divided);
  load_case(4, "frei", e);
  EXPECT_EQ(Get_Folder_Kind_Code(divided), 101);
  EXPECT_EQ(Count_Folders_Of_Kind(101), 2);
  // 999 is the kind stored in a divided folder, not a kind code, so counting by it finds nothing.
  EXPECT_EQ(Count_Folders_Of_Kind(999), 0);
  EXPECT_EQ(Count_Folders_Of_Kind(1), 1);
  // The bridge type is added to 101: type 14 gives 115, which covers the two lanes.
  EXPECT_EQ(Count_Load_Cases_Of_Folder_Kind(115), 2);
  EXPECT_EQ(Count_Load_Cases_Of_Folder_Kind(101), 1);
  EXPECT_EQ(Count_Load_Cases_Of_Folder_Kind(0), 0);  // outside folders never
}

TEST_F(Model, FolderWalksGoDepthFirstThroughTheWholeTree) {
  Einw* e = action(1, "G");
  Einw* other = action(2, "Q");
  // The tree: top holds a and b, a holds a1, and elsewhere stands beside top. One load case lies
  // in each folder.
  Load_Case_Folder* top = folder("top", e);
  Load_Case_Folder* a = folder("a", e, top);
  Load_Case_Folder* a1 = folder("a1", e, a);
  Load_Case_Folder* b = folder("b", e, top);
  Load_Case_Folder* elsewhere = folder("elsewhere", e);
  // Created first but numbered last, so the numbers can be seen to come from the tree and not from
  // the order of the list.
  Load_Case* in_top = load_case(0, "top", e, top);
  Load_Case* in_a1 = load_case(0, "a1", e, a1);
  Load_Case* in_a = load_case(0, "a", e, a);
  Load_Case* in_b = load_case(0, "b", e, b);
  Load_Case* outside = load_case(0, "x", e, elsewhere);

  // Passed by address and moved on with every load case. Starting at 10, the four load cases take
  // 10 to 13 and 14 is left, ready for a following call.
  int next = 10;
  Number_Folder_Load_Cases(top, &next);
  // a1 before a's own, then b, the folder's own last.
  EXPECT_EQ(in_a1->number, 10);
  EXPECT_EQ(in_a->number, 11);
  EXPECT_EQ(in_b->number, 12);
  EXPECT_EQ(in_top->number, 13);
  EXPECT_EQ(next, 14);
  EXPECT_EQ(outside->number, 0);

  // Only the top folder is changed by hand. The call then has to carry the action to the folders
  // below and to the load cases in all of them, including top's own, but not into the tree beside
  // it.
  top->einw = other;
  Propagate_Folder_Einw(top);
  EXPECT_EQ(a1->einw, other);
  EXPECT_EQ(in_a1->einw, other);
  EXPECT_EQ(in_top->einw, other);
  EXPECT_EQ(outside->einw, e);

  // The folder passed in stays and just its contents go: top and elsewhere remain, with the one
  // load case outside.
  Delete_Folder_Contents(top);
  EXPECT_EQ(load_structure.folder_count, 2);
  EXPECT_EQ(load_structure.load_case_count, 1);
  EXPECT_EQ(load_structure.load_case_head, outside);
  expect_consistent(load_structure.folder_head, load_structure.folder_tail, 2);

  // The sequence numbers start at 1 in list order, which leaves 0 to mean no folder in both
  // directions. The numbers have to be given out before they are asked for.
  Number_Folders_In_List_Order();
  EXPECT_EQ(Get_Folder_Seq(elsewhere), 2);
  EXPECT_EQ(Find_Folder_By_Seq(1), top);
  EXPECT_EQ(Find_Folder_By_Seq(0), nullptr);
  EXPECT_EQ(Get_Folder_Seq(nullptr), 0);
}

TEST_F(Model, FreeingKeepsNamesAndSettingsAndFreesUserData) {
  Free_Einw_Structure();  // empty: stays empty
  Set_Alt_Group_Name(0, "Wind");
  load_structure.norm_type = 2;
  Free_Load_Case_User_Data = count_free;
  Free_Imperfection_User_Data = count_free;
  Create_Load_Case_User_Data = make_user_data;
  Create_Imperfection_User_Data = make_user_data;
  user_data_frees = 0;
  Einw* e = action(1, "G");
  e->remark = text("Bemerkung");
  load_case(1, "a", e)->remark = text("x");
  Imperfection* i = imperfection(1, "i", 2);
  // The array now belongs to the imperfection; the test never frees it itself.
  i->lkom = static_cast<Imperfection_Lkom_Entry*>(std::malloc(sizeof(Imperfection_Lkom_Entry)));
  i->lkom_count = 1;
  folder("f", e)->remark = text("y");
  Free_Einw_Structure();
  // One load case and one imperfection got user data and share the counter, so two releases are
  // expected.
  EXPECT_EQ(user_data_frees, 2);
  EXPECT_EQ(load_structure.einw_head, nullptr);
  // The id counters go back to 0 too, so the next objects start again with the first id.
  EXPECT_EQ(load_structure.load_case_last_id + load_structure.einw_last_id + load_structure.folder_count, 0);
  EXPECT_STREQ(Get_Alt_Group_Name(0), "Wind");
  EXPECT_EQ(load_structure.norm_type, 2);
}

TEST_F(Model, ExportFillsTheWorkLists) {
  // A lambda without captures, so it converts to the plain function pointer that the setter takes.
  // It reports no images for id 3, which is the load case numbered 3, as these ids are given out
  // in order from 1.
  int (*images)(int) = [](int id) { return id == 3 ? 0 : 2; };
  Set_Load_Image_Count_Callback(images);
  Einw* g = action(1, "G", 1, 1);
  Einw* special = action(2, "Anprall", 6, 1);
  Einw* quake = action(3, "Erdbeben", 7, 1);
  Load_Case_Folder* first = folder("erster", g);
  Load_Case_Folder* second = folder("zweiter", g, first, FOLDER_DIVIDED, 0);
  load_case(1, "in zweitem", g, second);
  load_case(2, "ohne", nullptr);
  load_case(3, "ohne Bilder", special);
  load_case(4, "alternativ", quake, nullptr, 2, 5);
  imperfection(3, "Schief");

  // With 0 the image count is not used to leave anything out, so load case 3 is still exported
  // although the callback reports 0 for it.
  EXPECT_EQ(Export_Einw_Structure(0), 0);
  // The categories 6 and 7 replace the type by 99 and 100. For category 1 the action's own type 1
  // is passed on.
  EXPECT_EQ(Find_Einw_Work_Entry(2)->type, 99);
  EXPECT_EQ(Find_Einw_Work_Entry(3)->type, 100);
  EXPECT_EQ(Find_Einw_Work_Entry(1)->type, 1);
  EXPECT_STREQ(Find_Einw_Work_Entry(2)->label, "2: Anprall");
  const Load_Case_Work_Entry* in_second = Find_Load_Case_Work_Entry(1);
  ASSERT_NE(in_second, nullptr);
  ASSERT_NE(in_second->folder, nullptr);
  // The codes in the work list start at 0, so the second folder has 1, while Get_Folder_Seq, which
  // starts at 1, gives 2 for the same folder.
  EXPECT_EQ(in_second->folder->own_code, 1);  // group code -2
  EXPECT_EQ(in_second->folder->kind, 101);    // kind 999, bridge type 0
  EXPECT_EQ(in_second->folder->parent->own_code, 0);
  EXPECT_EQ(Find_Load_Case_Work_Entry(2), nullptr);  // without action
  EXPECT_NE(Find_Load_Case_Work_Entry(3), nullptr);
  EXPECT_EQ(Find_Load_Case_Work_Entry(4)->group, 5);
  // The addresses are compared: the entry must refer to the action's entry in the work list, not
  // to the action in the load structure.
  EXPECT_EQ(Find_Load_Case_Work_Entry(4)->action, Find_Einw_Work_Entry(3));
  // The label shows the imperfection's number with a minus sign, but the entry is looked up by the
  // positive number.
  EXPECT_STREQ(Find_Imperfection_Work_Entry(3)->label, "-3: Schief");
  EXPECT_EQ(Get_Folder_Seq(second), 2);

  Export_Einw_Structure(1);
  EXPECT_EQ(Find_Load_Case_Work_Entry(3), nullptr);  // the callback reports no images
  EXPECT_NE(Find_Load_Case_Work_Entry(4), nullptr);
  // The load case is missing from the work list alone; the load structure still has it.
  EXPECT_EQ(Get_Object_Number(1, 3), 3);
}

TEST_F(Model, SettingsAndConfigurationGoRound) {
  // The setter returns the id that was selected before. Nothing was selected yet, so the first
  // call gives -1 and the second the 4 just set.
  EXPECT_EQ(Set_Selected_Load_Case_Id(4), -1);
  EXPECT_EQ(Set_Selected_Load_Case_Id(5), 4);
  EXPECT_EQ(Get_Selected_Load_Case_Id(), 5);
  Set_Einw_Help_Id("XEINW_EIGENE_HILFE_MIT_EINEM_SEHR_LANGEN_SCHLUESSEL_UEBER_FUENFZIG");
  EXPECT_EQ(std::string(einw_editor_settings.help_id).size(), 49u);
  Set_Load_Case_Limit_And_Program_Name(10, "Ein Programmname, der länger ist als dreiundvierzig Zeichen");
  EXPECT_EQ(std::string(einw_editor_settings.program_name).size(), 43u);
  Set_Einw_Norm_And_Imperfection_Types(3, 1);
  Set_Remark_Switches(1, 0, 1, 0);
  Set_Kled_Switch(1);
  const int flags[10] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  // The 7 passed here as selected comes back as 9 from Get_Einw_Editor_Config.
  Set_Load_Scheme_Flags(flags, 7, 10);

  Einw_Editor_Config config;
  EXPECT_EQ(Get_Einw_Editor_Config(nullptr), 0);
  ASSERT_EQ(Get_Einw_Editor_Config(&config), 1);
  EXPECT_EQ(config.norm_type, 3);
  EXPECT_EQ(config.imperfection_types, 1);
  EXPECT_EQ(config.scheme_count, 10);
  EXPECT_EQ(config.selected_scheme, 9);  // the last slot of the same position
  EXPECT_EQ(config.load_case_remarks, 1);
  EXPECT_EQ(config.kled_switch, 1);
  EXPECT_EQ(config.load_case_limit, 10);

  // The settings are cleared and the norm set to other values before the record is written back.
  // Without this the comparison would succeed even if Set_Einw_Editor_Config did nothing.
  Reset_Einw_Editor_Settings();
  Set_Einw_Norm_And_Imperfection_Types(0, 3);
  ASSERT_EQ(Set_Einw_Editor_Config(&config), 1);
  Einw_Editor_Config again;
  Get_Einw_Editor_Config(&again);
  // Compares every byte of the two records, including those behind the end of a text and any
  // padding. Both records start out uninitialized, so Get_Einw_Editor_Config has to fill them
  // completely for this to hold.
  EXPECT_EQ(std::memcmp(&config, &again, sizeof config), 0);
  EXPECT_EQ(Set_Einw_Editor_Config(nullptr), 0);

  // A host's record with unterminated texts: each setting is cut to its width.
  std::memset(config.help_id, 'h', sizeof config.help_id);
  std::memset(config.program_name, 'p', sizeof config.program_name);
  // Neither text field contains a zero byte now, so the copy must end at the width of the setting
  // and not look for a terminator.
  ASSERT_EQ(Set_Einw_Editor_Config(&config), 1);
  EXPECT_EQ(std::string(einw_editor_settings.help_id), std::string(49, 'h'));
  EXPECT_EQ(std::string(einw_editor_settings.program_name), std::string(43, 'p'));
}

TEST_F(Model, ClassNamesFollowTheNormType) {
  struct Case {
    int norm, category, type;
    const char* name;
  };
  // The question marks are the answer where a norm has no name for a class. Whether it has one
  // depends on the norm: under norm 4 category 6 has a name and category 7 has none. The escape in
  // the third norm 0 text ends at the equals sign, which is no hex digit, so it is a single byte.
  const Case cases[] = {
      {1, 2, 4, "sonstige veränderliche Einwirkungen"},
      {0, 4, 3, "????????"},
      {2, 1, 7, "ständige Lasten"},
      {0, 3, 1, "Flüssigkeitsdruck/Maschinenlasten (\xC0=1.35)"},
      {0, 2, 11, "sonstige veränderliche Einwirkungen"},
      {1, 7, 1, "????????"},
      {3, 4, 1, "Zwangslasten"},
      {4, 6, 1, "veränderliche Lasten"},
      {4, 7, 1, "????????"},
  };
  for (const Case& c : cases) {
    load_structure.norm_type = c.norm;
    EXPECT_STREQ(Get_Einw_Type_Name(c.category, c.type), c.name) << c.norm << " " << c.category;
  }
  // The bridge norm has no class names, whatever the previous call gave.
  for (int norm : {5, 6, -1}) {
    load_structure.norm_type = 0;
    Get_Einw_Type_Name(6, 1);
    load_structure.norm_type = norm;
    EXPECT_STREQ(Get_Einw_Type_Name(1, 1), "") << norm;
  }
}

TEST_F(Model, RenumberingKeepsEveryCollectiveOnItsLoadCase) {
  // Numbers that the renumbering swaps, a number that two load cases share
  // (it named the first) and one that names no load case.
  Einw* g = action(4, "G");
  // The later action has the smaller number, yet after renumbering it is 2 and the first one is 1:
  // actions are numbered by their place in the list, not by their old numbers. The imperfections 3
  // and 1 below become 1 and 2 in the same way.
  Einw* q = action(2, "Q");
  Load_Case_Folder* outer = folder("aussen", g);
  Load_Case_Folder* inner = folder("innen", g, outer);
  // Load cases are numbered action by action. Within an action the folders come first, the
  // innermost before the one around it, then the load cases outside folders. Those without an
  // action come at the very end.
  Load_Case* free_g = load_case(1, "frei", g);             // becomes 3
  Load_Case* in_outer = load_case(3, "aussen", g, outer);  // becomes 2
  Load_Case* in_inner = load_case(2, "innen", g, inner);   // becomes 1
  Load_Case* of_q = load_case(7, "Q", q);                  // becomes 4
  Load_Case* twin = load_case(7, "Q2", q);                 // becomes 5
  Load_Case* without = load_case(5, "ohne", nullptr);      // becomes 6
  Imperfection* creeping = imperfection(3, "kriechend", 2);
  Imperfection* manual = imperfection(1, "manuell", 1);
  // The old numbers must all be translated from the state before the renumbering. Changing them
  // one move after another would turn 1 into 3 and then, by the move from 3 to 2, into 2.
  const Imperfection_Lkom_Entry entries[] = {{1, 1.0}, {2, 0.5}, {3, 1.35}, {7, 1.0}, {5, 0.2}, {99, 1.0}};
  creeping->lkom_count = 6;
  creeping->lkom = static_cast<Imperfection_Lkom_Entry*>(std::malloc(sizeof entries));
  std::memcpy(creeping->lkom, entries, sizeof entries);
  manual->lkom_count = 1;
  manual->lkom = static_cast<Imperfection_Lkom_Entry*>(std::malloc(sizeof entries[0]));
  manual->lkom[0] = {3, 1.0};

  Renumber_Einw_Structure(1, 1, 1);
  EXPECT_EQ(g->number, 1);
  EXPECT_EQ(q->number, 2);
  const std::vector<std::pair<const Load_Case*, int>> numbered = {
      {in_inner, 1}, {in_outer, 2}, {free_g, 3}, {of_q, 4}, {twin, 5}, {without, 6}};
  for (const auto& [l, number] : numbered) EXPECT_EQ(l->number, number) << l->name;
  // The list is also put in the order of the new numbers, although the load cases were created in
  // another one.
  EXPECT_EQ(numbers_of_load_cases(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  std::vector<int> kept;
  for (int k = 0; k < creeping->lkom_count; ++k) kept.push_back(creeping->lkom[k].load_case_number);
  // 1 was "frei", 2 "innen", 3 "aussen", 7 "Q" (the first of the two), 5
  // "ohne"; 99 named none and names none still.
  EXPECT_EQ(kept, (std::vector<int>{3, 1, 2, 4, 6, 0}));
  // Only the number in an entry is exchanged. Its factor and its place in the array stay.
  EXPECT_DOUBLE_EQ(creeping->lkom[2].factor, 1.35);
  EXPECT_EQ(manual->lkom[0].load_case_number, 2);
  EXPECT_EQ(creeping->number, 1);
  EXPECT_EQ(manual->number, 2);

  // Without the load cases ticked the collectives stay as they are.
  Renumber_Einw_Structure(1, 0, 0);
  EXPECT_EQ(manual->lkom[0].load_case_number, 2);
  EXPECT_EQ(creeping->lkom[0].load_case_number, 3);
}

TEST_F(Model, NumbersTypedIntoAPanelAreHeldNotWrapped) {
  struct Case {
    double typed;
    int lowest, taken;
  };
  // Values are rounded to the nearest whole number and then held between the lowest value and the
  // largest int, so 0.3 rounds to 0 and is raised to 1. 4294967297 is 2 to the power 32 plus 1 and
  // would turn into 1 if it wrapped. A value that is not a number gives the lowest one.
  const Case cases[] = {
      {5.4, 1, 5},          {5.5, 1, 6},           {0.3, 1, 1},
      {-7, 1, 1},           {1e12, 1, 2147483647}, {2147483647.4, 1, 2147483647},
      {-1e12, 0, 0},        {0.2, 0, 0},           {std::nan(""), 1, 1},
      {4294967297.0, 1, 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(Clamp_Panel_Number(c.typed, c.lowest), c.taken) << c.typed;
  // The number field's rule: 0 or less is refused, a huge value held.
  int number = 4;
  double field = 1e15;
  EXPECT_TRUE(Take_Einw_Panel_Number(&field, &number, 0));
  EXPECT_EQ(number, 2147483647);
  // The field is written back too, so the panel shows the number that was really taken and not the
  // 1e15 typed.
  EXPECT_EQ(field, 2147483647.0);
  field = -3;
  EXPECT_FALSE(Take_Einw_Panel_Number(&field, &number, 0));
  EXPECT_EQ(number, 2147483647);
  // After a refusal the field returns to the number still in force, and the -3 disappears.
  EXPECT_EQ(field, 2147483647.0);
}

TEST_F(Model, FileValuesAtTheEndsOfTheIntRangeDoNotOverflow) {
  Einw* e = action(1, "G", 2, INT_MIN);
  // The kind code of a bridge folder is 101 plus its type, which would overflow here and is held
  // at INT_MAX instead.
  Load_Case_Folder* bridge = folder("Brücke", e, nullptr, FOLDER_BRIDGE, INT_MAX);
  Load_Case_Folder* odd = folder("seltsam", e, nullptr, INT_MAX);
  load_case(INT_MAX, "in der Brücke", e, bridge);
  Load_Case* in_odd = load_case(3, "seltsam", e, odd, SUPERPOSITION_ALTERNATIVE, INT_MAX);
  load_case(4, "lose", e, nullptr, SUPERPOSITION_ALTERNATIVE, INT_MAX);
  // Set after the load cases above have been created, because each creation moves this counter on.
  load_structure.load_case_last_id = INT_MAX;
  EXPECT_EQ(Get_Folder_Kind_Code(bridge), INT_MAX);
  EXPECT_EQ(Get_Folder_Kind_Code(odd), 101);
  int superposition = 0, group = 0, number = 0, einw_number = 0;
  char name[EINW_NAME_LENGTH + 1], einw_name[EINW_NAME_LENGTH + 1], type_text[EINW_TYPE_TEXT_SIZE];
  Describe_Load_Case(in_odd->id, &number, name, &superposition, &group, &einw_number, einw_name, type_text);
  EXPECT_EQ(superposition, INT_MAX);
  EXPECT_EQ(Export_Einw_Structure(0), 0);
  EXPECT_EQ(einw_work_list.entries[0].psi_category, INT_MIN);
  // No id is left at the end of the range: the host's load case is refused
  // (the message on standard error), no id is given twice.
  const int count = load_structure.load_case_count;
  EXPECT_EQ(Add_Host_Load_Case(0, "neu", 0), 0);
  EXPECT_EQ(load_structure.load_case_count, count);
  EXPECT_EQ(load_structure.load_case_last_id, INT_MAX);
  // The last id of the range is still given, after a number at the end of
  // the range the number is held there.
  load_structure.load_case_last_id = INT_MAX - 1;
  const int id = Add_Host_Load_Case(0, "neu", 0);
  EXPECT_EQ(id, INT_MAX);
  // The number INT_MAX is already taken by a load case above, so two load cases now share it. Ids
  // stay unique, numbers need not.
  EXPECT_EQ(static_cast<Load_Case*>(Find_Object_By_Id(EINW_KIND_LOAD_CASE, id))->number, INT_MAX);
  // The printout writes no letter for a group outside A to J.
  EXPECT_NE(written(Print_Einw_Structure).find("«alternativ in Gruppe ?»"), std::string::npos);
}

// A chain of folders each inside the one before, far deeper than a call
// stack would hold: every walk gets to its end.
TEST_F(Model, AChainOfFoldersDeeperThanAStackIsWalkedToItsEnd) {
  constexpr int depth = 150000;
  Einw* e = action(1, "G");
  Einw* other = action(2, "Q");
  Load_Case_Folder* top = folder("0", e);
  Load_Case_Folder* f = top;
  // Each folder becomes the parent of the next, so f ends as the innermost one. The temporary
  // string lives to the end of the statement, so its pointer is valid during the whole call.
  for (int k = 1; k < depth; ++k) f = folder(std::to_string(k).c_str(), e, f);
  Load_Case* deepest = load_case(9, "unten", e, f);
  Load_Case* in_top = load_case(8, "oben", e, top);

  int next = 1;
  Number_Folder_Load_Cases(top, &next);
  // Although created first, the innermost load case is numbered before top's own because
  // everything below a folder comes ahead of its own load cases.
  EXPECT_EQ(deepest->number, 1);
  EXPECT_EQ(in_top->number, 2);
  Renumber_Einw_Structure(1, 1, 1);
  EXPECT_EQ(deepest->number, 1);

  const std::string listing = written(Print_Einw_Structure);
  EXPECT_NE(listing.find("«1: unten"), std::string::npos);
  const std::string section = written(Write_Einw_Section);
  std::FILE* in = reading(section);
  ASSERT_EQ(Read_Einw_Section(in), EINW_READ_COMPLETE);
  std::fclose(in);
  ASSERT_EQ(load_structure.folder_count, depth);
  // Parents are written and read before their children, so in this chain the parent of the last
  // folder is the one just before it in the list.
  EXPECT_EQ(load_structure.folder_tail->parent, load_structure.folder_tail->prev);
  // Writing what was read must give the same text again, which checks the whole section without
  // comparing each folder.
  EXPECT_EQ(written(Write_Einw_Section), section);

  // Reading has replaced the structure: the folder count is depth and not twice that. The pointers
  // taken before it no longer belong to the list, so folder and action are fetched anew from the
  // list ends.
  top = load_structure.folder_head;
  top->einw = load_structure.einw_tail;
  Propagate_Folder_Einw(top);
  EXPECT_EQ(load_structure.folder_tail->einw, load_structure.einw_tail);
  EXPECT_EQ(load_structure.load_case_head->einw, load_structure.einw_tail);
  Delete_Folder_Contents(top);
  EXPECT_EQ(load_structure.folder_count, 1);
  EXPECT_EQ(load_structure.load_case_count, 0);
  (void)other;
}

TEST_F(Model, DeletingAnActionsFoldersTakesWhatLiesBelowThem) {
  Einw* g = action(1, "G");
  Einw* q = action(2, "Q");
  Load_Case_Folder* a = folder("a", g);
  Load_Case_Folder* a1 = folder("a1", g, a);
  Load_Case_Folder* b = folder("b", g);
  Load_Case_Folder* kept = folder("q", q);
  load_case(1, "in a1", g, a1);
  load_case(2, "in b", g, b);
  Load_Case* of_q = load_case(3, "in q", q, kept);
  // Belongs to the same action but lies in no folder. The call deletes folders with what is in
  // them, not everything of the action, so this load case has to remain.
  Load_Case* loose = load_case(4, "lose", g);
  // The current folder lies one level down and is reached only through its parent. Its pointer
  // must be cleared for nested folders too, or it would be left pointing to freed memory.
  load_structure.folder_current = a1;
  Delete_Einw_Folders(g);
  EXPECT_EQ(load_structure.folder_count, 1);
  EXPECT_EQ(load_structure.folder_head, kept);
  EXPECT_EQ(load_structure.folder_current, nullptr);
  EXPECT_EQ(load_structure.load_case_count, 2);
  // The two load cases that are left keep their order, with both list ends moved to them after the
  // two in front were removed.
  EXPECT_EQ(load_structure.load_case_head, of_q);
  EXPECT_EQ(load_structure.load_case_tail, loose);
  expect_consistent(load_structure.folder_head, load_structure.folder_tail, 1);
  (void)a;
}
