// The verification editor's panels: what the data model calls of them.
// Until the panels are built nchw_panels_placeholder.cpp stands in.
#pragma once

struct Extr;

// Shows the extremization-rule panel for the rule (it becomes current).
void Show_Extr_Panel(Extr* extr);
