// What the verification side calls of the load structure until the actions
// editor's model is in the tree (it declares the same function).
#pragma once

// Number of load cases that lie in a folder whose kind code equals it.
int Count_Load_Cases_Of_Folder_Kind(int kind_code);
