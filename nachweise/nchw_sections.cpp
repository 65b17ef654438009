// The verification sections of the structure file (NACHWEISE-2003 with the
// older NACHWEISE-2001, NACHWEISE-ARGS, NACHWEISE-STATE) and _BOP.EIN.
//
// Versions of NACHWEISE-2003 as read: 1 (keyword NACHWEISE-2001) eight
// header numbers, no generation rules; 2 generation rules; 3 their factor
// lines; 4 the option imperfections +/-; 5 the remarks.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "actions/einw_model.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "common/work_files.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_files.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_quoting.h"
#include "nachweise/nchw_scan.h"
#include "platform/kav_win.h"

namespace {

// Default target of Notify_No_Nchw_Section. Because it does nothing, Read_Nchw_Section can call
// that pointer without testing it, as long as nobody sets it to null.
void No_Section(std::FILE*) {}

constexpr int TEXT_SIZE = 300;
// Counts beyond these are damage: no structure comes near them.
constexpr int MAX_IDS = 1000000;
// Tested before the rows of a rule or collective, or the entries of a generation rule, are
// allocated, so a damaged count cannot ask for a huge block: 100000 still passes, 100001 ends the
// reading.
constexpr int MAX_ROWS = 100000;
constexpr int MAX_OPTIONS = 10000;

// Gives back a table obtained from Allocate_Cleared_Memory; null is accepted. The caller's pointer
// and row count stay as they are, so the readers below reset both themselves after a broken row.
void Release(void* block) {
  if (block) Free_Memory(__FILE__, __LINE__, "block", block);
}

// Returns 1 when all numbers were read. It stops at the first failure with the earlier values
// already stored, so callers have to discard the array on 0.
int Ints(std::FILE* f, int* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!Scan_Int(f, &values[i])) return 0;
  return 1;
}

// ---------------------------------------------------------------- writer

void Write_Selection(std::FILE* f, const Nchw_Id_List* list) {
  // A missing list is written as count 0, and Read_Selections_And_Options leaves the pointer alone
  // for such a count, so no empty list object comes into being on the way back.
  if (!list) {
    std::fprintf(f, "     0\n");
    return;
  }
  std::fprintf(f, "%6d", list->count);
  for (int i = 0; i < list->count; ++i) {
    std::fprintf(f, " %d", list->ids[i]);
    // Breaks the line after 30 ids, but not behind the last one: 60 ids give one break, 61 give a
    // second after the 60th. The reader goes by the count, not by lines.
    if ((i + 1) % 30 == 0 && i + 1 < list->count) std::fprintf(f, "\n      ");
  }
  std::fprintf(f, "\n");
}

// Follows next to the end; an empty list gives 0. Write_Nchw counts this way instead of using
// stored counters such as n_extr, so the header matches the records its loops write.
template <typename T>
int Count_List(const T* head) {
  int n = 0;
  for (; head; head = head->next) ++n;
  return n;
}

