// What the store could not read, keep or use of the national-annex data in
// this run, said in German: the user's store (the folder NADS and the
// migration of the legacy sets), the active set's file, and partial factors
// of the active set that no design may use. Each kind holds its latest text.
// In a run without a screen every new text goes to standard error as it
// arises; the calculation writes them into its error table and designs no
// wall by EN 1996 while there is one (Get_NAD_Design_Faults).
#pragma once

enum NAD_Fault_Kind {
  NAD_FAULT_USER_STORE,   // the user's store cannot be used or made
  NAD_FAULT_CATALOGUE,    // a user set that is there cannot be listed
  NAD_FAULT_ACTIVE_SET,   // the active set's file was not read whole
  NAD_FAULT_EC6_FACTORS,  // a gamma_M of masonry of the active set below 1.0
  NAD_FAULT_KINDS
};

// The fault's text (no final stop), or null / empty to clear it.
void Set_NAD_Fault(int kind, const char* text);
// Printf form of Set_NAD_Fault.
void Set_NAD_Fault_Text(int kind, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The fault of that kind, or null.
const char* Get_NAD_Fault(int kind);
// 1: a new text goes to standard error at once (quiet mode of the store).
void Set_NAD_Fault_Reporting(int on);
void Clear_NAD_Faults(void);
