// A deep copy of a wall model (its options and remarks with it) and the
// comparison of two models after a round trip through the wall-model file.
#pragma once
#include <string>

#include "model/model_100.h"

namespace fuzz {

struct Wall_Snapshot {
  Wall_Model model;  // options and remarks pointers cleared
  bool has_options = false;
  Masonry_Design_Options options;
  bool has_remarks = false;
  std::string remarks;
};

void Take_Wall_Snapshot(const Wall_Model& model, Wall_Snapshot* snapshot);

// Empty when the options records agree (reals to the file's six decimals),
// else the name of the first field that differs.
std::string Options_Difference(const Masonry_Design_Options& a, const Masonry_Design_Options& b);
// The same for two models: every field the file holds.
std::string Wall_Difference(const Wall_Snapshot& a, const Wall_Snapshot& b);

}  // namespace fuzz
