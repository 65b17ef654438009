// Damaged listings give diagnostics, never a crash: random mutations of the
// fixtures through parser, both layouts and every renderer (run it under the
// sanitizer build), and listings that ask for far too much.
#include <gtest/gtest.h>

#include <random>

#include "long_listing.h"
#include "platform/cairo/oli_pdf.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_text_render.h"
#include "viewer_test_util.h"

using viewer_test::data;
using viewer_test::parse;

namespace {

std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    out.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

std::string mutate(const std::string& base, std::mt19937& rng) {
  static const char* const inserts[] = {
      "#SHOWTABLE", "#END_OF_TEXT", "#SHOWGRAFIC", "#STRIPEGRAFIC", "#SHOWPARA", "#SHOWTEXT", "#NEWPAGE",
      "#CONTENTS", "#SETFLAGS", "#OLI restoreYPosition 15", "#OLI setMarginsCM 65537 -900 0",
      "#OLI setYPositionCM 1 -999", "#OLI setYPositionCM 4 0.0", "#OLI popMargins 0", "#OLI pushMargins",
      "#OLI setBookmark 16 «x", "#OLI setBookmark 17", "{", "}", "75 4096 1 1 «.png»", "27 0 1e9 %FONT%\\..",
      "-999 65536 3", "2 0 -1 -1 64", "1 1 -1 -1 3", "0x7fff", "0x4", "-1", "0", "58 58", "0 2200 0 85",
      "200 200 200", "\xce", " \xce{\xceR", "2 1e300 -1e300 «\xce\xce»", "1 0 0 1e6 1e6"};
  static const char* const numbers[] = {"99999999", "-1e308", "nan", "1e9", "-0", "2147483648", "0x", "3.5e"};
  std::vector<std::string> lines = split_lines(base);
  int edits = 1 + static_cast<int>(rng() % 6);
  for (int k = 0; k < edits && !lines.empty(); ++k) {
    std::size_t at = rng() % lines.size();
    switch (rng() % 8) {
      case 0:
        if (!lines[at].empty()) lines[at][rng() % lines[at].size()] = static_cast<char>(rng() % 256);
        break;
      case 1: lines.erase(lines.begin() + static_cast<long>(at)); break;
      case 2: lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
      case 3: std::swap(lines[at], lines[rng() % lines.size()]); break;
      case 4: lines.insert(lines.begin() + static_cast<long>(at), inserts[rng() % std::size(inserts)]); break;
      case 5: {
        std::size_t digit = lines[at].find_first_of("0123456789");
        if (digit != std::string::npos) lines[at].replace(digit, 1, numbers[rng() % std::size(numbers)]);
        break;
      }
      case 6: lines.resize(at); break;
      default: lines[at] += std::string(1 + rng() % 300, static_cast<char>(rng() % 256)); break;
    }
  }
  return join(lines);
}

void render_everything(const std::string& listing, int round, const std::string& folder) {
  OLI_Document d = parse(listing);
  std::string report, text;
  Check_OLI_Document(&d, 1, &report);
  Render_OLI_Document_Text(&d, &text);
  OLI_Metrics m;
  Init_OLI_Print_Metrics(&m);
  OLI_Layout layout;
  Layout_OLI_Document(&d, &m, &layout);
  ASSERT_LE(layout.pages.size(), static_cast<std::size_t>(OLI_MAX_PAGES));
  if (round % 8 == 0) {
    std::vector<unsigned char> rgb;
    int height = 0;
    int page = static_cast<int>(layout.pages.size()) - 1;
    Render_OLI_Page_RGB(&d, &layout, page, 90, folder, &rgb, &height);
  }
  if (round % 60 == 0) Render_OLI_PDF(&d, &layout, (folder + "/fuzz.pdf").c_str(), folder);
}

}  // namespace

TEST(ListingFuzz, RandomMutationsNeverCrash) {
  std::string folder = viewer_test::scratch_folder("fuzz");
  const std::vector<std::string> corpus = {
      Slurp(data("ec6_parameters.oli")), Slurp(data("page_header.oli")),
      Slurp(data("verification_printout.oli")), long_listing::make(1)};
  for (const std::string& c : corpus) ASSERT_FALSE(c.empty());
  std::mt19937 rng(20240612);
  for (int round = 0; round < 1500; ++round) {
    std::string listing = mutate(corpus[static_cast<std::size_t>(round) % corpus.size()], rng);
    render_everything(listing, round, folder);
    if (HasFatalFailure()) return;
  }
  // Bytes without any structure.
  for (int round = 0; round < 40; ++round) {
    std::string noise(1 + rng() % 4000, '\0');
    for (char& c : noise) c = static_cast<char>(rng() % 256);
    render_everything(noise, round, folder);
  }
}

// Counts and sizes beyond the bounds are cut with a diagnostic.
TEST(ListingFuzz, ListingsThatAskForTooMuch) {
  std::string many_pages;
  for (int i = 0; i < 6000; ++i) many_pages += "#OLI setYPositionCM 1 -99\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x\n#END_OF_TEXT\n";
  OLI_Document d = parse(many_pages);
  OLI_Metrics m;
  Init_OLI_Print_Metrics(&m);
  OLI_Layout layout;
  EXPECT_EQ(Layout_OLI_Document(&d, &m, &layout), 1);
  EXPECT_LE(layout.pages.size(), static_cast<std::size_t>(OLI_MAX_PAGES));
  ASSERT_FALSE(layout.diagnostics.empty());

  std::string huge = "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 99 0 99\n";
  for (int i = 0; i < OLI_MAX_COMMANDS + 10; ++i) huge += "1 0 0 1 1\n";
  huge += "-1\n#SHOWTABLE\n200 0 0\n";
  for (int i = 0; i < 300; ++i) huge += " t\n";
  huge += "0 0 -1 -1\n#END_OF_TEXT\n";
  OLI_Document h = parse(huge);
  ASSERT_EQ(h.grafics.size(), 1u);
  EXPECT_EQ(h.grafics[0].commands.size(), static_cast<std::size_t>(OLI_MAX_COMMANDS));
  std::string report;
  EXPECT_GT(Check_OLI_Document(&h, 0, &report), 0);
  EXPECT_NE(report.find("too many drawing commands"), std::string::npos);
  std::string text;
  Render_OLI_Document_Text(&h, &text);
}
