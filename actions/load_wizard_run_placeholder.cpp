// PLACEHOLDER of the wizard's dialog until it is built: no scheme can be
// chosen, so the wizard shows nothing and returns at once (as it does when
// no scheme is enabled). Delete this file with the wizard's arrival.
#include "actions/load_wizard.h"

void Run_Load_Structuring_Wizard(void) {}