// Needs n->type to be set, as its id and button count are written; Write_Nchw_Section filters for
// that. The order of the parts is the one Read_Nchw expects, so a change here needs its
// counterpart there, with a version test for files in the old layout.
void Write_Nchw(std::FILE* f, const Nchw* n) {
  const Nchw_Type* t = n->type;
  // Nine numbers and the quoted name. Read_Nchw takes them by position: h[3] to h[5] are the three
  // list counts, h[6] to h[8] the selection modes.
  std::fprintf(f, " %d %d %d %d %d %d %d %d %d «%s»\n", n->number, t->id, n->flags,
               Count_List(n->extr_head), Count_List(n->lkom_head), Count_List(n->gen_head),
               n->selection_mode[0], n->selection_mode[1], n->selection_mode[2],
               Section_Text(n->name, NCHW_NAME_LENGTH).text);
  for (const Nchw_Id_List* list : n->selection) Write_Selection(f, list);
  int buttons = t->n_buttons < 0 ? 0 : t->n_buttons > NCHW_MAX_BUTTONS ? NCHW_MAX_BUTTONS : t->n_buttons;
  std::fprintf(f, "%6d", t->n_buttons);
  for (int j = 0; j < buttons; ++j) std::fprintf(f, " %d", n->options[j]);
  std::fprintf(f, "\n");
  for (const Extr* e = n->extr_head; e; e = e->next) {
    // Without a table the record says 0 rows whatever n_rows holds, so the count always equals the
    // number of row lines that follow.
    int rows = e->rows ? e->n_rows : 0;
    std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d %d «%s»\n", e->number, rows, e->kind,
                 e->rule, e->std_rule, e->basis, e->std_basis, e->limit_state, e->std_limit_state,
                 e->comb_type, e->std_comb_type, e->situation, e->std_situation,
                 Section_Text(e->name, NCHW_RULE_NAME_LENGTH).text);
    for (int i = 0; i < rows; ++i)
      std::fprintf(f, "          %d %f %f %f %f\n", e->rows[i].number, e->rows[i].psi_dom,
                   e->rows[i].psi_sub, e->rows[i].gamma_sup, e->rows[i].gamma_inf);
  }
  for (const Lkom* l = n->lkom_head; l; l = l->next) {
    int rows = l->rows ? l->n_rows : 0;
    std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d %d «%s»\n", l->number, rows, l->rule,
                 l->std_rule, l->leading, l->std_leading, l->limit_state, l->std_limit_state,
                 l->comb_type, l->std_comb_type, l->variant, l->std_variant,
                 Section_Text(l->name, NCHW_RULE_NAME_LENGTH).text);
    // The product held in factor is not written; Read_Lkom works it out again from psi and gamma.
    for (int i = 0; i < rows; ++i)
      std::fprintf(f, "          %d %d %f %f\n", l->rows[i].number, l->rows[i].unfavourable,
                   l->rows[i].psi, l->rows[i].gamma);
  }
  for (Lkom_Gen_Rule* g = n->gen_head; g; g = g->next) {
    int entries = g->entries ? g->n_entries : 0;
    // Eleven numbers with the entry count in third place. The last one is the option that
    // Read_Gen_Rule asks for from version 4 on.
    std::fprintf(f, "     %d %d %d %d %d %d %d %d %d %d %d «%s»\n", g->number, g->n_generated, entries,
                 g->rule_code, g->limit_state, g->combination_type, g->also_without_imperfection,
                 g->several_imperfections, g->leading_unfavourable, g->main_combinations,
                 g->imperfections_plus_minus, Section_Text(g->name, NCHW_RULE_NAME_LENGTH).text);
    for (int i = 0; i < entries; ++i)
      std::fprintf(f, "          %d %d %d %d\n", g->entries[i].kind, g->entries[i].number,
                   g->entries[i].state, g->entries[i].grouping);
    Write_Lkom_Gen_Rule_Factors(f, g);
  }
  Write_Text_Block(f, n->remarks);
}

void Write_Settings(std::FILE* f) {
  const Nchw_Global_Settings& s = nchw_settings;
  std::fprintf(f, "Snow: %d\n", s.snow_above_1000);
  std::fprintf(f, "Para: %d %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", s.din18800_principle,
               s.gamma_g_variant, s.gamma_c_persistent, s.gamma_s_persistent, s.gamma_c_accidental,
               s.gamma_s_accidental, s.gamma_c_fatigue, s.gamma_s_fatigue, s.gamma_c_seismic,
               s.gamma_s_seismic);
  std::fprintf(f, "Holz: %d %d %d %d %.2f %.2f %.2f %.2f", s.service_class, s.timber_factors_standard,
               s.kmod_standard, s.timber_reserved, s.gamma_m_persistent, s.gamma_m_seismic,
               s.gamma_m_accidental, s.kdef);
  for (double k : s.kmod) std::fprintf(f, " %.2f", k);
  std::fprintf(f, "\n");
  std::fprintf(f, "more: %d %.0f %.0f %.0f %.0f %.0f %.0f\n", s.deflection_standard, s.limit_rare_q,
               s.limit_rare_q_cantilever, s.limit_rare_fin, s.limit_rare_fin_cantilever, s.limit_qp,
               s.limit_qp_cantilever);
  std::fprintf(f, "rest: %d 0\n", s.auto_extr_bits);
}

// ---------------------------------------------------------------- reader

enum Step { GO_ON, END_OF_LIST, DAMAGED };

