// The duplicate test of the generator: the order of collectives and the
// red-black tree of the kept ones (with the linear scan as fallback).
#include <cstdio>

#include "common/memory.h"
#include "common/screen_tools.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_editor.h"
#include "platform/kav_win.h"

namespace {

constexpr double FACTOR_TOLERANCE = 0.001;

void Tree_Assertion(int condition, const char* text) {
  if (condition) return;
  char line[160];
  std::snprintf(line, sizeof line, "Assertion Failed: %s\n", text);
  PrintMessage(line);
}

void Left_Rotate(Lkom_Tree* tree, Lkom_Tree_Node* x) {
  Lkom_Tree_Node* nil = &tree->nil;
  Lkom_Tree_Node* y = x->right;
  x->right = y->left;
  if (y->left != nil) y->left->parent = x;
  y->parent = x->parent;
  if (x == x->parent->left) x->parent->left = y;
  else x->parent->right = y;
  y->left = x;
  x->parent = y;
  Tree_Assertion(!nil->red, "nil_node not red in LeftRotate");
}

void Right_Rotate(Lkom_Tree* tree, Lkom_Tree_Node* y) {
  Lkom_Tree_Node* nil = &tree->nil;
  Lkom_Tree_Node* x = y->left;
  y->left = x->right;
  if (x->right != nil) x->right->parent = y;
  x->parent = y->parent;
  if (y == y->parent->left) y->parent->left = x;
  else y->parent->right = x;
  x->right = y;
  y->parent = x;
  Tree_Assertion(!nil->red, "nil_node not red in RightRotate");
}

// Links x below the last node visited; false (x not linked) when an equal
// key is stored already.
bool Insert_Help(Lkom_Tree* tree, Lkom_Tree_Node* x) {
  Lkom_Tree_Node* nil = &tree->nil;
  x->left = x->right = nil;
  Lkom_Tree_Node* y = &tree->root;
  Lkom_Tree_Node* z = tree->root.left;
  int last = 1;
  while (z != nil) {
    y = z;
    last = tree->compare(z->key, x->key);
    if (last == 0) return false;
    z = last > 0 ? z->left : z->right;
  }
  x->parent = y;
  if (y == &tree->root || last > 0) y->left = x;
  else y->right = x;
  Tree_Assertion(!nil->red, "nil_node not red in TreeInsertHelp");
  return true;
}

void Rebalance(Lkom_Tree* tree, Lkom_Tree_Node* x) {
  x->red = 1;
  while (x->parent->red) {
    Lkom_Tree_Node* grand = x->parent->parent;
    if (x->parent == grand->left) {
      Lkom_Tree_Node* uncle = grand->right;
      if (uncle->red) {
        x->parent->red = 0;
        uncle->red = 0;
        grand->red = 1;
        x = grand;
      } else {
        if (x == x->parent->right) {
          x = x->parent;
          Left_Rotate(tree, x);
        }
        x->parent->red = 0;
        x->parent->parent->red = 1;
        Right_Rotate(tree, x->parent->parent);
      }
    } else {
      Lkom_Tree_Node* uncle = grand->left;
      if (uncle->red) {
        x->parent->red = 0;
        uncle->red = 0;
        grand->red = 1;
        x = grand;
      } else {
        if (x == x->parent->left) {
          x = x->parent;
          Right_Rotate(tree, x);
        }
        x->parent->red = 0;
        x->parent->parent->red = 1;
        Left_Rotate(tree, x->parent->parent);
      }
    }
  }
  tree->root.left->red = 0;
  Tree_Assertion(!tree->nil.red, "nil_node not red in RBTreeInsert");
  Tree_Assertion(!tree->root.red, "root not red in RBTreeInsert");
}

void Show_Progress(int count) {
  if (nchw_tree_enabled != 1 || lkom_gen_work.progress_bar < 0) return;
  int limit = lkom_gen_work.limits[1];
  Update_Progress_Bar(lkom_gen_work.progress_bar, limit > 0 ? count / static_cast<double>(limit) : 1.0);
}

}  // namespace

void Assert_Tree(int condition, const char* text) { Tree_Assertion(condition, text); }

int Compare_Lkoms(const Lkom* a, const Lkom* b) {
  if (a->n_rows != b->n_rows) return a->n_rows - b->n_rows;
  for (int i = 0; i < a->n_rows; ++i)
    if (a->rows[i].number != b->rows[i].number) return a->rows[i].number - b->rows[i].number;
  for (int i = 0; i < a->n_rows; ++i) {
    double d = a->rows[i].factor - b->rows[i].factor;
    if (d < -FACTOR_TOLERANCE) return -1;
    if (d > FACTOR_TOLERANCE) return 1;
  }
  return 0;
}

void Destroy_Lkom_Tree(Lkom_Tree* tree, Lkom_Tree_Node* node) {
  if (!tree || !node || node == &tree->nil || node == &tree->root) return;
  Destroy_Lkom_Tree(tree, node->left);
  Destroy_Lkom_Tree(tree, node->right);
  if (tree->destroy_key) tree->destroy_key(node->key);
  if (tree->destroy_info) tree->destroy_info(node->info);
  Free_Memory(__FILE__, __LINE__, "node", node);
}

int RBTreeInsert(void) {
  Nchw& owner = Generated_Lkom_Owner;
  Lkom* l = owner.lkom_tail;
  if (!l) return 0;
  if (l->n_rows == 0) {
    Free_Lkom(l);
    return 0;
  }
  Lkom_Gen_Work& w = lkom_gen_work;
  if (w.tree_mode && !w.tree) w.tree_mode = 0;
  if (w.tree_mode) {
    auto* node = static_cast<Lkom_Tree_Node*>(
        Allocate_Cleared_Memory(__FILE__, __LINE__, "node", 1, sizeof(Lkom_Tree_Node)));
    if (!node) {
      // Kept without the test; the end of the run reports the difference.
      Show_Progress(w.tree->n_nodes);
      return 1;
    }
    node->key = l;
    if (!Insert_Help(w.tree, node)) {
      Free_Memory(__FILE__, __LINE__, "node", node);
      Free_Lkom(l);
      return 0;
    }
    ++w.tree->n_nodes;
    Rebalance(w.tree, node);
    Show_Progress(w.tree->n_nodes);
    return 1;
  }
  int earlier = 0;
  for (Lkom* e = owner.lkom_head; e && e != l; e = e->next, ++earlier) {
    if (Compare_Lkoms(e, l) == 0) {
      Free_Lkom(l);
      return 0;
    }
  }
  Show_Progress(earlier);
  return 1;
}
