// The application catalogue and the rule filter of the national-annex
// pages and print-outs.
//
// Every folder directly inside %EXEC% may hold definition files APP<nnnn>.DEF
// (nnnn = the application's number). A file's "#NADS" entry says which row
// groups of which Eurocode that application wants to see:
//   "#NADS n", n > 0    the Eurocodes of mask n, no rule strings
//   "#NADS n", n < 0    ten tokens follow, one per Eurocode 0..9; a token of
//                       two or more characters (or "1") is that Eurocode's
//                       rule string, its character j '0' hides row group j
// "#NAME" and "#SERVICE" carry quoted texts; "#GROUP" skips one line and
// carries a quoted text that replaces the service text.
#pragma once

constexpr int APPLICATION_CATALOGUE_SIZE = 300;
constexpr int APPLICATION_TEXT_LENGTH = 54;  // name and service text
constexpr int APPLICATION_TOKEN_LENGTH = 99;

struct Application_Entry {
  char* app_name;         // upper case
  char* service_text;
  char* rule_strings[10];  // by Eurocode number; null = no rule string
  int eurocode_mask;
  int app_number;  // > 0
  int has_rules;   // 1: from a rule list ("#NADS" negative)
};

struct Application_Catalogue {
  Application_Entry entries[APPLICATION_CATALOGUE_SIZE];
  int count;
  int loaded;  // once-flag of a complete read
};

// Filter state (one of each per process).
extern int chosen_entry;       // index of the current application's entry (0 when none)
extern int filter_on;          // 1 when the current application has an entry
extern int cached_app_number;  // -1 until asked, then Get_Current_Application's answer
// 1 when the current application has no entry (no filter), 0 when it has one
// (and before the first answer). Read by the EC2, EC3 and EC5 pages.
extern int nad_no_filter;

// Reads every definition file once per run and returns Get_Current_Application;
// later calls return 0 at once. EXEC unset: tried again next time. EXEC
// without any folder in it: remembered, not searched again during the run.
int Read_Application_Catalogue(void);
// The current application's number when the catalogue has an entry for it, else 0.
int Get_Current_Application(void);
// 1 when row group j of Eurocode k is shown (see the file comment).
int Is_NAD_Rule_Shown(unsigned int eurocode, int position);
// Rules in effect: 1 with the filter off, else the chosen entry's has_rules.
// filter_on_out (optional) receives whether the filter is on.
int Get_NAD_Filter_State(int* filter_on_out = nullptr);

const Application_Catalogue* Get_Application_Catalogue(void);
// Frees the catalogue and clears the filter state (a new run; for tests).
void Reset_Application_Catalogue(void);
