// The verification records: creation, linking, freeing, order, counts,
// option mapping, renumbering, the collective limit and the host settings.
#include <climits>
#include <cstring>
#include <vector>

#include "nchw_test_util.h"

using Nchw_Model = Nchw_Test;

namespace {

std::vector<int> Numbers() {
  std::vector<int> numbers;
  for (const Nchw* n = nchw_list.head; n; n = n->next) numbers.push_back(n->number);
  std::vector<int> backwards;
  for (const Nchw* n = nchw_list.tail; n; n = n->prev) backwards.insert(backwards.begin(), n->number);
  EXPECT_EQ(numbers, backwards) << "prev links differ from next links";
  return numbers;
}

}  // namespace

TEST_F(Nchw_Model, CreateLinkAndFreeEveryKindOfRecord) {
  Nchw_Type* type = Add_Test_Type(10, NCHW_RULE_EUROCODE);
  Nchw* a = Add_Test_Nchw(type, 1);
  Nchw* b = Add_Test_Nchw(type, 2);
  EXPECT_EQ(2, nchw_list.count);
  EXPECT_EQ(a, nchw_list.head);
  EXPECT_EQ(b, nchw_list.tail);

  Extr* e1 = Append_Extr(a);
  Extr* e0 = Prepend_Extr(a);
  a->n_extr = 2;
  EXPECT_EQ(e0, a->extr_head);
  EXPECT_EQ(e1, a->extr_tail);
  EXPECT_EQ(a, e0->owner);
  EXPECT_EQ(0, e0->auto_bit);
  e1->rows = static_cast<Factor_Row*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "r", 3, sizeof(Factor_Row)));
  e1->n_rows = 3;

  Lkom* l = Append_Lkom(a);
  l->owner = a;
  a->n_lkom = 1;
  Lkom_Gen_Rule* g = Append_Lkom_Gen_Rule(a);
  a->n_gen_rules = 1;
  EXPECT_EQ(1, g->factor_mode);
  EXPECT_EQ(1, g->basis);
  EXPECT_EQ(a, g->owner);
  a->selection[0] = Create_Nchw_Id_List(2);
  a->selection[0]->ids[1] = 7;
  a->remarks = Duplicate_String(__FILE__, __LINE__, "remarks", "Bemerkung");

  current_extr = e0;
  Free_Extr(e0);
  EXPECT_EQ(1, a->n_extr);
  EXPECT_EQ(e1, a->extr_head);
  EXPECT_EQ(nullptr, e1->prev);
  EXPECT_EQ(nullptr, current_extr) << "the editor must not keep a freed rule";

  Free_Lkom(l);
  EXPECT_EQ(0, a->n_lkom);
  EXPECT_EQ(nullptr, a->lkom_head);
  Free_Lkom_Gen_Rule(g);
  EXPECT_EQ(0, a->n_gen_rules);

  current_nchw = a;
  Free_All_Nchw();
  EXPECT_EQ(0, nchw_list.count);
  EXPECT_EQ(nullptr, nchw_list.head);
  EXPECT_EQ(nullptr, current_nchw);
}

TEST_F(Nchw_Model, FreeingARuleWithoutOwnerSaysSo) {
  Nchw* n = Add_Test_Nchw(nullptr);
  Extr* e = Append_Extr(n);
  // A rule detached from its verification (as a dialog builds one).
  n->extr_head = n->extr_tail = nullptr;
  e->owner = nullptr;
  testing::internal::CaptureStdout();
  Free_Extr(e);
  EXPECT_EQ("Free_Extr: keine Nachweiszuordnung\n", testing::internal::GetCapturedStdout());
}

