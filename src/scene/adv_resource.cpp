// Where a scene's pictures and sounds are read from: the game folder and nowhere else.
#include <cstdio>

#include "platform/files.h"
#include "platform/platform.h"
#include "scene/adv_paths.h"
#include "text/cp932.h"

std::optional<std::string> advResourcePath(const std::string& picture_folder,
                                           const std::string& name) {
  if (!advResourceAllowed(picture_folder, name)) return std::nullopt;
  return base_folder + picture_folder + "\\" + name;
}

void advReportRefused(const std::string& picture_folder, const std::string& name) {
  const std::string shown = base_folder + picture_folder + "\\" + name;
  std::fprintf(stderr, "velmor: scene file names a file outside the game folder: %s\n",
               toUtf8(shown).c_str());
  showMessage(shown + sj("は存在しません。"));
}
