// The five consistency checks of the load structure and the load-case limit.
#include "actions/einw_checks.h"

#include <cstdio>
#include <initializer_list>

#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "common/check_sheet.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

namespace {

int status_green = -1;
int hint_blue = -1;

void finding(int area, int* y, const char* text, int font) {
  Add_Label_to_View_Area(area, 10, *y, text, font, BLACK_CI, 0);
  *y += 15;
}

// Hint lines at x 25: the first 2 above the running position, then 12 apart.
void hints(int area, int* y, std::initializer_list<const char*> lines) {
  int offset = -2;
  for (const char* line : lines) {
    Add_Label_to_View_Area(area, 25, *y + offset, line, CHECK_SHEET_HINT_FONT, hint_blue, 0);
    offset += 12;
  }
  *y += lines.size() >= 3 ? 40 : 30;
}

int status(int area, int* y, const char* title_format) {
  char text[120];
  std::snprintf(text, sizeof text, title_format, 6);
  Add_Label_to_View_Area(area, 10, *y, text, CHECK_SHEET_NORMAL_FONT, status_green, 0);
  *y += 20;
  return 0;
}

// The trimmed name in a buffer of the caller (Trim_Blanks has only one).
const char* trimmed(const char* name, char* buffer, int size) {
  std::snprintf(buffer, static_cast<std::size_t>(size), "%s", Trim_Blanks(name));
  return buffer;
}

template <class Node>
bool numbered_in_order(const Node* head) {
  int expected = 1;
  for (const Node* n = head; n; n = n->next, ++expected)
    if (n->number != expected) return false;
  return true;
}

bool load_case_number_exists(int number) {
  for (const Load_Case* l = load_structure.load_case_head; l; l = l->next)
    if (l->number == number) return true;
  return false;
}

}  // namespace

void Prepare_Einw_Check_Colours(void) {
  Keep_View_Area_Colour(&status_green, 0, 120, 0, Nearest_Color_Index);
  Keep_View_Area_Colour(&hint_blue, 30, 160, 180, Nearest_Color_Index);
}

int Get_Einw_Status_Colour(void) {
  Prepare_Einw_Check_Colours();
  return status_green;
}

int Get_Einw_Hint_Colour(void) {
  Prepare_Einw_Check_Colours();
  return hint_blue;
}

int Check_Object_Numbering(int area, int* y) {
  Prepare_Einw_Check_Colours();
  const Load_Structure& s = load_structure;
  int faults = 0;
  if (!numbered_in_order(s.einw_head)) {
    finding(area, y, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.",
            CHECK_SHEET_NORMAL_FONT);
    ++faults;
  }
  if (!numbered_in_order(s.load_case_head)) {
    finding(area, y, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.",
            CHECK_SHEET_NORMAL_FONT);
    ++faults;
  }
  if (!numbered_in_order(s.imperfection_head)) {
    finding(area, y,
            "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.",
            CHECK_SHEET_NORMAL_FONT);
    ++faults;
  }
  if (faults == 0) return status(area, y, "Numerierung der Lastobjekte  %c");
  hints(area, y,
        {"Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
         "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, daß",
         "insbesondere doppelte Objektnummern zu programminternen Irritationen führen."});
  return faults;
}

int Check_Einw_Without_Load_Cases(int area, int* y) {
  Prepare_Einw_Check_Colours();
  int found = 0;
  for (const Einw* e = load_structure.einw_head; e; e = e->next) {
    int members = 0;
    for (const Load_Case* l = load_structure.load_case_head; l; l = l->next)
      if (l->einw == e) ++members;
    if (members > 0) continue;
    char name[EINW_NAME_LENGTH + 1], text[200];
    std::snprintf(text, sizeof text, "Der Einwirkung %d: \"%s\" sind keine Lastfälle zugeordnet.",
                  e->number, trimmed(e->name, name, sizeof name));
    finding(area, y, text, CHECK_SHEET_NORMAL_FONT);
    ++found;
  }
  if (found == 0) return status(area, y, "Einwirkungen  %c");
  hints(area, y,
        {"Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei",
         "Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."});
  return found;
}

int Check_Load_Cases_Without_Einw(int area, int* y) {
  Prepare_Einw_Check_Colours();
  int without_action = 0;
  char name[EINW_NAME_LENGTH + 1], text[200];
  for (const Load_Case* l = load_structure.load_case_head; l; l = l->next) {
    if (l->einw) continue;
    std::snprintf(text, sizeof text, "Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.",
                  l->number, trimmed(l->name, name, sizeof name));
    finding(area, y, text, CHECK_SHEET_NORMAL_FONT);
    ++without_action;
  }
  if (without_action > 0)
    hints(area, y,
          {"Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim",
           "Führen der Nachweise unberücksichtigt."});
  int without_images = 0;
  if (einw_editor_settings.load_image_callback) {
    for (const Load_Case* l = load_structure.load_case_head; l; l = l->next) {
      if (l->load_images != 0) continue;
      std::snprintf(text, sizeof text, "Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.",
                    l->number, trimmed(l->name, name, sizeof name));
      finding(area, y, text, CHECK_SHEET_NORMAL_FONT);
      ++without_images;
    }
    if (without_images > 0) *y += 5;
  }
  int found = without_action + without_images;
  if (found == 0) return status(area, y, "Lastfälle  %c");
  return found;
}

