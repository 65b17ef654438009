#include "material/material_print.h"

#include <string>

#include "material/masonry_strength.h"
#include "platform/kav_oli.h"

namespace {

struct Cell {
  char text[32];
};

// A value of a column, "---" when it is not given.
Cell Strength_Cell(double value) {
  Cell c;
  if (value < 0.01)
    std::snprintf(c.text, sizeof c.text, "  --- ");
  else
    formatNumber(value, 0, 6, 0, 2, c.text, sizeof c.text);
  return c;
}

Cell Modulus_Cell(double value) {
  Cell c;
  if (value < 0.1)
    std::snprintf(c.text, sizeof c.text, "      --- ");
  else
    formatNumber(value, 0, 10, 0, 1, c.text, sizeof c.text);
  return c;
}

}  // namespace

void Print_Masonry_Material_Table(std::FILE* out, const Masonry_Material* m) {
  if (!out || !m) return;
  const bool annex = masonry_annex_record != nullptr;
  const bool flexural = m->f_xk1 > 0.001 || m->f_xk2 > 0.001;

  std::fprintf(out, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n");
  std::fprintf(out, "%s", annex ? "  SFK      MG    f╬\\k╬r    ┴    └╬\\M╬r     f╬\\d╬r       E╬\\M╬r     f╬\\bk╬r   f╬\\vk0╬r  f╬\\bt╬r  "
                                : "  SFK      MG    f╬\\k╬r    ┴    └╬\\M╬r     f╬\\d╬r       E╬\\M╬r     f╬\\bk╬r   f╬\\vk0╬r  f╬\\bz╬r  ");
  if (flexural) std::fprintf(out, " f╬\\xk1╬r  f╬\\xk2╬r ");
  std::fprintf(out, "\n");
  std::fprintf(out, "               MN/m²             MN/m²     MN/m²  MN/m² MN/m² MN/m² ");
  if (flexural) std::fprintf(out, "MN/m² MN/m² ");
  std::fprintf(out, "\n");
  std::fprintf(out, " %4s %8s%s%6.2lf%6.3lf%s%s ", m->sfk_name, m->mortar_group_name,
               Strength_Cell(m->f_k).text, m->zeta, m->gamma_m, Strength_Cell(m->f_d).text,
               Modulus_Cell(m->e_m).text);
  std::fprintf(out, "%s%s%s", Strength_Cell(m->f_bk).text, Strength_Cell(m->f_vk0).text,
               Strength_Cell(m->f_bt).text);
  if (flexural)
    std::fprintf(out, "%s%s", Strength_Cell(m->f_xk1).text, Strength_Cell(m->f_xk2).text);
  std::fprintf(out, "\n#END_OF_TEXT\n");

  OLI_setYPositionCM(out, 1, -0.5f);

  std::fprintf(out, "#SHOWTABLE\n0 0 %d\n", flexural ? 5 : 4);
  std::fprintf(out, "  SFK: Steinfestigkeitsklasse,  MG: Mörtelgruppe\n");
  std::fprintf(out, "  charakteristische Druckfestigkeit von Mauerwerk mit Mörtel f╬\\k╬r,  Abminderungsbeiwert ┴\n");
  std::fprintf(out, "  Materialsicherheit └╬\\M╬r = k╬\\0╬r%s└╬\\M0╬r,  Bemessungsdruckfestigkeit f╬\\d╬r = ┴%sf╬\\k╬r/└╬\\M╬r,  Elastizitätsmodul E╬\\M╬r\n",
               "╬/.╬r", "╬/.╬r");
  std::fprintf(out, "%s", annex ? "  normierte Mauersteindruckfestigkeit f╬\\bk╬r,  charakteristische Haftscherfestigkeit f╬\\vk0╬r,  rechnerische Steinzugfestigkeit f╬\\bt╬r\n"
                                : "  charakteristische Steindruckfestigkeit f╬\\bk╬r,  abgeminderte Haftscherfestigkeit f╬\\vk0╬r,  Steinzugfestigkeit f╬\\bz╬r\n");
  if (flexural)
    std::fprintf(out, "  charakteristische Biegezugfestigkeiten f╬\\xk1╬r parallel zur Lagerfuge, f╬\\xk2╬r senkrecht zur Lagerfuge\n");
  std::fprintf(out, "0 0 -1 -1\n");

  // Under the annex, how the compressive strength was found.
  if (annex && !m->free_parameters) {
    std::string notes;
    Compute_Masonry_Compressive_Strength(m->sfk_index, m->mortar_group_index, m->masonry_unit_kind,
                                         m->masonry_unit_form, m->catalogue_unit, 0, m->bonded,
                                         &notes, nullptr);
    if (m->f_k < 0.001 || !notes.empty()) std::fprintf(out, "%s", notes.c_str());
  }
  std::fprintf(out, "#END_OF_TEXT\n");
}
