// Printout of the verifications and their load collectives in the listing.
#include "nachweise/nchw_print.h"

#include <cstring>

#include "common/text_tools.h"
#include "common/user_comment.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_calc_input.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_quoting.h"
#include "nachweise/nchw_object_selection.h"
#include "nachweise/nchw_timber_export.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "nachweise/nchw_work_lists.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0_ec5.h"
#include "platform/kav_oli.h"

namespace {

const char* const situation_labels[3] = {"SV", "A ", "E "};

int Type_Id(const Nchw* n) { return n && n->type ? n->type->id : 0; }

bool Is_Situation_Type(int id) {
  return id == 31 || id == 39 || id == 121 || id == 125 || id == 221 || id == 225;
}

const char* Rule_Text(int index) {
  static const char* const texts[6] = {
      "Überlagerungsregel: DIN1055-100\n",      "Überlagerungsregel: Eurocode\n",
      "Überlagerungsregel: DIN 18800\n",        "Überlagerungsregel: charakteristisch\n",
      "Überlagerungsregel: DIN 1072\n",         "Überlagerungsregel: Brückenbau\n"};
  return index >= 0 && index < 6 ? texts[index] : "Überlagerungsregel: ?????????\n";
}

// The index of a combination rule bit in the list of rule texts.
int Rule_Bit_Index(int rule) {
  for (int i = 0; i < 6; ++i)
    if (rule == 1 << i) return i;
  return -1;
}

bool Has_Action_Type(const Lkom* lkom, int type) {
  if (!lkom || !lkom->rows) return false;
  for (int i = 0; i < lkom->n_rows; ++i) {
    const Load_Case_Work_Entry* lc = Find_Load_Case_Work_Entry(lkom->rows[i].number);
    if (lc && lc->action && lc->action->type == type) return true;
  }
  return false;
}

// Concrete material factors of type 31 by design situation.
void Concrete_Factor_Line(std::FILE* out, int situation) {
  const Nchw_Global_Settings& s = nchw_settings;
  if (situation == 1)
    std::fprintf(out,
                 " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f (außergewöhnliche "
                 "Bemessungssituation)\n",
                 s.gamma_c_accidental, s.gamma_s_accidental);
  else if (situation == 2)
    std::fprintf(out,
                 " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f "
                 "(Erdbeben-Bemessungssituation)\n",
                 s.gamma_c_seismic, s.gamma_s_seismic);
  else
    std::fprintf(out, " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f\n",
                 s.gamma_c_persistent, s.gamma_s_persistent);
}

// The situation of a rule: earthquake is asked first, so that both module
// kmod values are set; a special load wins.
int Extr_Situation(const Extr* e) {
  int earthquake = Get_Extr_Earthquake_Kmod(e);
  int special = Get_Extr_Special_Kmod(e);
  return special ? 1 : earthquake ? 2 : 0;
}

const char* Head_Of_Basis(int basis) { return basis != 0 ? "  LF  " : " Einw."; }

Quoted_Field Label(const Nchw_Option_Button& b) {
  return Section_Text(b.label, static_cast<int>(sizeof b.label) - 1);
}

void Print_Option_Graphic(std::FILE* out, const Nchw* n) {
  const Nchw_Type* t = n->type;
  int count = t->n_buttons > NCHW_MAX_BUTTONS ? NCHW_MAX_BUTTONS : t->n_buttons;
  double height = 0.5;
  for (int j = 0; j < count; ++j) height += 0.45 + t->buttons[j].space_before * 0.45 / 19;
  height -= 0.25;
  if (nchw_host.bookmarks_on) OLI_setBookmark(out, 0, "Nachweisoptionen");
  std::fprintf(out, "#SETFLAGS\n0\n#SHOWGRAFIC\n 0 1 0\n");
  std::fprintf(out, " ╬H╬_Nachweisoptionen zum Nachweis %d:╬r\n", n->number);
  std::fprintf(out, " 0 0 0\n -1\n 0 16.3 %f 0\n 7 4\n", height);
  double y = 0.5;
  for (int j = 0; j < count; ++j) {
    const Nchw_Option_Button& b = t->buttons[j];
    y += b.space_before * 0.45 / 19;
    double x = b.indent / 30.0;
    if (b.kind == 1 || b.kind == 2) {
      bool set = n->options[j] != 0;
      if (b.kind == 2) {
        int first = j;
        for (int k = 0; k < count; ++k)
          if (t->buttons[k].kind == 2 && t->buttons[k].group == b.group) {
            first = k;
            break;
          }
        set = b.value == n->options[first];
      }
      std::fprintf(out, "34 %f %f %s\n", x + 0.1, y, set ? "Okay_Box" : "Empty_Box");
      std::fprintf(out, "2 %f %f «%s»\n", x + 0.7, y - 0.1, Label(b).text);
    } else if (b.kind == 3) {
      std::fprintf(out, "2 %f %f «%s»\n", x + 0.1, y - 0.1, Label(b).text);
    }
    y += 0.45;
  }
  std::fprintf(out, "0\n");
}

void Print_Extr_Table(std::FILE* out, const Nchw* n, const Extr* e) {
  const int id = Type_Id(n);
  if (id == 122) return Print_Extr_Deflection_Din(out, e, n->number);
  if (id == 123) return Print_Extr_Creep_Din(out, e, n->number);
  if (id == 222) return Print_Extr_Deflection_Ec5(out, e, n->number, n->options);
  const int s = Extr_Situation(e);
  const bool material = id == 31 || id == 121;
  std::fprintf(out, "#SHOWTABLE\n0 1 %d\n", material ? 3 : 2);
  std::fprintf(out, " ╬H%d: %s╬r\n \n", e->number, e->name);
  std::fprintf(out, " Extremalbildungsvorschrift zum Nachweis %d╬r, %s%s", n->number,
               e->kind == EXTR_STANDARD ? "Typ: standard, " : "Typ: benutzerdefiniert, ",
               Rule_Text(Rule_Bit_Index(e->rule)));
  if (id == 31) {
    Concrete_Factor_Line(out, s);
  } else if (id == 121) {
    const Nchw_Global_Settings& g = nchw_settings;
    if (s == 1)
      std::fprintf(out,
                   " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f, kmod = %.2f (außergewöhnliche "
                   "Bemessungssituation)\n",
                   g.gamma_m_accidental, special_kmod);
    else if (s == 2)
      std::fprintf(out,
                   " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f, kmod = %.2f "
                   "(Erdbeben-Bemessungssituation)\n",
                   g.gamma_m_seismic, earthquake_kmod);
    else
      std::fprintf(out,
                   " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f - Die aufgeführten Gruppen werden "
                   "einzeln extremiert und mit dem zugeordneten k╬\\mod╬r-Wert nachgewiesen.\n",
                   g.gamma_m_persistent);
  }
  const bool characteristic = e->rule == NCHW_RULE_CHARACTERISTIC;
  std::fprintf(out, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", Head_Of_Basis(e->basis),
               characteristic ? "   └╬Tsup╬r  └╬Tinf╬r" : "  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r");
  if (id == 121 && s == 0) return Print_Extr_Kmod_Groups(out, e);
  if (id == 221 && s == 0) return Print_Extr_Kmod_Groups_Ec5(out, e);
  for (int i = 0; e->rows && i < e->n_rows; ++i) {
    const Factor_Row& r = e->rows[i];
    if (characteristic)
      std::fprintf(out, "%4d   %5.2f %5.2f\n", r.number, r.gamma_sup, r.gamma_inf);
    else
      std::fprintf(out, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.number, r.psi_dom, r.psi_sub,
                   r.gamma_sup, r.gamma_inf);
  }
  std::fprintf(out, "#END_OF_TEXT\n\n");
}

// The timber material line of a collective by situation: DIN factors of
// the global settings, EN 1995 factors of the annex.
void Timber_Lkom_Line(std::FILE* out, double gamma_m, double kmod, int m) {
  static const char* const texts[3] = {
      " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f (ständige und vorübergehende "
      "Bemessungssituation);  kmod = %.2f\n",
      " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f (außergewöhnliche Bemessungssituation);  kmod "
      "= %.2f\n",
      " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f (Erdbeben-Bemessungssituation);  kmod = %.2f\n"};
  std::fprintf(out, texts[m], gamma_m, kmod);
}

double Din_Gamma_M(int situation) {
  const Nchw_Global_Settings& g = nchw_settings;
  return situation == 2 ? g.gamma_m_seismic : situation == 1 ? g.gamma_m_accidental : g.gamma_m_persistent;
}

double Ec5_Gamma_M(int situation) {
  const EC5_Parameters* a = Timber_Annex();
  return situation == 1 ? a->gamma_m_accidental : a->gamma_m_solid;
}

void Print_Lkom_Table(std::FILE* out, const Nchw* n, const Lkom* k) {
  const int id = Type_Id(n);
  const int m = Lkom_Situation(k);
  // A title line more for the types that print a material line.
  const bool material = id == 31 || id == 121 || id == 221;
  std::fprintf(out, "#SHOWTABLE\n0 1 %d\n", material ? 2 : 1);
  std::fprintf(out, " ╬H%d: %s╬r \n", k->number, k->name);
  std::fprintf(out,
               " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf "
               "Imperfektionen\n",
               n->number);
  if (id == 31) Concrete_Factor_Line(out, m);
  if (id == 121) Timber_Lkom_Line(out, Din_Gamma_M(m), Max_Lkom_Kmod(k->n_rows, k->rows), m);
  if (id == 221) Timber_Lkom_Line(out, Ec5_Gamma_M(m), Max_Lkom_Kmod_Ec5(k->n_rows, k->rows), m);
  const bool characteristic = k->rule == NCHW_RULE_CHARACTERISTIC;
  std::fprintf(out, "1 0 -1 -1 1\n6.0\n  LF  %s", characteristic ? "    └\n" : "   ©  *  └ = Faktor\n");
  for (int i = 0; k->rows && i < k->n_rows; ++i) {
    const Lkom_Row& r = k->rows[i];
    if (characteristic)
      std::fprintf(out, "%4d   %5.2f\n", r.number, r.factor);
    else
      std::fprintf(out, "%4d   %5.2f %5.2f %5.2f\n", r.number, r.psi, r.gamma, r.factor);
  }
  std::fprintf(out, "#END_OF_TEXT\n\n");
}

void Print_Gen_Rule(std::FILE* out, Nchw* n, Lkom_Gen_Rule* g) {
  const bool concrete = Type_Id(n) == 31;
  std::fprintf(out, "#SHOWTABLE\n0 1 %d\n", concrete ? 3 : 2);
  std::fprintf(out, " ╬H%d: %s╬r\n \n", g->number, g->name);
  std::fprintf(out, " Generierungsvorschrift zum Nachweis %d╬r, %s%s", n->number,
               g->factor_mode == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ",
               Rule_Text(g->rule_code));
  if (concrete)
    std::fprintf(out, " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f\n",
                 nchw_settings.gamma_c_persistent, nchw_settings.gamma_s_persistent);
  std::fprintf(out, " 0 0 0 0 0\n");
  Run_Stored_Lkom_Gen_Rule(g);
  Generated_Lkom_Owner.number = n->number;
  current_lkom = Generated_Lkom_Owner.lkom_head;
  Print_Lkoms(&Generated_Lkom_Owner, g, out);
  current_lkom = nullptr;
  if (lkom_gen_work.incomplete)
    std::fprintf(out, "#SHOWTEXT\n Bemerkung:\n %s.\n#END_OF_TEXT\n\n", Incomplete_Generation_Text());
  Store_Lkom_Gen_Rule(n, g);
  Reset_Generation_State();
}

void Print_Objects(std::FILE* out, const Nchw* n) {
  const Nchw_Type* t = n->type;
  const int kinds = Count_Nchw_Object_Kinds(n);
  if (kinds == 0) return;
  if (nchw_host.bookmarks_on) OLI_setBookmark(out, 0, "nachzuweisende Objekte");
  const bool twice = t->id == 124 || t->id == 214 || t->id == 224;
  for (int i = 0; i < kinds; ++i) {
    const int kind = t->object_kind[i];
    for (int pass = 0; pass < (twice ? 2 : 1); ++pass) {
      const int id = pass == 0 ? t->id : -t->id;
      Print_Nchw_Object(out, id, n->number, n->options, kind, 0);
      if (n->selection_mode[i] == 0) {
        for (int k = 0; k < Count_Nchw_Objects(kind); ++k)
          Print_Nchw_Object(out, id, n->number, n->options, kind, Get_Nchw_Object(kind, k)->id);
      } else if (n->selection_mode[i] == 2 && n->selection[i]) {
        for (int k = 0; k < n->selection[i]->count; ++k)
          Print_Nchw_Object(out, id, n->number, n->options, kind, n->selection[i]->ids[k]);
      }
      Print_Nchw_Object(out, id, 0, n->options, kind, 0);
    }
  }
}

void Print_Explanations(std::FILE* out) {
  if (nchw_host.bookmarks_on) OLI_setBookmark(out, 0, "Erläuterungen");
  std::fprintf(out, "#SETFLAGS\n80\n\n\n#SHOWTABLE\n 0 1 0\n");
  std::fprintf(out, " Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:\n 0 0 -1 -1 0\n");
  std::fprintf(out,
               "  ©╬H╬Tdom╬r   Kombinationsbeiwert für eine  führende       Verkehrslasteinwirkung    "
               "(Leiteinwirkung)\n");
  std::fprintf(out,
               "  ©╬H╬Tsub╬r   Kombinationsbeiwert für eine  nichtführende  Verkehrslasteinwirkung    "
               "(Begleiteinwirkung)\n");
  std::fprintf(out, "  └╬H╬Tsup╬r   Teilsicherheitsbeiwert für    ungünstig      wirkende Laststellungen\n");
  std::fprintf(out, "  └╬H╬Tinf╬r   Teilsicherheitsbeiwert für    günstig        wirkende Laststellungen\n");
  std::fprintf(out, "#END_OF_TEXT\n\n");

  const char* name = Get_Active_NAD_Name();
  std::fprintf(out, "\n#SHOWTABLE\n 0 %d 0\n", name && *name ? 5 : 2);
  std::fprintf(out, "  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode.\n");
  std::fprintf(out, "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt\n");
  if (name && *name) {
    std::fprintf(out, "  \n  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n");
    if (std::strcmp(name, "Deutschland") == 0)
      std::fprintf(out, "  Der nationale Anhang \"Deutschland\" wird berücksichtigt.\n");
    else if (std::strcmp(name, "EC-Standardparameter") == 0)
      std::fprintf(out, "  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug berücksichtigt.\n");
    else
      std::fprintf(out, "  Der nationale Anhang \"%s (benutzerdefiniert)\" wird berücksichtigt.\n", name);
  }
  std::fprintf(out, " 0 0 0 0 0\n");
}

void Print_One_Nchw(std::FILE* out, Nchw* n, int running) {
  const int id = Type_Id(n);
  char text[160];
  if (nchw_host.bookmarks_on) {
    // Bookmark texts hold at most 99 characters: a long prefix cuts the name.
    std::snprintf(text, sizeof text, "%s%d Nachweis %d: %s", nchw_host.bookmark_prefix, running,
                  n->number, n->name);
    text[99] = 0;
    OLI_reserveSpaceCM(out, 5.0f);
    OLI_setBookmark(out, 16, text);
    std::fprintf(out, "#SHOWTABLE\n 1 2 0\n %s\n", text);
  } else {
    std::fprintf(out, "#SHOWTABLE\n 1 2 0\n Nachweis %d: %s\n", n->number, n->name);
  }
  char type_name[NCHW_NAME_LENGTH + 1] = "";
  if (n->type) std::snprintf(type_name, sizeof type_name, "%s", Trim_Blanks(n->type->name));
  std::fprintf(out, " \n ╬H╬_%s:╬r %s\n 0 0 0 0 0\n", type_name, n->type ? n->type->description : "");
  if (Is_Timber_Type(id))
    std::fprintf(out,
                 "#SHOWTABLE\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse %d zugeordnet\n 0 0 "
                 "0 0 0\n",
                 nchw_settings.service_class + 1);
  if (n->remarks) Print_User_Comment_Block(out, n->remarks);
  const int rules = nchw_host.export_extr ? n->n_extr : 0;
  if (rules > 0 || n->n_lkom > 0 || n->n_gen_rules > 0) {
    if (id == 33)
      std::fprintf(out,
                   "#SHOWTABLE\n 0 1 0\n Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = "
                   "%.2f\n 0 0 0 0 0\n",
                   nchw_settings.gamma_c_fatigue, nchw_settings.gamma_s_fatigue);
  } else {
    std::fprintf(out, "#SHOWTEXT\n Bemerkung:\n");
    if (nchw_host.export_extr)
      std::fprintf(out,
                   " der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften\n noch "
                   "Lastkollektive zugeordnet sind.\n");
    else
      std::fprintf(out, " der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind.\n");
    std::fprintf(out, "#END_OF_TEXT\n\n");
  }
  if (nchw_host.print_options && n->type && n->type->n_buttons > 0) Print_Option_Graphic(out, n);
  if (nchw_host.print_tables) {
    if (rules > 0) {
      if (nchw_host.bookmarks_on) OLI_setBookmark(out, 0, "Extremalbildungsvorschriften");
      int k = 0;
      for (const Extr* e = n->extr_head; e && k < rules; e = e->next, ++k) Print_Extr_Table(out, n, e);
    }
    if (n->n_lkom > 0 && n->lkom_head && nchw_host.print_lkom_overview) {
      Print_Lkoms(n, nullptr, out);
    } else if (n->n_lkom > 0) {
      if (nchw_host.bookmarks_on) OLI_setBookmark(out, 0, "Lastkollektive");
      int k = 0;
      for (const Lkom* c = n->lkom_head; c && k < n->n_lkom; c = c->next, ++k) Print_Lkom_Table(out, n, c);
    }
    if (n->n_gen_rules > 0) {
      if (nchw_host.bookmarks_on) OLI_setBookmark(out, 0, "Generierungsvorschriften");
      int k = 0;
      for (Lkom_Gen_Rule* g = n->gen_head; g && k < n->n_gen_rules; g = g->next, ++k)
        Print_Gen_Rule(out, n, g);
    }
  }
  if (nchw_host.print_objects && n->type) Print_Objects(out, n);
  if (nchw_host.bookmarks_on) OLI_setBookmark(out, 17, nullptr);
}

// The factor of the first row with that number, cut to five characters,
// or "  -  ".
void Matrix_Cell(std::FILE* out, const Lkom* k, int number) {
  for (int i = 0; k->rows && i < k->n_rows; ++i)
    if (k->rows[i].number == number) {
      char cell[32];
      std::snprintf(cell, sizeof cell, "%5.2f", k->rows[i].factor);
      cell[5] = 0;
      std::fputs(cell, out);
      return;
    }
  std::fputs("  -  ", out);
}

bool Row_Factor(const Lkom* k, int number, double* factor) {
  for (int i = 0; k->rows && i < k->n_rows; ++i)
    if (k->rows[i].number == number) {
      *factor = k->rows[i].factor;
      return true;
    }
  return false;
}

}  // namespace

