// The verification-type catalogue nachweis.def: the help file, the type
// entries with their option buttons and object kinds, the colour table and
// the type tree of the chooser.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actions/einw_model.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_files.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_scan.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

Nchw_Color_Table nchw_color_table = {};
Nchw_Structure_Node* nchw_structure_root = nullptr;
int nchw_structure_read = 0;

namespace {

constexpr int TEXT_SIZE = 256;

void Append_Type(Nchw_Type* t) {
  t->prev = nchw_types.tail;
  t->next = nullptr;
  if (nchw_types.tail) nchw_types.tail->next = t;
  else nchw_types.head = t;
  nchw_types.tail = t;
  ++nchw_types.count;
}

// A button's marker: "#" no dependency, "(" two numbers and a closing byte.
void Read_Marker(std::FILE* f, Nchw_Option_Button& b) {
  if (Scan_Byte(f) != '(') return;
  int on = 0, extra = 0;
  if (Scan_Int(f, &on) && Scan_Int(f, &extra)) {
    b.depends_on = on;
    b.depends_extra = extra;
  }
  Scan_Byte(f);  // the closing byte
}

// One option button; false when the buttons end.
bool Read_Button(std::FILE* f, Nchw_Option_Button& b) {
  std::memset(&b, 0, sizeof b);
  if (!Scan_Int(f, &b.id) || b.id < 0) return false;
  int letter = Scan_Byte(f);
  while (letter == 'Y') {
    // Space above the next button, whose id replaces this one.
    if (!Scan_Int(f, &b.space_before) || !Scan_Int(f, &b.id) || b.id < 0) return false;
    letter = Scan_Byte(f);
  }
  switch (letter) {
    case 'L':
      b.kind = 1;
      if (!Scan_Int(f, &b.default_value)) return false;
      Read_Marker(f, b);
      break;
    case 'A':
      b.kind = 2;
      if (!Scan_Int(f, &b.default_value) || !Scan_Int(f, &b.group) || !Scan_Int(f, &b.value))
        return false;
      Read_Marker(f, b);
      break;
    case 'T':
      b.kind = 3;
      if (!Scan_Int(f, &b.space_before) || !Scan_Int(f, &b.value)) return false;
      break;
    default:
      b.kind = 0;
      break;
  }
  return Scan_Int(f, &b.indent) && Scan_Quoted(f, b.label, sizeof b.label);
}

void Read_Buttons(std::FILE* f, Nchw_Type* t) {
  int n = 0;
  Nchw_Option_Button b;
  while (Read_Button(f, b)) {
    if (n >= NCHW_MAX_BUTTONS) {
      std::printf("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
      t->buttons[NCHW_MAX_BUTTONS - 1] = b;
    } else {
      t->buttons[n++] = b;
    }
  }
  t->n_buttons = n;
}

void Size_Option_Sheet(Nchw_Type* t) {
  if (t->n_buttons <= 0) return;
  Pop_RFont(4096);
  int height = 90, width = 170;
  for (int j = 0; j < t->n_buttons; ++j) {
    const Nchw_Option_Button& b = t->buttons[j];
    height += 19;
    if (b.kind < 1 || b.kind > 3) continue;
    height += b.space_before;
    int w = b.indent + (b.kind == 3 ? 30 : 50) + Get_Text_Width(Trim_Blanks(b.label)) + 20;
    if (w > width) width = w;
  }
  Push_RFont();
  t->sheet_height = height;
  t->sheet_width = width;
}

void Read_Object_Kinds(std::FILE* f, Nchw_Type* t) {
  int n = 0;
  if (!Scan_Int(f, &n)) n = 0;
  int kept = 0;
  for (int k = 0; k < n; ++k) {
    int kind = 0, mode = 0;
    char name[TEXT_SIZE];
    if (!Scan_Int(f, &kind) || !Scan_Int(f, &mode) || !Scan_Quoted(f, name, sizeof name)) break;
    // The model holds three kinds; further ones are read past.
    if (kept >= NCHW_MAX_OBJECT_KINDS) continue;
    t->object_kind[kept] = kind;
    t->default_selection_mode[kept] = mode;
    Copy_Trimmed_String(name, t->object_kind_name[kept], sizeof t->object_kind_name[kept], 0);
    ++kept;
  }
  t->n_object_kinds = kept;
}

// One type entry; 0 at the end of the catalogue, 1 read (go on), 2 read
// and the catalogue ends after it.
int Read_Type(std::FILE* f) {
  int v[11];
  if (!Scan_Int(f, &v[0])) return 0;
  for (int i = 1; i < 11; ++i)
    if (!Scan_Int_Auto(f, &v[i])) return 0;
  auto* t = static_cast<Nchw_Type*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "type", 1, sizeof(Nchw_Type)));
  if (!t) return 0;
  t->id = v[0];
  t->material_mask = v[1];
  t->extr_mask = v[2];
  t->lkom_mask = v[3];
  t->limit_state_mask = v[4];
  t->std_limit_state = v[5];
  t->comb_type_mask = v[6];
  t->std_comb_type = v[7];
  t->rule_mask = v[8];
  t->std_rule = v[9];
  t->calc_mode = v[10];
  char name[TEXT_SIZE];
  if (!Scan_Quoted(f, name, sizeof name) || !Scan_Quoted(f, t->description, sizeof t->description) ||
      !Scan_Quoted(f, t->help_key, sizeof t->help_key) || !Scan_Int(f, &t->extra[0]) || !Scan_Int(f, &t->extra[1]) ||
      !Scan_Int(f, &t->extra[2])) {
    Free_Memory(__FILE__, __LINE__, "type", t);
    return 0;
  }
  Set_Padded_Name(t->name, name, NCHW_NAME_LENGTH);
  Read_Buttons(f, t);
  Size_Option_Sheet(t);
  Read_Object_Kinds(f, t);
  bool scale = Scan_Real(f, &t->scale) != 0;
  Append_Type(t);
  return scale ? 1 : 2;
}

