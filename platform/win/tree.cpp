// Tree views: elements with their item records, drawn as indented lines
// with an open/close mark, the item's picture and its text.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>

#include "platform/win/win_internal.h"

namespace kw {
namespace {

// Keeps trees of caller-supplied items and draws each as a scrollable list of indented lines on a
// sheet. A handle is the object's address, looked up in a set of live objects before it is used,
// so a stale one is ignored. activateTreeView ties a tree to a descriptor and the top sheet, and
// drawing does nothing before that. A press goes through press_tree, which stores the element hit
// and gives out a code; updateTreeView turns that code back into an event for the handler and
// redraws. Lines are not cached: drawing, hit testing and positions each rebuild them with
// lines_of.
const int line_h = 20;
const int indent = 18;

struct Node {
  TreeView_Item* item = nullptr;
  Node* parent = nullptr;
  std::vector<Node*> children;
};

// Roots and children lists hold the order, while nodes holds each live element of this tree, so
// node_of can reject a handle that was freed or belongs to another tree.
struct Tree {
  std::vector<Node*> roots;
  std::unordered_set<Node*> nodes;
  Node* selected = nullptr;
  // Belongs to the caller and is read at each drawing, so it must outlive its use here. Null until
  // activateTreeView or redrawTreeViewEx sets it.
  TreeView_Descriptor* desc = nullptr;
  Sheet* sheet = nullptr;
  bool active = true;
  // Index of the topmost line shown, counted over the visible lines. Callers may push it out of
  // range, as draw_tree clamps it before use.
  int first = 0;
  Node* event_node = nullptr;
  int event_bits = 0;
};

std::unordered_set<Tree*> trees;
// One set for all trees. The drawing here uses entry 0 for the background, 1 for text, 3 and 4 for
// the selected line's bar and text, and 6 for the open/close mark.
TreeView_Colours colours = {{-1, 0, -1, 7, 1, 2, 0, -4, 0, 0, 0, 0}};

Tree* tree_of(intptr_t h) {
  Tree* t = reinterpret_cast<Tree*>(h);
  return trees.count(t) ? t : nullptr;
}

Node* node_of(Tree* t, intptr_t h) {
  Node* n = reinterpret_cast<Node*>(h);
  return t && t->nodes.count(n) ? n : nullptr;
}

// Bit 2 of the item's flags is the open state, so it lives in the caller-visible item and not in
// the node.
bool open(const Node* n) { return n->item && (n->item->flags & 2); }

// The visible lines with their depth, in order. Trees nest as deep as the
// caller's data (a chain of folders each inside the one before): the walk
// keeps its own stack of the sibling lists it is in, never the call stack.
std::vector<std::pair<Node*, int>> lines_of(const Tree* t) {
  std::vector<std::pair<Node*, int>> out;
  struct Level {
    const std::vector<Node*>* list;
    std::size_t next;
  };
  std::vector<Level> levels{{&t->roots, 0}};
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.list->size()) {
      levels.pop_back();
      continue;
    }
    // The index is advanced before any push, because push_back may move the levels and leave the
    // reference dangling. On return to this list the walk goes on with the next sibling.
    Node* n = (*level.list)[level.next++];
    // The depth is the number of lists being walked less one: a root is found with one level on
    // the stack and gets 0, its child gets 1.
    out.emplace_back(n, static_cast<int>(levels.size()) - 1);
    if (open(n) && !n->children.empty()) levels.push_back({&n->children, 0});
  }
  return out;
}

// Frees the element and everything below it, with a list of its own of the
// elements still to free instead of recursion.
void free_node(Tree* t, Node* top) {
  std::vector<Node*> pending{top};
  while (!pending.empty()) {
    Node* n = pending.back();
    pending.pop_back();
    pending.insert(pending.end(), n->children.begin(), n->children.end());
    if (t->selected == n) t->selected = nullptr;
    if (t->event_node == n) t->event_node = nullptr;
    t->nodes.erase(n);
    if (n->item) {
      // The tree owns its items: record and text are released with free, so both must come from
      // malloc or its kin.
      std::free(n->item->text);
      std::free(n->item);
    }
    delete n;
  }
}

Rect area_of(const Tree* t) {
  if (!t->desc) return {0, 0, -1, -1};
  return make_rect(t->desc->x1, t->desc->y1, t->desc->x2, t->desc->y2);
}