// ---------------------------------------------------------------- queries

int Lkom_Has_Special_Load(const Lkom* lkom) { return Has_Action_Type(lkom, EINW_SPECIAL) ? 1 : 0; }
int Lkom_Has_Earthquake_Load(const Lkom* lkom) { return Has_Action_Type(lkom, EINW_EARTHQUAKE) ? 1 : 0; }

int Lkom_Situation(const Lkom* lkom) {
  if (Lkom_Has_Special_Load(lkom)) return 1;
  if (Lkom_Has_Earthquake_Load(lkom)) return 2;
  return 0;
}

void Print_Nchw_Object(std::FILE*, int, int, const int*, int, int) {}

Lkom_Row* Get_Bridge_Lkom_Rows(Nchw_Type* type, int* count, int leading) {
  if (count) *count = 0;
  if (!udef_dialog_nchw) return nullptr;
  return Build_Bridge_Lkom_Rows(type, count, leading);
}

// ---------------------------------------------------------------- printout

void Print_Nchw(std::FILE* out) {
  if (!out || !nchw_list.head) return;
  if (!nchw_host.print_options && !nchw_host.print_tables && !nchw_host.print_objects) return;
  Prepare_Nchw_Output();
  Print_Explanations(out);
  int running = 0;
  for (Nchw* n = nchw_list.head; n; n = n->next)
    if (n->flags != 0) Print_One_Nchw(out, n, ++running);
}

