// One-colour pictures of the verification editor's dialogs: the picture
// buttons of the user-defined rule and collective dialogs, the marks of
// the type chooser's tree, the name-copy triangle, the overview button of
// the take-over sheet and the three small tree pictures of the generation
// dialog's item windows.
#pragma once

struct Mono_Picture;
struct Mask_Bitmap;
struct Tree_Image;

// Picture buttons of the user-defined dialogs: reset to standard (32 x 25),
// break (40 x 25), help (40 x 25), generate the table (64 x 25).
const Mono_Picture* Udef_Reset_Picture(void);
const Mono_Picture* Udef_Break_Picture(void);
const Mono_Picture* Udef_Help_Picture(void);
const Mono_Picture* Udef_Generate_Picture(void);

// The type chooser: a 9 x 9 filled circle, 10 x 10 boxes with a minus (an
// open group) and a plus (a closed group).
const Mask_Bitmap* Type_Tree_Circle(void);
const Mask_Bitmap* Type_Tree_Minus(void);
const Mask_Bitmap* Type_Tree_Plus(void);
// The 29 x 11 downward triangle on the button that copies a type's name.
const Mono_Picture* Copy_Name_Triangle(void);

// The take-over sheet's button that shows the generated collectives.
const Mono_Picture* Overview_Button_Picture(void);

// Small pictures of the generation dialog's entries (16 x 14), with their
// colours resolved on first use.
const Tree_Image* Gen_Load_Case_Image(void);
const Tree_Image* Gen_Imperfection_Image(void);
const Tree_Image* Gen_Grouping_Image(void);
