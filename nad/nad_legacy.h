// The legacy national-annex store "NADs-EC2.DEF" and its one-time migration
// into the folder NADS, and the verification counts per Eurocode.
//
// PLACEHOLDER: only the migration entry exists, and it does nothing yet
// (nad_legacy_placeholder.cpp).
#pragma once

// Migrates the legacy store once; 0 when there was nothing to do.
int Safeguard_Proper_Version(void);
