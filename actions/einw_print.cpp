// Printout of the load structure: the group-name table and the stripe
// graphic. Coordinates are the viewer's units within a stripe, x to the
// right, y upwards from the stripe's bottom (0) to its top (58).
#include "actions/einw_print.h"

#include <cstdio>
#include <new>
#include <vector>

#include "actions/einw_bridge_types.h"
#include "actions/einw_links.h"
#include "actions/einw_model.h"
#include "actions/einw_type_names.h"

namespace {

// x positions of the connector lines that continue down through the
// following stripes (0: ended), and the current depth.
constexpr int LEVEL_SLOTS = 29;
int levels[LEVEL_SLOTS];
int depth = 0;
char superposition_text[80];

void continuing_levels(std::FILE* out) {
  for (int k = 0; k < depth; ++k)
    if (levels[k] != 0) std::fprintf(out, " 1 %d 0 %d 58\n", levels[k], levels[k]);
}

// The connector of an object at x: down to its middle when it is the last
// child, else through the whole stripe; then across to the symbol.
void connector(std::FILE* out, int x, int is_last, int to_x) {
  if (is_last)
    std::fprintf(out, " 1 %d 30 %d 58\n", x, x);
  else
    std::fprintf(out, " 1 %d  0 %d 58\n", x, x);
  std::fprintf(out, " 1 %d 30 %d 30\n", x, to_x);
}

const char* load_case_superposition(const Load_Case* l, char* buffer, int size) {
  switch (l->superposition) {
    case SUPERPOSITION_ALTERNATIVE:
      // A group outside A to J (read from a damaged file) has no letter.
      std::snprintf(buffer, static_cast<std::size_t>(size), "alternativ in Gruppe %c",
                    l->alt_group >= 1 && l->alt_group <= ALT_GROUP_COUNT ? 'A' + l->alt_group - 1 : '?');
      return buffer;
    case SUPERPOSITION_DIVIDED: return "additiv (abschnittsweise aufzuteilen)";
    case SUPERPOSITION_ADDITIVE: return "additiv";
  }
  return "?????";
}

void load_case_stripe(std::FILE* out, const Load_Case* l, int x, const char* superposition,
                      int is_last) {
  std::fprintf(out, "58 58\n27 %d 53 %%FONT%%\\LOADCASE.OCM\n7 4\n", x + 45);
  std::fprintf(out, " 2 %d 16 «%d: %s»\n", x + 135, l->number, l->name);
  std::fprintf(out, " 2 900 16 «%s»\n", superposition);
  continuing_levels(out);
  connector(out, x + 25, is_last, x + 45);
  std::fputs("0\n", out);
}

// One folder on the walk down: where its symbol stands, whether it added a
// level, and the subfolder to draw next (-1 when they are all drawn).
struct Folder_Frame {
  int place, x;
  bool added;
  int next_subfolder;
};

// A folder's own stripe, and its level for what lies below it; the last
// child of a folder is its last load case, else its last subfolder (load
// cases are drawn after the subfolders).
void enter_folder(std::FILE* out, const Einw_Links& links, int place, int x, int is_last,
                  std::vector<Folder_Frame>* walk) {
  const Load_Case_Folder* f = links.folder[static_cast<std::size_t>(place)];
  const char* parent_text = Get_Folder_Superposition_Text(f->parent);
  std::fprintf(out, "58 58\n27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n7 4\n", x);
  std::fprintf(out, " 2 %d 16 «%s»\n", x + 90, f->name);
  std::fprintf(out, " 2 %d 16 «%s»\n", x + 91, f->name);
  std::fprintf(out, " 2 900 16 «%s»\n", parent_text);
  std::fprintf(out, " 2 901 16 «%s»\n", parent_text);
  continuing_levels(out);
  connector(out, x - 20, is_last, x);
  std::fputs("0\n", out);
  const bool added = depth <= LEVEL_SLOTS - 1;
  walk->push_back({place, x, added, links.first_subfolder[static_cast<std::size_t>(place)]});
  if (added) levels[depth++] = x + 25;
}

// The stripes of a folder and of everything below it, walked with a stack
// of its own, however deep the folders nest.
void folder_graphic(std::FILE* out, const Einw_Links& links, int place, int x, int is_last) {
  std::vector<Folder_Frame> walk;
  try {
    enter_folder(out, links, place, x, is_last, &walk);
    while (!walk.empty()) {
      Folder_Frame& top = walk.back();
      const std::size_t own = static_cast<std::size_t>(top.place);
      const bool with_cases = links.first_folder_case[own] >= 0;
      if (top.next_subfolder >= 0) {
        const int sub = top.next_subfolder;
        const bool sub_is_last = !with_cases && links.next_folder[static_cast<std::size_t>(sub)] < 0;
        top.next_subfolder = links.next_folder[static_cast<std::size_t>(sub)];
        if (sub_is_last && top.added) levels[depth - 1] = 0;
        enter_folder(out, links, sub, top.x + 45, sub_is_last, &walk);
        continue;
      }
      if (top.added) --depth;
      const Load_Case_Folder* f = links.folder[own];
      const int fx = top.x;
      walk.pop_back();
      for (int c = links.first_folder_case[own]; c >= 0; c = links.next_case[static_cast<std::size_t>(c)])
        load_case_stripe(out, links.load_case[static_cast<std::size_t>(c)], fx, Get_Folder_Superposition_Text(f),
                         links.next_case[static_cast<std::size_t>(c)] < 0);
    }
  } catch (const std::bad_alloc&) {
    // No room for the walk: the folders not reached stay out of the printout.
    for (const Folder_Frame& frame : walk)
      if (frame.added) --depth;
  }
}

}  // namespace

