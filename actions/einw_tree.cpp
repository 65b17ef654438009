// The action tree: built from the four lists, emptied again, placed in the
// main sheet, and its events.
#include "actions/einw_tree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "actions/einw_editor.h"
#include "actions/einw_host.h"
#include "actions/einw_links.h"
#include "actions/einw_model.h"
#include "actions/einw_panels.h"
#include "common/text_tools.h"
#include "platform/kav_win.h"

namespace {

// Zero while no tree view exists; most functions here then do nothing. A refresh keeps the handle
// and changes the items under the root, and only a recreate deletes the tree.
intptr_t tree = 0;
intptr_t tree_root = 0;
// Both group nodes are made when their first entry turns up and are 0 until then. They must go
// back to 0 when removed, or the next build would hang items under a dead handle.
intptr_t imperfection_node = 0;
intptr_t unassigned_node = 0;

bool colours_prepared = false;
TreeView_Descriptor descriptor{};
// This table and the next are handed to setTreeViewImages by address, so they need to outlive
// Place_Einw_Tree.
int state_map[EINW_PICTURE_COUNT * 4];
const Tree_Image* picture_table[EINW_PICTURE_COUNT];

TreeView_Colours saved_colours{};
bool colours_saved = false;

// Bit 0x2 marks an open node. A stored tree_state of 2 gives 0x8000 + 2 = 0x8002, the same as
// OPEN_FLAGS; a state of 0 leaves the node closed.
constexpr int OPEN_FLAGS = 0x8002;  // root and group nodes
constexpr int NODE_FLAGS = 0x8000;  // + tree_state for actions and folders
constexpr int LEAF_FLAGS = 0x8010;  // load cases and imperfections

// A heap copy of the text (the tree view frees it); "" when it cannot be
// made.
char* copy_text(const char* text) {
  std::size_t n = text ? std::strlen(text) : 0;
  char* copy = static_cast<char*>(std::malloc(n + 1));
  // A null result is caught in add_item, which tries once more with a single zero byte as the
  // empty text.
  if (!copy) return nullptr;
  if (n) std::memcpy(copy, text, n);
  copy[n] = 0;
  return copy;
}

// Adds one item; 0 when the record cannot be made (the item is left out).
intptr_t add_item(intptr_t parent, const char* text, int flags, void* object, int picture) {
  if (!tree) return 0;
  Einw_Tree_Item* item = static_cast<Einw_Tree_Item*>(std::calloc(1, sizeof(Einw_Tree_Item)));
  if (!item) return 0;
  item->text = copy_text(text);
  if (!item->text) item->text = static_cast<char*>(std::calloc(1, 1));
  item->flags = flags;
  item->object = object;
  // The picture also serves as the kind of the item: the event code reads icon to decide which
  // type object points to. Picture and object must therefore match in each call.
  item->icon = picture;
  item->selected_icon = picture;
  item->object2 = object;
  intptr_t element = addTreeViewItem(tree, parent, item);
  // The tree view did not take the record, so it is still owned here and both blocks are freed.
  if (!element) {
    std::free(item->text);
    std::free(item);
  }
  return element;
}

// "%d: %s" of number and trimmed name.
const char* numbered(int number, const char* name) {
  // The buffer is shared by all calls and holds 63 characters at most; longer text is cut. Passing
  // it straight to add_item is fine because the text is copied there. Number 3 and name "Wind"
  // give "3: Wind".
  static char text[64];
  std::snprintf(text, sizeof text, "%d: %s", number, Trim_Blanks(name));
  return text;
}

// Used for load cases below an action; those without one get their own picture whether marked or
// not.
int load_case_picture(const Load_Case* l) {
  return l->marked ? EINW_PICTURE_MARKED_LOAD_CASE : EINW_PICTURE_LOAD_CASE;
}

void prepare_pictures() {
  // The colours are prepared once per run, while the tables below are filled again on each call.
  if (!colours_prepared) {
    for (int p = 0; p < EINW_PICTURE_COUNT; ++p) Prepare_Tree_Image_Colours(p);
    colours_prepared = true;
  }
  for (int p = 0; p < EINW_PICTURE_COUNT; ++p) {
    picture_table[p] = Get_Einw_Tree_Image(p);
    // Each picture owns four consecutive slots that all lead back to it: picture 2 fills slots 8
    // to 11 with 2.
    for (int state = 0; state < 4; ++state) state_map[p * 4 + state] = p;
  }
}

// Clears the handle even when there is no tree, so a second call on the same element does nothing.
void remove_element(intptr_t* element) {
  if (*element && tree) removeTreeViewElement(tree, *element);
  *element = 0;
}

// On failure a tree without its root is deleted again and both handles are 0, so the callers' test
// of tree is enough.
bool make_tree_with_root() {
  tree = newTreeView();
  if (tree) tree_root = add_item(0, "Gesamte Belastung", OPEN_FLAGS, nullptr, EINW_PICTURE_ROOT);
  if (!tree || !tree_root) {
    std::fputs("Can't create EINWTREEROOT\n", stdout);
    if (tree) deleteTreeView(tree);
    tree = tree_root = 0;
    return false;
  }
  return true;
}

}  // namespace

