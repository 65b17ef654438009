// The sheet "Allgemeine Nachweiseinstellungen": the settings that apply to
// all verifications (automatic extremization rules, snow, timber service
// class, DIN 18800 principle, DIN 1045-1 and DIN 1052:2008 factors with the
// deflection limits, the DIN 1055-100 gamma(G) pair). The host chooses the
// sections through settings_flags; each can be folded open or shut. The
// sheet edits copies: OK stores them and brings the derived data up to
// date, cancel stores nothing.
#pragma once

// Nothing when settings_flags is 0.
void Edit_Nchw_Global_Settings(void);

// The fold states of the seven sections (automatic rules, snow, service
// class, DIN 18800, DIN 1045-1, DIN 1052:2008, DIN 1055-100), kept for the
// run: 1 open. Reset puts back the start (three open, four shut).
extern int nchw_settings_open[7];
void Reset_Nchw_Settings_Folds(void);