// A name of a rule or collective, cut and padded; false when missing. A
// quoted text may run over lines: a line break kept in a name would be
// written as a line of its own, which the next read may take for a section.
bool Read_Name(std::FILE* f, char* field, int length) {
  char text[TEXT_SIZE];
  if (!Scan_Quoted(f, text, sizeof text)) return false;
  Set_Clean_Name(field, text, length);
  return true;
}

// A negative setting takes the type's value.
void From_Type(int* value, int type_value) {
  if (*value < 0) *value = type_value;
}

// The heading is scanned in full before Append_Extr, so a list that ends early returns END_OF_LIST
// without leaving an empty rule behind. After the append a failure is DAMAGED, and the rule stays
// with n.
Step Read_Extr(std::FILE* f, Nchw* n) {
  int v[13];
  Extr probe{};
  if (!Ints(f, v, 13) || !Read_Name(f, probe.name, NCHW_RULE_NAME_LENGTH)) return END_OF_LIST;
  Extr* e = Append_Extr(n);
  if (!e) return DAMAGED;
  ++n->n_extr;
  std::memcpy(e->name, probe.name, sizeof e->name);
  e->number = v[0];
  e->kind = v[2];
  e->rule = v[3];
  e->std_rule = v[4];
  e->basis = v[5];
  e->std_basis = v[6];
  e->limit_state = v[7];
  e->std_limit_state = v[8];
  e->comb_type = v[9];
  e->std_comb_type = v[10];
  e->situation = v[11];
  e->std_situation = v[12];
  // Not part of the written record, so a rule that was read starts with 0 here.
  e->auto_bit = 0;
  // Without a known type, negative values stay as read, but Read_Nchw drops such a verification at
  // its end. basis and situation get no type value and are taken unchanged.
  if (const Nchw_Type* t = n->type) {
    From_Type(&e->rule, t->rule_mask);
    From_Type(&e->std_rule, t->std_rule);
    From_Type(&e->limit_state, t->limit_state_mask);
    From_Type(&e->std_limit_state, t->limit_state_mask);
    From_Type(&e->comb_type, t->comb_type_mask);
    From_Type(&e->std_comb_type, t->std_comb_type);
  }
  int rows = v[1];
  if (rows > MAX_ROWS) return DAMAGED;
  // Zero or less means a rule without rows, which is valid and not damage.
  if (rows <= 0) return GO_ON;
  e->rows = static_cast<Factor_Row*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "rows", static_cast<std::size_t>(rows), sizeof(Factor_Row)));
  if (!e->rows) {
    Report_Extr_Alloc_Failure();
    return DAMAGED;
  }
  for (int i = 0; i < rows; ++i) {
    Factor_Row& r = e->rows[i];
    double factors[4];
    if (Scan_Row(f, 1, &r.number, 4, factors)) {
      r.psi_dom = factors[0];
      r.psi_sub = factors[1];
      r.gamma_sup = factors[2];
      r.gamma_inf = factors[3];
    } else {
      Release(e->rows);
      e->rows = nullptr;
      e->n_rows = 0;
      return DAMAGED;
    }
  }
  // Set after the last row, so n_rows never announces rows that were not read. A broken row frees
  // the table and leaves count 0.
  e->n_rows = rows;
  return GO_ON;
}