int Check_Alt_Groups(int area, int* y) {
  Prepare_Einw_Check_Colours();
  int members[ALT_GROUP_COUNT] = {};
  int action_place[ALT_GROUP_COUNT] = {};
  bool mixed[ALT_GROUP_COUNT] = {};
  int undefined = 0;
  char text[200];
  for (const Load_Case* l = load_structure.load_case_head; l; l = l->next) {
    if (l->superposition != SUPERPOSITION_ALTERNATIVE || l->folder || !l->einw) continue;
    if (l->alt_group < 1 || l->alt_group > ALT_GROUP_COUNT) {
      std::snprintf(text, sizeof text, "Lastfall %d: die alternative Lastgruppe ist nicht definiert.",
                    l->number);
      finding(area, y, text, CHECK_SHEET_BOLD_FONT);
      ++undefined;
      continue;
    }
    int g = l->alt_group - 1;
    ++members[g];
    int place = Get_Einw_Position(l->einw) + 1;  // 0: not in the list
    if (action_place[g] == 0)
      action_place[g] = place;
    else if (place != action_place[g])
      mixed[g] = true;
  }
  int single = 0;
  for (int g = 0; g < ALT_GROUP_COUNT; ++g)
    if (members[g] == 1) {
      std::snprintf(text, sizeof text, "die alternative Lastgruppe %c enthält nur einen Lastfall.",
                    'A' + g);
      finding(area, y, text, CHECK_SHEET_NORMAL_FONT);
      ++single;
    }
  if (single > 0)
    hints(area, y,
          {"Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält",
           "sich dieser (mangels Alternativen) wie ein additiver Lastfall."});
  int different = 0;
  for (int g = 0; g < ALT_GROUP_COUNT; ++g)
    if (mixed[g]) {
      std::snprintf(text, sizeof text,
                    "Lastfälle der alternativen Lastgruppe %c gehören zu unterschiedlichen Einwirkungen.",
                    'A' + g);
      finding(area, y, text, CHECK_SHEET_BOLD_FONT);
      ++different;
    }
  if (different > 0)
    hints(area, y,
          {"Lastfälle derselben alternativen Lastgruppe müssen immer",
           "auch derselben Einwirkung zugeordnet sein."});
  int found = undefined + single + different;
  if (found == 0) return status(area, y, "alternative Lastfallgruppen  %c");
  return found;
}

int Check_Imperfection_Lkoms(int area, int* y) {
  Prepare_Einw_Check_Colours();
  if (load_structure.imperfection_types == 0) return 0;
  int found = 0;
  bool missing_load_case = false;
  char text[200];
  for (const Imperfection* i = load_structure.imperfection_head; i; i = i->next) {
    if (i->type != IMPERFECTION_EIGENVALUE) continue;
    if (i->lkom_count == 0 || !i->lkom) {
      std::snprintf(text, sizeof text, "Imperfektion %d: Angaben zum Lastkollektiv fehlen.", i->number);
      finding(area, y, text, CHECK_SHEET_BOLD_FONT);
      ++found;
      continue;
    }
    for (int k = 0; k < i->lkom_count; ++k) {
      int number = i->lkom[k].load_case_number;
      if (load_case_number_exists(number)) continue;
      std::snprintf(text, sizeof text,
                    "Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.",
                    i->number, number);
      finding(area, y, text, CHECK_SHEET_BOLD_FONT);
      ++found;
      missing_load_case = true;
    }
  }
  if (missing_load_case)
    hints(area, y,
          {"Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
           "müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."});
  if (found == 0) return status(area, y, "Imperfektionen  %c");
  return found;
}

int Check_All_Einw(int area, int* y) {
  Refresh_Load_Image_Counts();
  Prepare_Einw_Check_Colours();
  int found = Check_Object_Numbering(area, y);
  found += Check_Einw_Without_Load_Cases(area, y);
  found += Check_Load_Cases_Without_Einw(area, y);
  found += Check_Alt_Groups(area, y);
  found += Check_Imperfection_Lkoms(area, y);
  Check_Load_Case_Limit();
  return found;
}

void Check_Load_Case_Limit(void) {
  int limit = einw_editor_settings.load_case_limit;
  int count = load_structure.load_case_count;
  if (limit < 0 || count <= limit) return;
  char line1[160], line2[160];
  std::snprintf(line1, sizeof line1, "Das Programm %s beschränkt die mögliche Anzahl der",
                einw_editor_settings.program_name);
  std::snprintf(line2, sizeof line2,
                "Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert.", limit, count);
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 10, 20);
  Fill_Message(line1);
  Fill_Message(line2);
  Fill_Message("Bitte reduzieren Sie die Anzahl der Lastfälle, um einen");
  Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
  Draw_Message();
}
