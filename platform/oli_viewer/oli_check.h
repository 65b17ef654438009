// Structural check of a listing: the parser's diagnostics and those of the
// print layout (positions restored before they were stored, margins popped
// without a push, ...), one line each.
#pragma once
#include <string>

#include "platform/oli_viewer/oli_document.h"

// Appends "line N: warning: ..." lines (UTF-8) to *report, notes too when
// with_notes is set. Returns the number of warnings.
int Check_OLI_Document(const OLI_Document* document, int with_notes, std::string* report);