Step Read_Lkom(std::FILE* f, Nchw* n) {
  int v[12];
  char name[NCHW_RULE_NAME_LENGTH + 1];
  if (!Ints(f, v, 12) || !Read_Name(f, name, NCHW_RULE_NAME_LENGTH)) return END_OF_LIST;
  Lkom* l = Append_Lkom(n);
  if (!l) return DAMAGED;
  l->owner = n;
  ++n->n_lkom;
  // Copies as many bytes as the target field has, so the local buffer must not be smaller than
  // l->name.
  std::memcpy(l->name, name, sizeof l->name);
  l->number = v[0];
  l->rule = v[2];
  l->std_rule = v[3];
  l->leading = v[4];
  l->std_leading = v[5];
  l->limit_state = v[6];
  l->std_limit_state = v[7];
  l->comb_type = v[8];
  l->std_comb_type = v[9];
  l->variant = v[10];
  l->std_variant = v[11];
  // As for the rules, with the difference that leading, variant and their standard values keep a
  // negative number.
  if (const Nchw_Type* t = n->type) {
    From_Type(&l->rule, t->rule_mask);
    From_Type(&l->std_rule, t->std_rule);
    From_Type(&l->limit_state, t->limit_state_mask);
    From_Type(&l->std_limit_state, t->limit_state_mask);
    From_Type(&l->comb_type, t->comb_type_mask);
    From_Type(&l->std_comb_type, t->std_comb_type);
  }
  int rows = v[1];
  if (rows > MAX_ROWS) return DAMAGED;
  if (rows <= 0) return GO_ON;
  l->rows = static_cast<Lkom_Row*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "rows", static_cast<std::size_t>(rows), sizeof(Lkom_Row)));
  if (!l->rows) {
    Report_Lkom_Alloc_Failure();
    return DAMAGED;
  }
  for (int i = 0; i < rows; ++i) {
    Lkom_Row& r = l->rows[i];
    int whole[2];
    double factors[2];
    if (!Scan_Row(f, 2, whole, 2, factors)) {
      Release(l->rows);
      l->rows = nullptr;
      l->n_rows = 0;
      return DAMAGED;
    }
    r.number = whole[0];
    r.unfavourable = whole[1];
    r.psi = factors[0];
    r.gamma = factors[1];
    // Derived, not read: psi 0.7 and gamma 1.5 give 1.05. It has to be renewed whenever one of the
    // two changes.
    r.factor = r.psi * r.gamma;
  }
  l->n_rows = rows;
  return GO_ON;
}

Step Read_Gen_Rule(std::FILE* f, Nchw* n, int version) {
  // Cleared so that v[10], the option +/-, is 0 for files before version 4.
  int v[11] = {};
  char name[NCHW_RULE_NAME_LENGTH + 1];
  if (!Ints(f, v, 10)) return END_OF_LIST;
  // The option stands between the ten numbers and the name. It has to be consumed here, and must
  // not be asked for in older files, where the name follows at once.
  if (version >= 4 && !Scan_Int(f, &v[10])) return END_OF_LIST;
  if (!Read_Name(f, name, NCHW_RULE_NAME_LENGTH)) return END_OF_LIST;
  Lkom_Gen_Rule* g = Append_Lkom_Gen_Rule(n);
  if (!g) return DAMAGED;
  ++n->n_gen_rules;
  std::memcpy(g->name, name, sizeof g->name);
  g->number = v[0];
  g->n_generated = v[1];
  g->rule_code = v[3];
  g->limit_state = v[4];
  g->combination_type = v[5];
  g->also_without_imperfection = v[6];
  g->several_imperfections = v[7];
  g->leading_unfavourable = v[8];
  g->main_combinations = v[9];
  g->imperfections_plus_minus = v[10];
  // Without factor lines (before version 3): standard factors, persistent
  // and transient situation.
  g->factor_mode = 1;
  g->basis = 0;
  int entries = v[2];
  if (entries > MAX_ROWS) return DAMAGED;
  if (entries > 0) {
    g->entries = static_cast<Lkom_Gen_Entry*>(Allocate_Cleared_Memory(
        __FILE__, __LINE__, "entries", static_cast<std::size_t>(entries), sizeof(Lkom_Gen_Entry)));
    if (!g->entries) {
      Report_Lkom_Alloc_Failure();
      return DAMAGED;
    }
    for (int i = 0; i < entries; ++i) {
      Lkom_Gen_Entry& e = g->entries[i];
      // This v hides the heading's v; the entry count was saved in entries beforehand.
      int v[4];
      if (Scan_Row(f, 4, v, 0, nullptr)) {
        e = {v[0], v[1], v[2], v[3]};
      } else {
        Release(g->entries);
        g->entries = nullptr;
        g->n_entries = 0;
        return DAMAGED;
      }
    }
    g->n_entries = entries;
  }
  // The factor lines stand behind the entries, as Write_Nchw puts them. A failure here leaves the
  // entries with the rule.
  if (version >= 3 && Read_Lkom_Gen_Rule_Factors(f, g) != 0) return DAMAGED;
  return GO_ON;
}

