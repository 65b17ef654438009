// PLACEHOLDER for the EC0, EC2, EC3, EC5 and EC9 print-outs of the
// national-annex parameters: they print nothing until the editor pages and
// their print-outs are built. Replace this file with the real print-outs
// (the EC6 print-out is in ec6_print.cpp).
#include "nad_pages/nad_prints.h"

int Print_EC0_Parameters(std::FILE*) { return 0; }
void Print_EC2_Parameters(std::FILE*) {}
void Print_EC3_Parameters(std::FILE*) {}
void Print_EC5_Parameters(std::FILE*) {}
int Print_EC9_Parameters(std::FILE*) { return 0; }
