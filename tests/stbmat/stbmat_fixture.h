// Material sets for the tests: allocated and computed in one step, freed
// with the holder (and with it what a save kept); the library's shared
// state is put back after each test.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "material/stbmat.h"
#include "nad/standard_names.h"

struct Material_Set_Holder {
  Concrete_Material_Set set;
  Material_Set_Holder(int concrete_count, int steel_count) {
    Init_Concrete_Material_Set(&set);
    EXPECT_EQ(Alloc_Concrete_Material_Set(&set, concrete_count, steel_count), 0);
  }
  ~Material_Set_Holder() { Free_Concrete_Material_Set(&set); }
  Material_Set_Holder(const Material_Set_Holder&) = delete;
  Material_Set_Holder& operator=(const Material_Set_Holder&) = delete;
  Concrete_Class_Entry& concrete(int i = 0) { return set.concretes[i]; }
  Steel_Class_Entry& steel(int i = 0) { return set.steels[i]; }
};

// Header codes of the set.
enum class Code { Old, Din, Austrian, Eurocode, Bridges };

inline void Set_Code(Concrete_Material_Set* set, Code code) {
  set->standard_code = code == Code::Old ? 0 : 1;
  set->oenorm = code == Code::Austrian;
  set->eurocode = code == Code::Eurocode;
  set->eurocode_bridges = code == Code::Bridges;
}

// One concrete (class, density) and the steels given by class.
inline void Fill_Set(Material_Set_Holder& h, Code code, int concrete_class, double density,
                     std::initializer_list<int> steel_classes, double gamma_c = 0,
                     double gamma_s = 0) {
  Set_Code(&h.set, code);
  h.set.concrete_factor = gamma_c;
  h.set.steel_factor = gamma_s;
  h.concrete().class_index = concrete_class;
  h.concrete().density = density;
  int i = 0;
  for (int k : steel_classes) h.steel(i++).class_index = k;
}

class Material_Set_Test : public ::testing::Test {
 protected:
  void TearDown() override {
    // the kept values went with the set that saved them
    EXPECT_EQ(Is_Concrete_Material_Set_Saved(), 0);
    Set_Standard_Edition_Switch(1);
  }
};
