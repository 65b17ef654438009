// Texts that describe a verification type: in the editor's type view and
// in the descriptions of the new-verification sheets.
#include "nachweise/nchw_type_texts.h"

#include <algorithm>
#include <iterator>

#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_model.h"

const char* Nchw_Material_Text(int mask) {
  switch (mask) {
    case 1: return "Stahlbeton";
    case 2: return "Stahl";
    case 3: return "Stahlbeton und Stahl";
    case 4: return "Holz";
    case 5: return "Stahlbeton und Holz";
    case 6: return "Stahl und Holz";
    case 7: return "Stahlbeton, Stahl und Holz";
    case 8: return "benutzerdefinierte Materialien";
    case 16: return "Stahlbeton (Brückenbau)";
    case 32: return "Aluminium";
    default: return "alle Materialien";
  }
}

const char* Nchw_Type_Material_Text(Nchw_Type* t) {
  static const int known[] = {1, 2, 3, 4, 5, 6, 7, 8, 16, 32};
  if (std::find(std::begin(known), std::end(known), t->material_mask) == std::end(known)) t->material_mask = 63;
  return Nchw_Material_Text(t->material_mask);
}

const char* Nchw_Type_Limit_State_Text(Nchw_Type* t) {
  switch (t->limit_state_mask) {
    case 2: return "Gebrauchstauglichkeitsnachweis";
    case 1: return "Tragfähigkeitsnachweis";
    case 3: return "frei wählbar";
    default: t->limit_state_mask = 0; return "irelevant";
  }
}

const char* Nchw_Type_Comb_Type_Text(Nchw_Type* t) {
  switch (t->comb_type_mask) {
    case 1: return "selten";
    case 2: return "häufig";
    case 3: return "selten oder häufig";
    case 4: return "quasiständig";
    case 5: return "selten oder quasiständig";
    case 6: return "häufig oder quasiständig";
    case 8: return "nicht-häufig";
    default: t->comb_type_mask = 7; return "frei wählbar";
  }
}

const char* Nchw_Type_Rule_Text(const Nchw_Type* t) {
  switch (t->rule_mask) {
    case 1: return "DIN1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "charakteristisch";
    case 16: return "DIN 1072";
    case 32: return "Brückenbau";
    default: return "einstellbar";
  }
}

const char* Nchw_Type_Calc_Mode_Text(const Nchw_Type* t) {
  return t->calc_mode == 1   ? "lineare Schnittgrößenberechnung"
         : t->calc_mode == 2 ? "nichtlineare Schnittgrößenberechnung"
                             : "keine Angaben";
}

const char* Nchw_Type_Extr_Text(const Nchw_Type* t) {
  const int bit = 1 << nchw_editor_mode;
  if (!(t->extr_mask & bit)) return "Extremierungen nicht möglich";
  if (!(t->lkom_mask & bit)) return "Extremierungen erforderlich";
  return "Extremierungen erlaubt";
}

const char* Nchw_Type_Lkom_Text(const Nchw_Type* t) {
  const int bit = 1 << nchw_editor_mode;
  if (!(t->lkom_mask & bit)) return "Lastkollektive nicht möglich";
  if (!(t->extr_mask & bit)) return "Lastkollektive erforderlich";
  return "Lastkollektive erlaubt";
}
