#include "material/unit_catalogue.h"

#include <cstring>

namespace {

// The rows are constant; the char arrays make the compiler reject a text that
// exceeds its field.
const Masonry_Unit_Row clay_units[] = {
    {"Vollziegel", "Mz", "EN 771-1", 2, 0},
    {"Hochlochziegel", "HLz", "EN 771-1", 1, 0},
    {"Hochlochziegel mit Lochung A", "HLzA", "EN 771-1", 1, 0},
    {"Hochlochziegel mit Lochung B", "HLzB", "EN 771-1", 1, 0},
    {"Hochlochziegel mit Lochung E", "HLzE", "DIN 20000-401", 1, 0},
    {"Leichthochlochziegel W mit Lochung B", "HLzW", "EN 771-1", 1, 0},
    {"Mauertafelziegel", "HLzT", "EN 771-1", 1, 0},
    {"Vollklinker", "KMz", "EN 771-1", 2, 0},
    {"Hochlochklinker", "KHLz", "EN 771-1", 1, 0},
    {"Keramik-Vollklinker", "KK", "EN 771-1", 2, 0},
    {"Keramik-Hochlochklinker", "KHK", "EN 771-1", 1, 0},
    {"Höhenausgleichsziegel", "HA", "EN 771-1", 2, 0},
    {"U-Schalen", "U", "EN 771-1", 2, 0},
    {"Planvollziegel", "PMz", "EN 771-1", 2, 0},
    {"Planhochlochziegel mit Lochung A", "PHLzA", "EN 771-1", 1, 0},
    {"Planhochlochziegel mit Lochung B", "PHLzB", "DIN 20000-401", 1, 0},
    {"Planhochlochziegel mit Lochung E", "PHLzE", "EN 771-1", 1, 0},
    {"Mauertafel-Planziegel", "PHLzT", "EN 771-1", 1, 0},
    {"Planklinker", "PKMz", "EN 771-1", 2, 0},
    {"Poroton-Planhochlochziegel-T", "Plan-T", "Z-17.1-678", 1, 1},
    {"Poroton-T8-/T9-Planziegel", "T8/T9", "Z-17.1-982/Z-17.1-67", 1, 1},
    {"Poroton-Planhochlochziegel-T10", "T10", "Z-17.1-890", 1, 1},
    {"Poroton-Planhochlochziegel-T12", "T12", "Z-17.1-877", 1, 1},
    {"Poroton-T14-Planhochlochziegel", "T14", "Z-17.1-651", 1, 1},
    {"Poroton-T16-Planhochlochziegel", "T16", "Z-17.1-651", 1, 1},
    {"Poroton-S9-Planziegel", "S9", "Z-17.1-1058", 1, 1},
    {"Poroton-S10-Planziegel", "S10", "Z-17.1-1017", 1, 1},
    {"Poroton-S11-0,9", "S11", "Z-17.1-812", 1, 1},
};

// "¾" is byte 0xF3, shown by the listing's symbol font as "less or equal".
const Masonry_Unit_Row calcium_silicate_units[] = {
    {"KS-Vollsteine (h ¾ 123 mm)", "KS", "EN 771-2", 2, 0},
    {"KS-Lochsteine (h ¾ 123 mm)", "KS L", "EN 771-2", 1, 0},
    {"KS-R-Steine (h ¾ 113 mm)", "KS-R", "EN 771-2", 2, 0},
    {"KS-R-Blocksteine (123 mm < h ¾ 238 mm)", "KS-R", "EN 771-2", 2, 0},
    {"KS-R-Hohlblocksteine (123 mm < h ¾ 238 mm)", "KS L-R", "EN 771-2", 0, 0},
    {"KS-R-Plansteine", "KS-R P", "EN 771-2", 2, 0},
    {"KS-R-Plansteine (Lochsteine)", "KS L-R P", "EN 771-2", 1, 0},
    {"KS-R-Planelemente", "KS XL", "EN 771-2", 2, 0},
    {"KS-ISO Kimmsteine", "KS ISO", "EN 771-2", 2, 0},
    {"KS-U-Schalen", "KS-U", "EN 771-2", 2, 0},
    {"KS-Vormauersteine (Vollsteine)", "KS Vm", "EN 771-2", 2, 0},
    {"KS-Vormauersteine (Lochsteine)", "KS Vm L", "EN 771-2", 1, 0},
    {"KS-Verblender (Vollsteine)", "KS Vb", "EN 771-2", 2, 0},
    {"KS-Verblender (Lochsteine)", "KS Vb L", "EN 771-2", 1, 0},
    {"KS-Fasensteine", "KS-F", "EN 771-2", 2, 0},
    {"KS-Bauplatten", "KS-BP", "EN 771-2", 2, 0},
};

const Masonry_Unit_Row lightweight_concrete_units[] = {
    {"Hohlblöcke aus Leichtbeton", "Hbl", "EN 771-3", 0, 0},
    {"Vollsteine aus Leichtbeton", "V", "EN 771-3", 2, 0},
    {"Vollblöcke aus Leichtbeton", "Vbl", "EN 771-3", 2, 0},
    {"Vollblöcke aus Leichtbeton mit Schlitzen", "Vbl S", "EN 771-3", 2, 0},
    {"Vollblöcke aus Leichtbeton mit Schlitzen und Wärmedämmung", "Vbl SW", "EN 771-3", 2, 0},
};

const Masonry_Unit_Row concrete_units[] = {
    {"Hohlblöcke aus Beton", "Hbn", "EN 771-3", 0, 0},
    {"T-Hohlblöcke aus Beton (T-förmig)", "Tbn", "EN 771-3", 0, 0},
    {"Vollblöcke aus Beton", "Vbn", "EN 771-3", 2, 0},
    {"Vollsteine aus Beton", "Vn", "EN 771-3", 2, 0},
    {"Vormauersteine aus Beton", "Vm", "EN 771-3", 2, 0},
    {"Vormauerblöcke aus Beton", "Vmb", "EN 771-3", 2, 0},
};

const Masonry_Unit_Row aerated_concrete_units[] = {
    {"Porenbeton-Plansteine", "PP", "EN 771-4", 2, 0},
    {"Porenbeton-Blocksteine", "PB", "EN 771-4", 2, 0},
    {"Porenbeton-Bauplatten", "Ppl", "EN 771-4", 2, 0},
    {"Porenbeton-Planbauplatten", "PPpl", "EN 771-4", 2, 0},
    {"Porenbeton-Planblöcke W", "PPW", "EN 771-4", 2, 0},
    {"Porenbeton-Planelemente", "PPEW", "EN 771-4", 2, 0},
    {"Porenbeton-Systemwandelemente", "PPSW", "EN 771-4", 2, 0},
};

template <int N>
constexpr int count_of(const Masonry_Unit_Row (&)[N]) { return N; }

struct Unit_Kind {
  const char* name;
  const Masonry_Unit_Row* rows;
  int count;
};

const Unit_Kind unit_kinds[MASONRY_UNIT_KIND_COUNT] = {
    {"Mauerziegel", clay_units, count_of(clay_units)},
    {"Kalksandstein", calcium_silicate_units, count_of(calcium_silicate_units)},
    {"Leichtbetonstein", lightweight_concrete_units, count_of(lightweight_concrete_units)},
    {"Betonstein", concrete_units, count_of(concrete_units)},
    {"Porenbetonstein", aerated_concrete_units, count_of(aerated_concrete_units)},
};

static_assert(count_of(clay_units) == 28 && count_of(calcium_silicate_units) == 16 &&
              count_of(lightweight_concrete_units) == 5 && count_of(concrete_units) == 6 &&
              count_of(aerated_concrete_units) == 7);

const Masonry_Unit_Row unknown_unit = {"???", "", "", 0, 0};

Masonry_Unit_Row current_row;

const Masonry_Unit_Row* find_row(int kind, int index) {
  if (kind < 0 || kind >= MASONRY_UNIT_KIND_COUNT) return nullptr;
  if (index < 0 || index >= unit_kinds[kind].count) return nullptr;
  return &unit_kinds[kind].rows[index];
}

}  // namespace