void Show_Open_Failure(const char* path) {
  Init_Message();
  Fill_Message("Dateier÷ffungsfehler:");
  Fill_Message(path);
  Draw_Message();
}

void Free_Nodes(Nchw_Structure_Node* node) {
  while (node) {
    Nchw_Structure_Node* next = node->next;
    Free_Nodes(node->first_child);
    Free_Memory(__FILE__, __LINE__, "node", node);
    node = next;
  }
}

// Four integers of a colour line; false when they are not there.
bool Colour_Line(const char* line, int v[4]) {
  const char* p = line;
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    long x = std::strtol(p, &end, 10);
    if (end == p || x < -100000 || x > 100000) return false;
    v[i] = static_cast<int>(x);
    p = end;
  }
  return true;
}

}  // namespace

void Free_Nchw_Structure(void) {
  Free_Nodes(nchw_structure_root);
  nchw_structure_root = nullptr;
  nchw_structure_read = 0;
}

Nchw_Structure_Node* Read_Nchw_Structure_Node(std::FILE* f, int kind) {
  auto* node = static_cast<Nchw_Structure_Node*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "node", 1, sizeof(Nchw_Structure_Node)));
  if (!node) return nullptr;
  const int defaults[4] = {BLACK_CI, BLACK_CI, WHITE_CI, BLACK_CI};
  node->font = 4096;
  for (int i = 0; i < 4; ++i) node->colours[i] = defaults[i];
  if (kind == 1) {
    if (!Scan_Quoted(f, node->title, sizeof node->title)) {
      Free_Memory(__FILE__, __LINE__, "node", node);
      return nullptr;
    }
  } else {
    int id = 0;
    if (!Scan_Int(f, &id) || id <= 0) {
      std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n");
      Free_Memory(__FILE__, __LINE__, "node", node);
      return nullptr;
    }
    node->type_id = id;
    const Nchw_Type* t = Find_Nchw_Type(id);
    Copy_Trimmed_String(t ? t->name : "????????", node->title, sizeof node->title, 0);
  }
  Scan_Byte(f);  // the opening delimiter
  int v[5];
  bool all = true;
  for (int& x : v)
    if (all && !Scan_Int(f, &x)) all = false;
  if (all) {
    node->font = v[0] ? 0x11000 : 4096;
    for (int i = 0; i < 4; ++i)
      node->colours[i] = v[i + 1] >= 0 && v[i + 1] < NCHW_COLOR_COUNT ? nchw_color_table.colour[v[i + 1]]
                                                                       : defaults[i];
  }
  Scan_Byte(f);  // the closing delimiter
  return node;
}

