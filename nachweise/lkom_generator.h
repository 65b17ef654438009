// The load-collective generator: what the data model and the factor
// selection use of it. Until it is built lkom_generator_placeholder.cpp
// stands in.
#pragma once

// The generator's copy of the calculation mode of the current verification
// type; 2 (nonlinear) lets imperfections take part.
extern int gen_calc_mode;

// Runs the generator for the loaded rule, keeping the selected flags of the
// action work list.
void Regenerate_Lkoms_Keep_Selection(void);
// Drops the collectives of the last run.
void Reset_Generation_State(void);
// The four load-collective count limits (each output may be null).
void Set_Lkom_Count_Limits(int first, int generation, int second, int third);
void Get_Lkom_Count_Limits(int* first, int* generation, int* second, int* third);