// Fetch the handle again after a build with recreate set, which deletes the old tree.
intptr_t Get_Einw_Tree_View(void) { return tree; }

namespace {

// The items of a folder and of everything below it, walked with a stack of
// its own however deep the folders nest: the folder's item, then its
// subfolders' (each with what lies below it), then its load cases'.
void add_linked_folder_subtree(const Einw_Links& links, intptr_t parent, int place) {
  // One folder on the way down: its index in the link arrays and the subfolder to enter next.
  struct Frame {
    int place;
    int next_subfolder;  // -1 when the subfolders are all added
  };
  std::vector<Frame> walk;
  auto enter = [&](intptr_t parent_item, int folder_place) {
    Load_Case_Folder* f = links.folder[static_cast<std::size_t>(folder_place)];
    f->tree_item = add_item(parent_item, Trim_Blanks(f->name), NODE_FLAGS + f->tree_state, f, EINW_PICTURE_FOLDER);
    // A folder whose item could not be made is not pushed, so nothing below it is added either.
    if (f->tree_item) walk.push_back({folder_place, links.first_subfolder[static_cast<std::size_t>(folder_place)]});
  };
  try {
    enter(parent, place);
    while (!walk.empty()) {
      Frame& top = walk.back();
      const Load_Case_Folder* f = links.folder[static_cast<std::size_t>(top.place)];
      if (top.next_subfolder >= 0) {
        const int sub = top.next_subfolder;
        // The step to the next sibling has to come before enter, whose push_back may move the
        // frames and leave top dangling. For folder A with subfolders B and C the order is A, B,
        // cases of B, C, cases of C, cases of A.
        top.next_subfolder = links.next_folder[static_cast<std::size_t>(sub)];
        enter(f->tree_item, sub);
        continue;
      }
      // The index is copied first because pop_back destroys the frame that top refers to.
      const int own = top.place;
      walk.pop_back();
      for (int c = links.first_folder_case[static_cast<std::size_t>(own)]; c >= 0;
           c = links.next_case[static_cast<std::size_t>(c)]) {
        Load_Case* l = links.load_case[static_cast<std::size_t>(c)];
        l->tree_item = add_item(f->tree_item, numbered(l->number, l->name), LEAF_FLAGS, l, load_case_picture(l));
      }
    }
  } catch (const std::bad_alloc&) {
    // No room for the walk: the folders not reached have no item.
  }
}

}  // namespace

// Works on the current tree only and builds the links afresh from the lists. Items the folder
// already has are not removed here, so adding it twice would show it twice.
void Add_Folder_Subtree(intptr_t in_tree, intptr_t parent, Load_Case_Folder* folder) {
  if (!folder || in_tree != tree || !tree) return;
  Einw_Links links;
  if (!Build_Einw_Links(&links)) return;
  const int place = Folder_Link_Place(links, folder);
  if (place >= 0) add_linked_folder_subtree(links, parent, place);
}

