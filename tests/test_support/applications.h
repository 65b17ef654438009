// Applications of the tests: a program folder whose definition file carries
// the "#NADS" entry, made current through EXEC and KAV_APPLICATION.
#pragma once
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

// Writes <exec>/Prog/APP<number>.DEF with the entry nads (a positive mask:
// no rule strings; "-1" and ten tokens: a rule string per Eurocode) and
// makes the application current.
inline void Define_Current_Application(const std::string& exec, int number, const std::string& nads) {
  std::filesystem::create_directories(exec + "/Prog");
  char name[32];
  std::snprintf(name, sizeof name, "/Prog/APP%04d.DEF", number);
  std::ofstream(exec + name, std::ios::binary) << "#NADS " << nads << "\n";
  setenv("EXEC", exec.c_str(), 1);
  setenv("KAV_APPLICATION", std::to_string(number).c_str(), 1);
}

// The "#NADS" entry with a rule string for one Eurocode, every other
// Eurocode without one.
inline std::string Rules_For(int eurocode, const std::string& rule) {
  std::string nads = "-1\n";
  for (int k = 0; k < 10; ++k) nads += " " + (k == eurocode ? rule : std::string("0"));
  return nads;
}
