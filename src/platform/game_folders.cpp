/*
 * Finds the folder the game data is read from and the folder saves go to. The result of
 * findBaseFolder is the input of chooseSaveFolder, and setSaveFolder records that choice together
 * with its base. From then on saveFolder compares the recorded base with the current base_folder
 * on each call.
 */
#include "platform/game_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"

namespace {

std::string chosen_for_base;
std::string chosen_folder;

bool isFolder(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates every missing folder of the path, the new ones private to the player.
bool makeFolders(const std::string& path) {
  // Starts at 1 so that the root slash is not cut to an empty name: "/a/b" makes "/a", then
  // "/a/b".
  for (size_t at = 1; at <= path.size(); ++at) {
    if (at != path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // EEXIST also comes back for a plain file, so the end result is checked.
  return isFolder(path);
}

}  // namespace

std::string programFolder() {
  std::string buf(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  // readlink adds no terminator; its count gives the length.
  buf.resize(static_cast<size_t>(n));
  const size_t slash = buf.rfind('/');
  return slash == std::string::npos ? std::string() : buf.substr(0, slash);
}

TBaseFolder findBaseFolder(const std::string& current, const std::string& program_folder) {
  if (isFolder(current + "/data") || program_folder.empty()) return {current, false};
  const std::string installed = program_folder + "/../share/velmor";
  if (!isFolder(installed + "/data")) return {current, false};
  // Without the "..": the folder shows in messages and the runner's dumps.
  char* real = realpath(installed.c_str(), nullptr);
  // The unresolved path names the same folder, so it serves when realpath fails.
  if (real == nullptr) return {installed, true};
  std::string resolved = real;
  std::free(real);
  return {resolved, true};
}

std::string chooseSaveFolder(const TBaseFolder& base) {
  if (!base.installed && access(base.path.c_str(), W_OK) == 0) return base.path;
  std::string data_home;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    data_home = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return base.path;
    data_home = std::string(home) + "/.local/share";
  }
  const std::string folder = data_home + "/velmor";
  return makeFolders(folder) ? folder : base.path;
}

void setSaveFolder(const std::string& for_base, const std::string& folder) {
  chosen_for_base = for_base;
  chosen_folder = folder;
}

const std::string& saveFolder() {
  // The result refers to the global itself, not a copy, so a later setSaveFolder can change what a
  // caller kept.
  return !chosen_folder.empty() && chosen_for_base == base_folder ? chosen_folder : base_folder;
}
