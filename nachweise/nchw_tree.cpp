// The verification tree of the editor's main sheet: the root "Nachweise",
// one item per verification and under it its extremization rules, load
// collectives and generation rules. Every change removes the items and
// builds them again from the lists; each object keeps its element in
// tree_item (0: none). The tree view itself lives until the next opening
// of the sheet makes a new one.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/text_tools.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_panels.h"
#include "platform/kav_win.h"

intptr_t nchw_tree = 0;
int nchw_tree_enabled = 0;

namespace {

intptr_t tree_root = 0;
bool colours_prepared = false;
TreeView_Descriptor descriptor{};
int state_map[16] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
const Tree_Image* image_table[4];
TreeView_Colours saved_colours{};
bool colours_saved = false;

// Kinds of objects, read from the item's selected-icon word.
enum { KIND_NCHW = 0, KIND_EXTR = 1, KIND_LKOM = 2, KIND_GEN_RULE = 3 };

char* copy_text(const char* text) {
  std::size_t n = std::strlen(text);
  char* copy = static_cast<char*>(std::malloc(n + 1));
  if (copy) std::memcpy(copy, text, n + 1);
  return copy;
}

// One item; 0 when its record cannot be made (the item is then left out).
intptr_t add_item(intptr_t parent, const char* text, int flags, void* object, int kind) {
  if (!nchw_tree) return 0;
  TreeView_Item* item = static_cast<TreeView_Item*>(std::calloc(1, sizeof(TreeView_Item)));
  if (!item) return 0;
  item->text = copy_text(text);
  if (!item->text) {
    std::free(item);
    return 0;
  }
  item->flags = flags;
  item->object = object;
  item->icon = kind;
  item->selected_icon = kind;
  item->object2 = object;
  intptr_t element = addTreeViewItem(nchw_tree, parent, item);
  if (!element) {
    std::free(item->text);
    std::free(item);
  }
  return element;
}

// "%d: %s" of number and name, without surrounding blanks.
const char* numbered(int number, const char* name) {
  static char text[96];
  std::snprintf(text, sizeof text, "%d: %s", number, name);
  std::snprintf(text, sizeof text, "%s", Trim_Blanks(text));
  return text;
}

// The tree cannot be made: the editor goes on without items.
void give_up_tree(void) {
  std::fputs("Can't create NCHWTREEROOT\n", stdout);
  if (nchw_tree) deleteTreeView(nchw_tree);
  nchw_tree = 0;
  tree_root = 0;
}

void forget_elements(void) {
  for (Nchw* n = nchw_list.head; n; n = n->next) {
    n->tree_item = 0;
    for (Extr* e = n->extr_head; e; e = e->next) e->tree_item = 0;
    for (Lkom* l = n->lkom_head; l; l = l->next) l->tree_item = 0;
    for (Lkom_Gen_Rule* g = n->gen_head; g; g = g->next) g->tree_item = 0;
  }
}

void prepare_images(void) {
  if (!colours_prepared) {
    Init_Nchw_Image_Colours();
    Init_Extr_Image_Colours();
    Init_Lkom_Image_Colours();
    Init_Gen_Rule_Image_Colours();
    colours_prepared = true;
  }
  image_table[0] = &nchw_tree_image;
  image_table[1] = &extr_tree_image;
  image_table[2] = &lkom_tree_image;
  image_table[3] = &gen_rule_tree_image;
  for (int i = 0; i < 16; ++i) state_map[i] = i / 4;
}

// Centre and reference point of the descriptor's rectangle.
void centre_descriptor(void) {
  TreeView_Descriptor& d = descriptor;
  d.cx = (d.x1 + d.x2) / 2;
  d.cy = (d.y1 + d.y2) / 2;
  if (d.flags & 0x1) {
    if (d.rx < d.x1) d.rx = d.x1;
    if (d.rx > d.x2) d.rx = d.x2;
    if (d.ry < d.y1) d.ry = d.y1;
    if (d.ry > d.y2) d.ry = d.y2;
  } else {
    d.rx = d.cx;
    d.ry = d.cy;
  }
}

}  // namespace