const char* Get_Folder_Superposition_Text(const Load_Case_Folder* folder) {
  const char* text = "?????";
  if (!folder) {
    text = "additiv";
  } else if (folder->kind == FOLDER_ADDITIVE) {
    text = "allgemein additiv";
  } else if (folder->kind == FOLDER_ALTERNATIVE) {
    text = "allgemein alternativ";
  } else if (folder->kind == FOLDER_DIVIDED) {
    text = "additiv (abschnittsweise aufzuteilen)";
  } else if (folder->kind == FOLDER_BRIDGE) {
    int t = folder->bridge_type;
    std::snprintf(superposition_text, sizeof superposition_text, "Brückenbau: %s",
                  t >= 0 && t < BRIDGE_FOLDER_TYPE_COUNT ? bridge_folder_type_names[t] : " ??? ");
    return superposition_text;
  }
  std::snprintf(superposition_text, sizeof superposition_text, "%s", text);
  return superposition_text;
}

void Print_Folder_Graphic(std::FILE* out, const Load_Case_Folder* folder, int x, int is_last) {
  if (!out || !folder) return;
  Einw_Links links;
  if (!Build_Einw_Links(&links)) return;
  const int place = Folder_Link_Place(links, folder);
  if (place >= 0) folder_graphic(out, links, place, x, is_last);
}