int Read_Nchw_Def_Colors_And_Structure(std::FILE* f) {
  nchw_structure_read = 0;
  if (!f || !Find_Keyword_Line("#COLORS", f, nullptr)) return 0;
  char line[201];
  while (Read_Line(line, sizeof line, f)) {
    int v[4];
    if (!Colour_Line(line, v) || v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0) break;
    if (v[0] < NCHW_COLOR_COUNT) nchw_color_table.colour[v[0]] = Nearest_RGB_Color(v[1], v[2], v[3]);
  }
  if (!Find_Keyword_Line("#STRUCTURE", f, nullptr)) return 0;
  Free_Nchw_Structure();
  auto* root = static_cast<Nchw_Structure_Node*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "root", 1, sizeof(Nchw_Structure_Node)));
  if (!root) return 0;
  root->expanded = 1;
  root->font = 4096;
  root->colours[0] = root->colours[1] = root->colours[3] = BLACK_CI;
  root->colours[2] = WHITE_CI;
  std::snprintf(root->title, sizeof root->title, "ROOT");
  nchw_structure_root = root;
  Nchw_Structure_Node* current = root;
  bool first_child = true;
  for (;;) {
    int c = Scan_Byte(f);
    if (c == '*' || c == '+') {
      Nchw_Structure_Node* node = Read_Nchw_Structure_Node(f, c == '*' ? 1 : 2);
      if (!node) return 0;
      // Below the root a node can only be a child (a "}" too many leaves
      // the root current).
      Nchw_Structure_Node* parent = first_child || current == root ? current : current->parent;
      node->parent = parent;
      if (first_child || current == root) {
        Nchw_Structure_Node** link = &parent->first_child;
        while (*link) link = &(*link)->next;
        *link = node;
      } else {
        node->next = current->next;
        current->next = node;
      }
      current = node;
      first_child = false;
    } else if (c == '{') {
      first_child = true;
    } else if (c == '}') {
      if (current->parent) current = current->parent;
      first_child = false;
    } else if (c == '#') {
      nchw_structure_read = 1;
      return 1;
    } else {
      std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n");
      return 0;
    }
  }
}

int Read_Nchw_Def_File(void) {
  if (nchw_types.loaded) return 1;
  const char* folder = CurOb_Privat_Datapath();
  if (!folder) folder = "";
  char path[520];
  int n = std::snprintf(path, sizeof path, "%s\\%s", folder, Get_Nchw_Def_File_Name());
  std::FILE* f = n > 0 && n < static_cast<int>(sizeof path) ? KAV_fopen(path, "r") : nullptr;
  if (!f) {
    Show_Open_Failure(path);
    return 0;
  }
  char help[TEXT_SIZE];
  Scan_Quoted(f, help, sizeof help);
  if (help[0]) {
    char help_path[520];
    int m = std::snprintf(help_path, sizeof help_path, "%s\\%s", folder, help);
    if (m > 0 && m < static_cast<int>(sizeof help_path)) Append_Helpfile(help_path);
  }
  while (Read_Type(f) == 1) {
  }
  for (int i = 0; i < NCHW_COLOR_COUNT; ++i) nchw_color_table.colour[i] = BLACK_CI;
  Read_Nchw_Def_Colors_And_Structure(f);
  std::fclose(f);
  nchw_types.loaded = 1;
  Read_Nchw_Val_File("");
  return 1;
}