// The three selection lists and the option values.
Step Read_Selections_And_Options(std::FILE* f, Nchw* n) {
  // list refers to the slot in n, so a new list belongs to the verification before its ids are
  // read, and a failing id needs no clean-up here.
  for (Nchw_Id_List*& list : n->selection) {
    int count = 0;
    if (!Scan_Int(f, &count) || count > MAX_IDS) return DAMAGED;
    if (count <= 0) continue;
    list = Create_Nchw_Id_List(count);
    if (!list) return DAMAGED;
    for (int i = 0; i < count; ++i)
      if (!Scan_Int(f, &list->ids[i])) return DAMAGED;
  }
  int count = 0;
  if (!Scan_Int(f, &count) || count > MAX_OPTIONS) return DAMAGED;
  for (int j = 0; j < count; ++j) {
    int value = 0;
    if (!Scan_Int(f, &value)) return DAMAGED;
    // Values beyond the array are scanned and dropped to keep the reading position right. If the
    // file has fewer values than there are buttons, the rest keep the defaults that Read_Nchw set
    // before.
    if (j < NCHW_MAX_BUTTONS) n->options[j] = value;
  }
  return GO_ON;
}

// One verification; DAMAGED ends all reading, END_OF_LIST goes on with the
// settings.
Step Read_Nchw(std::FILE* f, int version) {
  // Example from version 2 on: 3 121 0 2 1 0 1 1 0 is verification 3 of type 121 with flags 0, two
  // rules, one collective, no generation rule and the modes 1, 1, 0.
  int h[9] = {};
  if (!Ints(f, h, version == 1 ? 8 : 9)) return DAMAGED;
  int number = h[0], id = h[1], flags = h[2], n_extr = h[3], n_lkom = h[4];
  int n_gen = version == 1 ? 0 : h[5];
  // Version 1 lacks the generation count, so its modes start one place earlier. Either way three
  // numbers remain, so NCHW_MAX_OBJECT_KINDS must not exceed 3.
  const int* modes = version == 1 ? &h[5] : &h[6];
  char name[TEXT_SIZE];
  // Comes before Create_Nchw, so a header without a name leaves nothing to undo.
  if (!Scan_Quoted(f, name, sizeof name)) return END_OF_LIST;
  Nchw* n = Create_Nchw();
  if (!n) return DAMAGED;
  n->number = number;
  n->flags = flags;
  for (int i = 0; i < NCHW_MAX_OBJECT_KINDS; ++i) n->selection_mode[i] = modes[i];
  n->type = Find_Nchw_Type(id);
  Set_Clean_Name(n->name, name, NCHW_NAME_LENGTH);
  n->tree_state = 2;
  // Has to come before the options are read, since those overwrite the defaults one by one.
  if (n->type)
    for (int j = 0; j < NCHW_MAX_BUTTONS; ++j) n->options[j] = n->type->buttons[j].default_value;
  Step step = Read_Selections_And_Options(f, n);
  // END_OF_LIST leaves its own loop and nothing more: a list shorter than announced is not damage,
  // and the next list is tried. DAMAGED keeps the later loops from starting.
  for (int k = 0; step != DAMAGED && k < n_extr; ++k)
    if ((step = Read_Extr(f, n)) == END_OF_LIST) break;
  if (step != DAMAGED) step = GO_ON;
  for (int k = 0; step != DAMAGED && k < n_lkom; ++k)
    if ((step = Read_Lkom(f, n)) == END_OF_LIST) break;
  if (step != DAMAGED) step = GO_ON;
  for (int k = 0; step != DAMAGED && k < n_gen; ++k)
    if ((step = Read_Gen_Rule(f, n, version)) == END_OF_LIST) break;
  if (step != DAMAGED && version >= 5) n->remarks = Read_Text_Block(f);
  // The writer needs each verification's type: one without is dropped,
  // also when reading ended inside it.
  if (!n->type) Free_Nchw(n);
  // A short inner list must not reach the caller as END_OF_LIST, which would end the loop over all
  // verifications.
  return step == DAMAGED ? DAMAGED : GO_ON;
}

