// Stand-in until the real code lands: delete this file then.
#include "calc/listing_blocks.h"

// The header blocks write nothing into their open table; the summary writes
// no block.
int Print_Wall_Dimensions(std::FILE*, Wall_Model*) { return 0; }
int Print_Material_Data(std::FILE*, Wall_Model*) { return 0; }
void Print_Design_Values(std::FILE*, Wall_Model*) {}
void Print_Results_Summary(std::FILE*, Wall_Model*) {}
