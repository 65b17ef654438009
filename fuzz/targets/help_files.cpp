// A help file of the private data folder as the help viewer reads it
// (topics "[KEY] title", their lines, "-> KEY" lines that lead on), shown
// in the viewer: the file's first topic, a line that leads on followed,
// the index of every topic, back, and the topic of a key not there.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/kav_test.h"
#include "platform/kav_sheet.h"
#include "platform/kav_win.h"

namespace {

// The first key of the file, as the viewer finds a topic line.
std::string first_key(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (text[at] == '[') {
      std::size_t close = text.find(']', at);
      if (close != std::string::npos && close < end && close > at + 1) return text.substr(at + 1, close - at - 1);
    }
    at = end + 1;
  }
  return "GLOBAL_HELP";
}

void show(const std::string& key, const char* script) {
  fuzz::Check(KAVTest_Script(script) == 0, "the viewer's script does not load");
  Helpview(key.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  KAVTest_Begin(800, 600);
  fuzz::Check(Init_Grafik_Mode() == 0, "no screen for the help viewer");
  Init_Prop_Sheets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(fuzz::Environment().private_data + "/fuzz.hlp", data, size);
  Init_Helpview(fuzz::Environment().private_data.c_str(), "fuzz.hlp");
  // The viewer's text begins at (112, 114) on the 800 by 600 screen, one
  // line every 15 pixels.
  show(first_key(data, size), "click 120 124\nkey PgDn\nkey End\nbutton 3\nbutton 4\nbutton 4\nbutton 1\n");
  show("INHALT", "click 120 139\nbutton 1\n");
  show("GIBT_ES_NICHT", "key Esc\n");
  return 0;
}
