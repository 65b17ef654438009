// A fresh load structure for every test, builders of its objects, and
// streams over strings for the file sections.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "nachweise/nchw_work_lists.h"

inline void Reset_Load_Structure() {
  Free_Einw_Structure();
  for (int g = 0; g < ALT_GROUP_COUNT; ++g) Set_Alt_Group_Name(g, "");
  load_structure.norm_type = 0;
  load_structure.imperfection_types = 3;
  Reset_Einw_Editor_Settings();
  Reset_Einw_Hooks();
  Set_Nchw_Snow_Setting(0);
}

class Actions : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Load_Structure(); }
  void TearDown() override { Reset_Load_Structure(); }

  static Einw* action(int number, const char* name, int category = 1, int type = 1) {
    Einw* e = Create_Einw();
    e->id = ++load_structure.einw_last_id;
    e->number = number;
    e->category = category;
    e->type = type;
    e->tree_state = 2;
    Set_Padded_Name(e->name, name, EINW_NAME_LENGTH);
    return e;
  }
  static Load_Case_Folder* folder(const char* name, Einw* einw, Load_Case_Folder* parent = nullptr,
                                  int kind = 0, int bridge_type = 0) {
    Load_Case_Folder* f = Create_Load_Case_Folder();
    f->einw = einw;
    f->parent = parent;
    f->kind = kind;
    f->bridge_type = bridge_type;
    Set_Padded_Name(f->name, name, FOLDER_NAME_LENGTH);
    return f;
  }
  static Load_Case* load_case(int number, const char* name, Einw* einw,
                              Load_Case_Folder* in = nullptr, int superposition = 1,
                              int group = 1) {
    Load_Case* l = Create_Load_Case();
    l->id = ++load_structure.load_case_last_id;
    l->number = number;
    l->einw = einw;
    l->folder = in;
    l->superposition = superposition;
    l->alt_group = group;
    Set_Padded_Name(l->name, name, EINW_NAME_LENGTH);
    return l;
  }
  static Imperfection* imperfection(int number, const char* name, int type = 1) {
    Imperfection* i = Create_Imperfection();
    i->id = ++load_structure.imperfection_last_id;
    i->number = number;
    i->type = type;
    Set_Padded_Name(i->name, name, EINW_NAME_LENGTH);
    return i;
  }
  static char* text(const char* t) {
    char* copy = static_cast<char*>(std::malloc(std::strlen(t) + 1));
    std::strcpy(copy, t);
    return copy;
  }

  // What a writer puts into a stream, as a string.
  template <class Writer>
  static std::string written(Writer write) {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&data, &size);
    write(f);
    std::fclose(f);
    std::string s(data, size);
    std::free(data);
    return s;
  }
  // A stream that reads the bytes (closed by the caller).
  static std::FILE* reading(const std::string& bytes) {
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
  }
  template <class Node>
  static int count_list(const Node* head) {
    int n = 0;
    for (; head; head = head->next) ++n;
    return n;
  }
};
