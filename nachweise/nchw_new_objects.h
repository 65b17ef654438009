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

// ---- texts of a type, shared by the descriptions. Codes they do not know
// are normalised in the type (material 63, combination types 7, limit
// states 0).
const char* Nchw_Type_Material_Text(Nchw_Type* type);
const char* Nchw_Type_Limit_State_Text(Nchw_Type* type);
const char* Nchw_Type_Comb_Type_Text(Nchw_Type* type);
const char* Nchw_Type_Rule_Text(const Nchw_Type* type);
const char* Nchw_Type_Calc_Mode_Text(const Nchw_Type* type);
// "Extremierungen nicht möglich" / "erforderlich" / "erlaubt" and the same
// for load collectives, by the masks' bits of the editor mode.
const char* Nchw_Type_Extr_Text(const Nchw_Type* type);
const char* Nchw_Type_Lkom_Text(const Nchw_Type* type);
// The index-th type the editor's type filter offers, in catalogue order;
// null beyond them. The count of offered types.
Nchw_Type* Offered_Nchw_Type(int index);
int Count_Offered_Nchw_Types(void);