const Masonry_Unit_Row* Get_Masonry_Unit(int kind, int index) {
  const Masonry_Unit_Row* row = find_row(kind, index);
  current_row = row ? *row : unknown_unit;
  return &current_row;
}

const Masonry_Unit_Row* Find_Masonry_Unit(int kind, int index) { return find_row(kind, index); }

int Is_Approved_Masonry_Unit(int kind, int index) { return Get_Masonry_Unit(kind, index)->approved; }

int Is_Flagged_Clay_Unit(int kind, int index) {
  // The rule was written as row ranges of the catalogue before HLzE and PHLzB
  // were added; it is held by the units' abbreviations so that each unit
  // keeps its rule.
  static const char* const planar_units[] = {"PMz",    "PHLzA", "PHLzB", "PHLzE", "PHLzT",
                                             "PKMz",   "Plan-T", "T8/T9", "T10",  "T12",
                                             "T14",    "T16",   "S9",    "S10"};
  if (kind != 0) return 0;
  const Masonry_Unit_Row* row = find_row(kind, index);
  if (!row) return 0;
  for (const char* abbreviation : planar_units)
    if (std::strcmp(row->abbreviation, abbreviation) == 0) return 1;
  return 0;
}

int Get_Masonry_Unit_Count(int kind) {
  if (kind < 0 || kind >= MASONRY_UNIT_KIND_COUNT) return 0;
  return unit_kinds[kind].count;
}

const char* Get_Masonry_Unit_Kind_Name(int kind) {
  if (kind < 0 || kind >= MASONRY_UNIT_KIND_COUNT) return "???";
  return unit_kinds[kind].name;
}
