// Places and child lists of the load structure for the walks over it.
#include "actions/einw_links.h"

#include <new>

#include "actions/einw_model.h"

namespace {

// Appends place k to the chain that first and tail describe.
void append(int& first, int& tail, std::vector<int>& next, int k) {
  if (tail < 0)
    first = k;
  else
    next[static_cast<std::size_t>(tail)] = k;
  tail = k;
}

template <class Node, class Key>
void take_places(Node* head, std::vector<Node*>& by_place, std::unordered_map<const Key*, int>* places) {
  for (Node* n = head; n; n = n->next) {
    if (places) places->emplace(n, static_cast<int>(by_place.size()));
    by_place.push_back(n);
  }
}

}  // namespace

int Einw_Link_Place(const Einw_Links& links, const Einw* einw) {
  if (!einw) return -1;
  // Links that could not be built: the place is counted in the list.
  if (links.einw.size() != static_cast<std::size_t>(load_structure.einw_count)) return Get_Einw_Position(einw);
  auto found = links.einw_place.find(einw);
  return found == links.einw_place.end() ? -1 : found->second;
}

int Folder_Link_Place(const Einw_Links& links, const Load_Case_Folder* folder) {
  if (!folder) return -1;
  auto found = links.folder_place.find(folder);
  return found == links.folder_place.end() ? -1 : found->second;
}

bool Build_Einw_Links(Einw_Links* links) {
  const Load_Structure& s = load_structure;
  try {
    *links = Einw_Links{};
    Einw_Links& k = *links;
    k.einw_place.reserve(static_cast<std::size_t>(s.einw_count));
    k.folder_place.reserve(static_cast<std::size_t>(s.folder_count));
    take_places<Einw, Einw>(s.einw_head, k.einw, &k.einw_place);
    take_places<Load_Case_Folder, Load_Case_Folder>(s.folder_head, k.folder, &k.folder_place);
    take_places<Load_Case, Load_Case>(s.load_case_head, k.load_case, nullptr);
    const std::size_t actions = k.einw.size(), folders = k.folder.size(), cases = k.load_case.size();
    k.first_subfolder.assign(folders, -1);
    k.first_folder_case.assign(folders, -1);
    k.next_folder.assign(folders, -1);
    k.top_folder.assign(actions, -1);
    k.loose_case.assign(actions, -1);
    k.next_case.assign(cases, -1);
    std::vector<int> subfolder_tail(folders, -1), case_tail(folders, -1), top_tail(actions, -1),
        loose_tail(actions, -1);
    for (std::size_t place = 0; place < folders; ++place) {
      const Load_Case_Folder* f = k.folder[place];
      const int own = static_cast<int>(place);
      if (f->parent) {
        const int p = f->parent == f ? -1 : Folder_Link_Place(k, f->parent);
        if (p >= 0) append(k.first_subfolder[p], subfolder_tail[p], k.next_folder, own);
      } else {
        const int a = Einw_Link_Place(k, f->einw);
        if (a >= 0) append(k.top_folder[a], top_tail[a], k.next_folder, own);
      }
    }
    for (std::size_t place = 0; place < cases; ++place) {
      const Load_Case* l = k.load_case[place];
      const int own = static_cast<int>(place);
      if (l->folder) {
        const int p = Folder_Link_Place(k, l->folder);
        if (p >= 0) append(k.first_folder_case[p], case_tail[p], k.next_case, own);
      } else {
        const int a = Einw_Link_Place(k, l->einw);
        if (a >= 0) append(k.loose_case[a], loose_tail[a], k.next_case, own);
      }
    }
    return true;
  } catch (const std::bad_alloc&) {
    *links = Einw_Links{};
    return false;
  }
}

void Number_Linked_Folder_Load_Cases(const Einw_Links& links, int folder_place, int* next_number) {
  if (folder_place < 0 || folder_place >= static_cast<int>(links.folder.size()) || !next_number) return;
  struct Frame {
    int folder;
    int next_subfolder;  // the subfolder to number next, -1 when all are done
  };
  std::vector<Frame> stack;
  try {
    stack.push_back({folder_place, links.first_subfolder[folder_place]});
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next_subfolder >= 0) {
        const int sub = top.next_subfolder;
        top.next_subfolder = links.next_folder[sub];
        stack.push_back({sub, links.first_subfolder[sub]});
        continue;
      }
      for (int c = links.first_folder_case[top.folder]; c >= 0; c = links.next_case[c])
        links.load_case[c]->number = Take_Next_Number(next_number);
      stack.pop_back();
    }
  } catch (const std::bad_alloc&) {
    // No room for the stack: the load cases not reached keep their numbers.
  }
}
