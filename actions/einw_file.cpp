// Writers and readers of EINWIRK-2003, EINWIRK-ARGS and EINWIRK-STATE.
//
// Versions of EINWIRK-2003 as read (integers before each quoted name):
//   1 (also EINWIRK-2001): counts 6; action id number category type tree_state;
//     no folders, no folder place in load-case lines, norm type 0, no remarks
//   2: counts 7 (+ folder count); folders; folder place in load-case lines
//   3: counts 8 (+ norm type)
//   4: action + fatigue (before tree_state)
//   5: action + kled
//   6: action + kled_auto
//   7: remarks after the group names
// Fields a version lacks: fatigue 0 (1 to 3); kled 0 for the first action
// and 2 for later ones (1 to 4); kled_auto 0 (1 to 5).
#include "actions/einw_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

#include "actions/einw_host.h"
#include "actions/einw_links.h"
#include "actions/einw_model.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "platform/kav_win.h"

namespace {

struct Headerless_Mode {
  int on;
  int version;
} headerless = {0, 0};

bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int skip_space(std::FILE* f) {
  int c;
  do c = std::fgetc(f);
  while (c != EOF && is_space(c));
  return c;
}

bool write_ok(std::FILE* f) { return std::fflush(f) == 0 && !std::ferror(f); }

// Reads count integers into values; false at the first that is missing.
bool read_ints(std::FILE* f, std::initializer_list<int*> values) {
  for (int* value : values)
    if (!Read_Bounded_Int(f, value)) return false;
  return true;
}

bool read_terminator(std::FILE* f) {
  int value = 0;
  return Read_Bounded_Int(f, &value) && value == -1;
}

void warn_newer_version(void) {
  Init_Message();
  Set_Message_Title("Warnung");
  Fill_Message("Die das System beschreibende Datei wurde mit");
  Fill_Message("einer jüngeren Version des Eingabemoduls erzeugt.");
  Fill_Message("Der Versuch, die Struktur von Einwirkungen und");
  Fill_Message("Lastfällen einzulesen, kann hierbei fehlschlagen!");
  Draw_Message();
}

// ---- the parts of EINWIRK-2003

// The records read so far by their place in their list, so that the places
// the file refers to are found at once however long the lists grow.
struct Read_Places {
  std::vector<Einw*> einw;
  std::vector<Load_Case_Folder*> folder;
  std::vector<Load_Case*> load_case;
  std::vector<Imperfection*> imperfection;
};

// Room for one more place; false when memory ran out (the list then ends
// there, as when a record cannot be allocated).
template <class T>
bool room_for_one(std::vector<T>& places) {
  try {
    if (places.size() == places.capacity()) places.reserve(places.empty() ? 64 : places.size() * 2);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

template <class T>
T* at_place(const std::vector<T*>& places, int place) {
  return place >= 0 && static_cast<std::size_t>(place) < places.size() ? places[static_cast<std::size_t>(place)]
                                                                         : nullptr;
}

bool read_actions(std::FILE* f, int count, int version, Read_Places* places) {
  for (int k = 0; k < count; ++k) {
    int id = 0, number = 0, category = 0, type = 0, fatigue = 0, kled = 0, kled_auto = 0,
        tree_state = 0;
    if (!read_ints(f, {&id, &number, &category, &type})) break;
    if (version >= 4 && !Read_Bounded_Int(f, &fatigue)) break;
    if (version >= 5 && !Read_Bounded_Int(f, &kled)) break;
    if (version >= 6 && !Read_Bounded_Int(f, &kled_auto)) break;
    if (!Read_Bounded_Int(f, &tree_state)) break;
    char name[QUOTED_CHUNK_SIZE];
    if (Read_Quoted_Chunk(f, name) < 0) break;
    if (!room_for_one(places->einw)) {
      Report_Einw_Alloc_Failure();
      break;
    }
    Einw* e = Create_Einw();  // shows its message when it fails
    if (!e) break;
    places->einw.push_back(e);
    e->id = id;
    e->number = number;
    e->category = category;
    e->type = type;
    e->fatigue = version >= 4 ? fatigue : 0;
    if (version >= 5) e->kled = kled;
    e->kled_auto = version >= 6 ? kled_auto : 0;
    e->tree_state = tree_state;
    Set_Clean_Name(e->name, name, EINW_NAME_LENGTH);
  }
  Set_Auto_Kled();
  return read_terminator(f);
}

// The places of the parents, held in seq until now, become the parents: a
// place k >= 1 is the k-th folder; 0, a negative place or one beyond the
// list is none. The folders are linked in list order, and a link that would
// make a folder its own ancestor is left out. Whether it would is asked of
// a table that leads from every folder to the top of its tree, shortened on
// every look-up, so deep nesting costs no more than flat folders.
void resolve_folder_parents(const std::vector<Load_Case_Folder*>& folders) {
  const std::size_t n = folders.size();
  std::vector<int> up;
  try {
    up.resize(n);
  } catch (const std::bad_alloc&) {
    Report_Folder_Alloc_Failure();
    for (Load_Case_Folder* f : folders) f->parent = nullptr;
    return;
  }
  for (std::size_t k = 0; k < n; ++k) up[k] = static_cast<int>(k);
  auto top_of = [&up](int k) {
    while (up[static_cast<std::size_t>(k)] != k) {
      up[static_cast<std::size_t>(k)] = up[static_cast<std::size_t>(up[static_cast<std::size_t>(k)])];
      k = up[static_cast<std::size_t>(k)];
    }
    return k;
  };
  for (std::size_t k = 0; k < n; ++k) {
    Load_Case_Folder* f = folders[k];
    const int parent = f->seq >= 1 && static_cast<std::size_t>(f->seq) <= n ? f->seq - 1 : -1;
    f->parent = nullptr;
    // Folder k is the top of its own tree until now: the parent lies in
    // that tree exactly when its top is folder k.
    if (parent < 0 || top_of(parent) == static_cast<int>(k)) continue;
    f->parent = folders[static_cast<std::size_t>(parent)];
    up[k] = parent;
  }
}

bool read_folders(std::FILE* f, int count, Read_Places* places) {
  for (int k = 0; k < count; ++k) {
    int kind = 0, bridge_type = 0, ignored1 = 0, ignored2 = 0, parent = 0, action = 0,
        tree_state = 0;
    if (!read_ints(f, {&kind, &bridge_type, &ignored1, &ignored2, &parent, &action,
                                     &tree_state}))
      break;
    char name[QUOTED_CHUNK_SIZE];
    if (Read_Quoted_Chunk(f, name) < 0) break;
    if (!room_for_one(places->folder)) {
      Report_Folder_Alloc_Failure();
      break;
    }
    Load_Case_Folder* folder = Create_Load_Case_Folder();  // shows its message
    if (!folder) break;
    places->folder.push_back(folder);
    folder->kind = kind;
    folder->bridge_type = bridge_type;
    folder->seq = parent;  // resolved below
    folder->einw = at_place(places->einw, action);
    folder->tree_state = tree_state;
    Set_Clean_Name(folder->name, name, FOLDER_NAME_LENGTH);
  }
  resolve_folder_parents(places->folder);
  return read_terminator(f);
}

bool read_load_cases(std::FILE* f, int count, int version, Read_Places* places) {
  for (int k = 0; k < count; ++k) {
    int id = 0, number = 0, superposition = 0, alt_group = 0, action = 0, folder = 0;
    if (!read_ints(f, {&id, &number, &superposition, &alt_group, &action}))
      break;
    if (version >= 2 && !Read_Bounded_Int(f, &folder)) break;
    char name[QUOTED_CHUNK_SIZE];
    if (Read_Quoted_Chunk(f, name) < 0) break;
    if (!room_for_one(places->load_case)) {
      Report_Load_Case_Alloc_Failure();
      break;
    }
    Load_Case* l = Create_Load_Case();
    if (!l) break;
    places->load_case.push_back(l);
    l->id = id;
    l->number = number;
    l->superposition = superposition;
    l->alt_group = alt_group;
    l->einw = at_place(places->einw, action);
    l->folder = folder >= 1 ? at_place(places->folder, folder - 1) : nullptr;
    Set_Clean_Name(l->name, name, EINW_NAME_LENGTH);
  }
  return read_terminator(f);
}

// The collective of an imperfection: up to count pairs, as many as can be
// read. The array grows with what the file holds, so that a damaged count
// cannot claim memory the file does not fill. False when memory ran out.
bool read_collective(std::FILE* f, Imperfection* imperfection, int count) {
  imperfection->lkom_count = 0;
  if (count <= 0) return true;
  int capacity = count < 64 ? count : 64;
  auto* entries = static_cast<Imperfection_Lkom_Entry*>(Allocate_Memory(
      __FILE__, __LINE__, "lkom", static_cast<std::size_t>(capacity) * sizeof(Imperfection_Lkom_Entry)));
  if (!entries) return false;
  int n = 0;
  while (n < count) {
    int number = 0;
    double factor = 0;
    if (!Read_Bounded_Int(f, &number) || !Read_Einw_Real(f, &factor)) break;
    if (n == capacity) {
      int grown = capacity > count / 2 ? count : capacity * 2;
      auto* bigger = static_cast<Imperfection_Lkom_Entry*>(Reallocate_Memory(
          __FILE__, __LINE__, "lkom", entries,
          static_cast<std::size_t>(grown) * sizeof(Imperfection_Lkom_Entry)));
      if (!bigger) {
        Free_Memory(__FILE__, __LINE__, "lkom", entries);
        return false;
      }
      entries = bigger;
      capacity = grown;
    }
    entries[n++] = {number, factor};
  }
  imperfection->lkom = entries;
  imperfection->lkom_count = n;
  return true;
}

// false: stop reading the section (no terminator, or no memory).
bool read_imperfections(std::FILE* f, int count, Read_Places* places) {
  for (int k = 0; k < count; ++k) {
    int id = 0, number = 0, type = 0, lkom_count = 0, aux_value = 0, eigenform = 0;
    double eccentricity = 0, creep = 0;
    if (!read_ints(f, {&id, &number, &type, &lkom_count, &aux_value, &eigenform}) ||
        !Read_Einw_Real(f, &eccentricity) || !Read_Einw_Real(f, &creep))
      break;
    char name[QUOTED_CHUNK_SIZE];
    if (Read_Quoted_Chunk(f, name) < 0) break;
    if (!room_for_one(places->imperfection)) {
      Report_Imperfection_Alloc_Failure();
      break;
    }
    Imperfection* i = Create_Imperfection();  // shows its message
    if (!i) break;
    places->imperfection.push_back(i);
    i->id = id;
    i->number = number;
    i->type = type;
    i->aux_value = aux_value;
    i->eigenform = eigenform;
    i->eccentricity = eccentricity;
    i->creep = creep;
    Set_Clean_Name(i->name, name, EINW_NAME_LENGTH);
    if (!read_collective(f, i, lkom_count)) return false;
  }
  return read_terminator(f);
}

void read_group_names(std::FILE* f) {
  for (;;) {
    int index = -1;
    if (!Read_Bounded_Int(f, &index) || index < 0 || index >= ALT_GROUP_COUNT) return;
    char name[QUOTED_CHUNK_SIZE];
    if (Read_Quoted_Chunk(f, name) < 0) return;
    Set_Alt_Group_Name(index, name);
  }
}

char** remark_slot(const Read_Places& places, int kind, int place) {
  switch (kind) {
    case 1: {
      Einw* e = at_place(places.einw, place);
      return e ? &e->remark : nullptr;
    }
    case 2: {
      Load_Case_Folder* folder = at_place(places.folder, place);
      return folder ? &folder->remark : nullptr;
    }
    case 3: {
      Load_Case* l = at_place(places.load_case, place);
      return l ? &l->remark : nullptr;
    }
    case 4: {
      Imperfection* i = at_place(places.imperfection, place);
      return i ? &i->remark : nullptr;
    }
  }
  return nullptr;
}

// true at the list's closing " -1".
bool read_remarks(std::FILE* f, const Read_Places& places) {
  for (;;) {
    int kind = 0, place = 0;
    if (!Read_Bounded_Int(f, &kind)) return false;
    if (kind < 0) return true;
    if (!Read_Bounded_Int(f, &place)) return false;
    char** slot = remark_slot(places, kind, place);
    // Without an object the text block stays unread and the next number
    // would fail on it: the list ends here.
    if (!slot) return false;
    char* text = Read_Text_Block(f);
    Blank_Unquotable_Bytes(text, 1);
    Free_Memory(__FILE__, __LINE__, "remark", *slot);
    *slot = text;
  }
}

// A name as it is written, of at most longest bytes: the bytes a quoted
// name cannot carry become blanks, so that a name put into the structure
// past the entry points still cannot end its line early.
const char* quotable(const char* name, int longest) {
  static char copy[QUOTED_CHUNK_SIZE];
  std::snprintf(copy, sizeof copy, "%.*s", longest, name);
  Blank_Unquotable_Bytes(copy, 0);
  return copy;
}

// A remark goes as a text block, which writes a control byte other than the
// line break as a blank, as a remark taken into the structure holds it.
bool write_remark(std::FILE* f, int kind, int place, const char* remark) {
  std::fprintf(f, " %d %d ", kind, place);
  return Write_Text_Block(f, remark) >= 0;
}

template <class Node>
bool write_remarks(std::FILE* f, int kind, const Node* head) {
  bool ok = true;
  int place = 0;
  for (const Node* n = head; n; n = n->next, ++place)
    if (n->remark && !write_remark(f, kind, place, n->remark)) ok = false;
  return ok;
}

// Reads a bounded list of count ints into values.
bool read_list(std::FILE* f, int* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!Read_Bounded_Int(f, &values[i])) return false;
  return true;
}

void write_list(std::FILE* f, const int* values, int count) {
  if (!values) return;
  for (int i = 0; i < count; ++i) std::fprintf(f, "%d\n", values[i]);
}

int list_count(int count, const int* values) { return values && count > 0 ? count : 0; }

// A quoted text of the state section: at most 49 characters kept; missing,
// the field stays.
void read_state_text(std::FILE* f, char* field) {
  char text[QUOTED_CHUNK_SIZE];
  if (Read_Quoted_Chunk(f, text) < 0) return;
  int n = 0;
  for (; n < EINW_CONFIG_TEXT_SIZE - 1 && text[n]; ++n) field[n] = text[n];
  field[n] = '\0';
}

}  // namespace

// ---- numbers


int Read_Einw_Real(std::FILE* f, double* value) {
  if (!f || !value) return 0;
  // Room for the longest number "%f" writes: a sign, 309 digits, the point
  // and six decimals. A longer one is read past and not taken.
  char token[400];
  int length = 0;
  bool too_long = false;
  int c = skip_space(f);
  // What "%f" writes: digits, sign, point, exponent, and inf or nan.
  while (c != EOF && (std::strchr("0123456789+-.eEinfatyINFATY", c) != nullptr) && c != '\0') {
    if (length < static_cast<int>(sizeof token) - 1) token[length++] = static_cast<char>(c);
    else too_long = true;
    c = std::fgetc(f);
  }
  if (c != EOF) std::ungetc(c, f);
  token[length] = '\0';
  if (length == 0 || too_long) return 0;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(token, &end);
  if (end != token + length) return 0;
  *value = v;
  return 1;
}

// ---- header-less mode

void Set_Einw_Headerless_Mode(int on, int version) {
  headerless.on = on ? 1 : 0;
  headerless.version = on ? version : 0;
}

// ---- EINWIRK-2003

int Write_Einw_Section(std::FILE* f) {
  if (!f) return 0;
  const Load_Structure& s = load_structure;
  Set_Auto_Kled();
  // The places of the actions, asked for every folder and load case.
  Einw_Links links;
  Build_Einw_Links(&links);
  if (!headerless.on) std::fprintf(f, "\nEINWIRK-2003 %d\n", EINW_SECTION_VERSION);
  std::fprintf(f, " %d %d %d %d %d %d %d %d\n", s.einw_count, s.einw_last_id, s.load_case_count,
               s.load_case_last_id, s.imperfection_count, s.imperfection_last_id,
               s.folder_count, s.norm_type);
  for (const Einw* e = s.einw_head; e; e = e->next)
    std::fprintf(f, " %d %d %d %d %d %d %d %d «%s»\n", e->id, e->number, e->category, e->type,
                 e->fatigue, e->kled, e->kled_auto, e->tree_state, quotable(e->name, EINW_NAME_LENGTH));
  std::fputs(" -1\n", f);

  Number_Folders_In_List_Order();
  for (const Load_Case_Folder* folder = s.folder_head; folder; folder = folder->next)
    std::fprintf(f, " %d %d 0 0 %d %d %d «%s»\n", folder->kind, folder->bridge_type,
                 folder->parent ? folder->parent->seq : 0, Einw_Link_Place(links, folder->einw),
                 folder->tree_state, quotable(folder->name, FOLDER_NAME_LENGTH));
  std::fputs(" -1\n", f);

  for (const Load_Case* l = s.load_case_head; l; l = l->next)
    std::fprintf(f, " %d %d %d %d %d %d «%s»\n", l->id, l->number, l->superposition,
                 l->alt_group, Einw_Link_Place(links, l->einw), l->folder ? l->folder->seq : 0,
                 quotable(l->name, EINW_NAME_LENGTH));
  std::fputs(" -1\n", f);

  for (const Imperfection* i = s.imperfection_head; i; i = i->next) {
    // A count without its array would make the reader take the next lines
    // as the collective: it is written as 0.
    int lkom_count = i->lkom && i->lkom_count > 0 ? i->lkom_count : 0;
    std::fprintf(f, " %d %d %d %d %d %d %f %f «%s»\n", i->id, i->number, i->type, lkom_count,
                 i->aux_value, i->eigenform, i->eccentricity, i->creep, quotable(i->name, EINW_NAME_LENGTH));
    for (int k = 0; k < lkom_count; ++k)
      std::fprintf(f, "     %d %f\n", i->lkom[k].load_case_number, i->lkom[k].factor);
  }
  std::fputs(" -1\n", f);

  for (int g = 0; g < ALT_GROUP_COUNT; ++g)
    if (Get_Alt_Group_Name(g)[0] != '\0') std::fprintf(f, " %d «%s»\n", g, quotable(Get_Alt_Group_Name(g), ALT_GROUP_NAME_LENGTH));
  std::fputs(" -1\n", f);

  bool remarks = write_remarks(f, 1, s.einw_head);
  remarks = write_remarks(f, 2, s.folder_head) && remarks;
  remarks = write_remarks(f, 3, s.load_case_head) && remarks;
  remarks = write_remarks(f, 4, s.imperfection_head) && remarks;
  std::fputs(" -1\n", f);
  return write_ok(f) && remarks ? 1 : 0;
}

int Read_Einw_Section(std::FILE* f) {
  Free_Einw_Structure();
  // The group names belong to the structure read, not to the one before.
  for (int g = 0; g < ALT_GROUP_COUNT; ++g) Set_Alt_Group_Name(g, "");
  if (!f) return EINW_READ_NO_SECTION;
  Load_Structure& s = load_structure;
  // A keyword line without a number is taken as the current format.
  int version = EINW_SECTION_VERSION;
  if (headerless.on) {
    version = headerless.version;
  } else if (!Find_Keyword_Line("EINWIRK-2003", f, &version)) {
    if (!Find_Keyword_Line("EINWIRK-2001", f, nullptr)) {
      if (Notify_No_Einw_Section) Notify_No_Einw_Section(f);
      return EINW_READ_NO_SECTION;
    }
    version = 1;
  }
  if (version > EINW_SECTION_VERSION) {
    warn_newer_version();
    version = EINW_SECTION_VERSION;
  }

  int einw_count = 0, einw_last_id = 0, load_case_count = 0, load_case_last_id = 0,
      imperfection_count = 0, imperfection_last_id = 0, folder_count = 0, norm_type = 0;
  if (!read_ints(f, {&einw_count, &einw_last_id, &load_case_count,
                                   &load_case_last_id, &imperfection_count,
                                   &imperfection_last_id}))
    return EINW_READ_DAMAGED;
  if (version >= 2 && !Read_Bounded_Int(f, &folder_count)) return EINW_READ_DAMAGED;
  if (version >= 3 && !Read_Bounded_Int(f, &norm_type)) return EINW_READ_DAMAGED;
  s.einw_last_id = einw_last_id;
  s.load_case_last_id = load_case_last_id;
  s.imperfection_last_id = imperfection_last_id;
  s.norm_type = norm_type;

  Read_Places places;
  if (!read_actions(f, einw_count, version, &places)) return EINW_READ_DAMAGED;
  if (version >= 2 && !read_folders(f, folder_count, &places)) return EINW_READ_DAMAGED;
  if (!read_load_cases(f, load_case_count, version, &places)) return EINW_READ_DAMAGED;
  if (!read_imperfections(f, imperfection_count, &places)) return EINW_READ_DAMAGED;
  read_group_names(f);
  if (version >= 7 && !read_remarks(f, places)) return EINW_READ_DAMAGED;
  return EINW_READ_COMPLETE;
}

// ---- EINWIRK-ARGS

int Write_Einw_Args_Section(std::FILE* f, const Einw_Editor_Args* args) {
  if (!f) return 0;
  const Einw_Editor_Args& a = args ? *args : default_einw_editor_args;
  int norms = list_count(a.norm_count, a.norms);
  int superpositions = list_count(a.superposition_count, a.superpositions);
  int folder_kinds = list_count(a.folder_kind_count, a.folder_kinds);
  if (!headerless.on) std::fprintf(f, "\nEINWIRK-ARGS %d\n", EINW_ARGS_VERSION);
  std::fprintf(f, "%d %d %d\n", norms, superpositions, folder_kinds);
  std::fprintf(f, "%d\n", a.flags);
  std::fprintf(f, "%d %d %d\n", a.einw_id, a.load_case_id, a.imperfection_id);
  std::fprintf(f, "%d %d %d\n", a.protected_einw_id, a.protected_load_case_id,
               a.protected_imperfection_id);
  write_list(f, a.norms, norms);
  write_list(f, a.superpositions, superpositions);
  write_list(f, a.folder_kinds, folder_kinds);
  return write_ok(f) ? 1 : 0;
}

Einw_Editor_Args* Read_Einw_Args_Section(std::FILE* f) {
  if (!f) return nullptr;
  if (!headerless.on && !Find_Keyword_Line("EINWIRK-ARGS", f, nullptr)) return nullptr;
  int counts[3] = {0, 0, 0};
  if (!read_list(f, counts, 3)) return nullptr;
  for (int n : counts)
    if (n < 0 || n > EINW_ARGS_LIST_MAX) return nullptr;
  std::size_t size =
      sizeof(Einw_Editor_Args) + static_cast<std::size_t>(counts[0] + counts[1] + counts[2]) * sizeof(int);
  auto* args = static_cast<Einw_Editor_Args*>(Allocate_Memory(__FILE__, __LINE__, "Einw_Editor_Args", size));
  if (!args) return nullptr;
  *args = default_einw_editor_args;
  int* lists = reinterpret_cast<int*>(args + 1);
  args->norm_count = counts[0];
  args->norms = counts[0] ? lists : nullptr;
  args->superposition_count = counts[1];
  args->superpositions = counts[1] ? lists + counts[0] : nullptr;
  args->folder_kind_count = counts[2];
  args->folder_kinds = counts[2] ? lists + counts[0] + counts[1] : nullptr;
  bool ok = Read_Bounded_Int(f, &args->flags) &&
            read_ints(f, {&args->einw_id, &args->load_case_id, &args->imperfection_id,
                                        &args->protected_einw_id, &args->protected_load_case_id,
                                        &args->protected_imperfection_id}) &&
            read_list(f, lists, counts[0] + counts[1] + counts[2]);
  if (!ok) {
    Free_Einw_Args(args);
    return nullptr;
  }
  return args;
}

// ---- EINWIRK-STATE

int Write_Einw_State_Section(std::FILE* f, const Einw_Editor_Config* config) {
  if (!f || !config) return 0;
  const Einw_Editor_Config& c = *config;
  // The flags array holds 20: a larger count would read past it and announce
  // lines that do not follow.
  int schemes = c.scheme_count < 0 ? 0 : c.scheme_count > EINW_SCHEME_FLAG_COUNT ? EINW_SCHEME_FLAG_COUNT : c.scheme_count;
  std::fprintf(f, "\nEINWIRK-STATE %d\n", EINW_STATE_VERSION);
  std::fprintf(f, "%d %d\n", c.norm_type, c.imperfection_types);
  std::fprintf(f, "%d %d\n", c.selected_scheme, schemes);
  write_list(f, c.scheme_flags, schemes);
  std::fprintf(f, "%d %d %d %d\n", c.einw_remarks, c.folder_remarks, c.load_case_remarks,
               c.imperfection_remarks);
  std::fprintf(f, "%d\n", c.fatigue_switch);
  std::fprintf(f, "%d\n", c.kled_switch);
  // A host's record may hold its texts unterminated: 49 bytes at most.
  std::fprintf(f, "«%s»\n", quotable(c.help_id, EINW_CONFIG_TEXT_SIZE - 1));
  std::fprintf(f, "%d\n", c.load_case_limit);
  std::fprintf(f, "«%s»\n", quotable(c.program_name, EINW_CONFIG_TEXT_SIZE - 1));
  return write_ok(f) ? 1 : 0;
}

int Read_Einw_State_Section(std::FILE* f, Einw_Editor_Config* config) {
  if (!f || !config) return 0;
  if (!Find_Keyword_Line("EINWIRK-STATE", f, nullptr)) return 0;
  Einw_Editor_Config& c = *config;
  if (!read_ints(f, {&c.norm_type, &c.imperfection_types, &c.selected_scheme,
                                   &c.scheme_count}))
    return 0;
  for (int k = 0; k < c.scheme_count; ++k) {
    int flag = 0;
    if (!Read_Bounded_Int(f, &flag)) return 0;
    if (k < EINW_SCHEME_FLAG_COUNT) c.scheme_flags[k] = flag;
  }
  if (!read_ints(f, {&c.einw_remarks, &c.folder_remarks, &c.load_case_remarks,
                                   &c.imperfection_remarks, &c.fatigue_switch, &c.kled_switch}))
    return 0;
  read_state_text(f, c.help_id);
  if (!Read_Bounded_Int(f, &c.load_case_limit)) return 0;
  read_state_text(f, c.program_name);
  return 1;
}
