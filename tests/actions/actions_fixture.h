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
#include "test_support/load_structure.h"
#include "test_support/streams.h"

class Actions : public ::testing::Test, protected Load_Structure_Builders {
 protected:
  void SetUp() override { Reset_Load_Structure(); }
  void TearDown() override { Reset_Load_Structure(); }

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
  static char* text(const char* t) {
    char* copy = static_cast<char*>(std::malloc(std::strlen(t) + 1));
    std::strcpy(copy, t);
    return copy;
  }

  // What a writer puts into a stream, as a string.
  template <class Writer>
  static std::string written(Writer write) {
    return Capture(write);
  }
  // A stream that reads the bytes (closed by the caller).
  static std::FILE* reading(const std::string& bytes) { return Stream_Of(bytes); }
  template <class Node>
  static int count_list(const Node* head) {
    int n = 0;
    for (; head; head = head->next) ++n;
    return n;
  }
};