// With recreate set, the old tree is deleted and a new one made; otherwise items are added to the
// existing root, so Remove_Einw_Tree_Items has to run first or they would appear twice. The
// remembered ids are reset to -1 and come back only if their entry is still found in the lists.
void Build_Einw_Tree(int recreate) {
  Load_Structure& s = load_structure;
  Einw_Editor_Settings& settings = einw_editor_settings;
  const int remembered_einw = settings.selected_einw_id;
  const int remembered_load_case = settings.selected_load_case_id;
  const int remembered_imperfection = settings.selected_imperfection_id;
  settings.selected_einw_id = settings.selected_load_case_id = settings.selected_imperfection_id = -1;

  if (recreate || !tree) {
    if (recreate && tree) {
      deleteTreeView(tree);
      tree = tree_root = imperfection_node = unassigned_node = 0;
      // These handles died with the tree; left in place, a later removal would pass them to the
      // new one.
      for (Einw* e = s.einw_head; e; e = e->next) e->tree_item = 0;
      for (Load_Case_Folder* f = s.folder_head; f; f = f->next) f->tree_item = 0;
      for (Load_Case* l = s.load_case_head; l; l = l->next) l->tree_item = 0;
      for (Imperfection* i = s.imperfection_head; i; i = i->next) i->tree_item = 0;
    }
    if (!make_tree_with_root()) return;
  }

  // Without room for the links the actions get their items without what
  // lies below them.
  Einw_Links links;
  const bool linked = Build_Einw_Links(&links);
  // The remembered load case (its id is unique but for damaged files)
  // becomes the selection after its action's own item.
  std::vector<const Load_Case*> remembered_cases;
  // If memory runs out here, the build goes on and at worst the load case is not selected again.
  try {
    for (const Load_Case* l = s.load_case_head; l; l = l->next)
      if (l->einw && l->id == remembered_load_case) remembered_cases.push_back(l);
  } catch (const std::bad_alloc&) {
  }
  // A later match replaces an earlier one: first the action, then its load case, then an
  // imperfection or an unassigned load case.
  intptr_t selection = 0;
  int place = 0;
  // place is the action's index in the link arrays, so it must advance with the list even when the
  // body leaves early through continue.
  for (Einw* e = s.einw_head; e; e = e->next, ++place) {
    e->tree_item = add_item(tree_root, numbered(e->number, e->name), NODE_FLAGS + e->tree_state, e,
                            EINW_PICTURE_ACTION);
    if (e->id == remembered_einw) {
      settings.selected_einw_id = remembered_einw;
      selection = e->tree_item;
    }
    if (!e->tree_item) continue;
    if (linked) {
      const std::size_t a = static_cast<std::size_t>(place);
      for (int f = links.top_folder[a]; f >= 0; f = links.next_folder[static_cast<std::size_t>(f)])
        add_linked_folder_subtree(links, e->tree_item, f);
      for (int c = links.loose_case[a]; c >= 0; c = links.next_case[static_cast<std::size_t>(c)]) {
        Load_Case* l = links.load_case[static_cast<std::size_t>(c)];
        l->tree_item = add_item(e->tree_item, numbered(l->number, l->name), LEAF_FLAGS, l, load_case_picture(l));
      }
    }
    // This has to follow the loops above, which give the load case its new item. The id stored is
    // that of the action owning the case.
    for (const Load_Case* l : remembered_cases)
      if (l->einw == e) {
        selection = l->tree_item;
        settings.selected_einw_id = e->id;
        settings.selected_load_case_id = remembered_load_case;
      }
  }
  for (Imperfection* i = s.imperfection_head; i; i = i->next) {
    if (!imperfection_node)
      imperfection_node = add_item(tree_root, "Imperfektionen", OPEN_FLAGS, nullptr, EINW_PICTURE_IMPERFECTION_NODE);
    i->tree_item = add_item(imperfection_node, numbered(i->number, i->name), LEAF_FLAGS, i, EINW_PICTURE_IMPERFECTION);
    if (i->id == remembered_imperfection) {
      selection = i->tree_item;
      // An imperfection belongs to no action, so an action matched earlier is dropped again.
      settings.selected_einw_id = -1;
      settings.selected_imperfection_id = remembered_imperfection;
    }
  }
  for (Load_Case* l = s.load_case_head; l; l = l->next) {
    if (l->einw) continue;
    if (!unassigned_node)
      unassigned_node =
          add_item(tree_root, "Lastfälle ohne Nachweis", OPEN_FLAGS, nullptr, EINW_PICTURE_UNASSIGNED_NODE);
    l->tree_item = add_item(unassigned_node, numbered(l->number, l->name), LEAF_FLAGS, l,
                            EINW_PICTURE_UNASSIGNED_LOAD_CASE);
    if (l->id == remembered_load_case) {
      selection = l->tree_item;
      settings.selected_einw_id = -1;
      settings.selected_load_case_id = remembered_load_case;
    }
  }
  prepare_pictures();
  if (selection) showTreeViewElement(tree, selection, 1);
}