int Print_Lkoms(Nchw* owner, Lkom_Gen_Rule* rule, std::FILE* out) {
  if (!owner || !out) return 1;
  const int nL = load_case_work_list.count, nI = imperfection_work_list.count;
  const int T = Type_Id(owner);
  const int c = owner->type ? owner->type->calc_mode : 0;
  const bool situation = Is_Situation_Type(T);
  const bool imperfections = c == 2 && nI > 0;
  const int f = imperfections ? nL + nI : nL;
  const bool timber_din = T == 121 || T == 125, timber_ec5 = T == 221 || T == 225;
  const bool list_layout = f > 25 || (f >= 25 && (T == 31 || T == 39)) ||
                           (f > 22 && (timber_din || timber_ec5));
  std::fprintf(out, "#SHOWTABLE\n0 1 %d\n", situation ? 2 : 1);
  if (rule)
    std::fprintf(out, " ╬HLastkollektive der Generierungsvorschrift %d zum Nachweis %d╬r\n", rule->number,
                 owner->number);
  else
    std::fprintf(out, " ╬HLastkollektive zum Nachweis %d╬r\n", owner->number);
  std::fprintf(out, " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n");
  if (situation)
    std::fprintf(out, " BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n");

  if (list_layout) {
    std::fprintf(out, "1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n");
    int count = 0;
    for (const Lkom* k = owner->lkom_head; k && count < owner->n_lkom; k = k->next, ++count) {
      std::fprintf(out, " ╬{╬R0xf00} ╬bLK %d:", k->number);
      if (situation) std::fprintf(out, " (%s)", situation_labels[Lkom_Situation(k)]);
      std::fprintf(out, "╬r\n");
      if (timber_din) std::fprintf(out, " ╬{╬R0xf00} kmod=%.2f╬r\n", Max_Lkom_Kmod(k->n_rows, k->rows));
      if (timber_ec5) std::fprintf(out, " ╬{╬R0xf00} kmod=%.2f╬r\n", Max_Lkom_Kmod_Ec5(k->n_rows, k->rows));
      for (int i = 0; k->rows && i < k->n_rows; ++i)
        std::fprintf(out, " %3d %5.2f\n", k->rows[i].number, k->rows[i].factor);
    }
    std::fprintf(out, "#END_OF_TEXT\n\n");
    return 1;
  }

  const int columns = situation && imperfections ? 3 : 2;
  // A wide matrix carries the eight further numbers of the column line,
  // which belong to the column form 2 (with form 1 they would be read as
  // column marks and the marks line as body).
  if (f > 17)
    std::fprintf(out, "2 0 -1 -1 %d 0 0 0 0 0 0 0 2\n", columns);
  else
    std::fprintf(out, "1 0 -1 -1 %d\n", columns);
  std::fprintf(out, "6.0 %.1f", 5 * nL + 6.7);
  if (columns == 3) std::fprintf(out, " %.1f", 5.0 * f + 8);
  std::fprintf(out, "\n  LK  ");
  for (int i = 0; i < nL; ++i) std::fprintf(out, "%4d ", load_case_work_list.entries[i].number);
  if (imperfections) {
    std::fprintf(out, " ");
    for (int i = 0; i < nI; ++i) std::fprintf(out, "%4d ", -imperfection_work_list.entries[i].number);
  }
  if (T == 31 || T == 39) std::fprintf(out, "   BS");
  if (timber_din || timber_ec5) std::fprintf(out, "   BS  k╬\\mod╬r  └╬\\M╬r");
  std::fprintf(out, "\n");
  int count = 0;
  for (const Lkom* k = owner->lkom_head; k && count < owner->n_lkom; k = k->next, ++count) {
    const int m = Lkom_Situation(k);
    std::fprintf(out, "%5d  ", k->number);
    for (int i = 0; i < nL; ++i) Matrix_Cell(out, k, load_case_work_list.entries[i].number);
    if (imperfections) {
      std::fprintf(out, " ");
      for (int i = 0; i < nI; ++i) Matrix_Cell(out, k, -imperfection_work_list.entries[i].number);
    }
    if (situation) std::fprintf(out, "  %s", situation_labels[m]);
    if (timber_din) std::fprintf(out, "  %.2f %.2f", Max_Lkom_Kmod(k->n_rows, k->rows), Din_Gamma_M(m));
    if (timber_ec5) std::fprintf(out, "  %.2f %.2f", Max_Lkom_Kmod_Ec5(k->n_rows, k->rows), Ec5_Gamma_M(m));
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "#END_OF_TEXT\n\n");
  return 1;
}

