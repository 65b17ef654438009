// The four consistency checks of the verifications and the check sheet.
#include "nachweise/nchw_checks.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include "common/check_sheet.h"
#include "common/memory.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_object_selection.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

namespace {

int status_green = -1;
int hint_blue = -1;

void Resolve_Colours(void) {
  Keep_View_Area_Colour(&status_green, 0, 120, 0, Nearest_Color_Index);
  Keep_View_Area_Colour(&hint_blue, 30, 160, 180, Nearest_Color_Index);
}

void Line(int area, int* y, const char* text, int font) {
  Add_Label_to_View_Area(area, 10, *y, text, font, BLACK_CI, 0);
  *y += 15;
}

void Warning(int area, int* y, const char* text) { Line(area, y, text, NCHW_CHECK_WARNING_FONT); }
void Message(int area, int* y, const char* text) { Line(area, y, text, NCHW_CHECK_MESSAGE_FONT); }

void Hint(int area, int* y, const char* text) {
  Add_Label_to_View_Area(area, 10, *y, text, NCHW_CHECK_HINT_FONT, hint_blue, 0);
  *y += 15;
}

// The end of a check: its status line when it found nothing, else 5
// pixels of space.
int Finish(int area, int* y, const char* word, int found) {
  if (found > 0) {
    *y += 5;
    return found;
  }
  char text[60];
  std::snprintf(text, sizeof text, "%s %c", word, 6);
  Add_Label_to_View_Area(area, 10, *y, text, NCHW_CHECK_MESSAGE_FONT, status_green, 0);
  *y += 20;
  return 0;
}

void Free_Rows(Factor_Row* rows) {
  if (rows) Free_Memory(__FILE__, __LINE__, "rows", rows);
}

}  // namespace

int Check_Nchw_States(int area, int* y) {
  Resolve_Colours();
  int found = 0;
  char text[200];
  for (const Nchw* n = nchw_list.head; n; n = n->next) {
    if (n->flags == 0) {
      std::snprintf(text, sizeof text, "Der Nachweis %d ist deaktiviert.", n->number);
      Message(area, y, text);
      if (area >= 0) ++found;
      continue;
    }
    bool no_collectives = n->n_lkom == 0 && n->n_gen_rules == 0;
    if (n->n_extr > 0 && !nchw_host.export_extr && no_collectives) {
      std::snprintf(text, sizeof text, "Dem Nachweis %d sind keine Lastkollektive zugeordnet.",
                    n->number);
      Warning(area, y, text);
      Hint(area, y, "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an");
      ++found;
    } else if (n->n_extr == 0 && no_collectives) {
      std::snprintf(text, sizeof text,
                    "Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive "
                    "zugeordnet.",
                    n->number);
      Warning(area, y, text);
      ++found;
    }
    int kinds = Count_Nchw_Object_Kinds(n);
    if (kinds == 0) continue;
    bool without_objects = true;
    for (int i = 0; i < kinds; ++i) {
      bool empty_choice = n->selection_mode[i] == 2 && !n->selection[i];
      if (empty_choice) {
        std::snprintf(text, sizeof text, "Dem Nachweis %d sind keine %s zugeordnet.", n->number,
                      n->type->object_kind_name[i]);
        Warning(area, y, text);
        ++found;
      }
      if (n->selection_mode[i] != 1 && !empty_choice) without_objects = false;
    }
    if (without_objects) {
      std::snprintf(text, sizeof text, "Der Nachweis %d wird mit 0 Objekten geführt.", n->number);
      Warning(area, y, text);
      ++found;
    }
  }
  return Finish(area, y, "Nachweise", found);
}

int Check_Extr_Tables(int area, int* y) {
  Resolve_Colours();
  int found = 0;
  char text[200];
  for (Nchw* n = nchw_list.head; n; n = n->next) {
    for (const Extr* e = n->extr_head; e; e = e->next) {
      if (e->n_rows <= 0 || !e->rows) {
        std::snprintf(text, sizeof text, "Nachweis %d - Extremierung %d: Die Tabelle ist leer.",
                      n->number, e->number);
        Warning(area, y, text);
        ++found;
        continue;
      }
      if (e->kind != EXTR_USER_DEFINED) continue;
      for (int i = 0; i < e->n_rows; ++i) {
        int number = e->rows[i].number;
        if (e->basis == 1) {
          if (Find_Load_Case_Work_Entry(number)) continue;
          std::snprintf(text, sizeof text,
                        "Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht.", n->number,
                        e->number, number);
        } else {
          if (Find_Einw_Work_Entry(number)) continue;
          std::snprintf(text, sizeof text,
                        "Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.",
                        n->number, e->number, number);
        }
        Warning(area, y, text);
        ++found;
      }
      int count = 0, code = e->rule, basis = 0, limit_state = 0, comb_type = 0;
      Factor_Row* standard = Select_Nchw_Factor_Rows(n, &count, &code, &basis, &limit_state, &comb_type);
      if (!standard) count = 0;
      if (Compare_Factor_Rows(standard, count, e->rows, e->n_rows)) {
        std::snprintf(text, sizeof text,
                      "Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem "
                      "Standard.",
                      n->number, e->number);
        Message(area, y, text);
        if (area >= 0) ++found;
      }
      Free_Rows(standard);
    }
  }
  return Finish(area, y, "Extremierungen", found);
}

