/*
 * Judges by the text alone whether a name stays below the game folder, without looking at the
 * disk.
 */
#include "scene/adv_paths.h"


namespace {

// Compares whole parts between separators, so "a..b" passes while "a\..\b" counts as climbing.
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

std::string advPictureFolder(const std::vector<std::string>& lines) {
  // "@filename data" gives "\data"; a header of 10 characters or fewer gives an empty folder.
  std::string folder = lines.empty() || lines[0].size() <= 10 ? "" : lines[0].substr(10);
  if (!folder.empty() && folder[0] != '\\') folder = "\\" + folder;
  return folder;
}

bool advResourceAllowed(const std::string& picture_folder, const std::string& name) {
  if (name.empty() || name[0] == '\\' || name[0] == '/') return false;
  const std::string relative = picture_folder + "\\" + name;
  return relative.find(':') == std::string::npos && !climbsOut(relative);
}

