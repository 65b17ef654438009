// Class names of actions for lists and printouts, per norm type.
#include "actions/einw_type_names.h"

#include <cstdio>

#include "actions/einw_model.h"

namespace {

char type_name[80];
const char* const unknown = "????????";

const char* const variable_din[11] = {
    "veränderliche Nutzlasten in Wohn-, Büroräumen",
    "veränderliche Nutzlasten in Versammlungs-, Verkaufsräumen",
    "veränderliche Nutzlasten in Lagerräumen",
    "veränderliche Verkehrslasten - Fahrzeuge bis 30 kN",
    "veränderliche Verkehrslasten - Fahrzeuge bis 160 kN",
    "veränderliche Dachlasten",
    "veränderliche Schneelasten",
    "veränderliche Windlasten",
    "veränderliche Temperaturlasten",
    "veränderliche Baugrundsetzungen",
    "sonstige veränderliche Einwirkungen"};

const char* const permanent = "ständige Lasten";
const char* const special = "Sonderlast für außergewöhnliche Bemessungssituation";
const char* const variable = "veränderliche Lasten";

const char* din_1055_name(int category, int type) {
  switch (category) {
    case 1: return permanent;
    case 2: return type >= 1 && type <= 11 ? variable_din[type - 1] : unknown;
    // 0xC0 is the gamma of the listing's symbol font.
    case 3: return "Flüssigkeitsdruck/Maschinenlasten (\xC0=1.35)";
    case 4:
      if (type == 9) return "Zwang aus Temperatur";
      if (type == 10) return "Zwang aus Baugrundsetzungen";
      if (type == 11) return "Zwang aus sonstigen Einwirkungen";
      return unknown;
    case 5: return "Vorspannung";
    case 6: return special;
    case 7: return "Erdbebenlast";
  }
  return unknown;
}

const char* eurocode_name(int category, int type) {
  if (category == 1) return permanent;
  if (category == 6) return special;
  if (category < 2 || category > 5) return unknown;
  if (type >= 1 && type <= 3) return variable_din[type - 1];
  if (type == 7) return "veränderliche Schneelasten";
  if (type == 8) return "veränderliche Windlasten";
  if (type >= 4 && type <= 11) return "sonstige veränderliche Einwirkungen";
  return unknown;
}

}  // namespace

const char* Get_Einw_Type_Name(int category, int type) {
  const char* name = nullptr;
  switch (load_structure.norm_type) {
    case NORM_DIN_1055_100: name = din_1055_name(category, type); break;
    case NORM_EUROCODE: name = eurocode_name(category, type); break;
    case NORM_DIN_18800:
      name = category == 1   ? permanent
             : category == 6 ? special
             : category >= 2 && category <= 5 ? variable
                                              : unknown;
      break;
    case NORM_DIN_1045_1988:
      name = category == 1   ? permanent
             : category == 4 ? "Zwangslasten"
             : (category >= 2 && category <= 6) ? variable
                                                : unknown;
      break;
    case NORM_DIN_1052_1988:
      name = category == 1 ? permanent : category >= 2 && category <= 6 ? variable : unknown;
      break;
    default: name = ""; break;  // the bridge norm (and any other) has no class names
  }
  std::snprintf(type_name, sizeof type_name, "%s", name);
  return type_name;
}
