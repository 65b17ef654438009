// Stand-in until the real code lands: delete this file then.
#include "calc/prerequisites.h"

void Print_Prerequisites(std::FILE*, Wall_Model*) {}
void Print_Conclusion(std::FILE*, Wall_Model*) {}
