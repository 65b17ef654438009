// A long masonry listing as the program writes it: per position the contents
// entry, page header with the wall or pillar symbol and the two input blocks
// side by side, the preliminary remarks paragraph, the framed design values
// with the load-position drawing beside them, check tables with column marks
// and Greek letters, side-by-side serviceability tables, the conclusion with
// its row mark, the EC6 parameters and the regulations. Literals are cp850
// (the sources compile with -fexec-charset=CP850).
#pragma once
#include <cstdio>
#include <string>

namespace long_listing {

inline std::string format(const char* f, double a = 0, double b = 0, double c = 0, double d = 0,
                          double e = 0, double g = 0) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, f, a, b, c, d, e, g);
  return buffer;
}
inline std::string pair(double a, double b) {
  if (a < 0.001 && a > -0.001 && b < 0.001 && b > -0.001) return "    ---     --- ";
  return format("%8.2f%8.2f", a, b);
}

inline void header(std::string& o, int position, bool pillar) {
  o += "#SETFLAGS\n896\n#OLI setLayout 4113\n#CONTENTS\n";
  o += " POS. " + std::to_string(position) + (pillar ? ": Pfeiler OG \n" : ": Wand EG \n");
  o += "\n#SHOWPARA\n0x0\n4\n-1\n ╬HVorbemerkungen\n";
  o += " Innenwand aus Kalksandstein im Erdgeschoss, Lasten aus der Decke über EG nach\n";
  o += " Lastzusammenstellung Pos. 3; Wind nach DIN EN 1991-1-4 mit q╬\\p╬r = 0.65 kN/m²\n";
  o += "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
  o += "#OLI setYPositionCM 4 0.0\n#OLI setMarginsCM 1 0.0 0.0\n#OLI reserveSpaceCM 6.0\n#SETFLAGS\n896\n";
  o += "#OLI storeYPosition 1\n#OLI setMarginsCM 1 13.0 0.0\n";
  o += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SQ7-TORVA Version 2024.1\n#END_OF_TEXT\n";
  o += "#OLI restoreYPosition 1\n#OLI setMarginsCM 1 0.0 0.0\n";
  o += "#SHOWTABLE\n1 1 0\n Mauerwerksbemessung\n nach DIN EN 1996-1-1, NA: Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n";
  o += "#OLI setYPositionCM 1 -0.6\n#OLI storeYPosition 0\n#OLI resetMaxMargin\n";
  o += "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.0 0 3.0\n27 0.0 3.0 %FONT%\\QRN_10";
  o += pillar ? "1.OCM\n-1\n" : "0.OCM\n-1\n";
  o += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n";
  o += "#OLI restoreYPosition 0\n#OLI setMarginsChar 524289 1.0 0.0 0.0 0.0\n#OLI resetMaxMargin\n";
  o += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬HAbmessungen:\n";
  o += pillar ? " zweiseitig gelagerter Pfeiler\n Höhe   h╬\\w╬r = 2.750 m\n Breite l╬\\w╬r = 49.0 cm\n Dicke  d╬\\w╬r = 36.5 cm\n"
              : " zweiseitig gehaltene Wand\n Länge l╬\\w╬r = 3.250 m\n Höhe  h╬\\w╬r = 2.750 m\n Dicke d╬\\w╬r = 24.0 cm\n";
  o += "\n ╬HNachweisbezogene Daten:\n Knicklängenbeiwert ╗ = 0.750\n Endkriechzahl ┌╬\\ý╬r = 1.500\n Grenzschlankheit ┼╬\\c╬r = 15\n";
  o += "#END_OF_TEXT\n";
  o += "#OLI restoreYPosition 0\n#OLI setMarginsChar 524289 1.0 0.0 0.0 0.0\n#SETFLAGS\n640\n";
  o += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬HMaterialdaten:\n KS 12 (Vollstein)  SFK 12  Gruppe 1\n ╬SKalksand-Vollstein\n";
  o += " Normalmauermörtel IIa (Stoßfugen vermörtelt)\n\n Sicherheitsbeiwert └╬\\M╬r für normale Einwirkungen\n";
  o += "#END_OF_TEXT\n#SETFLAGS\n896\n#OLI setYPositionCM 4 0.0\n#OLI setMarginsCM 1 0.0 0.0\n";
}

