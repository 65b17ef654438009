// Designations and bibliography of design standards, program version.
#include "nad/standard_names.h"

#include <cstdio>
#include <cstring>

#include "nad/nad_active.h"
#include "platform/kav_env.h"

namespace {

int edition_switch = 1;
int ec3_new_edition_switch = 0;
int ec2_fire_prestandard_switch = 0;

// Edition kinds: a literal suffix, or a date that goes into the
// parentheses of the designation (or behind it in new ones).
struct Standard_Entry {
  int code;
  const char* long_form;
  const char* short_form;  // null: the long form
  const char* suffix;      // appended as written (" (7.88)")
  const char* date;        // "2.13": ", 2.13" inside the parentheses
};

const Standard_Entry standards[] = {
    {0, "DIN 1045", nullptr, " (7.88)", nullptr},
    {1, "DIN 1045-1", nullptr, nullptr, nullptr},  // by the edition switch
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", nullptr, nullptr},
    {3, "ÖNORM B 4700", "ÖN B 4700", " (6.01)", nullptr},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", nullptr, "1.11"},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", nullptr, nullptr},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", nullptr, nullptr},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", nullptr, nullptr},
    {8, "DIN 1055-100", nullptr, " (3.01)", nullptr},
    {9, "DIN 1053-100", nullptr, " (9.07)", nullptr},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", nullptr, "12.10"},
    {11, "EN 1990 (EC 0)", "EC 0", nullptr, "12.10"},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", nullptr, "12.10"},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", nullptr, "12.10"},
    {16, "DIN 18800", nullptr, " (11.08)", nullptr},
    {21, "EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", nullptr, "12.10"},
    {22, "EN 1996-1-1 (EC 6)", "EC 6", nullptr, "2.13"},
    {23, "EN 1991 (EC 1)", "EC 1", nullptr, "12.10"},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", nullptr, "10.19"},
    {25, "DIN 18800", nullptr, " (11.08)", nullptr},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", nullptr, "12.10"},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", nullptr, "12.10"},
    {29, "EN 1999-1-1 (EC 9)", "EC 9-1-1", nullptr, "3.14"},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", nullptr, "12.10"},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", nullptr, "12.10"},
    {33, "prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", nullptr, "9.23"},
    {34, "EN 1992-4 (EC 2, Verankerungen)", "EC 2-4", nullptr, "4.19"},
};

char designation[128];

enum Condition { always, edition_set, edition_clear, prestandard_clear, prestandard_set };

struct Bibliography_Line {
  int code;
  Condition condition;
  bool national_annex;  // only while the active set is "Deutschland"
  const char* text;
  const char* ec3_new_edition_text;  // replaces text while that switch is set
};

