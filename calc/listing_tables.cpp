#include "calc/listing_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/model_100.h"
#include "platform/kav_oli.h"

const char* Utilisation_Cell(double u) {
  // "%.3f" of the largest double needs 314 characters.
  enum { kCell = 330 };
  static char ring[10][kCell];
  static int next = 0;
  char* text = ring[next];
  next = (next + 1) % 10;
  if (std::fabs(u) < 0.001) {
    std::snprintf(text, kCell, "  --- ");
    return text;
  }
  // The cell must not touch the value before it (a U of 10 would read as
  // "0.0010.000"): fewer decimals first, then a blank of its own.
  for (int decimals = 3; decimals >= 0; --decimals) {
    formatNumber(u, 0, 6, 0, decimals, text, kCell);
    if (text[0] == ' ') return text;
  }
  text[0] = ' ';
  formatNumber(u, 0, 6, 0, 0, text + 1, kCell - 1);
  return text;
}

int Known_Position(int position) { return position >= 0 && position <= 3 ? position : 0; }

const char* Position_Tag(int position) {
  static const char* const tags[] = {"-", "K", "F", "M"};
  return tags[Known_Position(position)];
}

bool Counts(double value) { return std::fabs(value) > 0.001; }

void Position_Call(std::FILE* out) { OLI_setYPositionCM(out, 1, -0.5f); }

bool Single_Points_Mode(const Wall_Model* model) { return model->print_control.results_mode == 2; }

bool Any_Point_Group(const Wall_Model* model) {
  const Print_Control_Settings& pc = model->print_control;
  return pc.at_head || pc.at_foot || pc.at_middle;
}

static const char* Element_Word(const Wall_Model* model) { return model->element_type == 1 ? "Pfeiler" : "Wand"; }

const char* Position_Phrase(const Wall_Model* model) {
  static char text[80];
  text[0] = '\0';
  if (!Single_Points_Mode(model)) return text;
  const Print_Control_Settings& pc = model->print_control;
  const char* word = Element_Word(model);
  char head[20] = "", foot[20] = "", middle[24] = "";
  if (pc.at_head) std::snprintf(head, sizeof head, "%skopf", word);
  if (pc.at_foot) std::snprintf(foot, sizeof foot, "%s%sfuß", pc.at_head ? ", " : "", word);
  if (pc.at_middle) std::snprintf(middle, sizeof middle, "%s in %smitte", pc.at_head || pc.at_foot ? "," : "", word);
  std::snprintf(text, sizeof text, "%s%s%s%s", pc.at_head || pc.at_foot ? " am " : "", head, foot, middle);
  return text;
}

const char* Middle_Phrase(const Wall_Model* model) {
  static char text[40];
  text[0] = '\0';
  if (Single_Points_Mode(model)) std::snprintf(text, sizeof text, " in %smitte", Element_Word(model));
  return text;
}

void Begin_Check_Block(std::FILE* out) {
  OLI_setFlags(out, 640);
  OLI_reserveSpaceCM(out, 3.5f);
}

void End_Check_Block(std::FILE* out) { OLI_setFlags(out, 896); }

void Open_Check_Title(std::FILE* out, const Wall_Model* model, const char* title) {
  std::fprintf(out, "%s", model->print_control.with_information ? "#SHOWTABLE\n1 1 0\n " : "#SHOWTABLE\n0 2 0\n ╬H");
  std::fprintf(out, "%s", title);
}

void Check_Title_Table(std::FILE* out, const Wall_Model* model, const char* title, const char* addition, bool uls) {
  Open_Check_Title(out, model, title);
  std::fprintf(out, "%s", addition);
  std::fprintf(out, "%s", uls ? "\n im Grenzzustand der Tragfähigkeit" : "\n im Grenzzustand der Gebrauchstauglichkeit");
  std::fprintf(out, "\n0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");
}

void No_Values_Table(std::FILE* out, const char* text) {
  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  std::fprintf(out, "%s", text);
  std::fprintf(out, "#END_OF_TEXT\n");
}

bool Is_Candidate_Group(const Wall_Model* model, int group, bool mid_height) {
  const Print_Control_Settings& pc = model->print_control;
  if (mid_height) return pc.at_middle && (group == 3 || group == 0);
  switch (group) {
    case 1: return pc.at_head;
    case 2: return pc.at_foot;
    case 3: return pc.at_middle;
    default: return true;
  }
}

int Design_Point_Position(const Design_Point* list, int index) { return Known_Position(list[index].position); }
