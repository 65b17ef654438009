// The verification editor's panels: what the data model calls of them.
// Until the panels are built nchw_panels_placeholder.cpp stands in.
#pragma once

struct Nchw;
struct Extr;
struct Lkom;
struct Lkom_Gen_Rule;

// Shows the extremization-rule panel for the rule (it becomes current).
void Show_Extr_Panel(Extr* extr);
// Shows the panel of the verification, collective or generation rule (it
// becomes current).
void Show_Nchw_Panel(Nchw* nchw);
void Show_Lkom_Panel(Lkom* lkom);
void Show_Gen_Rule_Panel(Lkom_Gen_Rule* rule);