const Bibliography_Line bibliography[] = {
    {0, always, false, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988", nullptr},
    {0, always, false, "H.Albers, R.Kolbe: Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,", nullptr},
    {0, always, false, "  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989", nullptr},
    {1, edition_set, false, "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,", nullptr},
    {1, edition_set, false, "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005", nullptr},
    {1, edition_set, false, "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2003", nullptr},
    {1, edition_set, false, "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005", nullptr},
    {1, edition_clear, false, "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,", nullptr},
    {1, edition_clear, false, "  Ausgabe August 2008", nullptr},
    {1, edition_clear, false, "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2010", nullptr},
    {2, always, false, "DIN-Fachbericht 102: Betonbrücken, März 2009", nullptr},
    {3, always, false, "ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung.", nullptr},
    {3, always, false, "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01", nullptr},
    {4, always, false, "EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -", nullptr},
    {4, always, false, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;", nullptr},
    {4, always, false, "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", nullptr},
    {4, always, true, "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013", nullptr},
    {5, always, false, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009", nullptr},
    {8, always, false, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:", nullptr},
    {8, always, false, "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001", nullptr},
    {9, always, false, "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,", nullptr},
    {9, always, false, "  Ausgabe September 2007", nullptr},
    {10, prestandard_clear, false, "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", nullptr},
    {10, prestandard_clear, false, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", nullptr},
    {10, prestandard_clear, false, "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", nullptr},
    {10, prestandard_clear, true, "EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010", nullptr},
    {10, prestandard_set, false, "ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -", nullptr},
    {10, prestandard_set, false, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", nullptr},
    {10, prestandard_set, false, "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997", nullptr},
    {10, prestandard_set, true, "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000", nullptr},
    {11, always, false, "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;", nullptr},
    {11, always, false, "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", nullptr},
    {11, always, true, "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010", nullptr},
    {12, always, false, "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", nullptr},
    {12, always, false, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;", nullptr},
    {12, always, false, "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010", "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025"},
    {12, always, false, "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014", nullptr},
    {12, always, true, "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022", nullptr},
    {13, always, false, "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", nullptr},
    {13, always, false, "  Teil 1-8: Bemessung von Anschlüssen;", nullptr},
    {13, always, false, "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010", "  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April 2025"},
    {13, always, true, "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020", nullptr},
    {14, always, false, "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017", nullptr},
    {15, always, false, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021", nullptr},
    {16, always, false, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", nullptr},
    {16, always, false, "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,", nullptr},
    {16, always, false, "  Ausgabe November 2008", nullptr},
    {16, always, false, "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008", nullptr},
    {17, always, false, "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988", nullptr},
    {17, always, false, "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996", nullptr},
    {18, always, false, "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln", nullptr},
    {18, always, false, "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008", nullptr},
    {19, always, false, "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", nullptr},
    {19, always, false, "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;", nullptr},
    {19, always, false, "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010", nullptr},
    {19, always, true, "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010", nullptr},
    {19, always, true, "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -", nullptr},
    {19, always, true, "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012", nullptr},
    {20, always, false, "EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", nullptr},
    {20, always, false, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;", nullptr},
    {20, always, false, "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010", nullptr},
    {20, always, true, "EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010", nullptr},
    {21, always, false, "EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", nullptr},
    {21, always, false, "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;", nullptr},
    {21, always, false, "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010", nullptr},
    {21, always, true, "EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013", nullptr},
    {22, always, false, "EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -", nullptr},
    {22, always, false, "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;", nullptr},
    {22, always, false, "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", nullptr},
    {22, always, true, "EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019", nullptr},
    {23, always, false, "EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;", nullptr},
    {23, always, false, "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010", nullptr},
    {23, always, true, "EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010", nullptr},
    {24, always, false, "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;", nullptr},
    {24, always, false, "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019", nullptr},
    {24, always, true, "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010", nullptr},
    {25, always, false, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", nullptr},
    {26, always, false, "EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;", nullptr},
    {26, always, false, "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010", nullptr},
    {26, always, true, "EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010", nullptr},
    {27, always, false, "EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;", nullptr},
    {27, always, false, "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010", nullptr},
    {27, always, true, "EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010", nullptr},
    {28, always, false, "EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -", nullptr},
    {28, always, false, "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;", nullptr},
    {28, always, false, "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010", nullptr},
    {28, always, true, "EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010", nullptr},
    {29, always, false, "EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -", nullptr},
    {29, always, false, "  Teil 1-1: Allgemeine Bemessungsregeln;", nullptr},
    {29, always, false, "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014", nullptr},
    {29, always, true, "EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013", nullptr},
    {29, always, true, "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen", nullptr},
    {30, always, false, "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)", nullptr},
    {30, always, false, "  Ausgabe Dezember 2017", nullptr},
    {31, always, false, "EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -", nullptr},
    {31, always, false, "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010", nullptr},
    {31, always, true, "EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010", nullptr},
    {32, always, false, "EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -", nullptr},
    {32, always, false, "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010", nullptr},
    {32, always, true, "EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015", nullptr},
    {33, always, false, "prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", nullptr},
    {33, always, false, "  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;", nullptr},
    {33, always, false, "  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023", nullptr},
    {34, always, false, "EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -", nullptr},
    {34, always, false, "  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;", nullptr},
    {34, always, false, "  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019", nullptr},
    {34, always, true, "EN 1992-4/NA, Nationaler Anhang zur EN 1992-4, Ausgabe April 2019", nullptr},
};

constexpr int line_count = 10;
constexpr int line_size = 110;
char line_buffers[line_count][line_size];

char version_text[256];

bool condition_holds(Condition condition) {
  switch (condition) {
    case always: return true;
    case edition_set: return edition_switch != 0;
    case edition_clear: return edition_switch == 0;
    case prestandard_clear: return ec2_fire_prestandard_switch == 0;
    case prestandard_set: return ec2_fire_prestandard_switch != 0;
  }
  return false;
}

void strip_line_end(char* text) {
  std::size_t n = std::strlen(text);
  if (n > 0 && text[n - 1] == '\n') text[--n] = '\0';
  if (n > 0 && text[n - 1] == '\r') text[--n] = '\0';
}

}  // namespace

const char* Get_Standard_Name(unsigned int code, int with_edition, int short_form) {
  designation[0] = '\0';
  const Standard_Entry* entry = nullptr;
  for (const Standard_Entry& candidate : standards)
    if (static_cast<unsigned int>(candidate.code) == code) entry = &candidate;
  if (!entry) return designation;
  const char* name = short_form && entry->short_form ? entry->short_form : entry->long_form;
  if (!with_edition) {
    std::snprintf(designation, sizeof designation, "%s", name);
    return designation;
  }
  const char* suffix = entry->suffix;
  if (code == 1) {
    if (edition_switch)
      suffix = short_form ? " (7.01)" : " (7.01) mit Ber.2 (6.05)";
    else
      suffix = " (8.08)";
  } else if (code == 2 || code == 5 || code == 6 || code == 7) {
    suffix = edition_switch ? " (3.03)" : " (3.09)";
  }
  if (suffix) {
    std::snprintf(designation, sizeof designation, "%s%s", name, suffix);
    return designation;
  }
  const char* date = entry->date;
  if ((code == 12 || code == 13) && ec3_new_edition_switch) date = "04.25";
  std::size_t length = std::strlen(name);
  if (length > 0 && name[length - 1] == ')')
    std::snprintf(designation, sizeof designation, "%.*s, %s)", static_cast<int>(length - 1), name,
                  date);
  else
    std::snprintf(designation, sizeof designation, "%s (%s)", name, date);
  return designation;
}

int Get_Standard_Bibliography(unsigned int code, const char* lines[]) {
  const char* active = Get_Active_NAD_Name();
  bool german = active && std::strcmp(active, "Deutschland") == 0;
  for (char* buffer : line_buffers) buffer[0] = '\0';
  if (!lines) return 0;
  if (code > 34) {
    lines[0] = line_buffers[0];
    return 1;
  }
  int count = 0;
  for (const Bibliography_Line& line : bibliography) {
    if (static_cast<unsigned int>(line.code) != code || !condition_holds(line.condition)) continue;
    if (line.national_annex && !german) continue;
    if (count >= 6) break;
    const char* text = line.ec3_new_edition_text && ec3_new_edition_switch
                           ? line.ec3_new_edition_text
                           : line.text;
    std::snprintf(line_buffers[count], line_size, "%s", text);
    lines[count] = line_buffers[count];
    ++count;
  }
  return count;
}

int Set_Standard_Edition_Switch(int value) { return edition_switch = value; }
int Get_Standard_Edition_Switch(void) { return edition_switch; }
int Set_EC3_New_Edition_Switch(int value) { return ec3_new_edition_switch = value; }
int Get_EC3_New_Edition_Switch(void) { return ec3_new_edition_switch; }
int Set_EC2_Fire_Prestandard_Switch(int value) { return ec2_fire_prestandard_switch = value; }
int Get_EC2_Fire_Prestandard_Switch(void) { return ec2_fire_prestandard_switch; }

const char* Read_Program_Version(const char* program_folder) {
  const char* exec = KAVGetEnv("EXEC");
  if (!exec || !program_folder) return nullptr;
  char path[1024];
  int n = std::snprintf(path, sizeof path, "%s/%s/VERSION", exec, program_folder);
  if (n <= 0 || n >= static_cast<int>(sizeof path)) return nullptr;
  std::FILE* f = KAV_fopen(path, "r");
  if (!f) return nullptr;
  if (!std::fgets(version_text, sizeof version_text, f)) {
    std::fclose(f);
    return nullptr;
  }
  // Only the line end goes: a last line without one keeps its last character.
  strip_line_end(version_text);
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    std::size_t length = std::strlen(version_text);
    for (char* marker = std::strchr(line, '<'); marker; marker = std::strchr(marker + 1, '<')) {
      // A marker needs two characters behind it on its line and a version
      // text of two characters to overwrite.
      if (length < 2) break;
      if (marker[1] == '\0' || marker[1] == '\n' || marker[1] == '\r' || marker[2] == '\0' ||
          marker[2] == '\n' || marker[2] == '\r')
        continue;
      version_text[length - 2] = marker[1];
      version_text[length - 1] = marker[2];
    }
  }
  std::fclose(f);
  // The text goes into the listing's header line: a control byte (a carriage
  // return, a form feed) would break that line or the viewer's reading of it.
  char* kept = version_text;
  for (const char* p = version_text; *p; ++p)
    if (static_cast<unsigned char>(*p) >= 0x20 && *p != 0x7F) *kept++ = *p;
  *kept = '\0';
  return version_text;
}
