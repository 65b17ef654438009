// Viewer of result tables: the simple one in the table sheet "Ergebnisse"
// and the full one with up to ten tables, the search bar and its menu.
#include "frame/results_viewer.h"

#include <algorithm>
#include <vector>

#include "calc/oli_listing.h"
#include "common/work_files.h"
#include "frame/error_table_viewer.h"
#include "platform/kav_oli_table.h"
#include "platform/kav_win.h"

int results_viewer_flags = 0x300;

namespace {

const int max_tables = 10;

// The simple viewer's sheet, made on first use.
bool simple_ready = false;
OLITableDescription simple_sheet;

// Search state, made on the full viewer's first use and kept for the run.
bool full_ready = false;
OLIEditList* search_list = nullptr;
OLISearchButtons* search_buttons = nullptr;
int search_flags = 0;  // 0x2 backward
OLITable* shown[max_tables];
int shown_count = 0;
int search_index = 0;
int close_flags = 0;  // 0x1 close, 0x2 | 0x4 a new layout
int kept_mouse_x = 0, kept_mouse_y = 0;

Menue_Entry menu_entries[3] = {
    {"suchen", 1, 0, Handle_Viewer_Search, nullptr},
    {"Hilfe", 1, 0, Handle_Viewer_Help, nullptr},
    {"Ende", 1, 0, Handle_Viewer_Close, nullptr},
};
Menue viewer_menu = {nullptr, nullptr, 3, menu_entries};

void set_font_bit_by_screen() {
  if (NPIXEL_Y > 599)
    results_viewer_flags &= ~0x100;
  else
    results_viewer_flags |= 0x100;
}

OLITableDescription description(int flags, int inset, int right_cut, int centre_cut) {
  return OLITableDescription{flags,
                             inset,
                             inset,
                             NPIXEL_X - right_cut,
                             NPIXEL_Y - right_cut,
                             (NPIXEL_X - centre_cut) / 2,
                             (NPIXEL_Y - centre_cut) / 2,
                             0,
                             0,
                             {0, 0, 0, 0}};
}

void delete_shown() {
  for (int k = 0; k < shown_count; ++k) deleteOLITable(shown[k]);
  shown_count = 0;
}

}  // namespace

void Reset_Results_Viewer(void) {
  delete_shown();
  deleteSearchButtons(search_buttons);
  deleteEditList(search_list);
  search_buttons = nullptr;
  search_list = nullptr;
  search_flags = 0;
  search_index = 0;
  close_flags = 0;
  kept_mouse_x = kept_mouse_y = 0;
  simple_ready = full_ready = false;
  results_viewer_flags = 0x300;
}

std::FILE* Open_Results_Table(const char* name) {
  std::FILE* f = Open_Work_File(name, "w+");
  if (f) std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  return f;
}

void Show_Results_Table(std::FILE* table) {
  if (!table) return;
  Close_Table_File_Block(table);
  std::rewind(table);
  if (!simple_ready) {
    Init_OLI_Table_Colours();
    simple_sheet = description(0, 5, 12, 7);
    set_font_bit_by_screen();
    simple_ready = true;
  }
  simple_sheet.flags = results_viewer_flags;
  OLITable* t = readOLITableFromFILE(table);
  int flags = OLITablePropSheet("Ergebnisse", 0, t, &simple_sheet);
  results_viewer_flags = flags & 0x300;
  deleteOLITable(t);
}