inline void design_values(std::string& o) {
  o += "#SHOWTABLE\n0 0 0\n\n0 0 -1 -1\n#END_OF_TEXT\n#OLI setYPositionCM 1 -0.6\n#OLI storeYPosition 6\n";
  o += "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬HBemessungsgrößen im Grenzzustand der Tragfähigkeit\n#END_OF_TEXT\n";
  o += "#OLI setYPositionCM 1 -0.5\n#SETFLAGS\n640\n#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 46.0\n";
  o += "          N╬\\Ed╬r     M╬\\Edp╬r    V╬\\Edp╬r    M╬\\Eds╬r    V╬\\Eds╬r  Nachw-\n";
  o += "          kN      kNm     kN      kNm     kN    ╬bpunkt\n";
  const char* positions[] = {"  oben  ", "  unten ", "  mittig"};
  for (int i = 1; i <= 6; ++i)
    o += format(" %3.0f %9.2f", i, 180.0 + 12.5 * i) + pair(0.0, 0.0) + pair(8.4 + i, 3.2) +
         positions[i % 3] + "\n";
  o += "#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n#SHOWTABLE\n0 0 1\n";
  o += "  p: Biegung in Wandebene (Scheibenwirkung),  s: Biegung senkrecht zur Wand (Plattenwirkung)\n";
  o += "\n0 0 -1 -1\n#END_OF_TEXT\n#SETFLAGS\n896\n#OLI setYPositionCM 1 -0.5\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  o += "#END_OF_TEXT\n#OLI restoreYPosition 6\n#OLI pushMargins\n#OLI setMarginsCM 1 11.5 0.0\n";
  o += "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 6.0 0.0 3.5\n27 0.0 3.5 %FONT%\\klw_100_lst.ocm\n-1\n";
  o += "#OLI popMargins 0\n#OLI setYPositionCM 4 0.0\n#OLI setYPositionCM 1 -0.6\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  o += "#END_OF_TEXT\n";
}

inline void checks(std::string& o) {
  o += "#OLI setMarginsCM 1 0.0 0.0\n#SETFLAGS\n896\n#OLI setLayout 4113\n";
  o += "#SHOWTABLE\n1 0 0\n Voraussetzungen\n0 0 -1 -1\n";
  o += " Schlankheit ┼ = h╬\\k╬r/d = 8.59 ¾ 27  ê  Nachweis zulässig\n";
  o += " Abminderungsbeiwert ┴ = 0.85, Teilsicherheitsbeiwert └╬\\M╬r = 1.50\n#END_OF_TEXT\n";
  // Compression, kept on one page.
  o += "#SETFLAGS\n640\n#OLI reserveSpaceCM 3.5\n#SHOWTABLE\n1 1 0\n Nachweis bei Druckbeanspruchung\n";
  o += " im Grenzzustand der Tragfähigkeit\n0 0 -1 -1\n#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n";
  o += "#SHOWTABLE\n0 0 1\n senkrecht zur Wandebene\n1 1 -1 -1 3\n3.5 22.5 49.5\n";
  o += "           N╬\\Ed╬r     M╬\\Ed╬r   e╬\\o,u╬r  Ñ╬\\o,u╬r     N╬\\Rd╬r   U    Bemerkung\n";
  o += "           kN      kNm    cm            kN\n";
  for (int i = 1; i <= 6; ++i)
    o += format(" %3.0f K%9.2f%8.2f%6.2f %5.2f%9.2f", i, 180.0 + 12.5 * i, 8.4 + i, 4.1 + 0.3 * i,
                0.78 - 0.01 * i, 640.0 - 5 * i) +
         format(" %5.2f", (180.0 + 12.5 * i) / (640.0 - 5 * i)) + " ok\n";
  o += "#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n#SHOWTABLE\n0 0 3\n";
  o += "  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e╬\\o,u╬r = M╬\\Ed╬r/N╬\\Ed╬r ‗ 0.05 d╬\\w╬r bzw. l╬\\w╬r;\n";
  o += "  Abminderungsfaktor Ñ╬\\o,u╬r;  aufnehmbare Normalkraft N╬\\Rd╬r;  Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r\n";
  o += "  Nachweis am K: Wandkopf (oben), F: Wandfuß (unten), M: Wandmitte (mittig)\n0 0 -1 -1\n#END_OF_TEXT\n";
  o += "#SETFLAGS\n896\n";
  // Shear.
  o += "#SETFLAGS\n640\n#OLI reserveSpaceCM 3.5\n#SHOWTABLE\n1 1 0\n Nachweis für Schubbeanspruchung\n";
  o += " im Grenzzustand der Tragfähigkeit\n0 0 -1 -1\n#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n";
  o += "#SHOWTABLE\n0 0 1\n senkrecht zur Wandebene (Plattenschub)\n1 1 -1 -1 3\n3.5 21.5 48.5\n";
  o += "           N╬\\Ed╬r     V╬\\Ed╬r     f╬\\vd╬r     V╬\\Rd╬r       U    Bemerkung\n";
  o += "           kN      kN       MN/m╬/2╬r      kN\n";
  for (int i = 1; i <= 6; ++i)
    o += format(" %3.0f %9.2f%8.2f %9.3f%9.2f %6.2f   ok\n", i, 180.0 + 12.5 * i, 3.2 + 0.1 * i,
                0.168 + 0.002 * i, 41.0 + i, (3.2 + 0.1 * i) / (41.0 + i));
  o += "#END_OF_TEXT\n#SETFLAGS\n896\n";
  // Serviceability: two tables side by side.
  o += "#SETFLAGS\n640\n#OLI reserveSpaceCM 3.5\n#SHOWTABLE\n1 1 0\n Begrenzung der planmäßigen Exzentrizitäten\n";
  o += " im Grenzzustand der Gebrauchstauglichkeit\n0 0 -1 -1\n#END_OF_TEXT\n#OLI setYPositionCM 1 -0.5\n";
  o += "#OLI storeYPosition 6\n#SHOWTABLE\n0 0 1\n senkrecht zur Wandebene\n";
  o += "1 1 -1 -1 2\n3.5 22.5\n           N╬\\k╬r     M╬\\k╬r    e/d\n";
  for (int i = 1; i <= 4; ++i) o += format(" %3.0f %9.2f%8.2f%6.2f", i, 150.0 + 9 * i, 5.5 + i, 0.15 + 0.01 * i) + "\n";
  o += "#END_OF_TEXT\n#OLI restoreYPosition 6\n#OLI setMarginsCM 65537 8.0 0.0\n";
  o += "#SHOWTABLE\n0 0 1\n in Wandebene\n1 1 -1 -1 2\n3.5 22.5\n           N╬\\k╬r     M╬\\k╬r    e/l\n";
  for (int i = 1; i <= 4; ++i) o += format(" %3.0f %9.2f%8.2f%6.2f", i, 150.0 + 9 * i, 1.5 + i, 0.05 + 0.01 * i) + "\n";
  o += "#END_OF_TEXT\n#OLI setYPositionCM 4 0.0\n#OLI setMarginsCM 65537 -8.0 0.0\n#SETFLAGS\n896\n";
  // Conclusion.
  o += "#SHOWTABLE\n1 0 0\n Fazit\n0 0 -1 -1\n ╬{╬R3328}\n";
  o += " Alle Nachweise sind erfüllt, maximale Ausnutzung U = 0.33 ¾ 1.00 (Druck, Punkt 6)\n#END_OF_TEXT\n";
}

