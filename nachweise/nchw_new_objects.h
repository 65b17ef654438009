// The sheets of the verification editor that create objects: a new
// verification (with the type chosen from the catalogue's type tree, or
// from a list when the catalogue has no tree), a new load collective and a
// new extremization rule. Each appends the object, rebuilds the tree and
// opens the object's panel; cancel creates nothing.
#pragma once

struct Nchw_Type;
struct Nchw_Structure_Node;

void Create_Nchw_Dialog(void);
// The type chooser; the chosen type, or null (cancel, or OK without a type).
Nchw_Type* Choose_Nchw_Type(void);
// Fills the chooser's view area with the type tree.
void Draw_Nchw_Type_Tree(int area);
// Draws a chain of sibling nodes indented by x pixels, and the children of
// open ones below them; *y is the base line of the next line.
void Draw_Nchw_Type_Subtree(int area, int x, int* y, Nchw_Structure_Node* first);
// The description of the index-th offered type (the first when the index
// is beyond them) in the compact sheet's rectangle.
void Show_Nchw_Type_Description(int x1, int y1, int x2, int y2, int index);
void Create_Lkom_Dialog(void);
void Create_Extr_Dialog(void);

// The node the chooser has selected (kept for the whole run; null: none).
extern Nchw_Structure_Node* chosen_type_node;

// The index-th type the editor's type filter offers, in catalogue order;
// null beyond them.
Nchw_Type* Offered_Nchw_Type(int index);