void Build_Nchw_Tree(int recreate) {
  if (!nchw_tree_enabled) return;
  Nchw_Sheet_State& w = nchw_sheet;
  const int kept_nchw = w.selected_nchw_number, kept_extr = w.selected_extr_number,
            kept_lkom = w.selected_lkom_number, kept_gen = w.selected_gen_rule_number;
  w.selected_nchw_number = w.selected_extr_number = w.selected_lkom_number = w.selected_gen_rule_number = -1;
  forget_elements();
  if (recreate && nchw_tree) {
    deleteTreeView(nchw_tree);
    nchw_tree = 0;
  }
  if (!nchw_tree) {
    nchw_tree = newTreeView();
    tree_root = nchw_tree ? add_item(0, "Nachweise", 0x8002, nullptr, KIND_NCHW) : 0;
    if (!tree_root) {
      give_up_tree();
      return;
    }
  }
  intptr_t to_show = 0;
  for (Nchw* n = nchw_list.head; n; n = n->next) {
    if (w.type_filter && !w.type_filter(n->type ? n->type->id : 0)) continue;
    n->tree_item = add_item(tree_root, numbered(n->number, n->name), 0x8000 | n->tree_state, n, KIND_NCHW);
    if (!n->tree_item) {
      give_up_tree();
      forget_elements();
      return;
    }
    const bool kept = n->number == kept_nchw;
    if (kept) {
      w.selected_nchw_number = kept_nchw;
      to_show = n->tree_item;
    }
    for (Extr* e = n->extr_head; e; e = e->next) {
      e->tree_item = add_item(n->tree_item, numbered(e->number, e->name), 0x8010, e, KIND_EXTR);
      if (kept && e->tree_item && e->number == kept_extr) {
        w.selected_extr_number = kept_extr;
        to_show = e->tree_item;
      }
    }
    for (Lkom* l = n->lkom_head; l; l = l->next) {
      l->tree_item = add_item(n->tree_item, numbered(l->number, l->name), 0x8010, l, KIND_LKOM);
      if (kept && l->tree_item && l->number == kept_lkom) {
        w.selected_lkom_number = kept_lkom;
        to_show = l->tree_item;
      }
    }
    for (Lkom_Gen_Rule* g = n->gen_head; g; g = g->next) {
      g->tree_item = add_item(n->tree_item, numbered(g->number, g->name), 0x8010, g, KIND_GEN_RULE);
      if (kept && g->tree_item && g->number == kept_gen) {
        w.selected_gen_rule_number = kept_gen;
        to_show = g->tree_item;
      }
    }
  }
  prepare_images();
  if (to_show) showTreeViewElement(nchw_tree, to_show, 1);
}

void Clear_Nchw_Tree(int redraw) {
  if (!nchw_tree_enabled || !nchw_tree) return;
  clearTreeViewSelection(nchw_tree);
  for (Nchw* n = nchw_list.head; n; n = n->next) {
    if (!n->tree_item) continue;
    for (Extr* e = n->extr_head; e; e = e->next)
      if (e->tree_item) removeTreeViewElement(nchw_tree, e->tree_item);
    for (Lkom* l = n->lkom_head; l; l = l->next)
      if (l->tree_item) removeTreeViewElement(nchw_tree, l->tree_item);
    removeTreeViewElement(nchw_tree, n->tree_item);
  }
  // The generation rules' elements went with their verification's.
  forget_elements();
  if (redraw) redrawTreeView(nchw_tree);
}