// Whole lines that fit, at least 1 so that paging and the clamp work in a tiny area. With y1 = 100
// and y2 = 303 it is 200 / 20 = 10.
int rows_in(const Tree* t) { return std::max(1, (area_of(t).y2 - area_of(t).y1 - 3) / line_h); }

uint32_t colour(int i) { return rgb(colours.colour[i]); }

const Tree_Image* image_for(const Tree* t, const Node* n) {
  const TreeView_Descriptor* d = t->desc;
  if (!d || !d->images || !n->item) return nullptr;
  int icon = t->selected == n ? n->item->selected_icon : n->item->icon;
  int state = (t->selected == n ? 1 : 0) + (open(n) ? 2 : 0);
  int index = icon;
  // The map has four entries for each icon: add 1 when selected and 2 when open. Icon 3, selected
  // and open, reads entry 3 * 4 + 3 = 15. Without a map the icon number is the image index itself.
  if (d->state_map && icon >= 0 && icon < d->icons) index = d->state_map[icon * 4 + state];
  if (index < 0 || index >= d->image_count) return nullptr;
  return d->images[index];
}

void clamp_first(Tree* t) {
  int total = static_cast<int>(lines_of(t).size());
  // The last page stays full: 25 lines with 10 rows allow a first line of at most 15, and a list
  // that fits is held at 0.
  t->first = std::clamp(t->first, 0, std::max(0, total - rows_in(t)));
}
}  // namespace

void draw_tree(intptr_t handle) {
  Tree* t = tree_of(handle);
  // Only a tree on the activated top sheet is drawn, since drawing under another sheet would paint
  // over it. Changes made meanwhile show at the next drawing.
  if (!t || !t->desc || !t->active || !t->sheet || !t->sheet->activated || t->sheet != top_sheet()) return;
  Rect a = area_of(t);
  Rect saved = scr.view;
  scr.view = clip(screen_rect(), a);
  fill(a, colour(0));
  bevel(a, rgb(style.shadow), rgb(style.light), 1);
  // Must come before the lines are used: closing or removing elements can leave the first line
  // beyond the end.
  clamp_first(t);
  auto lines = lines_of(t);
  int rows = rows_in(t);
  bool bar = static_cast<int>(lines.size()) > rows;
  int right = bar ? a.x2 - 14 : a.x2 - 2;
  for (int i = 0; i < rows && t->first + i < static_cast<int>(lines.size()); ++i) {
    Node* n = lines[static_cast<std::size_t>(t->first + i)].first;
    int depth = lines[static_cast<std::size_t>(t->first + i)].second;
    int top = a.y1 + 3 + i * line_h;
    int x = a.x1 + 6 + depth * indent;
    if (!n->children.empty()) {
      Rect box{x, top + 5, x + 8, top + 13};
      fill(box, 0xFFFFFF);
      frame_rect(box, colour(6));
      hline(x + 2, x + 6, top + 9, colour(6));
      // The horizontal stroke alone is a minus for an open element; this one makes it a plus for a
      // closed one.
      if (!open(n)) vline(x + 4, top + 7, top + 11, colour(6));
    }
    int ix = x + 12;
    if (const Tree_Image* img = image_for(t, n))
      Draw_TreeViewImage(img, ix + 11, top + 9, colours.colour[0]);
    const char* text_of_item = n->item && n->item->text ? n->item->text : "";
    int tx = ix + 26;
    // A label wider than the room up to the right edge is cut to whole
    // characters ending in "...": no letter is cut through, and it shows
    // that the name goes on.
    std::string shown = text_of_item;
    const int room = right - tx + 1;
    if (text_width(shown.c_str(), static_cast<int>(shown.size())) > room) {
      std::string cut;
      // Each pass gives up one more character. With 8n - 3 pixels for n characters and a room of
      // 61, "Documents" (69) ends as "Docum..." (61). The last pass tries the dots alone, and if
      // even they are too wide the label stays empty.
      for (std::size_t keep = shown.size(); keep > 0; --keep) {
        cut = shown.substr(0, keep - 1) + "...";
        if (text_width(cut.c_str(), static_cast<int>(cut.size())) <= room) break;
      }
      shown = text_width(cut.c_str(), static_cast<int>(cut.size())) <= room ? cut : std::string();
    }
    const char* label = shown.c_str();
    int w = text_width(label, static_cast<int>(shown.size()));
    Rect view = scr.view;
    // Narrowed so that neither the selection bar nor the text runs into the scroll bar; the view
    // is put back before the next line's mark and picture.
    scr.view = clip(view, {a.x1, a.y1, right, a.y2});
    // The bar comes before the text, as it would otherwise cover the label.
    if (t->selected == n) fill({tx - 2, top + 2, tx + w + 2, top + 17}, colour(3));
    text(tx, top + 14, label, -1, t->selected == n ? colour(4) : colour(1), 0x1000);
    scr.view = view;
  }
  if (bar) {
    Rect b{a.x2 - 12, a.y1 + 2, a.x2 - 2, a.y2 - 2};
    fill(b, rgb(style.field_bg));
    int len = b.y2 - b.y1 + 1;
    int thumb = std::max(8, len * rows / static_cast<int>(lines.size()));
    int pos = (len - thumb) * t->first / std::max(1, static_cast<int>(lines.size()) - rows);
    Rect th{b.x1, b.y1 + pos, b.x2, b.y1 + pos + thumb - 1};
    fill(th, rgb(style.button));
    bevel(th, rgb(style.light), rgb(style.dark), 1);
  }
  scr.view = saved;
  show(false);
}

