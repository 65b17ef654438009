// Results summary of the listing: the frame, the prerequisites and the
// ultimate-limit-state tables per design point (compression, buckling,
// combined bending and buckling, shear) and the partial-area pressure. The
// blocks after it are in listing_special.cpp.
#include <cmath>

#include "calc/buckling_length.h"
#include "calc/calc_run.h"
#include "calc/listing_blocks.h"
#include "calc/listing_tables.h"
#include "calc/prerequisites.h"
#include "model/model_100.h"
#include "platform/kav_oli.h"

// Element type 1 switches the wall wording to axis wording ("um die y-Achse", "um die z-Achse")
// and adds the second buckling direction. Any other type is printed as a wall.
static bool Is_Pillar(const Wall_Model* m) { return m->element_type == 1; }
// Decides between the two heading styles and whether the legends and the buckling-length
// derivation are printed. The numbers in the tables do not depend on it.
static bool With_Information(const Wall_Model* m) { return m->print_control.with_information != 0; }

// Cross-section deeper than long: the in-plane direction governs.
static bool Is_Squat(const Wall_Model* m) { return m->thickness > 100 * m->length + 0.001; }

// Which design values a list holds: N somewhere, and the moments (or shear
// forces) among the points with N.
namespace {
// mp is the moment in the plane, ms the one perpendicular to it. Both are set only after n, so a
// set moment flag implies that n is set too.
struct Scan {
  bool n = false, mp = false, ms = false;
};
}  // namespace

// Reads the input points, not the results, so the choice of tables can be made before any row is
// looked at.
static Scan Scan_Moments(const Design_Point* list, int count) {
  Scan s;
  // The count is bounded before it is used as a loop limit, so the loop does not run on the raw
  // stored number.
  const int n = Bounded_Point_Count(count);
  for (int i = 0; i < n; ++i) {
    // A point without a normal force is passed over completely. Its moments alone do not open a
    // table, since eccentricity and utilisation are both formed with N.
    if (!Counts(list[i].normal_force)) continue;
    s.n = true;
    if (Counts(list[i].moment_in_plane)) s.mp = true;
    if (Counts(list[i].moment_perpendicular)) s.ms = true;
  }
  return s;
}

// Leaves the table open. The caller has to add the column lines, the unit line and the rows, and
// then write the #END_OF_TEXT that closes it.
static void Sub_Table_Head(std::FILE* out, const char* heading) {
  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 1\n%s\n", heading);
}

// Writes a complete table, closing mark included. The lines argument must equal the number of
// newlines in the text: the buckling legend passes 4 for its four lines, the combined one 2.
static void Legend(std::FILE* out, int lines, const char* text) {
  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 %d\n", lines);
  std::fprintf(out, "%s", text);
  std::fprintf(out, "0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");
}

// ---------------------------------------------------------------- prerequisites

void Print_Prerequisites_Summary(std::FILE* out, Wall_Model* m) {
  const Wall_Results& r = m->results;
  // Either bit of 0x204 is enough, but the plate-bending flag must be set as well, and the
  // derivation appears only in the listing with information.
  if (With_Information(m) && (r.check_flags & 0x204) && (r.check_flags & CHECK_PLATE_BENDING)) {
    std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    // The derivation with the slab bearing the calculation worked with.
    Masonry_Design_Options options;
    // The slab bearing is overridden in a local copy, so printing the listing leaves the options
    // of the model unchanged.
    Copy_Masonry_Options(m->options, &options);
    options.slab_full_bearing = Effective_Slab_Full_Bearing(m->options);
    // The thickness goes in as metres, 36.5 cm becoming 0.365. A force ratio below -0.001 is
    // replaced by 1.0, while a tiny negative such as -0.0005 passes unchanged. Without model
    // options a null pointer is handed on instead of the local copy. The call stands between the
    // table head and its end mark because it receives the output file for the derivation.
    Compute_Buckling_Length_Factor(r.support_used, m->thickness * 0.01, r.effective_height, r.length_used,
                                   m->force_ratio < -0.001 ? 1.0 : m->force_ratio, Wall_Head_Eccentricity(m),
                                   m->options ? &options : nullptr, out, m->standard);
    std::fprintf(out, "#END_OF_TEXT\n");
  }
  // Both variants end in the middle of a line, and the title printed next completes it. The counts
  // 1 0 0 and 0 1 0 each stand for that single title line.
  std::fprintf(out, "%s", With_Information(m) ? "#SHOWTABLE\n1 0 0\n " : "#SHOWTABLE\n0 1 0\n ╬H");
  std::fprintf(out, "Voraussetzungen\n0 0 -1 -1\n");
  Print_Prerequisites(out, m);
  std::fprintf(out, "#END_OF_TEXT\n");
}

