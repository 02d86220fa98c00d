/*
 * Scans one folder, without its subfolders, and unlinks the leftovers it recognises by name; a
 * folder that cannot be opened gives 0.
 */
#include "platform/save_temps.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

bool staleSaveTemp(const char* name) {
  // save?.dat.tmp*
  return std::strncmp(name, "save", 4) == 0 && name[4] >= '0' && name[4] <= '9' &&
         std::strncmp(name + 5, ".dat.tmp", 8) == 0;
}

}  // namespace

int removeStaleSaveTemps(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    if (!staleSaveTemp(entry->d_name)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat st {};
    // lstat does not follow links, so a symbolic link with a matching name stays, as a directory
    // does.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (unlink(path.c_str()) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}
