// The printout of the verifications in a results listing: what the factor
// symbols mean, which national annex applies, and for every active
// verification its heading, the timber service class, the user's remarks,
// the option settings as a small graphic, the extremization rules with
// their factor tables, the load collectives (one matrix or one table
// each), the generation rules with the collectives they generate, and one
// hook call per object. The host's switches (nchw_host.h) choose the parts
// and the bookmarks.
//
// Design situation of a load collective: 1 accidental when a row's load
// case belongs to a special load (action type 99), else 2 earthquake for an
// action of type 100, else 0 persistent and transient.
#pragma once
#include <cstdio>

struct Nchw;
struct Nchw_Type;
struct Lkom;
struct Lkom_Row;
struct Lkom_Gen_Rule;

// Host entry point: the whole printout into the open listing stream.
// Nothing for an empty verification list or all three print switches off.
void Print_Nchw(std::FILE* out);
// All collectives of the owner as one table (matrix, or a list when there
// are too many load cases); with a rule the title names it. 1.
int Print_Lkoms(Nchw* owner, Lkom_Gen_Rule* rule, std::FILE* out);
// 1 when a row's load case belongs to an action of type 99 (100); 0 for
// null, no rows or no such row.
int Lkom_Has_Special_Load(const Lkom* lkom);
int Lkom_Has_Earthquake_Load(const Lkom* lkom);
// The design situation of a collective (0, 1, 2).
int Lkom_Situation(const Lkom* lkom);
// The collectives of the owner of the editor's current load collective as
// a row-wise table; nothing without a current collective.
void Print_Lkoms_Rowwise(std::FILE* out);
// The bridge rows of a user collective while a verification's factor
// dialog is open; null (count 0) otherwise.
Lkom_Row* Get_Bridge_Lkom_Rows(Nchw_Type* type, int* count, int leading);
// Hook for one object of a verification (object id 0 and verification
// number 0 bracket a kind); writes nothing in this library.
void Print_Nchw_Object(std::FILE* out, int type_id, int nchw_number, const int* options,
                       int object_kind, int object_id);
