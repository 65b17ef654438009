// The store's print dispatchers over the Eurocode print-outs.
#include "nad_pages/nad_print_dispatch.h"

#include "nad/nad_legacy.h"
#include "nad_pages/ec6_print.h"
#include "nad_pages/nad_prints.h"

int Print_NAD_EC0_Factors_If_Used(std::FILE* listing) {
  if (Count_EC2_Verifications() || Count_EC3_Verifications() || Count_EC5_Verifications() ||
      Count_EC6_Verifications() || Count_EC9_Verifications())
    return Print_EC0_Parameters(listing);
  return 0;
}

int Print_NAD_Parameters_Used(std::FILE* listing) {
  if (Count_EC2_Verifications()) Print_EC2_Parameters(listing);
  if (Count_EC3_Verifications()) Print_EC3_Parameters(listing);
  if (Count_EC5_Verifications()) Print_EC5_Parameters(listing);
  if (Count_EC6_Verifications()) Print_EC6_Parameters(listing);
  if (Count_EC9_Verifications()) return Print_EC9_Parameters(listing);
  return 0;
}
