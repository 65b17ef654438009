// Rendering a 20-page masonry listing to PDF: parse, print layout, cairo.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/cairo/oli_pdf.h"
#include "platform/oli_viewer/oli_parser.h"
#include "platform/oli_viewer/oli_text_render.h"
#include "tests/viewer/long_listing.h"

namespace {

const std::string& listing() {
  static const std::string text = long_listing::make(10);  // 20 pages
  return text;
}

void BM_ListingToPdf(benchmark::State& state) {
  const std::string& bytes = listing();
  std::string path = std::string(P_tmpdir) + "/oli_render_bench.pdf";
  std::size_t pages = 0;
  for (auto _ : state) {
    OLI_Document document;
    Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &document);
    OLI_Metrics metrics;
    Init_OLI_Print_Metrics(&metrics);
    OLI_Layout layout;
    Layout_OLI_Document(&document, &metrics, &layout);
    pages = layout.pages.size();
    if (Render_OLI_PDF(&document, &layout, path.c_str(), "") != 0) state.SkipWithError("PDF not written");
  }
  state.counters["pages"] = static_cast<double>(pages);
  std::remove(path.c_str());
}
BENCHMARK(BM_ListingToPdf)->Unit(benchmark::kMillisecond);

void BM_ListingToText(benchmark::State& state) {
  const std::string& bytes = listing();
  for (auto _ : state) {
    OLI_Document document;
    Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &document);
    std::string text;
    Render_OLI_Document_Text(&document, &text);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ListingToText)->Unit(benchmark::kMillisecond);

}  // namespace
