// Verification objects: the lists per kind, the normalisation of stored
// subsets and the selection dialog on a scripted screen.
#include <cstring>
#include <string>
#include <vector>

#include "nachweise/nchw_object_selection.h"
#include "test_support/layout_check.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "tests/nchw3/nchw3_fixture.h"

namespace {

// A null list gives an empty vector; a test that cares about the difference checks the pointer as
// well.
std::vector<int> Ids_Of(const Nchw_Id_List* list) {
  std::vector<int> ids;
  if (list)
    for (int k = 0; k < list->count; ++k) ids.push_back(list->ids[k]);
  return ids;
}

void Free_List(Nchw_Id_List* list) {
  if (list) Free_Memory(__FILE__, __LINE__, "list", list);
}

class Objects : public Nchw3_Test {};

}  // namespace

// The list of kind 2 has room for two entries; one too many, a kind without a list and a negative
// kind are dropped silently.
TEST_F(Objects, ListsPerKind) {
  Create_Nchw_Object_List(2, 2);
  Add_Nchw_Object(2, 7, "  Stab mit einem sehr langen Namen, der nicht passt  ");
  Add_Nchw_Object(2, 3, "Knoten");
  Add_Nchw_Object(2, 9, "zu viel");  // the list is full
  Add_Nchw_Object(9, 1, "keine Art");
  Create_Nchw_Object_List(-1, 4);
  EXPECT_EQ(Count_Nchw_Objects(2), 2);
  EXPECT_EQ(Count_Nchw_Objects(9), 0);
  // The number and the text without its leading blanks are cut at 30 characters: "7: " takes 3,
  // leaving 27 of the name, the last of them a blank.
  EXPECT_STREQ(Get_Nchw_Object(2, 0)->label, "7: Stab mit einem sehr langen ");
  EXPECT_EQ(std::strlen(Get_Nchw_Object(2, 0)->label), 30u);
  EXPECT_STREQ(Get_Nchw_Object(2, 1)->label, "3: Knoten");
  EXPECT_EQ(Get_Nchw_Object(2, 2), nullptr);
  // Measured at the cut label: 30 characters of 8, less 3, gives 237.
  EXPECT_EQ(nchw_objects.kind[2].widest_label, 8 * 30 - 3);
  int index = -1;
  // Takes the object number first and the kind second, the reverse of Add_Nchw_Object. The index
  // is the place in the list, so object 3, added second, is at 1.
  EXPECT_EQ(Find_Nchw_Object(3, 2, &index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Find_Nchw_Object(9, 2, &index), 0);
  EXPECT_EQ(Find_Nchw_Object(3, 1, &index), 0);
  // A new list for the kind replaces the old one.
  Create_Nchw_Object_List(2, 1);
  EXPECT_EQ(Count_Nchw_Objects(2), 0);
  EXPECT_EQ(nchw_objects.kind[2].widest_label, 0);
}

// The result follows the object list, not the stored order: {7, 2, 9} loses the unknown 9 and
// becomes {2, 7}. Duplicates collapse, {5, 5, 2} to {2, 5}.
TEST_F(Objects, NormalisationKeepsWhatStillExistsInListOrder) {
  Create_Nchw_Object_List(0, 3);
  for (int id : {2, 5, 7}) Add_Nchw_Object(0, id, "Objekt");
  struct Case {
    std::vector<int> stored, expected;
  } cases[] = {
      {{7, 2, 9}, {2, 7}},
      {{9, 11}, {}},
      {{5, 5, 2}, {2, 5}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    Nchw_Id_List* list = Create_Nchw_Id_List(static_cast<int>(c.stored.size()));
    for (std::size_t k = 0; k < c.stored.size(); ++k) list->ids[k] = c.stored[k];
    // The stored list is handed over here; afterwards the test holds and frees just the result.
    Nchw_Id_List* result = Normalize_Nchw_Object_Selection(list, 0);
    EXPECT_EQ(Ids_Of(result), c.expected);
    if (c.expected.empty()) {
      // When nothing is left the result is null, not a list of length 0.
      EXPECT_EQ(result, nullptr);
    }
    Free_List(result);
  }
  EXPECT_EQ(Normalize_Nchw_Object_Selection(nullptr, 0), nullptr);
  // A kind without an object list keeps its selection.
  Nchw_Id_List* list = Ids({4});
  // The same pointer comes back, so it is freed once.
  EXPECT_EQ(Normalize_Nchw_Object_Selection(list, 12), list);
  Free_List(list);
}

namespace {

class Dialog : public Objects {
 protected:
  void SetUp() override {
    Objects::SetUp();
    KAVTest_Begin(1024, 768);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    // Position and scroll state are global and would carry over from a dialog opened earlier.
    // Entry_X and Entry_Y hold just for a centred, unscrolled sheet.
    nchw_objects.centre_set = 0;
    nchw_objects.scroll_offset = 0;
    // 45 objects fill two columns of 20 and put five into a third.
    Create_Nchw_Object_List(3, 45);
    for (int id = 1; id <= 45; ++id) Add_Nchw_Object(3, id, "Objekt");
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
    Objects::TearDown();
  }
  // The sheet is centred on the 1024 x 768 screen; the list's origin lies
  // 11, 71 inside it. The entry at a 0-based place, at its text.
  static int Column_Width() { return nchw_objects.kind[3].widest_label + 30; }
  // The column is index / 20 and the row index % 20. Place 21 is thus the second row of the second
  // column: one column width right of x 255, at y 170 + 71 + 16 + 16 - 4 = 269.
  static int Entry_X(int index) { return 209 + 11 + 30 + (index / 20) * Column_Width() + 5; }
  static int Entry_Y(int index) { return 170 + 71 + 16 + 16 * (index % 20) - 4; }
  // A failed ASSERT leaves just this helper, not the test that called it.
  static void Script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }
  // Each command ends in a newline, so that several can be joined into one script.
  static std::string At(const char* command, int index) {
    return std::string(command) + " " + std::to_string(Entry_X(index)) + " " +
           std::to_string(Entry_Y(index)) + "\n";
  }
};

struct Seen {
  std::string title;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool third_column = false;
};
void Look(void* data) {
  auto* s = static_cast<Seen*>(data);
  s->title = KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &s->x1, &s->y1, &s->x2, &s->y2);
  // The last of the 45 entries, visible just when the third column is drawn.
  s->third_column = KAVTest_Text_Visible("45: Objekt") != 0;
}

}  // namespace

