// The store's print dispatchers: they print the national-annex parameters
// of the Eurocodes that the structure's active verifications use.
#pragma once
#include <cstdio>

// When any of the EC2, EC3, EC5, EC6 and EC9 verification counts is not 0:
// the EC0 load-factor print-out and its result; else 0.
int Print_NAD_EC0_Factors_If_Used(std::FILE* listing);
// The print-out of every Eurocode with active verifications, in the order
// EC2, EC3, EC5, EC6, EC9; the result of the EC9 print-out, or 0.
int Print_NAD_Parameters_Used(std::FILE* listing);