bool tree_at(Sheet* s, int x, int y, intptr_t* out) {
  for (intptr_t h : s->trees) {
    Tree* t = tree_of(h);
    // Without a descriptor the area is empty and contains no point, so such a tree is not hit.
    if (t && t->active && contains(area_of(t), x, y)) {
      *out = h;
      return true;
    }
  }
  return false;
}

bool press_tree(intptr_t handle, int x, int y, int* code) {
  Tree* t = tree_of(handle);
  while (M_LEFT) Get_Mouse_Event();
  if (!t || !t->desc) return false;
  Rect a = area_of(t);
  auto lines = lines_of(t);
  int rows = rows_in(t);
  if (static_cast<int>(lines.size()) > rows && x >= a.x2 - 12) {
    // A press in the upper half of the bar pages up, in the lower half down. It is no event for
    // the caller, hence the false below.
    t->first += y < (a.y1 + a.y2) / 2 ? -rows : rows;
    draw_tree(handle);
    return false;
  }
  int i = t->first + (y - a.y1 - 3) / line_h;
  if (y < a.y1 + 3 || i < 0 || i >= static_cast<int>(lines.size())) return false;
  Node* n = lines[static_cast<std::size_t>(i)].first;
  int depth = lines[static_cast<std::size_t>(i)].second;
  int bx = a.x1 + 6 + depth * indent;
  // 2 for a press on the mark, with a margin of two pixels around its box, and 1 elsewhere on the
  // line. An element without children has no mark and gives 1.
  int bits = (!n->children.empty() && x >= bx - 2 && x <= bx + 10) ? 2 : 1;
  // The returned code carries only the bits, so the element waits here for updateTreeView.
  t->event_node = n;
  t->event_bits = bits;
  *code = t->desc->event_base + bits;
  return true;
}

bool wheel_tree(intptr_t handle, int notches) {
  Tree* t = tree_of(handle);
  if (!t) return false;
  // Three lines a notch, positive notches towards the top.
  t->first -= notches * 3;
  draw_tree(handle);
  return true;
}

void delete_all_trees() {
  // A copy, since deleteTreeView erases from the set and would invalidate an iterator over it.
  std::vector<Tree*> all(trees.begin(), trees.end());
  for (Tree* t : all) deleteTreeView(reinterpret_cast<intptr_t>(t));
}

// The trees themselves live on without a sheet, and can be activated again on another one.
void forget_trees_of(Sheet* s) {
  for (Tree* t : trees)
    if (t->sheet == s) t->sheet = nullptr;
  s->trees.clear();
}

// Descriptors hold screen coordinates, so they must follow the sheet when it moves. This writes
// into the caller's descriptors and draws nothing.
void shift_trees_of(Sheet* s, int dx, int dy) {
  for (intptr_t h : s->trees)
    if (Tree* t = tree_of(h); t && t->desc) {
      TreeView_Descriptor* d = t->desc;
      d->x1 += dx;
      d->x2 += dx;
      d->y1 += dy;
      d->y2 += dy;
      d->cx += dx;
      d->cy += dy;
      d->rx += dx;
      d->ry += dy;
    }
}

}  // namespace kw

