// Structural check of a listing.
#include "platform/oli_viewer/oli_check.h"

#include <algorithm>

#include "platform/oli_viewer/oli_page_layout.h"

int Check_OLI_Document(const OLI_Document* document, int with_notes, std::string* report) {
  if (!document) return 0;
  std::vector<OLI_Diagnostic> all = document->diagnostics;
  OLI_Metrics metrics;
  Init_OLI_Print_Metrics(&metrics);
  OLI_Layout layout;
  Layout_OLI_Document(document, &metrics, &layout);
  all.insert(all.end(), layout.diagnostics.begin(), layout.diagnostics.end());
  // A failed write leaves such a file: nothing in it to show.
  bool any_block = false;
  for (const OLI_Element& e : document->elements)
    if (e.kind == OLI_EL_TABLE_BEGIN || e.kind == OLI_EL_PARA_FORMAT || e.kind == OLI_EL_GRAFIC)
      any_block = true;
  if (!any_block)
    all.push_back({OLI_WARNING, 0,
                   document->elements.empty() && document->diagnostics.empty()
                       ? "listing is empty"
                       : "listing holds no block"});
  std::stable_sort(all.begin(), all.end(),
                   [](const OLI_Diagnostic& a, const OLI_Diagnostic& b) { return a.line < b.line; });
  int warnings = 0;
  for (const OLI_Diagnostic& d : all) {
    if (d.severity == OLI_WARNING) ++warnings;
    if (!report || (d.severity != OLI_WARNING && !with_notes)) continue;
    if (d.line > 0) report->append("line " + std::to_string(d.line) + ": ");
    report->append(d.severity == OLI_WARNING ? "warning: " : "note: ");
    report->append(CP850_To_UTF8(d.message));
    report->push_back('\n');
  }
  return warnings;
}
