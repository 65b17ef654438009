// Symbols of the verification editor's buttons: the command bar (32 x 25),
// the load-collective panel (arrows 14 x 19, commands 32 x 25, table modes
// 32 x 21) and the generation-rule panel (40 x 34). One-colour masks drawn
// at compile time; the tree's layered pictures are in nchw_editor.h.
#pragma once

struct Mono_Picture;

// The symbol of the control with this result code (bar and panel codes);
// an empty 32 x 25 mask for any other code.
const Mono_Picture* Get_Nchw_Button_Symbol(int code);