using namespace kw;

intptr_t newTreeView(void) {
  Tree* t = new Tree;
  trees.insert(t);
  return reinterpret_cast<intptr_t>(t);
}

void deleteTreeView(intptr_t handle) {
  Tree* t = tree_of(handle);
  if (!t) return;
  // The handle must leave the sheets' lists too, or they would keep the address of a deleted tree.
  for (Sheet* s : sheets) s->trees.erase(std::remove(s->trees.begin(), s->trees.end(), handle), s->trees.end());
  for (Node* n : t->roots) free_node(t, n);
  trees.erase(t);
  delete t;
}

// On success the tree takes over the item and frees it later; when 0 is returned the item stays
// the caller's. Parent 0 makes a root, while an unknown parent is refused. The new element goes
// last among its siblings, and nothing is redrawn.
intptr_t addTreeViewItem(intptr_t handle, intptr_t parent, TreeView_Item* item) {
  Tree* t = tree_of(handle);
  if (!t || !item) return 0;
  Node* p = parent ? node_of(t, parent) : nullptr;
  if (parent && !p) return 0;
  Node* n = new Node;
  n->item = item;
  n->parent = p;
  (p ? p->children : t->roots).push_back(n);
  t->nodes.insert(n);
  return reinterpret_cast<intptr_t>(n);
}

void removeTreeViewElement(intptr_t handle, intptr_t element) {
  Tree* t = tree_of(handle);
  Node* n = node_of(t, element);
  if (!n) return;
  std::vector<Node*>& list = n->parent ? n->parent->children : t->roots;
  // Unlinked first, while the node and its parent pointer still exist.
  list.erase(std::remove(list.begin(), list.end(), n), list.end());
  free_node(t, n);
}

void setTreeViewSelection(intptr_t handle, const TreeView_Selection* selection) {
  Tree* t = tree_of(handle);
  if (!t || !selection) return;
  // Element 0 or one that is not in this tree clears the selection.
  t->selected = node_of(t, selection->element);
}

int getTreeViewSelection(intptr_t handle, TreeView_Selection* selection) {
  Tree* t = tree_of(handle);
  if (!t || !t->selected) return 0;
  if (selection) {
    selection->item = t->selected->item;
    selection->element = reinterpret_cast<intptr_t>(t->selected);
    // Stays -1 when the selected element lies below a closed one and so has no line.
    selection->position = -1;
    auto lines = lines_of(t);
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].first == t->selected) selection->position = static_cast<int>(i);
  }
  return 1;
}

void clearTreeViewSelection(intptr_t handle) {
  if (Tree* t = tree_of(handle)) t->selected = nullptr;
}

// The line counts from 0 over all visible lines, whatever the scroll position.
intptr_t getTreeViewElementAtPosition(intptr_t handle, int line) {
  Tree* t = tree_of(handle);
  if (!t) return 0;
  auto lines = lines_of(t);
  if (line < 0 || line >= static_cast<int>(lines.size())) return 0;
  return reinterpret_cast<intptr_t>(lines[static_cast<std::size_t>(line)].first);
}

void showTreeViewElement(intptr_t handle, intptr_t element, int select) {
  Tree* t = tree_of(handle);
  Node* n = node_of(t, element);
  if (!n) return;
  // All elements above must be open before the lines are built, or the element would not be among
  // them. Its own open state is left alone.
  for (Node* p = n->parent; p; p = p->parent)
    if (p->item) p->item->flags |= 2;
  if (select) t->selected = n;
  auto lines = lines_of(t);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].first == n) {
      int rows = rows_in(t);
      if (static_cast<int>(i) < t->first) t->first = static_cast<int>(i);
      if (static_cast<int>(i) >= t->first + rows) t->first = static_cast<int>(i) - rows + 1;
    }
  draw_tree(handle);
}

void redrawTreeView(intptr_t handle) { draw_tree(handle); }