// Reads straight into nchw_settings. Where a line is missing or breaks off, the fields not reached
// keep their former values, apart from the snow setting, the seismic pair and auto_extr_bits,
// which fall back to fixed ones.
void Read_Settings(std::FILE* f) {
  Nchw_Global_Settings& s = nchw_settings;
  if (!Scan_Literal(f, "Snow:") || !Scan_Int(f, &s.snow_above_1000) || s.snow_above_1000 < 0)
    s.snow_above_1000 = 0;
  if (Scan_Literal(f, "Para:") && Scan_Int(f, &s.din18800_principle) && Scan_Int(f, &s.gamma_g_variant)) {
    double* reals[6] = {&s.gamma_c_persistent, &s.gamma_s_persistent, &s.gamma_c_accidental,
                        &s.gamma_s_accidental, &s.gamma_c_fatigue, &s.gamma_s_fatigue};
    for (double* r : reals)
      if (!Scan_Real(f, r)) break;
  }
  // Taken as a pair: if one of the two is missing, both become 1.5 and 1.15, so a value from the
  // file never stands beside a default.
  double c = 0, st = 0;
  if (Scan_Real(f, &c) && Scan_Real(f, &st)) {
    s.gamma_c_seismic = c;
    s.gamma_s_seismic = st;
  } else {
    s.gamma_c_seismic = 1.5;
    s.gamma_s_seismic = 1.15;
  }
  if (Scan_Literal(f, "Holz:") && Scan_Int(f, &s.service_class) && Scan_Int(f, &s.timber_factors_standard) &&
      Scan_Int(f, &s.kmod_standard) && Scan_Int(f, &s.timber_reserved)) {
    // In this line the seismic factor comes before the accidental one, the reverse of the order in
    // the Para line.
    double* reals[9] = {&s.gamma_m_persistent, &s.gamma_m_seismic, &s.gamma_m_accidental, &s.kdef,
                        &s.kmod[0], &s.kmod[1], &s.kmod[2], &s.kmod[3], &s.kmod[4]};
    for (double* r : reals)
      if (!Scan_Real(f, r)) break;
  }
  if (Scan_Literal(f, "more:") && Scan_Int(f, &s.deflection_standard)) {
    double* reals[6] = {&s.limit_rare_q, &s.limit_rare_q_cantilever, &s.limit_rare_fin,
                        &s.limit_rare_fin_cantilever, &s.limit_qp, &s.limit_qp_cantilever};
    for (double* r : reals)
      if (!Scan_Real(f, r)) break;
  }
  if (Scan_Literal(f, "rest:") && Scan_Int(f, &s.auto_extr_bits)) {
    // Consumes the constant 0 that Write_Settings puts behind the bits.
    int dropped = 0;
    Scan_Int(f, &dropped);
  } else {
    s.auto_extr_bits = 0;
  }
}

// Warns without stopping: Read_Nchw_Section then goes on with the newest layout it knows.
void Warn_Younger_Version() {
  Init_Message();
  Set_Message_Title("Warnung");
  Fill_Message("Die das System beschreibende Datei wurde mit");
  Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt.");
  Fill_Message("Der Versuch, die Struktur der definierten");
  Fill_Message("Nachweise einzulesen, kann hierbei fehlschlagen!");
  Draw_Message();
}

// A text of the state section, cut to its field.
bool Read_Text(std::FILE* f, char* field, int size) {
  char text[TEXT_SIZE];
  if (!Scan_Quoted(f, text, sizeof text)) return false;
  Blank_Unquotable_Bytes(text, 0);
  Copy_Trimmed_String(text, field, size, 0);
  return true;
}

}  // namespace

void (*Notify_No_Nchw_Section)(std::FILE* file) = No_Section;

// ---------------------------------------------------------------- NACHWEISE-2003

int Write_Nchw_Section(std::FILE* f) {
  // 0 is success here and 1 failure, the opposite of the ARGS and STATE writers below, which
  // return 1 for success.
  if (!f) return 1;
  Copy_Nad_Psi_Factors();
  int count = 0;
  // The same test as in the writing loop below; if they differed, the count in the keyword line
  // would not match the records.
  for (const Nchw* n = nchw_list.head; n; n = n->next)
    if (n->type) ++count;
  std::fprintf(f, "\nNACHWEISE-2003 %d\n%d\n", count, NCHW_SECTION_VERSION);
  for (const Nchw* n = nchw_list.head; n; n = n->next)
    if (n->type) Write_Nchw(f, n);
  Write_Settings(f);
  // The error mark of a stream stays set after a failed write, so one test at the end covers the
  // whole section.
  return std::ferror(f) ? 1 : 0;
}

