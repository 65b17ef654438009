// Places and child lists of the load structure, built once for a walk over
// the whole of it. The lists themselves only link each object to its action
// and folder; finding the children of a folder would mean scanning whole
// lists for every folder. With the links a walk finds the action's place of
// an object and the folders and load cases below a folder at once, so it is
// linear in the size of the structure, and it follows folders nested to any
// depth with a stack of its own instead of recursion.
//
// The links hold while the four lists stay as they are: a walk builds them,
// uses them and lets them go.
#pragma once
#include <unordered_map>
#include <vector>

struct Einw;
struct Load_Case_Folder;
struct Load_Case;

struct Einw_Links {
  std::vector<Einw*> einw;                // by 0-based place in the action list
  std::vector<Load_Case_Folder*> folder;  // by place in the folder list
  std::vector<Load_Case*> load_case;      // by place in the load-case list
  std::unordered_map<const Einw*, int> einw_place;
  std::unordered_map<const Load_Case_Folder*, int> folder_place;
  // Chains of places in list order, -1 ending a chain. A folder belongs to
  // its parent's chain of subfolders, or, without parent, to its action's
  // chain of top-level folders; a load case to its folder's chain, or,
  // outside folders, to its action's chain of loose load cases. A folder
  // that is its own parent belongs to no chain.
  std::vector<int> first_subfolder, first_folder_case;  // by folder place
  std::vector<int> top_folder, loose_case;              // by action place
  std::vector<int> next_folder;                          // by folder place
  std::vector<int> next_case;                            // by load-case place
};

// Builds the links of the current structure; false when memory ran out
// (the links are then empty).
bool Build_Einw_Links(Einw_Links* links);
// The place of the action (-1 for none or one not in the list; counted in
// the list when the links could not be built) and of the folder (-1 for
// none or one not in the list).
int Einw_Link_Place(const Einw_Links& links, const Einw* einw);
int Folder_Link_Place(const Einw_Links& links, const Load_Case_Folder* folder);
// The load cases below a folder, numbered from *next_number on in the order
// of the tree: every subfolder (in list order, its own subfolders first)
// before the folder's own load cases.
void Number_Linked_Folder_Load_Cases(const Einw_Links& links, int folder_place, int* next_number);