TEST_F(Nchw_Model, SortsByNumberWithHeadAndTail) {
  Sort_Nchw_By_Number();  // empty
  EXPECT_EQ(nullptr, nchw_list.head);
  Add_Test_Nchw(nullptr, 5);
  Sort_Nchw_By_Number();
  EXPECT_EQ(std::vector<int>({5}), Numbers());
  Free_All_Nchw();
  for (int number : {3, 1, 2, 2, 0}) Add_Test_Nchw(nullptr, number);
  Sort_Nchw_By_Number();
  EXPECT_EQ(std::vector<int>({0, 1, 2, 2, 3}), Numbers());
  EXPECT_EQ(0, nchw_list.head->number);
  EXPECT_EQ(3, nchw_list.tail->number);

  Nchw* n = nchw_list.head;
  for (int number : {4, 2, 9, 1}) {
    Extr* e = Append_Extr(n);
    e->number = number;
    Lkom* l = Append_Lkom(n);
    l->number = 10 - number;
  }
  Sort_Extr_By_Number(n);
  Sort_Lkoms_By_Number(n);
  std::vector<int> extr, lkom;
  for (Extr* e = n->extr_head; e; e = e->next) extr.push_back(e->number);
  for (Lkom* l = n->lkom_head; l; l = l->next) lkom.push_back(l->number);
  EXPECT_EQ(std::vector<int>({1, 2, 4, 9}), extr);
  EXPECT_EQ(std::vector<int>({1, 6, 8, 9}), lkom);
  EXPECT_EQ(9, n->extr_tail->number);
}

TEST_F(Nchw_Model, CountsAndPositions) {
  Nchw_Type* linear = Add_Test_Type(331, NCHW_RULE_BRIDGE);
  Nchw_Type* both = Add_Test_Type(551, NCHW_RULE_BRIDGE);
  both->calc_mode = 3;
  Nchw* first = Add_Test_Nchw(linear, 1, 1);
  Add_Test_Nchw(linear, 2, 2);  // a flags word without bit 0
  Nchw* third = Add_Test_Nchw(both, 3, 0);
  EXPECT_EQ(3, Count_Nchw());
  EXPECT_EQ(1, Count_Active_Nchw());
  EXPECT_EQ(2, Count_Active_Nchw_Of_Type(331));
  EXPECT_EQ(0, Count_Active_Nchw_Of_Type(551));
  int lin = -1, nonlin = -1;
  Count_Nchw_By_Calc_Mode(&lin, &nonlin);
  EXPECT_EQ(3, lin);
  EXPECT_EQ(1, nonlin);
  EXPECT_EQ(0, Nchw_List_Position(first));
  EXPECT_EQ(2, Nchw_List_Position(third));
  Nchw stray = {};
  EXPECT_EQ(0, Nchw_List_Position(&stray));
  EXPECT_EQ(0, Max_Lkom_Gen_Rule_Number(nullptr));
  Append_Lkom_Gen_Rule(first)->number = 4;
  Append_Lkom_Gen_Rule(first)->number = 2;
  EXPECT_EQ(4, Max_Lkom_Gen_Rule_Number(first));
}

TEST_F(Nchw_Model, OptionValuesMapToTheHostArrayAndBack) {
  Nchw_Type* t = Add_Test_Type(20, NCHW_RULE_EUROCODE);
  // Buttons: option 2 (check box), a text line, option 1 (radio), option 4 (radio).
  const int ids[] = {2, 3, 1, 4}, kinds[] = {1, 3, 2, 2};
  for (int j = 0; j < 4; ++j) {
    t->buttons[j].id = ids[j];
    t->buttons[j].kind = kinds[j];
  }
  t->n_buttons = 4;
  const int options[4] = {11, 22, 33, 44};
  int array[5] = {9, 9, 9, 9, 9};
  EXPECT_EQ(3, Map_Nchw_Options_To_Array(20, options, 4, array, 5));
  EXPECT_EQ(std::vector<int>({33, 11, 0, 44, 0}), std::vector<int>(array, array + 5));
  int back[4] = {9, 9, 9, 9};
  EXPECT_EQ(4, Map_Array_To_Nchw_Options(20, array, 5, back, 4));
  EXPECT_EQ(std::vector<int>({11, 0, 33, 44}), std::vector<int>(back, back + 4));
  // Fewer options than buttons: only those are mapped.
  EXPECT_EQ(1, Map_Nchw_Options_To_Array(20, options, 1, array, 5));
  EXPECT_EQ(std::vector<int>({0, 11, 0, 0, 0}), std::vector<int>(array, array + 5));
  // No such type, or no catalogue: cleared and 0.
  EXPECT_EQ(0, Map_Nchw_Options_To_Array(21, options, 4, array, 5));
  EXPECT_EQ(std::vector<int>(5, 0), std::vector<int>(array, array + 5));
  nchw_types.loaded = 0;
  EXPECT_EQ(0, Map_Array_To_Nchw_Options(20, array, 5, back, 4));
  EXPECT_EQ(std::vector<int>(4, 0), std::vector<int>(back, back + 4));
}