void Run_Results_Viewer(std::FILE* tables, int minimum_width, int fixed_rows, int help_enabled) {
  if (!tables) return;
  // 1. The search bar, made once.
  if (!search_list) {
    search_list = newEditList(15, 10);
    search_buttons = newSearchButtons(search_list, 15, 10);
    search_flags = 0;
  }
  if (!search_list || !search_buttons) return;
  menu_entries[1].state = help_enabled ? 1 : -1;
  OLISearchButtonsInfo bar{36, 3, 3, 1, 0, 0};
  setSearchButtonsFont(search_buttons, (results_viewer_flags & 0x100) ? 1 : 2);
  if (getSearchButtonsInfo(search_buttons, &bar) != 0) return;
  // 2. The tables.
  Close_Table_File_Block(tables);
  std::rewind(tables);
  delete_shown();
  while (shown_count < max_tables) {
    OLITable* t = readOLITableFromFILE(tables);
    if (!t) break;
    shown[shown_count++] = t;
  }
  if (shown_count == 0) return;
  search_index = 0;
  if (!full_ready) {
    Init_OLI_Table_Colours();
    set_font_bit_by_screen();
    full_ready = true;
  }
  std::vector<OLITableDescription> sheets(static_cast<std::size_t>(shown_count));
  for (OLITableDescription& d : sheets) d = description(0, 3, 11, 8);
  for (;;) {
    // 3. Layout: the search bar takes the font of the tables.
    setSearchButtonsFont(search_buttons, (results_viewer_flags & 0x100) ? 1 : 2);
    bar = OLISearchButtonsInfo{36, 3, 3, 1, 0, 0};
    if (getSearchButtonsInfo(search_buttons, &bar) != 0) {
      delete_shown();
      return;
    }
    int n = shown_count;
    std::vector<OLITableInfo> info(static_cast<std::size_t>(n));
    std::vector<int> fixed(static_cast<std::size_t>(n)), height(static_cast<std::size_t>(n));
    int b = std::max(0, fixed_rows);
    long t_sum = 0, w_sum = 0;
    int width = std::max(minimum_width, bar.width);
    for (int k = 0; k < n; ++k) {
      OLITableDescription& d = sheets[static_cast<std::size_t>(k)];
      int scroll_x = d.scroll_x, scroll_y = d.scroll_y;
      d = description(results_viewer_flags | 0x800, 3, 11, 8);
      d.scroll_x = scroll_x;
      d.scroll_y = scroll_y;
      OLITableInfo& in = info[static_cast<std::size_t>(k)];
      if (getOLITableInfo(shown[k], &d, &in) != 0) {
        delete_shown();
        return;
      }
      // The fixed part: the titles and the first b rows (at least one).
      int frame = in.height - in.head_height - std::max(1, in.rows - in.head_rows) * in.row_height;
      int f = std::min(in.height, in.head_height + std::max(b, 1) * in.row_height + frame);
      fixed[static_cast<std::size_t>(k)] = f;
      t_sum += f;
      if (in.height > f) w_sum += in.height - f;
      width = std::max(width, in.width);
    }
    long available = NPIXEL_Y - bar.height - 4L * n - 17;
    bool scaled = t_sum + w_sum > available;
    double factor = !scaled || w_sum == 0 ? 1.0 : std::max(0.0, static_cast<double>(available - t_sum) / w_sum);
    int tables_height = 0;
    for (int k = 0; k < n; ++k) {
      const OLITableInfo& in = info[static_cast<std::size_t>(k)];
      int f = fixed[static_cast<std::size_t>(k)];
      int h = scaled ? f + static_cast<int>((in.height - f) * factor) : in.height;
      height[static_cast<std::size_t>(k)] = h;
      tables_height += h;
    }
    // When the fixed parts alone are taller than the screen, the sheet would
    // leave the screen with its search bar: every table gives up rows in
    // proportion, keeping its titles and one row.
    if (t_sum > available && available > 0) {
      double cut = static_cast<double>(available) / t_sum;
      tables_height = 0;
      for (int k = 0; k < n; ++k) {
        const OLITableInfo& in = info[static_cast<std::size_t>(k)];
        int least = std::min(in.height, in.head_height + in.row_height + 8);
        int& h = height[static_cast<std::size_t>(k)];
        h = std::max(least, static_cast<int>(h * cut));
        tables_height += h;
      }
    }
    int sheet_w = std::min(width, NPIXEL_X - 29) + 16;
    int sheet_h = tables_height + 4 * n + bar.height + 4;
    int left = (NPIXEL_X - sheet_w) / 2, top = (NPIXEL_Y - sheet_h) / 2;
    int right = left + sheet_w - 1, bottom = top + sheet_h - 1;
    // 4. The sheet.
    int colour = pxQFgc();
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Define_Prop_Sheet(left, top, right, bottom, 0, 0, nullptr, tables_height, 0);
    activateSearchButtons(search_buttons, left, top);
    Draw_Funny_Line_to_PS(1, left + 2, top + bar.height, right - 2, top + bar.height);
    int y = top + bar.height + 4;
    for (int k = 0; k < n; ++k) {
      int h = height[static_cast<std::size_t>(k)];
      activateOLITable(shown[k], &sheets[static_cast<std::size_t>(k)], left + 8, y, right - 9, y + h - 1);
      y += h + 4;
    }
    msStCu(left + 10, top + 10);
    Activate_Prop_Sheet();
    Menue* old_menu = PROP_SHEET_MENUE;
    PROP_SHEET_MENUE = &viewer_menu;
    if (results_viewer_flags & 0x1)
      msStCu(kept_mouse_x, kept_mouse_y);
    else
      setSearchButtonsMouse(search_buttons, 0);
    results_viewer_flags &= ~0x1;
    // 5. Events until a close flag is set. The platform's tables and search
    // field take their own scrolling, wheel and typing inside Edit_Prop_Sheet,
    // which gives back the button codes dispatched here; a loop of
    // GetKAVMessage and Quick_Check_Prop_Sheet would see only button presses.
    close_flags = 0;
    while (!close_flags) {
      int r = Edit_Prop_Sheet();
      if (r < 0) {
        close_flags |= 0x1;
        break;
      }
      if (r == RESULTS_VIEWER_MENU_CODE) continue;
      if (r >= bar.first_code && r < bar.first_code + bar.count) {
        int rel = updateSearchButtons(search_buttons, r) - bar.first_code;
        switch (rel) {
          case 0: close_flags |= 0x1; break;
          case 3:
            search_flags &= ~0x2;
            Search_Results_Table();
            break;
          case 4:
            search_flags |= 0x2;
            Search_Results_Table();
            break;
          case 5:
            results_viewer_flags |= 0x100;
            close_flags |= 0x6;
            break;
          case 6:
            results_viewer_flags &= ~0x100;
            close_flags |= 0x6;
            break;
          default: break;
        }
        continue;
      }
      // A table takes its own left presses; a right press, or a code
      // nobody owns, opens the viewer menu.
      bool handled = false;
      for (int k = 0; k < n; ++k)
        if (getOLITableButton(shown[k], r)) {
          handled = updateOLITable(shown[k], r) != 0;
          break;
        }
      if (!handled) Menue_Manager(&viewer_menu);
    }
    // 6. A new layout keeps the pointer and where each table was scrolled.
    bool relayout = !(close_flags & 0x1) && (close_flags & 0x6);
    if (relayout) {
      int buttons = 0;
      msStat(&kept_mouse_x, &kept_mouse_y, &buttons);
      results_viewer_flags |= 0x1;
      for (int k = 0; k < n; ++k) {
        OLITableInfo in;
        OLITableDescription& d = sheets[static_cast<std::size_t>(k)];
        if (getOLITableInfo(shown[k], &d, &in) == 0) {
          d.scroll_x = in.scroll_x;
          d.scroll_y = in.scroll_y;
        }
      }
    }
    for (int k = 0; k < n; ++k) deactivateOLITable(shown[k]);
    deactivateSearchButtons(search_buttons);
    PROP_SHEET_MENUE = old_menu;
    Undefine_Prop_Sheet();
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
    if (!relayout) break;
  }
  delete_shown();
}

