/*
 * Turns a masonry options record into German listing text on an open stream: the material, the
 * safety factors, the check options, the selected checks and a gamma_M table. The functions that
 * take a record only read it, and a null stream or record prints nothing. What appears depends on
 * the record together with two outside settings fetched on each call: the running application's
 * number and the active EN 1996 annex, where a null annex stands for DIN 1053-100. The print
 * functions return 0 on every path, so the result does not tell whether text was written. Nothing
 * is kept between calls, and the order of the statements is the order of the lines in the listing.
 */
#include "model/options_print.h"

#include <cmath>

#include "material/masonry_material.h"
#include "material/unit_catalogue.h"
#include "model/mwbemop.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"
#include "platform/kav_env.h"

namespace {

using Options = Masonry_Design_Options;

// The multiplication dot of the listing.
const char* const kDot = "╬/.╬r";

// The annex part for EN 1996; none for DIN 1053-100.
const EC6_Parameters* Annex_Of(int norm_id) { return norm_id == 22 ? Get_NAD_EC6_Parameters() : nullptr; }

// Design situation of a safety-factor choice; 3 and above are user-defined,
// as the material library reads them.
const char* Situation_Text(int choice) {
  // The order must match safety_factor_choice 0 to 2. The words are set directly before
  // "Einwirkungen", which is why they carry adjective endings or a hyphen.
  static const char* const texts[] = {"normale", "außergewöhnliche", "Erdbeben-"};
  if (choice >= 0 && choice < 3) return texts[choice];
  // A negative choice gives the question marks. The user-defined text is not printed by
  // Print_Masonry_Safety_Factors, which shows the numbers for choices from 3 up.
  return choice >= 3 ? "benutzerdefinierte" : "???";
}

// Gives the prefix for the "%svermörtelt" formats: flag 1 makes "unvermörtelt", flag 0 leaves
// "vermörtelt".
const char* Joints_Argument(const Options* o) { return o->head_joints_unmortared ? "un" : ""; }

// Writes a complete line in application 94 and nothing in the others, so callers need no test of
// their own.
void Density_Line(std::FILE* out, const Options* o, int app) {
  if (app == 94) std::fprintf(out, " Steinrohdichteklasse %s\n", Get_Density_Class_Name(o->density_class));
}

// Ends the line that the caller left open after the mortar name; without this call the next text
// would run on in the same line.
void Joint_Text(std::FILE* out, const Options* o) {
  std::fprintf(out, " (Stoßfugen %svermörtelt)", Joints_Argument(o));
  std::fprintf(out, "\n");
}

// Lists the strengths held as numbers in the record. f_k is printed even when it is 0; the other
// values default to 0, meaning not given, and are dropped up to their threshold. An f_bk of 0
// leaves no line, while 12.5 prints as 12.50.
void Value_Block(std::FILE* out, const Options* o, const EC6_Parameters* annex) {
  std::fprintf(out, " Mauerwerksdruckfestigkeit f╬\\k╬r = %.2lf MN/m²\n", o->f_k);
  if (o->e_modulus > 1) std::fprintf(out, " Elastizitätsmodul E╬\\M╬r = %.2lf MN/m²\n", o->e_modulus);
  if (o->f_bk > 0.01) std::fprintf(out, " Steindruckfestigkeit f╬\\bk╬r = %.2lf MN/m²\n", o->f_bk);
  if (o->f_bz > 0.01) std::fprintf(out, " Steinzugfestigkeit f╬\\bz╬r = %.2lf MN/m²\n", o->f_bz);
  if (o->f_vk0 > 0.01) std::fprintf(out, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf MN/m²\n", o->f_vk0);
  if (o->check_flexural_tension) {
    // Without an annex, or under a variant other than 0, the listing announces both flexural
    // strengths as calculated and ignores f_xk1 and f_xk2. Only variant 0 shows the entered
    // values.
    if (!annex || annex->variant != 0) {
      std::fprintf(out, " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r wird berechnet\n");
      std::fprintf(out, " Biegefestigkeit (senkr. Bruchebene) f╬\\xk2╬r wird berechnet\n");
    } else {
      if (o->f_xk1 > 0.01)
        std::fprintf(out, " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r = %.2lf MN/m²\n", o->f_xk1);
      if (o->f_xk2 > 0.01)
        std::fprintf(out, " Biegefestigkeit (senkr. Bruchebene) f╬\\xk2╬r = %.2lf MN/m²\n", o->f_xk2);
    }
  }
  // The joints get a line of their own because no mortar line precedes them in this block.
  std::fprintf(out, " Stoßfugen %svermörtelt\n", Joints_Argument(o));
}

// Check options, group by group (see Print_Masonry_Check_Options).
struct Check_Context {
  // The stream and the record are borrowed for one call. Collecting the settings once makes all
  // groups decide on the same application and annex.
  std::FILE* out;
  const Options* o;
  // Needed besides variant1 because the gable-wall line applies to EN 1996 under every annex
  // variant.
  int norm_id;
  int app;
  bool variant1;  // EN 1996 under the German annex
  // True for element type 0. The partial-area, basement and wind groups print nothing for other
  // elements.
  bool wall;
};

// Shows the unit size only when a selected check calls for it, and which checks count depends on
// annex, application and element. With only the shear check on under variant1, a wall in
// application 101 gets the block, but a pillar, or a wall in application 94, does not.
void Unit_Dimensions(const Check_Context& c) {
  const Options* o = c.o;
  bool shown;
  // Outside variant1 flexural tension alone counts, and application 56 never shows the block.
  if (!c.variant1)
    shown = o->check_flexural_tension && c.app != 56;
  else if (c.app == 56)
    shown = o->check_buckling;
  else if (c.wall && c.app != 94)
    shown = o->check_flexural_tension || o->check_shear || o->check_buckling;
  else
    shown = o->check_flexural_tension || o->check_buckling;
  if (!shown) return;
  std::fprintf(c.out, " Steinabmessungen:\n");
  std::fprintf(c.out, "  Länge l╬\\St╬r = %.0lf mm\n", o->masonry_unit_length);
  std::fprintf(c.out, "  Höhe h╬\\St╬r = %.0lf mm\n", o->masonry_unit_height);
  std::fprintf(c.out, "  Überbindemaß ü╬\\St╬r = %.0lf mm\n", o->overlap);
}

void Buckling_Group(const Check_Context& c) {
  const Options* o = c.o;
  if (!o->check_buckling) return;
  // These two flags repeat the conditions of the lines below, so that the heading never stands
  // without a line under it. A new line in this group must be added to the heading's condition as
  // well.
  const bool length_line = o->buckling_value > 0.001 || o->slab_full_bearing;
  const bool creep_lines = o->creep_coefficient > 0.001;
  if (c.app == 101 && (length_line || creep_lines)) std::fprintf(c.out, " ╬HKnicknachweis:\n");
  // An entered value takes precedence over the full-bearing slab. 0.75 is printed as the factor
  // 0.750 when buckling_as_factor is set, otherwise as the length 0.750 times the wall height.
  if (o->buckling_value > 0.001) {
    if (o->buckling_as_factor)
      std::fprintf(c.out, " Knicklängenbeiwert ╗ = %.3lf\n", o->buckling_value);
    else
      std::fprintf(c.out, " Knicklänge h╬\\k╬r = %.3lf%sh╬\\w╬r\n", o->buckling_value, kDot);
  } else if (o->slab_full_bearing) {
    std::fprintf(c.out, " flächig aufgelagerte Massivdecke\n");
  }
  // The default creep coefficient of -1 means no creep and also suppresses the limit slenderness,
  // which is listed only together with it.
  if (creep_lines) {
    std::fprintf(c.out, " Endkriechzahl ┌╬\\ý╬r = %.3lf\n", o->creep_coefficient);
    std::fprintf(c.out, " Grenzschlankheit ┼╬\\c╬r = %.0lf\n", o->limit_slenderness);
  }
}

// Application 101 gets just the heading and the pressure factor; the others get the plate geometry
// instead of a heading. The heading therefore tests the same pressure factor as the last line.
void Partial_Area_Group(const Check_Context& c) {
  const Options* o = c.o;
  if (!c.wall || !o->check_partial_area) return;
  if (c.app == 101 && o->pressure_factor > 0.001) std::fprintf(c.out, " ╬HTeilflächenpressung:\n");
  if (c.app != 101 && o->plate_length > 0.001 && o->plate_width > 0.001) {
    std::fprintf(c.out, " Lagerplatte:\n");
    // The plate fields are held in cm but listed in mixed units: a length of 25 prints as 250.0 mm
    // and an edge distance of 150 as 1.500 m, while the eccentricity stays in cm.
    std::fprintf(c.out, "  Länge l╬\\1╬r = %.1lf mm\n", o->plate_length * 10);
    std::fprintf(c.out, "  Breite d╬\\1╬r = %.1lf mm\n", o->plate_width * 10);
    std::fprintf(c.out, "  Ausmitte e╬\\1╬r = %.2lf cm\n", o->plate_eccentricity);
    std::fprintf(c.out, "  Abstand des Lagerplattenrands\n");
    std::fprintf(c.out, "    vom Wandende a╬\\1╬r = %.3lf m\n", o->plate_edge_distance * 0.01);
  }
  if (c.app != 101 && c.norm_id == 22 && o->gable_wall) std::fprintf(c.out, " Giebelwand mit ║ < 60°\n");
  if (o->pressure_factor > 0.001) std::fprintf(c.out, " Pressungsfaktor ║ = %.3lf\n", o->pressure_factor);
}

// Application 101 can get only the element-masonry line here, as the other lines exclude it.
void Shear_Group(const Check_Context& c) {
  const Options* o = c.o;
  if (!o->check_shear) return;
  if (c.variant1 && o->element_masonry) std::fprintf(c.out, " Elementmauerwerk\n");
  if (c.app != 101 && o->ignore_fvk0_in_shear) {
    std::fprintf(c.out, " Haftscherfestigkeit f╬\\vk0╬r im");
    // Application 100 breaks the sentence over two lines; the others keep it on one.
    if (c.app == 100) std::fprintf(c.out, "\n ");
    std::fprintf(c.out, " Schubnachweis nicht ansetzen\n");
  }
  // A negative value is the mark for a shear wall under wind, default -1. Positive values are a
  // coefficient, which Print_Masonry_Check_Selection prints.
  if (c.app != 101 && c.wall && o->shear_wall_under_wind < -0.001)
    std::fprintf(c.out, " Wandscheibe unter Windbelastung\n");
}

void Basement_Group(const Check_Context& c) {
  const Options* o = c.o;
  // Written as a negated comparison so that a backfill weight that is not a number also ends the
  // group. Past this point the weight line is always printed, so the heading is never left alone.
  if (!c.wall || !o->check_basement_wall || !(o->backfill_weight > 0.001)) return;
  if (c.app == 101) std::fprintf(c.out, " ╬HGrenzlastnachweis:\n");
  if (o->fill_height > 0.001) std::fprintf(c.out, " Anschüttunghöhe h╬\\A╬r = %.3lf m\n", o->fill_height);
  std::fprintf(c.out, " Anschüttwichte └╬\\A╬r = %.1lf kg/m╬/3╬r\n", o->backfill_weight);
  if (c.variant1) std::fprintf(c.out, " Erddruckbeiwert k╬\\gh╬r = %.2lf\n", o->k_gh);
}

// Same pattern as the basement group: without a wind load above the threshold even a selected
// check leaves no text. The bearing depth is optional, 0 meaning not given.
void Wind_Group(const Check_Context& c) {
  const Options* o = c.o;
  if (!c.wall || !o->check_wind_minimum_load || !(o->wind_load > 0.001)) return;
  if (c.app == 101) std::fprintf(c.out, " ╬HNachweis der Mindestauflast:\n");
  std::fprintf(c.out, " Windeinwirkung q╬\\w,Ed╬r = %.2lf kN/m²\n", o->wind_load);
  if (o->slab_bearing_depth > 0.001)
    std::fprintf(c.out, " Deckenauflagertiefe a = %.1lf cm\n", o->slab_bearing_depth);
}

// Writes the control section for application 101 only, and first works out whether there is a
// setting worth a heading. A line added below that should be able to open the section by itself
// needs its condition in the flags here too.
void Calculation_Control_Group(const Check_Context& c) {
  const Options* o = c.o;
  if (c.app != 101) return;
  // The node settings are listed only when compression, buckling or the eccentricity limit is
  // checked.
  const bool node_block =
      (o->check_compression || o->check_buckling || o->check_eccentricity_limit) && o->node_moments <= 1;
  // Choosing the more exact or the simplified method does not open the section by itself. Hinged
  // slabs and the clamped foot count only with the more exact method, as in the lines they
  // announce.
  const bool node_reason =
      node_block && (o->half_live_load_as_permanent || o->permanent_always_unfavourable ||
                     o->centre_slab_bearing > 0 || o->no_vertical_slab_transfer || o->keep_node_moments ||
                     (o->node_moments == 0 && (o->hinged_slab_outside > 0 || o->foot_clamped > 0)));
  // With the defaults plus wind_restraint_top = 20 this becomes true through the wind term. The
  // section then holds the heading, the line on the more exact node moments, since node_block is
  // true, and the restraint line with 20% and 0%.
  const bool written = node_reason || o->variable_always_unfavourable || o->without_partial_factors ||
                       o->partial_slab_bearing > 0.01 || o->insulation_strip_eccentricity > 0.01 ||
                       std::fabs(o->foot_eccentricity) > 0.01 || std::fabs(o->head_load_share_at_foot) > 0.01 ||
                       o->wind_restraint_top > 0 || o->wind_restraint_bottom > 0;
  if (!written) return;
  std::FILE* out = c.out;
  std::fprintf(out, " ╬HBerechnungssteuerung:\n");
  if (o->calculation_direction == 1) std::fprintf(out, " Berechnung nur senkrecht zur Wandebene\n");
  if (o->calculation_direction == 2) std::fprintf(out, " Berechnung nur parallel zur Wandebene\n");
  if (node_block) {
    if (o->node_moments == 0) std::fprintf(out, " Genauere Berechnung der Knotenmomente\n");
    if (o->node_moments == 1) std::fprintf(out, " Vereinfachte Berechnung der Knotenmomente (5%%-Regel)\n");
    if (o->half_live_load_as_permanent) std::fprintf(out, " Wand-Decken-Knoten: halbe Nutzlast wie ständige Last\n");
    if (o->permanent_always_unfavourable)
      std::fprintf(out, " Wand-Decken-Knoten: ständige Last stets belastend (└╬\\G,inf╬r= └╬\\G,sup╬r)\n");
    // The value 1 means top and bottom and gets no suffix; 2 and 3 name the single side.
    if (o->centre_slab_bearing > 0) {
      std::fprintf(out, " Wand-Decken-Knoten: zentrierte Deckenauflagerung");
      if (o->centre_slab_bearing == 2) std::fprintf(out, " (oben)");
      if (o->centre_slab_bearing == 3) std::fprintf(out, " (unten)");
      std::fprintf(out, "\n");
    }
    if (o->no_vertical_slab_transfer)
      std::fprintf(out, " Wand-Decken-Knoten: kein vertikaler Abtrag der Deckenlasten\n");
    // Coded like the centred bearing: 1 is both sides and has no suffix, 2 is left, 3 is right.
    if (o->node_moments == 0 && o->hinged_slab_outside > 0) {
      std::fprintf(out, " Wand-Decken-Knoten: außen gelenkig gelagerte Decken");
      if (o->hinged_slab_outside == 2) std::fprintf(out, " (links)");
      if (o->hinged_slab_outside == 3) std::fprintf(out, " (rechts)");
      std::fprintf(out, "\n");
    }
    if (o->node_moments == 0 && o->foot_clamped != 0)
      std::fprintf(out, " Wand-Decken-Knoten: Wandfuß im Ergeschoss eingespannt\n");
    if (o->keep_node_moments) std::fprintf(out, " Wand-Decken-Knoten: Knotenmomente nicht reduzieren\n");
  }
  if (o->variable_always_unfavourable)
    std::fprintf(out, " Bemessung: veränderliche Last stets belastend (└╬\\Q╬r > 0)\n");
  if (o->without_partial_factors) std::fprintf(out, " Einwirkungskombinationen ohne Teilsicherheitsbeiwerte\n");
  if (o->partial_slab_bearing > 0.01)
    std::fprintf(out, " Deckenplatten mit a = %.1lf cm nur teilweise aufgelagert\n", o->partial_slab_bearing);
  if (o->insulation_strip_eccentricity > 0.01)
    std::fprintf(out, " Außenwand: Dämmstreifen wandinnenseitig mit e╬\\d╬r = %.1lf cm\n",
                 o->insulation_strip_eccentricity);
  // The absolute value lets an eccentricity to either side through, and the line prints it with
  // its sign.
  if (std::fabs(o->foot_eccentricity) > 0.01)
    std::fprintf(out, " Wandfuß um e╬\\f╬r = %.1lf cm exzentrisch gelagert\n", o->foot_eccentricity);
  // The share is held as a fraction, so 0.25 prints as 25%.
  if (std::fabs(o->head_load_share_at_foot) > 0.01)
    std::fprintf(out, " Wandkopflasten: Exzentrische Lasten wirken zu %.0lf%% auch am Wandfuß\n",
                 o->head_load_share_at_foot * 100);
  // One restraint above 0 is enough to print both percentages.
  if (o->wind_restraint_top > 0 || o->wind_restraint_bottom > 0)
    std::fprintf(out, " Windlastumlagerung w╬\\y╬r: Einspannung oben %d%%, unten %d%%\n", o->wind_restraint_top,
                 o->wind_restraint_bottom);
}

}  // namespace

// Chooses one of three layouts, each ending in its own return: free strength values, a unit
// described by its classes, or a row of the catalogue. Free parameters are tested first and so
// override a chosen catalogue unit.
int Print_Masonry_Material(std::FILE* out, const Options* o, int norm_id) {
  if (!out || !o) return 0;
  const EC6_Parameters* annex = Annex_Of(norm_id);
  const int app = CurOb_Application_Number();

  if (o->free_parameters) {
    Density_Line(out, o, app);
    Value_Block(out, o, annex);
    return 0;
  }
  // A negative index means no catalogue row, so this branch has to return before the lookup below
  // uses the index.
  if (o->catalogue_unit < 0) {
    std::fprintf(out, " Mauerwerk aus %s (%s)", Get_Masonry_Unit_Kind_Name(o->masonry_unit_kind),
                 Get_Masonry_Unit_Form_Name(o->masonry_unit_form));
    if (o->bonded_masonry) std::fprintf(out, ", Verbandsmwk.");
    std::fprintf(out, "\n");
    std::fprintf(out, " Steinfestigkeitsklasse %s", Get_Strength_Class_Name(o->strength_class));
    // The unit group is a term of EN 1996 and is left out when there is no annex.
    if (annex) std::fprintf(out, ", Mauersteingruppe %d", o->masonry_unit_group);
    std::fprintf(out, "\n");
    std::fprintf(out, " Mörtelgruppe %s", Get_Mortar_Group_Name(o->mortar_group));
    Joint_Text(out, o);
    Density_Line(out, o, app);
    return 0;
  }

  // The index counts within the catalogue of the given kind, so the two fields must fit together;
  // the row is read at once.
  const Masonry_Unit_Row* row = Get_Masonry_Unit(o->masonry_unit_kind, o->catalogue_unit);
  std::fprintf(out, " %s (%s)", row->abbreviation, Get_Masonry_Unit_Form_Name(o->masonry_unit_form));
  std::fprintf(out, "  SFK %s", Get_Strength_Class_Name(o->strength_class));
  if (annex) std::fprintf(out, "  Gruppe %d", o->masonry_unit_group);
  if (o->bonded_masonry) std::fprintf(out, "  Verbandsmwk.");
  std::fprintf(out, "\n");
  std::fprintf(out, " ╬S%s\n", row->name);
  // Units with an approval list the record's strength values in place of a mortar line.
  // Value_Block also writes the joints, so Joint_Text is not called here.
  if (row->approved) {
    std::fprintf(out, " Mauerwerk nach allg. bauaufsichtlicher Zulassung:");
    std::fprintf(out, "\n");
    Density_Line(out, o, app);
    Value_Block(out, o, annex);
    return 0;
  }
  // Relies on the order of the mortar groups: those before DM are normal mortars, those after it
  // (LM21, LM36) lightweight ones. Reordering the groups would give wrong names here.
  if (o->mortar_group == MORTAR_DM)
    std::fprintf(out, " Dünnbettmörtel");
  else if (o->mortar_group > MORTAR_DM)
    std::fprintf(out, " Leichtmauermörtel %s", Get_Mortar_Group_Name(o->mortar_group));
  else
    std::fprintf(out, " Normalmauermörtel %s", Get_Mortar_Group_Name(o->mortar_group));
  Joint_Text(out, o);
  Density_Line(out, o, app);
  return 0;
}

// Prints numbers only for user-defined factors; for the fixed situations it names the situation
// instead.
int Print_Masonry_Safety_Factors(std::FILE* out, const Options* o, int norm_id) {
  if (!out || !o) return 0;
  const EC6_Parameters* annex = Annex_Of(norm_id);
  const bool user_defined = o->safety_factor_choice >= 3;
  const char* situation = Situation_Text(o->safety_factor_choice);

  // Annex variant 0 works with a single gamma_M, so the reduction factor and k0 are skipped by the
  // early return.
  if (annex && annex->variant == 0) {
    if (user_defined)
      std::fprintf(out, " Sicherheitsbeiwert └╬\\M╬r = %.2lf\n", o->gamma_m);
    else
      std::fprintf(out, " Sicherheitsbeiwert └╬\\M╬r für %s Einwirkungen\n", situation);
    return 0;
  }
  if (user_defined) {
    std::fprintf(out, " Sicherheitsbeiwert (Grundwert) └╬\\M0╬r = %.2lf\n", o->gamma_m);
    std::fprintf(out, " Abminderungsbeiwert ┴ = %.2lf\n", o->zeta);
  } else {
    std::fprintf(out, " Sicherheitsbeiwert └╬\\M0╬r für %s Einwirkungen\n", situation);
    std::fprintf(out, " Abminderungsbeiwert ┴ für %s Einwirkungen\n", situation);
  }
  // k0 is listed for DIN 1053-100 only. Below 0.001 it is left to the norm, 1.25 is printed as a
  // value, and 1 brings no line because it increases nothing.
  if (!annex) {
    if (o->k0 < 0.001)
      std::fprintf(out, " Erhöhungsfaktor bei kurzen Wänden k╬\\0╬r nach Norm\n");
    else if (o->k0 > 1.001)
      std::fprintf(out, " Erhöhungsfaktor bei kurzen Wänden k╬\\0╬r = %.2lf\n", o->k0);
  }
  return 0;
}

// Gathers the settings once and runs the groups in listing order. Each group decides for itself
// whether it prints, so unselected checks vanish without a test here.
int Print_Masonry_Check_Options(std::FILE* out, const Options* o, int norm_id, int element_type) {
  if (!out || !o) return 0;
  const EC6_Parameters* annex = Annex_Of(norm_id);
  // variant1 is false both without an annex and under variant 0, so the groups treat these two
  // cases alike except where they look at norm_id.
  Check_Context c{out, o, norm_id, CurOb_Application_Number(), annex && annex->variant != 0, element_type == 0};

  Unit_Dimensions(c);
  if (c.app != 101 && o->oblique_bending && (o->check_compression || o->check_buckling))
    std::fprintf(out, " schiefe Biegung berücksichtigen\n");
  Buckling_Group(c);
  Partial_Area_Group(c);
  Shear_Group(c);
  Basement_Group(c);
  Wind_Group(c);
  Calculation_Control_Group(c);
  return 0;
}

// Writes one framed text block for the group of checks that kind names: 31, 32 and 34 for DIN
// 1053-100, 41, 42 and 44 for EN 1996. The norm follows from kind, not from a norm id. With
// checks_enabled off not even the frame is written; an unknown kind gives an empty frame.
int Print_Masonry_Check_Selection(std::FILE* out, const void*, const Options* o, int kind) {
  if (!out || !o || !o->checks_enabled) return 0;
  // Kind 44 needs no annex because its text is the same as for 34.
  const EC6_Parameters* annex = (kind == 41 || kind == 42) ? Get_NAD_EC6_Parameters() : nullptr;
  const int app = CurOb_Application_Number();

  // Opens the frame that the last output line closes. There must be no return in between, or the
  // block would stay open.
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  if (kind == 34 || kind == 44) {
    if (o->check_eccentricity_limit)
      std::fprintf(out, " Begrenzung der planmäßigen Exzentrizitäten (GZG, seltene Bemessungssituation)\n");
  } else if (kind == 32 || kind == 42) {
    if (o->check_basement_wall) {
      std::fprintf(out, " Nachweis der Grenzlast für Kellerwände\n");
      char fill[32];
      // The preset values hold for DIN 1053-100: 24 cm and a fill height up to h. Variant 0 lowers
      // the thickness to 20 cm; other variants keep 24 cm and allow 1.15 times h.
      const char* thickness = "24";
      std::snprintf(fill, sizeof fill, "h");
      if (annex && annex->variant == 0)
        thickness = "20";
      else if (annex)
        std::snprintf(fill, sizeof fill, "1.15%sh", kDot);
      std::fprintf(out,
                   " Voraussetzungen: lichte Höhe der Kellerwand h ¾ 2.60 m, Wanddicke d ‗ %s cm, Anschütthöhe "
                   "h╬\\c╬r ¾ %s\n",
                   thickness, fill);
      std::fprintf(out, "                  Kellerdecke wirkt als Scheibe und kann die Erddruckkräfte aufnehmen\n");
      std::fprintf(out,
                   "                  charakteristische Verkehrslast auf Geländeoberfläche q╬\\A╬r ¾ 5 "
                   "kN/m╬/2╬r, keine Böschung\n");
      if (annex && annex->variant == 0)
        std::fprintf(out,
                     "                  keine Einzellast ‗ 15 kN im Abstand ¾ 1.5 m zur Wand, kein hydrostatischer "
                     "Druck\n");
    }
    if (o->check_wind_minimum_load) {
      std::fprintf(out, " Nachweis der Mindestauflast für windbeanspruchte Außenwände\n");
      std::fprintf(out, " Voraussetzungen: Die Bedingungen nach %s müssen eingehalten sein.\n",
                   annex ? "DIN EN 1996-3, 4.2" : "DIN 1053-100, 8.1");
    }
  } else if (kind == 31 || kind == 41) {
    if (o->check_compression) {
      std::fprintf(out, " Nachweis für zentrische und exzentrische Druckbeanspruchung\n");
      // Listed only under the compression check; the accidental flag alone prints nothing.
      if (o->check_accidental) std::fprintf(out, " Nachweis einer ungewollten horizontalen Einwirkung\n");
    }
    if (o->check_buckling) std::fprintf(out, " Nachweis der Knicksicherheit\n");
    if (o->check_partial_area) std::fprintf(out, " Nachweis der Teilflächenpressung\n");
    if (o->check_shear) std::fprintf(out, " Nachweis für Schubbeanspruchung\n");
    if (o->check_flexural_tension) std::fprintf(out, " Nachweis für Biegezugbeanspruchung\n");
    if (o->k0 > 1.001)
      std::fprintf(out, " kurze Wand mit k╬\\0╬r = %.2lf  (└╬\\M╬r = k╬\\0╬r%s└╬\\M0╬r)\n", o->k0, kDot);
    if (o->check_shear) {
      if (annex && annex->variant != 0 && o->element_masonry) {
        std::fprintf(out, " Elementmauerwerk,");
        std::fprintf(out, " Steinabmessungen:");
        std::fprintf(out, " Länge l╬\\St╬r = %.0lf mm", o->masonry_unit_length);
        std::fprintf(out, ", Höhe h╬\\St╬r = %.0lf mm", o->masonry_unit_height);
        // Leaves the overlap out when the ratio line further down will show it, that is with
        // flexural tension selected in an application other than 56.
        if (!o->check_flexural_tension || app == 56) std::fprintf(out, ", Überbindemaß ü╬\\St╬r = %.0lf mm", o->overlap);
        std::fprintf(out, "\n");
      }
      // Only positive values are printed here and in the next test; the -1 in either field is a
      // mark and not a coefficient.
      if (o->shear_wall_under_wind > 0.001)
        std::fprintf(out, " bezogener Schubtragfähigkeitsbeiwert ║╬\\s╬r/d = %.2lf\n", o->shear_wall_under_wind);
      if (o->shear_distribution_factor > 0.001)
        std::fprintf(out, " Faktor zur Verteilung der Schubspannungen c = %.2lf\n", o->shear_distribution_factor);
      if (o->ignore_fvk0_in_shear) std::fprintf(out, " Haftscherfestigkeit f╬\\vk0╬r im Schubnachweis nicht ansetzen\n");
    }
    // The height test also guards the division. The default overlap of 100 mm over a height of 248
    // mm prints as 0.40.
    if (o->check_flexural_tension && app != 56 && o->masonry_unit_height > 0.001)
      std::fprintf(out, " Verhältnis Überbindemaß zu Steinhöhe ü╬\\St╬r/h╬\\St╬r = %.2lf\n",
                   o->overlap / o->masonry_unit_height);
    if (o->variable_always_unfavourable) std::fprintf(out, " Veränderliche Last stets belastend wirkend ansetzen\n");
    if (o->without_partial_factors) std::fprintf(out, " Einwirkungskombinationen ohne Teilsicherheitsbeiwerte bilden\n");
  }
  std::fprintf(out, "#END_OF_TEXT\n");
  return 0;
}

// Prints the three factors exactly as the caller passes them and reads no options record. The
// argument order must follow the column titles: persistent, accidental, seismic.
int Print_Masonry_Gamma_M_Table(std::FILE* out, double persistent, double accidental, double seismic) {
  if (!out) return 0;
  std::fprintf(out, "#SHOWTABLE\n");
  std::fprintf(out, " 1 0 %d\n", 2);
  std::fprintf(out, " Materialsicherheitsbeiwerte für Mauerwerk\n");
  std::fprintf(out, " \n");
  std::fprintf(out, " ╬HErläuterungen╬r: └╬\\M╬r: Sicherheitsbeiwert für Mauerwerk\n");
  std::fprintf(out, " 2 0 -1 -1 %d", 2);
  std::fprintf(out, " 0 0 0 0 0 0 0 %d", 1);
  std::fprintf(out, "\n");
  std::fprintf(out, " 20.5 36.5");
  std::fprintf(out, "\n");
  std::fprintf(out, " ständig+veränderlich außergewöhnlich    Erdbeben   ");
  std::fprintf(out, "\n");
  std::fprintf(out, "          └╬\\M╬r               └╬\\M╬r               └╬\\M╬r      ");
  std::fprintf(out, "\n");
  // The fixed width of five characters and the runs of blanks keep the values under their titles,
  // so a change of spacing has to be made in all three rows.
  std::fprintf(out, "        %5.2lf            %5.2lf            %5.2lf     ", persistent, accidental, seismic);
  std::fprintf(out, "\n");
  std::fprintf(out, "#END_OF_TEXT\n");
  return 0;
}