// Empties the tree but keeps it and its root, ready for a build without recreate. Load cases go
// before the actions because removing an action's item takes what lies below it along, which would
// leave their handles stale. The group nodes go last, after their entries.
void Remove_Einw_Tree_Items(int redraw) {
  Load_Structure& s = load_structure;
  if (tree) clearTreeViewSelection(tree);
  for (Load_Case* l = s.load_case_head; l; l = l->next) remove_element(&l->tree_item);
  for (Einw* e = s.einw_head; e; e = e->next) remove_element(&e->tree_item);
  for (Imperfection* i = s.imperfection_head; i; i = i->next) remove_element(&i->tree_item);
  // Folder items went with their action's item; their handles are stale.
  for (Load_Case_Folder* f = s.folder_head; f; f = f->next) f->tree_item = 0;
  remove_element(&unassigned_node);
  remove_element(&imperfection_node);
  if (redraw && tree) redrawTreeView(tree);
}

int Handle_Einw_Tree_Event(intptr_t in_tree, intptr_t element, int bits, intptr_t extra) {
  // Cleared on each event; Show_Einw_Tree_Item_Panel sets it again if the unassigned node was hit.
  einw_sheet.unassigned_selected = 0;
  if (!(bits & 0x3) || !element) return Default_TreeView_Check_Event_Fct(in_tree, element, bits, extra);
  // The event brings only the element, so it is selected first and the selection read back to
  // reach its item record.
  TreeView_Selection selection{nullptr, element, 0};
  setTreeViewSelection(in_tree, &selection);
  selection = {};
  Einw_Tree_Item* item = getTreeViewSelection(in_tree, &selection) ? selection.item : nullptr;
  if (!item) return Default_TreeView_Check_Event_Fct(in_tree, element, bits, extra);
  Show_Einw_Tree_Item_Panel(item);
  if (!(bits & 0x2)) return 0;
  // The flags still show the state before the click: 0x8002 gives 0 and 0x8000 gives 2. The value
  // is kept in the action or folder so that the next build restores it through NODE_FLAGS +
  // tree_state.
  const int new_state = (item->flags & 0x2) ? 0 : 2;  // it was open: now closed
  if (item->object && item->icon == EINW_PICTURE_ACTION) static_cast<Einw*>(item->object)->tree_state = new_state;
  if (item->object && item->icon == EINW_PICTURE_FOLDER)
    static_cast<Load_Case_Folder*>(item->object)->tree_state = new_state;
  return Default_TreeView_Check_Event_Fct(in_tree, element, bits, extra);
}