int Read_Nchw_Section(std::FILE* f) {
  // The catalogue is read first because Read_Nchw looks up types. If that fails, the present
  // verifications survive; after Free_All_Nchw they are gone, even when no section is found or it
  // is damaged.
  if (!f || !Read_Nchw_Def_File()) return NCHW_READ_NO_CATALOGUE;
  Free_All_Nchw();
  int count = 0, version = 0;
  if (Find_Keyword_Line("NACHWEISE-2003", f, &count)) {
    // An unreadable version counts as a missing section.
    if (!Scan_Int(f, &version)) version = 0;
  } else if (Find_Keyword_Line("NACHWEISE-2001", f, &count)) {
    version = 1;
  }
  if (version == 0) {
    Notify_No_Nchw_Section(f);
    return NCHW_READ_NO_SECTION;
  }
  if (version > NCHW_SECTION_VERSION) {
    Warn_Younger_Version();
    version = NCHW_SECTION_VERSION;
  }
  // On damage the verifications read so far stay in the list and the settings are not read.
  for (int k = 0; k < count; ++k) {
    Step step = Read_Nchw(f, version);
    if (step == DAMAGED) return NCHW_READ_DAMAGED;
    if (step == END_OF_LIST) break;
  }
  Read_Settings(f);
  return NCHW_READ_COMPLETE;
}

// ---------------------------------------------------------------- ARGS, STATE

int Write_Nchw_Args_Section(std::FILE* f, const Nchw_Editor_Args* args) {
  if (!f) return 0;
  // Written when args is null: flags 0 and -1 for the other numbers. The pointer at the end of the
  // record has no place in the file.
  Nchw_Editor_Args a = {0, -1, -1, -1, -1, {-1, -1, -1, -1}, nullptr};
  if (args) a = *args;
  std::fprintf(f, "\nNACHWEISE-ARGS %d\n%d\n%d %d %d %d\n%d %d %d %d\n", 0, a.flags, a.nchw_number,
               a.extr_number, a.lkom_number, a.gen_rule_number, a.reserved[0], a.reserved[1],
               a.reserved[2], a.reserved[3]);
  return std::ferror(f) ? 0 : 1;
}

Nchw_Editor_Args* Read_Nchw_Args_Section(std::FILE* f) {
  // The caller owns the result and returns it through Free_Nchw_Args. Null stands for a missing
  // section, no memory, or fewer than nine numbers.
  if (!f || !Find_Keyword_Line("NACHWEISE-ARGS", f, nullptr)) return nullptr;
  auto* a = static_cast<Nchw_Editor_Args*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "args", 1, sizeof(Nchw_Editor_Args)));
  if (!a) return nullptr;
  *a = {0, -1, -1, -1, -1, {-1, -1, -1, -1}, nullptr};
  int* words[9] = {&a->flags, &a->nchw_number, &a->extr_number, &a->lkom_number, &a->gen_rule_number,
                   &a->reserved[0], &a->reserved[1], &a->reserved[2], &a->reserved[3]};
  for (int* w : words)
    if (!Scan_Int(f, w)) {
      Free_Memory(__FILE__, __LINE__, "args", a);
      return nullptr;
    }
  return a;
}

void Free_Nchw_Args(Nchw_Editor_Args* args) {
  if (args) Free_Memory(__FILE__, __LINE__, "args", args);
}