int Nchw_Tree_Event(intptr_t tree, intptr_t element, int bits, intptr_t extra) {
  TreeView_Selection selection{nullptr, element, 0};
  TreeView_Item* item = nullptr;
  if (element) {
    TreeView_Selection kept{};
    const int had = getTreeViewSelection(tree, &kept);
    setTreeViewSelection(tree, &selection);
    if (getTreeViewSelection(tree, &selection)) item = selection.item;
    if (!(bits & 3) || !item) {
      if (had)
        setTreeViewSelection(tree, &kept);
      else
        clearTreeViewSelection(tree);
    }
  }
  if (!(bits & 3) || !item) return Default_TreeView_Check_Event_Fct(tree, element, bits, extra);
  Show_Nchw_Item_Panel(item);
  if ((bits & 2) && item->object && item->selected_icon == KIND_NCHW)
    static_cast<Nchw*>(item->object)->tree_state = (item->flags & 2) ? 0 : 2;
  if (bits & 2) return Default_TreeView_Check_Event_Fct(tree, element, bits, extra);
  return 0;
}

void Show_Nchw_Item_Panel(const TreeView_Item* item) {
  if (!item || !item->object) {
    Show_Nchw_Intro_Panel();
    return;
  }
  switch (item->selected_icon) {
    case KIND_NCHW: Show_Nchw_Panel(static_cast<Nchw*>(item->object)); break;
    case KIND_EXTR: Show_Extr_Panel(static_cast<Extr*>(item->object)); break;
    case KIND_LKOM: Show_Lkom_Panel(static_cast<Lkom*>(item->object)); break;
    case KIND_GEN_RULE: Show_Gen_Rule_Panel(static_cast<Lkom_Gen_Rule*>(item->object)); break;
    default: break;
  }
}

// ---- the tree after a change

int Begin_Nchw_Tree_Refresh(const intptr_t* item) {
  int kept = pxBuff(-1);
  Clear_Nchw_Tree(1);
  Build_Nchw_Tree(0);
  if (nchw_tree_enabled && nchw_tree) {
    redrawTreeView(nchw_tree);
    if (item && *item) showTreeViewElement(nchw_tree, *item, 1);
  }
  return kept;
}

void End_Nchw_Tree_Refresh(int kept) { pxBuff(kept); }

// ---- placing the tree

void Place_Nchw_Tree(void) {
  const Nchw_Sheet_State& w = nchw_sheet;
  descriptor = {};
  descriptor.flags = 0x4AC60;
  prepare_images();
  setTreeViewImages(&descriptor, 4, state_map, 4, image_table);
  descriptor.flags |= 0x8000;
  descriptor.x1 = w.left + 11;
  descriptor.y1 = w.top + 71;
  descriptor.x2 = w.left + 332;
  descriptor.y2 = w.top + 427;
  centre_descriptor();
  descriptor.event_base = NCHW_TREE_EVENT_BASE;
  descriptor.event_fct = Nchw_Tree_Event;
  if (nchw_tree) {
    activateTreeView(nchw_tree, &descriptor);
    setTreeViewActivity(nchw_tree, 1);
  }
}

void Move_Nchw_Tree(void) {
  const Nchw_Sheet_State& w = nchw_sheet;
  const int width = descriptor.x2 - descriptor.x1, height = descriptor.y2 - descriptor.y1;
  descriptor.x1 = w.left + 11;
  descriptor.y1 = w.top + 71;
  descriptor.x2 = descriptor.x1 + width;
  descriptor.y2 = descriptor.y1 + height;
  descriptor.flags &= ~0x8000;
  centre_descriptor();
  if (nchw_tree) redrawTreeViewEx(nchw_tree, &descriptor);
}

void Install_Nchw_Tree_Colours(void) {
  getTreeViewColours(&saved_colours);
  colours_saved = true;
  TreeView_Colours mine = saved_colours;
  const int panel = Nearest_Color_Index(255, 251, 240);
  mine.colour[0] = panel;
  mine.colour[2] = panel;
  mine.colour[7] = -4;
  setTreeViewColours(&mine);
}

void Restore_Nchw_Tree_Colours(void) {
  if (colours_saved) setTreeViewColours(&saved_colours);
  colours_saved = false;
}
