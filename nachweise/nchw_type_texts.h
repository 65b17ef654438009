// Texts that describe a verification type: in the editor's type view and
// in the descriptions of the new-verification sheets. The functions taking
// a changeable type normalise codes they do not know (material 63,
// combination types 7, limit states 0).
#pragma once

struct Nchw_Type;

// By the material bits; "alle Materialien" for any code not listed.
const char* Nchw_Material_Text(int material_mask);
const char* Nchw_Type_Material_Text(Nchw_Type* type);
const char* Nchw_Type_Limit_State_Text(Nchw_Type* type);
const char* Nchw_Type_Comb_Type_Text(Nchw_Type* type);
const char* Nchw_Type_Rule_Text(const Nchw_Type* type);
const char* Nchw_Type_Calc_Mode_Text(const Nchw_Type* type);
// "Extremierungen nicht möglich" / "erforderlich" / "erlaubt" and the same
// for load collectives, by the masks' bits of the editor mode.
const char* Nchw_Type_Extr_Text(const Nchw_Type* type);
const char* Nchw_Type_Lkom_Text(const Nchw_Type* type);
