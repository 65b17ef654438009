// Symbol names of a listing and their safe lookup in the symbol folder.
#include "platform/oli_viewer/oli_symbols.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/kav_env.h"

namespace {

const std::size_t max_name = 255;

std::string lower(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string trim(const std::string& text) {
  std::size_t a = 0, b = text.size();
  while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
  while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
  return text.substr(a, b - a);
}

// Entry of dir whose name equals component without regard to case.
bool find_entry(const std::string& dir, const std::string& component, std::string* found) {
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  bool ok = false;
  while (struct dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, component.c_str()) == 0) {
      *found = e->d_name;
      ok = true;
      if (component == e->d_name) break;  // an exact match wins
    }
  }
  closedir(d);
  return ok;
}

}  // namespace

int Normalize_OLI_Symbol_Name(const std::string& written, std::string* relative) {
  std::string name = trim(written);
  if (lower(name.substr(0, 6)) == "%font%") {
    name = name.substr(6);
    if (!name.empty() && (name[0] == '\\' || name[0] == '/')) name = name.substr(1);
  }
  for (char& c : name)
    if (c == '\\') c = '/';
  relative->clear();
  if (name.empty() || name.size() > max_name) return 1;
  if (name[0] == '/') return 1;
  if (name.size() >= 2 && name[1] == ':') return 1;  // drive letter
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return 1;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return 1;
    start = end + 1;
  }
  *relative = name;
  return 0;
}

std::string OLI_Symbol_Base_Name(const std::string& written) {
  std::string name = trim(written);
  std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  return name;
}

int Find_OLI_Pictogram(const std::string& written) {
  std::string base = lower(OLI_Symbol_Base_Name(written));
  if (base == "qrn_100") return OLI_PICTOGRAM_WALL;
  if (base == "qrn_101") return OLI_PICTOGRAM_PILLAR;
  if (base == "klw_100_lst") return OLI_PICTOGRAM_LOAD_POSITIONS;
  if (base == "okay_box") return OLI_PICTOGRAM_OKAY_BOX;
  if (base == "empty_box") return OLI_PICTOGRAM_EMPTY_BOX;
  return OLI_PICTOGRAM_NONE;
}

std::string OLI_Symbol_Label(const std::string& written) {
  return "[Symbol " + OLI_Symbol_Base_Name(written) + "]";
}

std::string OLI_Symbol_Folder(void) {
  const char* folder = KAVGetEnv("KAV_SYMBOL_FOLDER");
  if (folder && *folder) return folder;
  const char* data = CurOb_Privat_Datapath();
  if (data && *data) return std::string(data) + "/symbols";
  return std::string();
}

int Resolve_OLI_Symbol_File(const std::string& folder, const std::string& written,
                            const char* want_extension, std::string* path) {
  path->clear();
  std::string relative;
  if (Normalize_OLI_Symbol_Name(written, &relative) != 0) return 2;
  if (folder.empty()) return 1;
  if (want_extension) {
    std::size_t slash = relative.find_last_of('/');
    std::size_t dot = relative.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
      relative = relative.substr(0, dot);
    relative += want_extension;
  }
  std::string current = folder;
  std::size_t start = 0;
  while (start < relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    std::string found;
    if (!find_entry(current, relative.substr(start, end - start), &found)) return 1;
    current += "/" + found;
    start = end + 1;
  }
  // A link inside the folder must not lead out of it.
  char real_folder[PATH_MAX], real_file[PATH_MAX];
  if (!realpath(folder.c_str(), real_folder) || !realpath(current.c_str(), real_file)) return 1;
  std::string inside = std::string(real_folder) + "/";
  if (std::string(real_file).compare(0, inside.size(), inside) != 0) return 2;
  struct stat st;
  if (stat(real_file, &st) != 0 || !S_ISREG(st.st_mode)) return 1;
  *path = real_file;
  return 0;
}