void Print_Lkoms_Rowwise(std::FILE* out) {
  if (!out || !current_lkom || !current_lkom->owner) return;
  const Nchw* owner = current_lkom->owner;
  const int nL = load_case_work_list.count, nI = imperfection_work_list.count;
  const int a = nL >= 5 ? 5 * nL + 1 : 24;
  const int gap = a - 5 * nL;
  std::fprintf(out, "#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n");
  std::fprintf(out, "6.0 %f\n", nL >= 5 ? a + 6.0 : 30.0);
  std::fprintf(out, " Last-  Faktoren der Lastfälle  ");
  if (nI > 0) {
    for (int i = 0; nL >= 5 && i < 5 * nL - 23; ++i) std::fputc(' ', out);
    std::fprintf(out, "Imperfekt.\n");
  } else {
    std::fprintf(out, "\n");
  }
  std::fprintf(out, " koll.");
  for (int i = 0; i < nL; ++i) std::fprintf(out, "%5d", load_case_work_list.entries[i].number);
  for (int i = 0; i < gap; ++i) std::fputc(' ', out);
  for (int i = 0; i < nI; ++i) std::fprintf(out, "%5d", imperfection_work_list.entries[i].number);
  std::fprintf(out, "\n");
  int position = 0;
  for (const Lkom* k = owner->lkom_head; k; k = k->next) {
    std::fprintf(out, "%5d  ", ++position);
    double factor = 0;
    for (int i = 0; i < nL; ++i) {
      if (Row_Factor(k, load_case_work_list.entries[i].number, &factor))
        std::fprintf(out, " %.2f", factor);
      else
        std::fputs("  -  ", out);
    }
    for (int i = 0; i < gap; ++i) std::fputc(' ', out);
    for (int i = 0; i < nI; ++i) {
      if (Row_Factor(k, -imperfection_work_list.entries[i].number, &factor))
        std::fprintf(out, " %.2f", factor);
      else
        std::fputs("  -  ", out);
    }
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "#END_OF_TEXT\n\n");
}