void redrawTreeViewEx(intptr_t handle, TreeView_Descriptor* descriptor) {
  Tree* t = tree_of(handle);
  if (!t) return;
  if (descriptor) t->desc = descriptor;
  draw_tree(handle);
}

// Map and images are kept as pointers, so the caller's arrays must stay alive as long as the
// descriptor draws with them.
void setTreeViewImages(TreeView_Descriptor* d, int icons, const int* state_map, int image_count,
                       const Tree_Image* const* images) {
  if (!d) return;
  d->icons = std::max(0, icons);
  d->state_map = state_map;
  d->image_count = std::max(0, image_count);
  d->images = images;
  d->flags |= 0x8000;
}

void getTreeViewColours(TreeView_Colours* out) {
  if (out) *out = colours;
}

void setTreeViewColours(const TreeView_Colours* in) {
  if (in) colours = *in;
}

void activateTreeView(intptr_t handle, TreeView_Descriptor* d) {
  Tree* t = tree_of(handle);
  Sheet* s = top_sheet();
  if (!t || !d || !s) return;
  t->desc = d;
  d->cx = (d->x1 + d->x2) / 2;
  d->cy = (d->y1 + d->y2) / 2;
  if (d->flags & 1) {
    // The corners may come in either order, and clamp needs its lower bound first.
    d->rx = std::clamp(d->rx, std::min(d->x1, d->x2), std::max(d->x1, d->x2));
    d->ry = std::clamp(d->ry, std::min(d->y1, d->y2), std::max(d->y1, d->y2));
  } else {
    d->rx = d->cx;
    d->ry = d->cy;
  }
  if (t->sheet && t->sheet != s)
    t->sheet->trees.erase(std::remove(t->sheet->trees.begin(), t->sheet->trees.end(), handle),
                          t->sheet->trees.end());
  t->sheet = s;
  // Entered once only: a second entry would make shift_trees_of move the descriptor twice.
  if (std::find(s->trees.begin(), s->trees.end(), handle) == s->trees.end()) s->trees.push_back(handle);
  draw_tree(handle);
}

// A tree switched off is passed over by tree_at, and draw_tree leaves its pixels as they are.
void setTreeViewActivity(intptr_t handle, int on) {
  if (Tree* t = tree_of(handle)) {
    t->active = on != 0;
    draw_tree(handle);
  }
}

int updateTreeView(intptr_t handle, int, int, int code) {
  Tree* t = tree_of(handle);
  if (!t || !t->desc) return 0;
  // Undoes the sum made in press_tree: with an event base of 100, code 102 is a press on the mark.
  // A code outside the seven above the base is not this tree's.
  int bits = code - t->desc->event_base;
  if (bits < 1 || bits > 7) return 0;
  intptr_t element = reinterpret_cast<intptr_t>(t->event_node);
  int r = t->desc->event_fct ? t->desc->event_fct(handle, element, bits, 0)
                             : Default_TreeView_Check_Event_Fct(handle, element, bits, 0);
  // Redrawn here so that changes made by the caller's own function show. The handle is looked up
  // afresh, as that function may have deleted the tree.
  draw_tree(handle);
  return r;
}

// The standard reaction: the mark toggles open and closed, the rest of the line selects. An
// element removed since the press is no longer found and nothing happens.
int Default_TreeView_Check_Event_Fct(intptr_t handle, intptr_t element, int bits, intptr_t) {
  Tree* t = tree_of(handle);
  Node* n = node_of(t, element);
  if (!n || !n->item) return 0;
  if (bits & 2) n->item->flags ^= 2;
  if (bits & 1) t->selected = n;
  draw_tree(handle);
  return 0;
}

void Draw_TreeViewImage(const Tree_Image* image, int x, int y, int) {
  if (!image || !image->layer || image->layers <= 0) return;
  const Mono_Picture* first = image->layer[0];
  // The first layer's size centres all layers, so they stay aligned: 16 pixels wide at x = 100
  // starts at 92. Later layers are drawn over earlier ones, and colour -1 leaves a layer out.
  int w = first ? first->width : 0, h = first ? first->height : 0;
  for (int i = 0; i < image->layers; ++i) {
    const Mono_Picture* m = image->layer[i];
    int c = image->colours ? image->colours[i] : 0;
    if (!m || c == -1) continue;
    draw_mono(m, x - w / 2, y - h / 2, rgb(c));
  }
}
