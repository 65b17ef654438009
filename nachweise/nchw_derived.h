// Derived data of the verifications: the automatic extremization rules, the
// rows of standard rules, the collectives of generation rules and the
// object selections, rebuilt after a change of the actions.
#pragma once

struct Nchw;

// True when the verification gets automatic rules (Eurocode ultimate limit
// state, linear analysis, automatic rules wanted).
bool Needs_Automatic_Extr(const Nchw* nchw);
// Replaces the verification's standard rules by the automatic ones.
void Build_Automatic_Extr(Nchw* nchw);
// Brings every verification up to date with the work lists; 1 when derived
// data changed, 0 otherwise (also with no load cases, when nothing is done).
int Update_Nchw_Derived_Data(void);
// Before the calculation input or the printout: the annex's factors and the
// derived data as Copy_Nad_Psi_Factors brings them, except that the
// generation rules are left to the output, which runs each of them once
// (Run_Stored_Lkom_Gen_Rule) and stores it as the refresh would.
void Prepare_Nchw_Output(void);