TEST_F(Dialog, ShowsTheListInColumnsOfTwenty) {
  Seen seen;
  KAVTest_Call(Look, &seen);
  Script("button 2");
  Nchw_Id_List* current = Ids({3});
  // Button 2 cancels. The pointer passed in must come back with its contents untouched, so the
  // test frees one list, not two.
  EXPECT_EQ(Select_Nchw_Objects(3, "Stäbe", current), current);  // cancel: the same list
  EXPECT_EQ(seen.title, "Auswahl der Stäbe");
  // Centred on the screen: (1024 - 606) / 2 = 209, and (768 - 429) / 2 = 169.5, taken as 170.
  EXPECT_EQ(seen.x1, 209);
  EXPECT_EQ(seen.y1, 170);
  EXPECT_EQ(seen.x2 - seen.x1 + 1, 606);
  EXPECT_EQ(seen.y2 - seen.y1 + 1, 429);
  EXPECT_TRUE(seen.third_column);
  EXPECT_EQ(Ids_Of(current), std::vector<int>{3});
  Free_List(current);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}

TEST_F(Dialog, LayoutOfTheSheet) {
  // The lambda captures nothing and so converts to the plain function pointer the call takes. It
  // runs while the dialog is open, before the scripted cancel.
  KAVTest_Call([](void*) { layout_check::Expect_Good_Layout_All_Pages("Auswahl der Stäbe"); }, nullptr);
  Script("button 2");
  Nchw_Id_List* current = Ids({3});
  EXPECT_EQ(Select_Nchw_Objects(3, "Stäbe", current), current);
  Free_List(current);
}

TEST_F(Dialog, ButtonsClicksAndARubberRectangle) {
  // Clear all, then click 2 and 22 (second column), then drag over the
  // entries 5 to 8 of the first column; then invert twice and take it.
  Script("button 4\n" + At("click", 1) + At("click", 21) + At("press", 4) + At("move", 6) +
         At("move", 7) + At("release", 7) + "button 5\nbutton 5\nbutton 1");
  Nchw_Id_List* result = Select_Nchw_Objects(3, "Stäbe", Ids({10, 11}));
  // Places count from 0: clicks on 1 and 21 mark objects 2 and 22, the drag over places 4 to 7
  // marks 5 to 8. Button 4 has removed 10 and 11, and the two inversions cancel out. The ids come
  // back in list order, not in click order.
  EXPECT_EQ(Ids_Of(result), (std::vector<int>{2, 5, 6, 7, 8, 22}));
  Free_List(result);

  // Mark all, then a click takes one away.
  Script("button 3\n" + At("click", 44) + "dump " + std::string(TORVA_BINARY_DIR) +
         "/nchw3_object_selection.png\nbutton 1");
  result = Select_Nchw_Objects(3, "Stäbe", nullptr);
  // All 45 are marked and the click on place 44 takes object 45 away, so 44 remain and the last is
  // object 44.
  EXPECT_EQ(static_cast<int>(Ids_Of(result).size()), 44);
  EXPECT_EQ(result->ids[43], 44);
  Free_List(result);

  // Nothing selected: no list.
  Script("button 4\nbutton 1");
  // An empty choice that is confirmed gives null, whereas a cancel would have returned the list
  // passed in.
  EXPECT_EQ(Select_Nchw_Objects(3, "Stäbe", Ids({1})), nullptr);
}

// Without objects there is no dialog: kind 5 gives a message that the scripted Enter closes, and
// null is returned although a selection was passed in. No key is left in the script for the call
// with kind 9.
TEST_F(Dialog, AKindWithoutObjects) {
  Script("key Enter");
  Nchw_Id_List* current = Ids({1});
  EXPECT_EQ(Select_Nchw_Objects(5, "Knoten", current), nullptr);
  EXPECT_STREQ(KAVTest_Last_Message(), "Es existieren aktuell keine\nNachweisobjekte vom Typ\nKnoten\n");
  EXPECT_EQ(Select_Nchw_Objects(9, "Knoten", current), nullptr);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  Free_List(current);  // still the caller's
}
