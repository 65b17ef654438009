// PLACEHOLDER until the EC2 part of the national-annex store provides these
// operations in nad/nad_ec2.h; then this header and
// stbmat_ec2_placeholder.cpp go away.
#pragma once

struct EC2_Parameters;

// Codes 4 (EN 1992-1-1) and 21 (EN 1992-2): the recommended values; any
// other code: the DIN 1045-1 value set.
void Set_EC2_Defaults_For_Standard(int standard_code, EC2_Parameters* p);
// The EC2 values of the built-in set "Deutschland".
void Load_EC2_Germany_Defaults(EC2_Parameters* p);
void Copy_EC2_Parameters(EC2_Parameters* destination, const EC2_Parameters* source);