TEST_F(Nchw_Model, RenumberingMarksThenRestores) {
  Nchw_Type* t = Add_Test_Type(30, NCHW_RULE_EUROCODE);
  t->n_object_kinds = 2;
  t->object_kind[0] = 1;  // e.g. members
  t->object_kind[1] = 2;  // e.g. nodes
  Nchw* n = Add_Test_Nchw(t);
  for (int i = 0; i < 2; ++i) {
    n->selection_mode[i] = 2;
    n->selection[i] = Create_Nchw_Id_List(3);
    n->selection[i]->ids[0] = 1;
    n->selection[i]->ids[1] = 2;
    n->selection[i]->ids[2] = 3;
  }
  // Swap objects 1 and 2 of kind 1 without clashes.
  Renumber_Selected_Objects(1, 2, 0, 1);
  Renumber_Selected_Objects(2, 1, 0, 1);
  EXPECT_EQ(std::vector<int>({-2, -1, 3}), std::vector<int>(n->selection[0]->ids, n->selection[0]->ids + 3));
  EXPECT_EQ(std::vector<int>({1, 2, 3}), std::vector<int>(n->selection[1]->ids, n->selection[1]->ids + 3));
  Renumber_Selected_Objects(0, 0, 1, 1);
  EXPECT_EQ(std::vector<int>({2, 1, 3}), std::vector<int>(n->selection[0]->ids, n->selection[0]->ids + 3));
  // A negative kind reaches every kind; mode 0 lists are left alone.
  n->selection_mode[0] = 0;
  Renumber_Selected_Objects(3, 5, 0, -1);
  EXPECT_EQ(3, n->selection[0]->ids[2]);
  EXPECT_EQ(-5, n->selection[1]->ids[2]);
  // An id without a negation in int is refused as a new number and left as
  // it is on restoring.
  Renumber_Selected_Objects(2, INT_MIN, 0, -1);
  EXPECT_EQ(2, n->selection[1]->ids[1]);
  n->selection[1]->ids[0] = INT_MIN;
  Renumber_Selected_Objects(0, 0, 1, -1);
  EXPECT_EQ(std::vector<int>({INT_MIN, 2, 5}), std::vector<int>(n->selection[1]->ids, n->selection[1]->ids + 3));
}

TEST_F(Nchw_Model, CollectiveLimitCountsEveryVerificationOnce) {
  Nchw* a = Add_Test_Nchw(nullptr, 1);
  Nchw* b = Add_Test_Nchw(nullptr, 2);
  a->n_lkom = 2;
  b->n_lkom = 1;
  Set_Lkom_Limit_And_Program_Name(5, "STATIK");
  EXPECT_EQ(5, Count_Nchw_Lkoms_For_Limit());
  EXPECT_EQ("", Messages_Of([] { Check_Lkom_Limit(); }));
  Append_Lkom_Gen_Rule(b)->n_generated = 3;
  EXPECT_EQ(8, Count_Nchw_Lkoms_For_Limit());
  std::string box = Messages_Of([] { Check_Lkom_Limit(); });
  EXPECT_NE(std::string::npos, box.find("Das Programm STATIK beschränkt die mögliche Anzahl der Lastkollektive\n"
                                        "auf insgesamt 5. Es sind aktuell 8 Lastkollektive definiert.\n"));
  // A rule stored above the generation limit counts with the collectives
  // it kept, not against them.
  b->gen_head->n_generated = -3001;
  EXPECT_EQ(3006, Count_Nchw_Lkoms_For_Limit());
  Set_Lkom_Limit_And_Program_Name(-1, "STATIK");
  EXPECT_EQ("", Messages_Of([] { Check_Lkom_Limit(); }));
}

