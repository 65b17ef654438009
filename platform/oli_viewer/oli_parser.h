// Parser of the output mark-up: every block form the program writes (the
// idealised one and the variants of its writers), the layout directives and
// the inline escapes. Damage gives diagnostics in the document, never a
// crash; what can be read is kept.
#pragma once
#include <cstddef>

#include "platform/oli_viewer/oli_document.h"

// Parses size bytes of a listing into *document (cleared first).
// Returns 0, or 1 when nothing was parsed (no input, or more than
// OLI_MAX_FILE_BYTES); the reason is then the one diagnostic.
int Parse_OLI_Listing(const unsigned char* bytes, std::size_t size, OLI_Document* document);
// Reads a listing file through the platform's path mapping and parses it.
// Returns 0, or 1 when the file cannot be read (diagnostic in the document).
int Read_OLI_Listing(const char* path, OLI_Document* document);