void Print_Einw_Structure(std::FILE* out) {
  if (!out) return;
  const Load_Structure& s = load_structure;
  Set_Auto_Kled();

  bool table = false;
  for (int g = 0; g < ALT_GROUP_COUNT; ++g) {
    const char* name = Get_Alt_Group_Name(g);
    if (name[0] == '\0') continue;
    if (!table)
      std::fputs("#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n"
                 " 7\n Gruppe  Bezeichnung\n",
                 out);
    table = true;
    std::fprintf(out, "    %c    %s\n", 'A' + g, name);
  }
  if (table) std::fputs("#END_OF_TEXT\n\n", out);

  std::fputs(
      "#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n"
      " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastfälle "
      "zueinander in einer Baumstruktur dargestellt. Auf der\n"
      " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden "
      "Objekten zugeordnet angegeben. Ein Lastfallordner entspricht\n"
      " überlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann "
      "seinerseits wiederum additiv oder alternativ überlagert werden.\n"
      "0 0 0\n-2\n",
      out);
  std::fputs(
      "0 2200 0 85\n7 4\n 2 0 46 «verwendete Symbole:»\n27 500 89 %FONT%\\EINWIRKUNG.OCM\n"
      " 2 590 46 «Einwirkung»\n27 860 87 %FONT%\\LCSEFOLDER.OCM\n 2 950 46 «Lastfallordner»\n"
      "27 1285 87 %FONT%\\LOADCASE.OCM\n 2 1360 46 «Lastfall»\n"
      "27 1550 89 %FONT%\\IMPRFOLDER.OCM\n 2 1640 46 «Imperfektionsfälle»\n"
      " 1 0 15 2200 15\n0\n",
      out);

  // Without room for the links the actions are printed without what lies
  // below them.
  Einw_Links links;
  const bool linked = Build_Einw_Links(&links);
  char buffer[80];
  int place = 0;
  for (const Einw* e = s.einw_head; e; e = e->next, ++place) {
    const char* type_name = Get_Einw_Type_Name(e->category, e->type);
    std::fputs("65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n", out);
    std::fprintf(out, " 2 90 16 «%d: %s»\n", e->number, e->name);
    std::fprintf(out, " 2 92 16 «%d: %s»\n", e->number, e->name);
    std::fprintf(out, " 2 900 16 «%s»\n", type_name);
    std::fprintf(out, " 2 902 16 «%s»\n", type_name);
    std::fputs("0\n", out);
    if (!linked) continue;
    levels[0] = 25;
    depth = 1;
    // The action's last child: its last load case outside folders, else its
    // last top-level folder.
    const std::size_t a = static_cast<std::size_t>(place);
    const bool with_cases = links.loose_case[a] >= 0;
    for (int f = links.top_folder[a]; f >= 0; f = links.next_folder[static_cast<std::size_t>(f)]) {
      const bool is_last = !with_cases && links.next_folder[static_cast<std::size_t>(f)] < 0;
      if (is_last) levels[0] = 0;
      folder_graphic(out, links, f, 45, is_last);
    }
    for (int c = links.loose_case[a]; c >= 0; c = links.next_case[static_cast<std::size_t>(c)]) {
      const Load_Case* l = links.load_case[static_cast<std::size_t>(c)];
      std::fputs("58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n7 4\n", out);
      std::fprintf(out, " 2 135 16 «%d: %s»\n", l->number, l->name);
      std::fprintf(out, "2 900 16 «%s»\n", load_case_superposition(l, buffer, sizeof buffer));
      connector(out, 25, links.next_case[static_cast<std::size_t>(c)] < 0, 45);
      std::fputs("0\n", out);
    }
    depth = 0;
  }

  for (const Load_Case* l = s.load_case_head; l; l = l->next) {
    if (l->einw) continue;
    std::fputs("58 58\n27 0 53 %FONT%\\LOADCASE.OCM\n7 4\n", out);
    std::fprintf(out, " 2 90 16 «%d: %s»\n", l->number, l->name);
    std::fputs("2 900 16 «bleibt bei den Nachweisen unberücksichtigt»\n0\n", out);
  }

  if (s.imperfection_head) {
    std::fputs("58 58\n27 0 53 %FONT%\\IMPRFOLDER.OCM\n7 4\n 2 90 16 «Imperfektionsfälle»\n"
               " 2 92 16 «Imperfektionsfälle»\n0\n",
               out);
    for (const Imperfection* i = s.imperfection_head; i; i = i->next) {
      std::fputs("58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n", out);
      std::fprintf(out, " 2 135 16 «%d: %s»\n", i->number, i->name);
      connector(out, 25, i->next == nullptr, 45);
      std::fputs("0\n", out);
    }
  }
}
