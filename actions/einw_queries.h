// Questions a host and the verification side ask of the load structure:
// load cases and imperfections by kind, id, number and place, the labels of
// their list boxes, descriptions for printouts, host-made load cases, the
// actions' choice list and the counts.
#pragma once
#include <cstdint>

struct Choice_List_Entry;

// Object kinds of the queries below; any other kind gives the result for a
// missing object.
enum { EINW_KIND_LOAD_CASE = 1, EINW_KIND_IMPERFECTION = 2 };

constexpr int EINW_TYPE_TEXT_SIZE = 64;  // buffer of Describe_Load_Case's type text

int Count_Objects(int kind);                          // 0 for another kind
int Find_Object_Index(int kind, int id);              // 0-based place, -1
int Get_Object_Id_At(int kind, int position);         // id, -1
int Find_Object_Id_By_Number(int kind, int number);   // id of the first, 0
int Get_Object_Number(int kind, int id);              // its number, 0
void* Find_Object_By_Id(int kind, int id);            // Load_Case* / Imperfection*, null
// Fill a property-sheet string list with "%3d" of each number (then "neu" in
// RED_CI with with_new), or with "%d: %s"; the list gets the activity. Both
// return the count.
int Fill_Number_List(int kind, intptr_t list, int activity, int with_new);
int Fill_Label_List(int kind, intptr_t list, int activity);

// ---- load cases
// Found: number, label "%d: %s" (the load case's own buffer); in a folder the
// folder's kind and, for kind 2, its bridge type as group (else 0); outside
// folders superposition and alternative group. Not found: untouched.
void Get_Load_Case_Info(int id, char** label, int* number, int* kind, int* group);
// For printouts. name and einw_name hold 25 bytes, einw_type_text
// EINW_TYPE_TEXT_SIZE. A load case in a folder reports the folder's kind + 1
// and group 99. Not found: all 0 or empty.
void Describe_Load_Case(int id, int* number, char* name, int* superposition, int* group,
                        int* einw_number, char* einw_name, char* einw_type_text);
void* Get_Load_Case_User_Data(int id);
const char* Get_Load_Case_Remark(int id);
int Get_Load_Case_Einw_Id(int id);  // 0 without action or not found
// A load case for the host: next number after the highest, marked, name cut
// and padded to 24, action at the 0-based position (the first for 0 or less,
// none beyond the list), additive, group 1. Returns its id, 0 when it could
// not be made.
int Add_Host_Load_Case(int einw_position, const char* name, int load_images);
// Mode 1 clears the mark; any other mode deletes the load case.
void Remove_Host_Load_Case(int id, int mode);
void Mark_Load_Case(int id);

// ---- imperfections
// number 0, type 0, label " ??? " first; then the values when found.
void Get_Imperfection_Info(int id, char** label, int* number, int* type);
void* Get_Imperfection_User_Data(int id);
const char* Get_Imperfection_Remark(int id);

void Get_Einw_Counts(int* actions, int* load_cases, int* imperfections);

// Entries {BLACK_CI, name} per action in list order, with with_none one more,
// "(keine Zuordnung)" in dark red. The array and its texts belong to the
// module until the next call; *count receives the number of entries.
const Choice_List_Entry* Build_Einw_Choice_List(int* count, int with_none);
