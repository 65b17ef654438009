#include "material/stbmat_print.h"

#include <cstring>

#include "material/concrete_classes.h"
#include "material/stbmat.h"
#include "platform/kav_oli.h"

namespace {

// Signs of the listing's symbol font.
const char* const kAlpha = "║";
const char* const kBeta = "╗";
const char* const kGamma = "└";
const char* const kSigma = "╠";
const char* const kEpsilon = "¥";
const char* const kRho = "╦";
const char* const kTauD = "Í╬\\d╬r";
const char* const kPerMille = "ë";
const char* const kGreaterEqual = "‗";

const char* const kTableStart = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n";
const char* const kEndOfText = "#END_OF_TEXT\n";
const char* const kLegendEnd = "0 0 -1 -1\n";

constexpr int kConcreteSlot = 8;

void begin_legend(std::FILE* out, int lines) {
  std::fputs(kEndOfText, out);
  OLI_setYPositionCM(out, 1, -0.5f);
  std::fprintf(out, "#SHOWTABLE\n0 0 %d\n", lines);
}

void print_note(std::FILE* out, const char* text) {
  OLI_setYPositionCM(out, 1, -0.6f);
  std::fputs("#SHOWTABLE\n0 0 1\n", out);
  std::fputs(text, out);
  std::fputs(kLegendEnd, out);
  std::fputs(kEndOfText, out);
}

const char* concrete_name(const Concrete_Class_Entry& c) {
  if (c.lightweight && c.class_index >= 5 && c.class_index <= 17) {
    if (const char* name = Get_Lightweight_Concrete_Class_Name(c.class_index)) return name;
  }
  return c.name;
}

void print_newer_concrete(std::FILE* out, const Concrete_Material_Set* set,
                          const Concrete_Class_Entry& c, int mean_values, int legends) {
  bool density_column = c.lightweight || c.class_index == CONCRETE_CLASS_FREE;
  bool oenorm = set->oenorm != 0;
  std::fputs(kTableStart, out);
  std::fputs("8.5\n", out);

  if (mean_values)
    std::fprintf(out, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r ",
                 kEpsilon, kEpsilon);
  else
    std::fprintf(out, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r ",
                 oenorm ? kTauD : "║ ", kEpsilon, kEpsilon);
  if (density_column) std::fprintf(out, "  %s╬\\c╬r ", kRho);
  std::fputs("    E╬\\cm╬r   f╬\\ctm╬r \n", out);

  if (mean_values)
    std::fprintf(out, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   ", kPerMille, kPerMille);
  else
    std::fprintf(out, "          MN/m╬/2╬r %s  %s     %s     -   ", oenorm ? "MN/m╬/2╬r" : " -   ",
                 kPerMille, kPerMille);
  if (density_column) std::fputs("kg/m╬/3╬r", out);
  std::fputs("  MN/m╬/2╬r  MN/m╬/2╬r\n", out);

  if (mean_values) {
    std::fprintf(out, "%-8.24s%6.1lf%6.1lf%6.2lf%6.2lf%s", concrete_name(c), c.f_ck, c.f_cm,
                 c.eps_c2, c.eps_c2u, Format_Concrete_Value(c.n));
  } else {
    double second = oenorm ? Get_Design_Shear_Stress(static_cast<unsigned>(c.class_index), c.f_ck)
                           : c.alpha;
    std::fprintf(out, "%-8.24s%6.1lf%6.3lf%6.2lf%6.2lf%s", concrete_name(c), c.f_ck, second, c.eps_c2,
                 c.eps_c2u, Format_Concrete_Value(c.n));
  }
  if (density_column) std::fprintf(out, "%5.0lf", c.density);
  std::fprintf(out, "%9.1lf%6.3lf\n", c.e_cm, c.f_ctm);

  if (!legends) return;
  begin_legend(out, oenorm ? 5 : 4);
  if (mean_values)
    std::fputs(" Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der "
               "Zylinderdruckfestigkeit f╬\\cm╬r\n",
               out);
  else
    std::fprintf(out, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n",
                 oenorm ? "" : "║╬\\c╬r ", kGamma);
  if (oenorm) std::fprintf(out, "  Rechenwert der Schubspannungen %s\n", kTauD);
  std::fprintf(out, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n",
               kEpsilon, kEpsilon);
  std::fprintf(out,
               " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für "
               "0%s%s╬\\c╬r>%s╬\\c2╬r  und  %s╬\\c╬r = f╬\\cd╬r für %s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n",
               kSigma, kEpsilon, kEpsilon, kGreaterEqual, kEpsilon, kEpsilon, kSigma, kEpsilon,
               kGreaterEqual, kEpsilon, kEpsilon);
  std::fputs(" Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r", out);
  if (density_column) std::fprintf(out, ", Rohdichte %s╬\\c╬r", kRho);
  std::fputs("\n", out);
  std::fputs(kLegendEnd, out);
}

void print_old_concrete(std::FILE* out, const Concrete_Class_Entry& c, int legends) {
  std::fputs(kTableStart, out);
  std::fputs("5.5\n", out);
  std::fprintf(out, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n", kBeta,
               kBeta, kEpsilon);
  std::fprintf(out, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n", kPerMille);
  std::fprintf(out, " %.24s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c.name, c.f_ck, c.f_cd, c.eps_c2, c.n,
               c.e_cm);
  if (!legends) return;
  begin_legend(out, 3);
  std::fprintf(out,
               "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit %s╬\\R╬r\n",
               kBeta, kBeta);
  std::fprintf(out,
               "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul "
               "E╬\\b╬r\n",
               kEpsilon);
  std::fprintf(out,
               "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für "
               "0%s%s╬\\b╬r>%s╬\\b1╬r  und  %s╬\\b╬r = %s╬\\R╬r für "
               "%s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n",
               kSigma, kBeta, kEpsilon, kEpsilon, kGreaterEqual, kEpsilon, kEpsilon, kSigma, kBeta,
               kEpsilon, kGreaterEqual, kEpsilon, kEpsilon);
  std::fputs(kLegendEnd, out);
}

void print_steel_row(std::FILE* out, const char* name, double f_y, double f_tk, double eps_su,
                     double e_s) {
  std::fprintf(out, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name, f_y, f_tk, eps_su, e_s);
}

// The second steel of the set, or null for a set of one steel.
const Steel_Class_Entry* second_steel(const Concrete_Material_Set* set) {
  return set->steel_count > 1 && set->steels ? &set->steels[1] : nullptr;
}

void print_newer_steels(std::FILE* out, const Concrete_Material_Set* set, int extra_steel_class,
                        int two_layers, int legends) {
  const Steel_Class_Entry& first = set->steels[0];
  const Steel_Class_Entry* second = second_steel(set);
  std::fprintf(out, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n", kEpsilon);
  std::fprintf(out, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n", kPerMille);

  char name[64];
  std::snprintf(name, sizeof name, "%.24s%s", first.name,
                two_layers && first.class_index == STEEL_CLASS_FREE ? " ╬T(unten)╬r" : "");
  print_steel_row(out, name, first.f_y, first.f_tk, first.eps_su, first.e_s);

  if (two_layers && second &&
      !(second->class_index == first.class_index && first.class_index != STEEL_CLASS_FREE)) {
    std::snprintf(name, sizeof name, "%.24s%s", second->name,
                  second->class_index == STEEL_CLASS_FREE ? " ╬T(oben)╬r " : "");
    print_steel_row(out, name, second->f_y, second->f_tk, second->eps_su, second->e_s);
  }

  if (extra_steel_class >= 0 && extra_steel_class < STEEL_CLASS_FREE &&
      extra_steel_class != first.class_index &&
      !(second && extra_steel_class == second->class_index)) {
    double f_yk = Get_Steel_Yield_Strength(extra_steel_class);
    double eps_uk = 5.0;
    double f_tk = Get_Steel_Tensile_Strength(extra_steel_class, f_yk, &eps_uk);
    print_steel_row(out, Get_Steel_Class_Name(extra_steel_class, 0), f_yk, f_tk, eps_uk,
                    Get_Steel_Modulus(extra_steel_class));
  }

  if (!legends) return;
  begin_legend(out, 3);
  std::fprintf(out, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n", kGamma);
  std::fprintf(out, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n", kGamma);
  std::fprintf(out, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n", kEpsilon);
  std::fputs(kLegendEnd, out);
}

void print_old_steels(std::FILE* out, const Concrete_Material_Set* set, int extra_steel_class,
                      int legends) {
  const Steel_Class_Entry& first = set->steels[0];
  const Steel_Class_Entry* second = second_steel(set);
  std::fprintf(out, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n", kBeta);
  std::fputs("               MN/m╬/2╬r   MN/m╬/2╬r\n", out);
  std::fprintf(out, "%-13.24s %6.1lf%9.1lf\n", first.name, first.f_yd, first.e_s);
  if (second) {
    if (second->class_index != first.class_index)
      std::fprintf(out, "%-13.24s %6.1lf%9.1lf\n", second->name, second->f_yd, second->e_s);
    if (extra_steel_class >= 0 && extra_steel_class <= 2 &&
        extra_steel_class != first.class_index && extra_steel_class != second->class_index)
      std::fprintf(out, "%-13s %6.1lf%9.1lf\n", Get_Steel_Class_Name(extra_steel_class, 0),
                   Get_Steel_Yield_Strength(extra_steel_class), 210000.0);
  }
  if (!legends) return;
  begin_legend(out, 2);
  std::fprintf(out, " Streckgrenze der Bewehrung %s╬\\S╬r\n", kBeta);
  std::fputs(" Elastizitätsmodul E╬\\s╬r\n", out);
  std::fputs(kLegendEnd, out);
}

}  // namespace

void Print_Concrete_Material_Tables(std::FILE* listing, const Concrete_Material_Set* set,
                                    int extra_steel_class, int two_layers, int mean_values,
                                    int legends, double left_margin, int right_margin) {
  if (!listing || !set) return;
  std::FILE* out = listing;
  bool newer = set->standard_code != 0;
  const Concrete_Class_Entry* concrete =
      set->concrete_count > 0 && set->concretes ? &set->concretes[0] : nullptr;
  const Steel_Class_Entry* steel = set->steel_count > 0 && set->steels ? &set->steels[0] : nullptr;
  bool concrete_block = concrete && concrete->class_index >= 0;
  bool steel_block = steel && steel->class_index >= 0;

  OLI_setMarginsChar(out, 1, static_cast<float>(left_margin), static_cast<float>(right_margin), 0,
                     static_cast<float>(right_margin));
  OLI_resetMaxMargin(out);
  OLI_reserveSpaceCM(out, 3.5f);
  if (!concrete_block && !steel_block) return;

  if (concrete_block) {
    OLI_storeYPosition(out, kConcreteSlot);
    if (newer)
      print_newer_concrete(out, set, *concrete, mean_values, legends);
    else
      print_old_concrete(out, *concrete, legends);
    std::fputs(kEndOfText, out);
    if (!steel_block) return;
    // the steel table stands beside the concrete table
    OLI_restoreYPosition(out, kConcreteSlot);
    OLI_setMarginsChar(out, 0x80001, 1.5f, 7, 0, 7);
  }

  std::fputs(kTableStart, out);
  std::fputs("12.5\n", out);
  if (newer)
    print_newer_steels(out, set, extra_steel_class, two_layers, legends);
  else
    print_old_steels(out, set, extra_steel_class, legends);
  std::fputs(kEndOfText, out);

  if (concrete_block) {
    OLI_setMarginsChar(out, 1, static_cast<float>(left_margin), static_cast<float>(right_margin),
                       0, static_cast<float>(right_margin));
    OLI_setYPositionCM(out, 4, 0.0f);
  }

  const Steel_Class_Entry* second = second_steel(set);
  auto has_class = [&](int k) {
    return steel->class_index == k || (second && second->class_index == k);
  };
  if (has_class(STEEL_CLASS_GLASS_FIBRE))
    print_note(out,
               " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile "
               "GmbH (Zulassung Z-1.6-238 vom 8.7.2019)\n");
  if (has_class(STEEL_CLASS_LATTICE_GIRDER) || extra_steel_class == STEEL_CLASS_LATTICE_GIRDER)
    print_note(out,
               " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere "
               "Informationen s. Handbuch)\n");
}
