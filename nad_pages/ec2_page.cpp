// The EN 1992 edit page. Its row groups are the 33 flags of the EC2
// print-outs (Set_EC2_Visible_Rows); where page and print-out group rows
// differently (shear, 2.4.2.4, 5.10.9) each keeps its own grouping.
#include "nad_pages/ec2_page.h"

#include <string>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nad/nad_ec2.h"
#include "nad_pages/ec2_print.h"
#include "nad_pages/nad_page_frame.h"
#include "platform/kav_win.h"

int ec2_buildings_open = 1, ec2_fire_open = 0, ec2_bridges_open = 1;

namespace {

NAD_Page_State ec2_page;
const NAD_Row_Style ec2_row_style = {5, 0, 0, 0};

// Variants of a method choice (value itself or coefficient of the formula).
enum Method_Variant {
  SHORT_X = 1,      // value mode: "   x" instead of "   x    "
  SHORT_TEXT = 2,   // formula mode: "= Funkt. von x" at 99
  MIN_FORM = 4,     // the ν_min form: "/γc" behind the coefficient
  ETA_FORM = 8,     // value mode: the field at 121 followed by " η1"
  NA_DE = 16,       // the German annex replaces the formula
  LOCKED = 32,      // follows another row's choice: its own choices cannot be clicked
  ALWAYS_X = 64,    // with NA_DE: the value-mode "x" whatever the variant
};

// One block of rows whose offsets count from its top Y.
struct Block {
  int area;
  NAD_Page_State* s;
  EC2_Parameters* p;
  int Y;

  int small() const { return s->small_font; }
  void row(int dy, int height, const char* chapter = "", const char* parameter = "") const {
    Add_EC2_Page_Row(area, Y + dy, height, chapter, parameter, "", s->row_font);
  }
  // A row of the explanation column at content y (not an offset).
  void expl_row(int y, int height, const char* text) const {
    Add_EC2_Page_Row(area, y, height, "", "", text, s->small_font);
  }
  void expl(int dy, const char* first, const char* second = nullptr,
            const char* third = nullptr) const {
    Add_NAD_Explanation(area, s, Y + dy, first, second, third);
  }
  void label(int x, int dy, const char* text) const { Add_NAD_Row_Label(area, s, x, Y + dy, text); }
  void small_label(int x, int dy, const char* text) const {
    Add_NAD_Small_Label(area, s, x, Y + dy, text);
  }
  // Symbol and index; an index that begins with blanks stands at the same x.
  void sym(int x, int dy, const char* symbol, const char* index, int index_x = -1) const {
    Add_NAD_Symbol(area, s, x, Y + dy, symbol, index_x < 0 ? x : index_x, index);
  }
  // The index of a parameter symbol of the row at dy.
  void index(int dy, const char* text) const { small_label(67, dy + 2, text); }
  void field(int x, int dy, double* value, const char* format = "%5.2f",
             int* enabled = nullptr) const {
    Add_NAD_Value_Field(area, s, x, Y + dy, value, format, 0, enabled);
  }
  void picture(const char* number, int dy1, int dy2) const {
    std::string file = std::string("NAD\\NAD_Func") + number + ".bmp";
    Add_Picture_File_to_View_Area(area, file.c_str(), NAD_Page_X(206), Y + dy1, NAD_Page_X(206) + 176, Y + dy2,
                                  WHITE_CI);
  }
  void grey_line(int x1, int dy, int x2) const {
    Add_Line_to_View_Area(area, NAD_Page_X(x1), Y + dy, NAD_Page_X(x2), Y + dy, s->grey_colour);
  }

