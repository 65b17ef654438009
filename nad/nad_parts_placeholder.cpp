// PLACEHOLDER for the EC0, EC1, EC2 and EC5 parts of the national-annex
// store: defaults carry only the version numbers, the blocks are neither
// read nor written. Replace this file when those parts are built, and add
// their section keywords to the handled list in nad_record.cpp so that the
// file no longer keeps their text verbatim.
#include <cstring>

#include "nad/nad_ec0_ec5.h"
#include "nad/nad_ec1.h"
#include "nad/nad_ec2.h"

void Set_EC0_Defaults(EC0_Parameters* p) {
  if (!p) return;
  std::memset(p, 0, sizeof *p);
  p->version = 5;
}
int Write_EC0_Parameters(std::FILE*, const EC0_Parameters*) { return 0; }
int Read_EC0_Parameters(std::FILE*, EC0_Parameters*, int) { return 0; }

void Set_EC5_Defaults(EC5_Parameters* p) {
  if (!p) return;
  std::memset(p, 0, sizeof *p);
  p->version = 17;
  p->kcr_choice = 1;
  p->sls_combination = 1;
}
void Set_EC5_Variant(EC5_Parameters* p, int variant) {
  if (p) p->variant = variant;
}
int Write_EC5_Parameters(std::FILE*, const EC5_Parameters*) { return 0; }
int Read_EC5_Parameters(std::FILE*, EC5_Parameters*, int) { return 0; }

void Set_EC2_Defaults(EC2_Parameters* p) {
  if (!p) return;
  std::memset(p, 0, sizeof *p);
  p->version = 20;
}
void Set_EC2_Variant(EC2_Parameters* p, int variant) {
  if (p) p->variant = variant;
}
int Write_EC2_Parameters(std::FILE*, const EC2_Parameters*) { return 0; }
int Read_EC2_Parameters(std::FILE*, EC2_Parameters*) { return 0; }

int Read_EC1_Table_Definitions(EC1_Table_Set*) { return 0; }
int Set_EC1_Defaults(EC1_Table_Set* set) {
  if (!set) return 0;
  set->data_a = set->data_b = 2;
  return 0;
}
int Load_EC1_Values(int, const char*, EC1_Table_Set*) { return 0; }
EC1_Table* Set_EC1_Variant(EC1_Table_Set* set, int variant) {
  if (set) set->mode = variant ? 2 : 1;
  return nullptr;
}
