// Symbol and picture names of a listing ("%FONT%\QRN_100.OCM", "Okay_Box",
// picture paths). The environment's symbol files are not ours; the viewer
// draws its own pictograms for the names it knows and otherwise looks for a
// PNG of the same name in its symbol folder. Names resolve only inside that
// folder: "..", absolute paths and drive letters are refused.
#pragma once
#include <string>

enum OLI_Pictogram {
  OLI_PICTOGRAM_NONE,
  OLI_PICTOGRAM_WALL,            // QRN_100
  OLI_PICTOGRAM_PILLAR,          // QRN_101
  OLI_PICTOGRAM_LOAD_POSITIONS,  // klw_100_lst
  OLI_PICTOGRAM_OKAY_BOX,
  OLI_PICTOGRAM_EMPTY_BOX,
};

// The name relative to the symbol folder: "%FONT%" and the separator after it
// removed, "\" turned into "/". Returns 0, or 1 when the name must be refused
// (absolute, drive letter, "..", control bytes, too long, empty).
int Normalize_OLI_Symbol_Name(const std::string& written, std::string* relative);
// Last component without its extension ("QRN_100").
std::string OLI_Symbol_Base_Name(const std::string& written);
// One of OLI_PICTOGRAM_*, by base name without regard to case.
int Find_OLI_Pictogram(const std::string& written);
// Label of a frame drawn in place of a symbol: "[Symbol QRN_100]".
std::string OLI_Symbol_Label(const std::string& written);

// The viewer's symbol folder: KAV_SYMBOL_FOLDER, else the "symbols" folder of
// the private data path; empty when neither is set.
std::string OLI_Symbol_Folder(void);
// Finds the file of a written name inside folder, without regard to case,
// with the extension replaced by want_extension when given (".png"). The
// found path must lie inside the folder after links are resolved.
// Returns 0 and the path, 1 when not found, 2 when the name is refused.
int Resolve_OLI_Symbol_File(const std::string& folder, const std::string& written,
                            const char* want_extension, std::string* path);