TEST_F(Nchw_Model, EditorConfigKeepsWholeFileNamesOrRefusesThem) {
  Nchw_Editor_Config c = {};
  ASSERT_EQ(1, Get_Nchw_Editor_Config(&c));
  EXPECT_STREQ("nachweis.def", c.def_file_name);
  EXPECT_STREQ("nachweis.val", c.val_file_name);
  EXPECT_STREQ("XNCHW_GLOBAL", c.global_help_key);
  EXPECT_EQ(0x1f, c.settings_flags);
  EXPECT_EQ(1, c.export_extr);
  EXPECT_EQ(-1, c.max_lkoms);

  const std::string forty = "projekt_nachweistypen_der_halle_west.def";
  ASSERT_EQ(40u, forty.size());
  std::snprintf(c.def_file_name, sizeof c.def_file_name, "%s", forty.c_str());
  std::snprintf(c.val_file_name, sizeof c.val_file_name, "%s", std::string(70, 'v').c_str());
  std::snprintf(c.program_name, sizeof c.program_name, "%s", std::string(50, 'P').c_str());
  c.settings_flags = 0x3f;
  c.max_lkoms = 100;
  ASSERT_EQ(1, Set_Nchw_Editor_Config(&c));
  EXPECT_EQ(forty, Get_Nchw_Def_File_Name());
  EXPECT_STREQ("nachweis.val", Get_Nchw_Val_File_Name()) << "a name that does not fit is refused";
  EXPECT_EQ(std::string(43, 'P'), nchw_host.program_name);
  EXPECT_EQ(0x3f, nchw_settings.settings_flags);
  EXPECT_EQ(100, nchw_host.max_lkoms);
  EXPECT_EQ(0, Set_Nchw_Editor_Config(nullptr));
  EXPECT_EQ(0, Get_Nchw_Editor_Config(nullptr));

  // Names filling their whole field, without a terminating byte: nothing
  // beyond the field is read.
  std::memset(c.global_help_key, 'H', sizeof c.global_help_key);
  std::memset(c.program_name, 'Q', sizeof c.program_name);
  ASSERT_EQ(1, Set_Nchw_Editor_Config(&c));
  EXPECT_EQ(std::string(49, 'H'), nchw_host.global_help_key);
  EXPECT_EQ(std::string(43, 'Q'), nchw_host.program_name);

  EXPECT_EQ(1, Set_Nchw_Def_File_Name(nullptr));
  EXPECT_STREQ("nachweis.def", Get_Nchw_Def_File_Name());
  EXPECT_EQ(0, Set_Nchw_Val_File_Name(std::string(64, 'x').c_str()));
  EXPECT_EQ(1, Set_Nchw_Val_File_Name(std::string(63, 'x').c_str()));

  for (int i = 0; i < 5; ++i) Add_Nchw_Extra_Button("knopf.bmp", "Tipp", nullptr);
  EXPECT_EQ(4, nchw_host.n_extra_buttons);
}

TEST_F(Nchw_Model, NamesArePaddedAndCut) {
  char name[NCHW_RULE_NAME_LENGTH + 1];
  Set_Padded_Name(name, "kurz", NCHW_RULE_NAME_LENGTH);
  EXPECT_EQ(std::string("kurz") + std::string(26, ' '), name);
  Set_Padded_Name(name, std::string(40, 'L').c_str(), NCHW_RULE_NAME_LENGTH);
  EXPECT_EQ(std::string(30, 'L'), name);
}
