// Plain UTF-8 rendering of a listing on a character grid: for tests,
// terminals and a quick look. Sub- and superscripts stand in their cells
// ("γM"), column marks become "│" in blank cells, graphics become frames
// with their labels and texts, pages end with a form feed line.
#pragma once
#include <string>

#include "platform/oli_viewer/oli_document.h"
#include "platform/oli_viewer/oli_page_layout.h"

// Renders a layout made with Init_OLI_Text_Metrics. Returns 0, 1 on a
// missing argument.
int Render_OLI_Text(const OLI_Document* document, const OLI_Layout* layout, std::string* utf8);
// Lays the document out on the text grid and renders it.
int Render_OLI_Document_Text(const OLI_Document* document, std::string* utf8);