void Show_Einw_Tree_Item_Panel(const Einw_Tree_Item* item) {
  // This test must precede the one for a missing object, since the unassigned node has none either
  // and would get the intro panel, as the root and the imperfection node do.
  if (item->icon == EINW_PICTURE_UNASSIGNED_NODE) {
    einw_sheet.unassigned_selected = 1;
    Show_Unassigned_Info_Panel();
    return;
  }
  if (!item->object) {
    Show_Einw_Intro_Panel();
    return;
  }
  switch (item->icon) {
    case EINW_PICTURE_ACTION: Show_Einw_Panel(static_cast<Einw*>(item->object)); break;
    case EINW_PICTURE_FOLDER: Show_Folder_Panel(static_cast<Load_Case_Folder*>(item->object)); break;
    case EINW_PICTURE_LOAD_CASE:
    case EINW_PICTURE_UNASSIGNED_LOAD_CASE:
    case EINW_PICTURE_MARKED_LOAD_CASE: Show_Load_Case_Panel(static_cast<Load_Case*>(item->object)); break;
    case EINW_PICTURE_IMPERFECTION: Show_Imperfection_Panel(static_cast<Imperfection*>(item->object)); break;
    default: Show_Einw_Intro_Panel(); break;
  }
}

// ---- placing the tree

void Install_Einw_Tree_Colours(void) {
  // The colours in force are saved anew on each call, so a call should be followed by
  // Restore_Einw_Tree_Colours before the next one.
  getTreeViewColours(&saved_colours);
  colours_saved = true;
  TreeView_Colours mine = saved_colours;
  const int panel = Nearest_Color_Index(255, 251, 240);
  mine.colour[0] = panel;
  mine.colour[2] = panel;
  mine.colour[7] = -4;
  setTreeViewColours(&mine);
}

void Restore_Einw_Tree_Colours(void) {
  if (colours_saved) setTreeViewColours(&saved_colours);
}

// Fills the descriptor from scratch without drawing; whatever an earlier placing or move left in
// it is lost.
void Place_Einw_Tree(int x1, int y1, int x2, int y2) {
  if (!tree) return;
  prepare_pictures();
  descriptor = {};
  descriptor.flags = 0x4AC60;
  setTreeViewImages(&descriptor, EINW_PICTURE_COUNT, state_map, EINW_PICTURE_COUNT, picture_table);
  descriptor.event_fct = Handle_Einw_Tree_Event;
  descriptor.event_base = EINW_TREE_EVENT_BASE;
  descriptor.x1 = x1;
  descriptor.y1 = y1;
  descriptor.x2 = x2;
  descriptor.y2 = y2;
  descriptor.cx = descriptor.rx = (x1 + x2) / 2;
  descriptor.cy = descriptor.ry = (y1 + y2) / 2;
  descriptor.flags |= 0x8000;
}

void Move_Einw_Tree(int x1, int y1, int x2, int y2) {
  if (!tree) return;
  descriptor.x1 = x1;
  descriptor.y1 = y1;
  descriptor.x2 = x2;
  descriptor.y2 = y2;
  descriptor.cx = (x1 + x2) / 2;
  descriptor.cy = (y1 + y2) / 2;
  descriptor.flags &= ~0x8000;
  // With bit 0x1 set, the point rx, ry is kept and only pulled inside the new rectangle: for x
  // from 100 to 300, an rx of 350 becomes 300. Otherwise it returns to the centre.
  if (descriptor.flags & 0x1) {
    if (descriptor.rx < x1) descriptor.rx = x1;
    if (descriptor.rx > x2) descriptor.rx = x2;
    if (descriptor.ry < y1) descriptor.ry = y1;
    if (descriptor.ry > y2) descriptor.ry = y2;
  } else {
    descriptor.rx = descriptor.cx;
    descriptor.ry = descriptor.cy;
  }
  redrawTreeViewEx(tree, &descriptor);
}

// The address stays the same for the whole run; placing and moving change the contents behind it.
TreeView_Descriptor* Get_Einw_Tree_Descriptor(void) { return &descriptor; }

// ---- refresh after a change

int Begin_Einw_Tree_Refresh(const intptr_t* item) {
  int kept = pxBuff(-1);
  Remove_Einw_Tree_Items(1);
  Build_Einw_Tree(0);
  if (tree) {
    redrawTreeView(tree);
    if (item && *item) showTreeViewElement(tree, *item, 1);
  }
  return kept;
}

void End_Einw_Tree_Refresh(int kept) { pxBuff(kept); }
