// Fixture of the checks, object selection, calculation input and printout
// tests: a clean verification side, object lists, and small builders of
// verifications with their rules and collectives.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "common/memory.h"
#include "nachweise/nchw_object_selection.h"
#include "test_support/streams.h"
#include "tests/nchw/nchw_test_util.h"

// One row of an extremization table as Rule takes it. The number means an action or a load case,
// depending on the basis given to Rule.
struct Test_Factor {
  int number;
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};
// One row of a load collective; negative numbers stand for imperfections. Collective adds the
// product of the two factors itself.
struct Test_Lkom_Row {
  int number;
  double psi, gamma;
};

class Nchw3_Test : public Nchw_Test {
 protected:
  // The object lists are global, so they are freed before and after a test; a list left over would
  // change what the next test finds.
  void SetUp() override {
    Nchw_Test::SetUp();
    Free_Nchw_Object_Lists();
  }
  void TearDown() override {
    Free_Nchw_Object_Lists();
    Nchw_Test::TearDown();
  }

  // A type with a name, a description and object kinds (code, name).
  static Nchw_Type* Type(int id, const char* name = "Typ", int rule = NCHW_RULE_EUROCODE) {
    Nchw_Type* t = Add_Test_Type(id, rule);
    // The name is padded to its full width, so printed names carry trailing blanks; tests compare
    // against Padded.
    Set_Padded_Name(t->name, name, NCHW_NAME_LENGTH);
    std::snprintf(t->description, sizeof t->description, "Beschreibung %d", id);
    return t;
  }
  // Takes the next free place in the type. That place, not the code, is the index into a
  // verification's selection and selection_mode.
  static void Object_Kind(Nchw_Type* t, int code, const char* name, int default_mode = 0) {
    int i = t->n_object_kinds++;
    t->object_kind[i] = code;
    t->default_selection_mode[i] = default_mode;
    std::snprintf(t->object_kind_name[i], sizeof t->object_kind_name[i], "%s", name);
  }
  // Buttons keep the order of the calls, and a verification's options are indexed by that order.
  static void Button(Nchw_Type* t, int id, int kind, const char* label, int group = 0, int value = 0) {
    Nchw_Option_Button& b = t->buttons[t->n_buttons++];
    b.id = id;
    b.kind = kind;
    b.group = group;
    b.value = value;
    std::snprintf(b.label, sizeof b.label, "%s", label);
  }
  // Flags 1 makes an active verification, 0 a deactivated one.
  static Nchw* Verification(Nchw_Type* t, int number, const char* name, int flags = 1) {
    Nchw* n = Add_Test_Nchw(t, number, flags);
    Set_Padded_Name(n->name, name, NCHW_NAME_LENGTH);
    return n;
  }
  // Makes a new list with the ids exactly as given, unsorted and with duplicates. The test frees
  // it unless it hands it to a verification or a call that takes it over.
  static Nchw_Id_List* Ids(std::initializer_list<int> ids) {
    Nchw_Id_List* list = Create_Nchw_Id_List(static_cast<int>(ids.size()));
    int k = 0;
    for (int id : ids) list->ids[k++] = id;
    return list;
  }
  // Appends a user-defined rule; a test that needs a standard one changes the kind afterwards. The
  // default rule here is DIN 1055, while Collective defaults to Eurocode.
  static Extr* Rule(Nchw* n, int number, const char* name, int basis,
                    std::initializer_list<Test_Factor> rows, int rule = NCHW_RULE_DIN1055) {
    Extr* e = Append_Extr(n);
    ++n->n_extr;
    e->kind = EXTR_USER_DEFINED;
    e->number = number;
    e->basis = e->std_basis = basis;
    e->rule = e->std_rule = rule;
    Set_Padded_Name(e->name, name, NCHW_RULE_NAME_LENGTH);
    e->n_rows = static_cast<int>(rows.size());
    // One row more than needed, so that an empty table also gets a real block.
    e->rows = static_cast<Factor_Row*>(
        Allocate_Cleared_Memory(__FILE__, __LINE__, "rows", rows.size() + 1, sizeof(Factor_Row)));
    int i = 0;
    for (const Test_Factor& f : rows)
      e->rows[i++] = {f.number, 0, f.psi_dom, f.psi_sub, f.gamma_sup, f.gamma_inf};
    return e;
  }
  // Appends a collective and raises the count by hand, as Rule does for its table.
  static Lkom* Collective(Nchw* n, int number, const char* name,
                          std::initializer_list<Test_Lkom_Row> rows, int rule = NCHW_RULE_EUROCODE) {
    Lkom* k = Append_Lkom(n);
    ++n->n_lkom;
    k->owner = n;
    k->number = number;
    k->rule = k->std_rule = rule;
    Set_Padded_Name(k->name, name, NCHW_RULE_NAME_LENGTH);
    k->n_rows = static_cast<int>(rows.size());
    k->rows = static_cast<Lkom_Row*>(
        Allocate_Cleared_Memory(__FILE__, __LINE__, "rows", rows.size() + 1, sizeof(Lkom_Row)));
    int i = 0;
    // The last field is the combined factor, for example 0.7 * 1.5 = 1.05.
    for (const Test_Lkom_Row& r : rows) k->rows[i++] = {r.number, 1, r.psi, r.gamma, r.psi * r.gamma};
    return k;
  }
  // What a writer puts into a stream.
  template <typename Writer>
  static std::string Written(Writer write) {
    return Capture(write);
  }
  // A name padded to its width, as the files carry it.
  static std::string Padded(const char* name, int width) {
    std::string s = name;
    // Fills up with blanks, but would also cut a longer name; the width counts bytes.
    s.resize(static_cast<std::size_t>(width), ' ');
    return s;
  }
};
