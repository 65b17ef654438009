// EN 1991 (wind and snow) tables of a national-annex set. They are not
// stored in the national-annex file but loaded by the set's name.
//
// PLACEHOLDER until the EC1 tables are built: no table is defined, and
// loading values does nothing.
#pragma once

struct EC1_Table;  // one defined table (heap block owned by the set)

struct EC1_Table_Set {
  int mode;            // 1 or 2
  int data_a, data_b;  // numbers of the "~DATA" entry (2 and 2 after defaults)
  int choices[10];
  EC1_Table* tables[10];
};

int Read_EC1_Table_Definitions(EC1_Table_Set* set);
int Set_EC1_Defaults(EC1_Table_Set* set);
int Load_EC1_Values(int user_flag, const char* name, EC1_Table_Set* set);
EC1_Table* Set_EC1_Variant(EC1_Table_Set* set, int variant);