  // Radio choices 1 (the value) and 2 (the coefficient x of the formula)
  // with the row's symbol; the field stands where the mode puts it.
  void method(int* m, int dy, const char* symbol, const char* index_text, double* value,
              const char* value_format, const char* formula_format, int variants,
              int index_x = 75) const {
    int* choice_enabled = variants & LOCKED ? &s->never_enabled : &s->editable;
    Add_Radio_Text_to_View_Area(area, NAD_Page_X(55), Y + dy, "    ", s->row_font, BLACK_CI, 1, m,
                                choice_enabled);
    label(55, dy, symbol);
    if (index_text) small_label(index_x, dy + 2, index_text);
    Add_Radio_Text_to_View_Area(area, NAD_Page_X(55), Y + dy + 18, "    ", s->row_font, BLACK_CI, 2, m,
                                choice_enabled);
    const bool annex = (variants & NA_DE) && p->variant != 0;
    if (*m == 1) {
      if (!(variants & NA_DE) || (variants & ALWAYS_X) || p->variant == 0)
        label(55, dy + 18, variants & SHORT_X ? "   x" : "   x    ");
      if (variants & ETA_FORM) {
        field(121, dy, value, value_format);
        label(171, dy, " ┴");
        small_label(183, dy + 2, "1");
      } else {
        field(136, dy, value, value_format);
      }
      small_label(82, dy + 18, "(Funktion wird ignoriert)");
    } else if (annex) {
      small_label(105, dy, "(Fkt. wird ignoriert)");
      label(55, dy + 18, symbol);
      if (index_text) small_label(76, dy + 20, index_text);
      label(105, dy + 18, "s. NA-DE");
    } else if (variants & MIN_FORM) {
      label(99, dy, "= Funkt. von x");
      label(55, dy + 18, "   mit x =");
      field(121, dy + 18, value, "%6.4f");
      label(178, dy + 18, "/└");
      small_label(193, dy + 20, "c");
    } else {
      label(55, dy + 18, "   mit x =");
      if (variants & SHORT_TEXT)
        label(99, dy, "= Funkt. von x");
      else
        label(87, dy, "= Funktion von x");
      field(136, dy + 18, value, formula_format);
    }
  }
};

// ---- blocks shared by the building and the bridge section

// 2.4.2.4: γc and γs per design situation (all four with flag 1). Returns
// the block's height up to the row after the last situation.
int add_partial_factors(const Block& b, const char* explanation2, double* gamma_c,
                        double* gamma_s, bool all_situations) {
  b.row(0, 23, "2.4.2.4");
  b.expl(-5, "Teilsicherheitsbeiwerte für", explanation2);
  b.row(23, 24, "(1)");
  b.sym(97, 23, "└", "c", 105);
  b.sym(156, 23, "└", "s", 164);
  b.expl(18, "im Grenzzustand der Tragfähigkeit", "Bemessungssituation:");
  b.grey_line(67, 30, 186);
  static const char* const situations[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben",
                                            "außergewöhnlich"};
  int dy = 47;
  for (int i = 0; i < (all_situations ? 4 : 1); ++i, dy += 18) {
    b.expl_row(b.Y + dy, 18, situations[i]);
    b.field(76, dy, &gamma_c[i]);
    b.field(136, dy, &gamma_s[i]);
  }
  return dy;
}

// 3.1.6: αcc and αct, each by its own flag; the block's height.
int add_strength_reduction(const Block& b, bool with_cc, bool with_ct, const char* para_cc,
                           const char* para_ct, double* alpha_cc, double* alpha_ct) {
  b.row(0, 23, "3.1.6");
  b.expl(-5, "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
  int p = 23;
  if (with_cc) {
    b.row(23, 34, para_cc, "Ó");
    b.index(23, "   cc");
    b.expl(18, "Abminderungsbeiwert für die", "Betondruckfestigkeit");
    b.field(136, 23, alpha_cc);
    p = 57;
  }
  if (!with_ct) return p;
  b.row(p, 50, para_ct, "Ó");
  b.index(p, "   ct");
  b.expl(p - 5, "Abminderungsbeiwert für die", "Betonzugfestigkeit");
  b.field(136, p, alpha_ct);
  return p + 50;
}

// 6.2.2 (1) below its chapter row: CRd,c, νmin and k1 (88 high, from 23).
void add_shear_resistance(const Block& b, const char* paragraph, double* c_rd_c, int* v_min_method,
                          double* v_min, double* k1) {
  b.row(23, 23, paragraph, "C");
  b.index(23, "   Rd,c");
  b.expl(18, "Beiwerte zur Ermittlung des", "Querkraftwiderstandes");
  b.field(121, 23, c_rd_c);
  b.label(171, 23, "/└");
  b.small_label(186, 25, "c");
  b.row(46, 41);
  b.method(v_min_method, 46, "   Ã     ", "min", v_min, "%5.3f", "%6.4f", MIN_FORM);
  b.picture("2a", 36, 56);
  b.row(87, 24, "", "k");
  b.small_label(67, 89, "   1");
  b.field(136, 87, k1);
}

// 6.2.3 (2) and (3) below its chapter row: the limits of cot θ, αcw and ν1
// (from 23 to 215).
void add_strut_limits(const Block& b, const char* paragraph3, double* cot_min, double* cot_max,
                      double* alpha_cw, int* nu_1_method, double* nu_1, bool with_picture) {
  b.row(23, 20, "(2)");
  b.expl(18, "Grenzen für die Druckstrebenneigung");
  b.expl_row(b.Y + 43, 21, "untere Grenze");
  b.label(63, 43, "min  cot ░");
  b.field(142, 43, cot_min);
  b.expl_row(b.Y + 64, 30, "obere Grenze");
  b.label(63, 64, "max cot ░");
  b.field(142, 64, cot_max);
  b.row(94, 25, paragraph3);
  b.expl(89, "Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit");
  b.row(119, 25, "", "Ó");
  b.index(119, "   cw");
  b.expl(114, "Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt");
  b.field(136, 119, alpha_cw);
  b.expl_row(b.Y + 139, 21, "Festigkeitsabminderungsbeiwert für");
  b.expl(150, "unter Querkraft gerissenem Beton");
  b.row(165, 50);
  b.method(nu_1_method, 165, "   Ã     ", "1", nu_1, "%5.3f", "%5.3f", 0);
  if (with_picture) b.picture("7a", 165, 195);
}

// 9.5.2 (2): As,min of columns and its lower bound (88 high).
void add_column_reinforcement(const Block& b, int* method, double* as_min, double* as_min_ac) {
  b.row(5, 23, "9.5.2");
  b.expl(5, "Mindestbewehrung für Stützen [cm²]");
  b.row(28, 60, "(2)");
  b.method(method, 28, "   A     ", "s,min", as_min, "%5.2f", "%5.3f", SHORT_TEXT);
  b.label(55, 66, "   min A");
  b.small_label(99, 68, "s,min");
  b.field(136, 66, as_min_ac, "%5.3f");
  b.label(188, 66, "A");
  b.small_label(196, 68, "c");
  b.picture("3a", 18, 68);
}

// ---- the building section's blocks, each returning its height

int block_concrete_cover(const Block& b) {
  EC2_Parameters* p = b.p;
  b.row(0, 24, "4.4.1.2");
  b.expl(0, "Mindestbetondeckung");
  b.row(24, 24, "(5)");
  b.label(59, 24, "Exp.");
  b.sym(94, 24, "C", "min,dur", 102);
  b.sym(150, 24, "úc", "dur,└", 165);
  b.grey_line(59, 31, 197);
  b.expl(19, "Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]");
  if (!b.s->editable) {
    b.expl_row(b.Y + 40, 0, "für die Anforderungsklasse S4");
    b.small_label(206, 51, "(vgl. Tabelle 4.4N)");
  }
  for (int i = 0; i < 12; ++i) {
    int dy = 48 + 18 * i;
    b.row(dy, 18);
    Add_Label_to_View_Area(b.area, NAD_Page_X(59), b.Y + dy, p->exposure_class[i], 0, BLACK_CI, 0);
    b.field(94, dy, &p->c_min_dur[i]);
    b.field(150, dy, &p->delta_c_dur_gamma[i]);
  }
  b.label(10, 78, "(6)");
  b.expl(73, "Mindestbetondeckung: additives", "Sicherheitselement [cm]");
  b.row(264, 7);
  b.row(271, 30, "(7)", "úc");
  b.index(271, "     dur,st");
  b.expl(266, "Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]");
  b.field(136, 271, &p->delta_c_dur_st);
  b.row(301, 30, "(8)", "úc");
  b.index(301, "     dur,add");
  b.expl(296, "Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]");
  b.field(136, 301, &p->delta_c_dur_add);
  b.row(331, 24, "4.4.1.3");
  b.expl(331, "Vorhaltemaß");
  b.row(355, 30, "(1)P", "úc");
  b.index(355, "     dev");
  b.expl(350, "Vorhaltemaß für die", "Betondeckung [cm]");
  b.field(136, 355, &p->delta_c_dev);
  return 385;
}

int block_redistribution(const Block& b) {
  double* k = b.p->k_redistribution;
  b.row(0, 24, "5.5");
  b.expl(-5, "Linear-elastische Berechnung mit", "begrenzter Umlagerung");
  b.row(24, 22, "(4)", "k");
  b.index(24, "   1");
  b.expl(19, "Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte");
  b.field(136, 24, &k[0]);
  b.row(46, 22, "", "k");
  b.index(46, "   3");
  b.expl(41, "zur Ermittlung des erlaubten", "Umlagerungsverhältnisses");
  b.field(136, 46, &k[2]);
  b.row(68, 22, "", "k");
  b.index(68, "   5");
  b.field(136, 68, &k[4]);
  b.row(90, 24, "", "k");
  b.index(90, "   6");
  b.field(136, 90, &k[5]);
  b.row(114, 40);
  b.method(&b.p->k2_method, 114, "   k", "2", &k[1], "%5.2f", "%5.2f", SHORT_X);
  b.row(154, 50);
  b.method(&b.p->k4_method, 154, "   k", "4", &k[3], "%5.2f", "%5.2f", SHORT_X);
  b.picture("1", 109, 179);
  return 204;
}

// 6.2.2 to 6.2.5 with 6.3.2(4), 11.6.1, 11.6.2 and 12.6.3, all under flag
// 10; the sub-blocks follow one another.
int block_shear(Block b, const int* f) {
  EC2_Parameters* p = b.p;
  const int top = b.Y;
  b.row(0, 23, "6.2.2");
  b.expl(-5, "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
  if (f[30]) {
    add_shear_resistance(b, "(1)", &p->c_rd_c, &p->v_min_method, &p->v_min, &p->k1_shear);
    b.Y += 111;
  } else {
    b.Y += 23;
  }
  b.row(0, 23, "(6)");
  b.expl(-5, "Festigkeitsabminderungsbeiwert", "für Querkraft");
  b.row(23, 50);
  b.method(&p->nu_v_method, 23, "   Ã     ", nullptr, &p->nu_v, "%5.3f", "%5.3f", 0);
  b.picture("2b", 7, 39);
  b.Y += 73;
  if (f[11]) {
    // νT follows the choice of νV.
    b.row(0, 23, "6.3.2(4)");
    b.expl(-5, "Festigkeitsabminderungsbeiwert", "für Torsion");
    b.row(23, 50);
    b.method(&p->nu_v_method, 23, "   Ã     ", nullptr, &p->nu_t, "%5.3f", "%5.3f", LOCKED);
    b.picture("2b", 7, 39);
    b.Y += 73;
  }
  if (f[14]) {
    b.row(0, 23, "11.6.1");
    b.expl(-5, "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
    b.row(23, 23, "(1)", "C");
    b.index(23, "   lRd,c");
    b.expl(18, "Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton");
    b.field(121, 23, &p->c_lrd_c);
    b.label(171, 23, "/└");
    b.small_label(186, 25, "c");
    b.row(46, 41);
    b.method(&p->v_l_min_method, 46, "   Ã     ", "l,min", &p->v_l_min, "%5.3f", "%6.4f", MIN_FORM);
    b.picture("2c", 36, 56);
    b.row(87, 24, "", "k");
    b.index(87, "   l1");
    b.field(136, 87, &p->k_l1);
    b.row(111, 23, "(2)");
    b.expl(106, "Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft");
    b.row(134, 50);
    b.method(&p->nu_l_method, 134, "   Ã     ", "l", &p->nu_l, "%5.3f", "%5.3f", ETA_FORM);
    b.picture("2d", 118, 150);
    b.Y += 184;
  }
  if (f[12]) {
    // The torsional νl follows the choice of νl.
    b.expl_row(b.Y - 5, 23, "Festigkeitsabminderungsbeiwert");
    b.expl(6, "bei Leichtbeton für Torsion");
    b.row(23, 50);
    b.method(&p->nu_l_method, 23, "   Ã     ", "l", &p->nu_l_torsion, "%5.3f", "%5.3f",
             ETA_FORM | LOCKED);
    b.picture("2d", 7, 39);
    b.Y += 73;
  }
  if (f[13]) {
    b.row(0, 23, "12.6.3");
    b.expl(-5, "Querkraftbemesung, Bauteile aus", "unbewehrtem Beton");
    b.row(23, 30, "(2)", "k");
    b.index(23, "   p");
    b.expl(18, "Beiwert für die Bemessungs-", "spannung");
    if (p->variant)
      b.label(87, 23, "s. NA-DE");
    else
      b.field(121, 23, &p->k_p);
    b.Y += 53;
  }
  if (f[30]) {
    b.row(0, 23, "6.2.3");
    b.expl(-5, "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
    add_strut_limits(b, "(3)", &p->cot_theta_min, &p->cot_theta_max, &p->alpha_cw, &p->nu_1_method,
                     &p->nu_1, true);
    b.Y += 215;
  }
  if (f[14]) {
    b.row(0, 23, "11.6.2");
    b.expl(-5, "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
    b.row(23, 21, "(1)");
    b.expl(18, "Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton");
    b.row(44, 50);
    b.method(&p->nu_1l_method, 44, "   Ã     ", "1l", &p->nu_1l, "%5.3f", "%5.3f", ETA_FORM);
    b.picture("7b", 44, 74);
    b.Y += 94;
  }
  if (f[15]) {
    b.row(0, 23, "6.2.4");
    b.expl(-5, "Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)");
    b.row(20, 21, "(4)");
    b.small_label(206, 20, "Druckstrebenneigung für Zuggurte");
    b.sym(67, 20, "cot ░", "fz", 99);
    b.field(136, 20, &p->cot_theta_f_tension);
    b.expl_row(b.Y + 41, 21, "Druckstrebenneigung für Druckgurte");
    b.sym(67, 41, "cot ░", "fd", 99);
    b.field(136, 41, &p->cot_theta_f_compression);
    b.row(62, 30, "(6)", "k");
    b.expl(57, "Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung");
    b.field(136, 62, &p->k_flange);
    b.Y += 92;
  }
  if (f[16]) {
    b.row(0, 24, "6.2.5");
    b.small_label(206, 0, "Schubkraftübertragung in Fugen");
    b.row(24, 117);
    b.label(10, 24, "(1)");
    b.expl(24, "Rauhigkeitsbeiwerte c, ã und Ã", "in Abhängigkeit von der");
    b.small_label(206, 46, "Oberflächenkategorie");
    b.label(67, 42, "c");
    b.label(115, 42, "ã");
    b.label(163, 42, "Ã");
    b.grey_line(62, 49, 197);
    for (int i = 0; i < 4; ++i) {
      int dy = 64 + 18 * i;
      b.field(62, dy, &p->joint_c[i], "%4.2f");
      b.field(110, dy, &p->joint_mu[i], "%4.2f");
      b.field(158, dy, &p->joint_nu[i], "%4.2f");
      b.small_label(206, dy, p->roughness_class[i]);
    }
    b.Y += 141;
  }
  return b.Y - top;
}

int add_building_blocks(Block b, const int* f) {
  EC2_Parameters* p = b.p;
  if (f[0]) {
    int dy = add_partial_factors(b, "Beton und Betonstahl", p->gamma_c, p->gamma_s, f[1] != 0);
    b.row(dy, 7);
    b.row(dy + 7, 24, "(2)");
    b.expl(dy + 2, "im Grenzzustand der", "Gebrauchstauglichkeit");
    b.field(76, dy + 7, &p->gamma_c_sls);
    b.field(136, dy + 7, &p->gamma_s_sls);
    b.row(dy + 25, 7);
    b.Y += dy + 32;
  }
  if (f[30] && (f[2] || f[3]))
    b.Y += add_strength_reduction(b, f[2] != 0, f[3] != 0, "(1)P", "(2)P", &p->alpha_cc, &p->alpha_ct);
  if (f[4] || f[5]) {
    struct Light {
      int flag;
      const char *chapter, *para2, *cc, *ct, *third;
      double *alpha_cc, *alpha_ct;
    };
    const Light blocks[2] = {
        {4, "11.3.5", "(2)", "   lcc", "   lct", "Leichtbeton", &p->alpha_lcc, &p->alpha_lct},
        {5, "12.3.1", "", "   cc,pl", "   ct,pl", "unbewehrtem Beton", &p->alpha_cc_pl, &p->alpha_ct_pl},
    };
    for (const Light& l : blocks) {
      if (!f[l.flag]) continue;
      b.row(0, 23, l.chapter);
      b.expl(-5, "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
      b.row(23, 34, "(1)", "Ó");
      b.index(23, l.cc);
      b.expl(18, "Abminderungsbeiwert für die", "Betondruckfestigkeit bei", l.third);
      b.field(136, 23, l.alpha_cc);
      b.row(57, 38, l.para2, "Ó");
      b.index(57, l.ct);
      b.expl(52, "Abminderungsbeiwert für die", "Betonzugfestigkeit bei", l.third);
      b.field(136, 57, l.alpha_ct);
      b.Y += 95;
    }
  }
  if (f[6]) b.Y += block_concrete_cover(b);
  if (f[32]) {
    b.row(0, 24, "5.2");
    b.expl(0, "Imperfektionen");
    b.row(24, 23, "(5)", "░");
    b.index(24, "   0");
    b.expl(24, "Grundwert der Schiefstellung");
    b.label(121, 24, "1/");
    b.field(141, 24, &p->theta_0, "%5.0f");
    b.Y += 54;
  }
  if (f[7]) b.Y += block_redistribution(b);
  if (f[8]) {
    b.row(0, 23, "5.8.3.1");
    b.expl(-5, "Grenzwerte der Schlankheit für", "Einzeldruckglieder");
    b.row(23, 50, "(1)");
    if (p->variant) {
      // The German annex gives its own limit.
      b.label(55, 23, "   ┼");
      b.small_label(75, 25, "lim");
      b.label(97, 23, "s. NA-DE");
    } else {
      b.method(&p->lambda_lim_method, 23, "   ┼", "lim", &p->lambda_lim, "%5.2f", "%5.2f", SHORT_X);
    }
    b.picture("8", 13, 28);
    b.Y += 73;
  }
  if (f[9]) {
    b.row(0, 23, "5.8.6");
    b.expl(-5, "Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)");
    b.row(23, 40, "(3)");
    b.label(67, 23, "└");
    b.small_label(67, 23, "   cE");
    b.expl(18, "Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen");
    b.field(136, 23, &p->gamma_ce);
    b.Y += 63;
  }
  if (f[10]) b.Y += block_shear(b, f);
  if (f[17]) {
    b.row(0, 25, "6.8.4");
    b.expl(-5, "Nachweis gegen Ermüdung für", "Beton- und Spannstahl");
    b.row(25, 30, "(1)");
    b.expl(20, "Sicherheitsbeiwert für die", "Einwirkungen");
    b.sym(67, 25, "└", "   F,fat");
    b.field(136, 25, &p->gamma_f_fat);
    if (f[30]) {
      b.row(55, 36, "6.8.7");
      b.expl(50, "Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung");
      b.row(91, 30, "(1)", "k");
      b.index(91, "   1");
      b.expl(86, "Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons");
      b.field(136, 91, &p->k1_fatigue);
      b.Y += 121;
    } else {
      b.Y += 55;
    }
  }
  if (f[18]) {
    b.row(0, 21, "7.3.4");
    b.expl(0, "Berechnung der Rissbreite");
    b.row(21, 51, "(3)");
    b.expl(16, "Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild");
    b.sym(67, 21, "k", "   3");
    b.field(136, 21, &p->k3_crack);
    b.sym(67, 42, "k", "   4");
    b.field(136, 42, &p->k4_crack, "%5.3f");
    b.Y += 72;
  }
  if (f[19]) {
    b.row(0, 24, "7.4.2");
    b.expl(-5, "Begrenzung der Verformungen", "ohne direkte Berechnung");
    b.row(24, 95, "(2)");
    b.expl(19, "Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems");
    if (!b.s->editable) b.small_label(301, 40, "(vgl. Tabelle 7.4N)");
    for (int i = 0; i < 5; ++i) {
      int dy = 26 + 18 * i;
      b.label(67, dy - 2, "K");
      b.small_label(76, dy, ec2_slenderness_systems[i]);
      b.field(141, dy - 2, &p->k_slenderness[i]);
    }
    b.Y += 119;
  }
  if (f[20]) {
    b.row(0, 21, "8.2");
    b.expl(0, "Stababstände von Betonstählen");
    b.row(21, 95, "(2)");  // its boxes reach below the block
    b.expl(16, "Beiwert für den lichten Abstand zw.", "parellelen Einzelstählen od. Stahllagen");
    b.sym(67, 21, "k", "   1");
    b.field(136, 21, &p->k1_bar_spacing);
    b.Y += 51;
  }
  if (f[21]) {
    b.row(0, 23, "9.2.1.1");
    b.expl(0, "Mindestbewehrung für Balken [cm²]");
    b.row(23, 50, "(1)");
    b.method(&p->as_min_beam_method, 23, "   A     ", "s,min", &p->as_min_beam, "%5.2f", "%5.2f",
             SHORT_TEXT | NA_DE, 76);
    b.picture("5", 5, 53);
    b.Y += 73;
  }
  if (f[22] || f[23]) {
    struct Support {
      int flag;
      const char *chapter, *e1, *e2, *index, *e3, *e4;
      double* beta;
    };
    const Support blocks[2] = {
        {22, "9.2.1.2", "Mindeststützmomente", "an gelenkigen Endauflagern", "   1",
         "Anteil des größten Feldmoments", "am Stützmoment", &p->beta_1},
        {23, "9.2.1.4", "Verankerung der unteren", "Bewehrung an Endauflagern", "   2",
         "Mindestanteil der Feldbewehrung", "an der unteren Bewehrung", &p->beta_2},
    };
    for (const Support& s : blocks) {
      if (!f[s.flag]) continue;
      b.row(0, 23, s.chapter);
      b.expl(-5, s.e1, s.e2);
      b.row(23, 30, "(1)");
      b.sym(67, 23, "╗", s.index);
      b.expl(18, s.e3, s.e4);
      b.field(136, 23, s.beta, "%5.3f");
      b.Y += 53;
    }
  }
  if (f[24]) {
    b.row(0, 20, "9.2.2");
    b.expl(0, "Querkraftbewehrung");
    b.row(20, 20, "(5)");
    b.expl(15, "Mindestbewehrungsgrad der", "Querkraftbewehrung");
    b.row(40, 50);
    b.method(&p->rho_w_min_method, 40, "   ╦     ", "w,min", &p->rho_w_min, "%5.3f", "%5.3f",
             SHORT_TEXT | NA_DE);
    b.picture("6", 27, 67);
    b.Y += 90;
  }
  if (f[25] && f[30]) {
    add_column_reinforcement(b, &p->as_min_column_method, &p->as_min_column, &p->as_min_column_ac);
    b.Y += 88;
  }
  if (f[26]) {
    b.row(0, 23, "9.6.2");
    b.expl(-5, "Vertikale Mindestbewehrung", "für Wände [cm²]");
    b.row(23, 30, "(1)");
    b.method(&p->as_vmin_wall_method, 23, "   A     ", "s,vmin", &p->as_vmin_wall, "%5.2f", "%5.3f",
             SHORT_TEXT | NA_DE | ALWAYS_X);
    b.picture("3b", 13, 33);
    b.Y += 53;
  }
  return b.Y;
}

int add_fire_blocks(Block b, const int* f) {
  EC2_Parameters* p = b.p;
  NAD_Page_State* s = b.s;
  b.row(0, 21, "2.3");
  b.expl(-5, "Bemessungswerte der", "Materialeigenschaften");
  b.row(21, 30, "(2)");
  b.expl(21, "Materialsicherheitsbeiwert");
  b.sym(55, 21, "   └     ", "M,fi", 75);
  b.field(136, 21, &p->gamma_m_fi, "%5.2f", &s->never_enabled);

  b.row(51, 21, "3.2.3");
  b.expl(51, "Betonstahl");
  b.row(72, 30, "(5)");
  b.expl(72, "Betonstahl-Klasse");
  b.label(67, 72, "Klasse");
  Add_Radio_Text_to_View_Area(b.area, NAD_Page_X(132), b.Y + 72, "N", s->row_font, BLACK_CI, 0,
                              &p->steel_class_x, &s->editable);
  Add_Radio_Text_to_View_Area(b.area, NAD_Page_X(182), b.Y + 72, "X", s->row_font, BLACK_CI, 1,
                              &p->steel_class_x, &s->editable);

  b.row(102, 23, "3.3.3");
  b.expl(102, "thermische Leitfähigkeit des Betons");
  b.row(125, 50, "(1)");
  Add_Radio_Text_to_View_Area(b.area, NAD_Page_X(55), b.Y + 125, "    ", s->row_font, BLACK_CI, 1,
                              &p->lambda_c_choice, &s->editable);
  Add_Radio_Text_to_View_Area(b.area, NAD_Page_X(55), b.Y + 143, "    ", s->row_font, BLACK_CI, 2,
                              &p->lambda_c_choice, &s->editable);
  b.sym(55, 125, "   ┼     ", "c", 75);
  if (p->lambda_c_choice == 1) {
    b.label(87, 125, "=  Grenzwert");
    b.label(55, 143, "   x    ");
    b.small_label(82, 143, "(Funktion wird ignoriert)");
  } else {
    b.label(55, 143, "   mit x =");
    b.label(99, 125, "= Funkt. von x");
    b.field(136, 143, &p->lambda_c_factor, "%5.3f");
  }
  b.picture("4", 97, 152);

  b.row(175, 21, "6.1");
  b.expl(175, "Hochfester Beton");
  b.row(196, 30, "(5)");
  b.expl(196, "Beton-Klasse für hochfesten Beton");
  b.label(62, 196, "Klasse");
  for (int c = 1; c <= 3; ++c) {
    const char text[2] = {static_cast<char>('0' + c), 0};
    Add_Radio_Text_to_View_Area(b.area, NAD_Page_X(97 + 30 * c), b.Y + 196, text, s->row_font, BLACK_CI, c,
                                &p->hsc_class, &s->editable);
  }

  // The German annex fixes k and km (set to 1.0 by the page build).
  int* k_enabled = p->variant ? &s->never_enabled : &s->editable;
  int y = 226;
  if (f[28]) {
    b.row(y, 21, "6.4.2.1");
    b.small_label(206, y, "Stützen und Wände");
    b.row(y + 21, 30, "(3)");
    b.expl(y + 16, "Beiwert für die Querschnittsreduktion", "bei hochfestem Beton");
    b.label(55, y + 21, "   k     ");
    b.field(136, y + 21, &p->k_fire, "%5.3f", k_enabled);
    y += 51;
  }
  if (f[29]) {
    b.row(y, 21, "6.4.2.2");
    b.small_label(206, y, "Balken und Platten");
    b.row(y + 21, 30, "(2)");
    b.expl(y + 16, "Beiwert für die Momententragfähigkeit", "bei hochfestem Beton");
    b.sym(55, y + 21, "   k     ", "m", 75);
    b.field(136, y + 21, &p->k_m_fire, "%5.3f", k_enabled);
    y += 51;
  }
  return b.Y + y;
}

void add_bridge_blocks(Block b, const int* f) {
  EC2_Parameters* p = b.p;
  if (f[0]) {
    int dy = add_partial_factors(b, "Beton und Betonstahl nach Tab. 2.1DE", p->bridge_gamma_c,
                                 p->bridge_gamma_s, f[1] != 0);
    b.row(dy, 7);
    const int y = dy + 7;
    b.row(y, 23, "5.10.9");
    b.expl(y - 5, "Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit");
    b.row(y + 23, 24, "(1)P");
    b.sym(97, y + 23, "r", "sup", 105);
    b.sym(156, y + 23, "r", "inf", 164);
    b.expl(y + 18, "und der Ermüdung");
    b.grey_line(67, y + 30, 186);
    b.expl_row(b.Y + y + 47, 18, "sofortiger oder ohne Verbund");
    b.field(76, y + 47, &p->prestress_r_sup[0]);
    b.field(136, y + 47, &p->prestress_r_inf[0]);
    int end = y + 65;
    if (f[1]) {
      // The post-tensioned row only with the other situations, unlike the print-out.
      b.expl_row(b.Y + y + 65, 18, "Nachträglicher Verbund");
      b.field(76, y + 65, &p->prestress_r_sup[1]);
      b.field(136, y + 65, &p->prestress_r_inf[1]);
      end += 18;
    }
    b.row(end, 7);
    b.Y += end + 7;
  }
  if (f[2] || f[3])
    b.Y += add_strength_reduction(b, f[2] != 0, f[3] != 0, "(101)P", "(102)P", &p->bridge_alpha_cc,
                                  &p->bridge_alpha_ct);
  if (f[10]) {
    b.row(0, 23, "6.2.2");
    b.expl(-5, "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
    add_shear_resistance(b, "(101)", &p->bridge_c_rd_c, &p->bridge_v_min_method, &p->bridge_v_min,
                         &p->bridge_k1_shear);
    b.row(111, 23, "6.2.3");
    b.expl(106, "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
    Block strut = b;
    strut.Y += 111;
    add_strut_limits(strut, "(103)", &p->bridge_cot_theta_min, &p->bridge_cot_theta_max,
                     &p->bridge_alpha_cw, &p->bridge_nu_1_method, &p->bridge_nu_1, false);
    b.Y += 326;
  }
  if (f[17]) {
    b.row(0, 36, "6.8.7");
    b.expl(-5, "Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung");
    b.row(36, 30, "(101)", "k");
    b.index(36, "   1");
    b.expl(31, "Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons");
    b.field(136, 36, &p->bridge_k1_fatigue);
    b.Y += 66;
  }
  if (f[2]) {
    b.row(0, 23, "7.2");
    b.small_label(206, -5, "Begrenzung der Spannungen");
    struct Stress {
      int dy;
      const char *paragraph, *index, *e1, *e2;
    };
    const Stress rows[5] = {
        {23, "(102)", "   1", "Faktor für zulässige", "Betondruckspannung"},
        {46, "(3)", "   2", "Faktor fü Betondruckspannung", "(lineares Kriechen)"},
        {69, "(5)", "   3", "Faktor fü Stahlspannung", nullptr},
        {92, "(5)", "   4", "Faktor fü Stahlspannung", "(infolge indirekter Einwirkung)"},
        {115, "(5)", "   5", "Faktor fü Spannstahlspannung", nullptr},
    };
    for (int i = 0; i < 5; ++i) {
      const Stress& r = rows[i];
      b.row(r.dy, 34, r.paragraph, "k");
      b.index(r.dy, r.index);
      b.expl(r.dy - 5, r.e1, r.e2);
      b.field(136, r.dy, &p->bridge_k_stress[i]);
    }
    b.Y += 149;
  }
  if (f[25]) {
    add_column_reinforcement(b, &p->bridge_as_min_column_method, &p->bridge_as_min_column,
                             &p->bridge_as_min_column_ac);
    b.Y += 88;
  }
}

}  // namespace

int Add_EC2_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                     const char* explanation, int font) {
  return Add_NAD_Page_Row(area, &ec2_page, &ec2_row_style, y, height, chapter, parameter,
                          explanation, font);
}

int Build_EC2_Edit_Page(int area, EC2_Parameters* part, int editable) {
  if (!part) return 0;  // no record: nothing to bind the fields to
  Set_EC2_Visible_Rows();
  const int* f = ec2_visible_rows;
  NAD_Page_State* s = &ec2_page;
  Prepare_NAD_Page_State(s, editable);
  Clear_View_Area(area);

  int B = 20;
  Add_NAD_Section_Heading(area, s, 20, "EN 1992-1-1 (Eurocode 2, Hochbau)", &ec2_buildings_open);
  if (ec2_buildings_open) {
    Add_NAD_Table_Head(area, s, &ec2_row_style, 50, 11);
    B = add_building_blocks(Block{area, s, part, 80}, f);
  }
  int D = B;
  if (f[27]) {
    Add_NAD_Section_Heading(area, s, B + 30, "EN 1992-1-2 (Eurocode 2, Brandfall)", &ec2_fire_open);
    D = B + 30;
    if (ec2_fire_open) {
      Add_NAD_Table_Head(area, s, &ec2_row_style, B + 60, 11);
      D = add_fire_blocks(Block{area, s, part, B + 90}, f);
    }
  }
  if (f[31]) {
    Add_NAD_Section_Heading(area, s, D + 30, "EN 1992-2 (Eurocode 2, Betonbrücken)",
                            &ec2_bridges_open);
    if (ec2_bridges_open) {
      Add_NAD_Table_Head(area, s, &ec2_row_style, D + 60, 11);
      add_bridge_blocks(Block{area, s, part, D + 90}, f);
    }
  }
  if (part->variant) {
    part->k_fire = 1.0;
    part->k_m_fire = 1.0;
  }
  return Finish_View_Area_Layout(area);
}
