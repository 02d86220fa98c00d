#include "scene/adv_paths.h"

#include <cstdio>

#include "platform/platform.h"
#include "shell/globals.h"
#include "text/cp932.h"

namespace {

bool climbsOut(const std::string& relative) {
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find_first_of("\\/", start);
    if (end == std::string::npos) end = relative.size();
    if (relative.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> advResourcePath(const std::string& picture_folder,
                                           const std::string& name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/') return std::nullopt;
  const std::string relative = picture_folder + "\\" + name;
  if (relative.find(':') != std::string::npos || climbsOut(relative)) return std::nullopt;
  return base_folder + relative;
}

void advReportRefused(const std::string& picture_folder, const std::string& name) {
  const std::string shown = base_folder + picture_folder + "\\" + name;
  std::fprintf(stderr, "velmor: scene file names a file outside the game folder: %s\n",
               toUtf8(shown).c_str());
  showMessage(shown + sj("は存在しません。"));
}