// ---------------------------------------------------------------- compression

static const char* const kCompressionColumns = "1 1 -1 -1 3\n3.5 22.5 49.5\n";
// Shared by both bending directions. The unit line is printed separately because the eccentricity
// is in centimetres perpendicular to the wall and in metres in its plane.
static const char* const kCompressionNames =
    "           N╬\\Ed╬r     M╬\\Ed╬r   e╬\\o,u╬r  Ñ╬\\o,u╬r     N╬\\Rd╬r   U    Bemerkung\n";

// The head announces three lines: the one passed in and the two fixed ones. The argument must
// therefore be exactly one line and bring its own newline.
static void Compression_Legend(std::FILE* out, const char* first_line) {
  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 3\n");
  std::fprintf(out, "%s", first_line);
  // This text is itself the format string, so a percent sign added here would have to be doubled.
  std::fprintf(out, "  Abminderungsfaktor Ñ╬\\o,u╬r;  aufnehmbare Normalkraft N╬\\Rd╬r;  Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r\n");
  std::fprintf(out, "  Nachweis am K: Wandkopf (oben), F: Wandfuß (unten), M: Wandmitte (mittig)\n");
  std::fprintf(out, "0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");
}

// Chooses the directions from the input moments, then prints up to three tables from the stored
// results: perpendicular, in plane, and both together. The check itself must have filled the
// results beforehand, as nothing is calculated here.
void Print_Compression_Summary(std::FILE* out, Wall_Model* m) {
  // Leaves before the block is begun, so there is nothing to end. The returns further down come
  // after Begin_Check_Block and must each call End_Check_Block first.
  if (Single_Points_Mode(m) && !Any_Point_Group(m)) return;
  const bool pillar = Is_Pillar(m);
  Begin_Check_Block(out);
  Check_Title_Table(out, m, "Nachweis bei Druckbeanspruchung", Position_Phrase(m), true);
  if (Bounded_Point_Count(m->uls_count) == 0) {
    No_Values_Table(out);
    End_Check_Block(out);
    return;
  }
  const Scan s = Scan_Moments(m->uls_points, m->uls_count);
  // A pillar with a support value above zero is reported about both axes, even if only one moment
  // or none is present.
  const bool held = pillar && m->results.support_used > 0;
  const bool squat = Is_Squat(m);
  bool perp = false, inplane = false;
  // N is present but no perpendicular moment. An in-plane moment or a squat section selects the
  // in-plane table, anything else the perpendicular one. A wall 24 cm thick and 2 m long with N
  // alone gives 24 > 200.001, which is false, so it gets the perpendicular table.
  if (s.n && !s.ms) {
    if (held)
      perp = inplane = true;
    else if (s.mp || squat)
      inplane = true;
    else
      perp = true;
  } else if (held && (s.mp || s.ms)) {
    // Reached only with a perpendicular moment, because the branch above takes every case of N
    // without one. Both tables follow even if the in-plane moment is missing.
    perp = inplane = true;
  } else if (!s.mp && !s.ms) {
    // Only a list without any normal force gets here, as the moment flags cannot be set without N
    // and N alone was handled above.
    No_Values_Table(out);
    End_Check_Block(out);
    return;
  } else {
    // What remains has a perpendicular moment and is not a held pillar. The perpendicular table is
    // therefore certain, and the in-plane one is added only if its own moment occurs.
    perp = s.ms;
    inplane = s.mp;
  }

  // The results run parallel to the design points: entry i belongs to uls_points[i], and the row
  // callbacks rely on this.
  const Point_Result* pr = m->results.points;
  if (perp) {
    Sub_Table_Head(out, pillar ? " Biegung um die y-Achse" : " senkrecht zur Wandebene");
    std::fprintf(out, "%s%s", kCompressionColumns, kCompressionNames);
    std::fprintf(out, "           kN      kNm    cm            kN\n");
    // The callback writes the row for one point and returns whether it did. The false argument
    // goes with rows that carry a position tag; the tables checked at mid-height pass true and
    // print a fixed M.
    Write_Rows(out, m, m->uls_points, m->uls_count, false, [&](int i, int group) {
      const Point_Result& p = pr[i];
      // The row is dropped only if both values are negligible, so a normal force without a moment
      // is still listed.
      if (!Counts(p.compr_n_ed) && !Counts(p.compr_m_ed_perp)) return false;
      // Points are numbered from 1 in the listing. The eccentricity is stored in metres and
      // multiplied by 100 for the centimetre column, so 0.0125 prints as 1.25. The utilisation
      // cell follows N_Rd without a space in the format.
      std::fprintf(out, " %3d %s%9.2lf%8.2lf%6.2lf %5.2lf%9.2lf%s %s\n", i + 1, Position_Tag(group), p.compr_n_ed,
                   p.compr_m_ed_perp, p.compr_e_perp * 100, p.compr_phi_perp, p.compr_n_rd_perp,
                   Utilisation_Cell(p.compr_u_perp), p.compr_perp_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
    if (With_Information(m))
      Compression_Legend(out,
                         "  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e╬\\o,u╬r = M╬\\Ed╬r/N╬\\Ed╬r ‗ 0.05 "
                         "d╬\\w╬r bzw. l╬\\w╬r;\n");
  }
  if (inplane) {
    Sub_Table_Head(out, pillar ? " Biegung um die z-Achse" : " in Wandebene");
    std::fprintf(out, "%s%s", kCompressionColumns, kCompressionNames);
    std::fprintf(out, "           kN      kNm    m             kN\n");
    Write_Rows(out, m, m->uls_points, m->uls_count, false, [&](int i, int group) {
      const Point_Result& p = pr[i];
      if (!Counts(p.compr_n_ed) && !Counts(p.compr_m_ed_inplane)) return false;
      // The eccentricity stays in metres here and gets three decimals in the same width of six,
      // which keeps millimetres visible.
      std::fprintf(out, " %3d %s%9.2lf%8.2lf%6.3lf %5.2lf%9.2lf%s %s\n", i + 1, Position_Tag(group), p.compr_n_ed,
                   p.compr_m_ed_inplane, p.compr_e_inplane, p.compr_phi_inplane, p.compr_n_rd_inplane,
                   Utilisation_Cell(p.compr_u_inplane), p.compr_inplane_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
    // The legend is left out if the perpendicular table has already printed it. Its first line
    // names only the wall thickness as reference, whereas the perpendicular version also gives the
    // length.
    if (With_Information(m) && !perp)
      Compression_Legend(
          out, "  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e╬\\o,u╬r = M╬\\Ed╬r/N╬\\Ed╬r ‗ 0.05 d╬\\w╬r;\n");
  }
  // The combined table needs both single directions, and the options pointer is tested before the
  // switch for oblique bending is read.
  if (perp && inplane && m->options && m->options->oblique_bending) {
    Sub_Table_Head(out, " in zwei Richtungen");
    std::fprintf(out, "1 1 -1 -1 3\n3.5 14.5 35.5\n");
    std::fprintf(out, "           N╬\\Ed╬r   Ñ╬\\o,u╬r     N╬\\Rd╬r   U    Bemerkung\n");
    std::fprintf(out, "           kN             kN\n");
    Write_Rows(out, m, m->uls_points, m->uls_count, false, [&](int i, int group) {
      const Point_Result& p = pr[i];
      if (!Counts(p.compr_n_ed) && !Counts(p.compr_m_ed_perp) && !Counts(p.compr_m_ed_inplane)) return false;
      std::fprintf(out, " %3d %s%9.2lf %5.2lf%9.2lf%s %s\n", i + 1, Position_Tag(group), p.compr_n_ed,
                   p.compr_phi_oblique, p.compr_n_rd_oblique, Utilisation_Cell(p.compr_u_oblique),
                   p.compr_oblique_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
    if (With_Information(m)) {
      Position_Call(out);
      std::fprintf(out, "#SHOWTABLE\n0 0 1\n");
      // The suffixes s and p are inserted into one common symbol, so the line shows the oblique
      // factor as the product of the two directional factors.
      std::fprintf(out, "  Abminderungsfaktor Ñ╬\\o,u╬r = Ñ╬\\o,u%s╬r%sÑ╬\\o,u%s╬r\n", "s", "╬/.╬r", "p");
      std::fprintf(out, "0 0 -1 -1\n");
      std::fprintf(out, "#END_OF_TEXT\n");
    }
  }
  End_Check_Block(out);
}

// ---------------------------------------------------------------- buckling

static const char* const kBucklingNames =
    "           N╬\\Ed╬r     M╬\\Ed╬r   e╬\\m╬r     Ñ╬\\0╬r   Ñ╬\\m╬r      N╬\\Rd╬r   U    Bemerkung\n";
// The short set of columns without moment and eccentricity, used for biaxial buckling and for the
// combined check.
static const char* const kTwoDirectionNames = "           N╬\\Ed╬r    Ñ╬\\m╬r      N╬\\Rd╬r   U    Bemerkung\n";

// Leaves the title table open. The buckling summary closes it at once, while the combined summary
// continues in the same table with its columns and rows.
static void Title_At_Mid_Height(std::FILE* out, const Wall_Model* m, const char* title) {
  Open_Check_Title(out, m, title);
  std::fprintf(out, "%s", Middle_Phrase(m));
  std::fprintf(out, "\n im Grenzzustand der Tragfähigkeit\n");
}

// Prints one direction for a wall and two for a pillar, with a biaxial table after those if
// oblique bending is selected. Excessive slenderness or missing load ends the block early with a
// note.
void Print_Buckling_Summary(std::FILE* out, Wall_Model* m) {
  const bool pillar = Is_Pillar(m);
  const Wall_Results& r = m->results;
  Begin_Check_Block(out);
  Title_At_Mid_Height(out, m, "Nachweis der Knicksicherheit");
  std::fprintf(out, "0 0 -1 -1\n#END_OF_TEXT\n");

  // The pillar slenderness flag counts only for pillars; the general flag applies to both types.
  // This test comes before the one for loads, so exceeded slenderness is reported even if no load
  // is present.
  if ((r.status_flags & STATUS_SLENDERNESS) || (pillar && (r.status_flags & STATUS_PILLAR_SLENDERNESS))) {
    Position_Call(out);
    std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(out, " ╬HSchlankheit ┼ überschritten  ê  Nachweis nicht zulässig\n");
    std::fprintf(out, "#END_OF_TEXT\n");
    End_Check_Block(out);
    return;
  }
  bool loaded = false;
  for (int i = 0; i < Bounded_Point_Count(m->uls_count); ++i) {
    // Only positions 0 and 3 can supply values for the check at mid-height. A list with normal
    // forces solely at other positions therefore counts as unloaded and gets the no-values table.
    const int position = Known_Position(m->uls_points[i].position);
    if ((position == 0 || position == 3) && Counts(m->uls_points[i].normal_force)) loaded = true;
  }
  if (!loaded) {
    No_Values_Table(out);
    End_Check_Block(out);
    return;
  }

  const Point_Result* pr = r.points;
  Sub_Table_Head(out, pillar ? " Knicken um die y-Achse" : " senkrecht zur Wandebene");
  std::fprintf(out, "1 1 -1 -1 3\n3.5 22.5 54.5\n%s", kBucklingNames);
  std::fprintf(out, "           kN      kNm    cm                 kN\n");
  Write_Rows(out, m, m->uls_points, m->uls_count, true, [&](int i, int) {
    const Point_Result& p = pr[i];
    if (!Counts(p.buckl_n_ed) && !Counts(p.buckl_m_ed_perp)) return false;
    // The position is the literal M instead of a tag, so the group handed to the callback is not
    // used. The eccentricity is again converted from metres to centimetres.
    std::fprintf(out, " %3d M%9.2lf%8.2lf%6.2lf %5.2lf%5.2lf%9.2lf%s %s\n", i + 1, p.buckl_n_ed, p.buckl_m_ed_perp,
                 p.buckl_e_m_perp * 100, p.buckl_phi0_perp, p.buckl_phi_m_perp, p.buckl_n_rd_perp,
                 Utilisation_Cell(p.buckl_u_perp), p.buckl_perp_remark);
    return true;
  });
  std::fprintf(out, "#END_OF_TEXT\n");
  if (With_Information(m))
    Legend(out, 4,
           "  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e╬\\m╬r = M╬\\Ed╬r/N╬\\Ed╬r + e╬\\init╬r + "
           "e╬\\mk╬r;\n"
           "  ungewollte Ausmitte e╬\\init╬r;  Knicklänge h╬\\k╬r;  Kriechausmitte e╬\\mk╬r;\n"
           "  Abminderungsfaktoren Ñ╬\\0╬r,Ñ╬\\m╬r;  aufnehmbare Normalkraft N╬\\Rd╬r;  Ausnutzung U = "
           "N╬\\Ed╬r/N╬\\Rd╬r\n"
           "  Nachweis in M: Wandmitte (in halber Anschütthöhe)\n");
  // A wall is finished after the perpendicular direction. Everything below is for pillars, so this
  // exit needs its own end of block.
  if (!pillar) {
    End_Check_Block(out);
    return;
  }

  Sub_Table_Head(out, " Knicken um die z-Achse");
  std::fprintf(out, "1 1 -1 -1 3\n3.5 22.5 54.5\n%s", kBucklingNames);
  std::fprintf(out, "           kN      kNm    m                  kN\n");
  Write_Rows(out, m, m->uls_points, m->uls_count, true, [&](int i, int) {
    const Point_Result& p = pr[i];
    if (!Counts(p.buckl_n_ed) && !Counts(p.buckl_m_ed_inplane)) return false;
    // In metres with three decimals, unlike the centimetre column of the y-axis table. The rest of
    // the layout is the same, which is why both tables can share their column names.
    std::fprintf(out, " %3d M%9.2lf%8.2lf%6.3lf %5.2lf%5.2lf%9.2lf%s %s\n", i + 1, p.buckl_n_ed,
                 p.buckl_m_ed_inplane, p.buckl_e_m_inplane, p.buckl_phi0_inplane, p.buckl_phi_m_inplane,
                 p.buckl_n_rd_inplane, Utilisation_Cell(p.buckl_u_inplane), p.buckl_inplane_remark);
    return true;
  });
  std::fprintf(out, "#END_OF_TEXT\n");
  if (m->options && m->options->oblique_bending) {
    Sub_Table_Head(out, " Knicken in zwei Richtungen");
    std::fprintf(out, "1 1 -1 -1 3\n3.5 14.5 35.5\n%s", kTwoDirectionNames);
    std::fprintf(out, "           kN             kN\n");
    Write_Rows(out, m, m->uls_points, m->uls_count, true, [&](int i, int) {
      const Point_Result& p = pr[i];
      // Any of the three values keeps the row, so a point listed in either single-direction table
      // also appears here.
      if (!Counts(p.buckl_n_ed) && !Counts(p.buckl_m_ed_perp) && !Counts(p.buckl_m_ed_inplane)) return false;
      std::fprintf(out, " %3d M%9.2lf %5.2lf%9.2lf%s %s\n", i + 1, p.buckl_n_ed, p.buckl_phi_biaxial,
                   p.buckl_n_rd_biaxial, Utilisation_Cell(p.buckl_u_biaxial), p.buckl_biaxial_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
    if (With_Information(m)) {
      Position_Call(out);
      std::fprintf(out, "#SHOWTABLE\n0 0 1\n");
      std::fprintf(out, "  Abminderungsfaktor Ñ╬\\m╬r = Ñ╬\\m%s╬r%sÑ╬\\m%s╬r\n", "s", "╬/.╬r", "p");
      std::fprintf(out, "0 0 -1 -1\n");
      std::fprintf(out, "#END_OF_TEXT\n");
    }
  }
  End_Check_Block(out);
}

// ---------------------------------------------------------------- combined

void Print_Combined_Summary(std::FILE* out, Wall_Model* m) {
  Begin_Check_Block(out);
  Title_At_Mid_Height(out, m, "Nachweis bei kombinierter Beanspruchung von Biegung und Knicken");
  // Written without a new table head because the title table is still open. The end mark after the
  // rows closes title and rows together.
  std::fprintf(out, "1 1 -1 -1 3\n3.5 14.5 35.5\n%s", kTwoDirectionNames);
  std::fprintf(out, "           kN             kN\n");
  const Point_Result* pr = m->results.points;
  Write_Rows(out, m, m->uls_points, m->uls_count, true, [&](int i, int) {
    const Point_Result& p = pr[i];
    // The normal force alone decides, as this table has no moment column.
    if (!Counts(p.comb_n_ed)) return false;
    std::fprintf(out, " %3d M%9.2lf %5.2lf%9.2lf%s %s\n", i + 1, p.comb_n_ed, p.comb_phi, p.comb_n_rd,
                 Utilisation_Cell(p.comb_u), p.comb_remark);
    return true;
  });
  std::fprintf(out, "#END_OF_TEXT\n");
  if (With_Information(m))
    Legend(out, 2,
           "  Abminderungsfaktor Ñ╬\\m╬r = Ñ╬\\b╬r╬/.╬rÑ╬\\k╬r mit Ñ╬\\b╬r aus Biegung, Ñ╬\\k╬r aus Knicken\n"
           "  Nachweis in M: Wandmitte\n");
  End_Check_Block(out);
}

// ---------------------------------------------------------------- shear

static const char* const kShearColumns = "1 1 -1 -1 3\n3.5 30.5 68.5\n";
static const char* const kShearNames =
    "           N╬\\Ed╬r     M╬\\Ed╬r     V╬\\Ed╬r    e    ║╬\\s╬r    ╠╬\\Dd╬r   f╬\\vd╬r     V╬\\Rd╬r   U    "
    "Bemerkung\n";

// The head announces four lines. The second is put together from two prints, so a change to the
// text has to keep the number of newlines at four.
static void Shear_Legend(std::FILE* out, const Wall_Model* m) {
  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 4\n");
  std::fprintf(out, "  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r, V╬\\Ed╬r;  Exzentrizität e = M╬\\Ed╬r/N╬\\Ed╬r;\n");
  // The same symbol stands for the calculated wall length under standard 1 and for a shear
  // resistance coefficient otherwise. No newline follows, because the next print completes the
  // line.
  std::fprintf(out, "%s", m->standard == 1 ? "  rechnerische Wandlänge ║╬\\s╬r;" : "  Schubtragfähigkeitsbeiwert ║╬\\s╬r;");
  std::fprintf(out, "  Bemessungswert der zugehörigen Druckspannung ╠╬\\Dd╬r;\n");
  std::fprintf(out,
               "  Bemessungswert der Schubfestigkeit f╬\\vd╬r;  aufnehmbare Querkraft V╬\\Rd╬r;  Ausnutzung U = "
               "V╬\\Ed╬r/V╬\\Rd╬r\n");
  std::fprintf(out, "  Nachweis am K: Wandkopf (oben), F: Wandfuß (unten), M: Wandmitte (mittig)\n");
  std::fprintf(out, "0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");
}

void Print_Shear_Summary(std::FILE* out, Wall_Model* m) {
  if (Single_Points_Mode(m) && !Any_Point_Group(m)) return;
  const bool pillar = Is_Pillar(m);
  Begin_Check_Block(out);
  Check_Title_Table(out, m, "Nachweis bei Schubbeanspruchung", Position_Phrase(m), true);
  // The directions follow from the shear forces alone. Unlike the scan for compression, a point
  // without a normal force counts here too, and one loaded point is enough to open the table.
  bool perp = false, inplane = false;
  for (int i = 0; i < Bounded_Point_Count(m->uls_count); ++i) {
    if (Counts(m->uls_points[i].shear_perpendicular)) perp = true;
    if (Counts(m->uls_points[i].shear_in_plane)) inplane = true;
  }
  if (!perp && !inplane) {
    No_Values_Table(out);
    End_Check_Block(out);
    return;
  }
  const Point_Result* pr = m->results.points;
  if (perp) {
    Sub_Table_Head(out, pillar ? " Biegung um die y-Achse" : " senkrecht zur Wandebene (Plattenschub)");
    std::fprintf(out, "%s%s", kShearColumns, kShearNames);
    std::fprintf(out, "           kN      kNm     kN     cm   m    MN/m² MN/m²    kN\n");
    const bool single = Single_Points_Mode(m);
    Write_Rows(out, m, m->uls_points, m->uls_count, false, [&](int i, int group) {
      const Point_Result& p = pr[i];
      // Only the shear force decides: a point with N and M but no V would have no utilisation to
      // show.
      if (!Counts(p.shear_v_ed_perp)) return false;
      // The single-points mode writes the rows at the foot and in the middle
      // with two decimals of the thickness.
      const bool two_decimals = single && (group == 2 || group == 3);
      // The two formats take the same arguments in the same order and differ only in the thickness
      // column, where 0.24 prints as 0.24 or 0.240. A column added to one must be added to the
      // other.
      std::fprintf(out,
                   two_decimals ? " %3d %s%9.2lf%8.2lf%8.2lf%6.2lf%6.2lf%6.2lf%6.2lf%8.2lf%s %s\n"
                                : " %3d %s%9.2lf%8.2lf%8.2lf%6.2lf%6.3lf%6.2lf%6.2lf%8.2lf%s %s\n",
                   i + 1, Position_Tag(group), p.shear_n_ed, p.shear_m_ed_perp, p.shear_v_ed_perp,
                   p.shear_e_perp * 100, p.shear_thickness_perp, p.shear_sigma_perp, p.shear_fvd_perp,
                   p.shear_vrd_perp, Utilisation_Cell(p.shear_u_perp), p.shear_perp_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
    if (With_Information(m)) Shear_Legend(out, m);
  }
  if (inplane) {
    Sub_Table_Head(out, pillar ? " Biegung um die z-Achse" : " in Wandebene (Scheibenschub)");
    std::fprintf(out, "%s%s", kShearColumns, kShearNames);
    std::fprintf(out, "           kN      kNm     kN     m    m    MN/m² MN/m²    kN\n");
    Write_Rows(out, m, m->uls_points, m->uls_count, false, [&](int i, int group) {
      const Point_Result& p = pr[i];
      if (!Counts(p.shear_v_ed_inplane)) return false;
      std::fprintf(out, " %3d %s%9.2lf%8.2lf%8.2lf%6.3lf%6.3lf%6.2lf%6.2lf%8.2lf%s %s\n", i + 1, Position_Tag(group),
                   p.shear_n_ed, p.shear_m_ed_inplane, p.shear_v_ed_inplane, p.shear_e_inplane,
                   p.shear_length_inplane, p.shear_sigma_inplane, p.shear_fvd_inplane, p.shear_vrd_inplane,
                   Utilisation_Cell(p.shear_u_inplane), p.shear_inplane_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
    // The legend is the same for both directions, so it is printed here only if the perpendicular
    // table did not already bring it.
    if (With_Information(m) && !perp) Shear_Legend(out, m);
  }
  End_Check_Block(out);
}

// ---------------------------------------------------------------- partial area

void Print_Partial_Area_Summary(std::FILE* out, Wall_Model* m) {
  const Wall_Results& r = m->results;
  Begin_Check_Block(out);
  // The counts 1 1 0 and 0 2 0 both add up to the two title lines that follow.
  std::fprintf(out, "%s", With_Information(m) ? "#SHOWTABLE\n1 1 0\n " : "#SHOWTABLE\n0 2 0\n ╬H");
  std::fprintf(out, "Nachweis der Teilflächenpressung\n im Grenzzustand der Tragfähigkeit\n0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");
  Position_Call(out);
  // A stress below 0.001 MN/m² counts as no load. The block then ends with a note, and neither
  // resistance nor utilisation is printed.
  if (r.part_sigma_1d < 0.001) {
    std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(out, " ╬HKeine Druckspannung vorhanden  ê  Nachweis nicht geführt\n");
    std::fprintf(out, "#END_OF_TEXT\n");
    End_Check_Block(out);
    return;
  }
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fprintf(out, "  F╬\\1d╬r = %.2lf kN  ê  ╠╬\\1d╬r = %.2lf MN/m²\n", m->bearing_plate_load, r.part_sigma_1d);
  std::fprintf(out, "#END_OF_TEXT\n");
  if (With_Information(m))
    Legend(out, 1,
           "  Bemessungslast F╬\\1d╬r;  Bemessungswert der Druckspannung ╠╬\\1d╬r = F╬\\1d╬r/A╬\\1╬r;  Fläche der "
           "Lagerplatte A╬\\1╬r\n");
  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n");
  std::fprintf(out, "1 1 -1 -1 2\n3.5 22.5\n");
  std::fprintf(out, "        ║    ╠╬\\Rd╬r   U    Bemerkung\n");
  std::fprintf(out, "             MN/m²\n");
  std::fprintf(out, "     %6.2lf%6.2lf%s %s\n", r.part_alpha, r.part_sigma_rd, Utilisation_Cell(r.part_u), r.part_remark);
  std::fprintf(out, "#END_OF_TEXT\n");
  OLI_setYPositionCM(out, 4, 0.0f);
  // Kept as the listing has always written it; the renderer keeps the left
  // margin at 0.
  OLI_setMarginsCM(out, 65537, -8.0f, 0.0f);
  if (With_Information(m))
    Legend(out, 1, "  Vergrößerungsfaktor ║;  aufnehmbare Druckspannung ╠╬\\Rd╬r;  Ausnutzung U = ╠╬\\1d╬r/╠╬\\Rd╬r\n");
  End_Check_Block(out);
}

// Entry point of the summary. The page settings come first, then the blocks in their fixed order
// in the listing. The block functions write to the file and read the model without testing the
// pointers again, so the guard here covers them.
void Print_Results_Summary(std::FILE* out, Wall_Model* m) {
  if (!out || !m) return;
  OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
  OLI_setFlags(out, 896);
  OLI_setLayout(out, 4113);

  // The flags stored by the calculation select the blocks independently of one another, so any
  // combination can appear. The prerequisites and the conclusion are printed in every case.
  const int flags = m->results.check_flags;
  Print_Prerequisites_Summary(out, m);
  if (flags & CHECK_COMPRESSION) Print_Compression_Summary(out, m);
  if (flags & CHECK_BUCKLING) Print_Buckling_Summary(out, m);
  if (flags & CHECK_COMBINED) Print_Combined_Summary(out, m);
  if (flags & CHECK_SHEAR) Print_Shear_Summary(out, m);
  if (flags & CHECK_PARTIAL_AREA) Print_Partial_Area_Summary(out, m);
  // The plate-bending flag selects the flexural tension block and is also one of the conditions
  // for the buckling-length derivation in the prerequisites.
  if (flags & CHECK_PLATE_BENDING) Print_Flexural_Tension_Summary(out, m);
  if (flags & CHECK_ACCIDENTAL) Print_Accidental_Summary(out, m);
  if (flags & CHECK_BASEMENT_WALL) Print_Basement_Wall_Summary(out, m);
  if (flags & CHECK_WIND_MINIMUM_LOAD) Print_Wind_Minimum_Load_Summary(out, m);
  if (flags & CHECK_ECCENTRICITY_LIMIT) Print_Eccentricity_Limit_Summary(out, m);
  if (flags & CHECK_EDGE_STRAIN) Print_Edge_Strain_Summary(out, m);
  Print_Conclusion(out, m);
}
