/*
 * Asks stat before opening, which follows a symbolic link to its target, so that a folder, pipe or
 * device is turned away without being opened.
 */
#include "script_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

bool openScriptFile(const std::string& path, std::ifstream& in, std::string& why) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    why = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = path + " is not a regular file";
    return false;
  }
  in.open(path);
  if (!in) {
    why = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}