int Check_Lkom_Tables(int area, int* y) {
  Resolve_Colours();
  int found = 0;
  char text[200];
  const int n_cases = load_case_work_list.count;
  std::vector<int> listed(static_cast<std::size_t>(n_cases > 0 ? n_cases : 0));
  std::vector<int> group_count(101);
  for (const Nchw* n = nchw_list.head; n; n = n->next) {
    for (const Lkom* k = n->lkom_head; k; k = k->next) {
      if (k->n_rows <= 0 || !k->rows) {
        std::snprintf(text, sizeof text, "Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.",
                      n->number, k->number);
        Message(area, y, text);
        ++found;
        continue;  // nothing listed: the per-load-case findings would only repeat it
      }
      std::fill(listed.begin(), listed.end(), 0);
      std::fill(group_count.begin(), group_count.end(), 0);
      int imperfections = 0;
      for (int i = 0; i < k->n_rows; ++i) {
        int number = k->rows[i].number;
        if (number > 0) {
          if (const Load_Case_Work_Entry* lc = Find_Load_Case_Work_Entry(number)) {
            ++listed[static_cast<std::size_t>(lc - load_case_work_list.entries)];
            continue;
          }
          std::snprintf(text, sizeof text,
                        "Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.",
                        n->number, k->number, number);
        } else if (number < 0) {
          // A number of INT_MIN (from a damaged file) has no negation in int.
          const long long imperfection = -static_cast<long long>(number);
          if (number != INT_MIN && Find_Imperfection_Work_Entry(-number)) {
            ++imperfections;
            continue;
          }
          std::snprintf(text, sizeof text,
                        "Nachweis %d - Lastkollektiv %d: Die Imperfektion %lld existiert nicht.",
                        n->number, k->number, imperfection);
        } else {
          std::snprintf(text, sizeof text,
                        "Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.", n->number,
                        k->number);
        }
        Warning(area, y, text);
        ++found;
      }
      for (int c = 0; c < n_cases; ++c) {
        const Load_Case_Work_Entry& lc = load_case_work_list.entries[c];
        int times = listed[static_cast<std::size_t>(c)];
        if (times == 0) {
          if (lc.action && lc.action->type == EINW_PERMANENT && n->type && n->type->id != 989) {
            std::snprintf(text, sizeof text,
                          "Nachweis %d - Lastkollektiv %d:  LF:%d (ständige Last) ist nicht "
                          "aufgeführt.",
                          n->number, k->number, lc.number);
            Message(area, y, text);
            ++found;
          }
          continue;
        }
        if (times >= 2) {
          std::snprintf(text, sizeof text,
                        "Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgeführt.", n->number,
                        k->number, lc.number);
          Message(area, y, text);
          ++found;
        }
        if (lc.group >= 1 && lc.group <= 100) ++group_count[static_cast<std::size_t>(lc.group)];
      }
      for (int g = 1; g <= 100; ++g)
        if (group_count[static_cast<std::size_t>(g)] > 1) {
          std::snprintf(text, sizeof text,
                        "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastfälle der alt. Gruppe "
                        "%c aufgeführt.",
                        n->number, k->number, 64 + g);
          Message(area, y, text);
          ++found;
        }
      if (imperfections > 1) {
        std::snprintf(text, sizeof text,
                      "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen aufgeführt.",
                      n->number, k->number);
        Message(area, y, text);
        ++found;
      }
    }
  }
  return Finish(area, y, "Lastkollektive", found);
}

int Check_Nchw_Objects(int area, int* y) {
  Resolve_Colours();
  int found = 0;
  char text[200];
  for (const Nchw* n = nchw_list.head; n; n = n->next) {
    int kinds = Count_Nchw_Object_Kinds(n);
    for (int i = 0; i < kinds; ++i) {
      const Nchw_Id_List* list = n->selection[i];
      if (n->selection_mode[i] != 2 || !list) continue;
      for (int k = 0; k < list->count; ++k) {
        if (Find_Nchw_Object(list->ids[k], n->type->object_kind[i], nullptr)) continue;
        std::snprintf(text, sizeof text, "Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.",
                      n->number, list->ids[k], n->type->object_kind_name[i]);
        Warning(area, y, text);
        ++found;
      }
    }
  }
  return Finish(area, y, "Nachweisobjekte", found);
}

int Check_All_Nchw(int area, int* y) {
  Resolve_Colours();
  int found = Check_Nchw_States(area, y);
  found += Check_Extr_Tables(area, y);
  found += Check_Lkom_Tables(area, y);
  found += Check_Nchw_Objects(area, y);
  Check_Lkom_Limit();
  return found;
}

// ---------------------------------------------------------------- the sheet

namespace {
Check_Sheet_Centre sheet_centre = {0, 0, false};
}  // namespace

void Show_Nchw_Check_Sheet(void) {
  int width = NPIXEL_X < 576 ? NPIXEL_X - 15 : 560;
  int height = NPIXEL_Y < 366 ? NPIXEL_Y - 15 : 350;
  int area = Open_Check_Sheet(&sheet_centre, width, height, "Überpüfung des aktuellen Zustandes");
  Resolve_Colours();
  Add_Check_Sheet_Legend(area, status_green, hint_blue);
  int y = 105;
  int found = Check_Nchw_States(area, &y);
  found += Check_Extr_Tables(area, &y);
  found += Check_Lkom_Tables(area, &y);
  found += Check_Nchw_Objects(area, &y);
  if (found == 0) Add_Check_Sheet_All_Clear(area, y, status_green);
  Run_Check_Sheet(&sheet_centre, area);
}
