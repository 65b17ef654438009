// Input blocks and summary tables of the results listing.
#pragma once
#include <cstdio>

struct Wall_Model;

// Blocks of the page header (the header hands the model as user data).
int Print_Wall_Dimensions(std::FILE* listing, Wall_Model* model);
int Print_Material_Data(std::FILE* listing, Wall_Model* model);
void Print_Design_Values(std::FILE* listing, Wall_Model* model);

// The results part of the standard listing, built from the model's
// Wall_Results; nothing for a null listing.
void Print_Results_Summary(std::FILE* listing, Wall_Model* model);
