// The wizard's tests: a fresh structure and wizard for every test, and the
// structure written out as an indented outline to compare with a table.
#pragma once
#include <string>

#include "actions/load_wizard.h"
#include "actions/load_wizard_generators.h"
#include "actions_fixture.h"
#include "common/text_tools.h"

class Wizard : public Actions {
 protected:
  void SetUp() override {
    Actions::SetUp();
    Reset_Load_Wizard();
  }
  void TearDown() override {
    Reset_Load_Wizard();
    Actions::TearDown();
  }

  static std::string trimmed(const char* text) { return Trim_Blanks(text); }

  // One line per object, in list order below its owner:
  //   <number> <action name> (<category>,<type>)
  //     [<folder name>] add | alt | <bridge type>
  //       <number> <load case name> + | alt <group letter>
  //   imperfection <number> <name>
  //   group <letter>: <name>          (groups that have a name)
  //   norm <norm type>
  // Subfolders come before a folder's own load cases. A link that does not
  // fit its owner (a folder's or load case's action, an id that is not the
  // number) is marked with "!".
  static std::string outline() {
    std::string s;
    printed_folders = printed_load_cases = 0;
    for (Einw* e = load_structure.einw_head; e; e = e->next) {
      s += std::to_string(e->number) + " " + trimmed(e->name) + " (" + std::to_string(e->category) +
           "," + std::to_string(e->type) + ")";
      if (e->id != e->number || e->tree_state != 2) s += " !";
      s += "\n";
      folder_outline(s, nullptr, e, 1);
    }
    for (Imperfection* i = load_structure.imperfection_head; i; i = i->next)
      s += "imperfection " + std::to_string(i->number) + " " + trimmed(i->name) + "\n";
    for (int g = 0; g < ALT_GROUP_COUNT; ++g) {
      std::string name = trimmed(Get_Alt_Group_Name(g));
      if (!name.empty()) s += std::string("group ") + char('A' + g) + ": " + name + "\n";
    }
    s += "norm " + std::to_string(load_structure.norm_type) + "\n";
    if (printed_folders != load_structure.folder_count ||
        printed_load_cases != load_structure.load_case_count)
      s += "! records outside the outline\n";
    return s;
  }

 private:
  static inline int printed_folders = 0, printed_load_cases = 0;
  static void folder_outline(std::string& s, Load_Case_Folder* parent, Einw* einw, int depth) {
    const std::string indent(2 * static_cast<std::size_t>(depth), ' ');
    for (Load_Case_Folder* f = load_structure.folder_head; f; f = f->next) {
      if (f->parent != parent || (!parent && f->einw != einw)) continue;
      s += indent + "[" + trimmed(f->name) + "] ";
      s += f->kind == 0 ? "add" : f->kind == 1 ? "alt" : std::to_string(f->bridge_type);
      if (f->einw != einw || f->tree_state != 2 || (f->kind != 2 && f->bridge_type != 0)) s += " !";
      s += "\n";
      ++printed_folders;
      folder_outline(s, f, einw, depth + 1);
    }
    for (Load_Case* l = load_structure.load_case_head; l; l = l->next) {
      if (l->folder != parent || l->einw != einw) continue;
      s += indent + std::to_string(l->number) + " " + trimmed(l->name);
      if (l->superposition == 1 && l->alt_group == 1)
        s += " +";
      else if (l->superposition == 2)
        s += std::string(" alt ") + char('A' + l->alt_group - 1);
      else
        s += " ?" + std::to_string(l->superposition) + "/" + std::to_string(l->alt_group);
      if (l->id != l->number) s += " !";
      s += "\n";
      ++printed_load_cases;
    }
  }
};