void Search_Results_Table(void) {
  if (shown_count <= 0 || !search_list) return;
  int k = std::clamp(search_index, 0, shown_count - 1);
  bool backward = (search_flags & 0x2) != 0;
  int flags = search_flags | 0x4;
  // A table searched on from its selection comes round once more, so that
  // the part before the selection is searched too.
  OLITableInfo in{};
  OLITableDescription d{};
  int tries = shown_count;
  if (getOLITableInfo(shown[k], &d, &in) == 0 && in.selected_row >= 0) ++tries;
  for (int step = 0; step < tries; ++step) {
    if (selectOLITableString(search_list, shown[k], flags)) {
      search_index = k;
      return;
    }
    clearOLITableSelection(shown[k]);
    if (backward) {
      k = (k - 1 + shown_count) % shown_count;
      flags &= ~0x4;
    } else {
      k = (k + 1) % shown_count;
    }
  }
  SearchButtonsNotFoundMessage(search_buttons);
}

int Handle_Viewer_Search(void) {
  if (shown_count > 0) Search_Results_Table();
  return RESULTS_VIEWER_MENU_CODE;
}

int Handle_Viewer_Help(void) {
  Helpview("ERGEBNISTABELLEN");
  return RESULTS_VIEWER_MENU_CODE;
}

int Handle_Viewer_Close(void) {
  close_flags |= 0x1;
  return RESULTS_VIEWER_MENU_CODE;
}