inline void annex_and_regulations(std::string& o) {
  o += "#OLI setBookmark 0 «Parameter des nationalen Anhangs»\n#SETFLAGS\n896\n#OLI reserveSpaceCM 6.0\n";
  o += "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n";
  o += "#OLI setYPositionCM 1 -0.5\n#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n";
  o += "#OLI setYPositionCM 1 -0.5\n#OLI setMarginsCM 1 0.0 0.0\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n";
  o += " Kapitel      Wert                          Bedeutung\n";
  o += " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n";
  o += "                                            im Grenzzustand der Tragfähigkeit für die\n";
  o += "              └╬\\M╬r = 1.50                     - ständige und vorübergehende Bemessungssituation\n";
  o += "              └╬\\M╬r = 1.50                     - außergewöhnliche Bemessungssituation\n";
  o += "              └╬\\M╬r = 1.50                     - Erdbeben-Bemessungssituation\n";
  o += " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n";
  o += "#END_OF_TEXT\n#OLI setBookmark 0 «Vorschriften»\n#SHOWTABLE\n1 0 0\n Vorschriften\n0 0 -1 -1\n";
  o += " DIN EN 1996-1-1:2013-02  Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -\n";
  o += "                          Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk\n";
  o += " DIN EN 1996-1-1/NA:2019-12  Nationaler Anhang - National festgelegte Parameter\n#END_OF_TEXT\n";
}

// A listing of `positions` positions (about two pages each).
inline std::string make(int positions) {
  std::string o;
  for (int p = 1; p <= positions; ++p) {
    if (p > 1) o += "#NEWPAGE\n";
    header(o, p, p % 3 == 0);
    design_values(o);
    checks(o);
    annex_and_regulations(o);
  }
  return o;
}

}  // namespace long_listing
