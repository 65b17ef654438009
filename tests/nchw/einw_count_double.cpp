// Test double of the load structure's count of load cases by folder kind:
// the tests set the counts the factor catalogue asks for.
#include "nchw_test_util.h"

int test_load_cases_of_kind[1024] = {};

int Count_Load_Cases_Of_Folder_Kind(int kind_code) {
  return kind_code >= 0 && kind_code < 1024 ? test_load_cases_of_kind[kind_code] : 0;
}