int Write_Nchw_State_Section(std::FILE* f, const Nchw_Editor_Config* c) {
  // The section carries no version, so the order of the fields is the whole agreement with
  // Read_Nchw_State_Section.
  if (!f || !c) return 0;
  std::fprintf(f, "\nNACHWEISE-STATE %d\n", 0);
  std::fprintf(f, "%d\n", c->settings_flags);
  std::fprintf(f, "%d %d %d %d\n", c->lkom_limits[0], c->lkom_limits[1], c->lkom_limits[2], c->lkom_limits[3]);
  std::fprintf(f, "%d\n", c->remarks_enabled);
  std::fprintf(f, "%d %d %d %d %d\n", c->gen_defaults[0], c->gen_defaults[1], c->gen_defaults[2],
               c->gen_defaults[3], c->gen_defaults[4]);
  std::fprintf(f, "%d\n", c->auto_gen_rule);
  // The record's texts need not be terminated within their fields.
  auto text = [](const char* field, std::size_t size) {
    // The returned object is a temporary that lives until the end of the fprintf statement, so its
    // text can be passed on directly but not kept.
    return Section_Text(field, static_cast<int>(size) - 1);
  };
  std::fprintf(f, "«%s»\n", text(c->def_file_name, sizeof c->def_file_name).text);
  std::fprintf(f, "«%s»\n", text(c->val_file_name, sizeof c->val_file_name).text);
  std::fprintf(f, "%d\n", c->export_extr);
  std::fprintf(f, "«%s»\n", text(c->global_help_key, sizeof c->global_help_key).text);
  std::fprintf(f, "%d\n", c->max_lkoms);
  std::fprintf(f, "«%s»\n", text(c->program_name, sizeof c->program_name).text);
  return std::ferror(f) ? 0 : 1;
}

int Read_Nchw_State_Section(std::FILE* f, Nchw_Editor_Config* c) {
  // Fields go straight into c, so a section that breaks off returns 0 with c partly overwritten. A
  // caller that needs the old values must keep a copy.
  if (!f || !c || !Find_Keyword_Line("NACHWEISE-STATE", f, nullptr)) return 0;
  if (!Scan_Int(f, &c->settings_flags)) return 0;
  for (int& x : c->lkom_limits)
    if (!Scan_Int(f, &x)) return 0;
  if (!Scan_Int(f, &c->remarks_enabled)) return 0;
  for (int& x : c->gen_defaults)
    if (!Scan_Int(f, &x)) return 0;
  if (!Scan_Int(f, &c->auto_gen_rule)) return 0;
  if (!Read_Text(f, c->def_file_name, sizeof c->def_file_name)) return 0;
  if (!Read_Text(f, c->val_file_name, sizeof c->val_file_name)) return 0;
  if (!Scan_Int(f, &c->export_extr)) return 0;
  if (!Read_Text(f, c->global_help_key, sizeof c->global_help_key)) return 0;
  if (!Scan_Int(f, &c->max_lkoms)) return 0;
  if (!Read_Text(f, c->program_name, sizeof c->program_name)) return 0;
  return 1;
}

// ---------------------------------------------------------------- _BOP.EIN

int Write_Nchw_Bop_File(const char* name) {
  // With this bit off no file is wanted, and the result is 0 although nothing was written.
  if (!(nchw_settings.settings_flags & 0x04)) return 0;
  if (!name || !name[0]) return 1;
  // Room for four characters and the terminator: the name ABCDEF leads to ABCD_BOP.EIN.
  char prefix[5];
  Copy_Trimmed_String(name, prefix, sizeof prefix, 0);
  // The name comes from outside: it must not lead into another folder.
  if (std::strpbrk(prefix, "/\\:")) return 1;
  const std::string target = std::string(prefix) + "_BOP.EIN";
  File_Replacement replacement;
  std::FILE* f = Begin_File_Replacement(&replacement, target.c_str(), nullptr);
  if (!f) return 1;
  const Nchw_Global_Settings& s = nchw_settings;
  std::fprintf(f, "V%d\n", 2);
  std::fprintf(f, " %.2f  %.2f  %.2f  %.2f  %.2f  %.2f  %.2f  %.2f\n", s.gamma_c_persistent,
               s.gamma_s_persistent, s.gamma_c_accidental, s.gamma_s_accidental, s.gamma_c_fatigue,
               s.gamma_s_fatigue, s.gamma_c_seismic, s.gamma_s_seismic);
  // No return stands between a successful Begin_File_Replacement and this call, so each
  // replacement that was begun is also ended.
  return End_File_Replacement(&replacement, 1);
}
